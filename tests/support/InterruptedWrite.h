#pragma once

#include <string>

namespace quillet::testing {

// Saves the bytes to path in a child process that the system kills once it has written `limit`
// bytes to one file (the file size limit's signal), as a kill in the middle of the save would.
// True when the child died that way.
bool saveKilledAfter(const std::string& path, const std::string& bytes, long limit);

} // namespace quillet::testing
