#include "booklet/forms/PrintBookletCommand.h"

#include "booklet/forms/BookPrint.h"
#include "shell/forms/frmNotePad.h"

namespace quillet {

void printBooklet(DocumentHost& host, frmNotePad& window) {
    // The file on disk is what gets printed: when it could not be written it is not the
    // editor's text, and the user has been told why.
    if (const std::optional<std::string> saved = window.Save())
        BookPrint::showFor(host, *saved, window.textControl().encoding());
}

} // namespace quillet
