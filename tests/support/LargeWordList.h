#pragma once

#include "support/ScriptedPlatform.h"

#include <cstdio>
#include <string>

namespace quillet::testing {

// A word list of at least the bytes given, of entries WORD0000000, WORD0000001 ... and a last
// entry LASTWORD; returns the number of entries.
inline int writeLargeWordList(const std::string& path, size_t bytes) {
    std::string list;
    list.reserve(bytes + 64);
    int entries = 0;
    char line[32];
    while (list.size() < bytes) {
        std::snprintf(line, sizeof line, "WORD%07d\r\n", entries++);
        list += line;
    }
    list += "LASTWORD\r\n";
    writeFileBytes(path, list);
    return entries + 1;
}

} // namespace quillet::testing
