/*
 * Registers the HTML commands in a catalog and carries out those that take more than one call. The
 * actions and tests handed over in declare run later, each with a context naming the host and the
 * document; those that capture this need the HtmlCommands object to be alive then. The stored
 * settings are the one source for an option's state: the HTML Colours tick is read from them
 * whenever it is asked for, and a change is saved before the open windows are told.
 */
#include "html/forms/HtmlCommands.h"

#include "html/HtmlColours.h"
#include "html/HtmlWords.h"
#include "html/Preview.h"
#include "html/TagCommands.h"
#include "html/TagOptions.h"
#include "html/TagPairs.h"
#include "html/forms/CharacterReferenceWindow.h"
#include "html/forms/Fnt.h"
#include "html/forms/IMG.h"
#include "html/forms/Lnk.h"
#include "html/forms/NewHTM.h"
#include "html/forms/TagAssistant.h"
#include "platform/qt/MarkupColours.h"
#include "platform/qt/QtText.h"
#include "shell/forms/Command.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/DocumentView.h"
#include "shell/forms/SwitchCommand.h"

namespace quillet {

namespace {

// The loaded dialog of this kind brought to the front with its fields as they are, or a fresh one.
template <class Dialog> CommandAction showDialog() {
    // Captures nothing: the template argument fixes the dialog, and the host comes from the
    // context at the moment the command runs.
    return [](const CommandContext& context) {
        ToolWindow::loadedOrNew<Dialog>(context.host.frameWindow(), context.host).bringToFront();
    };
}

// The group of each tag submenu's pairs.
MenuGroup pairsGroup(TagSubmenu submenu) {
    switch (submenu) {
    case TagSubmenu::DocumentStructure:
        return groups::kDocumentStructureTags;
    case TagSubmenu::BlockStyles:
        return groups::kBlockStyleTags;
    case TagSubmenu::FontStyles:
        return groups::kFontStyleTags;
    case TagSubmenu::Heading:
        return groups::kHeadingTags;
    }
    // Reached only by a value outside the four enumerators. Having no default case lets a compiler
    // that checks enum switches point out a submenu added without a group.
    return {};
}

// The tag submenus of the popup and their items; the Font Styles submenu opens with the Font
// dialog's item.
void declareTagItems(CommandCatalog& catalog) {
    const auto doc = MenuOwner::Document;
    for (const TagSubmenuItem& submenu : kTagSubmenus) {
        // Only a pointer is passed for the control name, without its length, so the names in the
        // tables have to end in a null character.
        catalog.addMenu(doc, submenu.control.data(), qs(submenu.caption), groups::kHtmlTags)
            .namingItsItem();
        if (submenu.submenu == TagSubmenu::FontStyles)
            catalog.add(doc, "HTMLBT", QStringLiteral("Build Font TAG"), groups::kFontStyleBuilder,
                        {}, showDialog<Fnt>());
        // The whole table is scanned for each submenu, so pairs of different submenus may be mixed
        // in it; those of one submenu are added in table order.
        for (const TagPair& pair : kTagPairs) {
            if (pair.submenu != submenu.submenu)
                continue;
            // The lambda keeps a reference to the table's element, not a copy, and runs long after
            // this loop: kTagPairs has to outlive the catalog's actions.
            catalog.add(doc, pair.control.data(), qs(pair.caption), pairsGroup(pair.submenu), {},
                        [&pair](const CommandContext& context) {
                            if (TextControl* control = context.host.activeTextControl())
                                InsertTagPair(*control, pair.pair, pair.back);
                        });
        }
    }
}

// The switches of the help with tags, in their Options menu order.
struct TagSwitch {
    const char* item;
    const char* caption;
    // A reference to the shared switch, so the switch must live as long as the table.
    const SettingSwitch& choice;
};

const TagSwitch kTagSwitches[] = {
    {"mnuOTagCompletion", "Tag &Completion", kTagCompletion},
    {"mnuOCloseTags", "Close Tags &Automatically", kCloseTags},
    {"mnuORenameTagPairs", "&Rename Tag Pairs Together", kRenameTagPairs},
    {"mnuOFolding", "F&olding", kFolding},
};

} // namespace

HtmlCommands::HtmlCommands(DocumentHost& host, QObject* parent) : QObject(parent), host_(host) {
    // A static local is initialised once in the program's run, so the words are added by the first
    // HtmlCommands only, however many are made.
    static const bool wordsAdded = [] {
        addMarkupWords(elementWords(), attributeWords());
        return true;
    }();
    Q_UNUSED(wordsAdded);
}

void HtmlCommands::declare(CommandCatalog& catalog) {
    const auto doc = MenuOwner::Document;
    const auto frame = MenuOwner::Frame;
    const CommandAction newHtml = [this](const CommandContext&) { newHtmlDocument(); };
    // Reads the setting at each call and keeps no copy, so the tick and the toggle below start
    // from the same state.
    const CommandTest coloured = [this](const CommandContext&) {
        return switchedOn(host_.platform().settings, kHtmlColours);
    };
    // Holds its own copy of the test, since the local one is gone once declare returns. With the
    // option stored as on, the test gives true and setHtmlColours gets false.
    const CommandAction toggleColours = [this, coloured](const CommandContext& context) {
        setHtmlColours(!coloured(context));
    };
    catalog.addMenu(doc, "mnuHTML", QStringLiteral("HtmlEdit"), groups::kPopups);
    declareTagItems(catalog);
    catalog.add(doc, "HTMLImage", QStringLiteral("Image TAG"), groups::kHtmlTags, {},
                showDialog<IMG>());
    catalog.add(doc, "HTMLLink", QStringLiteral("Link TAG"), groups::kHtmlTags, {},
                showDialog<Lnk>());

    catalog.add(doc, "NEWHTMLMM", QStringLiteral("New HTML"), groups::kFileDocuments, {}, newHtml);
    catalog.add(frame, "NEWHTMLMDI", QStringLiteral("New HTML"), groups::kFileDocuments, {},
                newHtml);
    catalog
        .add(doc, "mnuFPreview", QStringLiteral("Pre&view in Browser"), groups::kFileDocuments,
             QKeySequence(Qt::Key_F12),
             [this](const CommandContext& context) {
                 // The context may carry no document, so the pointer is tested here as well as in
                 // the enabling test.
                 if (context.document)
                     previewInBrowser(*context.document);
             })
        .enabledWhen([](const CommandContext& context) {
            return context.document && context.document->isHtml();
        });
    // Preview closes the popup, below the designed items.
    catalog.addSameAs(doc, "HTMLPreview", groups::kHtmlPreview, "mnuFPreview");

    // Both menus get the same action and the same test, so either item switches the option and
    // their ticks agree.
    for (const MenuOwner owner : {doc, frame})
        catalog
            .add(owner, "mnuOHtmlColours", QStringLiteral("&HTML Colours"),
                 groups::kOptionsSwitches, {}, toggleColours)
            .checkedWhen(coloured);
    declareTagCommands(catalog);
}

void HtmlCommands::declareTagCommands(CommandCatalog& catalog) {
    const auto doc = MenuOwner::Document;
    // Turns a plain function on a text control into a document command. The function pointer is
    // captured by value, and the bool the function returns is dropped.
    const auto onText = [](bool (*command)(TextControl&)) {
        return onDocument([command](DocumentView& window) { command(window.textControl()); });
    };
    catalog.add(doc, "mnuEMatchingTag", QStringLiteral("Go to &Matching Tag"), groups::kEditTags,
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M), onText(GoToMatchingTag));
    catalog.add(doc, "mnuESelectElement", QStringLiteral("Select &Element"), groups::kEditTags,
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), onText(SelectElement));
    catalog.add(doc, "mnuECharRef", QStringLiteral("Insert C&haracter Reference..."),
                groups::kEditTags, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R),
                showDialog<CharacterReferenceWindow>());
    catalog.add(doc, "mnuEConvertRefs", QStringLiteral("Con&vert to Character References"),
                groups::kEditTags, {}, onDocument([](DocumentView& window) {
                    ConvertToCharacterReferences(window.textControl());
                }));

    for (const TagSwitch& tagSwitch : kTagSwitches)
        addSwitch(catalog, doc, tagSwitch.item, QString::fromLatin1(tagSwitch.caption),
                  groups::kOptionsSwitches, tagSwitch.choice, [this](const CommandContext&) {
                      // No value is passed on: each window's assistant reads the options again for
                      // itself, and a window without one is passed over.
                      for (DocumentView* window : host_.documentWindows())
                          if (auto* assistant = window->extension<TagAssistant>())
                              assistant->readOptions();
                  });
    catalog.addExtension<TagAssistant>();
}

void HtmlCommands::newHtmlDocument() {
    // showDialog only makes the action, so it is called at once with a context built by hand. The
    // null document does no harm, as that action uses nothing but the host; the dialog can thus
    // open with no document window.
    showDialog<NewHTM>()({host_, nullptr});
}

void HtmlCommands::previewInBrowser(DocumentView& window) {
    // The browser is given the file and not the text in the window, so the save comes first. If
    // nothing was written, the preview ends here rather than show an older file.
    const SaveResult saved = window.Save();
    if (saved.wasWritten())
        showInBrowser(host_.platform(), saved.path);
}

void HtmlCommands::setHtmlColours(bool on) {
    // Saved before the windows are told, so a test of the option made while they change already
    // gives the new state.
    saveSwitch(host_.platform().settings, kHtmlColours, on);
    for (DocumentView* window : host_.documentWindows())
        window->setHtmlColours(on);
}

} // namespace quillet
