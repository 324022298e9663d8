/*
 * Keeps the speller in use and replaces it when a background load ends. The loaders report through
 * queued calls, so the service's state and signals are handled on its own thread. loadWordList
 * must come first, since it creates the speller that the other calls use. A ticket ties each
 * loaded dictionary to the choice that asked for it, so an outdated one is dropped. Added words
 * whose list is locked wait in a queue that a timer retries and the destructor empties.
 */
#include "spell/forms/SpellService.h"

#include "platform/Files.h"
#include "platform/Platform.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/DocumentView.h"
#include "spell/HunspellSpeller.h"
#include "spell/LoadDictionary.h"
#include "spell/PageLanguage.h"
#include "spell/SpellOptions.h"

#include <QTimer>

#include <algorithm>
#include <cerrno>

namespace quillet {

namespace {

// A list that another program holds locked is tried again this often, and the user told when it
// stays locked for this many tries.
constexpr int kAppendRetryMs = 250;
// 8 tries at 250 ms make about two seconds of waiting before the message.
constexpr int kTriesBeforeTelling = 8;

} // namespace

SpellService::SpellService(DocumentHost& host, QObject* parent)
    : QObject(parent), host_(host),
      loader_(
          [](const HunspellDictionary& dictionary, const std::string& personal) {
              // Uses nothing of the service, because dictionaries are opened off the window's
              // thread.
              HunspellSpeller::Opened opened = HunspellSpeller::open(dictionary, personal);
              return SpellerLoader::Opened{std::move(opened.speller), std::move(opened.error)};
          },
          [this] {
              QMetaObject::invokeMethod(this, &SpellService::languageLoaded, Qt::QueuedConnection);
          }) {
    appendTimer_ = new QTimer(this);
    appendTimer_->setInterval(kAppendRetryMs);
    connect(appendTimer_, &QTimer::timeout, this, &SpellService::appendWaitingLines);
}

// The program ends: no more waiting for the lock, so that no added word is lost.
SpellService::~SpellService() {
    for (const WaitingLine& waiting : waitingLines_)
        appendLine(waiting.path, waiting.line, ListLock::Skip, waiting.access);
}

void SpellService::loadWordList() {
    followPageLanguage_ = switchedOn(host_.platform().settings, kFollowPageLanguage);
    const std::string& path = host_.paths().DictionaryFilePath;
    wordList_ = std::make_unique<WordListSpeller>(dictionary_, path);
    speller_ = std::make_unique<ActiveSpeller>(
        *wordList_, [this](const std::string& language) -> std::unique_ptr<Speller> {
            // The match points into this list, which therefore has to live until the dictionary is
            // open. No match, or a failed opening, gives a null speller.
            const auto installed = installedDictionaries();
            const HunspellDictionary* match = dictionaryForLanguage(installed, language);
            return match ? loader_.openNow(*match, personalWordsPath(match->name)).speller
                         : nullptr;
        });
    wordListLoad_ = std::make_unique<WordListLoader>(dictionary_, path, [this] {
        QMetaObject::invokeMethod(this, &SpellService::wordListArrived, Qt::QueuedConnection);
    });
}

// The kept choice is passed with keep off, as it is already in the settings; if its dictionary is
// missing or fails to load, the setting stays for the next start.
void SpellService::startUp() {
    const std::string& path = host_.paths().DictionaryFilePath;
    if (const std::string why = unreadableReason(path); !why.empty())
        host_.platform().messageBox.inform(wordListRefusal(path, why));
    // The kept dictionary loads beside the list; a choice made meanwhile takes its place.
    if (const std::string kept =
            host_.platform().settings.get(kSpellLanguageSection, kSpellLanguageKey);
        !kept.empty())
        useLanguage(kept, false);
}

void SpellService::wordListArrived() {
    // The loader's report was queued, so it is not destroyed from inside its own callback.
    wordListLoad_.reset();
    // Set before the signals, whose receivers may ask loaded() or ready().
    loaded_ = true;
    emit wordListLoaded();
    // Whichever load ends last sends becameReady. If the list arrives while a dictionary is still
    // loading, ready() is false here and languageLoaded sends it; the other way round, it is sent
    // here.
    if (ready())
        emit becameReady();
    emit spellingChanged();
}

std::vector<HunspellDictionary> SpellService::installedDictionaries() const {
    return findHunspellDictionaries(host_.paths().hunspellFolders);
}

std::string SpellService::personalWordsPath(const std::string& name) const {
    // For a dictionary named "de_DE" this gives "de_DE.txt" in the personal words folder.
    return host_.paths().personalWordsFolder + "/" + name + ".txt";
}

void SpellService::chooseLanguage(const std::string& name) {
    useLanguage(name, true);
}

void SpellService::useLanguage(const std::string& name, bool keep) {
    if (name.empty()) {
        // Noted before the reset: dropping a load can make the spelling ready, and a pass parked
        // for that load has to be told.
        const bool wasLoading = languageLoad_.has_value();
        languageLoad_.reset();
        loader_.cancel();
        speller_->use(nullptr);
        language_.clear();
        if (keep)
            host_.platform().settings.save(kSpellLanguageSection, kSpellLanguageKey, name);
        if (wasLoading && ready())
            emit becameReady();
        emit spellingChanged();
        return;
    }
    const auto installed = installedDictionaries();
    const auto found = std::ranges::find(installed, name, &HunspellDictionary::name);
    // A load already under way is left alone, and so are the language in use and the saved choice.
    if (found == installed.end()) {
        host_.platform().messageBox.warn("The dictionary " + name +
                                         " is not installed: the word list stays in use.");
        return;
    }
    // The new ticket replaces the old one, so a dictionary chosen earlier is skipped when it
    // arrives. The language's name changes only once the load succeeds.
    languageLoad_ = LanguageLoad{loader_.load(*found, personalWordsPath(name)), name, keep};
}

void SpellService::languageLoaded() {
    for (SpellerLoader::Loaded& loaded : loader_.takeLoaded()) {
        // A dictionary chosen since stands in its place.
        if (!languageLoad_ || loaded.ticket != languageLoad_->ticket)
            continue;
        // Emptied before the signals, as ready() stays false while a load is recorded.
        const LanguageLoad load = *std::exchange(languageLoad_, std::nullopt);
        // Sent for a failed load too, since a parked pass must then go on with the speller in use.
        // It precedes the switch below: the Spell Checker merely starts a timer on it, while a
        // receiver that checked words at once would still get the old speller.
        if (ready())
            emit becameReady();
        if (!loaded.opened.speller) {
            host_.platform().messageBox.warn(loaded.opened.error);
            continue;
        }
        speller_->use(std::move(loaded.opened.speller));
        language_ = load.name;
        // Saved after success, so a dictionary that cannot be opened does not replace the kept
        // choice.
        if (load.keep)
            host_.platform().settings.save(kSpellLanguageSection, kSpellLanguageKey, load.name);
        emit spellingChanged();
    }
}

Speller& SpellService::spellerFor(DocumentView* window) {
    // The page's opening text is read again at each call, so an edited lang attribute counts from
    // the next one.
    if (!window || !window->isHtml() || !followPageLanguage_)
        return *speller_;
    // The lang attribute stands in the page's first lines.
    return speller_->forLanguage(
        pageLanguage(window->textControl().textRange(0, kPageLanguageReach)));
}

void SpellService::optionsChanged() {
    followPageLanguage_ = switchedOn(host_.platform().settings, kFollowPageLanguage);
    emit spellingChanged();
}

void SpellService::tellAdded(const AddedWord& added) {
    // The three checks are independent: one word can be refused, unwritten or waiting, and each
    // outcome is handled by itself.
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

void SpellService::appendWaitingLines() {
    // The test does the writing itself: true removes a line that was written or failed for good,
    // false keeps one whose list is still locked.
    std::erase_if(waitingLines_, [this](const WaitingLine& waiting) {
        const Result<> appended =
            appendLine(waiting.path, waiting.line, ListLock::Take, waiting.access);
        if (!appended && appended.error().number == EWOULDBLOCK)
            return false;
        // Filled from this one attempt, so that a lasting failure is told in the same way, and as
        // rarely, as one at the first Add.
        AddedWord written;
        noteAppended(written, appended, waiting.path, waiting.line, waiting.access);
        if (written.unwritten)
            tellAdded(written);
        return true;
    });
    // The count starts afresh for the next lock, but toldListLocked_ stays set, so the message
    // comes once per run.
    if (waitingLines_.empty()) {
        appendTimer_->stop();
        lockedTries_ = 0;
        return;
    }
    // Counts timer rounds, not lines: three lines locked in one round add 1.
    if (++lockedTries_ == kTriesBeforeTelling && !toldListLocked_) {
        // The path is copied into the later call, because the queue may be empty by the time it
        // runs.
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

void SpellService::addWord(Speller& speller, std::string_view word, TextEncoding encoding) {
    // The caller names the speller, as a page may use another language's than the one in use.
    wordAdded(speller.add(word, encoding));
}

void SpellService::wordAdded(const AddedWord& added) {
    tellAdded(added);
    emit spellingChanged();
}

void SpellService::ignoreAll(std::string_view word, TextEncoding encoding) {
    // Goes to the speller in use, whatever language the window's page has.
    speller_->ignoreAll(word, encoding);
    emit spellingChanged();
}

} // namespace quillet
