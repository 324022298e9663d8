/*
 * Checks that printing hands the control's whole text to the printer as a single job with one CR
 * LF added, and that a printer failure goes to the message box. Each test builds its own
 * ScriptedPlatform, makes one call and then reads back what its printer, dialog and message box
 * recorded.
 */
#include "edit/PlainPrinting.h"

#include "support/MemoryTextControl.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

using testing::ScriptedPlatform;

TEST(PlainPrinting, SendsTheTextAndOneLineEndAsOneJob) {
    const struct {
        std::string text;
        std::string job;
    } cases[] = {
        {"", "\r\n"}, // one empty line
        {"one\r\ntwo", "one\r\ntwo\r\n"},
        {"ends with a break\r\n", "ends with a break\r\n\r\n"},
    };
    // The line end is added whatever the text ends with, so a text that already closes with CR LF
    // goes out with two.
    for (const auto& c : cases) {
        ScriptedPlatform services;
        MemoryTextControl control(c.text);
        PrintActiveDocument(&control, services.printer, services.messageBox);
        EXPECT_EQ(services.printer.jobs, std::vector<std::string>{c.job});
        EXPECT_TRUE(services.messageBox.shown.empty());
    }
}

// The printer's own failure text must reach the user unchanged, and the document must stay as it
// was.
TEST(PlainPrinting, APrinterThatFailsIsReportedAndNothingElseHappens) {
    ScriptedPlatform services;
    services.printer.failure = "No printer is installed, so the document cannot be printed.";
    MemoryTextControl control("text");
    PrintActiveDocument(&control, services.printer, services.messageBox);
    // An ASSERT is used because the lines below index the first message.
    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    EXPECT_EQ(services.messageBox.shown[0].text, services.printer.failure);
    EXPECT_EQ(services.messageBox.shown[0].title, "Quillet");
    EXPECT_EQ(services.messageBox.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(control.text(), "text");
}

// A null control is a valid argument that means no document: no job and no message.
TEST(PlainPrinting, NothingIsPrintedWithoutADocument) {
    ScriptedPlatform services;
    PrintActiveDocument(nullptr, services.printer, services.messageBox);
    EXPECT_TRUE(services.printer.jobs.empty());
    EXPECT_TRUE(services.messageBox.shown.empty());
}

TEST(PlainPrinting, PrintSetupShowsThePrinterDialogAndACancelIsQuiet) {
    ScriptedPlatform services;
    services.dialog.printerSetupAccepted = false;
    ShowPrintSetup(services.dialog);
    EXPECT_EQ(services.dialog.printerDialogs, 1);
    EXPECT_TRUE(services.messageBox.shown.empty());
}

} // namespace
} // namespace quillet
