/*
 * Runs searchFiles over a small folder tree on disk and checks the hits it hands to a sink and the
 * tally it returns. The tree mixes plain pages with files that need special handling: binary, too
 * large, oddly named, in another encoding, linked in a circle, or a pipe. SetUp builds the tree
 * anew for each test, search() fills in a query from the fixture's members, and the sink keeps the
 * hits by path. The sink is not emptied between searches, so a test that searches repeatedly
 * clears it first.
 */
#include "site/FileSearch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {
namespace {

namespace fs = std::filesystem;

class CollectingSink : public FileHitSink {
public:
    void take(FileHits&& file) override {
        // Keeps the map whole if hits are handed over from more than one search thread. Tests read
        // the map without the lock, after searchFiles has returned.
        const std::lock_guard lock(mutex_);
        // The key is the path below the root, the 1 being for the slash: "<root>/css/site.css" is
        // kept as "css/site.css". The move is only a cast until the assignment runs, so the path
        // is still there when the key is cut from it.
        files[file.path.substr(root.size() + 1)] = std::move(file);
    }
    std::string root;
    std::map<std::string, FileHits> files;

private:
    std::mutex mutex_;
};

class FileSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep runs that go on side by side out of each other's
        // folders. Anything left under the same name is removed before the tree is built.
        root_ = (fs::temp_directory_path() /
                 ("quillet-site-search-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                    .string();
        fs::remove_all(root_);
        fs::create_directories(root_);
        write("index.html", "<p>Hello world</p>\r\nhello again\n");
        write("css/site.css", "body { color: hello; }");
        // The length of 15 is needed to carry the two NULs and the "hello" after them; without it
        // the string would end at the first NUL, after 8 bytes.
        write("img/logo.png", std::string("\x89PNG\r\n\x1a\n\0\0hello", 15));
        // 2006 bytes, above the limit of 1000 that search() sets.
        write("big.html", std::string(2000, 'x') + " hello");
        write("latin.html", "caf\xe9 hello");
        write("utf8.html", "\xc3\xbcn\xc3\xaf hello");
        // File names may hold a line break or bytes that are not UTF-8; both files must still be
        // found under their exact names.
        write("odd\nname.html", "hello");
        write("bad\xff.html", "hello");
        write("vendor/lib.html", "hello");
        // "Othello" holds "hello" but not as a whole word, so this file has a hit only when whole
        // words are not asked for.
        write("unhelloed.txt", "Othello");
        // The link leads back to the root; following it would find the same files again and again.
        fs::create_directory_symlink(root_, root_ + "/loop");
        fs::create_symlink(root_ + "/gone", root_ + "/dangling");
        // Reading a pipe would wait for a writer that never comes.
        ::mkfifo((root_ + "/pipe.html").c_str(), 0600);
        sink_.root = root_;
    }
    void TearDown() override { fs::remove_all(root_); }

    void write(const std::string& relative, const std::string& bytes) {
        const fs::path path = fs::path(root_) / relative;
        fs::create_directories(path.parent_path());
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before a search can read it.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    FileSearchTally search(const std::string& text, const std::string& patterns = "",
                           bool wholeWord = false, bool matchCase = false, bool regex = false) {
        FileSearchQuery query;
        query.folder = root_;
        query.patterns = patterns;
        query.options = {text, matchCase, wholeWord, regex};
        query.largestFile = 1000;
        query.openTexts = openTexts_;
        return searchFiles(query, sink_, cancel_);
    }

    std::string root_;
    CollectingSink sink_;
    std::atomic<bool> cancel_ = false;
    std::vector<OpenText> openTexts_;
};

TEST_F(FileSearchTest, ListsEveryHitWithLineAndColumnInCharacters) {
    const FileSearchTally tally = search("hello", "", true);
    struct Expected {
        std::string file;
        long line;
        long column;
        std::string excerpt;
        std::size_t hitOffset;
    };
    // Columns count characters from 1, while hitOffset counts bytes from 0 in the UTF-8 excerpt.
    // In latin.html the "h" is the sixth character, but the accented letter takes two bytes in the
    // excerpt, so its offset is 6 and not 5. Hits in the same file stand in the order they are
    // expected.
    const Expected expected[] = {
        {"index.html", 1, 4, "<p>Hello world</p>", 3},
        {"index.html", 2, 1, "hello again", 0},
        {"css/site.css", 1, 15, "body { color: hello; }", 14},
        {"latin.html", 1, 6, "caf\xc3\xa9 hello", 6},
        {"utf8.html", 1, 5, "\xc3\xbcn\xc3\xaf hello", 6},
        {"odd\nname.html", 1, 1, "hello", 0},
        {"bad\xff.html", 1, 1, "hello", 0},
        {"vendor/lib.html", 1, 1, "hello", 0},
    };
    std::map<std::string, std::size_t> seen;
    for (const Expected& hit : expected) {
        ASSERT_TRUE(sink_.files.count(hit.file)) << hit.file;
        const FileHits& file = sink_.files.at(hit.file);
        const std::size_t index = seen[hit.file]++;
        ASSERT_LT(index, file.hits.size()) << hit.file;
        const FileHit& found = file.hits[index];
        EXPECT_EQ(found.line, hit.line) << hit.file;
        EXPECT_EQ(found.column, hit.column) << hit.file;
        EXPECT_EQ(found.excerpt, hit.excerpt) << hit.file;
        EXPECT_EQ(found.hitOffset, hit.hitOffset) << hit.file;
        EXPECT_EQ(found.hitLength, 5U) << hit.file;
        EXPECT_EQ(found.length, 5) << hit.file;
    }
    // Catches hits beyond the table: a file that is not in it gets a count of 0 from seen and
    // fails here.
    for (const auto& [file, hits] : sink_.files)
        EXPECT_EQ(hits.hits.size(), seen[file]) << file;
    EXPECT_EQ(sink_.files.at("latin.html").encoding, TextEncoding::Windows1252);
    EXPECT_EQ(tally.hits, 8U);
    EXPECT_EQ(tally.filesWithHits, 7U);
    // The seven files with hits and unhelloed.txt. The links and the pipe show up in none of the
    // counts, not even as unreadable.
    EXPECT_EQ(tally.filesSearched, 8U);
    EXPECT_EQ(tally.binarySkipped, 1U);
    EXPECT_EQ(tally.largeSkipped, 1U);
    EXPECT_EQ(tally.unreadableSkipped, 0U);
    EXPECT_FALSE(tally.cancelled);
}

TEST_F(FileSearchTest, TakesOnlyTheFilesThePatternsName) {
    struct Case {
        const char* patterns;
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {"*.css", {"css/site.css"}},
        {"*.html;!vendor/*;!*name*", {"bad\xff.html", "index.html", "latin.html", "utf8.html"}},
        {"css/*", {"css/site.css"}},
    };
    for (const Case& c : cases) {
        sink_.files.clear();
        search("hello", c.patterns, true);
        std::vector<std::string> found;
        // The map hands out its keys in byte order, so the expected lists must be sorted the same
        // way.
        for (const auto& entry : sink_.files)
            found.push_back(entry.first);
        EXPECT_EQ(found, c.files) << c.patterns;
    }
}

TEST_F(FileSearchTest, AppliesTheSearchOptions) {
    struct Case {
        const char* text;
        bool wholeWord, matchCase, regex;
        std::size_t hits;
    };
    // Without the expression option "h.llo" means a real dot and finds nothing. "^hello$" finds
    // the three files that consist of that word alone, and the expression with an open bracket
    // gives no hits instead of an error.
    const Case cases[] = {
        {"hello", false, false, false, 9}, // Othello's "hello" too
        {"hello", true, false, false, 8},   {"Hello", true, true, false, 1},
        {"h.llo", true, false, false, 0},   {"[Hh]el+o\\s+(world|again)", false, true, true, 2},
        {"^hello$", false, false, true, 3}, {"(hello", false, false, true, 0},
    };
    for (const Case& c : cases) {
        sink_.files.clear();
        const FileSearchTally tally = search(c.text, "", c.wholeWord, c.matchCase, c.regex);
        EXPECT_EQ(tally.hits, c.hits) << c.text;
    }
}

TEST_F(FileSearchTest, SearchesAnOpenWindowsTextInPlaceOfItsFile) {
    openTexts_.push_back({root_ + "/index.html", "saved? no:\nhello hello", TextEncoding::Utf8});
    openTexts_.push_back({root_ + "/../elsewhere.html", "hello", TextEncoding::Utf8});
    // The file on disk is over the size limit, but the window's text is short, and it is that text
    // which is searched.
    openTexts_.push_back({root_ + "/big.html", "hello", TextEncoding::Utf8});
    search("hello", "index.html;big.html", true);
    ASSERT_EQ(sink_.files.size(), 2U);
    const FileHits& index = sink_.files.at("index.html");
    ASSERT_EQ(index.hits.size(), 2U);
    EXPECT_EQ(index.hits[1].line, 2);
    EXPECT_EQ(index.hits[1].column, 7);
    EXPECT_EQ(index.hits[1].start, 17);
    EXPECT_EQ(sink_.files.at("big.html").hits.size(), 1U);
}

TEST_F(FileSearchTest, StopsHandingOutHitsOnceCancelled) {
    for (int n = 0; n < 200; ++n)
        write("many/" + std::to_string(n) + ".html", "hello");
    struct CancellingSink : FileHitSink {
        void take(FileHits&&) override {
            ++taken;
            // Raised from inside the first hand-over, while up to three threads still have files
            // to search. A thread that already holds hits must drop them, or taken would pass 1.
            cancel->store(true);
        }
        std::atomic<bool>* cancel = nullptr;
        int taken = 0;
    } cancelling;
    cancelling.cancel = &cancel_;
    FileSearchQuery query;
    query.folder = root_;
    query.options.text = "hello";
    query.largestFile = 1000;
    query.threads = 3;
    const FileSearchTally tally = searchFiles(query, cancelling, cancel_);
    EXPECT_TRUE(tally.cancelled);
    EXPECT_EQ(cancelling.taken, 1);
}

TEST_F(FileSearchTest, CountsAFolderThatCannotBeRead) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every folder";
    write("locked/page.html", "hello");
    ::chmod((root_ + "/locked").c_str(), 0);
    // The folder has mode 0 only during this call; it gets its rights back before the checks so
    // that TearDown can remove it. The folder counts once as unreadable, and the page in it is not
    // counted.
    const FileSearchTally tally = search("hello", "", true);
    ::chmod((root_ + "/locked").c_str(), 0700);
    EXPECT_EQ(tally.unreadableSkipped, 1U);
    EXPECT_FALSE(sink_.files.count("locked/page.html"));
}

TEST_F(FileSearchTest, CountsAMissingFolderAsUnreadable) {
    FileSearchQuery query;
    query.folder = root_ + "/not-there";
    query.options.text = "hello";
    const FileSearchTally tally = searchFiles(query, sink_, cancel_);
    EXPECT_EQ(tally.unreadableSkipped, 1U);
    EXPECT_TRUE(sink_.files.empty());
}

} // namespace
} // namespace quillet
