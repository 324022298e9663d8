#include "platform/qt/QtServices.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace quillet {
namespace {

using namespace std::string_literals;

TEST(QtClipboard, KeepsEveryByteOfTextCopiedInTheProgram) {
    QtClipboard clipboard;
    const std::string text = "caf\xe9 \xc3\xa9t\xc3\xa9\r\nline\0two\n"s;
    ASSERT_TRUE(clipboard.setText(text));
    EXPECT_EQ(clipboard.text(), text);
    // Other programs read plain text with this platform's line breaks.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString::fromUtf8("caf\xef\xbf\xbd \xc3\xa9t\xc3\xa9\nline") + QChar(0) +
                  QStringLiteral("two\n"));
}

TEST(QtClipboard, TextFromOtherProgramsGetsTheDocumentsLineBreaks) {
    QtClipboard clipboard;
    QGuiApplication::clipboard()->setText(QString::fromUtf8("one\ntwo\r\nthr\xc3\xa9\xc3\xa9"));
    EXPECT_EQ(clipboard.text(), "one\r\ntwo\r\nthr\xc3\xa9\xc3\xa9");
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    EXPECT_EQ(clipboard.text(), "");
}

} // namespace
} // namespace quillet
