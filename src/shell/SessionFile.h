#pragma once

#include "platform/Result.h"
#include "shell/WindowArrangement.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// How a document window stood in the frame's area when it was not a tab.
enum class WindowShow { Normal, Maximised, Minimised };

// One saved document window of a session: its file, where its caret and view were, and its place.
struct SessionWindow {
    std::string path;
    long caret = 0;
    long anchor = 0;
    long firstVisibleLine = 0;
    // Lines whose fold was closed, counted from 0.
    std::vector<long> foldedLines;
    WindowRect place;
    WindowShow show = WindowShow::Normal;
    bool active = false;

    bool operator==(const SessionWindow&) const = default;
};

// The document windows kept from one run to the next, in their order.
struct Session {
    bool tabbed = false;
    std::vector<SessionWindow> windows;

    bool operator==(const Session&) const = default;
};

// The form this program writes; a file of a later one is not read.
inline constexpr int kSessionVersion = 1;
// More windows than a frame usefully holds; a session naming more keeps the first ones.
inline constexpr std::size_t kMostSessionWindows = 500;
// A session file longer than this is no session of ours.
inline constexpr std::size_t kLargestSessionFile = 4 * 1024 * 1024;

// The session as the file holds it: a line for the version, one for the arrangement, then one
// line per window. At most kMostSessionWindows windows are written.
std::string sessionText(const Session& session);

// What a session file's text says.
struct SessionRead {
    Session session;
    // Windows past kMostSessionWindows that were left out.
    std::size_t leftOut = 0;
};

// The session in text written by sessionText, or nullopt for text that is no session of this
// version or an older one. A window line that is damaged or cut short, names a relative path or
// a file named before is passed over; the other windows are kept.
std::optional<SessionRead> readSession(std::string_view text);

// The one message about the files of the last session that were not reopened: each refusal as
// the open rules word it, and how many windows past kMostSessionWindows were left out.
std::string sessionLeftOutMessage(const std::vector<std::string>& refusals, std::size_t leftOut);
// The message for a session file that could not be written.
std::string sessionNotKeptMessage(const SystemError& error);

} // namespace quillet
