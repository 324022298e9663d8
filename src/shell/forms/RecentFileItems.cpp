#include "shell/forms/RecentFileItems.h"

#include "platform/qt/QtText.h"

#include <QMenu>

namespace quillet {

namespace {

// The path is kept as bytes beside the caption, which shows it with "&" doubled so that no
// letter of a path turns into an access key.
void setCaption(QAction* item, const std::string& path) {
    const QByteArray bytes(path.data(), static_cast<qsizetype>(path.size()));
    item->setData(bytes);
    item->setText(qs(path).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

} // namespace

RecentFileItems addRecentFileItems(QMenu* menu) {
    RecentFileItems items{};
    for (size_t i = 0; i < items.size(); ++i) {
        if (i == 0) {
            items[i] = menu->addSeparator();
        } else {
            items[i] = menu->addAction(QString());
            setCaption(items[i], "RecentFile" + std::to_string(i));
        }
        items[i]->setObjectName(QStringLiteral("mnuRecentFile%1").arg(i));
        items[i]->setVisible(false);
    }
    return items;
}

std::string recentItemCaption(const QAction* item) {
    return item->data().toByteArray().toStdString();
}

std::vector<std::string> recentItemCaptions(const RecentFileItems& items) {
    std::vector<std::string> captions;
    for (size_t k = 1; k < items.size(); ++k)
        captions.push_back(recentItemCaption(items[k]));
    return captions;
}

void showRecentEntries(const RecentFileItems& items, const std::vector<std::string>& entries) {
    for (size_t k = 1; k <= entries.size() && k < items.size(); ++k) {
        items[0]->setVisible(true);
        setCaption(items[k], entries[k - 1]);
        items[k]->setVisible(true);
    }
}

} // namespace quillet
