/*
 * Paints a swatch behind each colour in view and lets the user replace a colour through a dialog.
 * An update of the editor runs paintVisibleLines, which clears the last painted range, reads a
 * bounded piece of text and fills the indicator over the colours found there. A Ctrl+click and the
 * menu command both end in pickAt, which looks the colour up again in the text through spotAt, so
 * the swatches themselves serve only for display and for telling whether a click hit one.
 */
#include "css/forms/ColourSwatches.h"

#include "platform/qt/EditorSurface.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/DocumentView.h"

#include <QTimer>

#include <algorithm>
#include <utility>

namespace quillet {

namespace {

using Sci = QsciScintillaBase;

// Past this many bytes in view (long lines without wrapping), the rest is left without swatches.
constexpr long kMostPainted = 256 * 1024;
// How far before the lines in view the text is read, to know where the CSS there starts.
constexpr long kLookBack = 64 * 1024;
// Light enough that the code stays readable on a dark colour.
constexpr long kSwatchFillAlpha = 70;

// Scintilla keeps red in the lowest byte: red 255, green 128, blue 0 gives 0x0080FF.
long scintillaColour(const ColourValue& colour) {
    return static_cast<long>(colour.blue) << 16 | static_cast<long>(colour.green) << 8 | colour.red;
}

} // namespace

// The indicator number is taken from editor_, so editor_ must stay declared before indicator_. The
// flag set below makes each range draw in the colour stored as its value, which lets one indicator
// show many colours.
ColourSwatches::ColourSwatches(DocumentView& window, DocumentHost& host)
    : QObject(&window), window_(window), host_(host), editor_(window.surface()),
      text_(window.textControl()), indicator_(editor_.takeIndicator()) {
    const auto swatch = static_cast<unsigned long>(indicator_);
    editor_.send(Sci::SCI_INDICSETSTYLE, swatch, static_cast<long>(Sci::INDIC_STRAIGHTBOX));
    editor_.send(Sci::SCI_INDICSETFLAGS, swatch, static_cast<long>(Sci::SC_INDICFLAG_VALUEBEFORE));
    editor_.send(Sci::SCI_INDICSETALPHA, swatch, kSwatchFillAlpha);
    editor_.send(Sci::SCI_INDICSETOUTLINEALPHA, swatch, 255L);
    editor_.send(Sci::SCI_INDICSETUNDER, swatch, 1L);
    connect(&editor_, &EditorSurface::updated, this, [this](int updated) {
        if (updated & (Sci::SC_UPDATE_CONTENT | Sci::SC_UPDATE_V_SCROLL | Sci::SC_UPDATE_H_SCROLL))
            paintVisibleLines();
    });
    // A Ctrl+click on a swatch is the swatch's, not another caret; the dialog opens once the
    // editor has let go of the mouse.
    editor_.addControlClickHandler([this](long position) {
        // Zero means no swatch at that place, and returning false leaves the click to the editor.
        if (editor_.send(Sci::SCI_INDICATORVALUEAT, static_cast<unsigned long>(indicator_),
                         position) == 0)
            return false;
        QTimer::singleShot(0, this, [this, position] { pickAt(position); });
        return true;
    });
}

CssHolder ColourSwatches::holder() const {
    return cssHolderOf(window_.filePath().empty() ? window_.caption() : window_.filePath(),
                       window_.isHtml());
}

void ColourSwatches::clearPainted() {
    if (paintedTo_ <= paintedFrom_)
        return;
    editor_.send(Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(indicator_));
    // The text may have become shorter since the painting, so the end is cut to its present
    // length; nothing is cleared if the whole range is gone.
    const long length = std::min(paintedTo_, text_.textLength()) - paintedFrom_;
    if (length > 0)
        editor_.send(Sci::SCI_INDICATORCLEARRANGE, static_cast<unsigned long>(paintedFrom_),
                     length);
    paintedFrom_ = paintedTo_ = 0;
}

void ColourSwatches::paintVisibleLines() {
    clearPainted();
    const CssHolder kind = holder();
    if (kind == CssHolder::None)
        return;
    const long firstLine =
        editor_.send(Sci::SCI_DOCLINEFROMVISIBLE, editor_.send(Sci::SCI_GETFIRSTVISIBLELINE));
    // The screen is counted in display lines, which differ from document lines when text is
    // wrapped or folded. The extra line covers one that is only partly in view.
    const long lastLine =
        editor_.send(Sci::SCI_DOCLINEFROMVISIBLE, editor_.send(Sci::SCI_GETFIRSTVISIBLELINE) +
                                                      editor_.send(Sci::SCI_LINESONSCREEN) + 1);
    const long lineStart = editor_.send(Sci::SCI_POSITIONFROMLINE, firstLine);
    const long leftmost = editor_.send(Sci::SCI_POSITIONFROMPOINT, 0UL, 0L);
    // On a long line scrolled sideways, painting starts 4096 bytes before the leftmost position
    // instead of at the line's start: with the line at 0 and leftmost at 500000, from is 495904.
    const long from = std::max(lineStart, leftmost - kLookBack / 16);
    const long to =
        std::min(editor_.send(Sci::SCI_GETLINEENDPOSITION, lastLine), from + kMostPainted);
    // More is read than painted, up to 64 KB on either side, and clamped to the text. TextWindow
    // is given start so that positions remain those of the document.
    const long start = std::max(0L, from - kLookBack);
    const long end = std::min(text_.textLength(), to + kLookBack);
    const TextWindow text(text_.textRange(start, end - start), start);
    editor_.send(Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(indicator_));
    paintedFrom_ = from;
    paintedTo_ = to;
    for (const ColourSpot& spot : documentColours(text, from, to, kind)) {
        // The value bit keeps black, whose colour is 0, from being stored as zero, which the
        // Ctrl+click test takes for no swatch.
        editor_.send(Sci::SCI_SETINDICATORVALUE,
                     Sci::SC_INDICVALUEBIT | scintillaColour(spot.colour));
        editor_.send(Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(spot.start),
                     static_cast<long>(spot.end - spot.start));
        // A colour may cross the edge of the range, so the range grows to hold it; otherwise the
        // next clearing would leave a piece of its swatch behind.
        paintedFrom_ = std::min(paintedFrom_, static_cast<long>(spot.start));
        paintedTo_ = std::max(paintedTo_, static_cast<long>(spot.end));
    }
}

std::optional<ColourSpot> ColourSwatches::spotAt(long position) const {
    const CssHolder kind = holder();
    if (kind == CssHolder::None)
        return std::nullopt;
    const TextWindow text = TextWindow::around(text_, position, kLookBack);
    // Both ends count: for a colour at 10 to 17, a caret at 10 or at 17 still finds it.
    for (const ColourSpot& spot : documentColours(text, position - 1, position + 1, kind))
        if (static_cast<long>(spot.start) <= position && position <= static_cast<long>(spot.end))
            return spot;
    return std::nullopt;
}

void ColourSwatches::pickColour() {
    pickAt(text_.selStart());
}

void ColourSwatches::pickAt(long position) {
    const auto spot = spotAt(position);
    const ColourChoice initial = spot ? ColourChoice{spot->colour.red, spot->colour.green,
                                                     spot->colour.blue, spot->colour.alpha}
                                      : ColourChoice{255, 255, 255, 255};
    // Alpha is offered only where the old colour was written with it; a new colour starts from
    // opaque white without it.
    const bool withAlpha = spot && spot->colour.hasAlpha;
    const auto chosen = host_.platform().dialog.showColour(initial, withAlpha);
    if (!chosen)
        return;
    ColourValue model;
    if (spot)
        model = spot->colour;
    const std::string written =
        writeColour(model, chosen->red, chosen->green, chosen->blue, chosen->alpha);
    // Opened only after the dialog was accepted, so cancelling leaves the text and the selection
    // alone.
    UndoStep step(text_);
    if (spot) {
        text_.setSelStart(static_cast<long>(spot->start));
        text_.setSelLength(static_cast<long>(spot->end - spot->start));
    }
    text_.setSelText(written);
}

} // namespace quillet
