#include "spell/forms/SpellCheck.h"

#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/qt/DesignFont.h"
#include "platform/qt/QtText.h"
#include "platform/qt/Twips.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/frmNotePad.h"
#include "spell/AddToDictionary.h"
#include "spell/HunspellSpeller.h"
#include "spell/PageLanguage.h"
#include "spell/SpellOptions.h"
#include "spell/SpellTextOnly.h"
#include "spell/forms/SuggestionList.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cerrno>

namespace quillet {

namespace {

constexpr int kWidth = 6135;
constexpr int kHeight = 1290;
// The list of suggestions beside the designed controls, and the width of the dialog with it:
// the dialog grows to the right, the frame's designed width, so that above the frame it covers
// nothing, and no designed control moves.
constexpr int kSuggestionsLeft = 6135;
constexpr int kSuggestionsWidth = 2295;
constexpr int kWidthWithSuggestions = kSuggestionsLeft + kSuggestionsWidth + 120;
// The dialog goes above the frame only when there is room for it there.
constexpr int kRoomAboveFrame = 1650;
constexpr int kHeightAboveFrame = 1620;
constexpr qint64 kPassSliceMs = 10;
// A list that another program holds locked is tried again this often, and the user told when it
// stays locked for this many tries.
constexpr int kAppendRetryMs = 250;
constexpr int kTriesBeforeTelling = 8;

} // namespace

SpellCheck::SpellCheck(DocumentHost& host)
    : ToolWindow(host.frameWindow(), "SpellCheck", QStringLiteral("Spell Checker"), kWidth, kHeight,
                 Topmost::No),
      host_(host), frame_(host.frameWindow()),
      load_(std::make_unique<LoadDictionary>(dictionary_, host.paths().DictionaryFilePath)),
      wordList_(dictionary_, host.paths().DictionaryFilePath),
      loader_(
          [](const HunspellDictionary& dictionary, const std::string& personal) {
              HunspellSpeller::Opened opened = HunspellSpeller::open(dictionary, personal);
              return SpellerLoader::Opened{std::move(opened.speller), std::move(opened.error)};
          },
          [this] {
              QMetaObject::invokeMethod(this, &SpellCheck::languageLoaded, Qt::QueuedConnection);
          }),
      speller_(wordList_,
               [this](const std::string& language) -> std::unique_ptr<Speller> {
                   const auto installed = installedDictionaries();
                   const HunspellDictionary* match = dictionaryForLanguage(installed, language);
                   return match ? loader_.openNow(*match, personalWordsPath(match->name)).speller
                                : nullptr;
               }),
      pass_([this]() -> Speller& { return spellerFor(host_.activeDocument()); },
            [&host] { return host.activeTextControl(); }) {

    followPageLanguage_ = switchedOn(host.platform().settings, kFollowPageLanguage);

    Label1 = new QLabel(QStringLiteral("Loading Dictionary..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twipsRect(240, 120, 3015, 375));
    Label1->setFont(designFont("Arial", 9.75, true));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twipsRect(120, 480, 5895, 315));
    Text1->setFont(designFont("Arial", 8.25, true));
    suggestionList_ = new SuggestionList(*Text1, this);
    suggestionList_->setGeometry(twipsRect(kSuggestionsLeft, 120, kSuggestionsWidth, 1095));
    suggestionList_->hide();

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

    // Both long operations run a bounded piece of work per timer event, so every other event
    // of the program is answered in between.
    loadTimer_ = new QTimer(this);
    loadTimer_->setInterval(0);
    connect(loadTimer_, &QTimer::timeout, this, &SpellCheck::loadStep);
    passTimer_ = new QTimer(this);
    passTimer_->setInterval(0);
    passTimer_->setSingleShot(true);
    connect(passTimer_, &QTimer::timeout, this, &SpellCheck::passStep);

    appendTimer_ = new QTimer(this);
    appendTimer_->setInterval(kAppendRetryMs);
    connect(appendTimer_, &QTimer::timeout, this, &SpellCheck::appendWaitingLines);

    connect(suggestionList_, &SuggestionList::changeChosen, this, [this] {
        if (cmdChange->isEnabled())
            cmdChange_Click();
    });

    loadTimer_->start();
    const std::string& wordList = host.paths().DictionaryFilePath;
    if (const std::string why = unreadableReason(wordList); !why.empty())
        host_.platform().messageBox.inform(wordListRefusal(wordList, why));
}

// The program ends: no more waiting for the lock, so that no added word is lost.
SpellCheck::~SpellCheck() {
    for (const WaitingLine& waiting : waitingLines_)
        appendLine(waiting.path, waiting.line, ListLock::Skip, waiting.access);
}

void SpellCheck::loadStep() {
    if (!load_->step())
        return;
    loadTimer_->stop();
    load_.reset();
    Label1->setText(QStringLiteral("Ready..."));
    cmdExit->setEnabled(true);
    cmdStart->setEnabled(true);
    if (const std::string chosen =
            host_.platform().settings.get(kSpellLanguageSection, kSpellLanguageKey);
        !chosen.empty())
        useLanguage(chosen, false);
    emit spellingChanged();
}

std::vector<HunspellDictionary> SpellCheck::installedDictionaries() const {
    return findHunspellDictionaries(host_.paths().HunspellFolders);
}

std::string SpellCheck::personalWordsPath(const std::string& name) const {
    return host_.paths().PersonalWordsFolder + "/" + name + ".txt";
}

void SpellCheck::chooseLanguage(const std::string& name) {
    useLanguage(name, true);
}

void SpellCheck::useLanguage(const std::string& name, bool keep) {
    if (name.empty()) {
        languageLoad_.reset();
        loader_.cancel();
        speller_.use(nullptr);
        language_.clear();
        if (keep)
            host_.platform().settings.save(kSpellLanguageSection, kSpellLanguageKey, name);
        resumeWaitingPass();
        emit spellingChanged();
        return;
    }
    const auto installed = installedDictionaries();
    const auto found = std::ranges::find(installed, name, &HunspellDictionary::name);
    if (found == installed.end()) {
        host_.platform().messageBox.warn("The dictionary " + name +
                                         " is not installed: the word list stays in use.");
        return;
    }
    languageLoad_ = LanguageLoad{loader_.load(*found, personalWordsPath(name)), name, keep};
}

void SpellCheck::languageLoaded() {
    for (SpellerLoader::Loaded& loaded : loader_.takeLoaded()) {
        // A dictionary chosen since stands in its place.
        if (!languageLoad_ || loaded.ticket != languageLoad_->ticket)
            continue;
        const LanguageLoad load = *std::exchange(languageLoad_, std::nullopt);
        resumeWaitingPass();
        if (!loaded.opened.speller) {
            host_.platform().messageBox.warn(loaded.opened.error);
            continue;
        }
        speller_.use(std::move(loaded.opened.speller));
        language_ = load.name;
        if (load.keep)
            host_.platform().settings.save(kSpellLanguageSection, kSpellLanguageKey, load.name);
        emit spellingChanged();
    }
}

void SpellCheck::resumeWaitingPass() {
    if (std::exchange(passWaitsForLanguage_, false))
        passTimer_->start();
}

Speller& SpellCheck::spellerFor(frmNotePad* window) {
    if (!window || !window->isHtml() || !followPageLanguage_)
        return speller_;
    // The lang attribute stands in the page's first lines.
    return speller_.forLanguage(
        pageLanguage(window->textControl().textRange(0, kPageLanguageReach)));
}

void SpellCheck::optionsChanged() {
    followPageLanguage_ = switchedOn(host_.platform().settings, kFollowPageLanguage);
    emit spellingChanged();
}

void SpellCheck::tellAdded(const AddedWord& added) {
    if (!added.added)
        host_.platform().messageBox.inform(added.refusal.empty() ? kWordNotAdded : added.refusal);
    if (added.unwritten && !toldWordListUnwritable_) {
        toldWordListUnwritable_ = true;
        host_.platform().messageBox.warn(added.unwritten->description());
    }
    if (added.waiting) {
        waitingLines_.push_back(*added.waiting);
        appendTimer_->start();
    }
}

void SpellCheck::appendWaitingLines() {
    std::erase_if(waitingLines_, [this](const WaitingLine& waiting) {
        const Result<> appended =
            appendLine(waiting.path, waiting.line, ListLock::Take, waiting.access);
        if (!appended && appended.error().number == EWOULDBLOCK)
            return false;
        AddedWord written;
        noteAppended(written, appended, waiting.path, waiting.line, waiting.access);
        if (written.unwritten)
            tellAdded(written);
        return true;
    });
    if (waitingLines_.empty()) {
        appendTimer_->stop();
        lockedTries_ = 0;
        return;
    }
    if (++lockedTries_ == kTriesBeforeTelling && !toldListLocked_) {
        toldListLocked_ = true;
        // Told from an event of its own: a timer does not fire again while its own slot waits
        // in a message box, and the lines must go on being tried meanwhile.
        QTimer::singleShot(0, this, [this, path = waitingLines_.front().path] {
            host_.platform().messageBox.warn(path +
                                             " is locked by another program: the added words are "
                                             "kept and are written to it as soon as it is free.");
        });
    }
}

void SpellCheck::addWord(Speller& speller, std::string_view word, TextEncoding encoding) {
    tellAdded(speller.add(word, encoding));
    emit spellingChanged();
}

void SpellCheck::ignoreAll(std::string_view word, TextEncoding encoding) {
    speller_.ignoreAll(word, encoding);
    emit spellingChanged();
}

void SpellCheck::SpellMenu() {
    const QRect frameBox = frame_.frameGeometry();
    const QScreen* screen = frame_.screen() ? frame_.screen() : QGuiApplication::primaryScreen();
    const int screenTop = screen ? screen->geometry().top() : 0;
    if (frameBox.top() - screenTop > twips(kRoomAboveFrame))
        move(frameBox.left(), frameBox.top() - twips(kHeightAboveFrame));
    else
        centreOnScreen(this);
    setTopmost(true);
    bringToFront();
}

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
    passTimer_->stop();
    passWaitsForLanguage_ = false;
    suggestionList_->offer({});
    showSuggestions(false);
    for (QPushButton* b : {cmdChange, cmdAdd, cmdIgnore})
        b->setEnabled(false);
    Label1->setText(QStringLiteral("Searching Document"));
    cmdStart->setEnabled(false);
    pass_.start(switchedOn(host_.platform().settings, kSpellTextOnly)
                    ? SpellCheckPass::Scope::TextOnly
                    : SpellCheckPass::Scope::AllWords);
    passStep();
}

void SpellCheck::passStep() {
    if (languageLoad_) {
        passWaitsForLanguage_ = true;
        return;
    }
    // Steps are taken for a few milliseconds before events get their turn: long enough that
    // repainting does not dominate, short enough that the program stays responsive.
    QElapsedTimer slice;
    slice.start();
    SpellCheckPass::State state = pass_.step();
    while (state == SpellCheckPass::State::Searching && slice.elapsed() < kPassSliceMs)
        state = pass_.step();
    switch (state) {
    case SpellCheckPass::State::Searching:
        passTimer_->start();
        break;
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
    shownWord_ = qs(pass_.spelling(), pass_.wordEncoding());
    Text1->setText(shownWord_);
    const QStringList words = suggestions();
    suggestionList_->offer(words);
    if (!words.isEmpty())
        showSuggestions(true);
}

QStringList SpellCheck::suggestions() {
    QStringList words;
    for (const std::string& suggestion :
         spellerFor(host_.activeDocument()).suggest(pass_.spelling(), pass_.wordEncoding()))
        words << qs(suggestion, pass_.wordEncoding());
    return words;
}

void SpellCheck::endPass() {
    suggestionList_->offer({});
    showSuggestions(false);
    Label1->setText(QStringLiteral("Done Searching"));
    cmdIgnore->setEnabled(false);
    cmdStart->setEnabled(true);
}

std::optional<std::string> SpellCheck::wordBoxText(const std::string& unchanged) const {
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
    passTimer_->start();
}

void SpellCheck::cmdIgnore_Click() {
    cmdChange->setEnabled(false);
    cmdAdd->setEnabled(false);
    if (pass_.state() != SpellCheckPass::State::Waiting)
        return;
    pass_.ignore();
    resumePass();
}

void SpellCheck::cmdChange_Click() {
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
    resumePass();
    tellAdded(added);
    emit spellingChanged();
}

void SpellCheck::cmdExit_Click() {
    pass_.stop();
    passWaitsForLanguage_ = false;
    cmdStart->setEnabled(true);
    setTopmost(false);
    hide();
}

} // namespace quillet
