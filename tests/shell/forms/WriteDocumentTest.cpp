#include "shell/Captions.h"
#include "support/FileAttributes.h"
#include "support/FormFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <csignal>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace quillet::testing {
namespace {

using namespace std::string_literals;
using WriteDocument = FormTest;

TEST_F(WriteDocument, WritesTheTextAndOneLineBreak) {
    start();
    const std::string path = home.file("a.txt");
    activeText().setText("abc");
    ASSERT_TRUE(active()->WriteDocument(path));
    EXPECT_EQ(readFileBytes(path), "abc\r\n");
    EXPECT_EQ(active()->caption(), captionForPath(path));
    EXPECT_EQ(active()->filePath(), path);
    EXPECT_FALSE(changedInSlot(1));

    activeText().setText("");
    ASSERT_TRUE(active()->WriteDocument(path));
    EXPECT_EQ(readFileBytes(path), "\r\n");
    EXPECT_FALSE(services.pointer.busy);
}

// A file whose text ends with a line end keeps its length over any number of open, edit and save
// sessions; one whose last line is open gets CR LF once.
TEST_F(WriteDocument, OpeningEditingAndSavingAddsNoLineBreakToATextThatEndsInOne) {
    start();
    const std::pair<std::string, std::string> cases[] = {
        {"<P>page</P>\r\n", "<P>page</P>\r\n"},
        {"unix\n", "unix\n"},
        {"mac\r", "mac\r"},
        {"\r", "\r"},
        {"\n", "\n"},
        {"open", "open\r\n"},
    };
    for (const auto& [bytes, saved] : cases) {
        SCOPED_TRACE(bytes);
        const std::string path = home.file("kept.txt");
        writeFileBytes(path, bytes);
        for (int session = 1; session <= 3; ++session) {
            frame().LoadFileIntoDocument(path);
            TextControl& text = activeText();
            text.setSelStart(0);
            text.setSelText("x");
            text.setSelStart(0);
            text.setSelLength(1);
            text.setSelText("");
            item(active(), "mnuFSave").trigger();
            EXPECT_EQ(readFileBytes(path), saved) << "session " << session;
            closeWindow(active());
        }
    }
}

// Keys typed at the end of a large page reach the file with every byte before them as it was:
// stray bytes, NUL and lone CRs included.
TEST_F(WriteDocument, KeysTypedAtTheEndOfALargePageAreSavedWithEveryByte) {
    start();
    const std::string block = "<P>caf\xc3\xa9 \xff\xfe\0 and a lone \r in prose.</P>\r\n"s;
    std::string bytes;
    while (bytes.size() < 3'000'000)
        bytes += block;
    const std::string path = home.file("large.html");
    writeFileBytes(path, bytes);
    frame().LoadFileIntoDocument(path);
    ScintillaEditor& editor = Text1(active());
    EXPECT_FALSE(active()->isChanged());
    QTest::keyClick(&editor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&editor, "xyz");
    QTest::keyClick(&editor, Qt::Key_Backspace);
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_TRUE(active()->isChanged());
    item(active(), "mnuFSave").trigger();
    // The page's first line ends in a lone CR, so Enter inserts one; a 3 MB mismatch would be
    // printed as a diff no machine could hold, so the length is checked first.
    const std::string saved = readFileBytes(path);
    ASSERT_EQ(saved.size(), bytes.size() + 3);
    EXPECT_TRUE(saved == bytes + "xy\r");
    EXPECT_FALSE(active()->isChanged());
}

// A file is shown in the encoding its bytes are in; typing adds characters in that encoding and
// nothing else changes a byte from load to save.
TEST_F(WriteDocument, LoadingTypingAndSavingKeepTheBytesOfEitherEncoding) {
    start();
    const struct {
        const char* name;
        std::string bytes;
        TextEncoding encoding;
        std::string saved;
    } cases[] = {
        {"latin.htm", "<P>na\xefve caf\xe9</P>", TextEncoding::Windows1252,
         "<P>na\xefve caf\xe9</P>\xe9\x80\r\n"},
        {"utf8.htm", "<P>na\xc3\xafve</P>", TextEncoding::Utf8,
         "<P>na\xc3\xafve</P>\xc3\xa9\xe2\x82\xac\r\n"},
        {"ascii.htm", "<P>plain</P>", TextEncoding::Utf8, "<P>plain</P>\xc3\xa9\xe2\x82\xac\r\n"},
    };
    for (const auto& c : cases) {
        const std::string path = home.file(c.name);
        writeFileBytes(path, c.bytes);
        frame().LoadFileIntoDocument(path);
        EXPECT_EQ(activeText().encoding(), c.encoding) << c.name;
        activeText().setSelStart(activeText().textLength());
        auto& editor = child<QWidget>(active(), "Text1");
        // Keys of a keyboard with these letters: the events carry the characters as text.
        const auto type = [&editor](char16_t character) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(character)));
            QApplication::sendEvent(&editor, &press);
        };
        type(u'\u00e9');
        type(u'\u20ac');
        // Omega is in no 8-bit set: an 8-bit document refuses it, once the user declines to
        // have it as a character reference.
        if (c.encoding == TextEncoding::Windows1252) {
            services.messageBox.answers = {MessageAnswer::No};
            type(u'\u03c9');
        }
        ASSERT_TRUE(active()->WriteDocument(path));
        EXPECT_EQ(readFileBytes(path), c.saved) << c.name;
    }
}

TEST_F(WriteDocument, CaptionsShowThePathInCapitalsOfItsOwnEncoding) {
    start();
    for (const char* name : {"caf\xc3\xa9.txt", "caf\xe9.txt"}) {
        const std::string path = home.file(name);
        writeFileBytes(path, "x");
        frame().LoadFileIntoDocument(path);
        EXPECT_TRUE(active()->windowTitle().endsWith(QStringLiteral("/CAF\u00c9.TXT")))
            << active()->windowTitle().toStdString();
    }
}

// A window opened from a file whose bytes must survive every failed write, and the folder's
// entries, which a failed write must leave as they were.
class FailedWrite : public FormTest {
protected:
    void SetUp() override {
        start();
        writeFileBytes(kept, kKeptBytes);
        frame().LoadFileIntoDocument(kept);
        window = active();
        window->textControl().setText("edited text that does not fit");
        caption = window->caption();
        before = entries();
    }

    std::set<std::string> entries() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path()))
            names.insert(entry.path().string());
        return names;
    }

    // Writing to target fails with the system's description and disturbs nothing.
    void expectRefused(const std::string& target, const std::string& description) {
        SCOPED_TRACE(target);
        const size_t boxes = services.messageBox.shown.size();
        EXPECT_FALSE(window->WriteDocument(target));
        ASSERT_EQ(services.messageBox.shown.size(), boxes + 1);
        const auto& box = services.messageBox.shown.back();
        EXPECT_EQ(box.text, description);
        EXPECT_EQ(box.buttons, MessageButtons::Ok);
        EXPECT_EQ(box.icon, MessageIcon::Exclamation);
        EXPECT_EQ(box.title, "Quillet");
        EXPECT_EQ(window->caption(), caption);
        EXPECT_TRUE(window->isChanged());
        EXPECT_EQ(readFileBytes(kept), kKeptBytes);
        EXPECT_EQ(entries(), before);
        EXPECT_FALSE(services.pointer.busy);
    }

    const std::string kKeptBytes = "precious\0bytes\r\n"s;
    const std::string kept = home.file("keep.txt");
    frmNotePad* window = nullptr;
    std::string caption;
    std::set<std::string> before;
};

TEST_F(FailedWrite, TargetsThatCannotHoldAFile) {
    std::filesystem::create_directory(home.path() / "folder");
    before = entries();
    expectRefused(home.file("folder"), "Is a directory");
    expectRefused(home.file("missing/x.txt"), "No such file or directory");
    expectRefused(home.file("keep.txt/x.txt"), "Not a directory");
}

// Permissions do not stop the superuser; the immutable attribute stops everyone. A folder that
// takes no new file still lets its files be written in place.
TEST_F(FailedWrite, AReadOnlyFileOrFolder) {
    {
        ImmutableAttribute readOnly(kept);
        if (!readOnly.applied())
            GTEST_SKIP() << "the file system does not let this user make a file immutable";
        expectRefused(kept, "Operation not permitted");
    }
    ImmutableAttribute readOnlyFolder(home.path().string());
    ASSERT_TRUE(readOnlyFolder.applied());
    expectRefused(home.file("new.txt"), "Operation not permitted");
    EXPECT_TRUE(window->WriteDocument(kept));
    EXPECT_EQ(readFileBytes(kept), "edited text that does not fit\r\n");
    EXPECT_EQ(entries(), before);
}

// The device stands in a folder of the test's own, so nothing outside it is at stake.
TEST_F(FailedWrite, AFullDeviceBehindALink) {
    const std::string device = home.file("full");
    if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        GTEST_SKIP() << "this user may not make a device node like /dev/full";
    std::filesystem::create_symlink(device, home.path() / "printout.txt");
    before = entries();
    expectRefused(home.file("printout.txt"), "No space left on device");
    EXPECT_TRUE(std::filesystem::is_character_file(device));
}

// A write that stops halfway, as on a full disk, leaves the old file whole.
TEST_F(FailedWrite, AWriteThatStopsHalfway) {
    struct rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    expectRefused(kept, "File too large");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
}

} // namespace
} // namespace quillet::testing
