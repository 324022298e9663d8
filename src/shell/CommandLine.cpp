/*
 * Turns the program's arguments into a reply to print or one path to open, and resolves a relative
 * path against a start directory.
 */
#include "shell/CommandLine.h"

#include <filesystem>

namespace quillet {

namespace {

constexpr const char* kUsage =
    "Usage: quillet [FILE]\n"
    "       quillet --help | --version\n"
    "\n"
    "Starts the Quillet HTML editor and opens FILE in a document window. All arguments\n"
    "together name the one file: they are joined by single spaces. A relative path is\n"
    "taken from the current directory when it names a file there, else from the\n"
    "program's directory.\n"
    "\n"
    "  --help     print this text and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "The files the program keeps and the environment variables it reads are described in\n"
    "quillet(1).\n";

} // namespace

std::optional<std::string> commandLineReply(const std::vector<std::string>& arguments) {
    // An option counts only when it stands alone: "--help" followed by "me.txt" gives no reply,
    // and commandLinePath makes "--help me.txt" of them.
    if (arguments.size() != 1)
        return std::nullopt;
    if (arguments[0] == "--help")
        return kUsage;
    if (arguments[0] == "--version")
        return std::string("Quillet ") + QUILLET_VERSION + "\n";
    return std::nullopt;
}

std::string commandLinePath(const std::vector<std::string>& arguments) {
    std::string path;
    // The space goes before every argument but the first: "my" and "page.htm" give "my page.htm",
    // and no arguments give an empty path.
    for (size_t i = 0; i < arguments.size(); ++i)
        path += (i > 0 ? " " : "") + arguments[i];
    return path;
}

std::string pathFromStartDirectory(const std::string& path, const std::string& startDirectory) {
    const std::filesystem::path given(path);
    if (path.empty() || given.is_absolute() || startDirectory.empty())
        return path;
    const std::filesystem::path there = std::filesystem::path(startDirectory) / given;
    std::error_code error;
    // With an error code given, a failed check doesn't throw but counts as not found, and the path
    // comes back unchanged.
    return std::filesystem::exists(there, error) ? there.lexically_normal().string() : path;
}

} // namespace quillet
