#include "html/forms/ColourFrame.h"
#include "html/forms/Fnt.h"
#include "html/forms/IMG.h"
#include "html/forms/Lnk.h"
#include "html/forms/NewHTM.h"
#include "platform/qt/ScintillaTextControl.h"
#include "support/FormFixture.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

namespace quillet::testing {
namespace {

class TagDialogs : public FormTest {
protected:
    // Opens the dialog from the active window's HtmlEdit menu item.
    template <class Dialog> Dialog* open(const char* item) {
        active()->mnuHTML->findChild<QAction*>(QLatin1String(item))->trigger();
        return loaded<Dialog>();
    }
    // The open dialog of that kind, after deferred deletions have run.
    template <class Dialog> Dialog* loaded() {
        settle();
        const auto found = frame().findChildren<Dialog*>();
        EXPECT_LE(found.size(), 1);
        return found.isEmpty() ? nullptr : found.first();
    }
    void selectMiddle(const std::string& text, long start, long length) {
        active()->Text1->setText(text);
        active()->Text1->setSelStart(start);
        active()->Text1->setSelLength(length);
    }
    static void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }
};

TEST_F(TagDialogs, FontInsertBuildsFromItsFieldsAndReplacesTheSelection) {
    start();
    selectMiddle("a-b", 1, 1);
    Fnt* dialog = open<Fnt>("HTMLBT");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->FontS->minimum(), -7);
    EXPECT_EQ(dialog->FontS->maximum(), 7);
    EXPECT_EQ(dialog->FontS->value(), 1);
    EXPECT_EQ(dialog->Text1->text(), "+1");
    EXPECT_EQ(dialog->Text3->text(), "000000");
    EXPECT_EQ(dialog->Text2->toPlainText(), "");
    for (const auto& [value, text] : {std::pair{-7, "-7"}, {0, "0"}, {7, "+7"}, {-2, "-2"}}) {
        dialog->FontS->setValue(value);
        EXPECT_EQ(dialog->Text1->text(), text);
    }
    dialog->FBold->setChecked(true);
    dialog->FItalic->setChecked(true);
    QTest::keyClicks(dialog->Text2, "one");
    QTest::keyClick(dialog->Text2, Qt::Key_Return);
    QTest::keyClicks(dialog->Text2, "two");
    click(dialog->SSCommand2);
    EXPECT_EQ(active()->Text1->text(),
              "a<I><B><FONT SIZE=\"-2\" COLOR=\"#000000\">one\r\ntwo</FONT></B></I>b");
    EXPECT_EQ(active()->Text1->selStart(), active()->Text1->textLength() - 1);
    EXPECT_EQ(loaded<Fnt>(), nullptr);
}

TEST_F(TagDialogs, FontInsertWithNothingChanged) {
    start();
    click(open<Fnt>("HTMLBT")->SSCommand2);
    EXPECT_EQ(active()->Text1->text(), "<FONT SIZE=\"+1\" COLOR=\"#000000\"></FONT>");
}

TEST_F(TagDialogs, InsertImageForEachAlignment) {
    start();
    const std::pair<QRadioButton * IMG::*, std::string> cases[] = {
        {&IMG::SSOption1, "<IMG SRC=\"a b.gif\">"},
        {&IMG::SSOption2, "<IMG SRC=\"a b.gif\" ALIGN=\"LEFT\">"},
        {&IMG::SSOption3, "<CENTER><IMG SRC=\"a b.gif\"></CENTER>"},
        {&IMG::SSOption4, "<IMG SRC=\"a b.gif\" ALIGN=\"RIGHT\">"},
    };
    for (const auto& [option, expected] : cases) {
        selectMiddle("xSELy", 1, 3);
        IMG* dialog = open<IMG>("HTMLImage");
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->SSOption1->isChecked());
        EXPECT_EQ(dialog->Text1->text(), "");
        QTest::keyClicks(dialog->Text1, "a b.gif");
        click(dialog->*option);
        click(dialog->SSCommand1);
        EXPECT_EQ(active()->Text1->text(), "x" + expected + "y");
        EXPECT_EQ(loaded<IMG>(), nullptr);
    }
}

TEST_F(TagDialogs, InsertLinkFromLocationAndTitle) {
    start();
    Lnk* dialog = open<Lnk>("HTMLLink");
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(dialog->Text1, "<b \"x\">");
    QTest::keyClicks(dialog->Text2, "Home");
    click(dialog->SSCommand1);
    EXPECT_EQ(active()->Text1->text(), "<A HREF=\"<b \"x\">\">Home</A>");
    EXPECT_EQ(loaded<Lnk>(), nullptr);
}

TEST_F(TagDialogs, ChoosingTheItemAgainBringsTheSameDialogWithItsFields) {
    start();
    Fnt* font = open<Fnt>("HTMLBT");
    QTest::keyClicks(font->Text2, "kept");
    font->FBold->setChecked(true);
    EXPECT_EQ(open<Fnt>("HTMLBT"), font);
    EXPECT_EQ(font->Text2->toPlainText(), "kept");
    EXPECT_TRUE(font->FBold->isChecked());

    Lnk* link = open<Lnk>("HTMLLink");
    QTest::keyClicks(link->Text1, "here");
    frame().NewDocument();
    EXPECT_EQ(open<Lnk>("HTMLLink"), link);
    EXPECT_EQ(link->Text1->text(), "here");
}

TEST_F(TagDialogs, CancelAndTheCloseBoxInsertNothingAndTheNextOpeningStartsFresh) {
    start();
    active()->Text1->setText("text");
    Fnt* font = open<Fnt>("HTMLBT");
    font->FontS->setValue(5);
    click(font->SSCommand3);
    EXPECT_EQ(loaded<Fnt>(), nullptr);
    EXPECT_EQ(open<Fnt>("HTMLBT")->Text1->text(), "+1");
    loaded<Fnt>()->close();

    IMG* image = open<IMG>("HTMLImage");
    QTest::keyClicks(image->Text1, "pic.gif");
    click(image->SSOption4);
    image->close();
    EXPECT_EQ(loaded<IMG>(), nullptr);
    image = open<IMG>("HTMLImage");
    EXPECT_EQ(image->Text1->text(), "");
    EXPECT_TRUE(image->SSOption1->isChecked());
    click(image->SSCommand2);

    Lnk* link = open<Lnk>("HTMLLink");
    QTest::keyClicks(link->Text2, "title");
    click(link->SSCommand2);
    EXPECT_EQ(open<Lnk>("HTMLLink")->Text2->text(), "");
    EXPECT_EQ(active()->Text1->text(), "text");
}

TEST_F(TagDialogs, InsertWithNoDocumentOpenSaysSoAndKeepsTheDialog) {
    start();
    Fnt* font = open<Fnt>("HTMLBT");
    IMG* image = open<IMG>("HTMLImage");
    Lnk* link = open<Lnk>("HTMLLink");
    QTest::keyClicks(font->Text2, "content");
    QTest::keyClicks(image->Text1, "pic.gif");
    QTest::keyClicks(link->Text1, "page.htm");
    closeWindow(active());
    ASSERT_EQ(frame().activeTextControl(), nullptr);

    const std::pair<QPushButton*, QString> inserts[] = {
        {font->SSCommand2, "Fnt"}, {image->SSCommand1, "IMG"}, {link->SSCommand1, "Lnk"}};
    for (const auto& [insert, name] : inserts) {
        click(insert);
        settle();
        ASSERT_FALSE(services.messageBox.shown.empty()) << name.toStdString();
        EXPECT_EQ(services.messageBox.shown.back().text, "No document is open.");
        EXPECT_EQ(services.messageBox.shown.back().title, "Quillet");
    }
    EXPECT_EQ(services.messageBox.shown.size(), 3u);
    EXPECT_EQ(loaded<Fnt>(), font);
    EXPECT_EQ(loaded<IMG>(), image);
    EXPECT_EQ(loaded<Lnk>(), link);
    EXPECT_EQ(font->Text2->toPlainText(), "content");
    EXPECT_EQ(image->Text1->text(), "pic.gif");
    EXPECT_EQ(link->Text1->text(), "page.htm");

    frame().NewDocument();
    click(link->SSCommand1);
    EXPECT_EQ(active()->Text1->text(), "<A HREF=\"page.htm\"></A>");
}

TEST_F(TagDialogs, AreFixedSizeTopmostToolWindowsCentredOnTheScreen) {
    start();
    const QWidget* dialogs[] = {open<Fnt>("HTMLBT"), open<IMG>("HTMLImage"), open<Lnk>("HTMLLink")};
    frame().NEWHTMLMDI->trigger();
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
        EXPECT_EQ(dialog->minimumSize(), size);
        EXPECT_EQ(dialog->maximumSize(), size);
        EXPECT_EQ(dialog->windowType(), Qt::Tool);
        EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
        EXPECT_FALSE(dialog->isModal());
        EXPECT_EQ(dialog->pos(), QPoint((screen.width() - size.width()) / 2,
                                        (screen.height() - size.height()) / 2));
    }
}

QAbstractButton* swatch(QWidget* dialog, int picture) {
    return dialog->findChild<QAbstractButton*>(QStringLiteral("Picture%1").arg(picture));
}

TEST_F(TagDialogs, FontColourSwatchesWriteTheirCodes) {
    start();
    Fnt* dialog = open<Fnt>("HTMLBT");
    dialog->Text3->setText("typed");
    click(swatch(dialog, 4));
    EXPECT_EQ(dialog->Text3->text(), "00FF33");
    click(swatch(dialog, 1));
    EXPECT_EQ(dialog->Text3->text(), "000000");
    click(swatch(dialog, 16));
    EXPECT_EQ(dialog->Text3->text(), "FF6699");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(swatch(dialog, 22), nullptr);
    // Swatch 12 opens the strip's first row after the field; swatch 1 opens its second row.
    EXPECT_EQ(swatch(dialog, 12)->geometry(), QRect(88, 24, 17, 17));
    EXPECT_EQ(swatch(dialog, 1)->geometry(), QRect(16, 56, 17, 17));
    EXPECT_EQ(swatch(dialog, 12)->parentWidget(), dialog->Text3->parentWidget());
    EXPECT_EQ(dialog->fontColour->title(), "Font Color");
    EXPECT_EQ(dialog->fontColour->size(), QSize(305, 89));
}

} // namespace
} // namespace quillet::testing
