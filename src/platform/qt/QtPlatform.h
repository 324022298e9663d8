#pragma once

#include "platform/FilePrinterPort.h"
#include "platform/qt/QtServices.h"

namespace quillet {

// The services of the running program.
struct QtPlatform {
    QtMessageBox messageBox;
    QtCommonDialog dialog;
    QtClipboard clipboard;
    QtSettingsStore settings;
    QtPrinter printer;
    FilePrinterPort port;
    QtMousePointer pointer;
    QtEventPump events;
    QtProgramDirectory directory;
    QtBeep beep;
    QtClock clock;

    Platform platform() {
        return Platform{messageBox, dialog, clipboard, settings, printer, port,
                        pointer,    events, directory, beep,     clock};
    }
};

} // namespace quillet
