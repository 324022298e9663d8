#pragma once

#include <QObject>
#include <QPointer>

namespace quillet {

struct CommandCatalog;
class DocumentHost;
class SpellCheck;
class SpellService;

// The spell feature: the program's spelling and its views. It declares the Tools menu's Spell
// Check, Spell Check Text Only, Spell Check While Typing and Language, and the Options menu's
// Follow Page Language; it makes the hidden Spell Checker at start-up and gives each document
// window its underlines, right-click entries and Language menu as extensions.
class SpellCommands : public QObject {
    Q_OBJECT
public:
    SpellCommands(DocumentHost& host, QObject* parent);

    void declare(CommandCatalog& catalog);
    // The word list starts loading as soon as the program's paths are known; the start's step
    // for spelling comes later and makes the Spell Checker hidden.
    void loadWordList();
    void startUp();

    SpellService& spelling() const { return *spelling_; }

private:
    DocumentHost& host_;
    SpellService* spelling_;
    QPointer<SpellCheck> checker_;
};

} // namespace quillet
