#include "html/forms/ColourFrame.h"
#include "html/forms/NewHTM.h"
#include "platform/qt/ScintillaTextControl.h"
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
    NewHTM* dialog() {
        settle();
        const auto found = frame().findChildren<NewHTM*>();
        EXPECT_LE(found.size(), 1);
        return found.isEmpty() ? nullptr : found.first();
    }
    NewHTM* openFromFrame() {
        frame().NEWHTMLMDI->trigger();
        return dialog();
    }
    NewHTM* openFromWindow() {
        active()->NEWHTMLMM->trigger();
        return dialog();
    }
    static void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }
    QAbstractButton* swatch(int picture) {
        return dialog()->findChild<QAbstractButton*>(QStringLiteral("Picture%1").arg(picture));
    }
    bool shown(QToolButton* button) { return !button->isHidden(); }
};

TEST_F(NewHtml, CreateWithTheInitialFieldsOpensTheSkeletonUnchanged) {
    start();
    NewHTM* form = openFromWindow();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "New HTML Document");
    const std::pair<QLineEdit*, QString> fields[] = {{form->Text1, ""},
                                                     {form->Text2, "000000"},
                                                     {form->Text3, "FFFFFF"},
                                                     {form->Text5, "0000FF"},
                                                     {form->Text4, ""}};
    for (const auto& [field, initial] : fields)
        EXPECT_EQ(field->text(), initial) << field->objectName().toStdString();
    click(form->SSCommand2);
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(captions(), (std::vector<std::string>{"Untitled", "Untitled.HTML"}));
    EXPECT_EQ(active()->Tag(), "2");
    EXPECT_EQ(active()->Text1->text(), kInitialHtmlPage);
    EXPECT_FALSE(frame().documents().changed(2));
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(NewHtml, TheFieldsGoIntoThePageAsTyped) {
    start();
    NewHTM* form = openFromFrame();
    QTest::keyClicks(form->Text1, "My \"Page\"");
    form->Text2->setText("#FF0000");
    form->Text3->clear();
    QTest::keyClicks(form->Text4, "back.gif");
    click(form->SSCommand2);
    const std::string page = active()->Text1->text();
    EXPECT_EQ(
        page.substr(0, page.find("<PRE>")),
        "<HTML>\r\n"
        "<HEAD><TITLE>My \"Page\"</TITLE></HEAD>\r\n"
        "<BODY TEXT=\"##FF0000\" BGCOLOR=\"#\" LINK=\"#0000FF\" BACKGROUND=\"back.gif\">\r\n");
}

TEST_F(NewHtml, CreatingTwiceGivesTwoSlotsBothUntitledHtml) {
    start();
    click(openFromWindow()->SSCommand2);
    click(openFromWindow()->SSCommand2);
    EXPECT_EQ(captions(), (std::vector<std::string>{"Untitled", "Untitled.HTML", "Untitled.HTML"}));
    ASSERT_NE(frame().documentInSlot(2), nullptr);
    ASSERT_NE(frame().documentInSlot(3), nullptr);
    EXPECT_EQ(frame().documentInSlot(2)->Tag(), "2");
    EXPECT_EQ(frame().documentInSlot(3)->Tag(), "3");
    EXPECT_EQ(frame().documentInSlot(3), active());
    EXPECT_EQ(frame().documentInSlot(2)->Text1->text(), kInitialHtmlPage);
}

TEST_F(NewHtml, WithNoDocumentOpenCreateShowsTheClipboardAndPrintButtonsButNotSave) {
    start();
    closeWindow(active());
    ASSERT_TRUE(frame().SSCommand7->isHidden());
    click(openFromFrame()->SSCommand2);
    EXPECT_EQ(captions(), std::vector<std::string>{"Untitled.HTML"});
    EXPECT_EQ(active()->Tag(), "1");
    EXPECT_FALSE(shown(frame().SSCommand7));
    for (QToolButton* button :
         {frame().SSCommand3, frame().SSCommand4, frame().SSCommand5, frame().SSCommand6})
        EXPECT_TRUE(shown(button)) << button->objectName().toStdString();
}

TEST_F(NewHtml, CancelAndTheCloseBoxCreateNothingAndTheNextOpeningStartsFresh) {
    start();
    NewHTM* form = openFromFrame();
    QTest::keyClicks(form->Text1, "Title");
    EXPECT_EQ(openFromWindow(), form);
    EXPECT_EQ(form->Text1->text(), "Title");
    click(form->SSCommand1);
    EXPECT_EQ(dialog(), nullptr);
    form = openFromFrame();
    EXPECT_EQ(form->Text1->text(), "");
    click(swatch(5));
    form->close();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(openFromFrame()->Text2->text(), "000000");
    EXPECT_EQ(captions(), std::vector<std::string>{"Untitled"});
}

TEST_F(NewHtml, EachColourFrameHasItsOwnSwatchesAndField) {
    start();
    NewHTM* form = openFromFrame();
    form->Text2->setText("typed");
    struct Case {
        int picture;
        QLineEdit* changed;
        QString code;
    };
    // Swatch n is Picture n, n + 21 and n + 42 in the three frames: 4 is green, 1 black.
    const Case cases[] = {
        {4, form->Text2, "00FF33"},  {25, form->Text3, "00FF33"}, {46, form->Text5, "00FF33"},
        {1, form->Text2, "000000"},  {22, form->Text3, "000000"}, {63, form->Text5, "009999"},
        {32, form->Text3, "00FFFF"},
    };
    QLineEdit* const fields[] = {form->Text2, form->Text3, form->Text5};
    for (const Case& c : cases) {
        QStringList expected;
        for (QLineEdit* field : fields)
            expected << (field == c.changed ? c.code : field->text());
        click(swatch(c.picture));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(fields[i]->text(), expected[i]) << c.picture;
    }
    EXPECT_EQ(swatch(64), nullptr);
}

TEST_F(NewHtml, TheGridsStandInTheirFrames) {
    start();
    NewHTM* form = openFromFrame();
    const std::pair<ColourFrame*, int> frames[] = {
        {form->foregroundColour, 0}, {form->backgroundColour, 21}, {form->linkColour, 42}};
    const QStringList titles = {"Foreground Color", "Background Color", "Link Color"};
    int index = 0;
    for (const auto& [frame, offset] : frames) {
        EXPECT_EQ(frame->title(), titles[index++]);
        EXPECT_EQ(frame->size(), QSize(153, 161));
        EXPECT_EQ(frame->field()->geometry(), QRect(8, 24, 89, 19));
        // Swatch 12 leads the first row, 15 ends it, 5 ends the last row of four.
        EXPECT_EQ(swatch(12 + offset)->parentWidget(), frame);
        EXPECT_EQ(swatch(12 + offset)->geometry(), QRect(8, 56, 17, 17));
        EXPECT_EQ(swatch(15 + offset)->geometry(), QRect(128, 56, 17, 17));
        EXPECT_EQ(swatch(5 + offset)->geometry(), QRect(80, 128, 17, 17));
    }
    EXPECT_LT(form->foregroundColour->x(), form->backgroundColour->x());
    EXPECT_LT(form->backgroundColour->x(), form->linkColour->x());
}

} // namespace
} // namespace quillet::testing
