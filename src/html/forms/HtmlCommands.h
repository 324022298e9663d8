#pragma once

#include <QObject>

namespace quillet {

class DocumentHost;
class frmNotePad;

// The HTML commands: the HtmlEdit popup's tag items and tag dialogs, New HTML of both File menus,
// and Preview in Browser.
class HtmlCommands : public QObject {
    Q_OBJECT
public:
    HtmlCommands(DocumentHost& host, QObject* parent);

    // Fills the window's HtmlEdit popup and connects its New HTML item.
    void attach(frmNotePad& window);

    // Shows the New HTML Document dialog.
    void NewHtmlDocument();
    // Saves the window's document as Save does, then shows the saved file in the browser.
    void PreviewInBrowser(frmNotePad& window);

private:
    DocumentHost& host_;
};

} // namespace quillet
