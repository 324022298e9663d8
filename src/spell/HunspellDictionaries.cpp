/*
 * Splits a list into folders, gathers the .dic files in them as dictionaries sorted by name, and
 * picks the one that fits a language. Order counts twice: an earlier folder wins a name, and the
 * sorted names decide which region stands in when the wanted one is not installed. The dictionary
 * files themselves are not opened here.
 */
#include "spell/HunspellDictionaries.h"

#include "platform/AsciiCase.h"

#include <algorithm>
#include <filesystem>
#include <unordered_set>

namespace quillet {

namespace fs = std::filesystem;

std::vector<HunspellDictionary> findHunspellDictionaries(const std::vector<std::string>& folders) {
    std::vector<HunspellDictionary> found;
    // The first folder that holds a name gives it; a set keeps a large folder cheap to list.
    std::unordered_set<std::string> seen;
    for (const std::string& folder : folders) {
        std::error_code error;
        // With an error code nothing is thrown for a bad folder; an error part way through keeps
        // what was found so far.
        for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
             entry.increment(error)) {
            const fs::path& path = entry->path();
            if (path.extension() != ".dic")
                continue;
            const std::string name = path.stem().string();
            if (!seen.insert(name).second)
                continue;
            // The affix path is derived, not looked up, so the file may be absent.
            fs::path aff = path;
            aff.replace_extension(".aff");
            found.push_back({name, path.string(), aff.string()});
        }
    }
    std::ranges::sort(found, {}, &HunspellDictionary::name);
    return found;
}

std::vector<std::string> hunspellFolders(const std::string& list) {
    std::vector<std::string> folders;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t colon = std::min(list.find(':', start), list.size());
        // Empty parts are skipped: "a::b" gives a and b.
        if (colon > start)
            folders.push_back(list.substr(start, colon - start));
        start = colon + 1;
    }
    if (folders.empty())
        folders.push_back("/usr/share/hunspell");
    return folders;
}

const HunspellDictionary* dictionaryForLanguage(const std::vector<HunspellDictionary>& installed,
                                                const std::string& language) {
    std::string wanted = upperCaseAscii(language);
    // Brings the tag to the form of the file names: "en-gb" becomes "EN_GB", and its primary part
    // "EN".
    std::ranges::replace(wanted, '-', '_');
    const std::string primary = wanted.substr(0, wanted.find('_'));
    if (primary.empty())
        return nullptr;
    const HunspellDictionary* sameLanguage = nullptr;
    for (const HunspellDictionary& dictionary : installed) {
        const std::string name = upperCaseAscii(dictionary.name);
        if (name == wanted)
            return &dictionary;
        // Held back while the search goes on, as the exact name may come later: with en_AU and
        // en_GB installed, "en-GB" passes over en_AU, while "en-US" ends up with it. The pointer
        // leads into installed and lasts no longer than that vector's elements.
        if (!sameLanguage && name.substr(0, name.find('_')) == primary)
            sameLanguage = &dictionary;
    }
    return sameLanguage;
}

} // namespace quillet
