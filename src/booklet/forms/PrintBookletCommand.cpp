#include "booklet/forms/PrintBookletCommand.h"

#include "booklet/forms/BookPrint.h"
#include "shell/forms/Command.h"
#include "shell/forms/DocumentView.h"

namespace quillet {

void printBooklet(DocumentHost& host, DocumentView& window) {
    // The file on disk is what gets printed: when it could not be written it is not the
    // editor's text, and the user has been told why. A cancelled name opens the dialog without
    // a file, whose Print then reports that it cannot open it.
    const SaveResult saved = window.Save();
    if (saved.outcome != SaveResult::Outcome::Failed)
        BookPrint::showFor(host, saved.path, window.encoding());
}

void declarePrintBooklet(CommandCatalog& catalog) {
    catalog.add(MenuOwner::Document, "PrintBooklet", QStringLiteral("Print Booklet"),
                groups::kFilePrinting, {}, [](const CommandContext& context) {
                    if (context.document)
                        printBooklet(context.host, *context.document);
                });
}

} // namespace quillet
