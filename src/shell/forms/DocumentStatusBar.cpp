/*
 * Shows four text fields that the constructor creates once and the show methods refill from a
 * document window; nothing is remembered of that window, so the caller has to call again after a
 * change.
 */
#include "shell/forms/DocumentStatusBar.h"

#include "shell/forms/frmNotePad.h"

#include <QLabel>

namespace quillet {

DocumentStatusBar::DocumentStatusBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("StatusBar"));
    caret_ = field("StatusCaret", QStringLiteral("Ln 99999, Col 9999"));
    encoding_ = field("StatusEncoding", QStringLiteral("Windows-1252"));
    lineEnds_ = field("StatusLineEnds", QStringLiteral("Mixed"));
    mode_ = field("StatusMode", QStringLiteral("OVR"));
}

// Fields as wide as their widest text, so they do not jump about as the caret moves.
QLabel* DocumentStatusBar::field(const char* name, const QString& widest) {
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    // A minimum only: a longer text still widens the field. The 8 pixels come on top of the
    // measured width.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widest) + 8);
    // Permanent widgets stand at the right end in the order they were added, and temporary
    // messages do not cover them.
    addPermanentWidget(label);
    return label;
}

void DocumentStatusBar::showCaret(const frmNotePad& window) {
    const frmNotePad::CaretPlace place = window.caretPlace();
    caret_->setText(QStringLiteral("Ln %1, Col %2").arg(place.line).arg(place.column));
    mode_->setText(window.overtype() ? QStringLiteral("OVR") : QStringLiteral("INS"));
}

void DocumentStatusBar::showDocument(const frmNotePad& window) {
    encoding_->setText(QLatin1String(encodingName(window.encoding())));
    lineEnds_->setText(QLatin1String(lineEndsName(window.lineEnds())));
}

void DocumentStatusBar::clearFields() {
    for (QLabel* label : {caret_, encoding_, lineEnds_, mode_})
        label->clear();
}

} // namespace quillet
