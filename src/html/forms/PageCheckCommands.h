#pragma once

#include <QObject>

namespace quillet {

struct CommandCatalog;
class DocumentHost;
class DocumentView;

// Check Page in the Tools menu and the Check Pages While Typing option.
class PageCheckCommands : public QObject {
    Q_OBJECT
public:
    PageCheckCommands(DocumentHost& host, QObject* parent);

    void declare(CommandCatalog& catalog);
    // Checks the window's page and shows the Page Check window with the result.
    void checkPage(DocumentView& window);
    // Every window follows, and the store keeps the choice.
    void setCheckWhileTyping(bool on);

private:
    DocumentHost& host_;
};

} // namespace quillet
