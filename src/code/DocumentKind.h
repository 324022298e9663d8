#pragma once

#include <string_view>

namespace quillet {

// What a window's text is written in, by its file's name: it decides the colours, the comments
// that Toggle Comment writes and the words that are spell-checked.
enum class DocumentKind {
    Plain,
    Html,
    Css,
    JavaScript,
    Json,
    Xml,
    Markdown,
};

// The kind of a document by its caption or path: HTML where the caption marks an HTML
// document, else by the name's extension, in any letter case; plain text for anything else.
DocumentKind documentKindOf(std::string_view path, bool htmlCaption);

// Whether a window of that kind colours its text when colours are on.
bool isColouredKind(DocumentKind kind);

} // namespace quillet
