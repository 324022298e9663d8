#pragma once

#include "shell/SessionFile.h"

#include <QList>

namespace quillet {

class frmNotePad;

// The session the frame's windows make now: every window of a saved file, in the order given,
// with its caret, selection, first visible line, closed folds and place in the area. Windows
// never saved are left out: their text is recovery's to keep.
Session sessionOf(const QList<frmNotePad*>& windows, const frmNotePad* active, bool tabbed);

// Puts a reopened window's caret, selection, folds and first visible line back as saved, within
// the text as it is now. As windows, its place in the area is put back too.
void restoreWindow(frmNotePad& window, const SessionWindow& saved, bool asWindows);

} // namespace quillet
