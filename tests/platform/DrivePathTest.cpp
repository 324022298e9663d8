#include "platform/DrivePath.h"

#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quillet {
namespace {

TEST(DrivePath, MatchesEachComponentWithoutRegardToCase) {
    testing::TempDir drive;
    std::filesystem::create_directories(drive.path() / "Windows");
    testing::writeFileBytes(drive.file("Windows/win.ini"), "x");
    const std::string root = drive.path().string();
    EXPECT_EQ(mapDrivePath("C:\\WINDOWS\\WIN.INI", root), root + "/Windows/win.ini");
    // What does not exist keeps its spelling, so the message can name it.
    EXPECT_EQ(mapDrivePath("C:\\WINDOWS\\PROTOCOL.INI", root), root + "/Windows/PROTOCOL.INI");
    EXPECT_EQ(mapDrivePath("C:\\CONFIG.SYS", root), root + "/CONFIG.SYS");
    EXPECT_EQ(mapDrivePath("/home/user/notes.txt", root), "/home/user/notes.txt");
}

} // namespace
} // namespace quillet
