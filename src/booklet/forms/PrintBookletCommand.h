#pragma once

namespace quillet {

class DocumentHost;
class frmNotePad;

// Print Booklet of a document window: saves the document (asking for a name when it has none),
// makes its file the one to print and shows the Print Booklet dialog.
void printBooklet(DocumentHost& host, frmNotePad& window);

} // namespace quillet
