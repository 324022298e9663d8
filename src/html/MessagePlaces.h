#pragma once

#include "html/PageMessage.h"
#include "platform/TextEncoding.h"

#include <string_view>
#include <vector>

namespace quillet {

// Puts each message on its spot in the text: a line past the last is the last, a column past
// the line's end is its end, and the spot takes in the tag, entity or word that starts there.
// The lines end as the edit control ends them (CR LF, LF or CR); the columns count characters
// as the encoding reads them, and a UTF-8 byte-order mark is not one.
void placeMessages(std::vector<PageMessage>& messages, std::string_view text,
                   TextEncoding encoding);

// How many characters the bytes are, as the columns count them.
long countCharacters(std::string_view bytes, TextEncoding encoding);

// How many bytes at the start of the text no column counts: a UTF-8 byte-order mark.
long uncountedPrefix(std::string_view text, TextEncoding encoding);

} // namespace quillet
