#pragma once

#include "platform/Result.h"
#include "platform/TextControl.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quillet {

// The workspace kept in config.dat: 30-byte records, each text a 16-bit little-endian length
// (at most 28) followed by its bytes. Record 3 holds the frame's width, 4 its height (twips),
// 5 the editor font's name, 6 "True" or "False" for bold, 7 the font size in points.
struct Workspace {
    double frameWidth = 8550;
    double frameHeight = 4920;
    std::string editorFontName = "MS Sans Serif";
    std::string editorFontBold = "True"; // as read; converted when a window applies it
    double editorFontSize = 8.5;

    // The font a new document window starts with.
    FontSpec editorFont() const;
};

inline constexpr int kRecordSize = 30;
inline constexpr int kRecordTextMax = kRecordSize - 2;
// A save keeps what the file holds beyond the workspace's records, but no file of this program
// grows so long: a longer one is refused rather than read.
inline constexpr std::uintmax_t kLargestSettingsFile = 64 * 1024;

// Reads the workspace; a missing, short or damaged file or record leaves the designed value of
// whatever could not be read.
Workspace readWorkspace(const std::string& path);

// The message for a settings file that is there but cannot be read, such as a pipe, a device or
// a folder in its place; "" when it can be read or is not there.
std::string settingsFileRefusal(const std::string& path);

// Writes the frame's size into records 3 and 4.
Result<> saveFrameSize(const std::string& path, double width, double height);

// Writes the frame's size and a document window's font into records 3 to 7.
Result<> saveWorkspace(const std::string& path, double width, double height, const FontSpec& font);

// Number text as the records hold it: a blank or "-" for the sign, "." as the decimal point,
// no trailing zeros. Sizes of the frame are single precision; font sizes have four decimals.
std::string singleNumberText(double value);
std::string fixedNumberText(double value);
// The number at the start of the text after leading blanks, or nullopt when there is none.
std::optional<double> leadingNumber(const std::string& text);
// "True" and "False" in any letter case; anything else is no boolean.
std::optional<bool> booleanText(const std::string& text);

} // namespace quillet
