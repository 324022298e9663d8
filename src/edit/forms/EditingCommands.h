#pragma once

#include "edit/Search.h"

#include <QObject>
#include <QPointer>

namespace quillet {

class frmFind;
class frmMDI;
class frmNotePad;

// The editing commands of the document windows' menus: clipboard and selection, Find and Find
// Next with the search values they share, the editor font and plain printing.
class EditingCommands : public QObject {
    Q_OBJECT
public:
    explicit EditingCommands(frmMDI& frame);

    // Connects the window's Edit menu, its font items and its printing items.
    void wireDocumentWindow(frmNotePad* window);

    SearchState& search() { return search_; }
    // The Find dialog while it is loaded, else null.
    frmFind* findDialog() const;

    // Opens the Find dialog primed with the window's selection or the last search text.
    void Find(frmNotePad& window);
    void FindNext(frmNotePad& window);
    // A document's text got the focus: a shown Find dialog comes to the front, without the focus.
    void raiseFindDialog();

    void SelectFont(frmNotePad& window);
    void SystemFont(frmNotePad& window);

private:
    frmMDI& frame_;
    SearchState search_;
    QPointer<frmFind> findDialog_;
};

} // namespace quillet
