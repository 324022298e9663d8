#include "spell/AddToDictionary.h"

#include "spell/SpellText.h"

#include <cstdio>

namespace quillet {

namespace {

bool endsWithLineBreak(std::FILE* file) {
    char last[2] = {};
    if (std::fseek(file, 0, SEEK_END) != 0)
        return true;
    const long size = std::ftell(file);
    if (size <= 0)
        return true;
    if (size < 2 || std::fseek(file, -2, SEEK_END) != 0 || std::fread(last, 1, 2, file) != 2)
        return false;
    return last[0] == '\r' && last[1] == '\n';
}

Result<> appendLine(const std::string& path, const std::string& line) {
    std::FILE* file = std::fopen(path.c_str(), "ab+");
    if (!file)
        return lastSystemError();
    const std::string bytes = (endsWithLineBreak(file) ? "" : "\r\n") + line + "\r\n";
    // Writes in append mode go to the end whatever was read; the seek only switches direction.
    std::fseek(file, 0, SEEK_END);
    Result<> written;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0)
        written = lastSystemError();
    if (std::fclose(file) != 0 && written)
        written = lastSystemError();
    return written;
}

} // namespace

AddedWord AddToDictionary(Dictionary& dictionary, const std::string& path, std::string_view word,
                          TextEncoding encoding) {
    auto entry = dictionaryEntry(trimSpaces(word), encoding);
    if (!entry)
        return {false, std::nullopt};
    AddedWord result;
    if (!entry->empty()) {
        if (const Result<> appended = appendLine(path, *entry); !appended)
            result.unwritten = appended.error();
        dictionary.store(std::move(*entry));
    }
    return result;
}

} // namespace quillet
