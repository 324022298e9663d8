#include "shell/forms/SessionWindows.h"

#include "platform/qt/ScintillaEditor.h"
#include "shell/forms/frmNotePad.h"

#include <QEvent>
#include <QMdiSubWindow>

#include <algorithm>

namespace quillet {

namespace {

using Sci = ScintillaEditor;

long send(ScintillaEditor& editor, unsigned int message, unsigned long w = 0, long l = 0) {
    return editor.SendScintilla(message, w, l);
}

std::vector<long> closedFolds(ScintillaEditor& editor) {
    std::vector<long> lines;
    for (long line = send(editor, Sci::SCI_CONTRACTEDFOLDNEXT); line >= 0;
         line = send(editor, Sci::SCI_CONTRACTEDFOLDNEXT, static_cast<unsigned long>(line + 1)))
        lines.push_back(line);
    return lines;
}

// Fold levels come with the styling, which a fresh window has done for its first lines only: the
// text is styled as far as the line after the last fold.
void closeFolds(ScintillaEditor& editor, const std::vector<long>& lines) {
    if (lines.empty())
        return;
    const long last = *std::max_element(lines.begin(), lines.end());
    send(editor, Sci::SCI_COLOURISE, 0,
         send(editor, Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(last + 1)));
    const long count = send(editor, Sci::SCI_GETLINECOUNT);
    for (const long line : lines) {
        if (line >= count)
            continue;
        const auto at = static_cast<unsigned long>(line);
        if (send(editor, Sci::SCI_GETFOLDLEVEL, at) & Sci::SC_FOLDLEVELHEADERFLAG)
            send(editor, Sci::SCI_FOLDLINE, at, Sci::SC_FOLDACTION_CONTRACT);
    }
}

// A position within the text as it is now, at the start of a character: the file may have
// changed since the session was kept.
long validPosition(ScintillaEditor& editor, long position) {
    const long length = send(editor, Sci::SCI_GETLENGTH);
    if (position >= length)
        return length;
    return send(editor, Sci::SCI_POSITIONBEFORE,
                static_cast<unsigned long>(
                    send(editor, Sci::SCI_POSITIONAFTER, static_cast<unsigned long>(position))));
}

// Scrolling styles the text up to the lines shown, which a window behind the others or behind a
// tab does not need yet: the first line is set as the view is first painted.
class FirstLineOnFirstPaint : public QObject {
public:
    FirstLineOnFirstPaint(ScintillaEditor& editor, long line)
        : QObject(&editor), editor_(editor), line_(line) {
        editor.viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            send(editor_, Sci::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(line_));
            line_ = -1;
            deleteLater();
        }
        return false;
    }

public:
    // -1 once shown.
    long line() const { return line_; }

private:
    ScintillaEditor& editor_;
    long line_;
};

// The first line shown, or the one still to be shown at the first paint.
long firstVisibleLine(ScintillaEditor& editor) {
    for (const QObject* child : editor.children())
        if (const auto* pending = dynamic_cast<const FirstLineOnFirstPaint*>(child);
            pending && pending->line() >= 0)
            return pending->line();
    return send(editor, Sci::SCI_GETFIRSTVISIBLELINE);
}

WindowRect placeOf(const QMdiSubWindow* sub) {
    const QRect r = sub ? sub->geometry() : QRect();
    return {r.left(), r.top(), r.width(), r.height()};
}

WindowShow showOf(const QMdiSubWindow* sub) {
    if (sub && sub->isMaximized())
        return WindowShow::Maximised;
    if (sub && sub->isMinimized())
        return WindowShow::Minimised;
    return WindowShow::Normal;
}

} // namespace

Session sessionOf(const QList<frmNotePad*>& windows, const frmNotePad* active, bool tabbed) {
    Session session;
    session.tabbed = tabbed;
    for (frmNotePad* window : windows) {
        if (window->isUntitled())
            continue;
        ScintillaEditor& editor = window->editControl();
        const auto* sub = qobject_cast<const QMdiSubWindow*>(window->parentWidget());
        SessionWindow saved;
        saved.path = window->filePath();
        saved.caret = send(editor, Sci::SCI_GETCURRENTPOS);
        saved.anchor = send(editor, Sci::SCI_GETANCHOR);
        saved.firstVisibleLine = firstVisibleLine(editor);
        saved.foldedLines = closedFolds(editor);
        saved.place = placeOf(sub);
        saved.show = showOf(sub);
        saved.active = window == active;
        session.windows.push_back(std::move(saved));
    }
    return session;
}

void restoreWindow(frmNotePad& window, const SessionWindow& saved, bool asWindows) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget()); sub && asWindows) {
        const WindowRect& r = saved.place;
        if (r.width > 0 && r.height > 0 && saved.show == WindowShow::Normal)
            sub->setGeometry(r.left, r.top, r.width, r.height);
        if (saved.show == WindowShow::Maximised)
            sub->showMaximized();
        else if (saved.show == WindowShow::Minimised)
            sub->showMinimized();
    }
    ScintillaEditor& editor = window.editControl();
    closeFolds(editor, saved.foldedLines);
    // Without scrolling the caret into view, which would style the text up to it.
    send(editor, Sci::SCI_SETANCHOR,
         static_cast<unsigned long>(validPosition(editor, saved.anchor)));
    send(editor, Sci::SCI_SETCURRENTPOS,
         static_cast<unsigned long>(validPosition(editor, saved.caret)));
    if (saved.firstVisibleLine > 0)
        new FirstLineOnFirstPaint(editor, saved.firstVisibleLine);
}

} // namespace quillet
