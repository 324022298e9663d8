#pragma once

#include "edit/SearchOptions.h"

#include <QWidget>

#include <cstddef>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace quillet {

struct CommandCatalog;
struct IncrementalFind;
class DocumentHost;
class DocumentView;
class EditorSurface;

// The find bar below a document window's text: each key typed in its box selects the first match
// from where the search began, going round the end of the text with a note; Enter and Shift+Enter
// go to the next and the previous match; every match in the lines on screen is highlighted; Esc
// closes it and leaves the match selected. Plain text or a regular expression (PCRE2, as Replace),
// letter case ignored unless it is to match. Every document window has one, hidden until opened.
class FindBar : public QWidget {
    Q_OBJECT
public:
    FindBar(DocumentView& window, DocumentHost& host);

    // Shows the bar primed with the selection when it is one line, its box focused with its text
    // selected.
    void open();

    // The indicator the highlights are drawn with.
    int matchIndicator() const { return matchIndicator_; }

    void findNext();
    void findPrevious();
    void closeBar();

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SearchOptions options() const;
    void searchFromStart();
    void show(const IncrementalFind& found);
    void highlightVisibleMatches();
    void clearHighlights();

    DocumentView& window_;
    EditorSurface& editor_;
    int matchIndicator_;
    QLineEdit* txtFind;
    QCheckBox* chkMatchCase;
    QCheckBox* chkRegularExpression;
    QLabel* lblNote;
    QToolButton* cmdClose;
    // Where the typing in the box searches from: the caret when the bar opened, then the match.
    std::size_t searchStart_ = 0;
    bool highlighted_ = false;
};

// Edit > Find as You Type (Ctrl+F).
void declareFindBar(CommandCatalog& catalog);

} // namespace quillet
