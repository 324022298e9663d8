#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// The bytes a booklet job must send, written out here from the printer commands and the layout
// rules themselves, so that the tests catch a wrong piece of the program's own stream.
namespace quillet::testing {

// The date of the scripted clock as a header writes it.
inline const std::string kHeaderDate = "12-13-2026";

// How many descriptors the test process holds on files in folder or on the port, to see that a job
// leaves none behind; those the libraries open for themselves elsewhere are not counted.
std::size_t openDescriptorsOn(const std::filesystem::path& folder, const std::string& port = {});

// ESC followed by the command.
std::string esc(const std::string& command);
// The set-up, command by command.
std::string expectedSetup();
// The header line of a page, with its two line breaks; date is mm-dd-yyyy.
std::string expectedHeader(const std::string& text, int page, bool withDate, bool withPageNumber,
                           const std::string& date);

// A document of five pages: 66 lines, 3 lines and a form feed, 66 lines, 10 lines and a form
// feed, 2 lines. pages[k - 1] is the text page k prints.
struct FivePageDocument {
    std::string content;
    std::vector<std::string> pages;
};
FivePageDocument fivePageDocument();

// Label1's texts, each once, while the five-page document's booklet job runs.
inline const std::vector<std::string> kFivePageProgress = {
    "Printing Page 1 Wait for Instructions",  "Printing Page  1 Wait for Instructions",
    "Printing Page  2 Wait for Instructions", "First Pass has been Completed.",
    "Printing Page  1 Wait for Instructions", "Printing Page  2 Wait for Instructions",
};

// The whole stream of the five-page document's booklet job.
std::string expectedFivePageStream(const FivePageDocument& document, const std::string& text,
                                   bool withDate, bool withPageNumber, const std::string& date);
// The part of it sent before the user is asked to put the paper back.
std::string expectedFivePageFirstPass(const FivePageDocument& document, const std::string& text,
                                      bool withDate, bool withPageNumber, const std::string& date);

} // namespace quillet::testing
