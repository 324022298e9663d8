/*
 * Turns the command line into a text to print or a list of files to open. Nothing here prints or
 * exits: commandLineReply hands back the text and leaves the rest to its caller. The paths from
 * commandLinePaths stay as typed, and pathFromStartDirectory can then tie a relative one to the
 * start directory.
 */
#include "shell/CommandLine.h"

#include <algorithm>
#include <filesystem>

namespace quillet {

namespace {

constexpr const char* kUsage =
    "Usage: quillet [--] [FILE]...\n"
    "       quillet --help | --version\n"
    "\n"
    "Starts the Quillet HTML editor and opens each FILE in a document window of its own,\n"
    "in order; a file that cannot be opened is named and the others open. Each argument\n"
    "is one file, so a name with spaces needs quotes. A relative path is taken from the\n"
    "current directory when it names a file there, else from the program's directory.\n"
    "\n"
    "  --help     print this text and exit (only as the sole argument)\n"
    "  --version  print the version and exit (only as the sole argument)\n"
    "  --         end of the options: every argument after it is a file\n"
    "\n"
    "The files the program keeps and the environment variables it reads are described in\n"
    "quillet(1).\n";

} // namespace

std::optional<std::string> commandLineReply(const std::vector<std::string>& arguments) {
    // Beside another argument, an option counts as a file name: "--help a.htm" gets no reply here.
    if (arguments.size() != 1)
        return std::nullopt;
    if (arguments[0] == "--help")
        return kUsage;
    if (arguments[0] == "--version")
        return std::string("Quillet ") + QUILLET_VERSION + "\n";
    return std::nullopt;
}

std::vector<std::string> commandLinePaths(const std::vector<std::string>& arguments) {
    std::vector<std::string> paths = arguments;
    // Just the first "--" goes: "a -- --" leaves "a" and "--".
    if (const auto end = std::find(paths.begin(), paths.end(), "--"); end != paths.end())
        paths.erase(end);
    return paths;
}

std::string pathFromStartDirectory(const std::string& path, const std::string& startDirectory) {
    const std::filesystem::path given(path);
    if (path.empty() || given.is_absolute() || startDirectory.empty())
        return path;
    const std::filesystem::path there = std::filesystem::path(startDirectory) / given;
    std::error_code error;
    // The error_code form does not throw when the lookup fails; the path then stays as given. Dots
    // are resolved in the text alone: "../a.htm" from /home/x becomes /home/a.htm.
    return std::filesystem::exists(there, error) ? there.lexically_normal().string() : path;
}

} // namespace quillet
