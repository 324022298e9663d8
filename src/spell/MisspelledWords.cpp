/*
 * Walks a text piece by piece, collecting the words a speller does not know, and finds where such
 * a walk may begin within a page. A walk begun inside a tag or a script would take markup or code
 * for words, so pageScanStart() looks back for one that is still open. pieceEnd() measures a
 * single piece, fetching more text until the piece is whole.
 */
#include "spell/MisspelledWords.h"

#include "html/Tags.h"
#include "platform/AsciiCase.h"
#include "platform/TextControl.h"
#include "spell/SpellText.h"

#include <algorithm>

namespace quillet {

MisspelledScan findMisspelledWords(std::string_view text, bool reachesEnd, WordScope scope,
                                   const Speller& speller, TextEncoding encoding) {
    MisspelledScan scan;
    size_t position = 0;
    // Carries what one piece leaves behind over to the next, so the pieces have to be measured in
    // order.
    PagePlace place;
    while (position < text.size()) {
        const std::string_view rest = text.substr(position);
        const auto piece = measureWordIn(scope, rest, reachesEnd, encoding, place);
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
    // The last step may lead past the text, so the count is held to its size.
    scan.scanned = static_cast<long>(std::min(position, text.size()));
    return scan;
}

namespace {

constexpr auto npos = std::string_view::npos;

// The "<" of a script or style element whose end tag is not yet in the text, else npos.
size_t openRawTextElement(std::string_view before) {
    // Goes back from the last "<"; the nearest script or style tag that counts decides. At 0 the
    // search must stop, since at - 1 would wrap round and start it again from the back.
    for (size_t at = before.rfind('<'); at != npos;
         at = at == 0 ? npos : before.rfind('<', at - 1)) {
        const bool closing = before.substr(at + 1).starts_with('/');
        const std::string_view name = before.substr(at + (closing ? 2 : 1));
        for (const std::string_view element : {"script", "style"}) {
            // The name has to end here too, or a longer one such as "scripted" would count as
            // script.
            if (!startsWithIgnoringAsciiCase(name, element) ||
                (name.size() > element.size() && isNameCharacter(name[element.size()])))
                continue;
            if (closing)
                return npos;
            const std::string_view tag = before.substr(at);
            // A tag not yet finished, or one ending in "/>", opens no element, and the search goes
            // on further back.
            const size_t end = tagEnd(tag, 1 + element.size());
            if (end != npos && !tag.substr(0, end).ends_with("/>"))
                return at;
        }
    }
    return npos;
}

} // namespace

long pageScanStart(std::string_view before) {
    // Asked first, since the last "<" inside a script may be a mere comparison, as in "if (a<b".
    if (const size_t rawText = openRawTextElement(before); rawText != npos)
        return static_cast<long>(rawText);
    const size_t open = before.find_last_of('<');
    // For "a <b" the scan begins at 2, where the tag is still open; for "a <b>c" at 6, the end.
    if (open == std::string_view::npos ||
        markupLength(before.substr(open)) != std::string_view::npos)
        return static_cast<long>(before.size());
    return static_cast<long>(open);
}

long pageScanStart(const TextControl& text, long position) {
    const long from = std::max(0L, position - kPageScanLookback);
    // The result counts from the start of the range: position 100000 gives from = 34464, which is
    // added back.
    return from + pageScanStart(text.textRange(from, position - from));
}

long pieceEnd(const TextControl& text, long start, WordScope scope) {
    const long length = text.textLength();
    // The block doubles, 64 KB, then 128 KB, and is measured afresh from start each time, until
    // the piece fits or the text ends.
    for (long bytes = kPageScanLookback;; bytes *= 2) {
        const bool reachesEnd = start + bytes >= length;
        const std::string block = text.textRange(start, bytes);
        if (const auto piece = measureWordIn(scope, block, reachesEnd, text.encoding()))
            return start + std::max(piece->extent.next, 1L);
        if (reachesEnd)
            return length;
    }
}

} // namespace quillet
