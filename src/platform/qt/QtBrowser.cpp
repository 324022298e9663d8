/*
 * Opens local files and web addresses through the desktop's own handlers; false means that Qt
 * could not hand one over.
 */
#include "platform/qt/QtServices.h"

#include "platform/qt/QtText.h"

#include <QDesktopServices>
#include <QUrl>

namespace quillet {

bool QtBrowser::showFile(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(qs(path)));
}

bool QtBrowser::showAddress(const std::string& address) {
    return QDesktopServices::openUrl(QUrl(qs(address)));
}

} // namespace quillet
