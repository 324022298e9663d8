// Loaded into a Qt program by LD_PRELOAD, it writes the monotonic time at which the program's
// first window has been exposed and painted, in nanoseconds, to the descriptor named by
// QUILLET_STARTUP_PROBE_FD. Nothing of the program is changed, so the editor and an empty Qt
// window are watched the same way.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <ctime>
#include <string>
#include <unistd.h>

namespace {

long long monotonicNanoseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void report() {
    const int fd = qEnvironmentVariableIntValue("QUILLET_STARTUP_PROBE_FD");
    const std::string line = "shown " + std::to_string(monotonicNanoseconds()) + "\n";
    if (fd > 0 && ::write(fd, line.data(), line.size()) < 0)
        ::_exit(3);
}

class FirstExposure : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!reported_ && event->type() == QEvent::Expose && watched->isWindowType() &&
            static_cast<QWindow*>(watched)->isExposed()) {
            reported_ = true;
            // The window paints while the expose event is handled; the report follows it.
            QTimer::singleShot(0, &report);
        }
        return false;
    }

private:
    bool reported_ = false;
};

void watchFirstExposure() {
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new FirstExposure(application));
}

[[maybe_unused]] const bool registered = [] {
    qAddPreRoutine(&watchFirstExposure);
    return true;
}();

} // namespace
