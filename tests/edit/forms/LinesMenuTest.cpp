/*
 * Runs the Lines commands of the Edit menu on small texts and checks the text, the undo history
 * and the keys. Most tests go through withText, which starts the frame if needed and then refills
 * the active window, so the cases of a table share one window. The checks on canUndo rely on the
 * refilled text having no undo step of its own.
 */
#include "support/FormFixture.h"

#include <QTest>

#include <map>

namespace quillet::testing {
namespace {

class LinesMenu : public FormTest {
protected:
    frmNotePad* withText(const std::string& text, long start, long length = 0) {
        start_();
        frmNotePad* window = active();
        window->textControl().setText(text);
        window->textControl().setSelStart(start);
        window->textControl().setSelLength(length);
        return window;
    }

    // Lets withText be called repeatedly in one test without starting a second frame.
    void start_() {
        if (!frame_)
            start();
    }
};

TEST_F(LinesMenu, NoTwoItemsOfADocumentWindowShareAKey) {
    start();
    // Maps a key to the name of the first action found with it. Qt does not trigger an action
    // whose shortcut is ambiguous, so a shared key would leave both commands dead.
    std::map<QString, QString> owners;
    for (const QAction* action : active()->findChildren<QAction*>()) {
        if (action->objectName().isEmpty())
            continue;
        for (const QKeySequence& keys : action->shortcuts()) {
            const QString key = keys.toString();
            // emplace keeps the first owner and reports fresh as false for a repeat, which is
            // allowed when the action has the same name.
            const auto [at, fresh] = owners.emplace(key, action->objectName());
            EXPECT_TRUE(fresh || at->second == action->objectName())
                << key.toStdString() << " is the key of " << at->second.toStdString() << " and "
                << action->objectName().toStdString();
        }
    }
    EXPECT_EQ(owners.at(QStringLiteral("Ctrl+D")), "mnuELinesDuplicate");
}

TEST_F(LinesMenu, EachCommandWorksOnTheEditControlAsOneUndoStep) {
    // Line ends stay in their places while the lines move: sorting "b\r\nc\na\rd" orders the
    // letters, but CR LF, LF and CR still follow lines one, two and three. Duplicating the last
    // line, which has no end, adds a CR LF before the copy. Joining puts one space in place of the
    // line end and the blanks after it.
    const struct {
        const char* item;
        const char* text;
        long start;
        long length;
        const char* after;
    } cases[] = {
        {"mnuELinesDuplicate", "ab\r\ncd", 5, 0, "ab\r\ncd\r\ncd"},
        {"mnuELinesDelete", "ab\r\ncd\r\nef", 4, 0, "ab\r\nef"},
        {"mnuELinesUp", "ab\r\ncd", 5, 0, "cd\r\nab"},
        {"mnuELinesDown", "ab\ncd\r\nef", 0, 0, "cd\nab\r\nef"},
        {"mnuELinesJoin", "ab\r\n  cd", 0, 0, "ab cd"},
        {"mnuELinesSort", "b\r\nc\na\rd", 0, 0, "a\r\nb\nc\rd"},
        {"mnuELinesUpper", "abc", 1, 2, "aBC"},
        {"mnuELinesLower", "ABC", 0, 2, "abC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        frmNotePad* window = withText(c.text, c.start, c.length);
        item(window, c.item).trigger();
        EXPECT_EQ(window->textControl().text(), c.after);
        // Undo once, then nothing is left to undo: the command was exactly one step.
        window->textControl().undo();
        EXPECT_EQ(window->textControl().text(), c.text);
        EXPECT_FALSE(window->textControl().canUndo());
    }
}

TEST_F(LinesMenu, MoveLineUpAtTheFirstLineChangesNothing) {
    frmNotePad* window = withText("ab\r\ncd", 1);
    // Clears the mark that filling the window may have set, so isChanged tells of the command
    // alone.
    window->setChanged(false);
    item(window, "mnuELinesUp").trigger();
    EXPECT_EQ(window->textControl().text(), "ab\r\ncd");
    EXPECT_EQ(window->textControl().selStart(), 1);
    EXPECT_FALSE(window->textControl().canUndo());
    EXPECT_FALSE(window->isChanged());
}

TEST_F(LinesMenu, TheKeysReachTheCommandsFromTheText) {
    // The caret at 4 is in "cd". Ctrl+D then doubles "cd", which shows that the caret moved up
    // with its line.
    frmNotePad* window = withText("ab\ncd", 4);
    QTest::keyClick(&Text1(window), Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->textControl().text(), "cd\nab");
    QTest::keyClick(&Text1(window), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(window->textControl().text(), "cd\ncd\nab");
}

} // namespace
} // namespace quillet::testing
