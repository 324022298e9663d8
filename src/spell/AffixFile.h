#pragma once

#include "spell/Charset.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace quillet {

// What the program reads of a hunspell affix file before hunspell does: hunspell takes damaged
// files without complaint, and some of them make it read out of bounds later.

// Whether the text holds any of the keywords an affix file is made of.
bool looksLikeAffixFile(std::string_view text);

// The character set named by the file's first SET line; hunspell's default, "ISO8859-1", when
// there is none, and "" when that line names nothing.
std::string declaredCharset(std::string_view text);

// The number (from 1) of the first line that hunspell's suggestions read (TRY, KEY, REP, MAP
// and the affix rules PFX and SFX) holding bytes that are no text of the set toUtf8 converts
// from; 0 when every one is sound.
std::size_t firstLineOutsideSet(std::string_view text, const CharsetConverter& toUtf8);

} // namespace quillet
