/*
 * Walks a stretch of text piece by piece and collects the words the speller rejects, handing the
 * place in the page from each piece to the next. A scan that starts in the middle of a page needs
 * pageScanStart first, because what lies inside a tag can only be told from its "<".
 */
#include "spell/MisspelledWords.h"

#include "html/Tags.h"
#include "platform/TextControl.h"
#include "spell/SpellText.h"

#include <algorithm>

namespace quillet {

MisspelledScan findMisspelledWords(std::string_view text, bool reachesEnd, WordScope scope,
                                   const Speller& speller, TextEncoding encoding) {
    MisspelledScan scan;
    size_t position = 0;
    PagePlace place;
    while (position < text.size()) {
        const std::string_view rest = text.substr(position);
        const auto piece = measureWordIn(scope, rest, reachesEnd, place);
        if (!piece)
            break;
        const std::string_view measured =
            trimTrailingSpaces(rest.substr(0, static_cast<size_t>(piece->extent.length)));
        if (isMisspelled(scope, measured, speller, encoding))
            scan.words.push_back({static_cast<long>(position), static_cast<long>(measured.size())});
        // A pass never stands still: neither does the scan.
        position += static_cast<size_t>(std::max(piece->extent.next, 1L));
        place = piece->after;
    }
    // Keeps the count within the text even if the last step went past its end.
    scan.scanned = static_cast<long>(std::min(position, text.size()));
    return scan;
}

long pageScanStart(std::string_view before) {
    // With five bytes of text and a "<" at 2, the answer is 2 while that markup is open and 5 once
    // it is closed.
    const size_t open = before.find_last_of('<');
    if (open == std::string_view::npos ||
        markupLength(before.substr(open)) != std::string_view::npos)
        return static_cast<long>(before.size());
    return static_cast<long>(open);
}

long pageScanStart(const TextControl& text, long position) {
    // At position 5000 the search covers the bytes from 904 on, so an answer of 10 becomes 914.
    const long from = std::max(0L, position - kPageScanLookback);
    return from + pageScanStart(text.textRange(from, position - from));
}

} // namespace quillet
