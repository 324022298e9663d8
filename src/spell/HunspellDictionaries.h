#pragma once

#include <string>
#include <vector>

namespace quillet {

// A hunspell dictionary installed on the system: name.dic with its affix file name.aff.
struct HunspellDictionary {
    // The file name without ".dic", as in "en_US"; it names the language.
    std::string name;
    std::string dicPath;
    std::string affPath;
    bool operator==(const HunspellDictionary&) const = default;
};

// The dictionaries in the folders, by name; a name found in two folders is the first folder's.
// Folders that are missing or cannot be read give none.
std::vector<HunspellDictionary> findHunspellDictionaries(const std::vector<std::string>& folders);

// The folders of a list parted by colons, as QUILLET_HUNSPELL_DIRS gives them; the system's
// hunspell folder when the list is empty.
std::vector<std::string> hunspellFolders(const std::string& list);

// The installed dictionary for a page's language ("de", "en-GB", "fr-CA"): the one named after
// language and region, else the first of the language; null when none fits.
const HunspellDictionary* dictionaryForLanguage(const std::vector<HunspellDictionary>& installed,
                                                const std::string& language);

} // namespace quillet
