#pragma once

#include "code/DocumentKind.h"
#include "code/PageCss.h"
#include "code/StyleWordMarks.h"

#include <QObject>

#include <string>

class QsciScintilla;

namespace quillet {

// The styling the editor's lexers leave to the program: a stylesheet's window is styled by the
// program's CSS scan as Scintilla asks for its lines (container lexing, the scan's state kept as
// each line's state); in a page, the CSS of <style> elements and style attributes is styled after
// the HTML lexer has styled those lines, before they are painted. Line ends keep the HTML lexer's
// styles, from which it starts again, so its own work is never disturbed.
class CodeColouring : public QObject {
    Q_OBJECT
public:
    explicit CodeColouring(QsciScintilla& editor);

    // What the editor's text is, with colours on; Plain turns this styling off.
    void setKind(DocumentKind kind);
    DocumentKind kind() const { return kind_; }
    // Has the text styled up to the end of the line that holds the position, the CSS of a page
    // with it, so the style of a byte there tells its language.
    void ensureStyled(long position);
    // The editor shows another document: its text is read again.
    void documentReplaced();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void modified(int position, int type, int length);
    void styleStylesheet(long upTo);
    // Styles the CSS of the page that the HTML lexer has styled since the last time.
    void stylePageCss();
    void restylePageCss(long from, long to, const PageCssRange& range);
    // Has the lines about to be painted styled, and their CSS with them.
    void beforePaint();
    long send(unsigned int message, unsigned long w = 0, long l = 0) const;
    std::string textRange(long start, long length) const;

    QsciScintilla& editor_;
    DocumentKind kind_ = DocumentKind::Plain;
    StyleWordMarks marks_;
    // The first byte the HTML lexer has styled since the page's CSS was: from there to the end
    // of the styled text.
    long dirtyFrom_ = -1;
    // Where the page's CSS is styled up to: the lexer's styles past it are yet to be looked at.
    long cssDone_ = 0;
    bool restyling_ = false;
    bool passQueued_ = false;
};

} // namespace quillet
