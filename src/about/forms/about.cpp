/*
 * Builds a fixed-size black window of coloured labels, a button and an animated banner. The
 * constructor draws every banner picture before it starts the timer, so a tick only picks the next
 * frame number and puts a finished picture into Picture2. The button and the title bar's close box
 * both lead to closeEvent, which stops the timer and brings the hidden frame window back, after
 * which Qt deletes the box.
 */
#include "about/forms/about.h"

#include "about/forms/BannerPainter.h"
#include "platform/qt/DesignFont.h"
#include "platform/qt/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace quillet {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kLightYellow(255, 255, 192);

} // namespace

about::about(QWidget& frame)
    : QWidget(&frame, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      frame_(&frame) {
    setObjectName(QStringLiteral("about"));
    // Closing deletes the object, so a pointer to the box must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About Quillet for Windows95"));
    setWindowIcon(frame.windowIcon());
    setFixedSize(twips(5490), twips(6105));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    // Makes one label as a child of the box, so Qt deletes it with the box and the member pointers
    // own nothing.
    const auto label = [this](const char* name, const QString& text, const QRect& place,
                              const QColor& colour, const QFont& font,
                              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(place);
        l->setFont(font);
        l->setAlignment(alignment);
        QPalette colours = l->palette();
        colours.setColor(QPalette::Window, Qt::black);
        colours.setColor(QPalette::WindowText, colour);
        l->setPalette(colours);
        l->setAutoFillBackground(true);
        return l;
    };
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;

    Picture3 = label("Picture3", {}, twipsRect(240, 120, 615, 495), kWhite, font());
    Picture3->setPixmap(frame.windowIcon().pixmap(32, 32));
    Label1 = label("Label1", QStringLiteral("Quillet for "), twipsRect(1320, 240, 1695, 255),
                   kWhite, designFont("Arial", 12, true));
    // The title line is three labels so that each part can have its own colour. Label1 reaches to
    // 1320 + 1695 = 3015 twips, past the 2880 where this one begins; later siblings lie on top, so
    // this label's black background covers the overlap.
    Label4 = label("Label4", QStringLiteral("Windows"), twipsRect(2880, 240, 1095, 375), kBlue,
                   designFont("Arial", 12, true));
    Label5 = label("Label5", QStringLiteral("95"), twipsRect(3960, 240, 375, 375), kRed,
                   designFont("Arial", 12, true));
    Label2 = label("Label2", QStringLiteral("A program by"), twipsRect(360, 960, 1335, 255), kWhite,
                   designFont("Arial", 8.25, false));
    Picture2 = label("Picture2", {}, twipsRect(360, 1440, 4815, 615), kWhite, font());
    Label3 = label("Label3", QStringLiteral("the Quillet project"),
                   twipsRect(3720, 2400, 1455, 255), kWhite, designFont("Arial", 8.25, false));
    Label12 = label("Label12", QStringLiteral("Version 1.05"), twipsRect(0, 2760, 5535, 255),
                    kLightYellow, designFont("Arial", 9.75, true), centred);
    Label10 =
        label("Label10", QStringLiteral("Please direct any comments or suggestions to"),
              twipsRect(0, 3120, 5535, 255), kWhite, designFont("Arial", 8.25, true), centred);
    Label11 =
        label("Label11", QStringLiteral("the Quillet project's issue tracker"),
              twipsRect(0, 3480, 5535, 255), kLightYellow, designFont("Arial", 9, true), centred);

    SSCommand1 = new QPushButton(QStringLiteral("Well all righty then..."), this);
    SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
    SSCommand1->setGeometry(twipsRect(1320, 5640, 2895, 375));
    SSCommand1->setFont(designFont("Arial", 7.5, false));
    connect(SSCommand1, &QPushButton::clicked, this, &QWidget::close);

    // Frames are numbered from 1 but stored from 0, so frame 1 goes into slot 0; Picture1() makes
    // the same shift when it reads them.
    for (int index = 1; index <= banner::kFrameCount; ++index)
        pictures_[index - 1] = banner::drawFrame(QStringLiteral("Quillet"), banner::poseOf(index));

    centreOnScreen(this);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // In milliseconds. Picture2 stays empty until the first tick, as nothing else gives it a
    // picture.
    Timer1->setInterval(150);
    connect(Timer1, &QTimer::timeout, this, &about::Timer1_Timer);
    Timer1->start();
    // Ticks arrive through the event loop, so none can run between start() and this line.
    bannerFrame_ = 0;
}

void about::Timer1_Timer() {
    // Starting from 0, nextFrame() has to give a number from 1 up: Picture1(0) would make the
    // array's at() throw.
    bannerFrame_ = banner::nextFrame(bannerFrame_);
    Picture2->setPixmap(Picture1(bannerFrame_));
    Picture2->repaint();
}

void about::closeEvent(QCloseEvent* event) {
    Timer1->stop();
    event->accept();
    // The pointer reads null once the frame has been destroyed, and then there is nothing to show
    // again.
    if (frame_)
        frame_->show();
}

} // namespace quillet
