/*
 * Runs a check pass in short slices, so that the program stays responsive while a document is
 * searched, and stops at each unrecognized word for a decision. The pass's state steers the
 * dialog: while it searches, a single-shot timer brings on the next slice; when a word waits, the
 * box, suggestions and buttons are filled and no timer runs. Ignore, Change and Add hand the
 * decision to the pass and start the timer again. A slice that finds the spelling not ready sets a
 * flag instead, and the service's becameReady signal picks the pass up from there.
 */
#include "spell/forms/SpellCheck.h"

#include "code/SubLanguage.h"
#include "platform/Platform.h"
#include "platform/qt/DesignFont.h"
#include "platform/qt/EditorSurface.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Twips.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/DocumentView.h"
#include "spell/SpellTextOnly.h"
#include "spell/forms/SpellService.h"
#include "spell/forms/SuggestionList.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace quillet {

namespace {

constexpr int kWidth = 6135;
constexpr int kHeight = 1290;
// The list of suggestions beside the designed controls, and the width of the dialog with it:
// the dialog grows to the right, the frame's designed width, so that above the frame it covers
// nothing, and no designed control moves.
constexpr int kSuggestionsLeft = 6135;
constexpr int kSuggestionsWidth = 2295;
// 6135 + 2295 + 120 = 8550 twips; the 120 leaves the same margin at the right as the controls have
// at the left.
constexpr int kWidthWithSuggestions = kSuggestionsLeft + kSuggestionsWidth + 120;
// The dialog goes above the frame only when there is room for it there.
constexpr int kRoomAboveFrame = 1650;
// Must not exceed kRoomAboveFrame: the frame then has more than 1650 twips above it, so moving up
// by 1620 keeps the dialog's top on the screen.
constexpr int kHeightAboveFrame = 1620;
constexpr qint64 kPassSliceMs = 10;

using Sci = QsciScintillaBase;

} // namespace

// The pass gets functions rather than a fixed speller and control, so a change of active window or
// dictionary reaches it the next time it asks.
SpellCheck::SpellCheck(DocumentHost& host, SpellService& spelling)
    : ToolWindow(host.frameWindow(), "SpellCheck", QStringLiteral("Spell Checker"), kWidth, kHeight,
                 Topmost::No),
      host_(host), spelling_(spelling), frame_(host.frameWindow()),
      pass_([this]() -> Speller& { return spelling_.spellerFor(host_.activeDocument()); },
            [&host] { return host.activeTextControl(); }) {
    Label1 = new QLabel(QStringLiteral("Loading Dictionary..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(240, 120, 3015, 375));
    Label1->setFont(designFont("Arial", 9.75, true));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(120, 480, 5895, 315));
    Text1->setFont(designFont("Arial", 8.25, true));
    // The list keeps a reference to the word box, so Text1 has to exist first. Its bottom edge,
    // 120 + 1095 = 1215, is level with that of the buttons, 840 + 375.
    suggestionList_ = new SuggestionList(*Text1, this);
    suggestionList_->setGeometry(twipsRect(kSuggestionsLeft, 120, kSuggestionsWidth, 1095));
    suggestionList_->hide();

    // Each button starts disabled: wordListLoaded turns on Start and Exit, and a waiting word
    // turns on the other three.
    const auto button = [this](const char* name, const QString& caption, QRect box,
                               const char* family, void (SpellCheck::*click)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(box);
        b->setFont(designFont(family, 8.25, true));
        b->setEnabled(false);
        connect(b, &QPushButton::clicked, this, click);
        return b;
    };
    cmdAdd = button("cmdAdd", QStringLiteral("Add"), twipsRect(120, 840, 735, 375), "Arial",
                    &SpellCheck::cmdAdd_Click);
    cmdChange = button("cmdChange", QStringLiteral("Change"), twipsRect(1080, 840, 855, 375),
                       "MS Sans Serif", &SpellCheck::cmdChange_Click);
    cmdIgnore = button("cmdIgnore", QStringLiteral("Ignore"), twipsRect(2160, 840, 855, 375),
                       "Arial", &SpellCheck::cmdIgnore_Click);
    cmdStart = button("cmdStart", QStringLiteral("Start"), twipsRect(3360, 840, 1215, 375), "Arial",
                      &SpellCheck::cmdStart_Click);
    cmdExit = button("cmdExit", QStringLiteral("Exit"), twipsRect(4680, 840, 1215, 375), "Arial",
                     &SpellCheck::cmdExit_Click);

    // The pass runs a bounded piece of work per timer event, so every other event of the
    // program is answered in between.
    passTimer_ = new QTimer(this);
    // An interval of 0 fires once the events already queued are handled. As a single shot it has
    // to be started anew for each slice, so a pass that waits for a decision uses no timer events.
    passTimer_->setInterval(0);
    passTimer_->setSingleShot(true);
    connect(passTimer_, &QTimer::timeout, this, &SpellCheck::passStep);

    // A double-click in the list goes through the same gate as the button, so it changes nothing
    // while no decision is open.
    connect(suggestionList_, &SuggestionList::changeChosen, this, [this] {
        if (cmdChange->isEnabled())
            cmdChange_Click();
    });
    connect(&spelling_, &SpellService::wordListLoaded, this, &SpellCheck::wordListLoaded);
    connect(&spelling_, &SpellService::becameReady, this, &SpellCheck::resumeWaitingPass);
    // The list starts loading before this dialog is made, so its signal may already have been sent
    // and would be missed here.
    if (spelling_.loaded())
        wordListLoaded();
}

void SpellCheck::wordListLoaded() {
    Label1->setText(QStringLiteral("Ready..."));
    cmdExit->setEnabled(true);
    cmdStart->setEnabled(true);
}

void SpellCheck::resumeWaitingPass() {
    // Reads and clears the flag in one go: becameReady also comes when no pass is parked, and must
    // then start nothing.
    if (std::exchange(passWaits_, false))
        passTimer_->start();
}

void SpellCheck::SpellMenu() {
    const QRect frameBox = frame_.frameGeometry();
    const QScreen* screen = frame_.screen() ? frame_.screen() : QGuiApplication::primaryScreen();
    // Frame positions count from the whole desktop, not from the frame's own screen. On a screen
    // whose top is at 1080, a frame at 1100 has 20 pixels above it, not 1100.
    const int screenTop = screen ? screen->geometry().top() : 0;
    if (frameBox.top() - screenTop > twips(kRoomAboveFrame))
        move(frameBox.left(), frameBox.top() - twips(kHeightAboveFrame));
    else
        centreOnScreen(this);
    setTopmost(true);
    bringToFront();
}

// Qt hides a window whose flags change, so bringToFront has to come after this call. The early
// return spares an unchanged dialog that.
void SpellCheck::setTopmost(bool topmost) {
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topmost)
        return;
    // A change of window flags makes a new native window; it keeps the place it had.
    const QPoint at = pos();
    setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    move(at);
}

void SpellCheck::showSuggestions(bool shown) {
    suggestionList_->setVisible(shown);
    setFixedSize(twips(shown ? kWidthWithSuggestions : kWidth), twips(kHeight));
}

void SpellCheck::cmdStart_Click() {
    // Drops what an earlier pass left behind, a pending timer shot or a wait for the spelling, so
    // that neither sets off a slice of its own in the new pass.
    passTimer_->stop();
    passWaits_ = false;
    suggestionList_->offer({});
    showSuggestions(false);
    for (QPushButton* b : {cmdChange, cmdAdd, cmdIgnore})
        b->setEnabled(false);
    Label1->setText(QStringLiteral("Searching Document"));
    cmdStart->setEnabled(false);
    const DocumentView* view = host_.activeDocument();
    if (view && spellChecksOnlyCommentsAndStrings(view->documentKind())) {
        // The words of a comment or a string are prose: quotes and comment marks are no words.
        pass_.start(SpellCheckPass::Scope::Prose,
                    [this](long position) { return inCheckedCode(position); });
    } else {
        // The setting is read once per Start; turning it over during a pass takes effect at the
        // next one. With no document open this branch is taken too.
        pass_.start(switchedOn(host_.platform().settings, kSpellTextOnly)
                        ? SpellCheckPass::Scope::TextOnly
                        : SpellCheckPass::Scope::AllWords);
    }
    passStep();
}

// The active window is looked up at each call, since the user can switch windows between slices.
// Without a window, or in a kind of document that is checked in full, no word is filtered out.
bool SpellCheck::inCheckedCode(long position) {
    DocumentView* view = host_.activeDocument();
    if (!view || !spellChecksOnlyCommentsAndStrings(view->documentKind()))
        return true;
    // The control styles only the lines it has shown; the pass runs ahead of them, a step at a
    // time.
    EditorSurface& editor = view->surface();
    // Styling begins at the end of the styled text, not at the position, because whether a place
    // lies in a comment depends on what comes before it. With text styled up to 500, position 499
    // needs nothing, while position 500 has styling run from 500 for kStepBytes, or to the
    // document's end if that is nearer.
    const long styledEnd = editor.send(Sci::SCI_GETENDSTYLED);
    if (styledEnd <= position)
        editor.send(
            Sci::SCI_COLOURISE, static_cast<unsigned long>(styledEnd),
            std::min(editor.send(Sci::SCI_GETLENGTH), position + SpellCheckPass::kStepBytes));
    return maySpellCheckStyle(view->documentKind(), view->styleAt(position));
}

void SpellCheck::passStep() {
    if (!spelling_.ready()) {
        passWaits_ = true;
        return;
    }
    // Steps are taken for a few milliseconds before events get their turn: long enough that
    // repainting does not dominate, short enough that the program stays responsive.
    QElapsedTimer slice;
    // The clock is read between steps, so one step is made however slow it is, and the last one
    // may run past the 10 ms.
    slice.start();
    SpellCheckPass::State state = pass_.step();
    while (state == SpellCheckPass::State::Searching && slice.elapsed() < kPassSliceMs)
        state = pass_.step();
    switch (state) {
    case SpellCheckPass::State::Searching:
        passTimer_->start();
        break;
    // The timer stays off here; resumePass starts it once the user has decided.
    case SpellCheckPass::State::Waiting:
        showWaitingWord();
        break;
    case SpellCheckPass::State::Idle:
    case SpellCheckPass::State::Done:
        endPass();
        break;
    }
}

void SpellCheck::showWaitingWord() {
    Label1->setText(QStringLiteral("Not Recognized"));
    for (QPushButton* b : {cmdChange, cmdAdd, cmdIgnore})
        b->setEnabled(true);
    // Kept beside the box so that wordBoxText can tell whether the user has edited the word.
    shownWord_ = qs(pass_.spelling(), pass_.wordEncoding());
    Text1->setText(shownWord_);
    const QStringList words = suggestions();
    suggestionList_->offer(words);
    // Once widened, the dialog stays so until the pass ends or starts again, even if a later word
    // has no suggestions; it does not change size from word to word.
    if (!words.isEmpty())
        showSuggestions(true);
}

QStringList SpellCheck::suggestions() {
    QStringList words;
    for (const std::string& suggestion : spelling_.spellerFor(host_.activeDocument())
                                             .suggest(pass_.spelling(), pass_.wordEncoding()))
        words << qs(suggestion, pass_.wordEncoding());
    return words;
}

void SpellCheck::endPass() {
    suggestionList_->offer({});
    showSuggestions(false);
    Label1->setText(QStringLiteral("Done Searching"));
    // Change and Add are already off by now. Ignore is left on by its own handler and by Change's,
    // so it is turned off here.
    cmdIgnore->setEnabled(false);
    cmdStart->setEnabled(true);
}

std::optional<std::string> SpellCheck::wordBoxText(const std::string& unchanged) const {
    // An untouched word goes back as the document's own bytes, without a round trip through
    // QString. If the box showed "teh" and now holds "the", the new text is encoded instead.
    if (Text1->text() == shownWord_)
        return unchanged;
    auto text = documentBytes(Text1->text(), pass_.wordEncoding());
    if (!text)
        host_.platform().messageBox.inform(cannotHoldMessage(pass_.wordEncoding()));
    return text;
}

void SpellCheck::resumePass() {
    suggestionList_->offer({});
    Label1->setText(QStringLiteral("Searching Document"));
    // Going through the timer lets the click handler finish, and the label repaint, before the
    // next slice.
    passTimer_->start();
}

void SpellCheck::cmdIgnore_Click() {
    cmdChange->setEnabled(false);
    cmdAdd->setEnabled(false);
    // Ignore stays enabled while the pass searches on, so a click can arrive when no word waits.
    if (pass_.state() != SpellCheckPass::State::Waiting)
        return;
    pass_.ignore();
    resumePass();
}

void SpellCheck::cmdChange_Click() {
    // Read before the buttons go off: when the text cannot be encoded, the handler returns with
    // the word still waiting and the buttons usable, so the user can correct it.
    const auto replacement = wordBoxText(pass_.word());
    if (!replacement)
        return;
    cmdChange->setEnabled(false);
    cmdAdd->setEnabled(false);
    if (pass_.state() != SpellCheckPass::State::Waiting)
        return;
    pass_.change(*replacement);
    resumePass();
}

void SpellCheck::cmdAdd_Click() {
    const auto word = wordBoxText(pass_.spelling());
    if (!word)
        return;
    for (QPushButton* b : {cmdAdd, cmdIgnore, cmdChange})
        b->setEnabled(false);
    if (pass_.state() != SpellCheckPass::State::Waiting)
        return;
    const AddedWord added = pass_.add(*word);
    // The decision is settled and the next slice scheduled before wordAdded, which may put up
    // messages and has the other views of the spelling refreshed.
    resumePass();
    spelling_.wordAdded(added);
}

void SpellCheck::cmdExit_Click() {
    pass_.stop();
    // Otherwise a dictionary that finishes loading later would restart the stopped pass behind a
    // hidden dialog.
    passWaits_ = false;
    cmdStart->setEnabled(true);
    setTopmost(false);
    hide();
}

} // namespace quillet
