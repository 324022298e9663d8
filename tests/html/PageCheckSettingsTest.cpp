/*
 * Checks what is remembered about page checks and how their results are summed up. The kinds of
 * message to ignore and the switch for checking while typing go through a settings store held in
 * memory. The summary takes two steps: countMessages sorts messages by level and sets the ignored
 * kinds apart, then pageCheckSummary puts the counts into words.
 */
#include "html/PageCheckSettings.h"

#include "html/PageMessage.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Counting looks at the key and the level, so the place and text keep their defaults.
PageMessage message(const char* key, PageMessageLevel level) {
    PageMessage made;
    made.key = key;
    made.level = level;
    return made;
}

// The kinds are stored as one string with spaces between them, sorted whatever order they were
// given in, so the same choice gives the same setting.
TEST(PageCheckSettings, IgnoredKindsAreKeptInTheirSection) {
    testing::MemorySettingsStore settings;
    EXPECT_TRUE(readIgnoredKinds(settings).empty());
    saveIgnoredKinds(settings, {"MISSING_DOCTYPE", "MISSING_ATTRIBUTE"});
    EXPECT_EQ(settings.get("PageCheck", "IgnoredKinds"), "MISSING_ATTRIBUTE MISSING_DOCTYPE");
    EXPECT_EQ(readIgnoredKinds(settings), (IgnoredKinds{"MISSING_ATTRIBUTE", "MISSING_DOCTYPE"}));
    // Saving an empty set must replace the earlier kinds, or a user could not stop ignoring them.
    saveIgnoredKinds(settings, {});
    EXPECT_TRUE(readIgnoredKinds(settings).empty());
}

struct SummaryCase {
    const char* name;
    std::vector<PageMessage> messages;
    IgnoredKinds ignored;
    std::string summary;
};

class Summaries : public ::testing::TestWithParam<SummaryCase> {};

// With "B" ignored, one error "A" and two warnings "B" give "1 error, 0 warnings (2 messages of
// ignored kinds)": an ignored message leaves its level's count.
TEST_P(Summaries, CountErrorsAndWarningsShownAndTheIgnoredApart) {
    const SummaryCase& c = GetParam();
    EXPECT_EQ(pageCheckSummary(countMessages(c.messages, c.ignored)), c.summary);
}

const auto kError = PageMessageLevel::Error;
const auto kWarning = PageMessageLevel::Warning;
const auto kAccess = PageMessageLevel::Access;

// Errors and warnings are both named as soon as one message is shown, even at zero, but access
// hints only when there are some. One takes the singular, zero the plural. If all messages are
// ignored, the summary still says how many.
INSTANTIATE_TEST_SUITE_P(
    PageCheck, Summaries,
    ::testing::Values(
        SummaryCase{"Nothing", {}, {}, "No problems found."},
        SummaryCase{"Some",
                    {message("A", kError), message("B", kWarning), message("A", kError),
                     message("C", kWarning), message("C", kWarning)},
                    {},
                    "2 errors, 3 warnings"},
        SummaryCase{
            "OneOfEach", {message("A", kError), message("B", kWarning)}, {}, "1 error, 1 warning"},
        SummaryCase{"AccessHintsAreCountedOnTheirOwn",
                    {message("A", kAccess), message("B", kWarning), message("A", kAccess)},
                    {},
                    "0 errors, 1 warning, 2 access hints"},
        SummaryCase{
            "OnlyAccessHints", {message("A", kAccess)}, {}, "0 errors, 0 warnings, 1 access hint"},
        SummaryCase{"IgnoredAreCountedApart",
                    {message("A", kError), message("B", kWarning), message("B", kWarning)},
                    {"B"},
                    "1 error, 0 warnings (2 messages of ignored kinds)"},
        SummaryCase{"AllIgnored",
                    {message("B", kWarning)},
                    {"B"},
                    "No problems found. (1 message of ignored kinds)"}),
    [](const auto& instance) { return std::string(instance.param.name); });

// An empty store means off, so a new user gets no checks while typing. On is stored as "1".
TEST(PageCheckSettings, CheckingWhileTypingIsOffUntilTurnedOn) {
    testing::MemorySettingsStore settings;
    EXPECT_FALSE(switchedOn(settings, kCheckPagesWhileTyping));
    saveSwitch(settings, kCheckPagesWhileTyping, true);
    EXPECT_EQ(settings.get("Options", "CheckPagesWhileTyping"), "1");
}

} // namespace
} // namespace quillet
