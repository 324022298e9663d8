#!/usr/bin/env python3
"""Writes src/css/CssTables.cpp from the npm packages mdn-data and color-name.

    npm pack mdn-data@2.39.0 color-name@2.1.1
    python3 scripts/make-css-tables.py mdn-data-2.39.0.tgz color-name-2.1.1.tgz > src/css/CssTables.cpp
"""
import json
import re
import sys
import tarfile

GLOBAL_KEYWORDS = ["inherit", "initial", "revert", "revert-layer", "unset"]
# Types whose keywords no author writes any more, or that only name a function.
SKIPPED_TYPES = {"deprecated-system-color"}


def member(archive, name):
    with tarfile.open(archive) as tar:
        return tar.extractfile("package/" + name).read().decode("utf-8")


def current(entry):
    return entry.get("status", "standard") in ("standard", "experimental")


def without_functions(syntax):
    """The syntax with every parenthesised argument list taken out, the function's name left."""
    out, depth = [], 0
    for c in syntax:
        if c == "(":
            depth += 1
            out.append(" ") if depth == 1 else None
        elif c == ")":
            depth -= 1
        elif depth == 0:
            out.append(c)
    return "".join(out)


class Expander:
    def __init__(self, properties, syntaxes):
        self.properties = properties
        self.syntaxes = syntaxes

    def walk(self, syntax, seen, found):
        # A function's arguments are not values of the property itself.
        syntax = without_functions(re.sub(r"<[a-z-]+\(\)>", " ", syntax))
        for prop in re.findall(r"<'([a-z-]+)'>", syntax):
            key = "'" + prop
            if key not in seen and prop in self.properties:
                seen.add(key)
                self.walk(self.properties[prop]["syntax"], seen, found)
        for kind in re.findall(r"<([a-z-]+)(?:\s[^>]*)?>", syntax):
            found["types"].add(kind)
            if kind not in seen and kind in self.syntaxes and kind not in SKIPPED_TYPES:
                seen.add(kind)
                self.walk(self.syntaxes[kind]["syntax"], seen, found)
        bare = re.sub(r"<[^>]*>", " ", syntax)
        for word in re.findall(r"(?<![\w-])([a-zA-Z][a-zA-Z0-9-]*)(?![\w(-])", bare):
            found["keywords"].add(word)

    def values(self, syntax):
        found = {"keywords": set(), "types": set()}
        self.walk(syntax, set(), found)
        return found


def cxx_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    mdn, colours_archive = sys.argv[1], sys.argv[2]
    mdn_version = json.loads(member(mdn, "package.json"))["version"]
    colour_version = json.loads(member(colours_archive, "package.json"))["version"]
    properties = json.loads(member(mdn, "css/properties.json"))
    syntaxes = json.loads(member(mdn, "css/syntaxes.json"))
    selectors = json.loads(member(mdn, "css/selectors.json"))
    at_rules = json.loads(member(mdn, "css/at-rules.json"))
    units = json.loads(member(mdn, "css/units.json"))
    colour_source = member(colours_archive, "index.js")
    colours = re.findall(r"^\s*([a-z]+): \[(\d+), (\d+), (\d+)\]", colour_source, re.M)

    expander = Expander(properties, syntaxes)
    rows = []
    for name in sorted(properties):
        entry = properties[name]
        if name.startswith("-") or not current(entry):
            continue
        found = expander.values(entry["syntax"])
        keywords = sorted(set(found["keywords"]) | set(GLOBAL_KEYWORDS), key=str.lower)
        lengths = bool({"length", "length-percentage"} & found["types"])
        rows.append((name, " ".join(keywords), lengths))

    print("// CSS's properties with the keywords each takes, its at-rules, pseudo-classes,")
    print(f"// pseudo-elements and units, from the npm package mdn-data {mdn_version}, and its named")
    print(f"// colours from the npm package color-name {colour_version}; made by this command:")
    print("// clang-format off")
    print(f"// npm pack mdn-data@{mdn_version} color-name@{colour_version} && python3 scripts/make-css-tables.py mdn-data-{mdn_version}.tgz color-name-{colour_version}.tgz > src/css/CssTables.cpp")
    print("// clang-format on")
    print('#include "css/CssTables.h"')
    print()
    print("namespace quillet {")
    print()
    print("namespace {")
    print()
    print("// clang-format off")
    print("constexpr CssProperty kProperties[] = {")
    for name, keywords, lengths in rows:
        print(f"    {{{cxx_string(name)}, {cxx_string(keywords)}, {'true' if lengths else 'false'}}},")
    print("};")
    print()
    pseudo_classes = sorted(k[1:] for k, v in selectors.items()
                            if re.match(r"^:[a-z]", k) and current(v))
    pseudo_elements = sorted(k[2:] for k, v in selectors.items()
                             if re.match(r"^::[a-z]", k) and current(v))
    lists = {
        "kAtRules": sorted(k[1:] for k, v in at_rules.items() if current(v)),
        "kPseudoClasses": pseudo_classes,
        "kPseudoElements": pseudo_elements,
        "kUnits": sorted(k for k, v in units.items() if current(v)),
    }
    for variable, words in lists.items():
        print(f"constexpr std::string_view {variable}[] = {{")
        for word in words:
            print(f"    {cxx_string(word)},")
        print("};")
        print()
    print("constexpr NamedColour kNamedColours[] = {")
    for name, r, g, b in sorted(colours):
        print(f"    {{{cxx_string(name)}, 0x{int(r):02X}{int(g):02X}{int(b):02X}}},")
    print("};")
    print("// clang-format on")
    print()
    print("} // namespace")
    print()
    for function, variable, kind in [
        ("cssProperties", "kProperties", "CssProperty"),
        ("cssAtRules", "kAtRules", "std::string_view"),
        ("cssPseudoClasses", "kPseudoClasses", "std::string_view"),
        ("cssPseudoElements", "kPseudoElements", "std::string_view"),
        ("cssUnits", "kUnits", "std::string_view"),
        ("namedColours", "kNamedColours", "NamedColour"),
    ]:
        print(f"std::span<const {kind}> {function}() {{")
        print(f"    return {variable};")
        print("}")
        print()
    print("} // namespace quillet")


if __name__ == "__main__":
    main()
