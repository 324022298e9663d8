/*
 * Checks both directions of the clipboard: text copied here comes back byte for byte with its
 * encoding, while other programs see proper characters and plain line feeds.
 */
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
    // 0xE9 before a space is not UTF-8, so others see U+FFFD in its place, yet the program gets
    // the byte back. The s suffix keeps the text beyond its NUL.
    const std::string text = "caf\xe9 \xc3\xa9t\xc3\xa9\r\nline\0two\n"s;
    ASSERT_TRUE(clipboard.setText({text, TextEncoding::Utf8}));
    EXPECT_EQ(clipboard.text(), (ClipboardText{text, TextEncoding::Utf8}));
    // Other programs read plain text with this platform's line breaks.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString::fromUtf8("caf\xef\xbf\xbd \xc3\xa9t\xc3\xa9\nline") + QChar(0) +
                  QStringLiteral("two\n"));
}

TEST(QtClipboard, TextFromOtherProgramsGetsTheDocumentsLineBreaks) {
    QtClipboard clipboard;
    QGuiApplication::clipboard()->setText(QString::fromUtf8("one\ntwo\r\nthr\xc3\xa9\xc3\xa9"));
    // The lone LF gains a CR, and the CRLF already there is not doubled.
    EXPECT_EQ(clipboard.text(), (ClipboardText{"one\r\ntwo\r\nthr\xc3\xa9\xc3\xa9"}));
    // Data without any text reads as empty. The clipboard takes ownership of the object.
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    EXPECT_EQ(clipboard.text(), ClipboardText{});
}

// Readers such as xclip -o take the plain text, which Qt hands over as UTF-8.
TEST(QtClipboard, GivesOtherProgramsTheCharactersOfWindows1252Text) {
    QtClipboard clipboard;
    const std::string text = "na\xefve caf\xe9 \x80\r\n";
    ASSERT_TRUE(clipboard.setText({text, TextEncoding::Windows1252}));
    // 0x80 is € in Windows-1252 and becomes three bytes in UTF-8.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8().toStdString(),
              "na\xc3\xafve caf\xc3\xa9 \xe2\x82\xac\n");
    EXPECT_EQ(clipboard.text(), (ClipboardText{text, TextEncoding::Windows1252}));
}

} // namespace
} // namespace quillet
