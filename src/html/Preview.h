#pragma once

#include <string>

namespace quillet {

struct Platform;

// Shows the saved page in the user's browser; a browser that does not start is reported.
void showInBrowser(Platform& platform, const std::string& path);

} // namespace quillet
