#pragma once

#include "platform/Printing.h"

namespace quillet {

// "LPT1" is the file or device named by QUILLET_LPT1 (default /dev/lp0), written without waiting.
class FilePrinterPort : public PrinterPort {
public:
    Result<std::unique_ptr<PortStream>> open(const std::string& port) override;

    // The file that stands for the named port.
    static std::string devicePath(const std::string& port);

    // Opens path for writing without waiting for a reader or a printer: a pipe nobody reads and a
    // device that is not there fail with ENXIO or ENODEV. A capture file is created or emptied;
    // any other missing file is a missing device.
    static Result<std::unique_ptr<PortStream>> openPath(const std::string& path, bool capture);
};

} // namespace quillet
