#pragma once

#include "html/PageCheck.h"

#include <functional>
#include <string>

class QObject;

namespace quillet {

// Checks a copy of a page's bytes in a thread of its own, with a stack deep enough for any
// nesting the bytes can hold. done runs on the receiver's (the GUI) thread, and not at all once
// the receiver is gone; the worker never touches a widget.
void startPageCheck(std::string text, TextEncoding encoding, QObject& receiver,
                    std::function<void(PageCheck)> done);

// Checks started and not yet over, their threads not yet deleted.
int runningPageChecks();

} // namespace quillet
