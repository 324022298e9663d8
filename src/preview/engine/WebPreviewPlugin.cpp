/*
 * Makes a new WebPreviewPane on each call; the caller owns it, though it is also parent's Qt
 * child.
 */
#include "preview/engine/WebPreviewPlugin.h"

#include "preview/engine/WebPreviewPane.h"

namespace quillet {

std::unique_ptr<PreviewPane> WebPreviewPlugin::makePane(QWidget* parent,
                                                        PreviewCallbacks callbacks) {
    return std::make_unique<WebPreviewPane>(parent, std::move(callbacks));
}

} // namespace quillet
