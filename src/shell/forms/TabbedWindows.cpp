#include "shell/forms/TabbedWindows.h"

#include "platform/qt/QtText.h"
#include "shell/TabLabel.h"
#include "shell/forms/DocumentEvents.h"
#include "shell/forms/DocumentView.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTimer>

namespace quillet {

TabbedWindows::TabbedWindows(QMdiArea& area, DocumentEvents& events, QObject* parent)
    : QObject(parent), area_(area) {
    area_.setTabsClosable(true);
    area_.setTabsMovable(true);
    connect(&events, &DocumentEvents::viewOpened, this,
            [this](DocumentView* window) { follow(*window); });
}

bool TabbedWindows::isTabbed() const {
    return area_.viewMode() == QMdiArea::TabbedView;
}

void TabbedWindows::setTabbed(bool tabbed) {
    if (tabbed == isTabbed())
        return;
    if (tabbed) {
        const QMdiSubWindow* current = area_.currentSubWindow();
        maximisedBeforeTabs_ = current && current->isMaximized();
    }
    area_.setViewMode(tabbed ? QMdiArea::TabbedView : QMdiArea::SubWindowView);
    if (!tabbed) {
        // The area shows every window normal again as the tabs go.
        if (QMdiSubWindow* current = area_.currentSubWindow(); current && maximisedBeforeTabs_)
            current->showMaximized();
        return;
    }
    // The area makes a tab bar of its own each time the mode is chosen.
    if (QTabBar* bar = tabBar())
        bar->setObjectName(QStringLiteral("documentTabs"));
    refreshTabs();
}

void TabbedWindows::follow(DocumentView& window) {
    // The area sets a tab's text to the window's title when it changes: the label comes after.
    connect(&window, &QWidget::windowTitleChanged, this, &TabbedWindows::refreshTabs);
    connect(&window, &DocumentView::stateChanged, this, &TabbedWindows::refreshTabs);
    // A window shown for the first time gets its tab as the event loop turns.
    QTimer::singleShot(0, this, &TabbedWindows::refreshTabs);
}

QTabBar* TabbedWindows::tabBar() const {
    return area_.findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
}

QMdiSubWindow* TabbedWindows::windowOfTab(int index) const {
    const QList<QMdiSubWindow*> windows = area_.subWindowList(QMdiArea::CreationOrder);
    return index >= 0 && index < windows.size() ? windows[index] : nullptr;
}

void TabbedWindows::refreshTabs() {
    QTabBar* bar = isTabbed() ? tabBar() : nullptr;
    if (!bar)
        return;
    for (int index = 0; index < bar->count(); ++index) {
        QMdiSubWindow* sub = windowOfTab(index);
        auto* window = sub ? qobject_cast<DocumentView*>(sub->widget()) : nullptr;
        if (!window)
            continue;
        bar->setTabText(index, qs(tabLabel(window->caption(), window->isChanged())));
        bar->setTabToolTip(index, qs(window->filePath()));
    }
}

} // namespace quillet
