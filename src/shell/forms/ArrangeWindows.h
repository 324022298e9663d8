#pragma once

class QMdiArea;

namespace quillet {

// The Window menu's arrangements of the document windows in the frame's area. Hidden windows are
// left alone; minimised ones keep their row of icons at the bottom, which Tile and Cascade leave
// free.

// Full area width, one above the other, the topmost window in the top row.
void tileWindows(QMdiArea& area);
// Each window one caption height right of and below the one behind it, all of one size, so that
// every caption shows and the front window is whole.
void cascadeWindows(QMdiArea& area);
// Lines the icons up along the bottom, in the order the windows were opened.
void arrangeWindowIcons(QMdiArea& area);

} // namespace quillet
