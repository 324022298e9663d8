#include "html/forms/TagAssistant.h"

#include "html/CharacterReferences.h"
#include "html/ClosingTags.h"
#include "html/TagCompletion.h"
#include "html/TagMatch.h"
#include "html/Tags.h"
#include "platform/qt/EditorMarks.h"
#include "platform/qt/ScintillaEditor.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/frmNotePad.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <cctype>
#include <utility>

namespace quillet {

namespace {

using Sci = QsciScintillaBase;

constexpr unsigned long kMatchingTag = editor_marks::kMatchingTag;
constexpr unsigned long kInsertedClosingTag = editor_marks::kInsertedClosingTag;
// Scintilla colours are 0xBBGGRR: a light blue behind both tags.
constexpr long kMatchingTagColour = 0xD77800;
constexpr long kMatchingTagAlpha = 60;

// A key whose text goes into the document, or one that removes from it.
bool editsText(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete)
        return true;
    const QString typed = event.text();
    return !typed.isEmpty() && typed.at(0).isPrint() &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// A character after which a list may open: it starts a name, an attribute or a value.
bool opensWord(char c) {
    return c == '<' || c == '/' || c == ' ' || c == '"' || c == '\'';
}

} // namespace

TagAssistant::TagAssistant(frmNotePad& window, DocumentHost& host)
    : QObject(&window), window_(window), host_(host), editor_(window.editControl()),
      text_(window.textControl()) {
    editor_.SendScintilla(Sci::SCI_INDICSETSTYLE, kMatchingTag,
                          static_cast<long>(Sci::INDIC_ROUNDBOX));
    editor_.SendScintilla(Sci::SCI_INDICSETFORE, kMatchingTag, kMatchingTagColour);
    editor_.SendScintilla(Sci::SCI_INDICSETALPHA, kMatchingTag, kMatchingTagAlpha);
    editor_.SendScintilla(Sci::SCI_INDICSETUNDER, kMatchingTag, 1L);
    editor_.SendScintilla(Sci::SCI_INDICSETSTYLE, kInsertedClosingTag,
                          static_cast<long>(Sci::INDIC_HIDDEN));
    connect(&editor_, &ScintillaEditor::keyArriving, this, &TagAssistant::keyArriving);
    connect(&editor_, &ScintillaEditor::keyHandled, this, &TagAssistant::keyHandled);
    connect(&editor_, &ScintillaEditor::SCN_CHARADDED, this, &TagAssistant::characterAdded);
    connect(&editor_, &ScintillaEditor::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & (Sci::SC_UPDATE_CONTENT | Sci::SC_UPDATE_SELECTION))
            caretMoved();
    });
    editor_.setUnholdableTextHandler(
        [this](const QString& text) { return insertAsReferences(text); });
}

TagAssistant& TagAssistant::of(frmNotePad& window, DocumentHost& host) {
    if (auto* assistant = window.findChild<TagAssistant*>(QString(), Qt::FindDirectChildrenOnly))
        return *assistant;
    return *new TagAssistant(window, host);
}

void TagAssistant::setOptions(const Options& options) {
    options_ = options;
    showFolding();
}

bool TagAssistant::active() const {
    return window_.isHtml();
}

// Most keys and caret moves are in the text between tags: a short look tells them apart before
// the window that a tag's partner needs is read.
bool TagAssistant::caretInTag(long position) const {
    return tagAround(TextWindow::around(text_, position, TextWindow::kTagReach), position)
        .has_value();
}

void TagAssistant::keyArriving(QKeyEvent* event) {
    typed_ = '\0';
    renaming_.reset();
    if (!options_.renamePairs || !active() || !editsText(*event))
        return;
    const long start = text_.selStart();
    if (!caretInTag(start - 1))
        return;
    renaming_ = tagNamesAt(TextWindow::around(text_, start), start, start + text_.selLength());
    if (!renaming_)
        return;
    lengthBefore_ = text_.textLength();
    // The key's change and the partner's are one step of Undo.
    text_.beginUndoAction();
}

void TagAssistant::keyHandled() {
    // Offered once the key is through: a list open as it came has closed by now if it was to.
    if (const char typed = std::exchange(typed_, '\0'))
        offerCompletion(typed);
    if (!renaming_)
        return;
    const TagNames names = *renaming_;
    renaming_.reset();
    const long caret = text_.selStart();
    const long delta = text_.textLength() - lengthBefore_;
    if (const auto change = partnerRename(TextWindow::around(text_, caret), names, delta, caret)) {
        const long length = change->end - change->start;
        text_.setSelStart(change->start);
        text_.setSelLength(length);
        text_.setSelText(change->name);
        const long shift =
            change->start < caret ? static_cast<long>(change->name.size()) - length : 0;
        text_.setSelStart(caret + shift);
    }
    text_.endUndoAction();
}

void TagAssistant::characterAdded(int character) {
    if (!active() || character <= 0 || character > 127)
        return;
    if (character == '>' && options_.closeTags && !stepOverClosingTag())
        closeTag();
    if (options_.completion)
        typed_ = static_cast<char>(character);
}

void TagAssistant::closeTag() {
    const long caret = text_.selStart();
    const auto closing = closingTagToInsert(TextWindow::around(text_, caret), caret);
    if (!closing)
        return;
    {
        // Undo takes back the closing tag alone, and the ">" with the next step.
        UndoStep step(text_);
        text_.setSelText(*closing);
    }
    editor_.SendScintilla(Sci::SCI_SETINDICATORCURRENT, kInsertedClosingTag);
    editor_.SendScintilla(Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(caret),
                          static_cast<long>(closing->size()));
    text_.setSelStart(caret);
}

// A closing tag typed out before the one put in for it takes that one's place, as if the typing
// had stepped over it; one of the user's own is left as it is.
bool TagAssistant::stepOverClosingTag() {
    const long caret = text_.selStart();
    const auto repeated =
        repeatedClosingTag(TextWindow::around(text_, caret, TextWindow::kTagReach), caret);
    if (!repeated || !insertedForUser(*repeated))
        return false;
    UndoStep step(text_);
    text_.setSelLength(repeated->end - caret);
    text_.setSelText("");
    return true;
}

// Scintilla keeps the mark on the bytes it was put on as text goes in or out around them.
bool TagAssistant::insertedForUser(const Tag& tag) const {
    const auto start = static_cast<unsigned long>(tag.start);
    return editor_.SendScintilla(Sci::SCI_INDICATORVALUEAT, kInsertedClosingTag, start) != 0 &&
           editor_.SendScintilla(Sci::SCI_INDICATOREND, kInsertedClosingTag, start) >= tag.end;
}

void TagAssistant::offerCompletion(char typed) {
    if (editor_.SendScintilla(Sci::SCI_AUTOCACTIVE))
        return;
    const long caret = text_.selStart();
    const bool startsWord = opensWord(typed) || (std::isalpha(static_cast<unsigned char>(typed)) &&
                                                 opensWord(text_.textRange(caret - 2, 1)[0]));
    if (!startsWord || caret < 2)
        return;
    // The list opens at the caret and measures itself against that point's screen; QScintilla
    // fails when the point lies on none, as a window reaching past the screen's edge allows.
    const QPoint at(
        static_cast<int>(editor_.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, caret)),
        static_cast<int>(editor_.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, caret)));
    if (!QGuiApplication::screenAt(editor_.viewport()->mapToGlobal(at)))
        return;
    const auto completion = completionAt(TextWindow::around(text_, caret), caret);
    if (!completion)
        return;
    const long typedLength = caret - completion->wordStart;
    if (typedLength != (opensWord(typed) ? 0 : 1))
        return;
    std::string list;
    for (const std::string& word : completion->words)
        list += (list.empty() ? "" : " ") + word;
    editor_.SendScintilla(Sci::SCI_AUTOCSETIGNORECASE, 1UL);
    editor_.SendScintilla(Sci::SCI_AUTOCSETCASEINSENSITIVEBEHAVIOUR,
                          static_cast<unsigned long>(Sci::SC_CASEINSENSITIVEBEHAVIOUR_IGNORECASE));
    // The innermost open element stays first; Scintilla sorts its own copy to find what is typed.
    editor_.SendScintilla(Sci::SCI_AUTOCSETORDER, static_cast<unsigned long>(Sci::SC_ORDER_CUSTOM));
    editor_.SendScintilla(Sci::SCI_AUTOCSHOW, static_cast<unsigned long>(typedLength),
                          list.c_str());
}

void TagAssistant::caretMoved() {
    showFolding();
    highlightMatchingTags();
}

void TagAssistant::highlightMatchingTags() {
    editor_.SendScintilla(Sci::SCI_SETINDICATORCURRENT, kMatchingTag);
    if (highlighted_) {
        editor_.SendScintilla(Sci::SCI_INDICATORCLEARRANGE, 0UL, text_.textLength());
        highlighted_ = false;
    }
    if (!active() || text_.selLength() > 0)
        return;
    const long caret = text_.selStart();
    if (!caretInTag(caret))
        return;
    const auto pair = tagPairAround(TextWindow::around(text_, caret), caret);
    if (!pair)
        return;
    for (const Tag& tag : {pair->opening, pair->closing})
        editor_.SendScintilla(Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(tag.start),
                              tag.end - tag.start);
    highlighted_ = true;
}

void TagAssistant::showFolding() {
    const bool wanted =
        options_.folding && active() && editor_.SendScintilla(Sci::SCI_GETLEXER) == Sci::SCLEX_HTML;
    if (wanted == foldingShown_)
        return;
    foldingShown_ = wanted;
    if (wanted) {
        editor_.SendScintilla(Sci::SCI_SETPROPERTY, "fold", "1");
        editor_.SendScintilla(Sci::SCI_SETPROPERTY, "fold.html", "1");
        editor_.setFolding(QsciScintilla::BoxedTreeFoldStyle, editor_marks::kFoldMargin);
        // The editor reports no fold changes to the window, so Scintilla itself shows the lines
        // of a fold whose header an edit takes away.
        editor_.SendScintilla(
            Sci::SCI_SETAUTOMATICFOLD,
            static_cast<unsigned long>(Sci::SC_AUTOMATICFOLD_SHOW | Sci::SC_AUTOMATICFOLD_CHANGE));
    } else {
        // Nothing stays hidden once the margin that shows the folds is gone.
        editor_.SendScintilla(Sci::SCI_FOLDALL,
                              static_cast<unsigned long>(Sci::SC_FOLDACTION_EXPAND));
        editor_.setFolding(QsciScintilla::NoFoldStyle, editor_marks::kFoldMargin);
        editor_.SendScintilla(Sci::SCI_SETPROPERTY, "fold", "0");
    }
}

bool TagAssistant::insertAsReferences(const QString& text) {
    if (!active())
        return false;
    const auto references =
        offerAsReferences(host_.platform().messageBox, text.toStdU16String(), text_.encoding());
    if (references)
        text_.setSelText(*references);
    return references.has_value();
}

} // namespace quillet
