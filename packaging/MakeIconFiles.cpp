// Writes the program's icon, as the program draws it, into a hicolor icon theme folder:
// scalable/apps/quillet.svg and one <size>x<size>/apps/quillet.png for each size given.
#include "shell/forms/ProgramIcon.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>
#include <cstdlib>

namespace {

bool writePng(const QString& theme, int size) {
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(theme).arg(size);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it is cleared before anything is drawn.
    image.fill(Qt::transparent);
    QPainter p(&image);
    // The drawing uses a 32-unit square, as in the SVG view box; a size of 48 scales it by 1.5.
    p.scale(size / 32.0, size / 32.0);
    quillet::icons::paintProgram(p);
    // The painter must let go of the image before it is saved.
    p.end();
    return QDir().mkpath(folder) && image.save(folder + QStringLiteral("/quillet.png"));
}

bool writeSvg(const QString& theme) {
    const QString folder = theme + QStringLiteral("/scalable/apps");
    if (!QDir().mkpath(folder))
        return false;
    QSvgGenerator svg;
    svg.setFileName(folder + QStringLiteral("/quillet.svg"));
    svg.setTitle(QStringLiteral("Quillet"));
    svg.setSize(QSize(32, 32));
    svg.setViewBox(QRect(0, 0, 32, 32));
    QPainter p;
    if (!p.begin(&svg))
        return false;
    quillet::icons::paintProgram(p);
    // Ending the painter completes the SVG, so its result counts towards success.
    return p.end();
}

} // namespace

// Returns 2 for a missing folder argument, 1 when a file could not be written and 0 otherwise.
int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s THEME-FOLDER [SIZE...]\n", argv[0]);
        return 2;
    }
    const QString theme = QString::fromLocal8Bit(argv[1]);
    bool written = writeSvg(theme);
    // writePng stands before the && so that the remaining sizes are still attempted after a
    // failure.
    for (int i = 2; i < argc; ++i)
        written = writePng(theme, std::atoi(argv[i])) && written;
    if (!written)
        std::fprintf(stderr, "%s: cannot write the icon files into %s\n", argv[0], argv[1]);
    return written ? 0 : 1;
}
