#pragma once

#include <cstdint>
#include <string>

namespace quillet {

class CommonDialog;

// The Open command refuses files larger than this; other ways of opening have no limit.
inline constexpr std::uintmax_t kOpenSizeLimit = 3'000'000;

inline constexpr const char* kFileTooLarge = "The file is too large to open.";

// The message for a file that cannot be opened or read in full.
inline std::string cantOpenMessage(const std::string& path) {
    return "Can't open file: " + path;
}

// Asks for a path with the Save As dialog, offering name with Text Files chosen; "" when the user
// cancelled.
std::string SaveAsDialog(CommonDialog& dialog, const std::string& name);

// The question a document window with changed text asks before it closes.
std::string closeQuestion(const std::string& caption);

// The questions about a document's file that another program changed: when its window becomes
// active, before a changed window's text is given up for the file's, and before Save writes.
std::string reloadQuestion(const std::string& caption);
std::string reloadOverChangesQuestion(const std::string& caption);
std::string overwriteQuestion(const std::string& caption);

} // namespace quillet
