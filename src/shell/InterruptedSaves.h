#pragma once

#include <functional>
#include <string>

namespace quillet {

class MessageBox;

// The question asked about a file that a write in place left half done.
std::string interruptedSaveQuestion(const std::string& file);

// At start-up: cleans up after the saves that a kill cut short, and asks for each file that a
// write in place left neither old nor new whether to put back its content from before the save.
// ended is asked after each question: a signal may end the program while one waits, and the
// files and records then stay as they were.
void offerInterruptedSaves(MessageBox& box, const std::function<bool()>& ended);

} // namespace quillet
