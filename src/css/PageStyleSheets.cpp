/*
 * Gathers the names that a page or stylesheet can use: its own, then those of the local
 * stylesheets reached through links and imports. Two caches share the work. One keeps the names of
 * each file with the state they were read from; the other keeps the last merged result, which
 * holds while the text's hash, its path and the state of every file looked at are unchanged. A
 * returned reference is to that merged result, so the next call that rebuilds it replaces what the
 * reference shows.
 */
#include "css/PageStyleSheets.h"

#include "css/PageRegions.h"
#include "platform/AsciiCase.h"

#include <cctype>
#include <deque>
#include <filesystem>
#include <functional>
#include <set>

namespace quillet {

namespace fs = std::filesystem;

namespace {

// Whole words count, in any letter case: "alternate stylesheet" holds "stylesheet", "stylesheets"
// does not.
bool hasWord(std::string_view list, std::string_view word) {
    size_t at = 0;
    while (at < list.size()) {
        while (at < list.size() && std::isspace(static_cast<unsigned char>(list[at])))
            ++at;
        size_t end = at;
        while (end < list.size() && !std::isspace(static_cast<unsigned char>(list[end])))
            ++end;
        if (end > at && equalsIgnoringAsciiCase(list.substr(at, end - at), word))
            return true;
        at = end;
    }
    return false;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    const char lower = lowerAscii(c);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

std::string percentDecoded(std::string_view text) {
    std::string out;
    for (size_t at = 0; at < text.size(); ++at) {
        // A "%" without two hex digits after it stays as it is. "a%20b" gives 2 * 16 + 0 = 32, a
        // space, while "%zz" and a final "%2" are copied unchanged.
        if (text[at] == '%' && at + 2 < text.size() && hexValue(text[at + 1]) >= 0 &&
            hexValue(text[at + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[at + 1]) * 16 + hexValue(text[at + 2]));
            at += 2;
        } else {
            out += text[at];
        }
    }
    return out;
}

} // namespace

PageOwnNames ownNamesOf(std::string_view html) {
    PageOwnNames parts;
    std::string key;
    std::string_view rel, href;
    std::string_view element;
    // Judges the tag whose attributes have all been seen, since rel and href may come in either
    // order, then clears both for the next tag.
    auto endTag = [&]() {
        if (equalsIgnoringAsciiCase(element, "link") && hasWord(rel, "stylesheet") && !href.empty())
            parts.links.emplace_back(href);
        rel = href = {};
    };
    readPage(
        html,
        [&](const PageAttribute& attribute) {
            // Compares where the element names stand, not what they say: two <link> tags in a row
            // have equal names at different places in html.
            if (attribute.element.data() != element.data()) {
                endTag();
                element = attribute.element;
            }
            if (equalsIgnoringAsciiCase(attribute.name, "rel"))
                rel = attribute.value;
            else if (equalsIgnoringAsciiCase(attribute.name, "href"))
                href = attribute.value;
        },
        [&](const CssRegion& region) {
            const std::string_view css = html.substr(region.start, region.end - region.start);
            StyleSheetNames names = namesDefinedIn(css, region.declarationsOnly);
            parts.names.add(names);
            parts.names.imports.insert(parts.names.imports.end(), names.imports.begin(),
                                       names.imports.end());
            // The key holds the page's CSS and links alone, so editing other text leaves the hash
            // as it was. The separators keep "ab", "c" apart from "a", "bc".
            key.append(css).push_back('\0');
        });
    // No further attribute follows the last tag to trigger this, so it is judged here, before the
    // links go into the key.
    endTag();
    for (const std::string& linked : parts.links)
        key.append(linked).push_back('\1');
    parts.hash = std::hash<std::string>{}(key);
    return parts;
}

std::optional<std::string> localStyleSheetPath(const std::string& fromFile, std::string_view href) {
    std::string_view text = href;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    // The cut comes before decoding, so an escaped "#" stays in the file name: "a%23b.css?v=2"
    // becomes "a%23b.css" and then "a#b.css".
    text = text.substr(0, text.find_first_of("?#"));
    if (text.empty())
        return std::nullopt;
    if (startsWithIgnoringAsciiCase(text, "file://")) {
        text.remove_prefix(7);
        if (!text.starts_with('/'))
            return std::nullopt;
        return fs::path(percentDecoded(text)).lexically_normal().string();
    }
    const size_t colon = text.find(':');
    if (colon != std::string_view::npos && text.find('/') > colon)
        return std::nullopt;
    if (text.starts_with('/') || fromFile.empty())
        return std::nullopt;
    // Normalising gives one spelling to paths written differently, which namesFrom needs to read
    // each file once: "../css/m.css" from "/w/p/a.html" is "/w/css/m.css".
    return (fs::path(fromFile).parent_path() / percentDecoded(text)).lexically_normal().string();
}

// Unsaved text wins over the file on disk. The source is filled in even when nullptr is returned,
// so a missing file is recorded with no stamp, and its appearing later makes the merged names out
// of date.
const PageStyleSheets::Sheet* PageStyleSheets::sheet(const std::string& path,
                                                     const OpenStyleSheets& open, Source& source) {
    source.path = path;
    if (const auto unsaved = open.unsavedText(path)) {
        source.unsaved = true;
        source.unsavedHash = std::hash<std::string_view>{}(*unsaved);
        Sheet& kept = sheets_[path];
        if (!kept.unsaved || kept.unsavedHash != source.unsavedHash) {
            kept = Sheet{{}, source.unsavedHash, true, namesDefinedIn(*unsaved)};
        }
        return &kept;
    }
    // The stamp is taken before the bytes are read. If the file changes in between, the older
    // stamp is the one kept, and the next look sees a difference and reads again.
    source.stamp = fileStamp(path);
    if (!source.stamp)
        return nullptr;
    const auto found = sheets_.find(path);
    // An entry made from unsaved text carries no stamp of the file, so once the window's changes
    // are gone the file is read from disk.
    if (found != sheets_.end() && !found->second.unsaved && found->second.stamp == *source.stamp)
        return &found->second;
    const Result<std::string> bytes = readWholeFile(path, kLargest);
    if (!bytes) {
        sheets_.erase(path);
        return nullptr;
    }
    Sheet& kept = sheets_[path];
    kept = Sheet{*source.stamp, 0, false, namesDefinedIn(*bytes)};
    return &kept;
}

// Looks at the present state of the same files without reading them from disk. The fields must be
// filled just as sheet() fills them, or the comparison in namesFrom would never match.
std::vector<PageStyleSheets::Source>
PageStyleSheets::currentSources(const std::vector<Source>& used,
                                const OpenStyleSheets& open) const {
    std::vector<Source> now;
    now.reserve(used.size());
    for (const Source& before : used) {
        Source source{before.path, {}, 0, false};
        if (const auto unsaved = open.unsavedText(before.path)) {
            source.unsaved = true;
            source.unsavedHash = std::hash<std::string_view>{}(*unsaved);
        } else {
            source.stamp = fileStamp(before.path);
        }
        now.push_back(std::move(source));
    }
    return now;
}

const StyleSheetNames& PageStyleSheets::namesFor(std::string_view html, const std::string& pagePath,
                                                 const OpenStyleSheets& open) {
    return namesFrom(ownNamesOf(html), pagePath, open);
}

const StyleSheetNames& PageStyleSheets::namesForStyleSheet(std::string_view css,
                                                           const std::string& path,
                                                           const OpenStyleSheets& open) {
    // A stylesheet seen from itself: its own imports are read, itself not a second time.
    return namesFrom(PageOwnNames{namesDefinedIn(css), {}, std::hash<std::string_view>{}(css) ^ 1U},
                     path, open);
}

const StyleSheetNames& PageStyleSheets::namesFrom(PageOwnNames parts, const std::string& pagePath,
                                                  const OpenStyleSheets& open) {
    // The cheap comparisons come first; the files are looked at only when text and path already
    // match.
    if (names_ && parts.hash == pageHash_ && pagePath == pagePath_ &&
        currentSources(used_, open) == used_)
        return *names_;
    StyleSheetNames names = std::move(parts.names);
    std::vector<Source> used;
    // The page's own path counts as seen, so a stylesheet that imports itself is not read again.
    std::set<std::string> seen{pagePath};
    // Breadth first, each file once: a loop of imports ends where it comes back.
    std::deque<std::pair<std::string, std::string>> waiting;
    for (const std::string& href : parts.links)
        waiting.emplace_back(pagePath, href);
    for (const std::string& href : names.imports)
        waiting.emplace_back(pagePath, href);
    // The limit counts the files looked at, those that could not be read among them.
    while (!waiting.empty() && used.size() < kMostSheets) {
        const auto [from, href] = waiting.front();
        waiting.pop_front();
        const auto path = localStyleSheetPath(from, href);
        if (!path || !seen.insert(*path).second)
            continue;
        Source source;
        const Sheet* read = sheet(*path, open, source);
        used.push_back(source);
        if (!read)
            continue;
        names.add(read->names);
        // An import is relative to the stylesheet that holds it, not to the page, so that file's
        // path is queued with it.
        for (const std::string& imported : read->names.imports)
            waiting.emplace_back(*path, imported);
    }
    // The imports have been followed by now, so the result holds definitions alone. The entries in
    // sheets_ keep theirs, which lets a later rebuild follow them without reading the files again.
    names.imports.clear();
    pageHash_ = parts.hash;
    pagePath_ = pagePath;
    used_ = std::move(used);
    names_ = std::move(names);
    return *names_;
}

} // namespace quillet
