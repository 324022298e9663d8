#pragma once

#include "edit/TextLines.h"
#include "platform/Files.h"
#include "platform/TextEncoding.h"

#include <optional>
#include <string>

namespace quillet {

// Everything known of a document besides its text, as it stands at one moment.
struct DocumentState {
    std::string caption;
    // The path a save writes to: the file's real path, the caption when there is none.
    std::string filePath;
    // Never saved: Save asks for a path first.
    bool untitled = false;
    // Named as an HTML document: the HTML commands and colours apply.
    bool html = false;
    // The text differs from what was read or written.
    bool changed = false;
    TextEncoding encoding = TextEncoding::Utf8;
    LineEnds lineEnds = LineEnds::CrLf;
    // The file as the window last read or wrote it; none while the window knows no file.
    std::optional<FileStamp> onDisk;

    bool operator==(const DocumentState&) const = default;
};

} // namespace quillet
