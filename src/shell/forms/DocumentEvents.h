#pragma once

#include <QObject>

namespace quillet {

class DocumentView;

// What happens to the document windows, for features that follow them all.
class DocumentEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // A window is built, its extensions with it, and about to be shown.
    void viewOpened(quillet::DocumentView* view);
    // A window's close question let it close; its extensions go as this is handled.
    void viewClosed(quillet::DocumentView* view);
    // Another window is the active one, or none (null) is.
    void activeViewChanged(quillet::DocumentView* view);
};

} // namespace quillet
