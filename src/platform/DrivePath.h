#pragma once

#include <string>

namespace quillet {

// Maps a path of the system the program was made for ("C:\WINDOWS\WIN.INI") to a file below
// driveRoot, the folder that stands for drive C. Each component is matched without regard to
// case against what exists; a component that matches nothing is kept as written. Paths that do
// not start with a drive letter are returned unchanged.
std::string mapDrivePath(const std::string& path, const std::string& driveRoot);

} // namespace quillet
