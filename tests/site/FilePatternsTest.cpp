/*
 * Checks how a typed list of patterns, parted by semicolons, decides which relative paths are
 * taken and which folders are entered at all. A pattern with a slash is tied to the top folder,
 * one without is tried at any depth, and a leading exclamation mark leaves out what it matches.
 * With no pattern that asks for files, all that is not left out is taken.
 */
#include "site/FilePatterns.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

struct PatternCase {
    const char* typed;
    const char* path;
    bool taken;
};

TEST(FilePatterns, TakesTheFilesTheTypedPatternsName) {
    const PatternCase cases[] = {
        {"", "index.html", true},
        {"", "deep/down/a.bin", true},
        {"*.html;*.css", "index.html", true},
        {"*.html;*.css", "css/site.css", true},
        {"*.html;*.css", "js/app.js", false},
        {" *.html ; *.css ", "css/site.css", true},
        {"*.html;!vendor/*", "vendor/lib/page.html", false},
        {"*.html;!vendor/*", "pages/vendor/page.html", true},
        {"*.html;!vendor/*", "page.html", true},
        {"!*.min.js", "js/app.min.js", false},
        {"!*.min.js", "js/app.js", true},
        {"!node_modules", "node_modules/x/index.html", false},
        {"!node_modules", "a/node_modules/index.html", false},
        {"docs/*.html", "docs/a.html", true},
        {"docs/*.html", "other/docs/a.html", false},
        {"/docs/*", "docs/a.html", true},
        {";;", "a.txt", true},
        {"!", "a.txt", true},
        {"[ab].html", "b.html", true},
        {"[ab].html", "c.html", false},
    };
    for (const auto& [typed, path, taken] : cases)
        EXPECT_EQ(FilePatterns(typed).takesFile(path), taken) << typed << " on " << path;
}

TEST(FilePatterns, RulesOutOnlyFoldersLeftOutWhole) {
    // Only the patterns that leave out count for folders: "pages" is entered though "*.html" does
    // not match it.
    const FilePatterns patterns("*.html;!vendor/*;!.git");
    EXPECT_FALSE(patterns.entersFolder("vendor"));
    EXPECT_FALSE(patterns.entersFolder("sub/.git"));
    EXPECT_TRUE(patterns.entersFolder("sub/vendor"));
    EXPECT_TRUE(patterns.entersFolder("pages"));
}

} // namespace
} // namespace quillet
