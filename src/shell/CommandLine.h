#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillet {

// The arguments are those after the program's name.

// With --help or --version as the only argument, the text to print before the program exits.
std::optional<std::string> commandLineReply(const std::vector<std::string>& arguments);

// The files to open at start-up, in order: every argument but the first "--", which ends the
// options so that a file named like one can follow it.
std::vector<std::string> commandLinePaths(const std::vector<std::string>& arguments);

// A relative path that names a file in the directory the program was started in, as a path from
// there; any other path as it is, which start-up takes from the program's directory.
std::string pathFromStartDirectory(const std::string& path, const std::string& startDirectory);

} // namespace quillet
