#pragma once

#include "platform/qt/Twips.h"

#include <QFont>
#include <QLatin1String>

namespace quillet {

// A control of a dialog at its design place, with its design name and font.
template <typename Control>
Control* place(Control* control, const char* name, const QRect& geometry, const QFont& font) {
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    control->setFont(font);
    return control;
}

} // namespace quillet
