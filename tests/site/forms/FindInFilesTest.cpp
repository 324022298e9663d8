/*
 * Takes a search through a folder from the menu item to the opened document: the dialog is filled
 * in, Find is clicked, and the results list is read and activated. The dialog and the results
 * belong to the frame and are looked up there each time they are needed. findInFiles() does the
 * whole search and waits for its end, so rows() and activate() are meant to be called after it.
 * Expected positions are worked out from the three small files that SetUp writes.
 */
#include "edit/forms/HitListModel.h"
#include "platform/qt/ScintillaEditor.h"
#include "site/forms/FindInFilesResults.h"
#include "site/forms/FindInFilesWindow.h"
#include "support/Controls.h"
#include "support/FormFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <filesystem>

namespace quillet::testing {
namespace {

class FindInFiles : public FormTest {
protected:
    // Writes the files only; each test calls start() itself.
    void SetUp() override {
        site = home.file("site");
        std::filesystem::create_directories(site + "/css");
        writeFileBytes(site + "/index.html", "<p>A fern and\r\nanother fern</p>\r\n");
        writeFileBytes(site + "/css/site.css", "p { color: fern; }\n");
        writeFileBytes(site + "/about.html", "no plants here\n");
    }
    FindInFilesWindow* dialog() { return ToolWindow::loadedIn<FindInFilesWindow>(frame()); }
    template <class Control> Control& control(const char* name) {
        return child<Control>(dialog(), name);
    }
    // Needs a search that has got under way: as the last test shows, the frame has no such child
    // after searches that were refused.
    FindInFilesResults& results() {
        return child<FindInFilesResults>(&frame(), QStringLiteral("FindInFilesResults"));
    }
    QTreeView& list() { return child<QTreeView>(&results(), QStringLiteral("lstResults")); }
    void findInFiles(const QString& text, const QString& files = {}, bool expression = false) {
        item(active(), "mnuSFindInFiles").trigger();
        ASSERT_NE(dialog(), nullptr);
        control<QLineEdit>("Text1").setText(text);
        control<QLineEdit>("txtFolder").setText(QString::fromStdString(site));
        control<QLineEdit>("txtFiles").setText(files);
        control<QCheckBox>("chkRegularExpression").setChecked(expression);
        control<QPushButton>("cmdFind").click();
        auto& cancel = child<QPushButton>(&results(), QStringLiteral("cmdCancel"));
        // The Cancel button is enabled while the search runs, so it tells when the search is over.
        // qWait keeps the event loop going, which a plain sleep would not, and the loop gives up
        // after about 5 seconds (500 times 10 ms).
        for (int wait = 0; wait < 500 && cancel.isEnabled(); ++wait)
            QTest::qWait(10);
        ASSERT_FALSE(cancel.isEnabled());
    }
    // The rows of the list: each file's, then its hits' as "line:column|text|marked".
    QStringList rows() {
        QStringList shown;
        const QAbstractItemModel& model = *list().model();
        for (int file = 0; file < model.rowCount(); ++file) {
            const QModelIndex fileIndex = model.index(file, 0);
            shown << fileIndex.data().toString();
            for (int hit = 0; hit < model.rowCount(fileIndex); ++hit) {
                const QString text = model.index(hit, 1, fileIndex).data().toString();
                // The point is not a place on the screen: x is where the hit starts in the text
                // and y is its length. For "<p>A fern and" these are 5 and 4, which cuts out
                // "fern".
                const QPoint mark =
                    model.index(hit, 1, fileIndex).data(HitListModel::MarkRole).toPoint();
                shown << model.index(hit, 0, fileIndex).data().toString() + "|" + text + "|" +
                             text.mid(mark.x(), mark.y());
            }
        }
        // Makes the comparison independent of the order in which files are listed. It is a text
        // sort, so "1:12" comes before "1:6" and hits are no longer next to their file.
        shown.sort();
        return shown;
    }
    static std::string joined(const QStringList& rows) {
        return rows.join(QLatin1Char('\n')).toStdString();
    }
    // Sends the list's signal by hand, with hit counted from 0 below the file. The start of the
    // row's text is enough, as a count follows the name; if no row matches, nothing is sent.
    void activate(const QString& file, int hit) {
        const QAbstractItemModel& model = *list().model();
        for (int row = 0; row < model.rowCount(); ++row)
            if (model.index(row, 0).data().toString().startsWith(file))
                emit list().activated(model.index(hit, 1, model.index(row, 0)));
    }
    std::string site;
};

TEST_F(FindInFiles, ListsTheHitsByFileAndOpensOneAtItsPlace) {
    start();
    findInFiles("fern");
    EXPECT_EQ(
        joined(rows()),
        joined(QStringList({"1:12|p { color: fern; }|fern", "1:6|<p>A fern and|fern",
                            "2:9|another fern</p>|fern", "css/site.css (1)", "index.html (2)"})));
    EXPECT_EQ(child<QLabel>(&results(), QStringLiteral("lblStatus")).text(),
              "3 hits in 2 files (3 files searched)");

    for (int file = 0; file < list().model()->rowCount(); ++file)
        EXPECT_TRUE(list().isExpanded(list().model()->index(file, 0)));

    activate("index.html", 1);
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(std::filesystem::path(active()->filePath()).filename(), "index.html");
    // The first line is 13 characters and CR LF, so the second starts at 15, and "fern" stands 8
    // further on.
    EXPECT_EQ(activeText().selStart(), 23);
    EXPECT_EQ(activeText().selText(), "fern");

    // A file's own row opens it at its first hit.
    const QAbstractItemModel& model = *list().model();
    // A row without a parent is the file itself, not one of its hits.
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.index(row, 0).data().toString().startsWith("css/"))
            emit list().activated(model.index(row, 0));
    EXPECT_EQ(std::filesystem::path(active()->filePath()).filename(), "site.css");
    EXPECT_EQ(activeText().selStart(), 11);
}

TEST_F(FindInFiles, SearchesAChangedWindowsTextInPlaceOfItsFile) {
    start();
    frame().LoadFileIntoDocument(site + "/about.html");
    activeText().setSelStart(0);
    // The change stays in the window and about.html on disk still has no "fern", so a hit listed
    // for it can only come from the window's text.
    activeText().setSelText("ferns ");
    ASSERT_TRUE(active()->isChanged());
    findInFiles("ferns?", "*.html", true);
    EXPECT_EQ(
        joined(rows()),
        joined(QStringList({"1:1|ferns no plants here|ferns", "1:6|<p>A fern and|fern",
                            "2:9|another fern</p>|fern", "about.html (1)", "index.html (2)"})));
    // Moves the caret away first, so that the position checked below can only come from activating
    // the hit.
    activeText().setSelStart(10);
    activate("about.html", 0);
    EXPECT_EQ(activeText().selStart(), 0);
    EXPECT_EQ(activeText().selText(), "ferns");
}

TEST_F(FindInFiles, ItsKeyReachesItFromTheTextWithTheDocumentsFolder) {
    start();
    frame().LoadFileIntoDocument(site + "/css/site.css");
    frame().activateWindow();
    // Qt gives shortcuts to the active window only, so the key must wait until the frame is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    ScintillaEditor& editor = Text1(active());
    editor.setFocus();
    QTest::keyClick(&editor, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(control<QLineEdit>("txtFolder").text().toStdString(), site + "/css");
}

TEST_F(FindInFiles, SaysWhyItCannotSearch) {
    start();
    struct Case {
        QString text;
        bool expression;
        std::string folder;
    };
    item(active(), "mnuSFindInFiles").trigger();
    // One fault at a time: a broken expression with a good folder, then a good text with a folder
    // that is not there. The dialog is opened once and serves both.
    const Case cases[] = {{"(fern", true, site}, {"fern", false, site + "/missing"}};
    for (const Case& c : cases) {
        services.messageBox.shown.clear();
        control<QLineEdit>("Text1").setText(c.text);
        control<QLineEdit>("txtFolder").setText(QString::fromStdString(c.folder));
        control<QCheckBox>("chkRegularExpression").setChecked(c.expression);
        control<QPushButton>("cmdFind").click();
        EXPECT_EQ(services.messageBox.shown.size(), 1U) << c.folder;
    }
    // Both searches must be refused before any results view is made.
    EXPECT_EQ(frame().findChild<FindInFilesResults*>(), nullptr);
}

} // namespace
} // namespace quillet::testing
