#pragma once

#include "preview/forms/PreviewEngine.h"

#include <QObject>

namespace quillet {

// The live preview's browser engine: Qt WebEngine.
class WebPreviewPlugin : public QObject, public PreviewEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuilletPreviewEngine_iid)
    Q_INTERFACES(quillet::PreviewEngine)
public:
    std::unique_ptr<PreviewPane> makePane(QWidget* parent, PreviewCallbacks callbacks) override;
};

} // namespace quillet
