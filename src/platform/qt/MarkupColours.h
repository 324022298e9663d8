#pragma once

#include "code/DocumentKind.h"
#include "platform/EditorColours.h"

#include <string_view>

class QsciScintilla;

namespace quillet {

// Colours the editor's text with the QScintilla lexer of the document's kind (HTML, XML, JSON,
// JavaScript by the C-family lexer, Markdown); a stylesheet is styled by the program's own CSS
// scan, and CSS inside a page after the HTML lexer (CodeColouring). Only the colours of the
// styles change, to those of the scheme; their fonts stay those of the default style. The lexers
// style lazily, the shown lines first.
void colourMarkup(QsciScintilla& editor, DocumentKind kind, ColourScheme scheme);
// Words the lexer colours as known element and attribute names beside its own list (which stops
// at HTML 4): space-separated, in small letters. Windows coloured from then on know them.
void addMarkupWords(std::string_view elements, std::string_view attributes);
// Back to plain text: no lexer and every byte in the default style, whose look every style takes
// again.
void clearMarkup(QsciScintilla& editor);

} // namespace quillet
