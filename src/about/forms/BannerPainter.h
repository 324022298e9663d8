#pragma once

#include "about/BannerTurn.h"

#include <QPixmap>
#include <QString>

namespace quillet::banner {

// One banner frame: the text in shaded red letters on black, turned as the pose says.
QPixmap drawFrame(const QString& text, const Pose& pose);

} // namespace quillet::banner
