#pragma once

#include "html/SwatchTable.h"

#include <QAbstractButton>
#include <QGroupBox>

class QLineEdit;

namespace quillet {

// A square of one colour without text; a click on it is all it offers.
class SwatchButton : public QAbstractButton {
    Q_OBJECT
public:
    SwatchButton(const Rgb& colour, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

// A captioned colour frame: the colour field and the 21 swatches, laid out as a grid or a strip.
// A swatch click writes that swatch's code into the field and does nothing else. The swatches
// are named Picture followed by their number plus firstPicture - 1.
class ColourFrame : public QGroupBox {
    Q_OBJECT
public:
    ColourFrame(const QString& caption, PaletteLayout layout, const char* fieldName,
                const QString& initialCode, int firstPicture, QWidget* parent);

    QLineEdit* field() const { return field_; }

private:
    QLineEdit* field_;
};

} // namespace quillet
