#pragma once

#include "css/ColourSpots.h"
#include "css/DocumentCss.h"

#include <QObject>

#include <optional>

namespace quillet {

class DocumentHost;
class DocumentView;
class EditorSurface;
class TextControl;

// The colours written in a page or a stylesheet, each with a swatch of itself behind it on the
// lines in view, and the colour dialog that changes one (Edit > Pick Colour..., or Ctrl+click
// on a swatch) and writes the new colour back as the old one was written, one undo step.
class ColourSwatches : public QObject {
    Q_OBJECT
public:
    ColourSwatches(DocumentView& window, DocumentHost& host);

    // The editor's number of the swatches' indicator.
    int indicator() const { return indicator_; }

    // The colour dialog on the colour at the caret; with none there, the colour chosen goes in
    // at the caret in hex.
    void pickColour();

private:
    CssHolder holder() const;
    void paintVisibleLines();
    void clearPainted();
    std::optional<ColourSpot> spotAt(long position) const;
    void pickAt(long position);

    DocumentView& window_;
    DocumentHost& host_;
    EditorSurface& editor_;
    TextControl& text_;
    int indicator_;
    // The range whose swatches were painted last, cleared before the next painting.
    long paintedFrom_ = 0;
    long paintedTo_ = 0;
};

} // namespace quillet
