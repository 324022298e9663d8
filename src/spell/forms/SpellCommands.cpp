/*
 * Enters the spelling commands in the catalog with callbacks that look up the live SpellCheck
 * window when they run, so none holds a pointer to it. Two of the switches also tell the checker
 * that an option was turned over, which has the underlines done again. The choice of the word list
 * goes to the checker, and the item's check mark is read back from the checker's language, so the
 * menu keeps no state of its own.
 */
#include "spell/forms/SpellCommands.h"

#include "shell/forms/Command.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/SwitchCommand.h"
#include "spell/SpellOptions.h"
#include "spell/SpellTextOnly.h"
#include "spell/forms/SpellCheck.h"

namespace quillet {

namespace {

// The result can be null, so every caller tests it before use.
SpellCheck* checkerOf(const CommandContext& context) {
    return ToolWindow::loadedIn<SpellCheck>(context.host.frameWindow());
}

// An option of spelling: turning it over has the underlines done again.
void declareSpellOption(CommandCatalog& catalog, const char* name, const QString& caption,
                        MenuPlace place, const SettingSwitch& choice) {
    addSwitch(catalog, MenuOwner::Document, name, caption, place, choice,
              [](const CommandContext& context) {
                  if (SpellCheck* checker = checkerOf(context))
                      checker->optionsChanged();
              });
}

} // namespace

void declareSpellCommands(CommandCatalog& catalog) {
    catalog.add(MenuOwner::Document, "SpellMenu", QStringLiteral("Spell Check"),
                {"ToolsMenu", 1, 10}, {}, [](const CommandContext& context) {
                    // Made hidden at start-up, the Spell Checker lives until the program ends.
                    if (auto* checker = checkerOf(context))
                        checker->SpellMenu();
                });
    // Unlike the two declareSpellOption switches, this one does not call optionsChanged, so
    // turning it over asks for no new underlines.
    addSwitch(catalog, MenuOwner::Document, "SpellTextOnlyMenu",
              QStringLiteral("Spell Check Text &Only"), {"ToolsMenu", 1, 20}, kSpellTextOnly);
    declareSpellOption(catalog, "SpellWhileTypingMenu", QStringLiteral("Spell Check While &Typing"),
                       {"ToolsMenu", 1, 30}, kSpellWhileTyping);
    catalog.addMenu(MenuOwner::Document, "mnuLanguage", QStringLiteral("&Language"),
                    {"ToolsMenu", 1, 40});
    // The installed hunspell dictionaries follow this item as the menu opens (see LanguageMenu).
    catalog
        .add(MenuOwner::Document, "mnuLanguageWordList", QStringLiteral("Quillet Word List"),
             {"mnuLanguage", 1, 10}, {},
             [](const CommandContext& context) {
                 if (SpellCheck* checker = checkerOf(context))
                     checker->chooseLanguage("");
             })
        .checkedWhen([](const CommandContext& context) {
            // With no checker to ask, the item shows as checked, just as it does while the word
            // list is in use.
            const SpellCheck* checker = checkerOf(context);
            return !checker || checker->language().empty();
        });
    // Goes through declareSpellOption because the page's language can change which dictionary
    // judges a word.
    declareSpellOption(catalog, "mnuOFollowPageLanguage", QStringLiteral("Follow &Page Language"),
                       {"mnuOptions", 1, 120}, kFollowPageLanguage);
}

} // namespace quillet
