/*
 * Drives the New HTML form from its opening to the page it creates. The fixture opens it from the
 * frame or from a window's menu, finds its controls by object name, and clicks them with simulated
 * mouse clicks. The tests compare the resulting page, caption, slot and tool buttons with what was
 * typed or picked, and check that cancelling creates nothing. The last two cover the colour
 * frames, whose swatches are numbered straight through the three grids.
 */
#include "html/forms/ColourFrame.h"
#include "html/forms/NewHTM.h"
#include "support/ExpectedHtml.h"
#include "support/FormFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace quillet::testing {
namespace {

class NewHtml : public FormTest {
protected:
    // Gives null when no form is open, which the tests use to see that it has closed. There must
    // never be two at once, whichever menu it was opened from.
    NewHTM* dialog() {
        settle();
        const auto found = frame().findChildren<NewHTM*>();
        EXPECT_LE(found.size(), 1);
        return found.isEmpty() ? nullptr : found.first();
    }
    NewHTM* openFromFrame() {
        frameItem("NEWHTMLMDI").trigger();
        return dialog();
    }
    NewHTM* openFromWindow() {
        item(active(), "NEWHTMLMM").trigger();
        return dialog();
    }
    static void click(QWidget& control) { QTest::mouseClick(&control, Qt::LeftButton); }
    static QLineEdit& field(const NewHTM* form, const char* name) {
        return child<QLineEdit>(form, name);
    }
    static QPushButton& create(const NewHTM* form) {
        return child<QPushButton>(form, "SSCommand2");
    }
    static QPushButton& cancel(const NewHTM* form) {
        return child<QPushButton>(form, "SSCommand1");
    }
    // Null when the form has no such picture. The form itself must be open, since it is looked up
    // anew on each call.
    QAbstractButton* swatch(int picture) {
        return dialog()->findChild<QAbstractButton*>(QStringLiteral("Picture%1").arg(picture));
    }
    // The colour frame with the caption.
    static ColourFrame& colourFrame(const NewHTM* form, const QString& caption) {
        for (ColourFrame* frame : form->findChildren<ColourFrame*>())
            if (frame->title() == caption)
                return *frame;
        // The function returns a reference and so has no null to give; the exception fails the
        // test with the missing caption in its message.
        throw std::runtime_error("no colour frame " + caption.toStdString());
    }
    // isHidden asks whether the button itself was hidden, so the answer does not depend on the
    // main window being on screen.
    bool shown(const char* name) { return !button(name).isHidden(); }
};

TEST_F(NewHtml, CreateWithTheInitialFieldsOpensTheSkeletonUnchanged) {
    start();
    NewHTM* form = openFromWindow();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "New HTML Document");
    const std::pair<const char*, QString> fields[] = {{"Text1", ""},
                                                      {"Text2", "000000"},
                                                      {"Text3", "FFFFFF"},
                                                      {"Text5", "0000FF"},
                                                      {"Text4", ""}};
    for (const auto& [name, initial] : fields)
        EXPECT_EQ(field(form, name).text(), initial) << name;
    click(create(form));
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(captions(), (std::vector<std::string>{"Untitled", "Untitled.HTML"}));
    EXPECT_EQ(active()->slot(), 2);
    // With the fields left alone the page must equal the stored skeleton, character for character.
    EXPECT_EQ(activeText().text(), kInitialHtmlPage);
    // A freshly created page does not count as changed, although its text did not come from a
    // file.
    EXPECT_FALSE(changedInSlot(2));
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(NewHtml, TheFieldsGoIntoThePageAsTyped) {
    start();
    NewHTM* form = openFromFrame();
    QTest::keyClicks(&field(form, "Text1"), "My \"Page\"");
    // The page puts a "#" of its own before each colour code. A typed "#FF0000" therefore comes
    // out as "##FF0000", and the cleared field leaves a lone "#".
    field(form, "Text2").setText("#FF0000");
    field(form, "Text3").clear();
    QTest::keyClicks(&field(form, "Text4"), "back.gif");
    click(create(form));
    const std::string page = activeText().text();
    // Only the part before "<PRE>" is compared, as that is where the fields go. The quotes in the
    // title stay as typed, and the untouched Text5 supplies the link colour.
    EXPECT_EQ(
        page.substr(0, page.find("<PRE>")),
        "<HTML>\r\n"
        "<HEAD><TITLE>My \"Page\"</TITLE></HEAD>\r\n"
        "<BODY TEXT=\"##FF0000\" BGCOLOR=\"#\" LINK=\"#0000FF\" BACKGROUND=\"back.gif\">\r\n");
}

TEST_F(NewHtml, CreatingTwiceGivesTwoSlotsBothUntitledHtml) {
    start();
    click(create(openFromWindow()));
    click(create(openFromWindow()));
    // The captions do not number the pages; only the slot tells the two apart.
    EXPECT_EQ(captions(), (std::vector<std::string>{"Untitled", "Untitled.HTML", "Untitled.HTML"}));
    ASSERT_NE(documentInSlot(2), nullptr);
    ASSERT_NE(documentInSlot(3), nullptr);
    EXPECT_EQ(documentInSlot(3), active());
    EXPECT_EQ(documentInSlot(2)->textControl().text(), kInitialHtmlPage);
}

TEST_F(NewHtml, WithNoDocumentOpenCreateShowsTheClipboardAndPrintButtonsButNotSave) {
    start();
    closeWindow(active());
    // The button has to be hidden beforehand, or finding it hidden after Create would show
    // nothing.
    ASSERT_FALSE(shown("SSCommand7"));
    click(create(openFromFrame()));
    EXPECT_EQ(captions(), std::vector<std::string>{"Untitled.HTML"});
    // Closing the only window freed slot 1, and the new page takes it.
    EXPECT_EQ(active()->slot(), 1);
    EXPECT_FALSE(shown("SSCommand7"));
    for (const char* name : {"SSCommand3", "SSCommand4", "SSCommand5", "SSCommand6"})
        EXPECT_TRUE(shown(name)) << name;
}

TEST_F(NewHtml, CancelAndTheCloseBoxCreateNothingAndTheNextOpeningStartsFresh) {
    start();
    NewHTM* form = openFromFrame();
    QTest::keyClicks(&field(form, "Text1"), "Title");
    // Asking for the form while it is open gives the same one, with the title typed so far still
    // in it.
    EXPECT_EQ(openFromWindow(), form);
    EXPECT_EQ(field(form, "Text1").text(), "Title");
    click(cancel(form));
    EXPECT_EQ(dialog(), nullptr);
    // After Cancel the next form starts from empty fields.
    form = openFromFrame();
    EXPECT_EQ(field(form, "Text1").text(), "");
    // The close box is tried with a picked colour instead of typed text; the pick must not show up
    // in the form opened after it.
    click(*swatch(5));
    form->close();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(field(openFromFrame(), "Text2").text(), "000000");
    EXPECT_EQ(captions(), std::vector<std::string>{"Untitled"});
}

TEST_F(NewHtml, EachColourFrameHasItsOwnSwatchesAndField) {
    start();
    NewHTM* form = openFromFrame();
    QLineEdit* const fields[] = {&field(form, "Text2"), &field(form, "Text3"),
                                 &field(form, "Text5")};
    // A swatch replaces whatever is in its field, typed text included; the first case below clicks
    // over this.
    fields[0]->setText("typed");
    struct Case {
        int picture;
        QLineEdit* changed;
        QString code;
    };
    // Swatch n is Picture n, n + 21 and n + 42 in the three frames: 4 is green, 1 black.
    const Case cases[] = {
        {4, fields[0], "00FF33"},  {25, fields[1], "00FF33"}, {46, fields[2], "00FF33"},
        {1, fields[0], "000000"},  {22, fields[1], "000000"}, {63, fields[2], "009999"},
        {32, fields[1], "00FFFF"},
    };
    for (const Case& c : cases) {
        // The expected texts are taken before the click, with the new code only in the one field
        // that should change. A swatch that wrote to another frame's field would be caught.
        QStringList expected;
        for (QLineEdit* colour : fields)
            expected << (colour == c.changed ? c.code : colour->text());
        click(*swatch(c.picture));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(fields[i]->text(), expected[i]) << c.picture;
    }
    // Three frames of 21 swatches end at Picture63.
    EXPECT_EQ(swatch(64), nullptr);
}

TEST_F(NewHtml, TheGridsStandInTheirFrames) {
    start();
    NewHTM* form = openFromFrame();
    ColourFrame& foreground = colourFrame(form, "Foreground Color");
    ColourFrame& background = colourFrame(form, "Background Color");
    ColourFrame& link = colourFrame(form, "Link Color");
    // The offset is added to a swatch number of the first frame to get its counterpart: 12 becomes
    // 33 in the second and 54 in the third.
    const std::pair<ColourFrame*, int> frames[] = {
        {&foreground, 0}, {&background, 21}, {&link, 42}};
    for (const auto& [frame, offset] : frames) {
        SCOPED_TRACE(frame->title().toStdString());
        EXPECT_EQ(frame->size(), QSize(153, 161));
        EXPECT_EQ(frame->field()->geometry(), QRect(8, 24, 89, 19));
        // Swatch 12 leads the first row, 15 ends it, 5 ends the last row of four.
        EXPECT_EQ(swatch(12 + offset)->parentWidget(), frame);
        // A widget's geometry is relative to its parent, so the same rectangles hold in each of
        // the three frames.
        EXPECT_EQ(swatch(12 + offset)->geometry(), QRect(8, 56, 17, 17));
        EXPECT_EQ(swatch(15 + offset)->geometry(), QRect(128, 56, 17, 17));
        EXPECT_EQ(swatch(5 + offset)->geometry(), QRect(80, 128, 17, 17));
    }
    // From left to right the order is foreground, background, link, the same as that of the swatch
    // numbers.
    EXPECT_LT(foreground.x(), background.x());
    EXPECT_LT(background.x(), link.x());
}

} // namespace
} // namespace quillet::testing
