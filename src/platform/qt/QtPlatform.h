/*
 * Owns one object for each service and bundles them into the Platform that the program works with.
 */
#pragma once

#include "platform/FilePrinterPort.h"
#include "platform/qt/QtPrintDialogs.h"
#include "platform/qt/QtServices.h"

namespace quillet {

// The services of the running program.
struct QtPlatform {
    QtMessageBox messageBox;
    QtPrinter printer;
    // Members are built in the order declared, so printer must stay above dialog, which keeps a
    // reference to it.
    QtCommonDialog dialog{printer};
    QtClipboard clipboard;
    QtSettingsStore settings;
    FilePrinterPort port;
    QtMousePointer pointer;
    QtProgramDirectory directory;
    QtBeep beep;
    QtClock clock;
    QtBrowser browser;
    QtPrintDialogs printDialogs;

    Platform platform() {
        // Matched by position: the printer comes after settings here, unlike above.
        return Platform{messageBox, dialog,    clipboard, settings, printer, port,
                        pointer,    directory, beep,      clock,    browser, printDialogs};
    }
};

} // namespace quillet
