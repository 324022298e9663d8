#pragma once

#include "platform/Browser.h"
#include "platform/Clipboard.h"
#include "platform/CommonDialog.h"
#include "platform/Environment.h"
#include "platform/MessageBox.h"
#include "platform/PrintDialogs.h"
#include "platform/Printing.h"
#include "platform/SettingsStore.h"

namespace quillet {

// Every service of the world outside the program, handed to the frame at start.
struct Platform {
    MessageBox& messageBox;
    CommonDialog& dialog;
    Clipboard& clipboard;
    SettingsStore& settings;
    Printer& printer;
    PrinterPort& port;
    MousePointer& pointer;
    ProgramDirectory& directory;
    SystemBeep& beep;
    Clock& clock;
    Browser& browser;
    PrintDialogs& printDialogs;
};

// Shows the hourglass for as long as it lives.
class Hourglass {
public:
    explicit Hourglass(MousePointer& pointer) : pointer_(pointer) { pointer_.setHourglass(true); }
    ~Hourglass() { pointer_.setHourglass(false); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    MousePointer& pointer_;
};

} // namespace quillet
