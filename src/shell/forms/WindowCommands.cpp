// The frame's window, toolbar, help and About commands, from its own menus and from every
// document window's.
#include "about/forms/about.h"
#include "platform/qt/ScintillaTextControl.h"
#include "shell/WindowArrangement.h"
#include "shell/forms/frmMDI.h"
#include "shell/forms/frmNotePad.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace quillet {

namespace {

QRect toRect(const WindowRect& place) {
    return QRect(place.left, place.top, place.width, place.height);
}

// The shown document windows, the minimised ones apart, the topmost first.
struct ShownWindows {
    // Neither list owns its windows; the area does.
    QList<QMdiSubWindow*> open;
    QList<QMdiSubWindow*> icons;
};

ShownWindows shownWindows(const QMdiArea& area) {
    ShownWindows shown;
    QList<QMdiSubWindow*> stack = area.subWindowList(QMdiArea::StackingOrder);
    // StackingOrder lists the topmost window last.
    std::reverse(stack.begin(), stack.end());
    for (QMdiSubWindow* window : stack)
        if (!window->isHidden())
            (window->isMinimized() ? shown.icons : shown.open) << window;
    return shown;
}

// Every icon is given the size of the first, so an empty list, which has none to measure, returns
// early.
std::vector<WindowRect> iconPlaces(const QList<QMdiSubWindow*>& icons, const QSize& area) {
    if (icons.isEmpty())
        return {};
    const QSize icon = icons.constFirst()->size();
    return quillet::arrangeIcons(static_cast<int>(icons.size()), icon.width(), icon.height(),
                                 area.width(), area.height());
}

} // namespace

// A null window wires the frame's own menus; otherwise the document window's items are wired to
// the same handlers.
void frmMDI::wireWindowCommands(frmNotePad* window) {
    QMenu* options = window ? window->mnuOptions : mnuOptions;
    QAction* toolbarItem = window ? window->mnuOToolbar : mnuOToolbar;
    // The check mark is set as the menu opens, because the toolbar may have been switched from
    // another window's menu since.
    connect(options, &QMenu::aboutToShow, this,
            [this, toolbarItem] { toolbarItem->setChecked(!picToolbar->isHidden()); });
    connect(toolbarItem, &QAction::triggered, this, [this, window] { ToggleToolbar(window); });
    connect(window ? window->AboutQL : AboutMenu, &QAction::triggered, this, &frmMDI::showAboutBox);
    connect(window ? window->QLHelp : QuilletHelp, &QAction::triggered, this,
            &frmMDI::showHelpContents);
    // The Window menu items and the text control exist only for a document window.
    if (!window)
        return;
    connect(window->mnuWCascade, &QAction::triggered, mdiArea, &QMdiArea::cascadeSubWindows);
    connect(window->mnuWTile, &QAction::triggered, this, &frmMDI::tileDocumentWindows);
    connect(window->mnuWArrange, &QAction::triggered, this, &frmMDI::arrangeIcons);
    connect(window->Text1, &ScintillaTextControl::gotFocus, this, &frmMDI::documentTextFocused);
}

void frmMDI::ToggleToolbar(frmNotePad* window) {
    // A checkable item has already flipped when triggered arrives, so its state is the one wanted,
    // not the one to reverse.
    const bool shown = (window ? window->mnuOToolbar : mnuOToolbar)->isChecked();
    // Only the frame's item is matched here; a document window's item catches up when its Options
    // menu next opens.
    mnuOToolbar->setChecked(shown);
    picToolbar->setVisible(shown);
}

// Stacks the open windows above the minimised ones, the topmost window taking the first row. The
// icons themselves are not moved.
void frmMDI::tileDocumentWindows() {
    const ShownWindows shown = shownWindows(*mdiArea);
    const QSize area = mdiArea->viewport()->size();
    const std::vector<WindowRect> icons = iconPlaces(shown.icons, area);
    // The rows end at the top of the last icon place, or at the full height when nothing is
    // minimised: an area 600 high without icons gives 600.
    const int bottom = icons.empty() ? area.height() : icons.back().top;
    const std::vector<WindowRect> rows =
        tileStacked(static_cast<int>(shown.open.size()), area.width(), bottom);
    for (qsizetype i = 0; i < shown.open.size(); ++i) {
        QMdiSubWindow* window = shown.open[i];
        // A maximised window is restored first, so that the row becomes its normal geometry.
        if (window->isMaximized())
            window->showNormal();
        window->setGeometry(toRect(rows[static_cast<size_t>(i)]));
    }
}

// Takes the icons in creation order, so their places do not depend on which window was used last.
// Places and icons run in parallel, one place for each icon.
void frmMDI::arrangeIcons() {
    QList<QMdiSubWindow*> icons;
    for (QMdiSubWindow* window : mdiArea->subWindowList(QMdiArea::CreationOrder))
        if (!window->isHidden() && window->isMinimized())
            icons << window;
    const std::vector<WindowRect> places = iconPlaces(icons, mdiArea->viewport()->size());
    for (qsizetype i = 0; i < icons.size(); ++i)
        icons[i]->move(toRect(places[static_cast<size_t>(i)]).topLeft());
}

void frmMDI::showAboutBox() {
    hide();
    aboutBox_ = new about(*this);
    aboutBox_->show();
}

void frmMDI::showHelpContents() {
    platform_.dialog.showHelp(paths_.HelpFilePath, "CONTENTS");
}

} // namespace quillet
