#pragma once

#include "spell/MisspelledWords.h"
#include "spell/WordScope.h"

#include <QObject>
#include <QTimer>

#include <vector>

class QAction;
class QMenu;

namespace quillet {

class DocumentHost;
class DocumentView;
class EditorSurface;
struct TextChange;
class SpellService;
class Speller;

// Spell Check While Typing for one document window: the words the speller does not know get a
// red squiggle, with the word rules of the Spell Checker's Text Only pass (and, in HTML windows,
// a web page's text alone). The lines in sight are done first, the rest of the text in slices of a
// few milliseconds while the program is idle; an edit has its lines done again. A right-click on an
// underlined word offers suggestions, Add to Dictionary and Ignore All above the editor's own
// menu.
class LiveSpelling : public QObject {
    Q_OBJECT
public:
    // The longest a slice of work runs before events get their turn; the repaint of what it
    // underlined follows in the same turn of the event loop.
    static constexpr qint64 kSliceNs = 4'000'000;

    LiveSpelling(DocumentView& window, DocumentHost& host, SpellService& spelling);

    // Starts over from the lines in sight, as the option or the speller has changed.
    void restart();
    // Whether every word of the text has been looked at since the last change.
    bool finished() const;
    // Whether the lines in sight and the edited lines have been looked at.
    bool inSightDone() const { return on_ && pending_.empty(); }
    // The underlined words, in the order of the text.
    std::vector<MisspelledWord> underlined() const;

protected:
    // The window is first shown once its text is in: the lines in sight are known from then.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Range {
        long start;
        long end;
        // Whether start is where a scan may begin and end where a line ends; an edit's or the
        // screen's range is made so before it is checked.
        bool aligned = false;
    };

    bool switchedOn();
    void slice();
    // Checks words from start, which begins a line or lies between words, up to about bytes
    // further; returns where it stopped, between two words or at the end of the text.
    long checkFrom(long start, long bytes, Speller& speller, WordScope scope);
    // A web page's text alone in HTML windows, the whole text as prose elsewhere.
    WordScope scope() const;
    // The underlined words between start and end, placed from start.
    std::vector<MisspelledWord> underlinedIn(long start, long end) const;
    long scanStart(long position) const;
    void keepCheckedWords(long start, MisspelledScan& scan);
    void underline(long start, const MisspelledScan& scan);
    void queueVisibleLines();
    void textChanging(const TextChange& change);
    void clearAll();
    void addMenuEntries(QMenu& menu, QAction* before, long position);
    void replaceWord(long start, const std::string& word, const std::string& replacement);

    DocumentHost& host_;
    SpellService& spelling_;
    DocumentView& window_;
    EditorSurface& editor_;
    // The editor's number of the underlines.
    const int misspelling_;
    bool on_ = false;
    QTimer idle_;
    // Parts to check before the sweep: lines in sight and edited lines.
    std::vector<Range> pending_;
    // The text before the sweep has been checked.
    long sweep_ = 0;
};

} // namespace quillet
