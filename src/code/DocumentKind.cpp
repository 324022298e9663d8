/*
 * Picks a document's kind from a flag and its path: the flag settles HTML at once, otherwise the
 * name's last extension is looked up in a small table, with plain text as the fallback.
 */
#include "code/DocumentKind.h"

#include "platform/AsciiCase.h"

#include <array>
#include <utility>

namespace quillet {

namespace {

constexpr std::array<std::pair<std::string_view, DocumentKind>, 7> kExtensions{{
    {".css", DocumentKind::Css},
    {".js", DocumentKind::JavaScript},
    {".mjs", DocumentKind::JavaScript},
    {".json", DocumentKind::Json},
    {".xml", DocumentKind::Xml},
    {".svg", DocumentKind::Xml},
    {".md", DocumentKind::Markdown},
}};

} // namespace

DocumentKind documentKindOf(std::string_view path, bool htmlCaption) {
    if (htmlCaption)
        return DocumentKind::Html;
    // Cut the folders first, so that the dot in "v1.2/notes" starts no extension.
    const size_t slash = path.find_last_of("/\\");
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    // "a.min.js" gives ".js", while a name whose only dot leads it, as ".css", has no extension.
    if (dot == std::string_view::npos || dot == 0)
        return DocumentKind::Plain;
    const std::string_view extension = name.substr(dot);
    for (const auto& [known, kind] : kExtensions)
        if (equalsIgnoringAsciiCase(extension, known))
            return kind;
    return DocumentKind::Plain;
}

bool isColouredKind(DocumentKind kind) {
    return kind != DocumentKind::Plain;
}

} // namespace quillet
