/*
 * Checks that showing a file hands the desktop exactly one encoded file URL, which a handler
 * registered for the file scheme catches.
 */
#include "platform/qt/QtServices.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

namespace quillet {
namespace {

// Stands in for the desktop's handler of file URLs.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Qt calls this by the name given to setUrlHandler, so the two must match.
    void open(const QUrl& url) { urls << url; }
};

TEST(QtBrowser, HandsTheDesktopTheFilesUrl) {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    QtBrowser browser;
    const bool shown = browser.showFile("/tmp/my pages/caf\xc3\xa9#1.htm");
    // Unset before the checks, as a failing ASSERT returns early and the catcher dies with the
    // test.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_TRUE(shown);
    ASSERT_EQ(catcher.urls.size(), 1);
    // An unencoded # would start a fragment and cut the file name short; é becomes its two UTF-8
    // bytes.
    EXPECT_EQ(catcher.urls[0].toString(QUrl::FullyEncoded),
              "file:///tmp/my%20pages/caf%C3%A9%231.htm");
}

} // namespace
} // namespace quillet

#include "QtBrowserTest.moc"
