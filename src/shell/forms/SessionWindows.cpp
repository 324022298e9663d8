#include "shell/forms/SessionWindows.h"

#include "platform/qt/ScintillaEditor.h"
#include "shell/forms/frmNotePad.h"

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

// Fold levels come with the styling, which a fresh window has not done yet.
void closeFolds(ScintillaEditor& editor, const std::vector<long>& lines) {
    if (lines.empty())
        return;
    send(editor, Sci::SCI_COLOURISE, 0, -1);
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
        saved.firstVisibleLine = send(editor, Sci::SCI_GETFIRSTVISIBLELINE);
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
    send(editor, Sci::SCI_SETSEL, static_cast<unsigned long>(validPosition(editor, saved.anchor)),
         validPosition(editor, saved.caret));
    send(editor, Sci::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(saved.firstVisibleLine));
}

} // namespace quillet
