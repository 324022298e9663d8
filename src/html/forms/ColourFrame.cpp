/*
 * Builds the colour picker of the HTML dialogs: a code field with clickable swatches around it.
 * The data flows one way, from a clicked swatch into the field, so a dialog reads the chosen
 * colour from the field alone.
 */
#include "html/forms/ColourFrame.h"

#include "html/forms/DialogParts.h"
#include "platform/qt/Twips.h"

#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionFrame>

namespace quillet {

namespace {

QRect pixels(const TwipsBox& box) {
    return twipsRect(box.left, box.top, box.width, box.height);
}

} // namespace

SwatchButton::SwatchButton(const Rgb& colour, QWidget* parent)
    : QAbstractButton(parent), colour_(colour.red, colour.green, colour.blue) {
    // A click on a swatch leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

void SwatchButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The fill comes first, since it covers the whole button and would hide the sunken border.
    painter.fillRect(rect(), colour_);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = 1;
    frame.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
}

ColourFrame::ColourFrame(const QString& caption, PaletteLayout layout, const char* fieldName,
                         const QString& initialCode, int firstPicture, QWidget* parent)
    : QGroupBox(caption, parent) {
    const TwipsBox frame = paletteFrameBox(layout);
    resize(twips(frame.width), twips(frame.height));
    drawAsThreeDFrame(*this);
    // Made before the swatches, whose click handlers write into it.
    field_ = new QLineEdit(initialCode, this);
    field_->setObjectName(QLatin1String(fieldName));
    field_->setGeometry(pixels(colourFieldBox(layout)));
    for (const Swatch& swatch : SwatchTable) {
        auto* button = new SwatchButton(swatch.shown, this);
        // With firstPicture 1 swatch 5 becomes Picture5, with 22 it becomes Picture26, so two
        // frames in one dialog can keep their names apart.
        button->setObjectName(QStringLiteral("Picture%1").arg(swatch.number + firstPicture - 1));
        button->setGeometry(pixels(swatchBox(layout, swatch)));
        const QString code = QString::fromLatin1(swatch.code.data(), swatch.code.size());
        connect(button, &QAbstractButton::clicked, field_, [this, code] { field_->setText(code); });
    }
}

} // namespace quillet
