#pragma once

#include "code/DocumentKind.h"
#include "platform/EditorColours.h"
#include "platform/TextControl.h"

class QsciScintilla;

namespace quillet {

class CodeColouring;
class ScintillaLoader;

// The edit control's operations on a QScintilla editor, done with raw Scintilla messages, which
// take and give bytes, so text and positions are exactly the document's bytes. The editor is
// held, not inherited, so its own text and font functions stay as QScintilla made them.
class ScintillaTextControl : public TextControl {
public:
    // Gives the editor the designed font.
    explicit ScintillaTextControl(QsciScintilla& editor);

    std::string text() const override;
    void setText(std::string_view text) override;
    long textLength() const override;
    std::string textRange(long start, long length) const override;

    long selStart() const override;
    void setSelStart(long offset) override;
    long selLength() const override;
    void setSelLength(long length) override;
    std::string selText() const override;
    void setSelText(std::string_view text) override;

    bool canUndo() const override;
    bool canRedo() const override;
    void undo() override;
    void redo() override;
    void beginUndoAction() override;
    void endUndoAction() override;

    TextEncoding encoding() const override { return encoding_; }
    void setEncoding(TextEncoding encoding) override;

    FontSpec font() const override { return font_; }
    void setFont(const FontSpec& font) override;
    void repaint() override;

    // Colours the text as its kind is written (markup, CSS, JavaScript...), in the font the
    // control shows; a plain text stays uncoloured.
    void setMarkupColours(bool on);
    void setDocumentKind(DocumentKind kind);
    // The page, margins, selection, caret and the text's colours in those of that scheme.
    void setColourScheme(ColourScheme scheme);
    DocumentKind documentKind() const { return kind_; }
    // The style of the byte at the position as the window's colouring gives it (0 to 255), the
    // text styled up to there first; see code/SubLanguage.h for what it tells.
    int styleAt(long position);
    // Whether the text keeps a style byte beside each of its bytes, which colouring the markup
    // needs; a text that is never coloured does without them, in half the memory. Turning them on
    // for a text already shown moves it into a document that keeps them, and Undo starts anew.
    void setStylesKept(bool kept);
    // Takes the document the loader filled as its text, without copying it, caret at the start.
    void setLoadedText(ScintillaLoader& loaded);

private:
    long clamp(long offset) const;
    void selectBytes(long anchor, long caret);
    bool documentKeepsStyles() const;
    void adoptFirstLineEnd();
    // Gives the editor an empty document of the kind stylesKept_ asks for, with room for that many
    // bytes; the character set, line ends and colouring are carried over to it.
    void replaceDocument(size_t room);
    // Gives the editor the document, which the caller held one reference to; the character set,
    // line ends and colouring are carried over to it.
    void attachDocument(void* document);
    // Sets the editor's lexer and colours as the kind and the switch ask.
    void applyColours();
    void restyle();

    QsciScintilla& editor_;
    TextEncoding encoding_ = TextEncoding::Utf8;
    FontSpec font_{"MS Sans Serif", 8.5, true, false};
    bool markupColours_ = false;
    ColourScheme scheme_ = ColourScheme::Light;
    // A page, until the window says what its document is.
    DocumentKind kind_ = DocumentKind::Html;
    // Whether the editor's lexer is set for kind_.
    bool coloured_ = false;
    CodeColouring* colouring_;
    bool stylesKept_ = true;
};

} // namespace quillet
