#pragma once

#include "platform/DocumentSink.h"

#include <memory>

class QsciScintillaBase;

class ILoader;

namespace quillet {

// A Scintilla document filled block by block before any editor shows it, through Scintilla's
// loader: a file refused half-way leaves no window behind, and the text is never held twice.
class ScintillaLoader final : public DocumentSink {
public:
    // A document that keeps a style byte beside each byte of text, or one without them.
    explicit ScintillaLoader(bool stylesKept);
    ~ScintillaLoader() override;
    ScintillaLoader(const ScintillaLoader&) = delete;
    ScintillaLoader& operator=(const ScintillaLoader&) = delete;

    bool reserve(std::uintmax_t bytes) override;
    bool append(std::string_view block) override;

    // The filled document, which the caller now holds one reference to; null when none was made.
    void* takeDocument();

private:
    bool stylesKept_;
    ILoader* loading_ = nullptr;
    // The editor that makes the loader, which no window shows.
    std::unique_ptr<QsciScintillaBase> messageTarget_;
};

} // namespace quillet
