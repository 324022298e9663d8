/*
 * Covers how the program reads its arguments: commandLineReply answers the two informational
 * options, commandLinePaths turns the arguments into file names, and pathFromStartDirectory
 * resolves a name against the starting folder.
 */
#include "shell/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include <unistd.h>

namespace quillet {
namespace {

using Arguments = std::vector<std::string>;

TEST(CommandLine, HelpAndVersionAnswerOnlyAsTheSoleArgument) {
    const auto help = commandLineReply({"--help"});
    ASSERT_TRUE(help);
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(help->rfind("Usage: quillet [--] [FILE]...\n", 0), 0u) << *help;
    EXPECT_NE(help->find("--version"), std::string::npos);
    const auto version = commandLineReply({"--version"});
    ASSERT_TRUE(version);
    // The project's own number; the install check compares it with the build's.
    EXPECT_TRUE(std::regex_match(*version, std::regex("Quillet [0-9]+\\.[0-9]+\n"))) << *version;

    // Beside another argument, --help is no longer a request; short forms and other letter cases
    // never are.
    for (const Arguments& arguments :
         {Arguments{}, Arguments{"page.htm"}, Arguments{"--help", "me.txt"},
          Arguments{"my", "--version"}, Arguments{"-h"}, Arguments{"--HELP"}, Arguments{"-v"}})
        EXPECT_FALSE(commandLineReply(arguments)) << ::testing::PrintToString(arguments);
}

TEST(CommandLine, EachArgumentIsAFileAndTheFirstDoubleDashEndsTheOptions) {
    // Only the first double dash is dropped: a, --, -b, -- gives a, -b, --. Without one, even
    // --help is kept as a file name.
    const struct {
        Arguments arguments;
        Arguments paths;
    } cases[] = {
        {{}, {}},
        {{"/tmp/page.htm"}, {"/tmp/page.htm"}},
        {{"a.html", "b.html"}, {"a.html", "b.html"}},
        {{"/tmp/My Page.htm"}, {"/tmp/My Page.htm"}},
        {{"--", "--help"}, {"--help"}},
        {{"--help", "me.txt"}, {"--help", "me.txt"}},
        {{"a", "--", "-b", "--"}, {"a", "-b", "--"}},
        {{"--"}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(commandLinePaths(c.arguments), c.paths) << ::testing::PrintToString(c.arguments);
}

TEST(CommandLine, ARelativePathIsFoundFromWhereTheProgramWasStarted) {
    // The process number keeps test programs running at the same time out of each other's folders.
    const std::filesystem::path start =
        std::filesystem::temp_directory_path() / ("quillet-start-" + std::to_string(::getpid()));
    std::filesystem::create_directories(start / "site");
    std::ofstream(start / "site" / "index.html") << "x";
    std::ofstream(start / "My Page.htm") << "x";
    const std::string from = start.string();
    // A relative name is replaced only when the file exists below the start folder, and the result
    // has its dot parts resolved; otherwise it comes back unchanged.
    const struct {
        std::string given;
        std::string opened;
    } cases[] = {
        {"site/index.html", from + "/site/index.html"},
        {"./site/../My Page.htm", from + "/My Page.htm"},
        {"/etc/hostname", "/etc/hostname"},       // absolute: as given
        {"no such file.htm", "no such file.htm"}, // taken from the program's directory
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pathFromStartDirectory(c.given, from), c.opened) << c.given;
    std::filesystem::remove_all(start);
}

} // namespace
} // namespace quillet
