#pragma once

#include "code/DocumentKind.h"

namespace quillet {

// The language a part of a document is written in: a page holds markup, CSS and JavaScript.
enum class SubLanguage {
    Text,
    Markup,
    Css,
    JavaScript,
    Json,
    Markdown,
};

// The language of a byte by the style the window's colouring gave it (SCI_GETSTYLEAT, whose
// signed char is taken as its byte), in a
// window of that kind: in a page, CSS inside <style> and style="" and JavaScript inside
// <script>; elsewhere the window's own language.
SubLanguage subLanguageOfStyle(DocumentKind kind, int style);

// Whether a byte of that style lies in a comment or a string of CSS or JavaScript.
bool isCodeCommentOrString(DocumentKind kind, int style);

// Whether words in bytes of that style are spell-checked: in CSS and JavaScript only those of
// comments and strings, everywhere else every word that the window's spelling rules take.
bool maySpellCheckStyle(DocumentKind kind, int style);

// Whether a window of that kind has the words of its comments and strings checked and no others.
constexpr bool spellChecksOnlyCommentsAndStrings(DocumentKind kind) {
    return kind == DocumentKind::Css || kind == DocumentKind::JavaScript;
}

} // namespace quillet
