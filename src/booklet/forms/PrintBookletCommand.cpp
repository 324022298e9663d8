#include "booklet/forms/PrintBookletCommand.h"

#include "booklet/forms/BookPrint.h"
#include "shell/Captions.h"
#include "shell/forms/frmMDI.h"
#include "shell/forms/frmNotePad.h"

namespace quillet {

void printBooklet(frmMDI& frame, frmNotePad& window) {
    const std::string path =
        isUntitled(window.caption()) ? frame.SaveAsDialog("") : window.filePath();
    // The file on disk is what gets printed: when it could not be written it is not the
    // editor's text, and the user has been told why.
    if (!path.empty() && !frame.WriteDocument(window, path))
        return;
    frame.BookletPath = path;
    BookPrint* dialog = BookPrint::openIn(frame);
    if (!dialog)
        dialog = new BookPrint(frame);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

} // namespace quillet
