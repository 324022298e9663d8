#pragma once

#include "platform/SettingSwitch.h"

#include <set>
#include <string>
#include <vector>

namespace quillet {

class SettingsStore;
struct PageMessage;

// Whether HTML windows are checked again a moment after each edit: off until turned on.
inline constexpr SettingSwitch kCheckPagesWhileTyping{"Options", "CheckPagesWhileTyping", false};

// The kinds of page-check message (their keys) the user chose not to see, kept in the settings
// store's section [PageCheck] as one line of keys with spaces between them.
using IgnoredKinds = std::set<std::string>;
IgnoredKinds readIgnoredKinds(SettingsStore& settings);
void saveIgnoredKinds(SettingsStore& settings, const IgnoredKinds& kinds);

// How many of a check's messages are shown, and how many are of ignored kinds.
struct MessageCounts {
    std::size_t errors = 0;
    std::size_t warnings = 0;
    std::size_t access = 0;
    std::size_t ignored = 0;
};
MessageCounts countMessages(const std::vector<PageMessage>& messages, const IgnoredKinds& ignored);

// "2 errors, 5 warnings" (and ", 1 access hint" when there are any), or "No problems found."
// when nothing is shown; the messages of ignored kinds are counted apart.
std::string pageCheckSummary(const MessageCounts& counts);

} // namespace quillet
