#include "html/DoctypeName.h"

#include "platform/AsciiCase.h"

#include <array>
#include <utility>

namespace quillet {

namespace {

// The DTD descriptions of the identifiers, lower-cased, by the names the versions go by: the
// strict variants of HTML 4 are the ones that say no variant.
constexpr std::array<std::pair<std::string_view, std::string_view>, 19> kVersions = {{
    {"html", "HTML 2.0"},
    {"html 2.0", "HTML 2.0"},
    {"html level 2", "HTML 2.0"},
    {"html 3.2", "HTML 3.2"},
    {"html 3.2 final", "HTML 3.2"},
    {"html 3.2 draft", "HTML 3.2"},
    {"html 4.0", "HTML 4.0 Strict"},
    {"html 4.0 transitional", "HTML 4.0 Transitional"},
    {"html 4.0 frameset", "HTML 4.0 Frameset"},
    {"html 4.01", "HTML 4.01 Strict"},
    {"html 4.01 transitional", "HTML 4.01 Transitional"},
    {"html 4.01 frameset", "HTML 4.01 Frameset"},
    {"xhtml 1.0 strict", "XHTML 1.0 Strict"},
    {"xhtml 1.0 transitional", "XHTML 1.0 Transitional"},
    {"xhtml 1.0 frameset", "XHTML 1.0 Frameset"},
    {"xhtml 1.1", "XHTML 1.1"},
    {"xhtml basic 1.0", "XHTML Basic 1.0"},
    {"xhtml basic 1.1", "XHTML Basic 1.1"},
    {"xhtml+rdfa 1.0", "XHTML+RDFa 1.0"},
}};

// "-//W3C//DTD HTML 4.01 Transitional//EN" describes its DTD between "//DTD " and the next "//".
std::string_view dtdDescription(std::string_view identifier) {
    const std::string lower = lowerCaseAscii(identifier);
    const auto start = lower.find("//dtd ");
    if (start == std::string::npos)
        return {};
    const auto from = start + 6;
    const auto end = lower.find("//", from);
    return identifier.substr(from, end == std::string::npos ? std::string_view::npos : end - from);
}

} // namespace

std::string doctypeName(std::string_view publicIdentifier) {
    if (publicIdentifier.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return "HTML5";
    const std::string_view description = dtdDescription(publicIdentifier);
    for (const auto& [known, name] : kVersions)
        if (equalsIgnoringAsciiCase(description, known))
            return std::string(name);
    return std::string(description);
}

} // namespace quillet
