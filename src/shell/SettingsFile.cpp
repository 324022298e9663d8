#include "shell/SettingsFile.h"

#include "platform/Files.h"
#include "platform/TextEncoding.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string_view>

namespace quillet {

namespace {

constexpr int kWidthRecord = 3;
constexpr int kHeightRecord = 4;
constexpr int kFontNameRecord = 5;
constexpr int kFontBoldRecord = 6;
constexpr int kFontSizeRecord = 7;

size_t recordOffset(int record) {
    return static_cast<size_t>(record - 1) * kRecordSize;
}

std::optional<std::string> recordText(const std::string& file, int record) {
    const size_t at = recordOffset(record);
    if (file.size() < at + 2)
        return std::nullopt;
    const size_t length = static_cast<unsigned char>(file[at]) |
                          static_cast<size_t>(static_cast<unsigned char>(file[at + 1])) << 8;
    if (length > kRecordTextMax || file.size() < at + 2 + length)
        return std::nullopt;
    return file.substr(at + 2, length);
}

// Cuts a text to what a record holds, never inside a UTF-8 sequence.
std::string fitRecord(std::string text) {
    if (text.size() <= kRecordTextMax)
        return text;
    size_t length = kRecordTextMax;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    text.resize(length);
    return text;
}

// Record text is 8-bit: UTF-8 when it is valid UTF-8, else Windows-1252. The program holds it as
// UTF-8.
std::string recordCharacters(std::string_view text) {
    return convertText(text, detectEncoding(text), TextEncoding::Utf8).value();
}

// The text in the character set the record holds now, so a name goes back as it was read; UTF-8
// when that set cannot hold it.
std::string inRecordCharacters(const std::string& file, int record, const std::string& text) {
    const auto current = recordText(file, record);
    if (current && detectEncoding(*current) == TextEncoding::Windows1252) {
        if (auto eightBit = convertText(text, TextEncoding::Utf8, TextEncoding::Windows1252))
            return *eightBit;
    }
    return text;
}

void putRecord(std::string& file, int record, const std::string& text) {
    const std::string fitted = fitRecord(text);
    const size_t at = recordOffset(record);
    if (file.size() < at + kRecordSize)
        file.resize(at + kRecordSize, '\0');
    file[at] = static_cast<char>(fitted.size() & 0xFF);
    file[at + 1] = static_cast<char>(fitted.size() >> 8);
    std::copy(fitted.begin(), fitted.end(), file.begin() + static_cast<long>(at) + 2);
}

std::optional<double> positiveNumber(const std::string& file, int record, double largest) {
    const auto text = recordText(file, record);
    if (!text)
        return std::nullopt;
    const auto number = leadingNumber(*text);
    if (!number || !(*number > 0) || *number > largest)
        return std::nullopt;
    return number;
}

// Digits of a non-negative number with "." as the decimal point, whatever the C library's
// locale says. The buffer holds the whole part of the largest double and the decimals asked for.
std::string digitsOf(double magnitude, std::chars_format format, int precision) {
    char digits[std::numeric_limits<double>::max_exponent10 + 32];
    const auto result =
        std::to_chars(std::begin(digits), std::end(digits), magnitude, format, precision);
    return std::string(digits, result.ptr);
}

std::string withSign(double value, const std::string& digits) {
    return (value < 0 ? "-" : " ") + digits;
}

std::string stripTrailingZeros(std::string digits) {
    if (digits.find('.') == std::string::npos)
        return digits;
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == '.')
        digits.pop_back();
    return digits;
}

void putFrameSize(std::string& file, double width, double height) {
    putRecord(file, kWidthRecord, singleNumberText(width));
    putRecord(file, kHeightRecord, singleNumberText(height));
}

// The current bytes of the file, "" when it does not exist yet; an error when it exists but
// cannot be read, so that nothing of it is lost by writing it anew.
Result<std::string> currentBytes(const std::string& path) {
    Result<std::string> bytes = readWholeFile(path, kLargestSettingsFile);
    if (!bytes && bytes.error().number == ENOENT)
        return std::string();
    return bytes;
}

} // namespace

FontSpec Workspace::editorFont() const {
    const bool bold = booleanText(editorFontBold).value_or(true);
    return FontSpec{editorFontName, editorFontSize, bold, false};
}

Workspace readWorkspace(const std::string& path) {
    Workspace workspace;
    // Nothing after the last record of the workspace is read: a damaged file may be of any length.
    const Result<std::string> read = readFileStart(path, kFontSizeRecord * kRecordSize);
    const std::string file = read ? *read : std::string();
    // Frame sizes are single precision; anything beyond is damage, not a size.
    constexpr double kLargestSize = 9999999;
    if (const auto width = positiveNumber(file, kWidthRecord, kLargestSize))
        workspace.frameWidth = *width;
    if (const auto height = positiveNumber(file, kHeightRecord, kLargestSize))
        workspace.frameHeight = *height;
    if (const auto name = recordText(file, kFontNameRecord); name && !name->empty())
        workspace.editorFontName = recordCharacters(*name);
    if (const auto bold = recordText(file, kFontBoldRecord); bold && booleanText(*bold))
        workspace.editorFontBold = *bold;
    constexpr double kLargestFont = 1000;
    if (const auto size = positiveNumber(file, kFontSizeRecord, kLargestFont)) {
        // Rounded to the nearest whole point, a half going to the even neighbour.
        const double rounded = std::nearbyint(*size);
        if (rounded > 0)
            workspace.editorFontSize = rounded;
    }
    return workspace;
}

std::string settingsFileRefusal(const std::string& path) {
    const Result<FileDescriptor> file = openRegularFile(path);
    if (file || file.error().number == ENOENT)
        return {};
    return "The settings file " + path + " cannot be read (" + notReadBecause(file.error()) +
           "); the frame and the editor font keep their designed sizes.";
}

Result<> saveFrameSize(const std::string& path, double width, double height) {
    Result<std::string> file = currentBytes(path);
    if (!file)
        return file.error();
    putFrameSize(*file, width, height);
    return writeFileAtomically(path, *file);
}

Result<> saveWorkspace(const std::string& path, double width, double height, const FontSpec& font) {
    Result<std::string> file = currentBytes(path);
    if (!file)
        return file.error();
    putFrameSize(*file, width, height);
    putRecord(*file, kFontNameRecord, inRecordCharacters(*file, kFontNameRecord, font.name));
    putRecord(*file, kFontBoldRecord, font.bold ? "True" : "False");
    putRecord(*file, kFontSizeRecord, fixedNumberText(font.size));
    return writeFileAtomically(path, *file);
}

std::string singleNumberText(double value) {
    const float single = static_cast<float>(value);
    const double magnitude = std::fabs(static_cast<double>(single));
    std::string text = digitsOf(magnitude, std::chars_format::general, 7);
    if (text.find('e') != std::string::npos)
        text = digitsOf(magnitude, std::chars_format::fixed, 0);
    return withSign(single, stripTrailingZeros(text));
}

std::string fixedNumberText(double value) {
    const std::string text =
        stripTrailingZeros(digitsOf(std::fabs(value), std::chars_format::fixed, 4));
    return withSign(text == "0" ? 0 : value, text);
}

std::optional<double> leadingNumber(const std::string& text) {
    size_t at = text.find_first_not_of(' ');
    if (at == std::string::npos)
        return std::nullopt;
    const bool negative = text[at] == '-';
    if (negative || text[at] == '+')
        ++at;
    const auto isDigit = [&](size_t i) {
        return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
    };
    const size_t digitsFrom = at;
    while (isDigit(at))
        ++at;
    bool anyDigit = at > digitsFrom;
    if (at < text.size() && text[at] == '.' && isDigit(at + 1)) {
        at += 1;
        while (isDigit(at))
            ++at;
        anyDigit = true;
    }
    if (!anyDigit)
        return std::nullopt;
    const std::string_view digits = std::string_view(text).substr(digitsFrom, at - digitsFrom);
    double magnitude = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), magnitude).ec ==
        std::errc::result_out_of_range) {
        // Too many digits before the point to be a double, or too many zeros after it.
        const bool wholePart = digits.find_first_of("123456789") < digits.find('.');
        magnitude = wholePart ? std::numeric_limits<double>::infinity() : 0;
    }
    return negative ? -magnitude : magnitude;
}

std::optional<bool> booleanText(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true")
        return true;
    if (lower == "false")
        return false;
    return std::nullopt;
}

} // namespace quillet
