/*
 * Offers completions while the user types and underlines classes that no stylesheet of the page
 * defines. A typed character is kept in typed_ and handed to offerCompletion once its key has been
 * handled. The underlines work from definedClasses_, which readPageNames refills when typing
 * pauses or the window's state changes; scrolling and editing in between only redraw them with the
 * set at hand. Both features get their names from pageNames, which passes this object along so
 * that unsaved text in other windows can be used.
 */
#include "css/forms/CssAssistant.h"

#include "css/CssOptions.h"
#include "platform/qt/EditorSurface.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/DocumentView.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace quillet {

namespace {

using Sci = QsciScintillaBase;

// A quiet grey.
constexpr long kUndefinedClassColour = 0x909090;
// The most bytes underlined from the first line in view on, which bounds the work on very long
// lines.
constexpr long kMostUnderlined = 256 * 1024;

// A character after which a list opens with nothing of the word typed yet.
bool opensList(char c) {
    return c == ':' || c == '.' || c == '#' || c == '@' || c == '(' || c == '"' || c == '\'';
}

bool isWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
}

// Works on the spelling alone, without asking the disk: "css/../a.css" becomes "a.css", but links
// are not followed.
std::string normalPath(const std::string& path) {
    return std::filesystem::path(path).lexically_normal().string();
}

} // namespace

// Takes the indicator from editor_, which must stay declared before undefinedClass_. The options
// are read last and only schedule the first reading of names, since the window may have no text
// yet.
CssAssistant::CssAssistant(DocumentView& window, DocumentHost& host)
    : QObject(&window), window_(window), host_(host), editor_(window.surface()),
      text_(window.textControl()), undefinedClass_(editor_.takeIndicator()) {
    const auto underline = static_cast<unsigned long>(undefinedClass_);
    editor_.send(Sci::SCI_INDICSETSTYLE, underline, static_cast<long>(Sci::INDIC_DOTS));
    editor_.send(Sci::SCI_INDICSETFORE, underline, kUndefinedClassColour);
    connect(&editor_, &EditorSurface::charAdded, this, [this](int character) {
        // Only ASCII characters are kept; zero is reserved to mean that nothing was typed.
        if (options_.completion && character > 0 && character < 128)
            typed_ = static_cast<char>(character);
    });
    connect(&editor_, &EditorSurface::keyHandled, this, [this] {
        // Taking the character out at once means a later key that types nothing, such as an arrow,
        // does not offer the list again.
        if (const char typed = std::exchange(typed_, '\0'))
            offerCompletion(typed);
    });
    connect(&editor_, &EditorSurface::updated, this, [this](int updated) {
        if (!(updated &
              (Sci::SC_UPDATE_CONTENT | Sci::SC_UPDATE_V_SCROLL | Sci::SC_UPDATE_H_SCROLL)))
            return;
        // The names are read when the typing pauses; the first text is read at once.
        if (!namesRead_)
            readPageNames();
        else
            underlineVisibleLines();
    });
    connect(&window_, &DocumentView::textSettled, this, &CssAssistant::readPageNames);
    // A window saved under another name may link other stylesheets, or be one.
    connect(&window_, &DocumentView::stateChanged, this, &CssAssistant::readPageNames);
    readOptions();
}

void CssAssistant::readOptions() {
    SettingsStore& settings = host_.platform().settings;
    setOptions({switchedOn(settings, kCssCompletion), switchedOn(settings, kUndefinedClasses)});
}

void CssAssistant::setOptions(const Options& options) {
    options_ = options;
    // Read once the window holds its text, which a new window gets after its options.
    namesRead_ = false;
    // An update may come first and read the names, so the flag is tested again to avoid a second
    // reading.
    QTimer::singleShot(0, this, [this] {
        if (!namesRead_)
            readPageNames();
    });
}

CssHolder CssAssistant::holder() const {
    return cssHolderOf(window_.filePath().empty() ? window_.caption() : window_.filePath(),
                       window_.isHtml());
}

// Expects path in the normal form that normalPath gives. The view points into unsaved_, whose map
// entries stay in place as others are added, so it holds until pageNames clears the map.
std::optional<std::string_view> CssAssistant::unsavedText(const std::string& path) const {
    for (DocumentView* other : host_.documentWindows()) {
        if (other == &window_ || !other->isChanged() || other->filePath().empty() ||
            normalPath(other->filePath()) != path)
            continue;
        return std::string_view(unsaved_[path] = other->textControl().text());
    }
    return std::nullopt;
}

// An untitled window passes an empty path. The copies in unsaved_ live for this one reading, so no
// view of them may be used after the clear.
const StyleSheetNames& CssAssistant::pageNames() {
    const std::string path = window_.isUntitled() ? std::string() : window_.filePath();
    const std::string text = text_.text();
    const StyleSheetNames& names = holder() == CssHolder::StyleSheet
                                       ? sheets_.namesForStyleSheet(text, path, *this)
                                       : sheets_.namesFor(text, path, *this);
    unsaved_.clear();
    return names;
}

void CssAssistant::offerCompletion(char typed) {
    const CssHolder kind = holder();
    const bool listOpen = editor_.send(Sci::SCI_AUTOCACTIVE) != 0;
    // A list that holds only the first of the names is made again as the typing narrows them.
    const bool narrowing = listOpen && partialList_ && isWordCharacter(typed);
    if (kind == CssHolder::None || (listOpen && !narrowing))
        return;
    // The typed character is at caret - 1, so caret - 2 is the one before it. In "10p" the p is no
    // first letter, as digits count as word characters; unitLetter is what lets units be offered
    // there.
    const long caret = text_.selStart();
    const bool firstLetter =
        isWordCharacter(typed) && !isWordCharacter(text_.textRange(caret - 2, 1)[0]);
    const bool unitLetter =
        std::isalpha(static_cast<unsigned char>(typed)) &&
        std::isdigit(static_cast<unsigned char>(text_.textRange(caret - 2, 1)[0]));
    if (!opensList(typed) && !firstLetter && !unitLetter && !narrowing)
        return;
    // The list measures itself against the screen of the caret's point, and fails off screen.
    const QPoint at(static_cast<int>(editor_.send(Sci::SCI_POINTXFROMPOSITION, 0UL, caret)),
                    static_cast<int>(editor_.send(Sci::SCI_POINTYFROMPOSITION, 0UL, caret)));
    if (!QGuiApplication::screenAt(editor_.viewport().mapToGlobal(at)))
        return;
    // The names are passed as a function, so the stylesheets are read only if the completion asks
    // for them.
    const auto completion =
        documentCompletionAt(TextWindow::around(text_, caret), caret, kind,
                             [this]() -> const StyleSheetNames& { return pageNames(); });
    // A new list opens with at most one character of the word typed. With wordStart 40 and the
    // caret at 43, only a partial list being narrowed is made again.
    if (!completion || (caret - completion->wordStart > 1 && !narrowing))
        return;
    partialList_ = completion->partial;
    editor_.showWordList(caret - completion->wordStart, completion->words, false);
}

void CssAssistant::readPageNames() {
    definedClasses_.clear();
    // Stays false when the option is off or the window is no page; the set is then empty and the
    // call below merely removes old underlines.
    namesRead_ = options_.undefinedClasses && holder() == CssHolder::Page;
    if (namesRead_)
        definedClasses_ = pageNames().classes;
    underlineVisibleLines();
}

void CssAssistant::underlineVisibleLines() {
    editor_.send(Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(undefinedClass_));
    // The stored end can lie past the text, as it includes kTagReach and the text may have shrunk,
    // so it is clamped first.
    const long length = std::min(underlinedTo_, text_.textLength()) - underlinedFrom_;
    if (length > 0)
        editor_.send(Sci::SCI_INDICATORCLEARRANGE, static_cast<unsigned long>(underlinedFrom_),
                     length);
    // Reset before the early return, so a window that stops being a page keeps no range to clear.
    underlinedFrom_ = underlinedTo_ = 0;
    if (!options_.undefinedClasses || holder() != CssHolder::Page)
        return;
    const long firstVisible = editor_.send(Sci::SCI_GETFIRSTVISIBLELINE);
    const long firstLine = editor_.send(Sci::SCI_DOCLINEFROMVISIBLE, firstVisible);
    const long lastLine = editor_.send(Sci::SCI_DOCLINEFROMVISIBLE,
                                       firstVisible + editor_.send(Sci::SCI_LINESONSCREEN) + 1);
    const long from = editor_.send(Sci::SCI_POSITIONFROMLINE, firstLine);
    const long to =
        std::min(editor_.send(Sci::SCI_GETLINEENDPOSITION, lastLine), from + kMostUnderlined);
    // Reads kTagReach bytes beyond the lines in view, so that what crosses their end can still be
    // made out.
    const TextWindow text = TextWindow::around(text_, from, to - from + TextWindow::kTagReach);
    for (const auto& [start, end] : undefinedClasses(text, from, to, definedClasses_))
        editor_.send(Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(start), end - start);
    underlinedFrom_ = from;
    // An underline may run past to, so the range cleared next time is stretched as well.
    underlinedTo_ = to + TextWindow::kTagReach;
}

} // namespace quillet
