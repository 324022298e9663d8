#pragma once

#include <QObject>

class QMdiArea;
class QMdiSubWindow;
class QTabBar;

namespace quillet {

class DocumentEvents;
class DocumentView;

// The frame's document windows as tabs or as windows. As tabs, each shows its file's name, a
// mark while its text is changed and its path as the tip; the area's tabs close by their button
// or the middle mouse button, through the window's own close question, and are dragged to
// another place. It follows every window the host opens.
class TabbedWindows : public QObject {
    Q_OBJECT
public:
    TabbedWindows(QMdiArea& area, DocumentEvents& events, QObject* parent = nullptr);

    void setTabbed(bool tabbed);
    bool isTabbed() const;
    // Sets every tab's label and tip from its window.
    void refreshTabs();

private:
    // Follows the window's caption and Changed flag on its tab from now on.
    void follow(DocumentView& window);
    QTabBar* tabBar() const;
    // The window that the tab at index shows: the area keeps its list in the tabs' order.
    QMdiSubWindow* windowOfTab(int index) const;

    QMdiArea& area_;
    // Whether the windows were maximised as tabs were chosen, to be so again without them.
    bool maximisedBeforeTabs_ = false;
};

} // namespace quillet
