#include "shell/forms/SessionEnd.h"

#include "shell/forms/frmMDI.h"
#include "shell/forms/frmNotePad.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace quillet {

SessionEnd::SessionEnd(frmMDI& frame) : QObject(&frame), frame_(frame) {
    // The manager lives only while the request is being answered.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &SessionEnd::commitData,
            Qt::DirectConnection);
}

void SessionEnd::commitData(QSessionManager& manager) {
    answer(manager.allowsInteraction(), [&manager] { manager.cancel(); });
}

void SessionEnd::answer(bool mayAsk, const std::function<void()>& cancel) {
    if (!mayAsk) {
        frame_.writeRecoveryFiles();
        return;
    }
    const QList<frmNotePad*> open = frame_.notePads();
    for (frmNotePad* window : open)
        if (!window->QueryUnload()) {
            cancel();
            return;
        }
    // Each text has been written or given up: the end of the session asks nothing more, and no
    // recovery file offers a text the user gave up.
    for (frmNotePad* window : open)
        window->setChanged(false);
    frame_.writeRecoveryFiles();
}

} // namespace quillet
