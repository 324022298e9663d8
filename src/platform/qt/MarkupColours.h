#pragma once

#include <string_view>

class QsciScintilla;

namespace quillet {

// Colours the editor's HTML markup with QScintilla's HTML lexer. Only the colours of the lexer's
// styles change; their fonts stay those of the default style. The lexer styles lazily, the
// shown lines first.
void colourMarkup(QsciScintilla& editor);
// Words the lexer colours as known element and attribute names beside its own list (which stops
// at HTML 4): space-separated, in small letters. Windows coloured from then on know them.
void addMarkupWords(std::string_view elements, std::string_view attributes);
// Back to plain text: no lexer and every byte in the default style.
void clearMarkup(QsciScintilla& editor);

} // namespace quillet
