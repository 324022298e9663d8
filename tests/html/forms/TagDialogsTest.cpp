/*
 * Tests the tag dialogs Fnt, IMG and Lnk, and the window and frame layout they share with NewHTM.
 * A menu item opens a dialog, simulated keys and clicks fill its fields, and its insert button
 * replaces the active document's selection with the tag built from them. The frame has at most one
 * dialog of a kind, which serves whichever document is active. A successful insert, Cancel or the
 * close box ends it; as deletion is deferred, loaded() settles before it looks.
 */
#include "html/forms/ColourFrame.h"
#include "html/forms/Fnt.h"
#include "html/forms/IMG.h"
#include "html/forms/Lnk.h"
#include "html/forms/NewHTM.h"
#include "support/FormFixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionGroupBox>
#include <QTest>

namespace quillet::testing {
namespace {

class TagDialogs : public FormTest {
protected:
    // Opens the dialog from the active window's HtmlEdit menu item.
    template <class Dialog> Dialog* open(const char* name) {
        // The item is looked up in the active window, so a document must be open. Choosing it
        // again while the dialog is open returns the existing one.
        item(active(), name).trigger();
        return loaded<Dialog>();
    }
    // The open dialog of that kind, after deferred deletions have run.
    template <class Dialog> Dialog* loaded() {
        settle();
        const auto found = frame().findChildren<Dialog*>();
        // Two dialogs of one kind are reported as a failure. None is a valid answer and gives
        // null, which tests use to show that a dialog has gone.
        EXPECT_LE(found.size(), 1);
        return found.isEmpty() ? nullptr : found.first();
    }
    void selectMiddle(const std::string& text, long start, long length) {
        // The text goes in first because the selection refers to it, and the length last because
        // it counts from the start just set.
        activeText().setText(text);
        activeText().setSelStart(start);
        activeText().setSelLength(length);
    }
    static void click(QWidget& control) { QTest::mouseClick(&control, Qt::LeftButton); }
    static QLineEdit& field(const QWidget* dialog, const char* name) {
        return child<QLineEdit>(dialog, name);
    }
    static QPushButton& pushButton(const QWidget* dialog, const char* name) {
        return child<QPushButton>(dialog, name);
    }
};

TEST_F(TagDialogs, FontInsertBuildsFromItsFieldsAndReplacesTheSelection) {
    start();
    selectMiddle("a-b", 1, 1);
    Fnt* dialog = open<Fnt>("HTMLBT");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(child<QScrollBar>(dialog, "FontS").minimum(), -7);
    EXPECT_EQ(child<QScrollBar>(dialog, "FontS").maximum(), 7);
    EXPECT_EQ(child<QScrollBar>(dialog, "FontS").value(), 1);
    EXPECT_EQ(field(dialog, "Text1").text(), "+1");
    EXPECT_EQ(field(dialog, "Text3").text(), "000000");
    EXPECT_EQ(child<QPlainTextEdit>(dialog, "Text2").toPlainText(), "");
    // Values above zero are shown with a plus sign, zero without one. The last pair matters beyond
    // this loop: it leaves the bar at -2, the size expected in the inserted tag.
    for (const auto& [value, text] : {std::pair{-7, "-7"}, {0, "0"}, {7, "+7"}, {-2, "-2"}}) {
        child<QScrollBar>(dialog, "FontS").setValue(value);
        EXPECT_EQ(field(dialog, "Text1").text(), text);
    }
    child<QCheckBox>(dialog, "FBold").setChecked(true);
    child<QCheckBox>(dialog, "FItalic").setChecked(true);
    QTest::keyClicks(&child<QPlainTextEdit>(dialog, "Text2"), "one");
    // Return makes a line break in the field, which reaches the document as "\r\n".
    QTest::keyClick(&child<QPlainTextEdit>(dialog, "Text2"), Qt::Key_Return);
    QTest::keyClicks(&child<QPlainTextEdit>(dialog, "Text2"), "two");
    // The insert takes the place of the "-" selected at the start. Italic ends up outside bold,
    // and both enclose the FONT tag.
    click(pushButton(dialog, "SSCommand2"));
    EXPECT_EQ(activeText().text(),
              "a<I><B><FONT SIZE=\"-2\" COLOR=\"#000000\">one\r\ntwo</FONT></B></I>b");
    // The caret ends up behind the inserted tag and in front of the "b", one byte before the end.
    EXPECT_EQ(activeText().selStart(), activeText().textLength() - 1);
    EXPECT_EQ(loaded<Fnt>(), nullptr);
}

TEST_F(TagDialogs, FontInsertWithNothingChanged) {
    start();
    // Untouched fields still give a full tag, with size +1, black and no content. The "#" is not
    // in the field; it is added when the tag is built.
    click(pushButton(open<Fnt>("HTMLBT"), "SSCommand2"));
    EXPECT_EQ(activeText().text(), "<FONT SIZE=\"+1\" COLOR=\"#000000\"></FONT>");
}

TEST_F(TagDialogs, InsertImageForEachAlignment) {
    start();
    const std::pair<const char*, std::string> cases[] = {
        {"SSOption1", "<IMG SRC=\"a b.gif\">"},
        {"SSOption2", "<IMG SRC=\"a b.gif\" ALIGN=\"LEFT\">"},
        {"SSOption3", "<CENTER><IMG SRC=\"a b.gif\"></CENTER>"},
        {"SSOption4", "<IMG SRC=\"a b.gif\" ALIGN=\"RIGHT\">"},
    };
    for (const auto& [option, expected] : cases) {
        // Fresh text with "SEL" selected for each case, so the x and y on either side show that
        // nothing but the selection was replaced.
        selectMiddle("xSELy", 1, 3);
        IMG* dialog = open<IMG>("HTMLImage");
        ASSERT_NE(dialog, nullptr);
        // The insert in the pass before ended its dialog, so the first option is chosen again
        // whatever that pass had picked.
        EXPECT_TRUE(child<QRadioButton>(dialog, "SSOption1").isChecked());
        EXPECT_EQ(field(dialog, "Text1").text(), "");
        QTest::keyClicks(&field(dialog, "Text1"), "a b.gif");
        // Left and right become an ALIGN attribute, centring wraps the image in CENTER, and the
        // first option adds nothing.
        click(child<QRadioButton>(dialog, option));
        click(pushButton(dialog, "SSCommand1"));
        EXPECT_EQ(activeText().text(), "x" + expected + "y");
        EXPECT_EQ(loaded<IMG>(), nullptr);
    }
}

TEST_F(TagDialogs, InsertLinkFromLocationAndTitle) {
    start();
    Lnk* dialog = open<Lnk>("HTMLLink");
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(&field(dialog, "Text1"), "<b \"x\">");
    QTest::keyClicks(&field(dialog, "Text2"), "Home");
    click(pushButton(dialog, "SSCommand1"));
    EXPECT_EQ(activeText().text(), "<A HREF=\"<b \"x\">\">Home</A>");
    EXPECT_EQ(loaded<Lnk>(), nullptr);
}

TEST_F(TagDialogs, ChoosingTheItemAgainBringsTheSameDialogWithItsFields) {
    start();
    Fnt* font = open<Fnt>("HTMLBT");
    QTest::keyClicks(&child<QPlainTextEdit>(font, "Text2"), "kept");
    child<QCheckBox>(font, "FBold").setChecked(true);
    // Comparing pointers shows that the open dialog came back rather than a new one filled in the
    // same way.
    EXPECT_EQ(open<Fnt>("HTMLBT"), font);
    EXPECT_EQ(child<QPlainTextEdit>(font, "Text2").toPlainText(), "kept");
    EXPECT_TRUE(child<QCheckBox>(font, "FBold").isChecked());

    Lnk* link = open<Lnk>("HTMLLink");
    QTest::keyClicks(&field(link, "Text1"), "here");
    // Another document is active now, yet its menu item brings the same dialog with its fields,
    // because the dialog is not tied to the document it was opened from.
    frame().NewDocument();
    EXPECT_EQ(open<Lnk>("HTMLLink"), link);
    EXPECT_EQ(field(link, "Text1").text(), "here");
}

TEST_F(TagDialogs, CancelAndTheCloseBoxInsertNothingAndTheNextOpeningStartsFresh) {
    start();
    activeText().setText("text");
    Fnt* font = open<Fnt>("HTMLBT");
    child<QScrollBar>(font, "FontS").setValue(5);
    click(pushButton(font, "SSCommand3"));
    EXPECT_EQ(loaded<Fnt>(), nullptr);
    // The bar had been set to 5, so "+1" shows that cancelled values are not carried into the next
    // dialog.
    EXPECT_EQ(field(open<Fnt>("HTMLBT"), "Text1").text(), "+1");
    // The close box has to behave like the Cancel button; from here on the test uses both ways
    // out.
    loaded<Fnt>()->close();

    IMG* image = open<IMG>("HTMLImage");
    QTest::keyClicks(&field(image, "Text1"), "pic.gif");
    click(child<QRadioButton>(image, "SSOption4"));
    image->close();
    EXPECT_EQ(loaded<IMG>(), nullptr);
    image = open<IMG>("HTMLImage");
    EXPECT_EQ(field(image, "Text1").text(), "");
    EXPECT_TRUE(child<QRadioButton>(image, "SSOption1").isChecked());
    click(pushButton(image, "SSCommand2"));

    Lnk* link = open<Lnk>("HTMLLink");
    QTest::keyClicks(&field(link, "Text2"), "title");
    click(pushButton(link, "SSCommand2"));
    EXPECT_EQ(field(open<Lnk>("HTMLLink"), "Text2").text(), "");
    // None of the six openings ended in an insert, so the document has kept its text.
    EXPECT_EQ(activeText().text(), "text");
}

TEST_F(TagDialogs, InsertWithNoDocumentOpenSaysSoAndKeepsTheDialog) {
    start();
    Fnt* font = open<Fnt>("HTMLBT");
    IMG* image = open<IMG>("HTMLImage");
    Lnk* link = open<Lnk>("HTMLLink");
    QTest::keyClicks(&child<QPlainTextEdit>(font, "Text2"), "content");
    QTest::keyClicks(&field(image, "Text1"), "pic.gif");
    QTest::keyClicks(&field(link, "Text1"), "page.htm");
    // The dialogs were opened from this window's menu and must stay usable after it has closed.
    closeWindow(active());
    ASSERT_EQ(frame().activeTextControl(), nullptr);

    const std::pair<QPushButton*, QString> inserts[] = {{&pushButton(font, "SSCommand2"), "Fnt"},
                                                        {&pushButton(image, "SSCommand1"), "IMG"},
                                                        {&pushButton(link, "SSCommand1"), "Lnk"}};
    for (const auto& [insert, name] : inserts) {
        click(*insert);
        settle();
        // Must stop the test here, as back() on an empty list is undefined.
        ASSERT_FALSE(services.messageBox.shown.empty()) << name.toStdString();
        EXPECT_EQ(services.messageBox.shown.back().text, "No document is open.");
        EXPECT_EQ(services.messageBox.shown.back().title, "Quillet");
    }
    EXPECT_EQ(services.messageBox.shown.size(), 3u);
    // A refused insert keeps the very same dialogs with what was typed, so nothing has to be
    // entered twice.
    EXPECT_EQ(loaded<Fnt>(), font);
    EXPECT_EQ(loaded<IMG>(), image);
    EXPECT_EQ(loaded<Lnk>(), link);
    EXPECT_EQ(child<QPlainTextEdit>(font, "Text2").toPlainText(), "content");
    EXPECT_EQ(field(image, "Text1").text(), "pic.gif");
    EXPECT_EQ(field(link, "Text1").text(), "page.htm");

    // The kept dialog looks for the active document when the button is pressed, so it can insert
    // into one opened after the refusal.
    frame().NewDocument();
    click(pushButton(link, "SSCommand1"));
    EXPECT_EQ(activeText().text(), "<A HREF=\"page.htm\"></A>");
}

TEST_F(TagDialogs, AreFixedSizeTopmostToolWindowsCentredOnTheScreen) {
    start();
    const QWidget* dialogs[] = {open<Fnt>("HTMLBT"), open<IMG>("HTMLImage"), open<Lnk>("HTMLLink")};
    // NewHTM is opened from the frame's menu, not from a document window's as the three others
    // are.
    frameItem("NEWHTMLMDI").trigger();
    const QWidget* newPage = loaded<NewHTM>();
    const std::pair<const QWidget*, QSize> sizes[] = {
        {dialogs[0], QSize(518, 255)},
        {dialogs[1], QSize(395, 179)},
        {dialogs[2], QSize(393, 164)},
        {newPage, QSize(492, 338)},
    };
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (const auto& [dialog, size] : sizes) {
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->size(), size);
        // Equal minimum and maximum sizes are what keep the window from being resized.
        EXPECT_EQ(dialog->minimumSize(), size);
        EXPECT_EQ(dialog->maximumSize(), size);
        EXPECT_EQ(dialog->windowType(), Qt::Tool);
        EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
        EXPECT_FALSE(dialog->isModal());
        // The centre is taken from the whole screen, with halves rounded down. On a screen of 1920
        // by 1080, the dialog of 518 by 255 goes to 701, 412.
        EXPECT_EQ(dialog->pos(), QPoint((screen.width() - size.width()) / 2,
                                        (screen.height() - size.height()) / 2));
    }
}

// The frame's top border as the style draws it, and its caption.
std::pair<QRect, QRect> frameAndCaption(const QGroupBox& frame) {
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    // The style must know that both parts are present, since the place of the border depends on
    // whether there is a caption. Both rectangles are in the group box's own coordinates, so they
    // can be compared directly.
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    const QStyle* style = frame.style();
    return {style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &frame),
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame)};
}

TEST_F(TagDialogs, FramesCarryTheirCaptionsInTheirTopBorder) {
    start();
    const QWidget* dialogs[] = {open<Fnt>("HTMLBT"), open<IMG>("HTMLImage"), open<Lnk>("HTMLLink")};
    frameItem("NEWHTMLMDI").trigger();
    const QWidget* newPage = loaded<NewHTM>();
    int captioned = 0;
    for (const QWidget* dialog : {dialogs[0], dialogs[1], dialogs[2], newPage}) {
        ASSERT_NE(dialog, nullptr);
        for (const QGroupBox* frame : dialog->findChildren<QGroupBox*>()) {
            // A frame without a title has no caption to measure.
            if (frame->title().isEmpty())
                continue;
            ++captioned;
            const auto [border, caption] = frameAndCaption(*frame);
            const std::string name = frame->title().toStdString();
            // The border has to run between the top and the bottom of the caption, so that the
            // text sits in the line, and the caption may not start left of the frame.
            EXPECT_GT(border.top(), caption.top()) << name;
            EXPECT_LT(border.top(), caption.bottom()) << name;
            EXPECT_GE(caption.left(), border.left()) << name;
        }
    }
    // The count keeps the test from passing when captions are missing and the loop has skipped
    // their frames.
    EXPECT_EQ(captioned, 12);
}

TEST_F(TagDialogs, FontInsertsSizeScrollBarIsAsTallAsTheSizeBox) {
    start();
    const Fnt* dialog = open<Fnt>("HTMLBT");
    ASSERT_NE(dialog, nullptr);
    const QRect bar = child<QScrollBar>(dialog, "FontS").geometry();
    const QRect box = field(dialog, "Text1").geometry();
    EXPECT_EQ(bar.top(), box.top());
    EXPECT_EQ(bar.height(), box.height());
    EXPECT_GT(bar.left(), box.right());
}

QAbstractButton* swatch(QWidget* dialog, int picture) {
    // Gives null for a number that has no swatch, which the test uses to show that there is no
    // number 22.
    return dialog->findChild<QAbstractButton*>(QStringLiteral("Picture%1").arg(picture));
}

TEST_F(TagDialogs, FontColourSwatchesWriteTheirCodes) {
    start();
    Fnt* dialog = open<Fnt>("HTMLBT");
    // The swatch must replace what was typed in the field, not add to it.
    field(dialog, "Text3").setText("typed");
    click(*swatch(dialog, 4));
    EXPECT_EQ(field(dialog, "Text3").text(), "00FF33");
    click(*swatch(dialog, 1));
    EXPECT_EQ(field(dialog, "Text3").text(), "000000");
    click(*swatch(dialog, 16));
    EXPECT_EQ(field(dialog, "Text3").text(), "FF6699");
    // Choosing a colour fills in the field and leaves the dialog open.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(swatch(dialog, 22), nullptr);
    // Swatch 12 opens the strip's first row after the field; swatch 1 opens its second row.
    EXPECT_EQ(swatch(dialog, 12)->geometry(), QRect(88, 24, 17, 17));
    EXPECT_EQ(swatch(dialog, 1)->geometry(), QRect(16, 56, 17, 17));
    // The cast gives null for a parent of another class, so the assertion below also checks that
    // the field sits directly in a ColourFrame.
    const auto* fontColour = qobject_cast<ColourFrame*>(field(dialog, "Text3").parentWidget());
    ASSERT_NE(fontColour, nullptr);
    EXPECT_EQ(swatch(dialog, 12)->parentWidget(), fontColour);
    EXPECT_EQ(fontColour->title(), "Font Color");
    EXPECT_EQ(fontColour->size(), QSize(305, 89));
}

} // namespace
} // namespace quillet::testing
