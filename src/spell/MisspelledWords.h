#pragma once

#include "platform/TextEncoding.h"
#include "spell/Speller.h"
#include "spell/WordScope.h"

#include <string_view>
#include <vector>

namespace quillet {

class TextControl;

// A word the speller does not know: its place in the scanned text, its trailing spaces left out.
struct MisspelledWord {
    long start = 0;
    long length = 0;
    bool operator==(const MisspelledWord&) const = default;
};

struct MisspelledScan {
    std::vector<MisspelledWord> words;
    // Bytes scanned: up to the start of a word that runs past the text, unless it reaches the end.
    long scanned = 0;
};

// The words of the text, which begins where a word may begin, that the speller does not know,
// with the same rules as a check pass of the scope. reachesEnd tells whether the text runs to
// the end of the document.
MisspelledScan findMisspelledWords(std::string_view text, bool reachesEnd, WordScope scope,
                                   const Speller& speller, TextEncoding encoding);

// Where a scan of a page may begin so that it ends up at offset: at offset, or at the "<" of
// markup that is still open there (a ">" inside a quoted value closes nothing), or of a script
// or style element whose end tag comes later. before holds the
// page's text up to offset, or its last part; markup is looked for only that far back.
long pageScanStart(std::string_view before);

// Where a scan of the control's page may begin so that it ends up at position: pageScanStart
// over the text before it, as far back as kPageScanLookback.
long pageScanStart(const TextControl& text, long position);

// Just past the piece of the scope that begins at start, which lies where a scan may begin,
// however far it reaches: past a script or style element to its end tag, or past a word.
long pieceEnd(const TextControl& text, long start, WordScope scope);

// How much of a page before a scan's start is handed to pageScanStart: as far as the underlines
// read for one piece, so that a script they can pass over whole is found from inside it too.
inline constexpr long kPageScanLookback = 64 * 1024;

} // namespace quillet
