#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// What a stylesheet defines that a page may use: the classes and ids its selectors name, its
// custom properties, and the stylesheets it imports (their URLs as written).
struct StyleSheetNames {
    std::set<std::string> classes;
    std::set<std::string> ids;
    std::set<std::string> customProperties;
    std::vector<std::string> imports;

    void add(const StyleSheetNames& other);
};

// A byte that may stand in a CSS name after its start ("-", "_", digits, letters, and any byte
// beyond ASCII).
bool isCssNameCharacter(char c);

StyleSheetNames namesDefinedIn(std::string_view css, bool declarationsOnly = false);

// The URL of an @import statement's prelude ("@import url(a.css) screen", "@import 'a.css'"),
// or "" when it names none.
std::string importedUrl(std::string_view plainStatement, std::string_view statement);

} // namespace quillet
