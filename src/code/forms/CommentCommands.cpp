/*
 * Finds which lines the selection touches, asks the window's colouring which language one deciding
 * byte of them is in, and hands the lines with that language's comment syntax to toggleComment.
 * The edit that comes back holds offsets into those lines, so they are shifted by the lines' start
 * before the text is replaced and the selection set. Where the language has no comment syntax, the
 * text and selection stay as they were. The command is registered with the catalog here and is
 * enabled by the kind of document alone.
 */
#include "code/forms/CommentCommands.h"

#include "code/CommentToggle.h"
#include "code/SubLanguage.h"
#include "platform/TextControl.h"
#include "platform/qt/EditorSurface.h"
#include "shell/forms/Command.h"
#include "shell/forms/DocumentView.h"

#include <optional>

namespace quillet {

namespace {

using Sci = QsciScintillaBase;

// Markdown shares the markup syntax. The switch has no default, so a new SubLanguage falls through
// to nullopt until it is given a case, and the toggle then does nothing there.
std::optional<CommentSyntax> syntaxOf(SubLanguage language) {
    switch (language) {
    case SubLanguage::Markup:
    case SubLanguage::Markdown:
        return CommentSyntax::Markup;
    case SubLanguage::Css:
        return CommentSyntax::Css;
    case SubLanguage::JavaScript:
        return CommentSyntax::Script;
    case SubLanguage::Json:
    case SubLanguage::Text:
        break;
    }
    return std::nullopt;
}

// This looks at the whole window, while syntaxOf looks at one byte, so the command can be enabled
// and still find no syntax at the caret.
bool hasComments(DocumentKind kind) {
    return kind != DocumentKind::Plain && kind != DocumentKind::Json;
}

long send(EditorSurface& editor, unsigned int message, long w) {
    return editor.send(message, static_cast<unsigned long>(w));
}

// The byte whose language decides: the selection's first within a line, else the first that is
// not blank in the lines.
long decidingByte(const std::string& lines, long linesStart, long start, long end) {
    // With no line break after the start, find_first_of gives npos, which is larger than any
    // offset and so counts as within the line. In "ab\ncd" a selection of bytes 0 to 2 finds the
    // break at 2 and is within the line; one of 0 to 4 is not.
    const bool withinLine =
        end > start && lines.find_first_of("\r\n", static_cast<size_t>(start - linesStart)) >=
                           static_cast<size_t>(end - linesStart);
    if (withinLine)
        return start;
    // Indentation is skipped so that the first written character decides. Lines that are wholly
    // blank have none, and the selection's start decides instead.
    const size_t first = lines.find_first_not_of(" \t\r\n");
    return first == std::string::npos ? start : linesStart + static_cast<long>(first);
}

} // namespace

void toggleCommentIn(DocumentView& window) {
    EditorSurface& editor = window.surface();
    TextControl& text = window.textControl();
    const long start = text.selStart();
    const long end = start + text.selLength();
    const long firstLine = send(editor, Sci::SCI_LINEFROMPOSITION, start);
    long lastLine = send(editor, Sci::SCI_LINEFROMPOSITION, end);
    // A selection that ends at a line's start leaves that line out.
    if (lastLine > firstLine && send(editor, Sci::SCI_POSITIONFROMLINE, lastLine) == end)
        --lastLine;
    const long linesStart = send(editor, Sci::SCI_POSITIONFROMLINE, firstLine);
    // This position lies before the line's own line break, so the last break stays out of the text
    // that is toggled.
    const long linesEnd = send(editor, Sci::SCI_GETLINEENDPOSITION, lastLine);
    const std::string lines = text.textRange(linesStart, linesEnd - linesStart);
    // A selection that ended at the start of the next line lies past linesEnd. Capping it keeps
    // the offsets within the lines that were read, here and in the call to toggleComment.
    const long decides = decidingByte(lines, linesStart, start, std::min(end, linesEnd));
    const auto syntax =
        syntaxOf(subLanguageOfStyle(window.documentKind(), window.styleAt(decides)));
    if (!syntax)
        return;
    const CommentEdit edit =
        toggleComment(lines, static_cast<size_t>(start - linesStart),
                      static_cast<size_t>(std::min(end, linesEnd) - linesStart), *syntax);
    // An edit that removes nothing and inserts nothing is dropped before an undo step is opened
    // for it.
    if (edit.length == 0 && edit.replacement.empty())
        return;
    {
        const UndoStep step(text);
        text.setSelStart(linesStart + static_cast<long>(edit.start));
        text.setSelLength(static_cast<long>(edit.length));
        text.setSelText(edit.replacement);
    }
    // The text before linesStart is untouched by the edit, so the new selection can be placed from
    // the same base as the replacement.
    text.setSelStart(linesStart + static_cast<long>(edit.selectionStart));
    text.setSelLength(static_cast<long>(edit.selectionEnd - edit.selectionStart));
}

void declareCommentCommands(CommandCatalog& catalog) {
    catalog
        .add(MenuOwner::Document, "mnuECommentToggle", QStringLiteral("Toggle C&omment"),
             groups::kEditTransforms, QKeySequence(Qt::CTRL | Qt::Key_Slash),
             onDocument(toggleCommentIn))
        .enabledWhen([](const CommandContext& context) {
            return context.document && hasComments(context.document->documentKind());
        });
}

} // namespace quillet
