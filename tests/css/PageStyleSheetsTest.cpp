/*
 * Builds small sites in a temporary folder and checks which classes, ids and custom properties are
 * gathered from a page's own CSS, the sheets it links and their imports. The fixture keeps one
 * PageStyleSheets for a whole test, so later calls run against whatever earlier ones left in it.
 * Unsaved window texts come from a map that a test fills by path; a path not in it is left to the
 * disk. The path rules for an href are checked apart from the fixture, with no files.
 */
#include "css/PageStyleSheets.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>

namespace quillet {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

class NoOpenSheets : public OpenStyleSheets {
public:
    // The view points into the map's own string, so it holds until that entry is changed or
    // removed.
    std::optional<std::string_view> unsavedText(const std::string& path) const override {
        const auto found = texts.find(path);
        if (found == texts.end())
            return std::nullopt;
        return std::string_view(found->second);
    }
    // Keyed by the full path, in the form that write() returns.
    std::map<std::string, std::string> texts;
};

class PageStyleSheetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests running side by side out of each other's
        // folders.
        root_ = fs::temp_directory_path() /
                ("quillet-sheets-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended early under the same process id may have left.
        fs::remove_all(root_);
        fs::create_directories(root_ / "site" / "css");
    }
    void TearDown() override { fs::remove_all(root_); }
    std::string write(const fs::path& relative, const std::string& text) {
        const fs::path path = root_ / relative;
        fs::create_directories(path.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is in the
        // file before the path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    // No test writes this file: the page's text is passed in, and the path serves as the base that
    // its links are resolved from.
    std::string page() const { return (root_ / "site" / "index.html").string(); }

    fs::path root_;
    PageStyleSheets sheets_;
    NoOpenSheets open_;
};

TEST_F(PageStyleSheetsTest, ReadsThePageTheLinkedSheetsAndTheirImportsOnce) {
    // Imports resolve from the sheet's own folder, so ../shared.css is site/shared.css. a.css
    // imports main.css back, and the reading must still end.
    write("site/css/main.css", "@import 'parts/a.css'; @import url(../shared.css); .main { }");
    write("site/css/parts/a.css", "@import '../main.css'; .from-a { --gap: 1px }");
    // The import follows a rule, so it does not count.
    write("site/shared.css", "#shared { } @import 'never.css';");
    write("site/print.css", ".printed { }");
    write("site/alternate.css", ".alternate { }");
    // The query after main.css is dropped to find the file. "alternate stylesheet" counts because
    // stylesheet is one of its words, while an icon link and a remote address add nothing.
    const std::string html = "<html><head><style>.inline { }</style>\n"
                             "<link rel=\"stylesheet\" href=\"css/main.css?v=3\">\n"
                             "<LINK REL='alternate stylesheet' HREF='print.css'>\n"
                             "<link rel=\"icon\" href=\"alternate.css\">\n"
                             "<link rel=\"stylesheet\" href=\"https://example.org/remote.css\">\n"
                             "<p style=\"--local: 2\">";
    const StyleSheetNames& names = sheets_.namesFor(html, page(), open_);
    EXPECT_EQ(names.classes, (Names{"from-a", "inline", "main", "printed"}));
    EXPECT_EQ(names.ids, Names{"shared"});
    EXPECT_EQ(names.customProperties, (Names{"--gap", "--local"}));
}

TEST_F(PageStyleSheetsTest, PassesOverSheetsThatCannotBeReadAndWritesNothing) {
    write("site/good.css", ".good { }");
    // A folder with a sheet's name exists but has no text to read.
    fs::create_directories(root_ / "site" / "folder.css");
    // A pipe would keep a reader waiting for a writer that never comes.
    ASSERT_EQ(::mkfifo((root_ / "site" / "pipe.css").c_str(), 0600), 0);
    // The two links point at each other, so following either never reaches a file.
    fs::create_symlink(root_ / "site" / "loop-b.css", root_ / "site" / "loop-a.css");
    fs::create_symlink(root_ / "site" / "loop-a.css", root_ / "site" / "loop-b.css");
    {
        std::ofstream huge(root_ / "site" / "huge.css", std::ios::binary);
        huge << ".huge { }";
    }
    // Growing the file keeps its first bytes, so .huge would turn up among the names if the start
    // of an oversized sheet were used.
    fs::resize_file(root_ / "site" / "huge.css", 50 * 1024 * 1024);
    write("outside.css", ".outside { }");
    // It lies beside the page but has no link, so its class must not appear.
    write("site/unlinked.css", ".unlinked { }");
    const std::string html = "<link rel=stylesheet href=missing.css>"
                             "<link rel=stylesheet href=folder.css>"
                             "<link rel=stylesheet href=pipe.css>"
                             "<link rel=stylesheet href=loop-a.css>"
                             "<link rel=stylesheet href=huge.css>"
                             "<link rel=stylesheet href=../outside.css>"
                             "<link rel=stylesheet href=good.css>";
    // Links and pipes are left out because asking the time of a looping link follows it and
    // throws. Comparing whole maps also shows a file that was added or removed.
    std::map<fs::path, fs::file_time_type> before;
    for (const auto& entry : fs::recursive_directory_iterator(root_))
        if (!entry.is_symlink() && !entry.is_fifo())
            before[entry.path()] = entry.last_write_time();
    const StyleSheetNames& names = sheets_.namesFor(html, page(), open_);
    // The good sheet comes last, so the unreadable ones before it must not stop the reading, and a
    // sheet above the page's folder is allowed.
    EXPECT_EQ(names.classes, (Names{"good", "outside"}));
    std::map<fs::path, fs::file_time_type> after;
    for (const auto& entry : fs::recursive_directory_iterator(root_))
        if (!entry.is_symlink() && !entry.is_fifo())
            after[entry.path()] = entry.last_write_time();
    EXPECT_EQ(after, before);
}

TEST_F(PageStyleSheetsTest, ASheetIsReadAgainWhenItChangesAndItsWindowsTextComesFirst) {
    const std::string path = write("site/style.css", ".before { }");
    const std::string html = "<link rel=stylesheet href=style.css>";
    EXPECT_EQ(sheets_.namesFor(html, page(), open_).classes, Names{"before"});
    write("site/style.css", ".after-change { }");
    // Both writes can fall within one tick of the file clock, so the time is moved on two seconds
    // to make the change visible.
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(2));
    EXPECT_EQ(sheets_.namesFor(html, page(), open_).classes, Names{"after-change"});
    // The file still says .after-change, so the window's text has to win over it.
    open_.texts[path] = ".unsaved { }";
    EXPECT_EQ(sheets_.namesFor(html, page(), open_).classes, Names{"unsaved"});
    // The file's time has not moved here, so a change in the window's text must be noticed by
    // itself.
    open_.texts[path] = ".typed-on { }";
    EXPECT_EQ(sheets_.namesFor(html, page(), open_).classes, Names{"typed-on"});
    // With no window text the sheet is read from disk again, and no unsaved name may linger.
    open_.texts.clear();
    EXPECT_EQ(sheets_.namesFor(html, page(), open_).classes, Names{"after-change"});
    // The page's own text has changed while the sheet has not, and both sets of names must be
    // there.
    EXPECT_EQ(sheets_.namesFor(html + "<style>.new { }</style>", page(), open_).classes,
              (Names{"after-change", "new"}));
}

TEST_F(PageStyleSheetsTest, AStylesheetOfItsOwnAddsWhatItImports) {
    write("site/base.css", "@import 'main.css'; .base { }");
    const std::string path = write("site/main.css", "@import 'base.css'; .on-disk { }");
    // The text passed in replaces the file at that path. base.css imports main.css back, yet
    // .on-disk must not come in through that circle.
    const StyleSheetNames& names =
        sheets_.namesForStyleSheet("@import 'base.css'; .typed { }", path, open_);
    EXPECT_EQ(names.classes, (Names{"base", "typed"}));
}

TEST(LocalStyleSheetPath, NamesFilesBesideThePageAndNoneElsewhere) {
    struct Case {
        const char* href;
        std::optional<std::string> path;
    };
    // Blanks around the href, the query and the fragment are dropped, and %20 becomes a space.
    // From /site/pages two steps up reach the root, and a third stays there, so
    // ../../../etc/passwd gives /etc/passwd.
    const Case cases[] = {
        {"style.css", "/site/pages/style.css"},
        {"  ../css/a%20b.css?v=2#top ", "/site/css/a b.css"},
        {"file:///etc/site.css", "/etc/site.css"},
        {"../../../etc/passwd", "/etc/passwd"},
        {"https://example.org/a.css", std::nullopt},
        {"//cdn.example.org/a.css", std::nullopt},
        {"/root-relative.css", std::nullopt},
        {"data:text/css,p{}", std::nullopt},
        {"", std::nullopt},
        {"#", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.href);
        EXPECT_EQ(localStyleSheetPath("/site/pages/index.html", c.href), c.path);
    }
    // A page without a path has no folder to start from.
    EXPECT_EQ(localStyleSheetPath("", "style.css"), std::nullopt);
}

} // namespace
} // namespace quillet
