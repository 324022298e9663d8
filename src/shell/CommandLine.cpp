#include "shell/CommandLine.h"

namespace quillet {

namespace {

constexpr const char* kUsage =
    "Usage: quillet [FILE]\n"
    "       quillet --help | --version\n"
    "\n"
    "Starts the Quillet HTML editor and opens FILE in a document window. All arguments\n"
    "together name the one file: they are joined by single spaces, and a relative path is\n"
    "taken from the program's directory.\n"
    "\n"
    "  --help     print this text and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "The files the program keeps and the environment variables it reads are described in\n"
    "quillet(1).\n";

} // namespace

std::optional<std::string> commandLineReply(const std::vector<std::string>& arguments) {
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
    for (size_t i = 0; i < arguments.size(); ++i)
        path += (i > 0 ? " " : "") + arguments[i];
    return path;
}

} // namespace quillet
