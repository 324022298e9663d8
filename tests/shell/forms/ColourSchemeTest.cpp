/*
 * Checks that editor windows, the second view of a split one and the tooltips take the colours of
 * the scheme chosen in the menu or of the desktop's palette. The tests look in two ways:
 * styleText(), stylePaper() and editorColour() read what an editor has been told, while drawnAt()
 * reads a pixel of what it paints. openPage() and choose() drive the frame, and expectDark()
 * compares a window with editorSurfaces() and roleColour(). The palettes belong to the whole
 * application, so a test that sets them makes a PaletteKept first, and calls settle() after
 * changing them under a running frame.
 */
#include "platform/Contrast.h"
#include "platform/EditorColours.h"
#include "support/FormFixture.h"
#include "support/RgbPrinting.h"

#include <Qsci/qscilexerhtml.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QToolTip>

namespace quillet::testing {
namespace {

using Sci = QsciScintillaBase;

// Scintilla packs a colour as 0xBBGGRR, red in the lowest byte: 0x800000 becomes {0, 0, 128}, the
// designed blue of a tag.
Rgb rgbOf(long colour) {
    return {static_cast<int>(colour & 0xff), static_cast<int>((colour >> 8) & 0xff),
            static_cast<int>((colour >> 16) & 0xff)};
}

Rgb rgbOf(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

Rgb styleText(const frmNotePad* window, int style) {
    return rgbOf(
        Text1(window).SendScintilla(Sci::SCI_STYLEGETFORE, static_cast<unsigned long>(style)));
}

Rgb stylePaper(const frmNotePad* window, int style) {
    return rgbOf(
        Text1(window).SendScintilla(Sci::SCI_STYLEGETBACK, static_cast<unsigned long>(style)));
}

Rgb editorColour(const frmNotePad* window, unsigned int message) {
    return rgbOf(Text1(window).SendScintilla(message));
}

// What an editor draws at a byte of the first line: the middle of its cell.
Rgb drawnAt(ScintillaEditor& editor, long position) {
    // Pending events are handled first, so that the picture shows the latest styles and selection.
    QCoreApplication::processEvents();
    const QImage shot = editor.viewport()->grab().toImage();
    // The position goes in the second argument; the first is unused. The x of the next position is
    // the right edge of this cell, so the mean of the two lies inside it.
    const long x = editor.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, position);
    const long nextX = editor.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, position + 1);
    // The y is the top of the line, and half the line's height leads to its middle. On a blank
    // that pixel is pure background, so the tests draw at the blanks that begin their texts.
    const long y = editor.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, position) +
                   editor.SendScintilla(Sci::SCI_TEXTHEIGHT, 0UL) / 2;
    // The picture is in device pixels but Scintilla's points are not: at a ratio of 2, a cell from
    // 40 to 48 is read at 44 x 2 = 88.
    const qreal ratio = shot.devicePixelRatio();
    return rgbOf(
        shot.pixelColor(static_cast<int>((x + nextX) / 2 * ratio), static_cast<int>(y * ratio)));
}

Rgb drawnAt(frmNotePad* window, long position) {
    return drawnAt(Text1(window), position);
}

// The application's palette and the tooltips', put back after the test.
class PaletteKept {
public:
    // Both palettes are copied when the object is made, so it must be made before the test changes
    // either.
    PaletteKept() : application_(QApplication::palette()), tips_(QToolTip::palette()) {}
    ~PaletteKept() {
        QApplication::setPalette(application_);
        QToolTip::setPalette(tips_);
    }

private:
    QPalette application_;
    QPalette tips_;
};

QPalette darkPalette() {
    QPalette palette = QApplication::palette();
    // The disabled group and ToolTipBase keep the current palette's colours; a test that needs a
    // certain tooltip background sets it itself.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, QColor(45, 45, 45));
        palette.setColor(group, QPalette::WindowText, Qt::white);
        palette.setColor(group, QPalette::Base, QColor(35, 35, 35));
        palette.setColor(group, QPalette::Text, Qt::white);
        palette.setColor(group, QPalette::ToolTipText, Qt::white);
    }
    return palette;
}

// Styles of a page with the role whose colour they take.
const std::pair<int, MarkupRole> kPageRoles[] = {
    {QsciLexerHTML::Tag, MarkupRole::Tag},
    {QsciLexerHTML::Attribute, MarkupRole::Attribute},
    {QsciLexerHTML::HTMLDoubleQuotedString, MarkupRole::Value},
    {QsciLexerHTML::HTMLComment, MarkupRole::Comment},
    {QsciLexerHTML::Entity, MarkupRole::Reference},
    {QsciLexerHTML::JavaScriptKeyword, MarkupRole::Tag},
    {QsciLexerHTML::JavaScriptSingleQuotedString, MarkupRole::Value},
    {QsciLexerHTML::JavaScriptNumber, MarkupRole::Number},
};

class ColourSchemes : public FormTest {
protected:
    frmNotePad* openPage() {
        frame().openDocumentWindow("INDEX.HTM", "", kPage);
        // Scintilla styles text only as it is needed; the range 0 to -1 makes it style the whole
        // page now.
        Text1(active()).SendScintilla(Sci::SCI_COLOURISE, 0UL, -1L);
        return active();
    }
    // The command goes through the active window's menu, yet the scheme has to reach the other
    // windows too.
    void choose(const char* name) { item(active(), name).trigger(); }

    // Each style of the text and the parts around it in the dark scheme's colours; the markup's
    // styles in their own colours when it is coloured, else in the text's.
    void expectDark(const frmNotePad* window) {
        SCOPED_TRACE(window->caption());
        const EditorSurfaces& dark = editorSurfaces();
        // Line numbers and call tips have papers of their own, compared further down. Every other
        // style number must have the dark paper, whether the text uses it or not.
        for (int style = 0; style <= Sci::STYLE_MAX; ++style) {
            if (style == Sci::STYLE_LINENUMBER || style == Sci::STYLE_CALLTIP)
                continue;
            EXPECT_EQ(stylePaper(window, style), dark.paper.dark) << "style " << style;
        }
        EXPECT_EQ(styleText(window, Sci::STYLE_DEFAULT), dark.text.dark);
        // The window's lexer decides what to expect: without the HTML lexer the same style numbers
        // must all have the plain text colour.
        const bool coloured =
            Text1(window).SendScintilla(Sci::SCI_GETLEXER) == static_cast<long>(Sci::SCLEX_HTML);
        for (const auto& [style, role] : kPageRoles)
            EXPECT_EQ(styleText(window, style), coloured ? roleColour(role).dark : dark.text.dark)
                << "style " << style;
        EXPECT_EQ(stylePaper(window, Sci::STYLE_LINENUMBER), dark.margin.dark);
        EXPECT_EQ(styleText(window, Sci::STYLE_LINENUMBER), dark.marginText.dark);
        EXPECT_EQ(stylePaper(window, Sci::STYLE_CALLTIP), dark.callTip.dark);
        EXPECT_EQ(editorColour(window, Sci::SCI_GETCARETFORE), dark.caret.dark);
        EXPECT_EQ(editorColour(window, Sci::SCI_GETCARETLINEBACK), dark.caretLine.dark);
    }

    // The leading blanks are for drawnAt(). Colours are asked for by style number, not by place in
    // the text, so JavaScriptNumber is compared though the page has no number.
    static constexpr const char* kPage =
        "          <P CLASS=\"x\">a &amp; b<!-- c --></P>\r\n<SCRIPT>var s = 'q';</SCRIPT>";
};

// The look of the designed program, which the light scheme keeps, on a light desktop.
TEST_F(ColourSchemes, TheLightDesktopKeepsTheDesignedLook) {
    start();
    frmNotePad* window = openPage();
    const QPalette palette = QApplication::palette();
    EXPECT_EQ(styleText(window, Sci::STYLE_DEFAULT), (Rgb{0, 0, 0}));
    // The paper comes from the palette's Base, not from a fixed white, while the margin and the
    // call tip below have fixed colours.
    EXPECT_EQ(stylePaper(window, Sci::STYLE_DEFAULT), rgbOf(palette.color(QPalette::Base)));
    EXPECT_EQ(stylePaper(window, 0), rgbOf(palette.color(QPalette::Base)));
    EXPECT_EQ(styleText(window, Sci::STYLE_LINENUMBER), (Rgb{0, 0, 0}));
    EXPECT_EQ(stylePaper(window, Sci::STYLE_LINENUMBER), (Rgb{224, 224, 224}));
    EXPECT_EQ(styleText(window, Sci::STYLE_CALLTIP), (Rgb{128, 128, 128}));
    EXPECT_EQ(stylePaper(window, Sci::STYLE_CALLTIP), (Rgb{255, 255, 255}));
    EXPECT_EQ(editorColour(window, Sci::SCI_GETCARETFORE), (Rgb{0, 0, 0}));
    EXPECT_EQ(editorColour(window, Sci::SCI_GETCARETLINEBACK), (Rgb{255, 255, 0}));
    const std::pair<int, Rgb> designed[] = {
        {QsciLexerHTML::Tag, {0, 0, 128}},
        {QsciLexerHTML::Attribute, {128, 0, 0}},
        {QsciLexerHTML::HTMLDoubleQuotedString, {0, 100, 0}},
        {QsciLexerHTML::HTMLComment, {128, 128, 128}},
        {QsciLexerHTML::Entity, {128, 0, 128}},
        {QsciLexerHTML::JavaScriptKeyword, {0, 0, 128}},
    };
    for (const auto& [style, colour] : designed)
        EXPECT_EQ(styleText(window, style), colour) << "style " << style;

    Text1(window).SendScintilla(Sci::SCI_SETSEL, 0UL, 10L);
    EXPECT_EQ(drawnAt(window, 4), rgbOf(palette.color(QPalette::Highlight)));
    EXPECT_EQ(drawnAt(window, 5), rgbOf(palette.color(QPalette::Highlight)));
    // The empty selection leaves the caret on the first line, yet the blank must show Base and not
    // the yellow of the caret line setting read above.
    Text1(window).SendScintilla(Sci::SCI_SETSEL, 0UL, 0L);
    EXPECT_EQ(drawnAt(window, 4), rgbOf(palette.color(QPalette::Base)));
    // No scheme was chosen in this test, so following the desktop is the default.
    EXPECT_TRUE(item(window, "mnuOColoursDesktop").isChecked());
}

TEST_F(ColourSchemes, DarkColoursEveryWindowAndItsDrawingAndIsKept) {
    start();
    frmNotePad* plain = active();
    plain->textControl().setText("          plain text");
    frmNotePad* page = openPage();
    choose("mnuOColoursDark");
    EXPECT_EQ(services.settings.get("Options", "ColourScheme"), "Dark");
    expectDark(page);
    expectDark(plain);
    const EditorSurfaces& s = editorSurfaces();
    EXPECT_EQ(drawnAt(page, 4), s.paper.dark);
    Text1(page).SendScintilla(Sci::SCI_SETSEL, 0UL, 10L);
    EXPECT_EQ(drawnAt(page, 4), s.selection.dark);

    frame().NewDocument();
    expectDark(active());
    active()->refreshCommands();
    EXPECT_TRUE(item(active(), "mnuOColoursDark").isChecked());
    EXPECT_FALSE(item(active(), "mnuOColoursDesktop").isChecked());

    // The frame is made anew while services stays, so the scheme has to come back from the stored
    // setting. page and plain belong to the old frame and must not be used from here on.
    frame_.reset();
    start();
    expectDark(openPage());
}

// Changing the font, turning the markup's colours off and on and saving under another name
// clear and lay on the styles again: the dark look stays through all of them.
TEST_F(ColourSchemes, DarkHoldsThroughFontChangesMarkupColoursAndNewCaptions) {
    start();
    frmNotePad* page = openPage();
    choose("mnuOColoursDark");
    page->textControl().setFont({"Liberation Serif", 14, false, true});
    expectDark(page);
    choose("mnuOHtmlColours");
    // With the markup's colours off, a tag takes the text's colour, but the papers and the margin
    // must stay dark.
    EXPECT_EQ(styleText(page, QsciLexerHTML::Tag), editorSurfaces().text.dark);
    for (const int style : {0, 1, static_cast<int>(Sci::STYLE_DEFAULT)})
        EXPECT_EQ(stylePaper(page, style), editorSurfaces().paper.dark);
    EXPECT_EQ(stylePaper(page, Sci::STYLE_LINENUMBER), editorSurfaces().margin.dark);
    choose("mnuOHtmlColours");
    expectDark(page);
    // The file dialog's answer has to be ready before the command that asks for it.
    services.dialog.saveAnswers = {home.file("page.html")};
    item(page, "mnuFSaveAs").trigger();
    expectDark(page);
}

TEST_F(ColourSchemes, FollowingTheDesktopTurnsDarkWithItsPaletteAndLightHoldsAgainstIt) {
    const PaletteKept kept;
    start();
    frmNotePad* page = openPage();
    QApplication::setPalette(darkPalette());
    settle();
    expectDark(page);
    frame().NewDocument();
    expectDark(active());

    // The palette is still dark, with a Base of {35, 35, 35}, so Light has to bring its own white
    // and, below, its own selection colour.
    choose("mnuOColoursLight");
    for (frmNotePad* window : {page, active()}) {
        EXPECT_EQ(stylePaper(window, Sci::STYLE_DEFAULT), (Rgb{255, 255, 255}));
        EXPECT_EQ(styleText(window, Sci::STYLE_DEFAULT), (Rgb{0, 0, 0}));
        // Only the page has coloured markup; in the new document the tag style has the black of
        // the text.
        const Rgb tag = window == page ? Rgb{0, 0, 128} : Rgb{0, 0, 0};
        EXPECT_EQ(styleText(window, QsciLexerHTML::Tag), tag);
    }
    EXPECT_EQ(drawnAt(page, 4), (Rgb{255, 255, 255}));
    Text1(page).SendScintilla(Sci::SCI_SETSEL, 0UL, 10L);
    EXPECT_EQ(drawnAt(page, 4), editorSurfaces().selection.light);

    // The dark palette is still set, so following the desktop again turns the page dark.
    choose("mnuOColoursDesktop");
    expectDark(page);
}

// The second view of a split window draws the text as the edit control does, before and after
// the scheme changes.
TEST_F(ColourSchemes, TheSecondViewOfASplitWindowTakesTheScheme) {
    start();
    frmNotePad* page = openPage();
    page->splitView(SplitView::Split::Stacked);
    settle();
    // Unsplitting deletes the second view; a new split makes another.
    const auto secondView = [page]() -> ScintillaEditor& {
        return child<ScintillaEditor>(page, QStringLiteral("secondView"));
    };
    choose("mnuOColoursDark");
    const EditorSurfaces& s = editorSurfaces();
    const auto expectDarkSecondView = [&] {
        ScintillaEditor& second = secondView();
        EXPECT_EQ(rgbOf(second.SendScintilla(Sci::SCI_STYLEGETBACK, 0UL)), s.paper.dark);
        // The tag's colour is written out here, while expectDark() takes it from roleColour(): a
        // change to it has to be made in both places.
        EXPECT_EQ(rgbOf(second.SendScintilla(Sci::SCI_STYLEGETFORE,
                                             static_cast<unsigned long>(QsciLexerHTML::Tag))),
                  (Rgb{100, 170, 230}));
        second.SendScintilla(Sci::SCI_SETSEL, 0UL, 10L);
        EXPECT_EQ(drawnAt(second, 4), s.selection.dark);
        second.SendScintilla(Sci::SCI_SETSEL, 0UL, 0L);
        EXPECT_EQ(drawnAt(second, 4), s.paper.dark);
    };
    expectDarkSecondView();
    // The first view was open when Dark was chosen; the next one is made afterwards and has to
    // start with it.
    page->unsplitView();
    page->splitView(SplitView::Split::SideBySide);
    settle();
    expectDarkSecondView();
    choose("mnuOColoursLight");
    secondView().SendScintilla(Sci::SCI_SETSEL, 0UL, 0L);
    EXPECT_EQ(drawnAt(secondView(), 4), rgbOf(QApplication::palette().color(QPalette::Base)));
}

// A dark palette that keeps the light tooltip background of a light one would show white text
// on pale yellow.
TEST_F(ColourSchemes, TooltipsStayReadableOnADarkPaletteWithALightTooltipBase) {
    const PaletteKept kept;
    QPalette palette = darkPalette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 220));
    QApplication::setPalette(palette);
    // Tooltips have a palette apart from the application's, so both are set, and before start(),
    // which has to find them. White on {255, 255, 220} has a contrast of only about 1.02 to 1 by
    // the WCAG formula.
    QToolTip::setPalette(palette);
    start();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QPalette tips = QToolTip::palette();
        EXPECT_GE(contrastRatio(rgbOf(tips.color(group, QPalette::ToolTipText)),
                                rgbOf(tips.color(group, QPalette::ToolTipBase))),
                  kReadableContrast);
        // The background stays as given, so the contrast has to come from a change of the text
        // colour.
        EXPECT_EQ(rgbOf(tips.color(group, QPalette::ToolTipBase)), (Rgb{255, 255, 220}));
    }

    // Readable tips are left as the desktop gave them.
    QPalette darkTips = darkPalette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        darkTips.setColor(group, QPalette::ToolTipBase, QColor(40, 40, 40));
    // The tooltips' palette is set first, so that whatever the change of the application's palette
    // sets off already finds it. White on {40, 40, 40} is readable, so the text must still be
    // white at the end.
    QToolTip::setPalette(darkTips);
    QApplication::setPalette(darkTips);
    settle();
    EXPECT_EQ(QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipText),
              QColor(Qt::white));
}

} // namespace
} // namespace quillet::testing
