#pragma once

#include "about/BannerTurn.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QTimer;

namespace quillet {

// The About box: the program's name and version over a banner that turns about its horizontal
// axis. The frame stays hidden while the box is open; closing the box, by its button or its close
// box, shows the frame again and unloads the box.
class about : public QWidget {
    Q_OBJECT
public:
    explicit about(QWidget& frame);

    // The banner frame shown last: 0 until the first tick, then 1 to 13.
    int BannerFrame() const { return bannerFrame_; }
    // The banner's pictures, drawn when the box loads; index 1 to 13.
    const QPixmap& Picture1(int index) const { return pictures_.at(index - 1); }

public slots:
    // One tick of Timer1: the next banner frame, painted at once.
    void Timer1_Timer();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<QWidget> frame_;
    int bannerFrame_ = 0;
    std::array<QPixmap, banner::kFrameCount> pictures_;
    QLabel* Picture3;
    QLabel* Label1;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label2;
    QLabel* Picture2;
    QLabel* Label3;
    QLabel* Label12;
    QLabel* Label10;
    QLabel* Label11;
    QPushButton* SSCommand1;
    QTimer* Timer1;
};

} // namespace quillet
