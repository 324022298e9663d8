#pragma once

#include <string>

namespace quillet {

// A failed operation of the booklet job, identified by the number the job reports: one of the
// file and device error codes its messages are written for, or else the system's own number.
struct JobError {
    int code = 0;        // 0 when the system's error has no counterpart among the codes
    int systemError = 0; // the errno the failure came with, if any

    static JobError fromSystem(int error);
    // An error of opening or reading the document file at path.
    static JobError forFile(int error, const std::string& path);
    // An error of opening the printer port, which is created when it is missing.
    static JobError forPort(int error);
    static JobError withCode(int code) { return JobError{code, 0}; }

    // The number shown to the user.
    int number() const { return code != 0 ? code : systemError; }
};

inline constexpr int kBadFileName = 52;
inline constexpr int kPastEndOfFile = 62;
inline constexpr int kPathNotFound = 76;
inline constexpr int kPrinterError = 482;
// The title of the box that shows a print job's error.
inline constexpr const char* kErrorTitle = "ERROR";

// The code of a system error number, 0 when there is none.
int errorCode(int systemError);

// The text of the error box: "*** Error ***", a line break and what went wrong.
std::string errorMessage(const JobError& error);

} // namespace quillet
