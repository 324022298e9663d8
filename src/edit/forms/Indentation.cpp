/*
 * Keeps the editors' tab and indent settings in step with the stored options, and indents the new
 * line after Enter. A width chosen in the menu is saved first and then applied to every open
 * window; a window opened later takes the style up in its AutoIndent's constructor. AutoIndent
 * acts on both sides of the editor's own handling of the key: keyArriving opens an undo action,
 * keyHandled inserts the blanks and closes it, and indenting_ tells the second that the first did
 * so.
 */
#include "edit/forms/Indentation.h"

#include "html/BlockIndent.h"
#include "platform/SettingsStore.h"
#include "platform/qt/EditorSurface.h"
#include "shell/forms/Command.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/DocumentView.h"
#include "shell/forms/SwitchCommand.h"

#include <QKeyEvent>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace quillet {

namespace {

using Sci = QsciScintillaBase;

// Indent and tab width get the same number, so with tabs on one level is exactly one tab
// character.
void applyStyle(EditorSurface& editor, const IndentStyle& style) {
    editor.send(Sci::SCI_SETUSETABS, style.spaces ? 0UL : 1UL);
    editor.send(Sci::SCI_SETINDENT, static_cast<unsigned long>(style.width));
    editor.send(Sci::SCI_SETTABWIDTH, static_cast<unsigned long>(style.width));
}

// Reads the style back from the settings, so a new value has to be saved before this runs.
void applyToEveryWindow(const CommandContext& context) {
    const IndentStyle style = indentStyleIn(context.host.platform().settings);
    for (DocumentView* window : context.host.documentWindows())
        applyStyle(window->surface(), style);
}

// The bytes of a line without its line end.
std::string lineText(const EditorSurface& editor, long line) {
    return std::string(
        editor.bytes(editor.send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)),
                     editor.send(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line))));
}

} // namespace

IndentStyle indentStyleIn(SettingsStore& settings) {
    // strtol gives 0 for text that is empty or no number, so indentWidthFrom receives that case
    // too.
    const std::string width = settings.get("Options", kIndentWidthKey);
    return {switchedOn(settings, kIndentWithSpaces),
            indentWidthFrom(std::strtol(width.c_str(), nullptr, 10))};
}

void declareIndentation(CommandCatalog& catalog) {
    const auto doc = MenuOwner::Document;
    addSwitch(catalog, doc, "mnuOAutoIndent", QStringLiteral("Auto &Indent"),
              groups::kOptionsSwitches, kAutoIndent);
    addSwitch(catalog, doc, "mnuOIndentWithSpaces", QStringLiteral("Indent With S&paces"),
              groups::kOptionsSwitches, kIndentWithSpaces, applyToEveryWindow);
    catalog.addMenu(doc, "mnuOIndentWidth", QStringLiteral("Indent Wi&dth"),
                    groups::kOptionsSwitches);
    // Paired with kIndentWidths by index: a width added there needs its name here at the same
    // place, or the loop reads past this array.
    const char* const names[] = {"mnuOIndentWidth2", "mnuOIndentWidth4", "mnuOIndentWidth8"};
    for (std::size_t k = 0; k < std::size(kIndentWidths); ++k) {
        const int width = kIndentWidths[k];
        catalog
            .add(doc, names[k], QStringLiteral("&%1").arg(width), groups::kIndentWidths, {},
                 [width](const CommandContext& context) {
                     context.host.platform().settings.save("Options", kIndentWidthKey,
                                                           std::to_string(width));
                     applyToEveryWindow(context);
                 })
            .checkedWhen([width](const CommandContext& context) {
                return indentStyleIn(context.host.platform().settings).width == width;
            });
    }
    catalog.addExtension<AutoIndent>();
}

AutoIndent::AutoIndent(DocumentView& window, DocumentHost& host)
    : window_(window), settings_(host.platform().settings) {
    EditorSurface& editor = window.surface();
    applyStyle(editor, indentStyleIn(settings_));
    connect(&editor, &EditorSurface::keyArriving, this, &AutoIndent::keyArriving);
    connect(&editor, &EditorSurface::keyHandled, this, &AutoIndent::keyHandled);
}

void AutoIndent::keyArriving(QKeyEvent* event) {
    EditorSurface& editor = window_.surface();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Ctrl, Alt or Meta with Enter is left alone; the keypad flag is let through because the
    // keypad's Enter carries it. While a completion list is open, Enter belongs to the list.
    if (!enter || (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) ||
        editor.send(Sci::SCI_AUTOCACTIVE) != 0 || !switchedOn(settings_, kAutoIndent))
        return;
    indenting_ = true;
    editor.send(Sci::SCI_BEGINUNDOACTION);
}

void AutoIndent::keyHandled() {
    if (!indenting_)
        return;
    // Cleared first, so that the next key, which may not be Enter, does not close an undo action
    // it never opened.
    indenting_ = false;
    EditorSurface& editor = window_.surface();
    const IndentStyle style = indentStyleIn(settings_);
    const long count = editor.selectionCount();
    std::vector<long> carets;
    for (long n = 0; n < count; ++n)
        carets.push_back(editor.send(Sci::SCI_GETSELECTIONNCARET, static_cast<unsigned long>(n)));
    // Selections are not necessarily numbered by position. With carets at 40 and 10, sorting makes
    // the piece for 10 the first.
    std::sort(carets.begin(), carets.end());
    std::vector<std::string> pieces;
    bool any = false;
    for (const long caret : carets) {
        const long line = editor.send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
        // Enter has already been handled, so the caret is on the new line and the line it ended is
        // the one before. The first line has none above and counts as empty.
        const std::string above = line > 0 ? lineText(editor, line - 1) : std::string();
        pieces.push_back(indentAfter(above, window_.isHtml() && opensBlock(above), style));
        any = any || !pieces.back().empty();
    }
    if (any)
        editor.replaceEverySelection(pieces);
    // Reached even when there was nothing to insert, since the action opened in keyArriving must
    // be closed in either case.
    editor.send(Sci::SCI_ENDUNDOACTION);
}

} // namespace quillet
