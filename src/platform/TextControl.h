#pragma once

#include "platform/TextEncoding.h"

#include <string>
#include <string_view>

namespace quillet {

struct FontSpec {
    std::string name;
    double size = 8.5;
    bool bold = false;
    bool italic = false;

    bool operator==(const FontSpec&) const = default;
};

// The edit control of a document window. Text is bytes, never re-encoded; every position and
// length counts bytes, so a CR LF line break counts two.
class TextControl {
public:
    virtual ~TextControl() = default;

    virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;
    virtual long textLength() const = 0;
    // Bytes [start, start + length), clipped to the text.
    virtual std::string textRange(long start, long length) const = 0;

    virtual long selStart() const = 0;
    // Moves the caret to the offset (clamped to the text) and selects nothing.
    virtual void setSelStart(long offset) = 0;
    virtual long selLength() const = 0;
    // Selects that many bytes from SelStart on (clamped to the text).
    virtual void setSelLength(long length) = 0;
    virtual std::string selText() const = 0;
    // Replaces the selection, or inserts at the caret; the caret ends after the inserted bytes.
    virtual void setSelText(std::string_view text) = 0;

    // The changes between the two calls are undone as one step.
    virtual void beginUndoAction() = 0;
    virtual void endUndoAction() = 0;

    // How the bytes stand for characters; the control shows them so and never converts them.
    virtual TextEncoding encoding() const = 0;
    virtual void setEncoding(TextEncoding encoding) = 0;

    virtual FontSpec font() const = 0;
    virtual void setFont(const FontSpec& font) = 0;
    virtual void repaint() = 0;
};

} // namespace quillet
