/*
 * Checks how failures reported by the system become numbered job errors and how those become the
 * text the user reads. withCode takes a number as it is, while fromSystem translates an errno
 * value; forFile and forPort also start from an errno value but take into account what was being
 * opened. errorMessage turns the result into text and falls back to showing a number.
 */
#include "booklet/JobErrors.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace quillet::testing {
namespace {

TEST(JobErrors, EveryCodeHasItsMessage) {
    // 53 and 75 have no text of their own and fall back to the number; 52 and 64 share one text.
    const std::vector<std::pair<int, std::string>> messages = {
        {52, "That filename is illegal."},
        {54, "Can't open your file for that type of access."},
        {55, "This file is already open."},
        {57, "Device Input/Output Error (Check Printer!)."},
        {61, "Disk is full."},
        {62, "This file has a nonstandard end-of-file marker\r\nor an attempt was made to read "
             "beyond the end-\r\nof-file marker."},
        {64, "That filename is illegal."},
        {68, "Device is unavailable."},
        {71, "Insert a disk in the drive and close the door."},
        {76, "That path doesn't exist."},
        {482, "Printer error."},
        {53, "Error number  53"},
        {75, "Error number  75"},
    };
    for (const auto& [code, message] : messages)
        EXPECT_EQ(errorMessage(JobError::withCode(code)), "*** Error ***\r\n" + message) << code;
}

TEST(JobErrors, SystemErrorsMapOntoTheCodes) {
    // Code 0 marks an errno value without a counterpart, as for EINVAL here.
    const std::vector<std::pair<int, int>> codes = {
        {ENOENT, 53}, {ENOTDIR, 76}, {EACCES, 75}, {EPERM, 75}, {ENOSPC, 61}, {EIO, 57},
        {EPIPE, 57},  {ENODEV, 68},  {ENXIO, 68},  {EBUSY, 68}, {EBADF, 52},  {EINVAL, 0},
    };
    for (const auto& [error, code] : codes)
        EXPECT_EQ(JobError::fromSystem(error).code, code) << error;
}

// On Linux ETIME is 62, which as a code would give the end-of-file message.
TEST(JobErrors, ASystemErrorWithoutACodeShowsTheSystemsNumber) {
    EXPECT_EQ(errorMessage(JobError::fromSystem(EINVAL)),
              "*** Error ***\r\nError number  " + std::to_string(EINVAL));
    // The system's number is never taken for a code that means something else.
    EXPECT_EQ(errorMessage(JobError::fromSystem(ETIME)),
              "*** Error ***\r\nError number  " + std::to_string(ETIME));
}

// The same ENOENT gives three codes: 52 for an empty name, 53 when just the file is missing, and
// 76 when its folder is missing too.
TEST(JobErrors, TheDocumentFilesNameRefinesTheCode) {
    TempDir folder;
    EXPECT_EQ(JobError::forFile(ENOENT, "").code, 52);
    EXPECT_EQ(JobError::forFile(ENOENT, folder.file("missing.txt")).code, 53);
    EXPECT_EQ(JobError::forFile(ENOENT, folder.file("no folder/missing.txt")).code, 76);
    EXPECT_EQ(JobError::forFile(EACCES, folder.file("locked.txt")).code, 75);
}

// ENOENT gives 76 for a port where fromSystem gives 53; ENODEV and EACCES keep the codes
// fromSystem gives them.
TEST(JobErrors, APortWithoutItsFolderIsAPathThatDoesNotExist) {
    EXPECT_EQ(JobError::forPort(ENOENT).code, 76);
    EXPECT_EQ(JobError::forPort(ENODEV).code, 68);
    EXPECT_EQ(JobError::forPort(EACCES).code, 75);
}

} // namespace
} // namespace quillet::testing
