#include "platform/qt/ScintillaTextControl.h"

#include "platform/CaretPieces.h"
#include "platform/qt/CodeColouring.h"
#include "platform/qt/EditorLook.h"
#include "platform/qt/MarkupColours.h"
#include "platform/qt/ScintillaLoader.h"
#include "platform/qt/SeveralCarets.h"
#include "platform/qt/Windows1252Glyphs.h"

#include <Qsci/qsciscintilla.h>

#include <QFont>
#include <QSignalBlocker>

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

namespace quillet {

namespace {

void appendWithoutUndo(QsciScintilla& editor, std::string_view text) {
    editor.SendScintilla(QsciScintilla::SCI_SETUNDOCOLLECTION, 0UL);
    editor.SendScintilla(QsciScintilla::SCI_APPENDTEXT, static_cast<uintptr_t>(text.size()),
                         text.data());
    editor.SendScintilla(QsciScintilla::SCI_SETUNDOCOLLECTION, 1UL);
    editor.SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
}

// The settings of the editor's lexer (folding among them), which its document keeps.
std::vector<std::pair<std::string, std::string>> lexerSettings(const QsciScintilla& editor) {
    const auto read = [&editor](unsigned int message, const char* key) {
        std::string value(static_cast<size_t>(editor.SendScintilla(message, key, nullptr)), '\0');
        editor.SendScintilla(message, key, value.data());
        return value;
    };
    std::vector<std::pair<std::string, std::string>> settings;
    std::istringstream names(read(QsciScintilla::SCI_PROPERTYNAMES, nullptr));
    // A setting never made reads as empty, which set again would turn the lexer's default off
    // (its script colours among them).
    for (std::string name; std::getline(names, name);)
        if (!name.empty())
            if (std::string value = read(QsciScintilla::SCI_GETPROPERTY, name.c_str());
                !value.empty())
                settings.emplace_back(name, std::move(value));
    return settings;
}

} // namespace

ScintillaTextControl::ScintillaTextControl(QsciScintilla& editor)
    : editor_(editor), colouring_(new CodeColouring(editor)) {
    setFont(font_);
}

long ScintillaTextControl::clamp(long offset) const {
    return std::clamp(offset, 0L, textLength());
}

std::string ScintillaTextControl::text() const {
    return textRange(0, textLength());
}

void ScintillaTextControl::setText(std::string_view text) {
    // A document made to the text's size takes it in one copy; one byte of room more spares
    // Scintilla moving the whole text when the gap closes. SCI_SETTEXT would stop at a NUL byte:
    // appending by length keeps every byte. Undo would keep a copy of the whole text only to throw
    // it away.
    replaceDocument(text.size() + 1);
    appendWithoutUndo(editor_, text);
    adoptFirstLineEnd();
    selectBytes(0, 0);
}

// Enter goes on ending lines as the text's first line ends, so an edit keeps a file's kind of
// line end; a text without one takes CR LF.
void ScintillaTextControl::adoptFirstLineEnd() {
    const long end = editor_.SendScintilla(QsciScintilla::SCI_GETLINEENDPOSITION, 0UL);
    const auto byteAt = [this](long position) {
        return static_cast<char>(editor_.SendScintilla(QsciScintilla::SCI_GETCHARAT,
                                                       static_cast<unsigned long>(position)));
    };
    long mode = QsciScintilla::SC_EOL_CRLF;
    if (end < textLength()) {
        if (byteAt(end) == '\n')
            mode = QsciScintilla::SC_EOL_LF;
        else if (end + 1 == textLength() || byteAt(end + 1) != '\n')
            mode = QsciScintilla::SC_EOL_CR;
    }
    editor_.SendScintilla(QsciScintilla::SCI_SETEOLMODE, static_cast<unsigned long>(mode));
}

long ScintillaTextControl::textLength() const {
    return editor_.SendScintilla(QsciScintilla::SCI_GETLENGTH);
}

std::string ScintillaTextControl::textRange(long start, long length) const {
    const long from = clamp(start);
    const long to = clamp(from + std::max(0L, length));
    if (to == from)
        return {};
    const auto* bytes = reinterpret_cast<const char*>(editor_.SendScintilla(
        QsciScintilla::SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), to - from));
    return std::string(bytes, static_cast<size_t>(to - from));
}

bool ScintillaTextControl::canUndo() const {
    return editor_.SendScintilla(QsciScintilla::SCI_CANUNDO) != 0;
}

bool ScintillaTextControl::canRedo() const {
    return editor_.SendScintilla(QsciScintilla::SCI_CANREDO) != 0;
}

// Undo and Redo may bring back other line ends (a conversion undone), which Enter then keeps.
void ScintillaTextControl::undo() {
    editor_.SendScintilla(QsciScintilla::SCI_UNDO);
    adoptFirstLineEnd();
}

void ScintillaTextControl::redo() {
    editor_.SendScintilla(QsciScintilla::SCI_REDO);
    adoptFirstLineEnd();
}

void ScintillaTextControl::beginUndoAction() {
    editor_.SendScintilla(QsciScintilla::SCI_BEGINUNDOACTION);
}

void ScintillaTextControl::endUndoAction() {
    editor_.SendScintilla(QsciScintilla::SCI_ENDUNDOACTION);
}

long ScintillaTextControl::selStart() const {
    return editor_.SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART);
}

void ScintillaTextControl::selectBytes(long anchor, long caret) {
    editor_.SendScintilla(QsciScintilla::SCI_SETSEL, static_cast<unsigned long>(anchor), caret);
}

void ScintillaTextControl::setSelStart(long offset) {
    const long at = clamp(offset);
    selectBytes(at, at);
}

long ScintillaTextControl::selLength() const {
    return editor_.SendScintilla(QsciScintilla::SCI_GETSELECTIONEND) - selStart();
}

void ScintillaTextControl::setSelLength(long length) {
    const long start = selStart();
    selectBytes(start, clamp(start + std::max(0L, length)));
}

std::string ScintillaTextControl::selText() const {
    return textRange(selStart(), selLength());
}

void ScintillaTextControl::setSelText(std::string_view text) {
    if (const long carets = selectionCount(editor_); carets > 1) {
        replaceEverySelection(editor_, piecesForCarets(text, static_cast<std::size_t>(carets)));
        return;
    }
    // The target replaces bytes exactly, NUL bytes included, without snapping to characters.
    const long start = selStart();
    editor_.SendScintilla(QsciScintilla::SCI_SETTARGETRANGE, static_cast<unsigned long>(start),
                          start + selLength());
    editor_.SendScintilla(QsciScintilla::SCI_REPLACETARGET, static_cast<uintptr_t>(text.size()),
                          text.data());
    const long caret = start + static_cast<long>(text.size());
    selectBytes(caret, caret);
}

void ScintillaTextControl::setEncoding(TextEncoding encoding) {
    encoding_ = encoding;
    // The editor's 8-bit mode shows each byte as one character of the 8-bit set. Its glyphs for
    // 0x80-0x9F are loaded when the first such text needs them rather than at start-up.
    if (encoding == TextEncoding::Windows1252)
        addWindows1252Glyphs();
    editor_.setUtf8(encoding == TextEncoding::Utf8);
}

void ScintillaTextControl::setFont(const FontSpec& font) {
    font_ = font;
    QFont qfont(QString::fromStdString(font.name));
    if (font.name == "System")
        qfont = QFont(QStringLiteral("monospace"));
    qfont.setStyleHint(font.name == "System" ? QFont::TypeWriter : QFont::AnyStyle);
    qfont.setPointSizeF(font.size > 0 ? font.size : 8.5);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    editor_.setFont(qfont);
    const auto defaultStyle = static_cast<unsigned long>(QsciScintilla::STYLE_DEFAULT);
    editor_.SendScintilla(QsciScintilla::SCI_STYLESETFONT, defaultStyle,
                          qfont.family().toUtf8().constData());
    editor_.SendScintilla(
        QsciScintilla::SCI_STYLESETSIZEFRACTIONAL, defaultStyle,
        static_cast<long>(qfont.pointSizeF() *
                          static_cast<int>(QsciScintilla::SC_FONT_SIZE_MULTIPLIER)));
    editor_.SendScintilla(QsciScintilla::SCI_STYLESETBOLD, defaultStyle, font.bold ? 1L : 0L);
    editor_.SendScintilla(QsciScintilla::SCI_STYLESETITALIC, defaultStyle, font.italic ? 1L : 0L);
    restyle();
}

// Every style takes the default style's font, and with it its colours, so the margins' and the
// text's colours are laid on again.
void ScintillaTextControl::restyle() {
    paintDefaultStyle(editor_, scheme_);
    editor_.SendScintilla(QsciScintilla::SCI_STYLECLEARALL);
    paintSurfaces(editor_, scheme_);
    if (coloured_)
        colourMarkup(editor_, kind_, scheme_);
}

void ScintillaTextControl::setColourScheme(ColourScheme scheme) {
    scheme_ = scheme;
    restyle();
}

void ScintillaTextControl::setMarkupColours(bool on) {
    markupColours_ = on;
    applyColours();
}

void ScintillaTextControl::setDocumentKind(DocumentKind kind) {
    kind_ = kind;
    applyColours();
}

int ScintillaTextControl::styleAt(long position) {
    if (coloured_)
        colouring_->ensureStyled(position);
    // Scintilla gives the style byte as a signed char.
    return static_cast<int>(editor_.SendScintilla(QsciScintilla::SCI_GETSTYLEAT,
                                                  static_cast<unsigned long>(position))) &
           0xFF;
}

void ScintillaTextControl::applyColours() {
    const bool wanted = markupColours_ && isColouredKind(kind_);
    const DocumentKind shown = wanted ? kind_ : DocumentKind::Plain;
    if (wanted == coloured_ && shown == colouring_->kind())
        return;
    coloured_ = wanted;
    if (wanted) {
        colourMarkup(editor_, kind_, scheme_);
    } else {
        clearMarkup(editor_);
        paintSurfaces(editor_, scheme_);
    }
    colouring_->setKind(shown);
}

void ScintillaTextControl::setStylesKept(bool kept) {
    stylesKept_ = kept;
    if (kept == documentKeepsStyles())
        return;
    const long anchor = editor_.SendScintilla(QsciScintilla::SCI_GETANCHOR);
    const long caret = editor_.SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
    const long firstLine = editor_.SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE);
    // The same text in another document is no change of the user's.
    const QSignalBlocker quiet(editor_);
    const std::string moved = text();
    replaceDocument(moved.size() + 1);
    appendWithoutUndo(editor_, moved);
    selectBytes(anchor, caret);
    editor_.SendScintilla(QsciScintilla::SCI_SETFIRSTVISIBLELINE,
                          static_cast<unsigned long>(firstLine));
}

bool ScintillaTextControl::documentKeepsStyles() const {
    return !(editor_.SendScintilla(QsciScintilla::SCI_GETDOCUMENTOPTIONS) &
             QsciScintilla::SC_DOCUMENTOPTION_STYLES_NONE);
}

void ScintillaTextControl::replaceDocument(size_t room) {
    const long options = stylesKept_ ? QsciScintilla::SC_DOCUMENTOPTION_DEFAULT
                                     : QsciScintilla::SC_DOCUMENTOPTION_STYLES_NONE;
    attachDocument(reinterpret_cast<void*>(editor_.SendScintilla(
        QsciScintilla::SCI_CREATEDOCUMENT, static_cast<unsigned long>(room), options)));
}

void ScintillaTextControl::attachDocument(void* document) {
    const auto settings = lexerSettings(editor_);
    const long codePage = editor_.SendScintilla(QsciScintilla::SCI_GETCODEPAGE);
    const long lineEnds = editor_.SendScintilla(QsciScintilla::SCI_GETEOLMODE);
    const long tabWidth = editor_.SendScintilla(QsciScintilla::SCI_GETTABWIDTH);
    const long useTabs = editor_.SendScintilla(QsciScintilla::SCI_GETUSETABS);
    const long indent = editor_.SendScintilla(QsciScintilla::SCI_GETINDENT);
    editor_.SendScintilla(QsciScintilla::SCI_SETDOCPOINTER, 0UL, document);
    // The editor holds the document now; it goes when the editor lets it go.
    editor_.SendScintilla(QsciScintilla::SCI_RELEASEDOCUMENT, 0UL, document);
    editor_.SendScintilla(QsciScintilla::SCI_SETCODEPAGE, static_cast<unsigned long>(codePage));
    editor_.SendScintilla(QsciScintilla::SCI_SETEOLMODE, static_cast<unsigned long>(lineEnds));
    editor_.SendScintilla(QsciScintilla::SCI_SETTABWIDTH, static_cast<unsigned long>(tabWidth));
    editor_.SendScintilla(QsciScintilla::SCI_SETUSETABS, static_cast<unsigned long>(useTabs));
    editor_.SendScintilla(QsciScintilla::SCI_SETINDENT, static_cast<unsigned long>(indent));
    if (coloured_)
        colourMarkup(editor_, kind_, scheme_);
    for (const auto& [name, value] : settings)
        editor_.SendScintilla(QsciScintilla::SCI_SETPROPERTY, name.c_str(), value.c_str());
    colouring_->documentReplaced();
}

void ScintillaTextControl::setLoadedText(ScintillaLoader& loaded) {
    void* document = loaded.takeDocument();
    if (!document) {
        setText({});
        return;
    }
    attachDocument(document);
    // The loader fills its document with Undo off; edits from here on are the user's.
    editor_.SendScintilla(QsciScintilla::SCI_SETUNDOCOLLECTION, 1UL);
    editor_.SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
    // A document of the other kind is moved into one of the kind this text needs.
    setStylesKept(stylesKept_);
    adoptFirstLineEnd();
    selectBytes(0, 0);
}

void ScintillaTextControl::repaint() {
    editor_.viewport()->update();
}

} // namespace quillet
