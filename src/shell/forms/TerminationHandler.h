#pragma once

#include "platform/TerminationSignals.h"

#include <QObject>

class QSocketNotifier;

namespace quillet {

class frmMDI;

// Ends the program when the desktop or the terminal sends SIGTERM, SIGHUP or SIGINT: the unsaved
// text goes into recovery files at once, and the program ends as Exit does, asking nothing.
class TerminationHandler : public QObject {
    Q_OBJECT
public:
    explicit TerminationHandler(frmMDI& frame);

private:
    void onSignal();

    frmMDI& frame_;
    TerminationSignals termination_;
    QSocketNotifier* notifier_;
};

} // namespace quillet
