#pragma once

#include <QObject>

namespace quillet {

struct CommandCatalog;
class DocumentHost;

// The CSS commands: Edit > Pick Colour... and the options of the help with CSS; every document
// window gets its colour swatches and its help with CSS.
class CssCommands : public QObject {
    Q_OBJECT
public:
    CssCommands(DocumentHost& host, QObject* parent);
    void declare(CommandCatalog& catalog);

private:
    DocumentHost& host_;
};

} // namespace quillet
