/*
 * Appends --no-sandbox to the user's flags, after a space if there are some, unless they already
 * contain it.
 */
#include "preview/EngineFlags.h"

namespace quillet {

std::string engineFlags(std::string_view userFlags, bool runningAsRoot) {
    std::string flags(userFlags);
    constexpr std::string_view noSandbox = "--no-sandbox";
    if (!runningAsRoot || flags.find(noSandbox) != std::string::npos)
        return flags;
    if (!flags.empty())
        flags += ' ';
    flags += noSandbox;
    return flags;
}

} // namespace quillet
