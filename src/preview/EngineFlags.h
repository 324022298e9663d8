#pragma once

#include <string>
#include <string_view>

namespace quillet {

// The browser engine's command-line flags, from those the user set: run as root, its sandbox
// cannot start, so --no-sandbox is added then, and only then.
std::string engineFlags(std::string_view userFlags, bool runningAsRoot);

} // namespace quillet
