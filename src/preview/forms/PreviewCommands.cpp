/*
 * Registers the live preview's menu items and creates its dock pane the first time the pane is
 * asked for. That first use loads the engine, builds the pane and docks it in the main window;
 * while the pane exists, the command just shows or hides it. The items share preview_, a guarded
 * pointer that is null until the pane is made and turns null again should the pane be destroyed.
 */
#include "preview/forms/PreviewCommands.h"

#include "preview/PreviewOptions.h"
#include "preview/forms/LivePreview.h"
#include "preview/forms/PreviewLoader.h"
#include "shell/forms/Command.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/MenuLayout.h"
#include "shell/forms/SwitchCommand.h"

#include <QMainWindow>

namespace quillet {

PreviewCommands::PreviewCommands(DocumentHost& host, QObject* parent)
    : QObject(parent), host_(host) {}

void PreviewCommands::declare(CommandCatalog& catalog) {
    catalog
        .add(MenuOwner::Document, "mnuOLivePreview", QStringLiteral("Live Pre&view"),
             groups::kOptionsZoom, QKeySequence(Qt::CTRL | Qt::Key_F12),
             [this](const CommandContext&) { LivePreviewMenu(); })
        .checkedWhen([this](const CommandContext&) { return preview_ && preview_->isVisible(); });
    addSwitch(catalog, MenuOwner::Document, "mnuOPreviewLoadsFromWeb",
              QStringLiteral("Preview Loads From The &Web"), groups::kOptionsZoom,
              kPreviewLoadsFromWeb, [this](const CommandContext&) {
                  // The value is read from the settings, and without a pane there is nothing to
                  // tell.
                  if (preview_)
                      preview_->setLoadsFromWeb(
                          switchedOn(host_.platform().settings, kPreviewLoadsFromWeb));
              });
}

LivePreview* PreviewCommands::preview() const {
    return preview_;
}

void PreviewCommands::LivePreviewMenu() {
    if (preview_) {
        preview_->setVisible(!preview_->isVisible());
        return;
    }
    // A failed load leaves preview_ null, so the next use of the command comes here again and
    // shows the same warning.
    const LoadedEngine loaded = loadPreviewEngine();
    if (!loaded.engine) {
        host_.platform().messageBox.warn(loaded.problem);
        return;
    }
    // The pane can be docked only in a QMainWindow; with another kind of frame the command ends
    // before a pane is made.
    auto* frame = qobject_cast<QMainWindow*>(&host_.frameWindow());
    if (!frame)
        return;
    preview_ = new LivePreview(host_, *loaded.engine, *frame);
    frame->addDockWidget(Qt::RightDockWidgetArea, preview_);
    // Wide enough to read a page beside the text.
    frame->resizeDocks({preview_}, {frame->width() * 2 / 5}, Qt::Horizontal);
    preview_->show();
    preview_->refresh();
}

} // namespace quillet
