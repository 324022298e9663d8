#include "shell/forms/TerminationHandler.h"

#include "shell/forms/frmMDI.h"

#include <QSocketNotifier>

namespace quillet {

// The notifier is served by every event loop, so a signal is handled while a message box or a
// dialog waits too.
TerminationHandler::TerminationHandler(frmMDI& frame)
    : QObject(&frame), frame_(frame),
      notifier_(new QSocketNotifier(termination_.descriptor(), QSocketNotifier::Read, this)) {
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationHandler::onSignal);
}

void TerminationHandler::onSignal() {
    if (termination_.take() == 0)
        return;
    notifier_->setEnabled(false);
    frame_.endKeepingUnsavedText();
    termination_.endAtTheNextSignal();
}

} // namespace quillet
