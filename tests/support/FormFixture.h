#pragma once

#include "platform/qt/ScintillaEditor.h"
#include "shell/forms/frmMDI.h"
#include "shell/forms/frmNotePad.h"
#include "support/Controls.h"
#include "support/FormPrinting.h"
#include "support/ScopedEnvironment.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <memory>
#include <string>
#include <vector>

namespace quillet::testing {

// The real frame, offscreen, with every service scripted and the program's folder a fresh
// temporary one.
class FormTest : public ::testing::Test {
protected:
    FormTest();
    ~FormTest() override;

    // Builds the frame and runs its start-up with the command line.
    frmMDI& start(const std::string& commandLine = "");
    frmMDI& start(const std::vector<std::string>& commandLine);

    frmMDI& frame() { return *frame_; }
    frmNotePad* active() { return frame_->activeDocument(); }
    // The open document window in the slot, or null.
    frmNotePad* documentInSlot(int slot);
    // Whether the window in the slot is open and changed.
    bool changedInSlot(int slot);
    // The edit control of the active document window.
    TextControl& activeText();
    // Captions of the open document windows, in the order they were opened.
    std::vector<std::string> captions();
    // Titles of the menus that the frame's menu bar shows.
    QStringList menuBarTitles();
    // An item or a menu of the frame's own menu bar, not of a document window.
    QAction& frameItem(const QString& name);
    QMenu& frameMenu(const QString& name);
    // A button of the toolbar.
    QToolButton& button(const QString& name);
    // Lets queued window events run.
    static void settle();
    // Closes a document window as its close box does.
    static void closeWindow(frmNotePad* window);

    TempDir home;
    // Holds the per-user data folder, where the recovery files go, and the cache folder.
    TempDir state;
    ScriptedPlatform services;
    ScriptedPrintDialogs printDialogs;
    std::unique_ptr<frmMDI> frame_;
};

} // namespace quillet::testing
