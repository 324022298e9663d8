#include "edit/Search.h"

#include "platform/MessageBox.h"
#include "platform/TextControl.h"
#include "platform/TextEncoding.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>

namespace quillet {

namespace {

// The first occurrence of needle in the target's text that begins at from or later.
std::optional<long> findDownwards(const TextControl& target, const std::string& needle, long from) {
    const std::string haystack =
        upperCased(target.textRange(from, target.textLength() - from), target.encoding());
    const auto hit = std::search(haystack.begin(), haystack.end(),
                                 std::boyer_moore_horspool_searcher(needle.begin(), needle.end()));
    if (hit == haystack.end())
        return std::nullopt;
    return from + static_cast<long>(hit - haystack.begin());
}

// The last occurrence of needle in the target's text that begins at latest or earlier; it may
// reach past latest.
std::optional<long> findUpwards(const TextControl& target, const std::string& needle, long latest) {
    if (latest < 0)
        return std::nullopt;
    const std::string haystack = upperCased(
        target.textRange(0, latest + static_cast<long>(needle.size())), target.encoding());
    const auto hit =
        std::search(haystack.rbegin(), haystack.rend(),
                    std::boyer_moore_horspool_searcher(needle.rbegin(), needle.rend()));
    if (hit == haystack.rend())
        return std::nullopt;
    return static_cast<long>(std::distance(hit, haystack.rend())) -
           static_cast<long>(needle.size());
}

} // namespace

bool FindText(SearchState& search, TextControl& target, MessageBox& messages) {
    // Text the document's character set cannot hold is not in it.
    const auto inDocument = convertText(search.SearchText, TextEncoding::Utf8, target.encoding());
    const std::string needle = inDocument ? upperCased(*inDocument, target.encoding()) : "";
    const long caret = target.selStart();
    std::optional<long> hit;
    if (!search.SearchText.empty()) {
        // Continuing from an unmoved hit steps past it; otherwise the search starts at the caret.
        const bool continuing = !search.FreshSearch && caret == search.LastSearchStart;
        if (inDocument && search.SearchDirection == kSearchDown)
            hit = findDownwards(target, needle, caret + (continuing ? 1 : 0));
        else if (inDocument)
            hit = findUpwards(target, needle, caret - 1);
        if (hit) {
            target.setSelStart(*hit);
            target.setSelLength(static_cast<long>(needle.size()));
        } else {
            messages.show("Cannot find \"" + search.SearchText + "\"", MessageButtons::Ok,
                          MessageIcon::None, "Text Not Found");
        }
    }
    search.LastSearchStart = target.selStart();
    target.repaint();
    search.FreshSearch = false;
    return hit.has_value();
}

} // namespace quillet
