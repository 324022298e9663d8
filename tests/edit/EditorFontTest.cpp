/*
 * Checks the two commands that change a text control's font: one applies the answer of a scripted
 * font dialog, the other switches to the system font and keeps part of the old style.
 */
#include "edit/EditorFont.h"

#include "support/MemoryTextControl.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

const FontSpec kStartFont{"MS Sans Serif", 8, true, false};

// The chosen font differs from kStartFont in all four fields, so one left behind would show.
TEST(EditorFont, SelectFontTakesEveryAttributeOfTheChosenFont) {
    testing::ScriptedDialog dialog;
    const FontSpec chosen{"Courier New", 9.75, false, true};
    dialog.fontAnswers = {chosen};
    MemoryTextControl control;
    control.setFont(kStartFont);
    EXPECT_TRUE(SelectFont(control, dialog));
    EXPECT_EQ(control.font(), chosen);
    EXPECT_EQ(control.repaintCount(), 1);
}

TEST(EditorFont, CancellingTheFontDialogChangesNothing) {
    testing::ScriptedDialog dialog;
    dialog.fontAnswers = {std::nullopt};
    MemoryTextControl control;
    control.setFont(kStartFont);
    EXPECT_FALSE(SelectFont(control, dialog));
    EXPECT_EQ(dialog.fontDialogs, 1);
    EXPECT_EQ(control.font(), kStartFont);
}

// Bold and italic both start as true, so dropping one and keeping the other can be told apart.
TEST(EditorFont, SystemFontKeepsSizeAndItalicAndDropsBold) {
    MemoryTextControl control;
    control.setFont(FontSpec{"Arial", 14, true, true});
    SetSystemFont(control);
    EXPECT_EQ(control.font(), (FontSpec{"System", 14, false, true}));
    EXPECT_EQ(control.repaintCount(), 1);
}

} // namespace
} // namespace quillet
