#include "html/forms/TagAssistant.h"

#include "html/CharacterReferences.h"
#include "html/ClosingTags.h"
#include "html/TagCompletion.h"
#include "html/TagMatch.h"
#include "html/TagOptions.h"
#include "html/Tags.h"
#include "platform/Platform.h"
#include "platform/TextControl.h"
#include "platform/qt/EditorSurface.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/DocumentView.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <cctype>
#include <utility>

namespace quillet {

namespace {

using Sci = QsciScintillaBase;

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

TagAssistant::TagAssistant(DocumentView& window, DocumentHost& host)
    : QObject(&window), window_(window), host_(host), editor_(window.surface()),
      text_(window.textControl()), matchingTag_(editor_.takeIndicator()),
      insertedClosingTag_(editor_.takeIndicator()) {
    const auto matchingTag = static_cast<unsigned long>(matchingTag_);
    editor_.send(Sci::SCI_INDICSETSTYLE, matchingTag, static_cast<long>(Sci::INDIC_ROUNDBOX));
    editor_.send(Sci::SCI_INDICSETFORE, matchingTag, kMatchingTagColour);
    editor_.send(Sci::SCI_INDICSETALPHA, matchingTag, kMatchingTagAlpha);
    editor_.send(Sci::SCI_INDICSETUNDER, matchingTag, 1L);
    editor_.send(Sci::SCI_INDICSETSTYLE, static_cast<unsigned long>(insertedClosingTag_),
                 static_cast<long>(Sci::INDIC_HIDDEN));
    connect(&editor_, &EditorSurface::keyArriving, this, &TagAssistant::keyArriving);
    connect(&editor_, &EditorSurface::keyHandled, this, &TagAssistant::keyHandled);
    connect(&editor_, &EditorSurface::charAdded, this, &TagAssistant::characterAdded);
    connect(&editor_, &EditorSurface::updated, this, [this](int updated) {
        if (updated & (Sci::SC_UPDATE_CONTENT | Sci::SC_UPDATE_SELECTION))
            caretMoved();
    });
    editor_.setUnholdableTextHandler(
        [this](const QString& text) { return insertAsReferences(text); });
    // A window named anew may have become an HTML document, or stopped being one.
    connect(&window_, &DocumentView::stateChanged, this, &TagAssistant::showFolding);
    readOptions();
}

void TagAssistant::readOptions() {
    SettingsStore& settings = host_.platform().settings;
    setOptions({switchedOn(settings, kTagCompletion), switchedOn(settings, kCloseTags),
                switchedOn(settings, kRenameTagPairs), switchedOn(settings, kFolding)});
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
    editor_.send(Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(insertedClosingTag_));
    editor_.send(Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(caret),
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
    const auto indicator = static_cast<unsigned long>(insertedClosingTag_);
    return editor_.send(Sci::SCI_INDICATORVALUEAT, indicator, tag.start) != 0 &&
           editor_.send(Sci::SCI_INDICATOREND, indicator, tag.start) >= tag.end;
}

void TagAssistant::offerCompletion(char typed) {
    if (editor_.send(Sci::SCI_AUTOCACTIVE))
        return;
    const long caret = text_.selStart();
    const bool startsWord = opensWord(typed) || (std::isalpha(static_cast<unsigned char>(typed)) &&
                                                 opensWord(text_.textRange(caret - 2, 1)[0]));
    if (!startsWord || caret < 2)
        return;
    // The list opens at the caret and measures itself against that point's screen; QScintilla
    // fails when the point lies on none, as a window reaching past the screen's edge allows.
    const QPoint at(static_cast<int>(editor_.send(Sci::SCI_POINTXFROMPOSITION, 0UL, caret)),
                    static_cast<int>(editor_.send(Sci::SCI_POINTYFROMPOSITION, 0UL, caret)));
    if (!QGuiApplication::screenAt(editor_.viewport().mapToGlobal(at)))
        return;
    const auto completion = completionAt(TextWindow::around(text_, caret), caret);
    if (!completion)
        return;
    const long typedLength = caret - completion->wordStart;
    if (typedLength != (opensWord(typed) ? 0 : 1))
        return;
    // The innermost open element stays first.
    editor_.showWordList(typedLength, completion->words, true);
}

void TagAssistant::caretMoved() {
    showFolding();
    highlightMatchingTags();
}

void TagAssistant::highlightMatchingTags() {
    editor_.send(Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(matchingTag_));
    if (highlighted_) {
        editor_.send(Sci::SCI_INDICATORCLEARRANGE, 0UL, text_.textLength());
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
        editor_.send(Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(tag.start),
                     tag.end - tag.start);
    highlighted_ = true;
}

void TagAssistant::showFolding() {
    const bool wanted =
        options_.folding && active() && editor_.send(Sci::SCI_GETLEXER) == Sci::SCLEX_HTML;
    if (wanted == foldingShown_)
        return;
    foldingShown_ = wanted;
    if (wanted) {
        // Taken when first shown, so that the fold tree stands beside the text, after the
        // margins taken as the window was built.
        if (foldMargin_ < 0)
            foldMargin_ = editor_.takeMargin();
        editor_.send(Sci::SCI_SETPROPERTY, "fold", "1");
        editor_.send(Sci::SCI_SETPROPERTY, "fold.html", "1");
        editor_.showFolds(foldMargin_, true);
        // The editor reports no fold changes to the window, so Scintilla itself shows the lines
        // of a fold whose header an edit takes away.
        editor_.send(
            Sci::SCI_SETAUTOMATICFOLD,
            static_cast<unsigned long>(Sci::SC_AUTOMATICFOLD_SHOW | Sci::SC_AUTOMATICFOLD_CHANGE));
    } else {
        // Nothing stays hidden once the margin that shows the folds is gone.
        editor_.showFolds(foldMargin_, false);
        editor_.send(Sci::SCI_SETPROPERTY, "fold", "0");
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
