#pragma once

namespace quillet {

struct CommandCatalog;
class DocumentHost;
class DocumentView;

// Print Booklet of a document window: saves the document (asking for a name when it has none),
// makes its file the one to print and shows the Print Booklet dialog.
void printBooklet(DocumentHost& host, DocumentView& window);

// The File menu's Print Booklet item.
void declarePrintBooklet(CommandCatalog& catalog);

} // namespace quillet
