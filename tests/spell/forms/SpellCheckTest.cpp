#include "spell/forms/SpellCheck.h"

#include "platform/qt/ScintillaTextControl.h"
#include "platform/qt/Twips.h"
#include "support/FormFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <functional>

namespace quillet::testing {
namespace {

class SpellChecker : public FormTest {
protected:
    // Starts the program with these lines in the word list and waits until it is loaded.
    void startWith(const std::string& wordList) {
        writeFileBytes(home.file("ql_spell.dat"), wordList);
        start();
        waitUntil([this] { return checker().loaded(); });
    }
    SpellCheck& checker() { return *frame().spellChecker(); }
    QString status() { return checker().Label1->text(); }
    QStringList enabledButtons() {
        QStringList names;
        for (QPushButton* b : {checker().cmdAdd, checker().cmdChange, checker().cmdIgnore,
                               checker().cmdStart, checker().cmdExit})
            if (b->isEnabled())
                names << b->objectName();
        return names;
    }
    static void waitUntil(const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 10000)
            QApplication::processEvents();
        ASSERT_TRUE(done());
    }
    // Lets the pass run until a word waits or the pass is over.
    void waitForPass() {
        waitUntil([this] { return status() == "Not Recognized" || status() == "Done Searching"; });
    }
    void typeDocument(const std::string& text) {
        active()->Text1->setText(text);
        frame().documents().setChanged(active()->slot(), false);
    }
    std::string document() { return active()->Text1->text(); }
};

TEST_F(SpellChecker, IsMadeHiddenAtStartUpAndLoadsTheDictionary) {
    writeFileBytes(home.file("ql_spell.dat"), "CAT\r\nDOG\r\ncat\r\n");
    frame_ = std::make_unique<frmMDI>(services.platform());
    frame_->startUp("");
    ASSERT_NE(frame().spellChecker(), nullptr);
    EXPECT_EQ(status(), "Loading Dictionary...");
    EXPECT_TRUE(enabledButtons().isEmpty());
    waitUntil([this] { return checker().loaded(); });

    SpellCheck& dialog = checker();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.windowTitle(), "Spell Checker");
    EXPECT_EQ(status(), "Ready...");
    EXPECT_EQ(enabledButtons(), (QStringList{"cmdStart", "cmdExit"}));
    EXPECT_TRUE(dialog.Text1->isEnabled());
    EXPECT_TRUE(dialog.Text1->text().isEmpty());
    EXPECT_EQ(dialog.dictionary().size(), 3);
    EXPECT_EQ(dialog.dictionary().count(9), 1);

    EXPECT_EQ(dialog.size(), QSize(twips(6135), twips(1290)));
    EXPECT_EQ(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    const struct {
        QWidget* control;
        QString caption;
        QRect box;
        QString family;
        double points;
    } controls[] = {
        {dialog.Label1, "Ready...", twipsRect(240, 120, 3015, 375), "Arial", 9.75},
        {dialog.Text1, "", twipsRect(120, 480, 5895, 315), "Arial", 8.25},
        {dialog.cmdAdd, "Add", twipsRect(120, 840, 735, 375), "Arial", 8.25},
        {dialog.cmdChange, "Change", twipsRect(1080, 840, 855, 375), "MS Sans Serif", 8.25},
        {dialog.cmdIgnore, "Ignore", twipsRect(2160, 840, 855, 375), "Arial", 8.25},
        {dialog.cmdStart, "Start", twipsRect(3360, 840, 1215, 375), "Arial", 8.25},
        {dialog.cmdExit, "Exit", twipsRect(4680, 840, 1215, 375), "Arial", 8.25},
    };
    for (const auto& c : controls) {
        const QString name = c.control->objectName();
        if (auto* button = qobject_cast<QPushButton*>(c.control)) {
            EXPECT_EQ(button->text(), c.caption) << name.toStdString();
        }
        EXPECT_EQ(c.control->geometry(), c.box) << name.toStdString();
        EXPECT_EQ(c.control->font().family(), c.family) << name.toStdString();
        EXPECT_EQ(c.control->font().pointSizeF(), c.points) << name.toStdString();
        EXPECT_TRUE(c.control->font().bold()) << name.toStdString();
    }
}

TEST_F(SpellChecker, AMissingWordListLeavesTheDictionaryEmpty) {
    start();
    waitUntil([this] { return checker().loaded(); });
    EXPECT_EQ(status(), "Ready...");
    EXPECT_EQ(checker().dictionary().size(), 0);
    typeDocument("the cat\r\n");
    checker().cmdStart->click();
    waitForPass();
    EXPECT_EQ(checker().Text1->text(), "the ");
}

TEST_F(SpellChecker, ShowsJustAboveTheFrameOrCentred) {
    startWith("CAT\r\n");
    const QRect screen = frame().screen()->geometry();
    frame().move(screen.left() + 200, screen.top() + 300);
    settle();
    active()->SpellMenu->trigger();
    settle();
    SpellCheck& dialog = checker();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(dialog.pos(), frame().frameGeometry().topLeft() - QPoint(0, twips(1620)));

    dialog.cmdExit->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    frame().move(screen.left() + 200, screen.top() + twips(1650));
    settle();
    active()->SpellMenu->trigger();
    settle();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.pos(), QPoint(screen.left() + (screen.width() - dialog.width()) / 2,
                                   screen.top() + (screen.height() - dialog.height()) / 2));
}

TEST_F(SpellChecker, RefusesToClose) {
    startWith("CAT\r\n");
    active()->SpellMenu->trigger();
    settle();
    EXPECT_FALSE(checker().close());
    settle();
    EXPECT_TRUE(checker().isVisible());
    EXPECT_EQ(status(), "Ready...");
    EXPECT_EQ(enabledButtons(), (QStringList{"cmdStart", "cmdExit"}));
}

TEST_F(SpellChecker, StopsAtEachUnknownWordUntilIgnored) {
    startWith("GO\r\n");
    typeDocument("Why go?\r\n");
    active()->SpellMenu->trigger();
    SpellCheck& dialog = checker();
    dialog.cmdStart->click();
    waitForPass();
    EXPECT_EQ(status(), "Not Recognized");
    EXPECT_EQ(dialog.Text1->text(), "Why ");
    EXPECT_EQ(active()->Text1->selText(), "Why ");
    EXPECT_EQ(enabledButtons(), (QStringList{"cmdAdd", "cmdChange", "cmdIgnore", "cmdExit"}));

    dialog.cmdIgnore->click();
    EXPECT_EQ(status(), "Searching Document");
    EXPECT_EQ(enabledButtons(), (QStringList{"cmdIgnore", "cmdExit"}));
    waitForPass();
    EXPECT_EQ(status(), "Not Recognized");
    EXPECT_EQ(dialog.Text1->text(), "go?");

    dialog.cmdIgnore->click();
    waitForPass();
    EXPECT_EQ(status(), "Done Searching");
    EXPECT_EQ(enabledButtons(), (QStringList{"cmdStart", "cmdExit"}));
    EXPECT_EQ(dialog.Text1->text(), "go?");
    EXPECT_EQ(document(), "Why go?\r\n");
    EXPECT_FALSE(frame().documents().changed(active()->slot()));
}

TEST_F(SpellChecker, ChangeReplacesTheWordWithTheWordBox) {
    startWith("I\r\nA\r\nMAIL\r\nNEXT\r\n");
    const struct {
        const char* before;
        const char* reported;
        const char* typed;
        const char* after;
    } cases[] = {
        {"I recieve mail\r\n", "recieve ", "receive ", "I receive  mail\r\n"},
        {"a wrod\r\nnext\r\n", "wrod", "word", "a word \r\nnext\r\n"},
    };
    for (const auto& c : cases) {
        typeDocument(c.before);
        checker().cmdStart->click();
        waitForPass();
        ASSERT_EQ(checker().Text1->text(), c.reported);
        checker().Text1->setText(c.typed);
        checker().cmdChange->click();
        EXPECT_EQ(enabledButtons(), (QStringList{"cmdIgnore", "cmdExit"}));
        waitForPass();
        EXPECT_EQ(status(), "Done Searching") << c.before;
        EXPECT_EQ(document(), c.after);
        EXPECT_TRUE(frame().documents().changed(active()->slot()));
    }
}

TEST_F(SpellChecker, AddKeepsTheWordForLaterPasses) {
    startWith("HERE\r\n");
    typeDocument("qwerty here\r\n");
    checker().cmdStart->click();
    waitForPass();
    ASSERT_EQ(checker().Text1->text(), "qwerty ");
    checker().cmdAdd->click();
    EXPECT_EQ(enabledButtons(), (QStringList{"cmdExit"}));
    waitForPass();
    EXPECT_EQ(status(), "Done Searching");
    EXPECT_EQ(readFileBytes(home.file("ql_spell.dat")), "HERE\r\nQWERTY\r\n");

    checker().cmdStart->click();
    waitForPass();
    EXPECT_EQ(status(), "Done Searching");
}

TEST_F(SpellChecker, ExitWhileAWordWaitsKeepsItWaitingUntilShownAgain) {
    startWith("CAT\r\n");
    typeDocument("one two cat\r\n");
    active()->SpellMenu->trigger();
    SpellCheck& dialog = checker();
    dialog.cmdStart->click();
    waitForPass();
    ASSERT_EQ(dialog.Text1->text(), "one ");

    dialog.cmdExit->click();
    settle();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.passState(), SpellCheckPass::State::Waiting);
    EXPECT_EQ(status(), "Not Recognized");

    active()->SpellMenu->trigger();
    settle();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Text1->text(), "one ");
    EXPECT_EQ(enabledButtons(),
              (QStringList{"cmdAdd", "cmdChange", "cmdIgnore", "cmdStart", "cmdExit"}));

    // The stop request of Exit ends the pass once the word is decided: two is never reported.
    dialog.cmdIgnore->click();
    waitForPass();
    EXPECT_EQ(status(), "Done Searching");
    EXPECT_EQ(dialog.Text1->text(), "one ");
}

TEST_F(SpellChecker, StartWithoutADocumentWindowEndsAtOnce) {
    startWith("CAT\r\n");
    closeWindow(active());
    ASSERT_EQ(frame().activeTextControl(), nullptr);
    checker().cmdStart->click();
    EXPECT_EQ(status(), "Done Searching");
    EXPECT_EQ(enabledButtons(), (QStringList{"cmdStart", "cmdExit"}));
}

TEST_F(SpellChecker, SurvivesTheWindowClosingUnderAWaitingWord) {
    startWith("CAT\r\n");
    typeDocument("dgo cat\r\n");
    checker().cmdStart->click();
    waitForPass();
    ASSERT_EQ(status(), "Not Recognized");
    closeWindow(active());
    checker().cmdChange->click();
    waitForPass();
    EXPECT_EQ(status(), "Done Searching");
}

TEST_F(SpellChecker, LetsOtherEventsRunDuringALongPass) {
    startWith("WORD\r\n");
    std::string text;
    while (text.size() < 4000000)
        text += "word word word\r\n";
    typeDocument(text);
    checker().cmdStart->click();
    bool otherEventRan = false;
    QTimer::singleShot(0, [&otherEventRan] { otherEventRan = true; });
    waitUntil([&otherEventRan] { return otherEventRan; });
    EXPECT_EQ(status(), "Searching Document");
    EXPECT_FALSE(checker().cmdStart->isEnabled());
    waitForPass();
    EXPECT_EQ(status(), "Done Searching");
    EXPECT_EQ(active()->Text1->selStart(), active()->Text1->textLength());
}

} // namespace
} // namespace quillet::testing
