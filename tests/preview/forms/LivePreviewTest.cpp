/*
 * Runs the live preview in the real Qt WebEngine and judges it by scripts evaluated in its page.
 * previewOf opens a page and waits for a first answer, evaluate turns the pane's callback into a
 * blocking call with a time limit, and waitFor repeats that until the wanted value appears. Each
 * test must check for AddressSanitizer before previewOf, because that call starts the engine, and
 * must check its result for null before using it.
 */
#include "preview/forms/LivePreview.h"
#include "preview/forms/PreviewEngine.h"
#include "support/FormFixture.h"

#include <QEventLoop>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

namespace quillet::testing {
namespace {

// Chromium inside libQt6WebEngineCore frees with mismatched sizes and keeps its globals at exit,
// which AddressSanitizer stops on: the normal build runs these tests.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

// The engine's first page waits on its processes' start.
constexpr int kEngineStartMilliseconds = 30000;

class LivePreviewForm : public FormTest {
protected:
    // Opens the page's file, shows the preview, and waits for the engine to answer: null when the
    // engine cannot run here (the test is then skipped).
    LivePreview* previewOf(const std::string& page) {
        start();
        const std::string path = home.file("page.html");
        writeFileBytes(path, page);
        frame().LoadFileIntoDocument(path);
        item(active(), "mnuOLivePreview").trigger();
        auto* preview = frame().findChild<LivePreview*>(QStringLiteral("LivePreview"));
        // The value of readyState does not matter: any answer within the longer limit proves that
        // the engine is running.
        if (!preview || !evaluate(*preview, "document.readyState", kEngineStartMilliseconds))
            return nullptr;
        return preview;
    }

    // What the script gives in the preview's page; none when the engine did not answer in time.
    static std::optional<std::string> evaluate(LivePreview& preview, const std::string& script,
                                               int milliseconds = 5000) {
        // The answer may come after the time limit, when this function has returned. The callback
        // therefore shares ownership of the result instead of referring to a local variable.
        auto result = std::make_shared<std::optional<std::string>>();
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        // Becomes null when the loop is destroyed, so a late answer does not call quit on a dead
        // object.
        QPointer<QEventLoop> waiting(&loop);
        preview.pane().evaluate(script, [result, waiting](const std::string& answer) {
            *result = answer;
            if (waiting)
                waiting->quit();
        });
        // Ends at the answer or at the timer, whichever is first; after a time-out the result is
        // still empty.
        loop.exec();
        return *result;
    }

    // Waits until the script gives the expected answer; what it last gave.
    static std::string waitFor(LivePreview& preview, const std::string& script,
                               const std::string& expected, int milliseconds = 10000) {
        std::string last;
        // The outcome is discarded because callers compare the returned text, which shows the
        // actual value on failure. One evaluate can itself wait five seconds, so the whole wait
        // may run past the limit given.
        static_cast<void>(QTest::qWaitFor(
            [&] {
                last = evaluate(preview, script).value_or("(no answer)");
                return last == expected;
            },
            milliseconds));
        return last;
    }

    // The keys go to the editor widget as key events, so the text changes as it does when a user
    // types.
    void typeAt(long position, const QString& keys) {
        activeText().setSelStart(position);
        QTest::keyClicks(&Text1(active()), keys);
    }
};

// A macro, since GTEST_SKIP returns from the function it stands in: inside a helper it would leave
// the helper and let the test run on with a null preview. The reason shown is the last message
// box, if there was one.
#define SKIP_WITHOUT_ENGINE(preview)                                                               \
    if (!(preview))                                                                                \
    GTEST_SKIP() << "Qt WebEngine did not start here: "                                            \
                 << (services.messageBox.shown.empty() ? std::string("no answer from the page")    \
                                                       : services.messageBox.shown.back().text)

TEST_F(LivePreviewForm, ShowsTheUnsavedTextWithItsFolderAsBaseAndUpdatesInPlace) {
    // The page links this file by a relative name, so its colour can only appear if the page's
    // folder is the base.
    writeFileBytes(home.file("style.css"), "p { color: rgb(1, 2, 3); }");
    const std::string page = "<html><head><link rel=\"stylesheet\" href=\"style.css\"></head>"
                             "<body><p id=\"a\">one</p><div style=\"height:5000px\"></div>"
                             "</body></html>";
    if (kUnderAddressSanitizer)
        GTEST_SKIP() << "Qt WebEngine's own code fails AddressSanitizer";
    LivePreview* preview = previewOf(page);
    SKIP_WITHOUT_ENGINE(preview);
    // The style sheet can arrive after the page first answers, so the colour is waited for.
    EXPECT_EQ(
        waitFor(*preview, "getComputedStyle(document.getElementById('a')).color", "rgb(1, 2, 3)"),
        "rgb(1, 2, 3)");
    // The tall div makes an offset of 1200 reachable. keptAcross lives only in this page's window
    // object, so a reload would lose it.
    EXPECT_EQ(evaluate(*preview, "window.scrollTo(0, 1200); window.keptAcross = 'same page'; "
                                 "String(window.scrollY)"),
              "1200");

    // Adding 3 puts the caret between "one" and its end tag, so the paragraph becomes "onetwo".
    typeAt(static_cast<long>(page.find("one</p>") + 3), QStringLiteral("two"));
    EXPECT_EQ(waitFor(*preview, "document.getElementById('a').textContent", "onetwo"), "onetwo");
    // Put in place, not loaded again: the page's own state and its scroll stay.
    EXPECT_EQ(evaluate(*preview, "window.keptAcross"), "same page");
    EXPECT_EQ(evaluate(*preview, "String(window.scrollY)"), "1200");
    EXPECT_EQ(evaluate(*preview, "getComputedStyle(document.getElementById('a')).color"),
              "rgb(1, 2, 3)");
}

TEST_F(LivePreviewForm, KeepsTheLastGoodRenderingWhileATagIsBeingTyped) {
    const std::string page = "<html><body><p id=\"a\">one</p><p id=\"b\">two</p></body></html>";
    if (kUnderAddressSanitizer)
        GTEST_SKIP() << "Qt WebEngine's own code fails AddressSanitizer";
    LivePreview* preview = previewOf(page);
    SKIP_WITHOUT_ENGINE(preview);
    ASSERT_EQ(waitFor(*preview, "document.getElementById('a').textContent", "one"), "one");

    const long inFirst = static_cast<long>(page.find("one</p>") + 3);
    typeAt(inFirst, QStringLiteral(" <b"));
    // No change is expected, so there is no condition to wait for; the pause gives a wrong update
    // time to show itself.
    QTest::qWait(600);
    // Even the space typed before the < is held back: the text is "one", not "one ".
    EXPECT_EQ(evaluate(*preview, "document.getElementById('a').textContent"), "one");
    EXPECT_EQ(evaluate(*preview, "String(document.getElementById('b') !== null)"), "true");

    // The caret is still behind "<b", so the > completes the tag and the held text may now be
    // shown.
    QTest::keyClicks(&Text1(active()), QStringLiteral(">bold"));
    EXPECT_EQ(waitFor(*preview,
                      "document.querySelector('#a b') ? "
                      "document.querySelector('#a b').textContent : 'none'",
                      "bold"),
              "bold");
}

TEST_F(LivePreviewForm, DialogsDoNotBlockAndWebLinksGoToTheBrowser) {
    // The paragraph "after" follows the script, so it is parsed only once alert and confirm have
    // returned; a dialog that waited for the user would keep it from appearing.
    const std::string page = "<html><body><script>alert('hello'); confirm('sure?');</script>"
                             "<a id=\"web\" href=\"https://example.org/page\">web</a>"
                             "<p id=\"after\">after</p></body></html>";
    if (kUnderAddressSanitizer)
        GTEST_SKIP() << "Qt WebEngine's own code fails AddressSanitizer";
    LivePreview* preview = previewOf(page);
    SKIP_WITHOUT_ENGINE(preview);
    // Asked without failing while the page loads: a failed script would be listed too.
    ASSERT_EQ(waitFor(*preview, "document.getElementById('after')?.textContent", "after"), "after");
    auto& messages = child<QListWidget>(preview, QStringLiteral("LivePreviewMessages"));
    QStringList listed;
    for (int row = 0; row < messages.count(); ++row)
        listed << messages.item(row)->text();
    EXPECT_EQ(listed,
              (QStringList{QStringLiteral("alert: hello"), QStringLiteral("confirm: sure?")}));

    // The closing string gives the script a plain result to return. The link reaches the browser
    // separately, hence the wait that follows.
    evaluate(*preview, "document.getElementById('web').click(); 'clicked'");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !services.browser.shown.empty(); }, 5000));
    EXPECT_EQ(services.browser.shown, std::vector<std::string>{"https://example.org/page"});
    // The preview stayed on the page.
    EXPECT_EQ(evaluate(*preview, "document.getElementById('after').textContent"), "after");
}

} // namespace
} // namespace quillet::testing
