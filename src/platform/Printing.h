#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace quillet {

// The default printer, for plain printing of a document's text.
class Printer {
public:
    virtual ~Printer() = default;
    // Prints the text as one job in the printer's font, lines broken at CR LF (a final one ends
    // the last line), wrapping and paging left to the platform. Returns "" on success, else a
    // message that says what went wrong.
    virtual std::string printText(const std::string& text) = 0;
};

// A printer port opened as a file.
class PortStream {
public:
    virtual ~PortStream() = default;
    // Returns 0 on success, else the system's error number (errno).
    virtual int write(std::string_view bytes) = 0;
    virtual int close() = 0;
};

class PrinterPort {
public:
    virtual ~PrinterPort() = default;
    // Opens the named port ("LPT1") for writing; on failure returns null and sets error (errno).
    virtual std::unique_ptr<PortStream> open(const std::string& port, int& error) = 0;
};

} // namespace quillet
