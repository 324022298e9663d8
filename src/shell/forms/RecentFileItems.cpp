#include "shell/forms/RecentFileItems.h"

#include "platform/qt/QtText.h"

#include <QMenu>

namespace quillet {

RecentFileItems addRecentFileItems(QMenu* menu) {
    RecentFileItems items{};
    items[0] = menu->addSeparator();
    for (size_t k = 1; k < items.size(); ++k)
        items[k] = menu->addAction(QString());
    for (size_t k = 0; k < items.size(); ++k)
        items[k]->setObjectName(QStringLiteral("mnuRecentFile%1").arg(k));
    showRecentMenu(items, RecentMenu{});
    return items;
}

// The caption shows the path with "&" doubled, so that no letter of a path turns into an
// access key.
void showRecentMenu(const RecentFileItems& items, const RecentMenu& model) {
    for (int k = 0; k < static_cast<int>(items.size()); ++k) {
        items[k]->setVisible(model.isShown(k));
        if (k == 0)
            continue;
        const std::string& path = model.caption(k);
        items[k]->setData(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
        items[k]->setText(qs(path).replace(QLatin1Char('&'), QStringLiteral("&&")));
    }
}

} // namespace quillet
