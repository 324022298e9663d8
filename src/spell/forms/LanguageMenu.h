#pragma once

namespace quillet {

class SpellService;
class DocumentView;

// Fills the window's Tools, Language submenu as it opens: after the word list, an item for each
// hunspell dictionary installed now, the one in use checked.
void attachLanguageMenu(SpellService& spelling, DocumentView& window);

} // namespace quillet
