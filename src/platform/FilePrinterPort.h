#pragma once

#include "platform/Printing.h"

namespace quillet {

// The printer port as a file or device of this system, written without waiting.
class FilePrinterPort : public PrinterPort {
public:
    Result<std::unique_ptr<PortStream>> open(const PrinterDevice& device) override;

    // Opens path for writing without waiting for a reader or a printer: a pipe nobody reads and a
    // device that is not there fail with ENXIO or ENODEV. A capture file is created or emptied;
    // any other missing file is a missing device. A symbolic link that another user put in a
    // folder others may write is not followed (EACCES).
    static Result<std::unique_ptr<PortStream>> openPath(const std::string& path, bool capture);
};

} // namespace quillet
