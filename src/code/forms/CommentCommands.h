#pragma once

namespace quillet {

struct CommandCatalog;
class DocumentView;

// Edit > Toggle Comment (Ctrl+/): comments the selection or the caret's lines out, or back in,
// as the language there writes comments: markup, CSS or JavaScript, inside a page too.
void declareCommentCommands(CommandCatalog& catalog);
void toggleCommentIn(DocumentView& window);

} // namespace quillet
