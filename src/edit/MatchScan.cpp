#include "edit/MatchScan.h"

#include "platform/Utf8.h"

#include <algorithm>

namespace quillet {

namespace {

// A CR LF line break goes as one character, so no empty match falls between its two bytes.
std::size_t characterLength(std::string_view text) {
    if (text.starts_with("\r\n"))
        return 2;
    return static_cast<std::size_t>(std::max(1, utf8SequenceLength(text)));
}

} // namespace

MatchScan::MatchScan(Pattern& pattern, const SearchSubject& subject, std::size_t fromDocument)
    : pattern_(pattern), subject_(subject), at_(subject.toSubject(fromDocument)) {
    pattern_.allowWorkOn(subject.utf8().size() - std::min(at_, subject.utf8().size()));
}

MatchStatus MatchScan::next() {
    const std::string_view text = subject_.utf8();
    if (ended_ || at_ > text.size())
        return MatchStatus::NotFound;
    const MatchStatus status = pattern_.find(text, at_);
    if (status != MatchStatus::Found) {
        ended_ = true;
        return status;
    }
    const TextRange match = pattern_.group(0);
    if (match.end > match.start)
        at_ = match.end;
    else if (match.start < text.size())
        at_ = match.start + characterLength(text.substr(match.start));
    else
        ended_ = true;
    return status;
}

TextRange MatchScan::group(int index) const {
    const TextRange range = pattern_.group(index);
    if (range.start == std::string_view::npos)
        return range;
    // \K may put a match's start behind its end; the range then holds nothing.
    const std::size_t end = std::max(range.start, range.end);
    return {subject_.toDocument(range.start), subject_.toDocument(end)};
}

} // namespace quillet
