#include "shell/forms/ProgramIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace quillet::icons {

void paintProgram(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);

    // The page with its folded corner and a few lines of writing.
    const QPointF sheet[] = {{4, 3}, {20, 3}, {26, 9}, {26, 30}, {4, 30}};
    p.setPen(QPen(QColor(0, 0, 0), 1.2));
    p.setBrush(QColor(255, 255, 255));
    p.drawPolygon(sheet, 5);
    p.setBrush(QColor(192, 192, 192));
    const QPointF fold[] = {{20, 3}, {20, 9}, {26, 9}};
    p.drawPolygon(fold, 3);
    p.setPen(QPen(QColor(0, 0, 128), 1.5));
    for (int y = 12; y <= 24; y += 4)
        p.drawLine(QPointF(8, y), QPointF(y == 24 ? 14 : 20, y));

    // The quill: a red vane along a curved shaft, its nib resting at the end of the last line.
    QPainterPath vane;
    vane.moveTo(15, 25);
    vane.cubicTo(17, 17, 23, 6, 31, 1);
    vane.cubicTo(30, 9, 24, 19, 15, 25);
    p.setPen(QPen(QColor(128, 0, 0), 1));
    p.setBrush(QColor(220, 30, 30));
    p.drawPath(vane);
    p.setPen(QPen(QColor(255, 220, 200), 1));
    p.drawLine(QPointF(17, 22), QPointF(30, 2));
    p.setPen(QPen(QColor(0, 0, 0), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(13, 28), QPointF(16, 23));
}

namespace {

// Scaled from the 32 x 32 grid to the pixmap's size.
QPixmap drawProgramIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.scale(size / 32.0, size / 32.0);
    paintProgram(p);
    return pixmap;
}

} // namespace

QIcon program() {
    QIcon icon;
    for (int size : {16, 32})
        icon.addPixmap(drawProgramIcon(size));
    return icon;
}

} // namespace quillet::icons
