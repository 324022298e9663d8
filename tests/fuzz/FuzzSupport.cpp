/*
 * Ends the process on a broken property, and gives the fuzz targets one shared scratch folder for
 * files and a way to fill a dictionary from their input.
 */
#include "FuzzSupport.h"

#include "platform/TextEncoding.h"
#include "spell/Dictionary.h"
#include "support/ScriptedPlatform.h"

#include <algorithm>

#include <cstdio>
#include <cstdlib>

namespace quillet::fuzz {

void fail(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, condition);
    std::abort();
}

const std::string& scratchFolder() {
    // Both are built on the first call and last until exit, so the returned reference stays valid
    // from input to input.
    static const testing::TempDir folder;
    static const std::string path = folder.path().string();
    return path;
}

std::string scratchFile(std::string_view bytes, const std::string& name) {
    const std::string path = scratchFolder() + "/" + name;
    testing::writeFileBytes(path, std::string(bytes));
    return path;
}

void storeLines(Dictionary& dictionary, std::string_view words) {
    // An empty line between two newlines is stored too, but a newline at the very end adds no
    // entry.
    for (std::size_t from = 0; from < words.size();) {
        const std::size_t end = std::min(words.find('\n', from), words.size());
        dictionary.store(
            upperCased(std::string(words.substr(from, end - from)), TextEncoding::Windows1252));
        from = end + 1;
    }
}

} // namespace quillet::fuzz
