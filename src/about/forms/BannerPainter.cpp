#include "about/forms/BannerPainter.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace quillet::banner {

namespace {

// The lettering is drawn wider than the font's own shapes so the name spans most of the banner.
constexpr double kWidening = 1.6;

QColor shade(int red, int green, int blue, double brightness) {
    return QColor(static_cast<int>(red * brightness), static_cast<int>(green * brightness),
                  static_cast<int>(blue * brightness));
}

} // namespace

QPixmap drawFrame(const QString& text, const Pose& pose) {
    QImage image(kFrameWidth, kFrameHeight, QImage::Format_RGB888);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    font.setPixelSize(kFrameHeight - 4);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    QPainterPath letters;
    letters.addText(0, 0, font, text);
    const QRectF bounds = letters.boundingRect();

    // Turning about the horizontal axis scales the lettering's height about the frame's middle
    // line; past edge-on the scale is negative and the letters show upside down.
    painter.translate(kFrameWidth / 2.0, kFrameHeight / 2.0);
    painter.scale(kWidening, pose.verticalScale);
    painter.translate(-bounds.center());

    // Lit from above: bright at the letters' top, deep red at their foot.
    QLinearGradient light(0, bounds.top(), 0, bounds.bottom());
    light.setColorAt(0.0, shade(255, 170, 150, pose.brightness));
    light.setColorAt(0.45, shade(235, 20, 20, pose.brightness));
    light.setColorAt(1.0, shade(110, 0, 0, pose.brightness));
    painter.setPen(QPen(shade(80, 0, 0, pose.brightness), 1.0));
    painter.setBrush(light);
    painter.drawPath(letters);
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace quillet::banner
