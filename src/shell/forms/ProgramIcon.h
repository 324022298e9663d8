#pragma once

#include <QIcon>

class QPainter;

namespace quillet::icons {

// The program's own icon, a quill on a written page, drawn by the program at 16 and 32 pixels.
QIcon program();

// Paints that icon on a 32 x 32 grid; the installed icon files are made from it too.
void paintProgram(QPainter& p);

} // namespace quillet::icons
