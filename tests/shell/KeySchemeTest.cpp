/*
 * Checks two choices kept in the settings store, the key scheme and the colour scheme, and the
 * table that gives menu items their keys. Both choices follow one pattern: an empty store gives
 * the default, a saved value reads back the same, and an unknown stored word gives the default
 * again. The colour choice has a further step, which combines it with what the desktop shows.
 */
#include "shell/KeyScheme.h"
#include "shell/SchemeChoice.h"

#include "platform/MemorySettingsStore.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace quillet {
namespace {

using Keys = std::vector<std::string_view>;

// An item may have no key in a scheme, or several, and the order within a list counts in the
// comparison.
TEST(KeyScheme, TheDesktopSchemeMovesTheKeysOtherEditorsUse) {
    const struct {
        const char* item;
        Keys designed;
        Keys desktop;
    } cases[] = {
        {"mnuFClose", {"Ctrl+E"}, {"Ctrl+W"}},
        {"mnuFSaveAs", {"Ctrl+A"}, {"Ctrl+Shift+S"}},
        {"mnuERedo", {"Ctrl+Y"}, {"Ctrl+Shift+Z", "Ctrl+Y"}},
        {"mnuESelectAll", {}, {"Ctrl+A"}},
        {"mnuSFind", {"F2"}, {}},
    };
    for (const auto& [item, designed, desktop] : cases) {
        SCOPED_TRACE(item);
        const SchemeKeys* row = schemeKeysOf(item);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(keysIn(*row, KeyScheme::Designed), designed);
        EXPECT_EQ(keysIn(*row, KeyScheme::Desktop), desktop);
    }
    // An item without a row gives null, so a caller must check before passing the row to keysIn.
    EXPECT_EQ(schemeKeysOf("mnuECopy"), nullptr);
    EXPECT_EQ(schemeKeysOf(""), nullptr);
}

TEST(KeyScheme, NoKeyStandsTwiceInTheTableInEitherScheme) {
    for (const KeyScheme scheme : {KeyScheme::Designed, KeyScheme::Desktop}) {
        // The sets start empty for each scheme, because a key may change owner between them:
        // Ctrl+A belongs to mnuFSaveAs in one and to mnuESelectAll in the other.
        std::set<std::string_view> keys;
        std::set<std::string_view> items;
        for (const SchemeKeys& row : keySchemeTable()) {
            EXPECT_TRUE(items.insert(row.item).second) << row.item;
            for (const std::string_view key : keysIn(row, scheme))
                EXPECT_TRUE(keys.insert(key).second) << key;
        }
    }
}

TEST(KeyScheme, TheSettingsKeepTheSchemeAndAnUnknownOneIsTheDesigned) {
    MemorySettingsStore settings;
    EXPECT_EQ(storedKeyScheme(settings), KeyScheme::Designed);
    saveKeyScheme(settings, KeyScheme::Desktop);
    EXPECT_EQ(settings.get("Options", "Keyboard"), "Desktop");
    EXPECT_EQ(storedKeyScheme(settings), KeyScheme::Desktop);
    saveKeyScheme(settings, KeyScheme::Designed);
    EXPECT_EQ(storedKeyScheme(settings), KeyScheme::Designed);
    // Only the exact spelling counts: another case or a leading space makes the word unknown.
    for (const char* value : {"desktop", "Emacs", "1", " Desktop"}) {
        settings.save("Options", "Keyboard", value);
        EXPECT_EQ(storedKeyScheme(settings), KeyScheme::Designed) << value;
    }
}

TEST(ColourSchemeChoice, FollowingTheDesktopTakesItsSchemeAndTheOthersHoldWhateverItShows) {
    for (const bool dark : {false, true}) {
        EXPECT_EQ(schemeFor(SchemeChoice::FollowDesktop, dark),
                  dark ? ColourScheme::Dark : ColourScheme::Light);
        EXPECT_EQ(schemeFor(SchemeChoice::Light, dark), ColourScheme::Light);
        EXPECT_EQ(schemeFor(SchemeChoice::Dark, dark), ColourScheme::Dark);
    }
}

TEST(ColourSchemeChoice, TheSettingsKeepTheChoiceAndAnUnknownOneFollowsTheDesktop) {
    MemorySettingsStore settings;
    EXPECT_EQ(storedSchemeChoice(settings), SchemeChoice::FollowDesktop);
    // FollowDesktop is also the default, so it comes last: by then Dark and Light have been
    // stored, and reading it back shows that the save replaced them.
    for (const SchemeChoice choice :
         {SchemeChoice::Dark, SchemeChoice::Light, SchemeChoice::FollowDesktop}) {
        saveSchemeChoice(settings, choice);
        EXPECT_EQ(storedSchemeChoice(settings), choice);
    }
    EXPECT_EQ(settings.get("Options", "ColourScheme"), "Desktop");
    for (const char* value : {"dark", "Black", "2", ""}) {
        settings.save("Options", "ColourScheme", value);
        EXPECT_EQ(storedSchemeChoice(settings), SchemeChoice::FollowDesktop) << value;
    }
}

} // namespace
} // namespace quillet
