// The word list's field reader on any bytes: it always moves on, its fields come from the file,
// and a file made of one text many times over reads as that text's fields as many times, however
// the copies fall across the reader's buffer.
#include "FuzzSupport.h"

#include "spell/DictionaryReader.h"

#include <vector>

using namespace quillet;

namespace {

// The fields in order, a blank line as an empty entry.
std::vector<std::string> readAll(const std::string& bytes) {
    DictionaryReader reader(fuzz::scratchFile(bytes));
    FUZZ_REQUIRE(reader.isOpen());
    std::vector<std::string> fields;
    std::string field;
    std::uint64_t consumed = 0;
    for (;;) {
        const DictionaryReader::Result result = reader.next(field);
        FUZZ_REQUIRE(reader.consumed() <= bytes.size());
        if (result == DictionaryReader::Result::End)
            return fields;
        FUZZ_REQUIRE(reader.consumed() > consumed);
        consumed = reader.consumed();
        if (result == DictionaryReader::Result::BlankLine)
            FUZZ_REQUIRE(field.empty());
        fields.push_back(field);
    }
}

std::string copies(const std::string& text, std::size_t count) {
    std::string repeated;
    for (std::size_t i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

// Enough copies to cross the end of the reader's 64 KiB buffer.
constexpr std::size_t kRepeatedSize = 66 * 1024;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::inputText(data, size));
    const std::vector<std::string> once = readAll(text);
    for (const std::string& field : once)
        FUZZ_REQUIRE(text.find(field) != std::string::npos);
    if (text.empty())
        return 0;

    // A text whose two copies read as its fields twice (no quote or CR LF joins them) reads the
    // same way in any number of copies.
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    if (readAll(copies(text, 2)) != twice)
        return 0;
    const std::size_t count = kRepeatedSize / text.size() + 1;
    const std::vector<std::string> many = readAll(copies(text, count));
    FUZZ_REQUIRE(many.size() == count * once.size());
    for (std::size_t i = 0; i < many.size(); ++i)
        FUZZ_REQUIRE(many[i] == once[i % once.size()]);
    return 0;
}
