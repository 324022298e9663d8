#include "shell/TabLabel.h"

#include <gtest/gtest.h>

#include <tuple>

namespace quillet {
namespace {

TEST(TabLabel, ShowsTheCaptionsFileNameAndAMarkWhileChanged) {
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"/HOME/ANN/WEB/INDEX.HTML", false, "INDEX.HTML"},
        {"/HOME/ANN/WEB/INDEX.HTML", true, "INDEX.HTML *"},
        {"C:\\WINDOWS\\WIN.INI", false, "WIN.INI"},
        {"C:\\AUTOEXEC.BAT", true, "AUTOEXEC.BAT *"},
        {"Untitled", false, "Untitled"},
        {"Untitled:3", true, "Untitled:3 *"},
        {"/A DIR/FILE WITH SPACES.TXT", false, "FILE WITH SPACES.TXT"},
        // A caption that ends in a slash names nothing after it: the whole caption shows.
        {"/ODD/", false, "/ODD/"},
    };
    for (const auto& [caption, changed, label] : cases) {
        SCOPED_TRACE(caption);
        EXPECT_EQ(tabLabel(caption, changed), label);
    }
}

} // namespace
} // namespace quillet
