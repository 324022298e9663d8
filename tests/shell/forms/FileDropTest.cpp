/*
 * Plays drags of files, text and links onto the main frame and onto an editor's text, and checks
 * that local files open as they do through Open while other data is left to the edit control.
 * Paths lie in the fixture's home folder; filesData turns them into file URLs, and drop sends the
 * enter and drop events and then frees the data. The outcome is read from window captions, editor
 * text, the recent-file settings and the recorded messages.
 */
#include "shell/Captions.h"
#include "shell/FileModule.h"
#include "support/FormFixture.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace quillet::testing {
namespace {

class FileDrop : public FormTest {
protected:
    std::string file(const std::string& name, const std::string& text) {
        const std::string path = home.file(name);
        writeFileBytes(path, text);
        return path;
    }
    std::string captionOf(const std::string& name) { return captionForPath(home.file(name)); }
    // The caller owns the result. The tests pass it straight to drop, which deletes it, so one
    // data object serves for one drop.
    static QMimeData* filesData(const std::vector<std::string>& paths) {
        auto* data = new QMimeData;
        QList<QUrl> urls;
        for (const std::string& path : paths)
            urls << QUrl::fromLocalFile(QString::fromStdString(path));
        data->setUrls(urls);
        return data;
    }
    // Drags the data over the widget and drops it there; true when the drop was taken.
    static bool drop(QWidget& target, QMimeData* data) {
        const QPoint at = target.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                              Qt::NoModifier);
        // sendEvent runs the handlers before it returns, so the target has answered the enter
        // event by the time the drop event is sent.
        QApplication::sendEvent(&target, &enter);
        QDropEvent dropped(QPointF(at), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(&target, &dropped);
        settle();
        // The events merely point to the data, so it is deleted last, after settle has let pending
        // work run.
        delete data;
        // Both events must be accepted: a target that refuses the drag but takes the drop counts
        // as false.
        return enter.isAccepted() && dropped.isAccepted();
    }
};

TEST_F(FileDrop, FilesDroppedOnTheFrameOrOnATextOpenAsTheOpenCommandOpensThem) {
    const std::string a = file("a.txt", "alpha");
    const std::string b = file("b.html", "<p>beta</p>");
    start();
    EXPECT_TRUE(drop(frame(), filesData({a, b})));
    EXPECT_EQ(captions(),
              (std::vector<std::string>{"Untitled", captionOf("a.txt"), captionOf("b.html")}));
    // Files open in list order, so the last one, b.html, ends up active and becomes RecentFile1,
    // with a.txt behind it.
    EXPECT_EQ(active()->caption(), captionOf("b.html"));
    // Both enter the recent list, as Open puts them there.
    EXPECT_EQ(services.settings.get("Recent Files", "RecentFile1"), b);
    EXPECT_EQ(services.settings.get("Recent Files", "RecentFile2"), a);

    // On a window's text, the files open too and the text is left as it was.
    const std::string c = file("c.txt", "gamma");
    frmNotePad* target = active();
    // The drop goes to the viewport, the child widget that receives drag events over the text.
    EXPECT_TRUE(drop(*Text1(target).viewport(), filesData({c})));
    EXPECT_EQ(target->textControl().text(), "<p>beta</p>");
    EXPECT_FALSE(target->isChanged());
    EXPECT_EQ(active()->caption(), captionOf("c.txt"));
    EXPECT_EQ(activeText().text(), "gamma");
}

TEST_F(FileDrop, TheOpenRulesMessagesComeForEachFileThatCannotBeOpened) {
    // One byte past the limit is the smallest size that Open refuses.
    const std::string big = file("big.txt", std::string(kOpenSizeLimit + 1, 'x'));
    const std::string good = file("good.txt", "fine");
    const std::string missing = home.file("missing.txt");
    start();
    // With the first untitled window gone, good.txt must be the one caption left: refused files
    // open no window and do not stop the files after them.
    closeWindow(active());
    EXPECT_TRUE(drop(frame(), filesData({big, missing, good})));
    EXPECT_EQ(captions(), std::vector<std::string>{captionOf("good.txt")});
    const std::vector<std::string> texts = services.messageBox.texts();
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_EQ(texts[0], refusalOf(big, openSizeRefusal(kOpenSizeLimit + 1)));
    EXPECT_EQ(texts[1], cantOpenMessage(missing));
}

TEST_F(FileDrop, TextAndLinksOfOtherKindsAreLeftToTheEditControl) {
    start();
    auto* text = new QMimeData;
    text->setText("dropped");
    EXPECT_FALSE(drop(frame(), text));
    auto* web = new QMimeData;
    web->setUrls({QUrl("https://example.org/page.html")});
    EXPECT_FALSE(drop(frame(), web));
    EXPECT_EQ(captions(), std::vector<std::string>{"Untitled"});

    // The editor takes dropped text as its own drop does.
    auto* onText = new QMimeData;
    onText->setText("dropped");
    // The return value is not checked here; what counts is that the text lands in the editor and
    // no window opens.
    drop(*Text1(active()).viewport(), onText);
    EXPECT_EQ(activeText().text(), "dropped");
    EXPECT_EQ(captions(), std::vector<std::string>{"Untitled"});
}

} // namespace
} // namespace quillet::testing
