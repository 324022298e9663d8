#pragma once

#include <QObject>

namespace quillet {

class DocumentHost;
class frmNotePad;

// The HTML commands: the HtmlEdit popup's tag items and tag dialogs, and New HTML of both File
// menus.
class HtmlCommands : public QObject {
    Q_OBJECT
public:
    HtmlCommands(DocumentHost& host, QObject* parent);

    // Fills the window's HtmlEdit popup and connects its New HTML item.
    void attach(frmNotePad& window);

    // Shows the New HTML Document dialog.
    void NewHtmlDocument();

private:
    DocumentHost& host_;
};

} // namespace quillet
