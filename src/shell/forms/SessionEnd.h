#pragma once

#include <QObject>

#include <functional>

class QSessionManager;

namespace quillet {

class frmMDI;

// Answers the desktop's session manager when it asks, before a logout or a shutdown, whether the
// program may end.
class SessionEnd : public QObject {
    Q_OBJECT
public:
    // Answers the application's every commit-data request from now on.
    explicit SessionEnd(frmMDI& frame);

    // With questions allowed, every changed window asks its close question before any text is
    // given up; Cancel, or a Yes whose text was not written, calls cancel, which asks the desktop
    // to stop. Without questions, the unsaved text goes into recovery files and the session goes
    // on.
    void answer(bool mayAsk, const std::function<void()>& cancel);

private:
    void commitData(QSessionManager& manager);

    frmMDI& frame_;
};

} // namespace quillet
