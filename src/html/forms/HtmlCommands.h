#pragma once

#include <QObject>

namespace quillet {

struct CommandCatalog;
class DocumentHost;
class DocumentView;

// The HTML commands: the HtmlEdit popup's tag items and tag dialogs, New HTML of both File menus,
// Preview in Browser, the HTML Colours option, the Edit menu's tag and character reference
// commands and the Options menu's switches of the help with tags.
class HtmlCommands : public QObject {
    Q_OBJECT
public:
    HtmlCommands(DocumentHost& host, QObject* parent);

    void declare(CommandCatalog& catalog);

    // Shows the New HTML Document dialog.
    void newHtmlDocument();
    // Saves the window's document as Save does, then shows the saved file in the browser.
    void previewInBrowser(DocumentView& window);
    // Every window follows, and the store keeps the choice.
    void setHtmlColours(bool on);

private:
    void declareTagCommands(CommandCatalog& catalog);

    DocumentHost& host_;
};

} // namespace quillet
