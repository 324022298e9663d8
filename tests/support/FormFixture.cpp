#include "support/FormFixture.h"

#include <QApplication>
#include <QMdiSubWindow>

namespace quillet::testing {

FormTest::FormTest() {
    services.directory.directory = home.path().string();
}

FormTest::~FormTest() {
    frame_.reset();
    settle();
}

frmMDI& FormTest::start(const std::string& commandLine) {
    frame_ = std::make_unique<frmMDI>(services.platform());
    frame_->startUp(commandLine);
    settle();
    return *frame_;
}

std::vector<std::string> FormTest::captions() {
    std::vector<std::string> result;
    for (frmNotePad* window : frame_->documentWindows())
        result.push_back(window->caption());
    return result;
}

QStringList FormTest::menuBarTitles() {
    QStringList titles;
    for (QAction* action : frame_->menuBar()->actions())
        titles << action->text();
    return titles;
}

void FormTest::settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void FormTest::closeWindow(frmNotePad* window) {
    qobject_cast<QMdiSubWindow*>(window->parentWidget())->close();
    settle();
}

} // namespace quillet::testing
