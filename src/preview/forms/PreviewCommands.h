#pragma once

#include <QObject>
#include <QPointer>

namespace quillet {

struct CommandCatalog;
class DocumentHost;
class LivePreview;

// Options > Live Preview and the preview's options.
class PreviewCommands : public QObject {
    Q_OBJECT
public:
    PreviewCommands(DocumentHost& host, QObject* parent);
    void declare(CommandCatalog& catalog);

    // Shows the pane, loading the engine first when it is not yet; hides a shown one. Without the
    // engine the user is told which package to install.
    void LivePreviewMenu();
    // The pane, once it has been shown.
    LivePreview* preview() const;

private:
    DocumentHost& host_;
    QPointer<LivePreview> preview_;
};

} // namespace quillet
