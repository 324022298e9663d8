#include "platform/qt/ScintillaTextControl.h"
#include "shell/SettingsFile.h"
#include "support/FormFixture.h"

namespace quillet::testing {
namespace {

class FontMenu : public FormTest {
protected:
    // The font every window starts with: the designed one, as no config.dat is there.
    const FontSpec startFont{"MS Sans Serif", 8.5, true, false};
};

std::pair<bool, bool> marks(const frmNotePad* window) {
    return {window->ArialMenu->isChecked(), window->SystemMenu->isChecked()};
}

TEST_F(FontMenu, SelectFontSetsTheChosenFontAndItsMark) {
    start();
    EXPECT_EQ(active()->Text1->font(), startFont);
    EXPECT_EQ(marks(active()), std::make_pair(false, false));
    const FontSpec chosen{"Liberation Serif", 14, false, true};
    services.dialog.fontAnswers = {chosen};
    active()->ArialMenu->trigger();
    EXPECT_EQ(services.dialog.fontDialogs, 1);
    EXPECT_EQ(active()->Text1->font(), chosen);
    EXPECT_EQ(marks(active()), std::make_pair(true, false));
}

TEST_F(FontMenu, CancellingTheFontDialogLeavesFontAndMarksAsTheyWere) {
    start();
    active()->ArialMenu->trigger(); // cancelled with both marks off
    EXPECT_EQ(active()->Text1->font(), startFont);
    EXPECT_EQ(marks(active()), std::make_pair(false, false));

    const FontSpec chosen{"Liberation Mono", 10, false, false};
    services.dialog.fontAnswers = {chosen, std::nullopt};
    active()->ArialMenu->trigger();
    active()->ArialMenu->trigger(); // cancelled with its mark on
    EXPECT_EQ(active()->Text1->font(), chosen);
    EXPECT_EQ(marks(active()), std::make_pair(true, false));

    active()->SystemMenu->trigger();
    services.dialog.fontAnswers = {std::nullopt};
    active()->ArialMenu->trigger(); // cancelled with the other mark on
    EXPECT_EQ(active()->Text1->font().name, "System");
    EXPECT_EQ(marks(active()), std::make_pair(false, true));
}

TEST_F(FontMenu, SystemFontAfterA14PointItalicFontKeepsSizeAndItalicWithoutBold) {
    start();
    services.dialog.fontAnswers = {FontSpec{"Liberation Sans", 14, true, true}};
    active()->ArialMenu->trigger();
    active()->SystemMenu->trigger();
    EXPECT_EQ(active()->Text1->font(), (FontSpec{"System", 14, false, true}));
    EXPECT_EQ(marks(active()), std::make_pair(false, true));
    active()->SystemMenu->trigger(); // chosen again, it keeps its mark
    EXPECT_EQ(marks(active()), std::make_pair(false, true));
}

TEST_F(FontMenu, AFontChosenInOneWindowStaysWithThatWindow) {
    start();
    frmNotePad* first = active();
    frame().NewDocument();
    frmNotePad* second = active();
    services.dialog.fontAnswers = {FontSpec{"Liberation Serif", 12, false, false}};
    second->ArialMenu->trigger();
    frame().NewDocument();
    frmNotePad* third = active();

    EXPECT_EQ(first->Text1->font(), startFont);
    EXPECT_EQ(third->Text1->font(), startFont);
    EXPECT_EQ(marks(first), std::make_pair(false, false));
    EXPECT_EQ(marks(third), std::make_pair(false, false));
    EXPECT_EQ(second->Text1->font().name, "Liberation Serif");
}

TEST_F(FontMenu, SaveWorkspaceStoresTheWindowsChosenFontWithoutItalic) {
    start();
    services.dialog.fontAnswers = {FontSpec{"Courier New", 9.75, false, true}};
    active()->ArialMenu->trigger();
    active()->SaveWorkSpaceMenu->trigger();
    const Workspace saved = readWorkspace(frame().paths().SettingsFilePath);
    EXPECT_EQ(saved.editorFont(), (FontSpec{"Courier New", 10, false, false}));
}

} // namespace
} // namespace quillet::testing
