#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillet {

// The arguments are those after the program's name.

// With --help or --version as the only argument, the text to print before the program exits.
std::optional<std::string> commandLineReply(const std::vector<std::string>& arguments);

// The one path to open at start-up: every argument, joined by single spaces.
std::string commandLinePath(const std::vector<std::string>& arguments);

} // namespace quillet
