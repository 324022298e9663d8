#include "edit/forms/Indentation.h"

#include "html/BlockIndent.h"
#include "platform/SettingsStore.h"
#include "platform/qt/ScintillaEditor.h"
#include "platform/qt/SeveralCarets.h"
#include "shell/forms/Command.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/SwitchCommand.h"
#include "shell/forms/frmNotePad.h"

#include <QKeyEvent>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace quillet {

namespace {

using Sci = QsciScintillaBase;

void applyStyle(ScintillaEditor& editor, const IndentStyle& style) {
    editor.SendScintilla(Sci::SCI_SETUSETABS, style.spaces ? 0UL : 1UL);
    editor.SendScintilla(Sci::SCI_SETINDENT, static_cast<unsigned long>(style.width));
    editor.SendScintilla(Sci::SCI_SETTABWIDTH, static_cast<unsigned long>(style.width));
}

void applyToEveryWindow(const CommandContext& context) {
    const IndentStyle style = indentStyleIn(context.host.platform().settings);
    for (frmNotePad* window : context.host.documentWindows())
        applyStyle(window->editControl(), style);
}

// The bytes of a line without its line end.
std::string lineText(ScintillaEditor& editor, long line) {
    const long start =
        editor.SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long end =
        editor.SendScintilla(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    const auto* bytes = reinterpret_cast<const char*>(editor.SendScintilla(
        Sci::SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start));
    return std::string(bytes, static_cast<std::size_t>(end - start));
}

} // namespace

IndentStyle indentStyleIn(SettingsStore& settings) {
    const std::string width = settings.get("Options", kIndentWidthKey);
    return {switchedOn(settings, kIndentWithSpaces),
            indentWidthFrom(std::strtol(width.c_str(), nullptr, 10))};
}

void declareIndentation(CommandCatalog& catalog) {
    const auto doc = MenuOwner::Document;
    addSwitch(catalog, doc, "mnuOAutoIndent", QStringLiteral("Auto &Indent"),
              {"mnuOptions", 1, 130}, kAutoIndent);
    addSwitch(catalog, doc, "mnuOIndentWithSpaces", QStringLiteral("Indent With S&paces"),
              {"mnuOptions", 1, 140}, kIndentWithSpaces, applyToEveryWindow);
    catalog.addMenu(doc, "mnuOIndentWidth", QStringLiteral("Indent Wi&dth"),
                    {"mnuOptions", 1, 150});
    const char* const names[] = {"mnuOIndentWidth2", "mnuOIndentWidth4", "mnuOIndentWidth8"};
    for (std::size_t k = 0; k < std::size(kIndentWidths); ++k) {
        const int width = kIndentWidths[k];
        catalog
            .add(doc, names[k], QStringLiteral("&%1").arg(width),
                 {"mnuOIndentWidth", 1, static_cast<int>(k + 1) * 10}, {},
                 [width](const CommandContext& context) {
                     context.host.platform().settings.save("Options", kIndentWidthKey,
                                                           std::to_string(width));
                     applyToEveryWindow(context);
                 })
            .checkedWhen([width](const CommandContext& context) {
                return indentStyleIn(context.host.platform().settings).width == width;
            });
    }
}

void attachIndentation(frmNotePad& window, SettingsStore& settings) {
    applyStyle(window.editControl(), indentStyleIn(settings));
    new AutoIndent(window, settings);
}

AutoIndent::AutoIndent(frmNotePad& window, SettingsStore& settings)
    : QObject(&window), window_(window), settings_(settings) {
    ScintillaEditor& editor = window.editControl();
    connect(&editor, &ScintillaEditor::keyArriving, this, &AutoIndent::keyArriving);
    connect(&editor, &ScintillaEditor::keyHandled, this, &AutoIndent::keyHandled);
}

void AutoIndent::keyArriving(QKeyEvent* event) {
    ScintillaEditor& editor = window_.editControl();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) ||
        editor.isListActive() || !switchedOn(settings_, kAutoIndent))
        return;
    indenting_ = true;
    editor.SendScintilla(Sci::SCI_BEGINUNDOACTION);
}

void AutoIndent::keyHandled() {
    if (!indenting_)
        return;
    indenting_ = false;
    ScintillaEditor& editor = window_.editControl();
    const IndentStyle style = indentStyleIn(settings_);
    const long count = selectionCount(editor);
    std::vector<long> carets;
    for (long n = 0; n < count; ++n)
        carets.push_back(
            editor.SendScintilla(Sci::SCI_GETSELECTIONNCARET, static_cast<unsigned long>(n)));
    std::sort(carets.begin(), carets.end());
    std::vector<std::string> pieces;
    bool any = false;
    for (const long caret : carets) {
        const long line =
            editor.SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
        const std::string above = line > 0 ? lineText(editor, line - 1) : std::string();
        pieces.push_back(indentAfter(above, window_.isHtml() && opensBlock(above), style));
        any = any || !pieces.back().empty();
    }
    if (any)
        replaceEverySelection(editor, pieces);
    editor.SendScintilla(Sci::SCI_ENDUNDOACTION);
}

} // namespace quillet
