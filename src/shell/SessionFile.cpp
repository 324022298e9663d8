/*
 * Turns a session into lines of text and back, without touching the disk itself. sessionText
 * writes the header, the tabbed line and a line per window from windowLine. readSession splits the
 * text into lines, checks the header and hands each window line to readWindow, which takes the
 * fields in the order windowLine wrote them; the two must change together. A bad header refuses
 * the whole text, while a bad window line costs that window alone.
 */
#include "shell/SessionFile.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace quillet {

namespace {

// The space at the end belongs to each prefix, so what follows it on the line is the value itself.
constexpr std::string_view kHeader = "Quillet session ";
constexpr std::string_view kTabbed = "tabbed ";
constexpr std::string_view kWindow = "window ";

// A path may hold any byte but NUL; the line ends and the escape itself are written escaped.
std::string escapedPath(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (const char c : path) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// Undoes escapedPath. It refuses a NUL, a bare carriage return, an unknown escape and a backslash
// with nothing after it, rather than guess at a path that might name another file.
std::optional<std::string> unescapedPath(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\0' || c == '\r')
            return std::nullopt;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

// An active maximised window gives "aM". A window with no flags gives "-", because readFlags takes
// an empty field for damage.
std::string flagsOf(const SessionWindow& window) {
    std::string flags;
    if (window.active)
        flags += 'a';
    if (window.show == WindowShow::Maximised)
        flags += 'M';
    if (window.show == WindowShow::Minimised)
        flags += 'm';
    return flags.empty() ? "-" : flags;
}

std::string foldsOf(const std::vector<long>& lines) {
    if (lines.empty())
        return "-";
    std::string out;
    for (const long line : lines) {
        if (!out.empty())
            out += ',';
        out += std::to_string(line);
    }
    return out;
}

// The path comes last because it may hold spaces, which end every other field. A line reads, for
// example, "window a 10 10 0 0,0,800,600 - /home/my notes.txt".
std::string windowLine(const SessionWindow& window) {
    const WindowRect& r = window.place;
    return std::string(kWindow) + flagsOf(window) + ' ' + std::to_string(window.caret) + ' ' +
           std::to_string(window.anchor) + ' ' + std::to_string(window.firstVisibleLine) + ' ' +
           std::to_string(r.left) + ',' + std::to_string(r.top) + ',' + std::to_string(r.width) +
           ',' + std::to_string(r.height) + ' ' + foldsOf(window.foldedLines) + ' ' +
           escapedPath(window.path) + '\n';
}

// Takes the next field up to a space; the rest of the line stays in text.
std::string_view nextField(std::string_view& text) {
    // Without a space the whole rest is the field and text becomes empty. Calls after that return
    // empty fields, which the number readers refuse, so a line with too few fields needs no check
    // of its own.
    const std::size_t end = text.find(' ');
    const std::string_view field = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    return field;
}

template <typename Number> std::optional<Number> number(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "12x" would pass as 12 without
    // the test of end. A number too large for the type is refused through error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// Carets, anchors and line numbers count from 0, so a negative one is damage.
std::optional<long> position(std::string_view text) {
    const auto value = number<long>(text);
    return value && *value >= 0 ? value : std::nullopt;
}

// Comma-separated numbers, at least one.
template <typename Number> std::optional<std::vector<Number>> numberList(std::string_view text) {
    // An empty piece fails as a number, so "1,,2" and "1," are refused as a whole.
    std::vector<Number> values;
    while (true) {
        const std::size_t comma = text.find(',');
        const auto value = number<Number>(text.substr(0, comma));
        if (!value)
            return std::nullopt;
        values.push_back(*value);
        if (comma == std::string_view::npos)
            return values;
        text.remove_prefix(comma + 1);
    }
}

// The letters may come in any order, and of 'M' and 'm' the last one counts. On false the window
// may already be partly changed, so the caller must drop it.
bool readFlags(std::string_view flags, SessionWindow& window) {
    if (flags == "-")
        return true;
    for (const char flag : flags) {
        if (flag == 'a')
            window.active = true;
        else if (flag == 'M')
            window.show = WindowShow::Maximised;
        else if (flag == 'm')
            window.show = WindowShow::Minimised;
        else
            return false;
    }
    return !flags.empty();
}

std::optional<SessionWindow> readWindow(std::string_view line) {
    SessionWindow window;
    if (!readFlags(nextField(line), window))
        return std::nullopt;
    const auto caret = position(nextField(line));
    const auto anchor = position(nextField(line));
    const auto first = position(nextField(line));
    const auto place = numberList<int>(nextField(line));
    const std::string_view folds = nextField(line);
    // The count is tested before the places are indexed. Left and top may be negative, width and
    // height may not.
    if (!caret || !anchor || !first || !place || place->size() != 4 || (*place)[2] < 0 ||
        (*place)[3] < 0)
        return std::nullopt;
    window.caret = *caret;
    window.anchor = *anchor;
    window.firstVisibleLine = *first;
    window.place = {(*place)[0], (*place)[1], (*place)[2], (*place)[3]};
    if (folds != "-") {
        const auto lines = numberList<long>(folds);
        if (!lines || std::any_of(lines->begin(), lines->end(), [](long l) { return l < 0; }))
            return std::nullopt;
        window.foldedLines = *lines;
    }
    // What nextField left of the line is the path, spaces included.
    const auto path = unescapedPath(line);
    if (!path || path->empty() || path->front() != '/')
        return std::nullopt;
    window.path = *path;
    return window;
}

// The complete lines of text: a last line without its line end was cut short.
std::vector<std::string_view> completeLines(std::string_view text) {
    // The pieces are views into the caller's text, which must outlive them.
    std::vector<std::string_view> lines;
    for (std::size_t end; (end = text.find('\n')) != std::string_view::npos;) {
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool versionReadable(std::string_view header) {
    if (!header.starts_with(kHeader))
        return false;
    const auto version = number<int>(header.substr(kHeader.size()));
    return version && *version >= 1 && *version <= kSessionVersion;
}

} // namespace

std::string sessionText(const Session& session) {
    std::string text = std::string(kHeader) + std::to_string(kSessionVersion) + '\n' +
                       std::string(kTabbed) + (session.tabbed ? "1" : "0") + '\n';
    const std::size_t count = std::min(session.windows.size(), kMostSessionWindows);
    for (std::size_t i = 0; i < count; ++i)
        text += windowLine(session.windows[i]);
    return text;
}

std::optional<SessionRead> readSession(std::string_view text) {
    if (text.size() > kLargestSessionFile)
        return std::nullopt;
    const std::vector<std::string_view> lines = completeLines(text);
    if (lines.empty() || !versionReadable(lines.front()))
        return std::nullopt;
    SessionRead read;
    std::set<std::string> named;
    bool activeSeen = false;
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        if (line->starts_with(kTabbed)) {
            // Anything but exactly "1" means not tabbed, and a later tabbed line overrides an
            // earlier one.
            read.session.tabbed = line->substr(kTabbed.size()) == "1";
            continue;
        }
        // Lines of an unknown kind are passed over without refusing the session.
        if (!line->starts_with(kWindow))
            continue;
        std::optional<SessionWindow> window = readWindow(line->substr(kWindow.size()));
        // The path is noted only once its line has proved readable, so a damaged line does not
        // block a good one for the same file. Of two good lines the first wins.
        if (!window || !named.insert(window->path).second)
            continue;
        // This test comes after the one for damage and repeats, so leftOut counts only distinct,
        // readable windows: 503 of them give 500 kept and 3 left out.
        if (read.session.windows.size() == kMostSessionWindows) {
            ++read.leftOut;
            continue;
        }
        // One window is the active one: the first so marked.
        window->active = window->active && !activeSeen;
        activeSeen = activeSeen || window->active;
        read.session.windows.push_back(std::move(*window));
    }
    return read;
}

// Each refusal and the count start a paragraph of their own after a blank line. With no refusals
// and a leftOut of 0, the opening sentence stands alone.
std::string sessionLeftOutMessage(const std::vector<std::string>& refusals, std::size_t leftOut) {
    std::string message = "These files of the last session were not opened again:";
    for (const std::string& refusal : refusals)
        message += "\r\n\r\n" + refusal;
    if (leftOut > 0)
        message += "\r\n\r\n" + std::to_string(leftOut) +
                   " more files of the last session were left out: a session reopens at most " +
                   std::to_string(kMostSessionWindows) + " files.";
    return message;
}

std::string sessionNotKeptMessage(const SystemError& error) {
    return "The open files cannot be kept for the next start: " + error.description();
}

} // namespace quillet
