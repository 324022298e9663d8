/*
 * Hands the page's path to the platform's browser and warns with that path when showFile returns
 * false.
 */
#include "html/Preview.h"

#include "platform/Platform.h"

namespace quillet {

void showInBrowser(Platform& platform, const std::string& path) {
    if (!platform.browser.showFile(path))
        platform.messageBox.warn("No web browser could be started to show " + path + ".");
}

} // namespace quillet
