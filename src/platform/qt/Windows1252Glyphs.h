#pragma once

namespace quillet {

// Makes Qt draw bytes 0x80 to 0x9F of an 8-bit document as the characters Windows-1252 has there
// (the euro sign, curly quotes, dashes and more). The edit control draws 8-bit text as Latin-1,
// whose control characters no font has glyphs for, so Qt falls back to the one font that does:
// ours, which holds Windows-1252's glyphs at those code points. False when it could not be added.
bool addWindows1252Glyphs();

inline constexpr const char* kWindows1252GlyphsFamily = "Quillet Windows-1252 Glyphs";

} // namespace quillet
