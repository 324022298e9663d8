/*
 * Sets caption and path together and derives both flags from the caption.
 */
#include "shell/Document.h"

#include "shell/Captions.h"

namespace quillet {

void Document::setCaption(std::string caption, std::string filePath) {
    caption_ = std::move(caption);
    filePath_ = std::move(filePath);
    // Reads caption_, as the parameter was moved from; the qualifier reaches the free function.
    untitled_ = quillet::isUntitled(caption_);
    html_ = isHtmlCaption(caption_);
}

} // namespace quillet
