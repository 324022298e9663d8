#pragma once

namespace quillet {

// Blocks of a megabyte or more (a file's bytes while it is read, a text copied for saving) go back
// to the system as soon as they are freed, instead of staying with the program for reuse: after a
// large file is opened the program holds the edit control's copy of it and nothing more.
void giveLargeBlocksBackWhenFreed();

} // namespace quillet
