#pragma once

#include "platform/EditorColours.h"

class QsciScintilla;

namespace quillet {

// Whether the desktop's palette shows dark pages: its text field is darker than its text.
bool desktopIsDark();

// The page and text colours of the default style, which every style takes from it when the
// styles are cleared.
void paintDefaultStyle(QsciScintilla& editor, ColourScheme scheme);
// What the editor paints beside the styles of its text: the margins, the selection, the caret
// and its line, the call tips. Clearing the styles undoes the margins' and call tips', so this
// follows every clearing.
void paintSurfaces(QsciScintilla& editor, ColourScheme scheme);

// A desktop palette may pair a light tooltip background with the light text of a dark palette:
// the tips' text becomes black or white, whichever stands out on that background.
void keepToolTipsReadable();

} // namespace quillet
