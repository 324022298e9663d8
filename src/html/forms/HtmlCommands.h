#pragma once

#include <QObject>

namespace quillet {

struct CommandCatalog;
class DocumentHost;
class frmNotePad;

// The HTML commands: the HtmlEdit popup's tag items and tag dialogs, New HTML of both File menus,
// Preview in Browser and the HTML Colours option.
class HtmlCommands : public QObject {
    Q_OBJECT
public:
    HtmlCommands(DocumentHost& host, QObject* parent);

    void declare(CommandCatalog& catalog);

    // Shows the New HTML Document dialog.
    void NewHtmlDocument();
    // Saves the window's document as Save does, then shows the saved file in the browser.
    void PreviewInBrowser(frmNotePad& window);
    // Every window follows, and the store keeps the choice.
    void setHtmlColours(bool on);

private:
    DocumentHost& host_;
};

} // namespace quillet
