#pragma once

#include <array>

namespace quillet {

// The system's start-up and configuration files, in the order System Edit opens them.
inline constexpr std::array<const char*, 5> kSystemFiles = {
    "C:\\AUTOEXEC.BAT", "C:\\CONFIG.SYS", "C:\\WINDOWS\\WIN.INI", "C:\\WINDOWS\\SYSTEM.INI",
    "C:\\WINDOWS\\PROTOCOL.INI"};

} // namespace quillet
