/*
 * Drives the Find All window as a user would: files are opened in note pad windows, the menu item
 * brings the window up, and its fields and button start the search. The results are read from the
 * list's model and the count label, and double clicks are checked by the active window and its
 * selection. The helpers look up controls by name, and each test calls findAll before it reads the
 * list.
 */
#include "edit/forms/FindAllWindow.h"
#include "edit/forms/HitListModel.h"
#include "support/FormFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

namespace quillet::testing {
namespace {

class FindAllDialog : public FormTest {
protected:
    FindAllWindow* dialog() { return ToolWindow::loadedIn<FindAllWindow>(frame()); }
    template <class Control> Control& control(const char* name) {
        return child<Control>(dialog(), name);
    }
    // Writes the bytes as they stand, so a test picks the encoding through them. The window
    // returned is the one that is active after loading.
    frmNotePad* open(const char* name, const std::string& bytes) {
        writeFileBytes(home.file(name), bytes);
        frame().LoadFileIntoDocument(home.file(name));
        return active();
    }
    // The menu item is triggered on the active note pad window. The check box is set on each call,
    // so an earlier expression search has no effect on a later plain one.
    void findAll(const QString& text, bool expression = false) {
        item(active(), "mnuSFindAll").trigger();
        control<QLineEdit>("Text1").setText(text);
        control<QCheckBox>("chkRegularExpression").setChecked(expression);
        control<QPushButton>("cmdFindAll").click();
    }
    QTreeView& list() { return control<QTreeView>("lstHits"); }
    QStringList row(int index) {
        QStringList cells;
        for (int column = 0; column < HitListModel::ColumnCount; ++column)
            cells << list().model()->index(index, column).data().toString();
        // The mark is a point holding the hit's start as x and its length as y, counted in
        // characters of the displayed text.
        const QPoint mark = list()
                                .model()
                                ->index(index, HitListModel::TextColumn)
                                .data(HitListModel::MarkRole)
                                .toPoint();
        // Adds the marked part as an extra last cell: the mark (4, 4) in "one café" gives "café".
        // The last cell read before this has to be the text column.
        cells << cells.last().mid(mark.x(), mark.y());
        return cells;
    }
    // Emits the list's signal directly, so no mouse position or visible row is needed.
    void doubleClick(int index) {
        emit list().doubleClicked(list().model()->index(index, HitListModel::TextColumn));
    }
};

TEST_F(FindAllDialog, ListsTheHitsOfEveryWindowAndShowsOneOnADoubleClick) {
    start();
    frmNotePad* first = open("a.txt", "one caf\xc3\xa9\r\ntwo CAF\xc3\x89 three\r\n");
    frmNotePad* second = open("b.txt", "\x80 caf\xe9\r\n");
    const QString a = QString::fromStdString(first->caption());
    const QString b = QString::fromStdString(second->caption());
    findAll(QString::fromUtf8("café"));
    ASSERT_EQ(list().model()->rowCount(), 3);
    EXPECT_EQ(row(0),
              QStringList({a, "1", QString::fromUtf8("one café"), QString::fromUtf8("café")}));
    EXPECT_EQ(row(1), QStringList({a, "2", QString::fromUtf8("two CAFÉ three"),
                                   QString::fromUtf8("CAFÉ")}));
    EXPECT_EQ(row(2),
              QStringList({b, "1", QString::fromUtf8("€ café"), QString::fromUtf8("café")}));
    EXPECT_EQ(control<QLabel>("lblCount").text(), "3 hits in 2 windows.");

    doubleClick(1);
    EXPECT_EQ(active(), first);
    // Counted in bytes: the first line takes 9 with its two-byte é, CR LF takes 2 and "two " takes
    // 4.
    EXPECT_EQ(first->textControl().selStart(), 15);
    EXPECT_EQ(first->textControl().selText(), "CAF\xc3\x89");
    doubleClick(2);
    EXPECT_EQ(active(), second);
    // The second document keeps its Windows-1252 bytes, although the list shows the same hit
    // decoded.
    EXPECT_EQ(second->textControl().selText(), "caf\xe9");
}

TEST_F(FindAllDialog, ADoubleClickOnAHitOfAClosedWindowSaysTheWindowIsGone) {
    start();
    frmNotePad* first = open("a.txt", "cat\r\n");
    open("b.txt", "cat\r\n");
    // Copied before the window is closed, since the message must still name it afterwards.
    const std::string caption = first->caption();
    findAll("cat");
    ASSERT_EQ(list().model()->rowCount(), 2);
    closeWindow(first);
    settle();
    doubleClick(0);
    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    EXPECT_EQ(services.messageBox.shown[0].text,
              "The window " + caption + " is closed: its hit can no longer be shown.");
    // The hit of the window that is still open keeps working after the failed one.
    doubleClick(1);
    EXPECT_EQ(activeText().selText(), "cat");
}

TEST_F(FindAllDialog, SaysWhenNothingIsFoundAndNamesTheFaultOfAnExpression) {
    start();
    open("a.txt", "cat\r\n");
    findAll("dog");
    EXPECT_EQ(list().model()->rowCount(), 0);
    EXPECT_EQ(control<QLabel>("lblCount").text(), "Cannot find \"dog\"");
    findAll("[a", true);
    // One message after two searches: finding nothing is told in the label alone, a faulty
    // expression in a message box.
    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    EXPECT_EQ(services.messageBox.shown[0].text,
              "The regular expression is not valid: missing terminating ] for character class "
              "(at character 3).");
    // The only empty line of "cat\r\n" is the one after its line break, and the label uses the
    // singular.
    findAll("^$", true);
    EXPECT_EQ(control<QLabel>("lblCount").text(), "1 hit in 1 window.");
}

} // namespace
} // namespace quillet::testing
