/*
 * Puts the document windows of the MDI area into stacked rows, a cascade or rows of icons. Each
 * arrangement lists the windows that are not hidden, has WindowArrangement.h work out the
 * rectangles, and applies them by index, so the order of the list decides which window gets which
 * place. Tile and cascade first work out where the rows of icons would stand and use only the
 * height above them.
 */
#include "shell/forms/ArrangeWindows.h"

#include "shell/WindowArrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include <algorithm>

namespace quillet {

namespace {

QRect toRect(const WindowRect& place) {
    return QRect(place.left, place.top, place.width, place.height);
}

// The shown document windows, the minimised ones apart, the topmost first.
struct ShownWindows {
    QList<QMdiSubWindow*> open;
    QList<QMdiSubWindow*> icons;
};

ShownWindows shownWindows(const QMdiArea& area) {
    ShownWindows shown;
    // StackingOrder lists the window at the back first; the reversal puts the topmost at index 0,
    // which tileWindows relies on and cascadeWindows turns round again.
    QList<QMdiSubWindow*> stack = area.subWindowList(QMdiArea::StackingOrder);
    std::reverse(stack.begin(), stack.end());
    for (QMdiSubWindow* window : stack)
        if (!window->isHidden())
            (window->isMinimized() ? shown.icons : shown.open) << window;
    return shown;
}

std::vector<WindowRect> iconPlaces(const QList<QMdiSubWindow*>& icons, const QSize& area) {
    // constFirst needs a list that is not empty. The first icon's size stands for all of them.
    if (icons.isEmpty())
        return {};
    const QSize icon = icons.constFirst()->size();
    return arrangeIcons(static_cast<int>(icons.size()), icon.width(), icon.height(), area.width(),
                        area.height());
}

// The height the windows may take: the area above the icons' rows.
int heightAboveIcons(const ShownWindows& shown, const QSize& area) {
    // The rows grow upwards, so the last icon is in the highest row and its top is the limit: two
    // rows of 30-pixel icons in a height of 600 give 540.
    const std::vector<WindowRect> icons = iconPlaces(shown.icons, area);
    return icons.empty() ? area.height() : icons.back().top;
}

// The title bar of a window that is not maximised, with the frame's edge above it.
int captionHeight(const QMdiSubWindow& window) {
    QStyleOptionTitleBar option;
    option.initFrom(&window);
    option.titleBarFlags = window.windowFlags();
    const QStyle* style = window.style();
    return style->pixelMetric(QStyle::PM_TitleBarHeight, &option, &window) +
           style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
}

void place(const QList<QMdiSubWindow*>& windows, const std::vector<WindowRect>& places) {
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* window = windows[i];
        // A maximised window leaves that state first, so that the geometry is set on a normal
        // window. The index is not checked: places needs an entry for each window.
        if (window->isMaximized())
            window->showNormal();
        window->setGeometry(toRect(places[static_cast<size_t>(i)]));
    }
}

} // namespace

void tileWindows(QMdiArea& area) {
    const ShownWindows shown = shownWindows(area);
    const QSize size = area.viewport()->size();
    place(shown.open, tileStacked(static_cast<int>(shown.open.size()), size.width(),
                                  heightAboveIcons(shown, size)));
}

void cascadeWindows(QMdiArea& area) {
    const ShownWindows shown = shownWindows(area);
    // With no open window there is no first one to measure the caption by.
    if (shown.open.isEmpty())
        return;
    const QSize size = area.viewport()->size();
    // The window at the back comes first, so each one's caption shows above the next.
    const QList<QMdiSubWindow*> backToFront(shown.open.crbegin(), shown.open.crend());
    place(backToFront,
          cascade(static_cast<int>(backToFront.size()), captionHeight(*backToFront.constFirst()),
                  size.width(), heightAboveIcons(shown, size)));
}

void arrangeWindowIcons(QMdiArea& area) {
    QList<QMdiSubWindow*> icons;
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::CreationOrder))
        if (!window->isHidden() && window->isMinimized())
            icons << window;
    const std::vector<WindowRect> places = iconPlaces(icons, area.viewport()->size());
    for (qsizetype i = 0; i < icons.size(); ++i)
        icons[i]->move(toRect(places[static_cast<size_t>(i)]).topLeft());
}

} // namespace quillet
