#pragma once

#include "css/StyleSheetNames.h"
#include "platform/Files.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// The unsaved text of the document windows, for the stylesheets a page links.
class OpenStyleSheets {
public:
    // The text of a window that shows the file and holds changes not yet saved.
    virtual std::optional<std::string_view> unsavedText(const std::string& path) const = 0;

protected:
    ~OpenStyleSheets() = default;
};

// What a page's own text defines (in its style elements and attributes) and the hrefs of its
// <link rel="stylesheet" href="..."> tags in order; hash tells one such text from another.
struct PageOwnNames {
    StyleSheetNames names;
    std::vector<std::string> links;
    std::size_t hash = 0;
};

PageOwnNames ownNamesOf(std::string_view html);

// The file an href names, relative to the folder of the file that holds it: a relative path or
// a file: URL, its query and fragment left off and its %-escapes decoded. nullopt for
// another site's URL, a data: URL, an empty href, or a path from a site's root ("/x.css"),
// whose root a page on disk does not know.
std::optional<std::string> localStyleSheetPath(const std::string& fromFile, std::string_view href);

// What the page and the local stylesheets it links (and theirs through @import, any depth, each
// read once) define. Each file is read from its window's unsaved text, else from disk, once for
// each state of the file (its identity, size and time): a page's list costs a look at each
// file's state. A file that cannot be read (missing, unreadable, a folder, a loop of links,
// larger than kLargest) is passed over; nothing is ever written.
class PageStyleSheets {
public:
    static constexpr std::uintmax_t kLargest = 8 * 1024 * 1024;
    // Past this many stylesheets for one page the rest are passed over.
    static constexpr size_t kMostSheets = 500;

    // pagePath is empty for a page never saved, which links nothing it can find.
    const StyleSheetNames& namesFor(std::string_view html, const std::string& pagePath,
                                    const OpenStyleSheets& open);
    // The same for a stylesheet of its own: what it and its imports define.
    const StyleSheetNames& namesForStyleSheet(std::string_view css, const std::string& path,
                                              const OpenStyleSheets& open);

private:
    struct Sheet {
        FileStamp stamp;
        std::size_t unsavedHash = 0;
        bool unsaved = false;
        StyleSheetNames names;
    };
    // What a page's names were made of, to tell whether they still hold.
    struct Source {
        std::string path;
        std::optional<FileStamp> stamp;
        std::size_t unsavedHash = 0;
        bool unsaved = false;
        bool operator==(const Source&) const = default;
    };

    const StyleSheetNames& namesFrom(PageOwnNames own, const std::string& path,
                                     const OpenStyleSheets& open);
    const Sheet* sheet(const std::string& path, const OpenStyleSheets& open, Source& source);
    std::vector<Source> currentSources(const std::vector<Source>& used,
                                       const OpenStyleSheets& open) const;

    std::map<std::string, Sheet> sheets_;
    std::size_t pageHash_ = 0;
    std::string pagePath_;
    std::vector<Source> used_;
    std::optional<StyleSheetNames> names_;
};

} // namespace quillet
