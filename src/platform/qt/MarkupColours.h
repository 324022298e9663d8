#pragma once

class QsciScintilla;

namespace quillet {

// Colours the editor's HTML markup with QScintilla's HTML lexer. Only the colours of the lexer's
// styles change; their fonts stay those of the default style. The lexer styles lazily, the
// shown lines first.
void colourMarkup(QsciScintilla& editor);
// Back to plain text: no lexer and every byte in the default style.
void clearMarkup(QsciScintilla& editor);

} // namespace quillet
