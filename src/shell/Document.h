#pragma once

#include "shell/FileWatch.h"

#include <string>

namespace quillet {

// What a document window knows of its document besides the text: its caption, its file, whether
// the text differs from what was read or written, and the file's state on disk as the window last
// knew it.
class Document {
public:
    const std::string& caption() const { return caption_; }
    // The path a save writes to: the file's real path, the caption when there is none.
    const std::string& filePath() const { return filePath_.empty() ? caption_ : filePath_; }
    // filePath is the real path of a file whose caption is in capitals.
    void setCaption(std::string caption, std::string filePath = {});

    // Never saved: Save asks for a path first.
    bool isUntitled() const { return untitled_; }
    // Named as an HTML document: the HTML commands and colours apply.
    bool isHtml() const { return html_; }

    bool isChanged() const { return changed_; }
    void setChanged(bool changed) { changed_ = changed; }

    FileWatch& fileWatch() { return fileWatch_; }
    const FileWatch& fileWatch() const { return fileWatch_; }

private:
    std::string caption_;
    std::string filePath_;
    bool untitled_ = false;
    bool html_ = false;
    bool changed_ = false;
    FileWatch fileWatch_;
};

} // namespace quillet
