/*
 * Drives a window's two font items, ArialMenu and SystemMenu, and checks the font and the check
 * marks they leave behind. A test queues answers for the font dialog in
 * services.dialog.fontAnswers, triggers an item on the active window, then reads the font back
 * from that window's text control. The answers have to be queued before the trigger, because the
 * dialog takes them while the item runs. The last test follows the chosen font into the saved
 * settings file.
 */
#include "shell/SettingsFile.h"
#include "support/FormFixture.h"

namespace quillet::testing {
namespace {

class FontMenu : public FormTest {
protected:
    // The font every window starts with: the designed one, as no config.dat is there.
    const FontSpec startFont{"MS Sans Serif", 8.5, true, false};
};

// The first value is ArialMenu's mark and the second SystemMenu's, so (false, true) means that
// System is the marked choice.
std::pair<bool, bool> marks(const frmNotePad* window) {
    return {item(window, "ArialMenu").isChecked(), item(window, "SystemMenu").isChecked()};
}

TEST_F(FontMenu, SelectFontSetsTheChosenFontAndItsMark) {
    start();
    EXPECT_EQ(active()->textControl().font(), startFont);
    EXPECT_EQ(marks(active()), std::make_pair(false, false));
    const FontSpec chosen{"Liberation Serif", 14, false, true};
    services.dialog.fontAnswers = {chosen};
    item(active(), "ArialMenu").trigger();
    EXPECT_EQ(services.dialog.fontDialogs, 1);
    EXPECT_EQ(active()->textControl().font(), chosen);
    EXPECT_EQ(marks(active()), std::make_pair(true, false));
}

TEST_F(FontMenu, CancellingTheFontDialogLeavesFontAndMarksAsTheyWere) {
    start();
    item(active(), "ArialMenu").trigger(); // cancelled with both marks off
    EXPECT_EQ(active()->textControl().font(), startFont);
    EXPECT_EQ(marks(active()), std::make_pair(false, false));

    const FontSpec chosen{"Liberation Mono", 10, false, false};
    // Answers are taken in order: the first trigger picks Liberation Mono, the second gets
    // nullopt, which stands for Cancel.
    services.dialog.fontAnswers = {chosen, std::nullopt};
    item(active(), "ArialMenu").trigger();
    item(active(), "ArialMenu").trigger(); // cancelled with its mark on
    EXPECT_EQ(active()->textControl().font(), chosen);
    EXPECT_EQ(marks(active()), std::make_pair(true, false));

    item(active(), "SystemMenu").trigger();
    services.dialog.fontAnswers = {std::nullopt};
    item(active(), "ArialMenu").trigger(); // cancelled with the other mark on
    EXPECT_EQ(active()->textControl().font().name, "System");
    EXPECT_EQ(marks(active()), std::make_pair(false, true));
}

TEST_F(FontMenu, SystemFontAfterA14PointItalicFontKeepsSizeAndItalicWithoutBold) {
    start();
    services.dialog.fontAnswers = {FontSpec{"Liberation Sans", 14, true, true}};
    item(active(), "ArialMenu").trigger();
    item(active(), "SystemMenu").trigger();
    // Size 14 and italic carry over from the font before; only the name changes and bold, which
    // was on, goes off.
    EXPECT_EQ(active()->textControl().font(), (FontSpec{"System", 14, false, true}));
    EXPECT_EQ(marks(active()), std::make_pair(false, true));
    // A trigger flips a checkable QAction, so choosing the item twice would clear its mark unless
    // the command sets it again.
    item(active(), "SystemMenu").trigger(); // chosen again, it keeps its mark
    EXPECT_EQ(marks(active()), std::make_pair(false, true));
}

TEST_F(FontMenu, AFontChosenInOneWindowStaysWithThatWindow) {
    start();
    frmNotePad* first = active();
    frame().NewDocument();
    frmNotePad* second = active();
    services.dialog.fontAnswers = {FontSpec{"Liberation Serif", 12, false, false}};
    item(second, "ArialMenu").trigger();
    // Opened after the second window's font changed, this one shows that a new window takes the
    // starting font, not the last one chosen.
    frame().NewDocument();
    frmNotePad* third = active();

    EXPECT_EQ(first->textControl().font(), startFont);
    EXPECT_EQ(third->textControl().font(), startFont);
    EXPECT_EQ(marks(first), std::make_pair(false, false));
    EXPECT_EQ(marks(third), std::make_pair(false, false));
    EXPECT_EQ(second->textControl().font().name, "Liberation Serif");
}

TEST_F(FontMenu, SaveWorkspaceStoresTheWindowsChosenFontWithoutItalic) {
    start();
    services.dialog.fontAnswers = {FontSpec{"Courier New", 9.75, false, true}};
    item(active(), "ArialMenu").trigger();
    item(active(), "SaveWorkSpaceMenu").trigger();
    const Workspace saved = readWorkspace(frame().paths().SettingsFilePath);
    // The font does not come back exactly as chosen: size 9.75 reads as 10 and italic as false.
    EXPECT_EQ(saved.editorFont(), (FontSpec{"Courier New", 10, false, false}));
}

} // namespace
} // namespace quillet::testing
