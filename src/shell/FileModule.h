#pragma once

#include <cstdint>
#include <string>

namespace quillet {

// The Open command refuses files larger than this; other ways of opening have no limit.
inline constexpr std::uintmax_t kOpenSizeLimit = 3'000'000;

inline constexpr const char* kFileTooLarge = "The file is too large to open.";

// The message for a file that cannot be opened or read in full.
inline std::string cantOpenMessage(const std::string& path) {
    return "Can't open file: " + path;
}

} // namespace quillet
