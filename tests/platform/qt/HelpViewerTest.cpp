/*
 * Opens the help viewer through QtCommonDialog and inspects the QTextBrowser it puts on the
 * screen, found by searching the application's windows. Two tests use a temporary folder, with a
 * page written there or a path that cannot be read; the third opens no viewer and checks the text
 * of the ql.hlp beside the test program.
 */
#include "platform/qt/QtServices.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

namespace quillet::testing {
namespace {

// A hidden viewer is passed over and the first visible one is returned; nullptr means that none is
// open, so callers assert on it before use.
QTextBrowser* shownViewer() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* viewer = qobject_cast<QTextBrowser*>(widget); viewer && viewer->isVisible())
            return viewer;
    return nullptr;
}

TEST(HelpViewer, OpensModelessAtTheKeywordsAnchor) {
    TempDir home;
    std::string page = "<html><body><h1>Top</h1>";
    // The filler puts the anchor far below the first screenful; without it the scroll bar could
    // stay at 0 even when the jump works.
    for (int i = 0; i < 300; ++i)
        page += "<p>Filler paragraph " + std::to_string(i) + "</p>";
    page += "<h2><a name=\"CONTENTS\">Contents</a></h2><p>Last words</p></body></html>";
    writeFileBytes(home.file("ql.hlp"), page);

    QtPrinter printer;
    QtCommonDialog dialog(printer);
    dialog.showHelp(home.file("ql.hlp"), "CONTENTS");
    QTextBrowser* viewer = shownViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_FALSE(viewer->isModal());
    EXPECT_EQ(viewer->windowTitle(), "Quillet Help");
    EXPECT_EQ(viewer->source().fragment(), "CONTENTS");
    EXPECT_TRUE(viewer->toPlainText().contains("Last words"));
    // The viewer scrolls to the anchor once its layout is done.
    EXPECT_TRUE(QTest::qWaitFor([viewer] { return viewer->verticalScrollBar()->value() > 0; }));
}

// A help file that cannot be read is named, with the reason, inside the viewer.
TEST(HelpViewer, ReportsAHelpFileThatCannotBeReadAndWhyInsideItself) {
    TempDir home;
    std::filesystem::create_directory(home.path() / "folder.hlp");
    const std::pair<std::string, QString> cases[] = {
        {home.file("ql.hlp"), QStringLiteral("No such file or directory")},
        {home.file("folder.hlp"), QStringLiteral("it is not a regular file")},
    };
    QtPrinter printer;
    // One dialog serves both cases, so the second message must show although a viewer may still be
    // open from the first.
    QtCommonDialog dialog(printer);
    for (const auto& [path, why] : cases) {
        SCOPED_TRACE(path);
        dialog.showHelp(path, "CONTENTS");
        QTextBrowser* viewer = shownViewer();
        ASSERT_NE(viewer, nullptr);
        EXPECT_TRUE(viewer->toPlainText().contains(QString::fromStdString(path) +
                                                   QStringLiteral(" cannot be read (") + why +
                                                   QStringLiteral(")")))
            << viewer->toPlainText().toStdString();
    }
}

// The help file shipped beside the program: its contents anchor and every link inside it lead
// somewhere.
TEST(HelpViewer, TheShippedHelpFileHasItsContentsAndNoDeadLinks) {
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/ql.hlp");
    const std::string bytes = readFileBytes(path.toStdString());
    ASSERT_FALSE(bytes.empty()) << path.toStdString();
    const QString html = QString::fromUtf8(bytes);
    // Anchors are gathered before any link is checked, since a link may point further down the
    // page.
    QSet<QString> anchors;
    for (const auto& match :
         QRegularExpression(QStringLiteral("<a name=\"([^\"]+)\"")).globalMatch(html))
        anchors << match.captured(1);
    EXPECT_TRUE(anchors.contains(QStringLiteral("CONTENTS")));
    int links = 0;
    for (const auto& match :
         QRegularExpression(QStringLiteral("href=\"#([^\"]+)\"")).globalMatch(html)) {
        ++links;
        EXPECT_TRUE(anchors.contains(match.captured(1))) << match.captured(1).toStdString();
    }
    // Keeps the loop above from passing on nothing: if the pattern matched no links, none of its
    // expectations would have run. Eleven links are enough, repeats included.
    EXPECT_GT(links, 10);
}

} // namespace
} // namespace quillet::testing
