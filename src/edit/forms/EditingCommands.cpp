/*
 * Enters the editing commands in the command catalog and carries them out. An action either gets
 * the document window from the command's context or calls a member that asks the host for the
 * active document when it runs. The clipboard, font and printing work is done by free functions;
 * what stays here is choosing the target, priming the dialogs and keeping the search values. Those
 * values live in this object and are handed to the dialogs, so they carry over from one dialog to
 * the next.
 */
#include "edit/forms/EditingCommands.h"

#include "edit/ClipboardCommands.h"
#include "edit/EditorFont.h"
#include "edit/PlainPrinting.h"
#include "edit/forms/FindAllWindow.h"
#include "edit/forms/GoToLineWindow.h"
#include "edit/forms/frmFind.h"
#include "html/CharacterReferences.h"
#include "platform/qt/EditorSurface.h"
#include "shell/forms/Command.h"
#include "shell/forms/DocumentEvents.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/DocumentView.h"
#include "shell/forms/ToolbarIcons.h"

namespace quillet {

// Each view is hooked up as it opens, so one opened before this object exists would not raise the
// Find dialog. Passing this as the receiver ends the connections when the object is destroyed.
EditingCommands::EditingCommands(DocumentHost& host, QObject* parent)
    : QObject(parent), host_(host) {
    connect(&host_.documentEvents(), &DocumentEvents::viewOpened, this, [this](DocumentView* view) {
        connect(view, &DocumentView::textFocused, this, &EditingCommands::raiseFindDialog);
    });
}

namespace {

constexpr const char* kSelectFontItem = "ArialMenu";
constexpr const char* kSystemFontItem = "SystemMenu";

// Makes an action of a parameterless member of the text control, which is why undo and redo need
// no members here.
CommandAction onText(void (TextControl::*act)()) {
    return onDocument([act](DocumentView& window) { (window.textControl().*act)(); });
}

// The document is tested first because the control is reached through it; without one the answer
// is false.
CommandTest textCan(bool (TextControl::*can)() const) {
    return [can](const CommandContext& context) {
        return context.document && (context.document->textControl().*can)();
    };
}

// The lambda keeps the pointer, not a copy of the name, so the characters must outlive the test.
// The literals behind the two constants above do.
CommandTest markedIn(const char* item) {
    return [item](const CommandContext& context) {
        return context.document && context.document->isMarked(QLatin1String(item));
    };
}

} // namespace

void EditingCommands::declare(CommandCatalog& catalog) {
    const auto doc = MenuOwner::Document;
    // Drops the context, since these members look up the active document themselves; that lets a
    // toolbar button and a menu item share one member. The actions hold a pointer to this object,
    // which must therefore live as long as they can be run.
    const auto active = [this](void (EditingCommands::*command)()) -> CommandAction {
        return [this, command](const CommandContext&) { (this->*command)(); };
    };
    catalog.add(doc, "PrintText", QStringLiteral("Print"), groups::kFilePrinting, {},
                active(&EditingCommands::print));
    catalog.add(doc, "PrintSetup", QStringLiteral("Print Setup"), groups::kFilePrinting, {},
                active(&EditingCommands::printSetup));

    catalog.add(doc, "mnuECut", QStringLiteral("Cu&t"), groups::kEditClipboard,
                QKeySequence(Qt::SHIFT | Qt::Key_Delete), active(&EditingCommands::cut));
    catalog.add(doc, "mnuECopy", QStringLiteral("&Copy"), groups::kEditClipboard,
                QKeySequence(Qt::CTRL | Qt::Key_C), active(&EditingCommands::copy));
    catalog.add(doc, "mnuEPaste", QStringLiteral("&Paste"), groups::kEditClipboard,
                QKeySequence(Qt::SHIFT | Qt::Key_Insert), active(&EditingCommands::paste));
    catalog.add(doc, "mnuEDelete", QStringLiteral("De&lete"), groups::kEditClipboard,
                QKeySequence(Qt::Key_Delete), active(&EditingCommands::deleteText));
    // Select All's, Find's and Redo's keys are the key scheme's.
    catalog.add(doc, "mnuESelectAll", QStringLiteral("Select &All"), groups::kEditSelection, {},
                active(&EditingCommands::selectAll));
    catalog.add(doc, "mnuSFind", QStringLiteral("&Find"), groups::kEditSearch, {},
                onDocument([this](DocumentView& window) { find(window); }));
    catalog.add(doc, "mnuSFindNext", QStringLiteral("Find &Next"), groups::kEditSearch,
                QKeySequence(Qt::Key_F3),
                onDocument([this](DocumentView& window) { findNext(window); }));
    catalog.add(doc, "mnuSReplace", QStringLiteral("&Replace..."), groups::kEditSearch,
                QKeySequence(Qt::CTRL | Qt::Key_H),
                onDocument([this](DocumentView& window) { replace(window); }));
    catalog.add(doc, "mnuSFindAll", QStringLiteral("Find in All &Documents..."),
                groups::kEditSearch, QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F),
                onDocument([this](DocumentView& window) { findInAllDocuments(window); }));
    catalog.add(doc, "mnuEGoToLine", QStringLiteral("&Go To Line..."), groups::kEditSearch,
                QKeySequence(Qt::CTRL | Qt::Key_G),
                onDocument([this](DocumentView& window) { goToLine(window); }));

    // Above the designed items, parted from them by a separator.
    catalog
        .add(doc, "mnuEUndo", QStringLiteral("&Undo"), groups::kEditUndo,
             QKeySequence(Qt::CTRL | Qt::Key_Z), onText(&TextControl::undo))
        .enabledByText(textCan(&TextControl::canUndo));
    catalog
        .add(doc, "mnuERedo", QStringLiteral("&Redo"), groups::kEditUndo, {},
             onText(&TextControl::redo))
        .enabledByText(textCan(&TextControl::canRedo));

    // The check mark follows the window's mark of the same name, which selectFont and systemFont
    // set; using the constant in both places keeps them in step.
    catalog
        .add(doc, kSelectFontItem, QStringLiteral("Select Font"), groups::kFontChosen, {},
             onDocument([this](DocumentView& window) { selectFont(window); }))
        .checkedWhen(markedIn(kSelectFontItem));
    catalog
        .add(doc, kSystemFontItem, QStringLiteral("System Font"), groups::kFontSystem, {},
             onDocument([this](DocumentView& window) { systemFont(window); }))
        .checkedWhen(markedIn(kSystemFontItem));

    // The popup's clipboard items are the Edit menu's own commands.
    catalog.addSameAs(doc, "HTMLCut", groups::kHtmlClipboard, "mnuECut");
    catalog.addSameAs(doc, "HTMLCopy", groups::kHtmlClipboard, "mnuECopy");
    catalog.addSameAs(doc, "HTMLPaste", groups::kHtmlClipboard, "mnuEPaste");

    const auto clipboardAndPrint = ButtonGroup::ClipboardAndPrint;
    catalog.addButton("SSCommand3", 1320, icons::scissors, QStringLiteral("Cut"), clipboardAndPrint,
                      active(&EditingCommands::cut));
    catalog.addButton("SSCommand4", 1680, icons::twoPages, QStringLiteral("Copy"),
                      clipboardAndPrint, active(&EditingCommands::copy));
    catalog.addButton("SSCommand5", 2040, icons::clipboardWithPage, QStringLiteral("Paste"),
                      clipboardAndPrint, active(&EditingCommands::paste));
    catalog.addButton("SSCommand6", 2640, icons::printer, QStringLiteral("Print"),
                      clipboardAndPrint, active(&EditingCommands::print));
}

void EditingCommands::cut() {
    CutText(host_.activeTextControl(), host_.platform().clipboard);
}

void EditingCommands::copy() {
    CopyText(host_.activeTextControl(), host_.platform().clipboard);
}

// An HTML document offers to write what its character set cannot hold as character references.
void EditingCommands::paste() {
    const DocumentView* window = host_.activeDocument();
    MessageBox& messages = host_.platform().messageBox;
    // Stays empty when no document is active or the active one is not HTML, and PasteText then
    // gets no way to make the offer. The encoding is captured by value, the message box by
    // reference.
    UnholdableText asReferences;
    if (window && window->isHtml())
        asReferences = [&messages, encoding = window->encoding()](std::u16string_view text) {
            return offerAsReferences(messages, text, encoding);
        };
    PasteText(host_.activeTextControl(), host_.platform().clipboard, messages, asReferences);
}

// The editor's own Delete acts at each of several carets.
void EditingCommands::deleteText() {
    DocumentView* window = host_.activeDocument();
    // A count of 1 is not above 1, so a single caret or selection goes through the shared
    // DeleteText, as does the case without a window.
    if (window && window->surface().selectionCount() > 1)
        window->surface().send(QsciScintillaBase::SCI_CLEAR);
    else
        DeleteText(host_.activeTextControl());
}

void EditingCommands::selectAll() {
    SelectAllText(host_.activeTextControl());
}

void EditingCommands::print() {
    PrintActiveDocument(host_.activeTextControl(), host_.platform().printer,
                        host_.platform().messageBox);
}

void EditingCommands::printSetup() {
    ShowPrintSetup(host_.platform().dialog);
}

void EditingCommands::find(DocumentView& window) {
    const std::string selected = window.textControl().selText();
    frmFind& dialog = ToolWindow::loadedOrNew<frmFind>(host_.frameWindow(), host_, search_);
    // The last search text is kept in UTF-8, while a selection comes in the document's own
    // encoding, so each call names the encoding of what it passes.
    if (selected.empty())
        dialog.prime(search_.SearchText, TextEncoding::Utf8);
    else
        dialog.prime(selected, window.textControl().encoding());
    // FindText steps past the caret only when this is false and the caret has not moved since the
    // last search. With it set, a downward search with the selection starting at 40 begins at 40,
    // not 41, so the selected word itself can be the first hit.
    search_.FreshSearch = true;
    dialog.bringToFront();
}

void EditingCommands::findNext(DocumentView& window) {
    // With no search text to repeat, FindText would find nothing and say nothing, so the command
    // opens the dialog instead.
    if (search_.SearchText.empty()) {
        find(window);
        return;
    }
    // The window passed in serves only the dialog above; the search runs in the host's active
    // control, if there is one.
    if (TextControl* target = host_.activeTextControl())
        FindText(search_, *target, host_.platform().messageBox);
}

void EditingCommands::goToLine(DocumentView& window) {
    GoToLineWindow& dialog = ToolWindow::loadedOrNew<GoToLineWindow>(host_.frameWindow(), host_);
    dialog.prime(window.textControl());
    dialog.bringToFront();
}

namespace {

// The selection as a text to look for: a selection over a line break is not one.
std::string selectionToLookFor(TextControl& text) {
    const std::string selected = text.selText();
    // The empty string stands for "nothing to look for", here and when the conversion below fails,
    // so the caller has a single case to test.
    if (selected.empty() || selected.find_first_of("\r\n") != std::string::npos)
        return {};
    return convertText(selected, text.encoding(), TextEncoding::Utf8).value_or("");
}

// Brings the dialog to the front, primed with the window's selection when it is one to look for.
template <class Dialog> void showPrimed(Dialog& dialog, DocumentView& window) {
    // Without a usable selection prime is not called, so the dialog keeps the text it has. A
    // FindAllWindow that has just been built shows the text of findAll_, which its constructor
    // puts in the box.
    if (const std::string selected = selectionToLookFor(window.textControl()); !selected.empty())
        dialog.prime(selected);
    dialog.bringToFront();
}

} // namespace

void EditingCommands::replace(DocumentView& window) {
    showPrimed(ToolWindow::loadedOrNew<ReplaceWindow>(host_.frameWindow(), host_, replace_),
               window);
}

// The window keeps a reference to findAll_ and writes the chosen options into it at each search,
// so this object has to outlive the window.
void EditingCommands::findInAllDocuments(DocumentView& window) {
    showPrimed(ToolWindow::loadedOrNew<FindAllWindow>(host_.frameWindow(), host_, findAll_),
               window);
}

void EditingCommands::raiseFindDialog() {
    // This runs whenever a document's text gets the focus, so it must not open anything: a null
    // result or a hidden dialog is left as it is. raise() changes the stacking order and leaves
    // the focus in the text.
    frmFind* dialog = ToolWindow::loadedIn<frmFind>(host_.frameWindow());
    if (dialog && dialog->isVisible())
        dialog->raise();
}

void EditingCommands::selectFont(DocumentView& window) {
    // When this returns false both marks stay as they were, and with them the check marks in the
    // menu.
    if (!quillet::SelectFont(window.textControl(), host_.platform().dialog))
        return;
    // The two marks are changed together, so after either font command exactly one of the two
    // items is checked.
    window.setMarked(QLatin1String(kSelectFontItem), true);
    window.setMarked(QLatin1String(kSystemFontItem), false);
}

// There is no dialog to turn down here, so the marks switch on each call, the other way round from
// selectFont.
void EditingCommands::systemFont(DocumentView& window) {
    SetSystemFont(window.textControl());
    window.setMarked(QLatin1String(kSelectFontItem), false);
    window.setMarked(QLatin1String(kSystemFontItem), true);
}

} // namespace quillet
