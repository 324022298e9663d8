/*
 * Loads the font on the first call alone; later calls return that first result, failure included.
 */
#include "platform/qt/Windows1252Glyphs.h"

#include <QFontDatabase>
#include <QString>

namespace quillet {

bool addWindows1252Glyphs() {
    static const bool added =
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Windows1252Glyphs.ttf")) != -1;
    return added;
}

} // namespace quillet
