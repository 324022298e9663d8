#pragma once

#include "edit/Search.h"
#include "edit/forms/ReplaceWindow.h"

#include <QObject>

namespace quillet {

struct CommandCatalog;
class DocumentHost;
class DocumentView;

// The editing commands of the document windows' menus and the toolbar: clipboard and selection,
// Find and Find Next with the search values they share, Replace, Find in All Documents, the editor
// font and plain printing.
class EditingCommands : public QObject {
    Q_OBJECT
public:
    EditingCommands(DocumentHost& host, QObject* parent);

    // The Edit menu, the HtmlEdit popup's clipboard items, the Font menu, the printing items and
    // the toolbar's clipboard and Print buttons.
    void declare(CommandCatalog& catalog);

    SearchState& search() { return search_; }

    // The clipboard and selection commands and Print act on the active document window.
    void cut();
    void copy();
    void paste();
    void deleteText();
    void selectAll();
    void print();
    void printSetup();

    // Opens the Find dialog primed with the window's selection or the last search text.
    void find(DocumentView& window);
    void findNext(DocumentView& window);
    // Opens the Go To Line box with the caret's line of the window.
    void goToLine(DocumentView& window);
    // Opens the Replace dialog, or Find in All Documents, primed with the window's selection
    // when it is on one line, else with the last text looked for there.
    void replace(DocumentView& window);
    void findInAllDocuments(DocumentView& window);
    // A document's text got the focus: a shown Find dialog comes to the front, without the focus.
    void raiseFindDialog();

    void selectFont(DocumentView& window);
    void systemFont(DocumentView& window);

private:
    DocumentHost& host_;
    SearchState search_;
    ReplaceState replace_;
    SearchOptions findAll_;
};

} // namespace quillet
