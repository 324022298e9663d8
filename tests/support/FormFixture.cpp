/*
 * Runs the real main frame for a test against scripted services and temporary folders. The
 * constructor fills in the folders and the word list, which must be in place before start builds
 * the frame and runs its start-up. The lookups go through frame_, so they need start to have been
 * called. start, closeWindow and the destructor finish with settle, so that queued events and
 * deletions are done before the test goes on.
 */
#include "support/FormFixture.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QToolButton>

namespace quillet::testing {

FormTest::FormTest() {
    services.directory.directory = home.path().string();
    services.directory.userData = state.file("Quillet");
    services.directory.cache = state.file("cache");
    // No dictionaries of the system's: a test that wants some points here at its own.
    services.directory.hunspellDirs = state.file("hunspell");
    // An empty word list, as a missing one is reported at start.
    writeFileBytes(home.file("ql_spell.dat"), "");
}

FormTest::~FormTest() {
    // The frame goes first, so that deletions it leaves queued run while the services and folders
    // still exist.
    frame_.reset();
    settle();
}

frmMDI& FormTest::start(const std::string& commandLine) {
    // An empty string becomes no argument at all, not one empty argument.
    return start(commandLine.empty() ? std::vector<std::string>{}
                                     : std::vector<std::string>{commandLine});
}

frmMDI& FormTest::start(const std::vector<std::string>& commandLine) {
    // On a second start the new frame is built before the assignment destroys the old one.
    frame_ = std::make_unique<frmMDI>(services.with(printDialogs));
    frame_->startUp(commandLine);
    settle();
    return *frame_;
}

TextControl& FormTest::activeText() {
    frmNotePad* window = active();
    if (!window)
        throw std::runtime_error("no document window is active");
    return window->textControl();
}

frmNotePad* FormTest::documentInSlot(int slot) {
    for (frmNotePad* window : frame_->notePads())
        if (window->slot() == slot)
            return window;
    return nullptr;
}

bool FormTest::changedInSlot(int slot) {
    const frmNotePad* window = documentInSlot(slot);
    return window && window->isChanged();
}

std::vector<std::string> FormTest::captions() {
    std::vector<std::string> result;
    for (frmNotePad* window : frame_->notePads())
        result.push_back(window->caption());
    return result;
}

QStringList FormTest::menuBarTitles() {
    QStringList titles;
    for (QAction* action : frame_->menuBar()->actions())
        titles << action->text();
    return titles;
}

// The frame's own menus and items are its direct children; the document windows' items of the
// same names lie deeper.
QAction& FormTest::frameItem(const QString& name) {
    // The search inside a menu is recursive, so items of its submenus are found too; the first
    // match in child order wins.
    for (QObject* owned : frame_->children()) {
        if (auto* action = qobject_cast<QAction*>(owned); action && action->objectName() == name)
            return *action;
        if (auto* menu = qobject_cast<QMenu*>(owned))
            if (auto* action = menu->findChild<QAction*>(name))
                return *action;
    }
    throw std::runtime_error("no item " + name.toStdString() + " in the frame's menus");
}

QMenu& FormTest::frameMenu(const QString& name) {
    if (auto* menu = frame_->findChild<QMenu*>(name, Qt::FindDirectChildrenOnly))
        return *menu;
    throw std::runtime_error("no menu " + name.toStdString() + " in the frame");
}

QToolButton& FormTest::button(const QString& name) {
    return child<QToolButton>(&child<QWidget>(frame_.get(), QStringLiteral("picToolbar")), name);
}

void FormTest::settle() {
    QApplication::processEvents();
    // processEvents alone leaves deferred deletions waiting when no event loop is running, so they
    // are sent here; the pass after it handles whatever the destructors posted.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void FormTest::closeWindow(frmNotePad* window) {
    // Closes the surrounding subwindow, which must be the direct parent. Treat window as gone
    // afterwards, as settle runs any deletion the close has queued.
    qobject_cast<QMdiSubWindow*>(window->parentWidget())->close();
    settle();
}

} // namespace quillet::testing
