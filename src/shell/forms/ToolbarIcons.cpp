/*
 * Paints the toolbar pictures in code. Each function passes a painting routine to draw, which
 * supplies a clear pixmap and a black pen and turns the result into an icon; page draws the sheet
 * that several pictures share. Later shapes cover earlier ones, so the order of the calls is part
 * of each picture.
 */
#include "shell/forms/ToolbarIcons.h"

#include <QPainter>
#include <QPixmap>

#include <functional>

namespace quillet::icons {

namespace {

const QColor kInk(0, 0, 0);
const QColor kPaper(255, 255, 255);
const QColor kFolder(255, 255, 0);
const QColor kMetal(128, 128, 128);
const QColor kNavy(0, 0, 128);
const QColor kBrown(128, 128, 0);

QIcon draw(const std::function<void(QPainter&)>& paint) {
    QPixmap pixmap(16, 16);
    // A new pixmap's pixels are undefined until filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(kInk);
    paint(painter);
    return QIcon(pixmap);
}

// A sheet with a folded top-right corner, its top-left at (x, y).
void page(QPainter& p, int x, int y, int w, int h) {
    // The outline includes x + w and y + h, so both must stay within 15: blankPage's page(p, 3, 1,
    // 10, 14) covers columns 3 to 13 and rows 1 to 15.
    const QPoint outline[] = {{x, y}, {x + w - 4, y}, {x + w, y + 4}, {x + w, y + h}, {x, y + h}};
    // The paper brush stays set on return, so a caller sets its own before the next filled shape.
    p.setBrush(kPaper);
    p.drawPolygon(outline, 5);
    p.drawLine(x + w - 4, y, x + w - 4, y + 4);
    p.drawLine(x + w - 4, y + 4, x + w, y + 4);
}

} // namespace

QIcon blankPage() {
    return draw([](QPainter& p) { page(p, 3, 1, 10, 14); });
}

QIcon openFolder() {
    // The one 13 x 13 picture of the toolbar.
    return draw([](QPainter& p) {
        p.setBrush(kBrown);
        p.drawRect(1, 4, 10, 9);
        p.drawLine(2, 3, 5, 3);
        p.setBrush(kFolder);
        // Painted after the brown back, whose lower part it covers.
        const QPoint flap[] = {{1, 13}, {4, 7}, {13, 7}, {11, 13}};
        p.drawPolygon(flap, 4);
        p.drawLine(8, 1, 11, 1);
        p.drawLine(11, 1, 12, 3);
    });
}

QIcon floppyDisk() {
    return draw([](QPainter& p) {
        p.setBrush(kNavy);
        p.drawRect(1, 1, 13, 13);
        p.setBrush(kPaper);
        p.drawRect(4, 1, 7, 5);
        p.setBrush(kMetal);
        p.drawRect(4, 9, 7, 5);
        // fillRect draws no outline, unlike drawRect, so the mark is exactly 2 x 3 pixels.
        p.fillRect(8, 10, 2, 3, kNavy);
    });
}

QIcon scissors() {
    return draw([](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        // The blades cross near (7.5, 7.3) and end at columns 9 and 6, where the handles' inner
        // edges lie.
        p.drawLine(4, 1, 9, 10);
        p.drawLine(11, 1, 6, 10);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kNavy, 1.5));
        p.drawEllipse(2, 10, 4, 4);
        p.drawEllipse(9, 10, 4, 4);
    });
}

QIcon twoPages() {
    return draw([](QPainter& p) {
        page(p, 1, 1, 8, 10);
        page(p, 6, 5, 8, 10);
        // Gives text lines at rows 8, 10 and 12.
        for (int y = 8; y <= 13; y += 2)
            p.drawLine(8, y, 12, y);
    });
}

QIcon clipboardWithPage() {
    return draw([](QPainter& p) {
        p.setBrush(kBrown);
        p.drawRect(1, 2, 10, 13);
        p.setBrush(kMetal);
        p.drawRect(4, 0, 4, 3);
        page(p, 6, 6, 8, 9);
        for (int y = 10; y <= 13; y += 2)
            p.drawLine(8, y, 12, y);
    });
}

QIcon printer() {
    return draw([](QPainter& p) {
        page(p, 4, 1, 8, 6);
        p.setBrush(kMetal);
        p.drawRect(1, 7, 14, 6);
        p.setBrush(kPaper);
        p.drawRect(4, 11, 8, 4);
        p.fillRect(12, 9, 2, 1, QColor(0, 255, 0));
    });
}

} // namespace quillet::icons
