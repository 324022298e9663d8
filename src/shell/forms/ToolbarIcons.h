#pragma once

#include <QIcon>

namespace quillet::icons {

// The pictures of the toolbar buttons, 16 x 16 pixels, drawn by the program.
QIcon blankPage();
QIcon openFolder();
QIcon floppyDisk();
QIcon scissors();
QIcon twoPages();
QIcon clipboardWithPage();
QIcon printer();

} // namespace quillet::icons
