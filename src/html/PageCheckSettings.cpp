/*
 * Stores which kinds of message to hide, counts a check's messages with those kinds set apart, and
 * words the counts as a summary line. The saved set is read back by key and matched against each
 * message's key.
 */
#include "html/PageCheckSettings.h"

#include "html/PageMessage.h"
#include "platform/SettingsStore.h"

#include <sstream>

namespace quillet {

namespace {

constexpr const char* kSection = "PageCheck";
constexpr const char* kIgnoredKey = "IgnoredKinds";

// Zero takes the plural: "0 errors", "1 error".
std::string counted(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

} // namespace

IgnoredKinds readIgnoredKinds(SettingsStore& settings) {
    std::istringstream keys(settings.get(kSection, kIgnoredKey));
    IgnoredKinds kinds;
    for (std::string key; keys >> key;)
        kinds.insert(key);
    return kinds;
}

// Keys must hold no white space, because reading splits the line there.
void saveIgnoredKinds(SettingsStore& settings, const IgnoredKinds& kinds) {
    std::string line;
    for (const std::string& key : kinds)
        line += (line.empty() ? "" : " ") + key;
    settings.save(kSection, kIgnoredKey, line);
}

MessageCounts countMessages(const std::vector<PageMessage>& messages, const IgnoredKinds& ignored) {
    MessageCounts counts;
    for (const PageMessage& message : messages) {
        // Tested before the level, so an ignored error adds to the ignored count alone.
        if (ignored.contains(message.key))
            ++counts.ignored;
        else if (message.level == PageMessageLevel::Error)
            ++counts.errors;
        else if (message.level == PageMessageLevel::Access)
            ++counts.access;
        else
            ++counts.warnings;
    }
    return counts;
}

std::string pageCheckSummary(const MessageCounts& counts) {
    // Access hints alone still give the full form, "0 errors, 0 warnings, 1 access hint"; ignored
    // messages alone give "No problems found. (3 messages of ignored kinds)".
    std::string summary = counts.errors + counts.warnings + counts.access == 0
                              ? std::string("No problems found.")
                              : counted(counts.errors, "error", "errors") + ", " +
                                    counted(counts.warnings, "warning", "warnings");
    if (counts.access > 0)
        summary += ", " + counted(counts.access, "access hint", "access hints");
    if (counts.ignored > 0)
        summary += " (" + counted(counts.ignored, "message", "messages") + " of ignored kinds)";
    return summary;
}

} // namespace quillet
