/*
 * Connects the spelling to the program's menus and document windows. One SpellService is shared by
 * the Spell Checker, the window extensions and the menu items, so a choice made in one place holds
 * for all of them. loadWordList has to run before startUp, because it makes the speller that a
 * kept dictionary is later put into. The declared callbacks hold this object's pointer, so it must
 * outlive their use.
 */
#include "spell/forms/SpellCommands.h"

#include "shell/forms/Command.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/SwitchCommand.h"
#include "spell/SpellOptions.h"
#include "spell/SpellTextOnly.h"
#include "spell/forms/LanguageMenu.h"
#include "spell/forms/LiveSpelling.h"
#include "spell/forms/SpellCheck.h"
#include "spell/forms/SpellService.h"

namespace quillet {

SpellCommands::SpellCommands(DocumentHost& host, QObject* parent)
    : QObject(parent), host_(host), spelling_(new SpellService(host, this)) {}

void SpellCommands::loadWordList() {
    spelling_->loadWordList();
}

void SpellCommands::startUp() {
    spelling_->startUp();
    // Made after the service's step, so a message about an unreadable list comes before the dialog
    // exists.
    checker_ = new SpellCheck(host_, *spelling_);
}

void SpellCommands::declare(CommandCatalog& catalog) {
    // An option of spelling: turning it over has the underlines done again.
    const auto declareOption = [this, &catalog](const char* name, const QString& caption,
                                                MenuGroup place, const SettingSwitch& choice) {
        // The follow-up has the service read its options again and emit spellingChanged.
        addSwitch(catalog, MenuOwner::Document, name, caption, place, choice,
                  [this](const CommandContext&) { spelling_->optionsChanged(); });
    };
    // Each window gets an object of its own, tied to the one shared service.
    catalog.addExtension<LiveSpelling>([this](DocumentView& view, DocumentHost& host) {
        return std::make_unique<LiveSpelling>(view, host, *spelling_);
    });
    catalog.addExtension<LanguageMenu>([this](DocumentView& view, DocumentHost& host) {
        return std::make_unique<LanguageMenu>(view, host, *spelling_);
    });
    catalog.add(MenuOwner::Document, "SpellMenu", QStringLiteral("Spell Check"),
                groups::kToolsSpelling, {}, [this](const CommandContext&) {
                    // Made hidden at start-up, the Spell Checker lives until the program ends.
                    if (checker_)
                        checker_->SpellMenu();
                });
    // Has no follow-up, so turning it over emits no spellingChanged; the Spell Checker reads the
    // setting at its next Start.
    addSwitch(catalog, MenuOwner::Document, "SpellTextOnlyMenu",
              QStringLiteral("Spell Check Text &Only"), groups::kToolsSpelling, kSpellTextOnly);
    declareOption("SpellWhileTypingMenu", QStringLiteral("Spell Check While &Typing"),
                  groups::kToolsSpelling, kSpellWhileTyping);
    // The empty name stands for the word list. The mark follows the language in use, not the one
    // being loaded: after choosing a dictionary it stays on the word list until that dictionary is
    // ready, and remains there if loading fails.
    catalog.addMenu(MenuOwner::Document, "mnuLanguage", QStringLiteral("&Language"),
                    groups::kToolsSpelling);
    // The installed hunspell dictionaries follow this item as the menu opens (see LanguageMenu).
    catalog
        .add(MenuOwner::Document, "mnuLanguageWordList", QStringLiteral("Quillet Word List"),
             groups::kLanguages, {},
             [this](const CommandContext&) { spelling_->chooseLanguage(""); })
        .checkedWhen([this](const CommandContext&) { return spelling_->language().empty(); });
    declareOption("mnuOFollowPageLanguage", QStringLiteral("Follow &Page Language"),
                  groups::kOptionsSwitches, kFollowPageLanguage);
}

} // namespace quillet
