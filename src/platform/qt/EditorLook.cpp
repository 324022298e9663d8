#include "platform/qt/EditorLook.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QPalette>
#include <QToolTip>

namespace quillet {

namespace {

using Sci = QsciScintillaBase;

Rgb rgbOf(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

QColor qcolour(Rgb colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

// The light scheme on a light desktop is the editor's own look: the page and the selection in
// the palette's colours, as the editor takes them when it is made.
struct PageColours {
    Rgb text;
    Rgb paper;
    Rgb selectedText;
    Rgb selection;
};

PageColours pageColours(ColourScheme scheme) {
    const EditorSurfaces& surfaces = editorSurfaces();
    if (scheme == ColourScheme::Light && !desktopIsDark()) {
        const QPalette palette = QApplication::palette();
        return {surfaces.text.light, rgbOf(palette.color(QPalette::Base)),
                rgbOf(palette.color(QPalette::HighlightedText)),
                rgbOf(palette.color(QPalette::Highlight))};
    }
    return {surfaces.text.in(scheme), surfaces.paper.in(scheme), surfaces.selectedText.in(scheme),
            surfaces.selection.in(scheme)};
}

void setStyleColours(QsciScintilla& editor, int style, Rgb text, Rgb paper) {
    editor.SendScintilla(Sci::SCI_STYLESETFORE, static_cast<unsigned long>(style), qcolour(text));
    editor.SendScintilla(Sci::SCI_STYLESETBACK, static_cast<unsigned long>(style), qcolour(paper));
}

} // namespace

bool desktopIsDark() {
    const QPalette palette = QApplication::palette();
    return isDarkPalette(rgbOf(palette.color(QPalette::Base)),
                         rgbOf(palette.color(QPalette::Text)));
}

void paintDefaultStyle(QsciScintilla& editor, ColourScheme scheme) {
    const PageColours page = pageColours(scheme);
    setStyleColours(editor, Sci::STYLE_DEFAULT, page.text, page.paper);
}

void paintSurfaces(QsciScintilla& editor, ColourScheme scheme) {
    const EditorSurfaces& surfaces = editorSurfaces();
    const PageColours page = pageColours(scheme);
    setStyleColours(editor, Sci::STYLE_LINENUMBER, surfaces.marginText.in(scheme),
                    surfaces.margin.in(scheme));
    setStyleColours(editor, Sci::STYLE_CALLTIP, surfaces.callTipText.in(scheme),
                    surfaces.callTip.in(scheme));
    editor.SendScintilla(Sci::SCI_SETSELFORE, 1UL, qcolour(page.selectedText));
    editor.SendScintilla(Sci::SCI_SETSELBACK, 1UL, qcolour(page.selection));
    editor.SendScintilla(Sci::SCI_SETCARETFORE, qcolour(surfaces.caret.in(scheme)));
    editor.SendScintilla(Sci::SCI_SETCARETLINEBACK, qcolour(surfaces.caretLine.in(scheme)));
    // The fold margin's own chequered grey stays in the light scheme.
    const bool dark = scheme == ColourScheme::Dark;
    const QColor margin = qcolour(surfaces.margin.dark);
    editor.SendScintilla(Sci::SCI_SETFOLDMARGINCOLOUR, dark ? 1UL : 0UL, margin);
    editor.SendScintilla(Sci::SCI_SETFOLDMARGINHICOLOUR, dark ? 1UL : 0UL, margin);
}

namespace {

// True when the palette's tooltip text had to change to stand out on its background.
bool makeTipTextReadable(QPalette& palette) {
    bool changed = false;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const Rgb base = rgbOf(palette.color(group, QPalette::ToolTipBase));
        if (contrastRatio(rgbOf(palette.color(group, QPalette::ToolTipText)), base) >=
            kReadableContrast)
            continue;
        palette.setColor(group, QPalette::ToolTipText, qcolour(readableTextOn(base)));
        changed = true;
    }
    return changed;
}

} // namespace

// The tips take the palette of QToolTip, which the desktop's palette may not have reached.
void keepToolTipsReadable() {
    QPalette desktop = QApplication::palette();
    QPalette tips = QToolTip::palette();
    if (makeTipTextReadable(desktop))
        QToolTip::setPalette(desktop);
    else if (makeTipTextReadable(tips))
        QToolTip::setPalette(tips);
}

} // namespace quillet
