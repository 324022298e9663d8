#pragma once

#include "platform/Result.h"

#include <cstddef>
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

// A printer port opened as a file. Writes never wait for a busy printer.
class PortStream {
public:
    virtual ~PortStream() = default;
    // Writes as many of the bytes as the port takes now; returns how many it took.
    virtual Result<std::size_t> write(std::string_view bytes) = 0;
    virtual Result<> close() = 0;
    // A descriptor that becomes writable when the port takes bytes again, or -1 when it never
    // refuses any.
    virtual int readyDescriptor() const { return -1; }
};

// The file or device that stands for the printer port "LPT1". A capture file is created or
// emptied for each job; a device is never created.
struct PrinterDevice {
    std::string path;
    bool capture = false;
};

class PrinterPort {
public:
    virtual ~PrinterPort() = default;
    // Opens the port's device for writing.
    virtual Result<std::unique_ptr<PortStream>> open(const PrinterDevice& device) = 0;
};

} // namespace quillet
