/*
 * Shows facts about the active document in four permanent fields, driven by signals. The
 * constructor subscribes to the host's document events, and each opened view is then followed
 * through two signals of its own. A caret move rewrites only position and typing mode, settled
 * text only encoding and line ends, while activation or closing refills everything. Updates are
 * skipped while the bar is hidden, so showActive() has to run once it is visible again.
 */
#include "shell/forms/DocumentStatusBar.h"

#include "edit/TextLines.h"
#include "platform/TextEncoding.h"
#include "shell/forms/DocumentEvents.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/DocumentView.h"

#include <QLabel>

namespace quillet {

DocumentStatusBar::DocumentStatusBar(DocumentHost& host, QWidget* parent)
    : QStatusBar(parent), host_(host) {
    setObjectName(QStringLiteral("StatusBar"));
    caret_ = field("StatusCaret", QStringLiteral("Ln 99999, Col 9999"));
    encoding_ = field("StatusEncoding", QStringLiteral("Windows-1252"));
    lineEnds_ = field("StatusLineEnds", QStringLiteral("Mixed"));
    mode_ = field("StatusMode", QStringLiteral("OVR"));
    DocumentEvents& events = host_.documentEvents();
    connect(&events, &DocumentEvents::viewOpened, this,
            [this](DocumentView* view) { follow(*view); });
    // The view these two signals carry is dropped, since showActive() takes no argument and asks
    // the host which window is active now.
    connect(&events, &DocumentEvents::activeViewChanged, this, &DocumentStatusBar::showActive);
    connect(&events, &DocumentEvents::viewClosed, this, &DocumentStatusBar::showActive);
}

// Fields as wide as their widest text, so they do not jump about as the caret moves.
QLabel* DocumentStatusBar::field(const char* name, const QString& widest) {
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    // This is a minimum, so a longer text can still widen the field.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widest) + 8);
    addPermanentWidget(label);
    return label;
}

void DocumentStatusBar::follow(DocumentView& view) {
    // With this as context, the connection ends when either the view or the bar is destroyed, so
    // the captured reference is not used after its view.
    connect(&view, &DocumentView::caretMoved, this, [this, &view] {
        if (&view == host_.activeDocument() && isVisible())
            showCaret(view);
    });
    connect(&view, &DocumentView::textSettled, this, [this, &view] {
        if (&view == host_.activeDocument() && isVisible())
            showDocument(view);
    });
}

void DocumentStatusBar::showActive() {
    if (!isVisible())
        return;
    const DocumentView* view = host_.activeDocument();
    if (!view) {
        clearFields();
        return;
    }
    showCaret(*view);
    showDocument(*view);
}

void DocumentStatusBar::showCaret(const DocumentView& view) {
    const DocumentView::CaretPlace place = view.caretPlace();
    caret_->setText(QStringLiteral("Ln %1, Col %2").arg(place.line).arg(place.column));
    mode_->setText(view.overtype() ? QStringLiteral("OVR") : QStringLiteral("INS"));
}

void DocumentStatusBar::showDocument(const DocumentView& view) {
    encoding_->setText(QLatin1String(encodingName(view.encoding())));
    lineEnds_->setText(QLatin1String(lineEndsName(view.lineEnds())));
}

void DocumentStatusBar::clearFields() {
    for (QLabel* label : {caret_, encoding_, lineEnds_, mode_})
        label->clear();
}

} // namespace quillet
