#pragma once

#include "html/TextWindow.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// An opening or closing tag of an element, found in the text. Comments, <!DOCTYPE>,
// processing instructions and a "<" not followed by a name are no tags.
struct Tag {
    // The "<", and just after the ">".
    long start = 0;
    long end = 0;
    // The name as written.
    long nameStart = 0;
    long nameEnd = 0;
    std::string name;
    bool closing = false;
    // Ends in "/>".
    bool selfClosing = false;

    // An opening tag that waits for a closing one: neither self-closed nor of a void element.
    bool opensElement() const;
    // Whether the tag is of the element of that name, in any letter case.
    bool named(std::string_view other) const;
};

// A byte that may stand in an element's name after its first letter.
bool isNameCharacter(char c);

// An attribute of a tag as written, at offsets into the text it was read from. A quoted value
// leaves out its quotes; without a value, the value's offsets are both the name's end.
struct TagAttribute {
    size_t nameStart = 0;
    size_t nameEnd = 0;
    size_t valueStart = 0;
    size_t valueEnd = 0;
    // The quote around the value, NUL when there is none.
    char quote = '\0';
    // Just past the attribute; npos when its quoted value runs past the text.
    size_t end = 0;
};

// The attribute after from, a place between a tag's attributes (just past its name or another
// attribute); nullopt when the tag's ">" or the text's end comes first.
std::optional<TagAttribute> nextAttribute(std::string_view text, size_t from);

// Just past the ">" that ends a tag whose attributes follow from; a ">" inside a quoted value
// does not end it. npos when the text ends first.
size_t tagEnd(std::string_view text, size_t from);

// The length of the markup at the start of the text, which begins with "<": a tag, a comment up
// to its "-->", or a declaration, an instruction or anything else up to the next ">". npos when
// it does not end inside the text.
size_t markupLength(std::string_view text);

// The tag whose "<" stands at start; nullopt when no tag starts there or it does not end inside
// the window. A ">" inside a quoted attribute value does not end the tag.
std::optional<Tag> tagAt(const TextWindow& text, long start);

// The tag that holds the position: from its "<" up to, not including, its ">" end.
std::optional<Tag> tagAround(const TextWindow& text, long position);

// Whether the position lies inside a comment or a processing instruction ("<?php ... ?>"), or
// inside the text of a script or style element, where what looks like a tag is none.
bool insideCommentOrInstruction(const TextWindow& text, long position);
bool insideRawText(const TextWindow& text, long position);

// Walks over the tags of the text, forward or back from a position, passing over comments,
// declarations and the text of script and style elements.
class TagWalker {
public:
    TagWalker(const TextWindow& text, long position);
    // The next tag that starts at or after the position; nullopt at the window's end.
    std::optional<Tag> next();
    // The previous tag that ends at or before the position; nullopt at the window's start.
    std::optional<Tag> previous();

private:
    // Tags that never end make each reading run to the window's end: past this many bytes read
    // for each byte of the window, the walk ends as at the window's edge, knowing no more.
    static constexpr long kReadsPerByte = 4;

    std::optional<Tag> readTag(long start);

    const TextWindow& text_;
    long at_;
    long budget_;
};

} // namespace quillet
