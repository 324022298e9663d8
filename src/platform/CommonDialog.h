#pragma once

#include "platform/TextControl.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quillet {

// The filter every file dialog of the program offers.
inline constexpr const char* kFileFilter =
    "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Documents (*.html)|*.html";

struct FileDialogRequest {
    std::string fileName;
    std::string filter = kFileFilter;
    int filterIndex = 1; // 1-based
    std::string defaultExtension = "TXT";
    // The folder the dialog starts in; empty for the current directory.
    std::string folder;
};

// A colour with its opacity, each from 0 to 255.
struct ColourChoice {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;
    bool operator==(const ColourChoice&) const = default;
};

// The frame's one common-dialog control: file, font, printer and help dialogs. Every dialog is
// modal except the help viewer; a cancel comes back as an empty optional or false.
class CommonDialog {
public:
    virtual ~CommonDialog() = default;
    virtual std::optional<std::string> showOpen(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> showSave(const FileDialogRequest& request) = 0;
    // Screen fonts; the dialog keeps its last choice during the run.
    virtual std::optional<FontSpec> showFont() = 0;
    virtual bool showPrinterSetup() = 0;
    // The desktop's colour dialog open on the colour; withAlpha offers its opacity too.
    virtual std::optional<ColourChoice> showColour(const ColourChoice& initial, bool withAlpha) = 0;
    // Opens the help viewer beside the program at the topic of the keyword.
    virtual void showHelp(const std::string& helpFile, const std::string& keyword) = 0;
};

} // namespace quillet
