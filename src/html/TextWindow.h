#pragma once

#include <string>
#include <string_view>

namespace quillet {

class TextControl;

// The bytes of the text around a position, read once. Every search of the tag logic stays inside
// it, so the work per key or caret move has a bound whatever the length of the text; what lies
// beyond counts as unknown, never as absent markup.
class TextWindow {
public:
    // How far the windows of the typing and caret features reach on either side.
    static constexpr long kReach = 128 * 1024;
    // How far a window needs to reach to tell whether the caret stands in a tag, which is how far
    // a tag may reach for the features to take it as one.
    static constexpr long kTagReach = 16 * 1024;

    TextWindow(std::string bytes, long offset);
    static TextWindow around(const TextControl& text, long position, long reach = kReach);

    // The text's byte at the position, NUL outside the window.
    char at(long position) const {
        return contains(position) ? bytes_[static_cast<size_t>(position - offset_)] : '\0';
    }
    bool contains(long position) const { return position >= offset_ && position < end(); }
    long begin() const { return offset_; }
    long end() const { return offset_ + static_cast<long>(bytes_.size()); }
    // The bytes [start, end) that lie inside the window.
    std::string_view slice(long start, long end) const;

    // Where the needle starts, at or after from (before before), letter case ignored; -1 when
    // the window holds none there. The needle's first byte is no letter.
    long findForward(std::string_view needle, long from) const;
    long findBackward(std::string_view needle, long before) const;

private:
    std::string bytes_;
    long offset_;
};

} // namespace quillet
