#pragma once

#include <QObject>

namespace quillet {

struct CommandCatalog;
class DocumentHost;
class frmNotePad;

// Check Page in the Tools menu and the Check Pages While Typing option.
class PageCheckCommands : public QObject {
    Q_OBJECT
public:
    PageCheckCommands(DocumentHost& host, QObject* parent);

    void declare(CommandCatalog& catalog);
    // A new document window, checked while typing when the option is on.
    void watch(frmNotePad& window);

    // Checks the window's page and shows the Page Check window with the result.
    void CheckPage(frmNotePad& window);
    // Every window follows, and the store keeps the choice.
    void setCheckWhileTyping(bool on);

private:
    DocumentHost& host_;
};

} // namespace quillet
