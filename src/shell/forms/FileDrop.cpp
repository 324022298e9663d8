/*
 * Turns file drops on watched widgets into one call of the open callback. An event filter accepts
 * a drag only if droppedFiles() finds paths in it, and otherwise passes the event on. The drop
 * reads the paths again and queues the callback.
 */
#include "shell/forms/FileDrop.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace quillet {

FileDrop::FileDrop(Open open, QObject* parent) : QObject(parent), open_(std::move(open)) {}

void FileDrop::watch(QWidget& widget) {
    // Without this Qt would send the widget no drag events for the filter to see.
    widget.setAcceptDrops(true);
    widget.installEventFilter(this);
}

std::vector<std::string> FileDrop::droppedFiles(const QMimeData& data) {
    std::vector<std::string> paths;
    if (!data.hasUrls())
        return paths;
    for (const QUrl& url : data.urls()) {
        // One URL that is not a local file voids the whole list: two files and a web address give
        // no paths.
        if (!url.isLocalFile())
            return {};
        const QByteArray path = QFile::encodeName(url.toLocalFile());
        paths.emplace_back(path.constData(), static_cast<std::size_t>(path.size()));
    }
    return paths;
}

// The open rules' questions and messages are modal: they come once the drop is over, so that
// the program that dragged the files is not held waiting for them.
bool FileDrop::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (!drag->mimeData() || droppedFiles(*drag->mimeData()).empty())
            return QObject::eventFilter(watched, event);
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        std::vector<std::string> paths =
            drop->mimeData() ? droppedFiles(*drop->mimeData()) : std::vector<std::string>();
        if (paths.empty())
            return QObject::eventFilter(watched, event);
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // The paths are moved into the lambda because the event's data may be gone when it runs.
        QMetaObject::invokeMethod(
            this, [this, paths = std::move(paths)] { open_(paths); }, Qt::QueuedConnection);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace quillet
