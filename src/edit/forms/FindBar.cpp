/*
 * Searches a document as the text is typed, selects the match and marks the matches on screen.
 * Each search builds a new pattern from the box and the check boxes and runs it over the editor's
 * own bytes; show() then selects the match or notes why there is none. searchStart_ ties the
 * searches together: open() sets it to the selection's start, show() moves it to each match, and a
 * change of text or option searches from there again. Vertical scrolling and settled text changes
 * renew the marks while the bar is visible.
 */
#include "edit/forms/FindBar.h"

#include "edit/IncrementalSearch.h"
#include "platform/TextControl.h"
#include "platform/TextEncoding.h"
#include "platform/qt/EditorSurface.h"
#include "platform/qt/QtText.h"
#include "shell/forms/Command.h"
#include "shell/forms/DocumentView.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <string_view>

namespace quillet {

namespace {

using Sci = QsciScintillaBase;

// Highlights for a screen of matches; a pattern that matches at every character has no more.
constexpr std::size_t kMostHighlights = 10000;

// The document's bytes as the editor holds them, without a copy.
std::string_view documentBytes(EditorSurface& editor) {
    // The view holds only until the text changes, so each search fetches it anew. The editor
    // stores its text with a gap, and this message makes the bytes contiguous first.
    const auto* bytes = reinterpret_cast<const char*>(editor.send(Sci::SCI_GETCHARACTERPOINTER));
    return {bytes, static_cast<std::size_t>(editor.send(Sci::SCI_GETLENGTH))};
}

void styleMatchIndicator(EditorSurface& editor, int number) {
    const auto indicator = static_cast<unsigned long>(number);
    editor.send(Sci::SCI_INDICSETSTYLE, indicator, Sci::INDIC_ROUNDBOX);
    // Scintilla reads colours as blue, green, red from the high byte down, so this is red 0xFF,
    // green 0xD7 and no blue, a gold.
    editor.send(Sci::SCI_INDICSETFORE, indicator, 0x00D7FFL);
    editor.send(Sci::SCI_INDICSETALPHA, indicator, 110L);
    editor.send(Sci::SCI_INDICSETOUTLINEALPHA, indicator, 200L);
    // Drawn beneath the text, so the box does not cover the letters.
    editor.send(Sci::SCI_INDICSETUNDER, indicator, 1L);
}

} // namespace

// matchIndicator_ is obtained through editor_, so editor_ must be declared before it in the class:
// members are initialized in the order of their declaration.
FindBar::FindBar(DocumentView& window, DocumentHost&)
    : window_(window), editor_(window.surface()), matchIndicator_(editor_.takeIndicator()),
      txtFind(new QLineEdit(this)),
      chkMatchCase(new QCheckBox(QStringLiteral("Match &case"), this)),
      chkRegularExpression(new QCheckBox(QStringLiteral("Regular e&xpression"), this)),
      lblNote(new QLabel(this)), cmdClose(new QToolButton(this)) {
    setObjectName(QStringLiteral("FindBar"));
    txtFind->setObjectName(QStringLiteral("txtFind"));
    chkMatchCase->setObjectName(QStringLiteral("chkMatchCase"));
    chkRegularExpression->setObjectName(QStringLiteral("chkRegularExpression"));
    lblNote->setObjectName(QStringLiteral("lblNote"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setText(QStringLiteral("\u00D7"));
    cmdClose->setToolTip(QStringLiteral("Close (Esc)"));
    cmdClose->setAutoRaise(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    auto* label = new QLabel(QStringLiteral("F&ind:"), this);
    label->setBuddy(txtFind);
    row->addWidget(label);
    row->addWidget(txtFind, 1);
    row->addWidget(chkMatchCase);
    row->addWidget(chkRegularExpression);
    row->addWidget(lblNote, 1);
    row->addWidget(cmdClose);
    // The filter sees the keys before the line edit does, which is how Escape and Enter get their
    // meaning here.
    txtFind->installEventFilter(this);
    styleMatchIndicator(editor_, matchIndicator_);
    // textEdited comes only from the user's typing, not from setText, so open() can fill the box
    // without starting a search that moves the selection.
    connect(txtFind, &QLineEdit::textEdited, this, &FindBar::searchFromStart);
    connect(chkMatchCase, &QCheckBox::toggled, this, &FindBar::searchFromStart);
    connect(chkRegularExpression, &QCheckBox::toggled, this, &FindBar::searchFromStart);
    connect(cmdClose, &QToolButton::clicked, this, &FindBar::closeBar);
    // Not on every update: filling the indicator is itself one.
    connect(&editor_, &EditorSurface::updated, this, [this](int updated) {
        if (isVisible() && (updated & Sci::SC_UPDATE_V_SCROLL))
            highlightVisibleMatches();
    });
    connect(&window, &DocumentView::textSettled, this, [this] {
        if (isVisible())
            highlightVisibleMatches();
    });
    window.addStripBelowText(*this);
    hide();
}

QSize FindBar::sizeHint() const {
    return {QWidget::sizeHint().width(), layout()->sizeHint().height()};
}

void FindBar::open() {
    TextControl& text = window_.textControl();
    const std::string selected = text.selText();
    if (!selected.empty() && selected.find_first_of("\r\n") == std::string::npos)
        txtFind->setText(
            qs(convertText(selected, text.encoding(), TextEncoding::Utf8).value_or(std::string())));
    // The start of the selection, not its end, so that editing the text searches again from the
    // selected word rather than from behind it.
    searchStart_ = static_cast<std::size_t>(text.selStart());
    lblNote->clear();
    // Qualified because this class's own show(), which takes a search result, hides the inherited
    // one.
    QWidget::show();
    txtFind->setFocus();
    txtFind->selectAll();
    highlightVisibleMatches();
}

// The fixed false is wholeWord, for which the bar has no check box; the values follow the order of
// the fields in SearchOptions.
SearchOptions FindBar::options() const {
    return {txtFind->text().toStdString(), chkMatchCase->isChecked(), false,
            chkRegularExpression->isChecked()};
}

void FindBar::searchFromStart() {
    Pattern pattern(options());
    const SearchSubject subject(documentBytes(editor_), window_.encoding());
    if (txtFind->text().isEmpty()) {
        // With the box emptied, the selection shrinks to a caret at the start of the last match
        // shown, or where the bar was opened if there was none.
        editor_.send(Sci::SCI_SETSEL, static_cast<unsigned long>(searchStart_),
                     static_cast<long>(searchStart_));
        lblNote->clear();
    } else {
        // Searches from the start of the current match, not from behind it: with "ca" selected at
        // 120, adding "t" searches from 120 again, so a "cat" there can stay selected.
        show(findForwardWrapping(pattern, subject, searchStart_));
    }
    highlightVisibleMatches();
}

void FindBar::findNext() {
    if (txtFind->text().isEmpty())
        return;
    Pattern pattern(options());
    const SearchSubject subject(documentBytes(editor_), window_.encoding());
    // Starting at the selection's end leaves the current match behind: with 120 to 123 selected,
    // the search goes on from 123.
    const auto end = static_cast<std::size_t>(editor_.send(Sci::SCI_GETSELECTIONEND));
    show(findForwardWrapping(pattern, subject, end));
}

void FindBar::findPrevious() {
    if (txtFind->text().isEmpty())
        return;
    Pattern pattern(options());
    const SearchSubject subject(documentBytes(editor_), window_.encoding());
    // Backwards the bound is the selection's start, which leaves the current match on the far side
    // of it.
    const auto start = static_cast<std::size_t>(editor_.send(Sci::SCI_GETSELECTIONSTART));
    show(findBackwardWrapping(pattern, subject, start));
}

void FindBar::show(const IncrementalFind& found) {
    // A problem is shown ahead of a plain miss. Both return before the selection and searchStart_
    // are touched, so a corrected text is searched for from the last match.
    if (!found.problem.empty()) {
        lblNote->setText(qs(found.problem));
        return;
    }
    if (!found.match) {
        lblNote->setText(QStringLiteral("Not found"));
        return;
    }
    lblNote->setText(found.wrapped ? QStringLiteral("Went on from the other end of the text")
                                   : QString());
    // Enter and Shift+Enter come through here too, so typing after them continues from the match
    // they reached.
    searchStart_ = found.match->start;
    const auto start = static_cast<unsigned long>(found.match->start);
    const auto end = static_cast<long>(found.match->end);
    editor_.send(Sci::SCI_SETSEL, start, end);
    // Asks for both ends of the match to be in view; where they do not fit together, the end,
    // given second, takes precedence.
    editor_.send(Sci::SCI_SCROLLRANGE, start, end);
}

void FindBar::clearHighlights() {
    // The flag spares a pass over the document when nothing is marked. The clearing below covers
    // the full length because the marked lines may have scrolled away since.
    if (!highlighted_)
        return;
    // The current indicator is a single setting of the editor, so it is chosen anew before each
    // clearing or filling.
    editor_.send(Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(matchIndicator_));
    editor_.send(Sci::SCI_INDICATORCLEARRANGE, 0UL, editor_.send(Sci::SCI_GETLENGTH));
    highlighted_ = false;
}

// Only the lines on screen, so a key costs the same in a page of any length.
void FindBar::highlightVisibleMatches() {
    clearHighlights();
    if (txtFind->text().isEmpty())
        return;
    const long firstVisible = editor_.send(Sci::SCI_GETFIRSTVISIBLELINE);
    const long first =
        editor_.send(Sci::SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(firstVisible));
    const long last = editor_.send(
        Sci::SCI_DOCLINEFROMVISIBLE,
        static_cast<unsigned long>(firstVisible + editor_.send(Sci::SCI_LINESONSCREEN)));
    const auto start = static_cast<std::size_t>(
        editor_.send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(first)));
    const auto end = static_cast<std::size_t>(
        editor_.send(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(last)));
    Pattern pattern(options());
    const SearchSubject subject(documentBytes(editor_), window_.encoding());
    editor_.send(Sci::SCI_SETINDICATORCURRENT, static_cast<unsigned long>(matchIndicator_));
    // Filling takes a start and a length, where SCI_SETSEL takes a start and an end: a match from
    // 120 to 123 is passed as 120 and 3.
    for (const TextRange& match : matchesBetween(pattern, subject, start, end, kMostHighlights))
        editor_.send(Sci::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(match.start),
                     static_cast<long>(match.length()));
    highlighted_ = true;
}

// The box keeps its text, so the next open() without a one-line selection offers it again. The
// last match stays selected in the editor, which gets the focus.
void FindBar::closeBar() {
    clearHighlights();
    hide();
    editor_.widget().setFocus();
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtFind && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            closeBar();
            return true;
        }
        // Return is the main key and Enter the one on the keypad. Returning true ends the event
        // here, so the line edit does not see these keys; other keys are passed on.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ShiftModifier)
                findPrevious();
            else
                findNext();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void declareFindBar(CommandCatalog& catalog) {
    catalog.add(MenuOwner::Document, "mnuEFindBar", QStringLiteral("Find as You T&ype"),
                groups::kEditSearch, QKeySequence(Qt::CTRL | Qt::Key_F),
                onDocument([](DocumentView& window) {
                    // The bar is looked up when the command runs, so one catalog entry serves
                    // every window; one that has no bar is left alone.
                    if (auto* bar = window.extension<FindBar>())
                        bar->open();
                }));
    catalog.addExtension<FindBar>();
}

} // namespace quillet
