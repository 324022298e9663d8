#pragma once

#include <QObject>

namespace quillet {

class DocumentHost;
class DocumentView;
class SpellService;

// Fills the window's Tools, Language submenu as it opens: after the word list, an item for each
// hunspell dictionary installed now, the one in use checked.
class LanguageMenu : public QObject {
    Q_OBJECT
public:
    LanguageMenu(DocumentView& window, DocumentHost& host, SpellService& spelling);
};

} // namespace quillet
