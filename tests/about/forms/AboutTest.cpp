/*
 * Drives the about box as a real widget and checks its banner, the drawn frames, the layout and
 * what closing does. Every test builds a box on the fixture's own frame widget and finds controls
 * by object name. Where the exact frame matters the timer's handler is called directly; one test
 * lets the event loop fire the timer instead.
 */
#include "about/forms/about.h"

#include "platform/qt/Twips.h"
#include "shell/forms/ProgramIcon.h"
#include "support/Controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace quillet {
namespace {

class AboutBox : public ::testing::Test {
protected:
    AboutBox() { frame.setWindowIcon(icons::program()); }

    // The reference points into the box, so it must not be used after the box is gone.
    template <class Control> static Control& control(const about& box, const char* name) {
        return testing::child<Control>(&box, name);
    }
    static QLabel& label(const about& box, const char* name) { return control<QLabel>(box, name); }

    QWidget frame;
};

// Needs an exact match at every pixel; an image without pixels would count as black.
bool isBlack(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::black)
                return false;
    return true;
}

TEST_F(AboutBox, BannerStartsBlankThenRunsOneToThirteenAndRound) {
    about box(frame);
    QLabel& banner = label(box, "Picture2");
    EXPECT_EQ(box.BannerFrame(), 0);
    EXPECT_TRUE(banner.pixmap().isNull());
    // Renders the label, so this tests the painted background as well as the missing pixmap.
    EXPECT_TRUE(isBlack(banner.grab().toImage()));
    EXPECT_TRUE(control<QTimer>(box, "Timer1").isActive());
    EXPECT_EQ(control<QTimer>(box, "Timer1").interval(), 150);

    for (int expected = 1; expected <= 13; ++expected) {
        // Called by hand with no event loop running, so the real timer cannot slip in an extra
        // frame.
        box.Timer1_Timer();
        EXPECT_EQ(box.BannerFrame(), expected);
        // Equal cache keys mean that the label shows that very pixmap and not just one that looks
        // like it.
        EXPECT_EQ(banner.pixmap().cacheKey(), box.Picture1(expected).cacheKey());
    }
    box.Timer1_Timer();
    EXPECT_EQ(box.BannerFrame(), 1);
}

TEST_F(AboutBox, TheTimerItselfAdvancesTheBanner) {
    about box(frame);
    box.show();
    // Runs the event loop until the first frame appears or the wait times out; at 150 ms a tick,
    // one is soon due.
    EXPECT_TRUE(QTest::qWaitFor([&box] { return box.BannerFrame() >= 1; }));
}

TEST_F(AboutBox, BannerFramesAreRedLetteringOnBlackTurningOver) {
    about box(frame);
    // The number of pixel rows that hold lettering; every pixel is black or a shade of red.
    const auto redRows = [&](int index) {
        const QImage image = box.Picture1(index).toImage();
        EXPECT_EQ(image.size(), QSize(320, 34));
        int rows = 0;
        int notRed = 0;
        for (int y = 0; y < image.height(); ++y) {
            bool lettering = false;
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Adds 1 for a pixel whose green or blue exceeds its red. Black passes, as all
                // three are equal.
                notRed += c.red() < c.green() || c.red() < c.blue();
                // Darker reds do not count, so a row with only faint edge pixels is not taken for
                // lettering.
                lettering = lettering || c.red() > 60;
            }
            rows += lettering;
        }
        EXPECT_EQ(notRed, 0) << "frame " << index;
        return rows;
    };
    EXPECT_GT(redRows(1), 20);
    // Edge-on, the lettering shrinks to fewer than 5 of the 34 rows.
    EXPECT_LT(redRows(4), 5);
    EXPECT_GT(redRows(7), 20);
    EXPECT_LT(redRows(3), redRows(2));
    EXPECT_EQ(box.Picture1(13).toImage(), box.Picture1(1).toImage());
    // Frame 7 is as tall as frame 1 but upside down, so the row count alone would not tell them
    // apart.
    EXPECT_NE(box.Picture1(7).toImage(), box.Picture1(1).toImage());
}

TEST_F(AboutBox, ControlsStandWhereTheyAreDesignedAndTheBoxIsCentred) {
    about box(frame);
    EXPECT_EQ(box.windowTitle(), "About Quillet for Windows95");
    EXPECT_EQ(box.size(), QSize(366, 407));
    const QRect screen = QApplication::primaryScreen()->geometry();
    // Whole-number division rounds down: a 1024 by 768 screen gives (329, 180).
    EXPECT_EQ(box.pos(), QPoint((screen.width() - 366) / 2, (screen.height() - 407) / 2));
    EXPECT_EQ(label(box, "Picture2").geometry(), twipsRect(360, 1440, 4815, 615));
    EXPECT_EQ(label(box, "Label12").text(), "Version 1.05");
    EXPECT_EQ(label(box, "Label12").geometry(), twipsRect(0, 2760, 5535, 255));
    EXPECT_EQ(label(box, "Label10").text(), "Please direct any comments or suggestions to");
    // The title is split over three labels so that its parts can have their own colours.
    EXPECT_EQ(label(box, "Label1").text() + label(box, "Label4").text() +
                  label(box, "Label5").text(),
              "Quillet for Windows95");
    EXPECT_EQ(label(box, "Label4").palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(label(box, "Label5").palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(label(box, "Label11").palette().color(QPalette::WindowText), QColor(255, 255, 192));
    EXPECT_EQ(label(box, "Label1").font().pointSizeF(), 12);
    EXPECT_TRUE(label(box, "Label1").font().bold());
    const QPushButton& button = control<QPushButton>(box, "SSCommand1");
    EXPECT_EQ(button.text(), "Well all righty then...");
    EXPECT_EQ(button.geometry(), twipsRect(1320, 5640, 2895, 375));
    EXPECT_TRUE((label(box, "Label2").text() + " " + label(box, "Label3").text())
                    .contains("the Quillet project"));
    EXPECT_TRUE(label(box, "Label11").text().contains("the Quillet project"));
    EXPECT_FALSE(label(box, "Picture3").pixmap().isNull());
}

TEST_F(AboutBox, ClosingStopsTheBannerAndShowsTheFrame) {
    // Made on the heap because closing is expected to delete the box; the QPointer turns null when
    // that happens.
    auto* box = new about(frame);
    QPointer<about> watch(box);
    box->show();
    box->close();
    EXPECT_TRUE(frame.isVisible());
    // Deferred deletes wait for an event loop, and none runs here, so they are delivered by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());
}

} // namespace
} // namespace quillet
