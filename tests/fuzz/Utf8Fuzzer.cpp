// The UTF-8 helpers on any bytes: decoding agrees with the C library's UTF-8 decoder on what is
// a well-formed sequence, and upper-casing keeps every position, changes only whole letters and
// agrees with upper-casing character by character.
#include "FuzzSupport.h"

#include "platform/Utf8.h"

#include <clocale>
#include <cwchar>

using namespace quillet;

namespace {

bool haveLibraryDecoder = false;

std::string encoded(char32_t code) {
    std::string bytes;
    appendUtf8(bytes, code);
    return bytes;
}

bool isStray(std::string_view bytes, const Utf8Character& character) {
    return character.length == 1 && static_cast<unsigned char>(bytes[0]) >= 0x80;
}

void checkDecoding(std::string_view bytes) {
    const Utf8Character character = decodeUtf8(bytes);
    FUZZ_REQUIRE(character.length == utf8SequenceLength(bytes));
    FUZZ_REQUIRE(character.length >= 1 && character.length <= 4);
    if (!isStray(bytes, character)) {
        FUZZ_REQUIRE(character.code <= 0x10FFFF);
        FUZZ_REQUIRE(character.code < 0xD800 || character.code > 0xDFFF);
        FUZZ_REQUIRE(encoded(character.code) == bytes.substr(0, character.length));
    }
    if (!haveLibraryDecoder)
        return;
    std::mbstate_t state{};
    wchar_t wide = 0;
    const std::size_t length = std::mbrtowc(&wide, bytes.data(), bytes.size(), &state);
    // The C library also takes the old five- and six-byte forms and code points past U+10FFFF.
    const bool libraryWellFormed =
        length >= 1 && length <= 4 && static_cast<std::uint32_t>(wide) <= 0x10FFFF;
    FUZZ_REQUIRE((libraryWellFormed == !isStray(bytes, character)) || bytes[0] == '\0');
    if (libraryWellFormed)
        FUZZ_REQUIRE(static_cast<std::size_t>(character.length) == length &&
                     character.code == static_cast<char32_t>(wide));
}

// Upper-casing one character after another, as the helper's description says.
std::string upperCasedOneByOne(std::string_view bytes) {
    std::string upper;
    while (!bytes.empty()) {
        const Utf8Character character = decodeUtf8(bytes);
        const std::string_view original = bytes.substr(0, character.length);
        upper += isStray(bytes, character) ? std::string(original)
                                           : encoded(upperCaseLetter(character.code));
        bytes.remove_prefix(static_cast<std::size_t>(character.length));
    }
    return upper;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    haveLibraryDecoder = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::inputText(data, size);
    for (std::size_t at = 0; at < bytes.size(); ++at)
        checkDecoding(bytes.substr(at));

    std::string upper(bytes);
    upperCaseInPlace(upper);
    FUZZ_REQUIRE(upper.size() == bytes.size());
    FUZZ_REQUIRE(upper == upperCasedOneByOne(bytes));
    std::string twice = upper;
    upperCaseInPlace(twice);
    FUZZ_REQUIRE(twice == upper);
    return 0;
}
