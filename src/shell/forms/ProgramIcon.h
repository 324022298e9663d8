#pragma once

#include <QIcon>

namespace quillet::icons {

// The program's own icon, a quill on a written page, drawn by the program at 16 and 32 pixels.
QIcon program();

} // namespace quillet::icons
