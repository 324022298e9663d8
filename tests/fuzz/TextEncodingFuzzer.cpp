// The document encodings on any bytes: decoding and encoding again gives back every byte in either
// encoding, a Windows-1252 text survives the trip through UTF-8, upper-casing keeps every position
// and is stable, and the detected encoding is UTF-8 exactly when nothing had to be kept as a
// stray byte.
#include "FuzzSupport.h"

#include "platform/TextEncoding.h"

using namespace quillet;

namespace {

// A stray byte decodes to a low surrogate of its own; one that ends a pair is a real character.
bool holdsStrayByte(const std::u16string& characters) {
    for (size_t i = 0; i < characters.size(); ++i) {
        const char16_t c = characters[i];
        const bool endsPair = i > 0 && characters[i - 1] >= 0xD800 && characters[i - 1] <= 0xDBFF;
        if (c >= 0xDC80 && c <= 0xDCFF && !endsPair)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::inputText(data, size);
    for (const TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Windows1252}) {
        const std::u16string characters = decodeText(bytes, encoding);
        const auto back = encodeText(characters, encoding);
        FUZZ_REQUIRE(back && *back == bytes);

        const std::string upper = upperCased(std::string(bytes), encoding);
        FUZZ_REQUIRE(upper.size() == bytes.size());
        FUZZ_REQUIRE(upperCased(upper, encoding) == upper);
    }

    const auto asUtf8 = convertText(bytes, TextEncoding::Windows1252, TextEncoding::Utf8);
    FUZZ_REQUIRE(asUtf8 && detectEncoding(*asUtf8) == TextEncoding::Utf8);
    const auto again = convertText(*asUtf8, TextEncoding::Utf8, TextEncoding::Windows1252);
    FUZZ_REQUIRE(again && *again == bytes);

    const bool wellFormed = !holdsStrayByte(decodeText(bytes, TextEncoding::Utf8));
    FUZZ_REQUIRE(wellFormed == (detectEncoding(bytes) == TextEncoding::Utf8));
    return 0;
}
