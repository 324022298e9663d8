#include "html/forms/PageCheckWorker.h"

#include "html/TidyReport.h"

#include <QCoreApplication>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <memory>

namespace quillet {

namespace {

// Touched on the GUI thread only.
QSet<QThread*>& runningThreads() {
    static QSet<QThread*> threads;
    return threads;
}

// A check still running as the program ends is left to finish unheard: nothing it would report
// can be delivered any more.
void forgetRunningChecksAtQuit() {
    static const bool connected = [] {
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
            for (QThread* thread : runningThreads())
                QObject::disconnect(thread, nullptr, nullptr, nullptr);
            runningThreads().clear();
        });
        return true;
    }();
    Q_UNUSED(connected);
}

PageCheck notStarted() {
    PageMessage message;
    message.level = PageMessageLevel::Error;
    message.key = "CHECK_NOT_STARTED";
    message.text = "the page could not be checked: the system would not start the check's thread";
    return {{std::move(message)}, {}};
}

} // namespace

void startPageCheck(std::string text, TextEncoding encoding, QObject& receiver,
                    std::function<void(PageCheck)> done) {
    forgetRunningChecksAtQuit();
    auto result = std::make_shared<PageCheck>();
    const std::size_t stack = pageCheckStackBytes(text.size());
    QThread* thread = QThread::create(
        [result, text = std::move(text), encoding] { *result = checkPage(text, encoding); });
    thread->setStackSize(static_cast<uint>(stack));
    // Queued: finished is emitted by the worker, and both receivers live on the GUI thread.
    QObject::connect(thread, &QThread::finished, &receiver,
                     [result, done] { done(std::move(*result)); });
    QObject::connect(thread, &QThread::finished, thread, [thread] {
        runningThreads().remove(thread);
        thread->wait();
        thread->deleteLater();
    });
    runningThreads().insert(thread);
    thread->start();
    if (!thread->isRunning() && !thread->isFinished()) {
        runningThreads().remove(thread);
        delete thread;
        QTimer::singleShot(0, &receiver, [done] { done(notStarted()); });
    }
}

int runningPageChecks() {
    return static_cast<int>(runningThreads().size());
}

} // namespace quillet
