#pragma once

// Where every menu, submenu and menu item of the program stands, for both owners.
//
// A menu is a list of groups, parted by separators; a group lists the object names of its entries
// (items and submenus) in the order they show. A declaration names its group by one of the
// constants of `groups`; its object name gives its place in that group.
// - A new item: write its object name into its group's list below, where it is to show, and
//   declare it with that group.
// - A new group: add its constant to `groups` and its line to the menu's list, where it is to
//   show (with the separator's object name when the separator needs one).
// - A new submenu or popup: its groups as above, its list below, and its own name in the group of
//   the menu that holds it (a popup's in the group popups).
// An owner's entries each have one place. A declaration that names an unknown menu or group, a
// name its group does not list, or a place already taken is refused (see MenuPlaces.h).

#include <cstddef>
#include <optional>
#include <vector>

namespace quillet {

// Whose menus an item belongs to: every document window's, or the frame's own, which the menu
// bar shows while no document window is open.
enum class MenuOwner { Document, Frame };

// The menu bar, as the menu that holds the top-level menus and items.
inline constexpr const char* kMenuBar = "menuBar";
// The menus that code opens by their names, as the menu that holds them.
inline constexpr const char* kPopups = "popups";

// Whether two object names, either of which may be null, are one.
bool sameMenuName(const char* a, const char* b);

// A group of a menu: the menu's object name and the group's own name.
struct MenuGroup {
    const char* menu;
    const char* name;
};

namespace groups {
inline constexpr MenuGroup kBar{kMenuBar, "bar"};
inline constexpr MenuGroup kPopups{quillet::kPopups, "popups"};

inline constexpr MenuGroup kFileDocuments{"mnuFile", "documents"};
inline constexpr MenuGroup kFileWorkspace{"mnuFile", "workspace"};
inline constexpr MenuGroup kFilePrinting{"mnuFile", "printing"};
inline constexpr MenuGroup kFileExit{"mnuFile", "exit"};

inline constexpr MenuGroup kEditUndo{"mnuEdit", "undo"};
inline constexpr MenuGroup kEditClipboard{"mnuEdit", "clipboard"};
inline constexpr MenuGroup kEditSelection{"mnuEdit", "selection"};
inline constexpr MenuGroup kEditSearch{"mnuEdit", "search"};
inline constexpr MenuGroup kEditTags{"mnuEdit", "tags"};
inline constexpr MenuGroup kEditTransforms{"mnuEdit", "transforms"};
inline constexpr MenuGroup kLineEndKinds{"mnuELineEnds", "kinds"};
inline constexpr MenuGroup kLinesMoves{"mnuELines", "moves"};
inline constexpr MenuGroup kLinesJoinSort{"mnuELines", "joinSort"};
inline constexpr MenuGroup kLinesCase{"mnuELines", "case"};

inline constexpr MenuGroup kToolsSpelling{"ToolsMenu", "spelling"};
inline constexpr MenuGroup kToolsSystemFiles{"ToolsMenu", "systemFiles"};
inline constexpr MenuGroup kToolsPageCheck{"ToolsMenu", "pageCheck"};
inline constexpr MenuGroup kLanguages{"mnuLanguage", "languages"};

inline constexpr MenuGroup kOptionsSwitches{"mnuOptions", "switches"};
inline constexpr MenuGroup kOptionsZoom{"mnuOptions", "zoom"};
inline constexpr MenuGroup kOptionsWindows{"mnuOptions", "windows"};
inline constexpr MenuGroup kOptionsDesktop{"mnuOptions", "desktop"};
inline constexpr MenuGroup kColourSchemes{"mnuOColours", "schemes"};
inline constexpr MenuGroup kKeySchemes{"mnuOKeyboard", "schemes"};
inline constexpr MenuGroup kIndentWidths{"mnuOIndentWidth", "widths"};
inline constexpr MenuGroup kFontChosen{"mnuFont", "chosen"};
inline constexpr MenuGroup kFontSystem{"mnuFont", "system"};

inline constexpr MenuGroup kWindowArrangement{"mnuWindow", "arrangement"};
inline constexpr MenuGroup kWindowCycling{"mnuWindow", "cycling"};
inline constexpr MenuGroup kWindowSplit{"mnuWindow", "split"};

inline constexpr MenuGroup kHelpAbout{"HelpMenu", "about"};
inline constexpr MenuGroup kHelpContents{"HelpMenu", "contents"};

inline constexpr MenuGroup kHtmlClipboard{"mnuHTML", "clipboard"};
inline constexpr MenuGroup kHtmlTags{"mnuHTML", "tags"};
inline constexpr MenuGroup kHtmlPreview{"mnuHTML", "preview"};
inline constexpr MenuGroup kDocumentStructureTags{"HTMLDS", "pairs"};
inline constexpr MenuGroup kBlockStyleTags{"HTMLBS", "pairs"};
inline constexpr MenuGroup kFontStyleBuilder{"mnuFS", "builder"};
inline constexpr MenuGroup kFontStyleTags{"mnuFS", "pairs"};
inline constexpr MenuGroup kHeadingTags{"HTMLH", "pairs"};
} // namespace groups

// One group of a menu: its entries in order, and the object name of the separator before it
// when it has one.
struct GroupLayout {
    MenuGroup group;
    std::vector<const char*> entries;
    const char* separatorName = nullptr;
};

// One menu's groups in order.
struct MenuLayout {
    const char* name;
    std::vector<GroupLayout> groups;
};

// Where an entry stands: its menu, the index of its group, its index within the group.
struct MenuSlot {
    const char* menu;
    std::size_t group;
    std::size_t position;
    const GroupLayout* layout;
};

// The menus of both owners.
struct MenuTree {
    std::vector<MenuLayout> document;
    std::vector<MenuLayout> frame;

    const std::vector<MenuLayout>& of(MenuOwner owner) const {
        return owner == MenuOwner::Document ? document : frame;
    }
    const MenuLayout* menu(MenuOwner owner, const char* name) const;
    // The place of the owner's entry of that object name, when the tree lists it.
    std::optional<MenuSlot> slotOf(MenuOwner owner, const char* name) const;
};

// The program's menus.
// clang-format off
inline const MenuTree kMenuTree = {
    .document = {
        {kMenuBar, {
            {groups::kBar, {"mnuFile", "mnuEdit", "ToolsMenu", "mnuOptions", "mnuWindow",
                            "HelpMenu"}},
        }},
        {"mnuFile", {
            {groups::kFileDocuments, {"mnuFNew", "NEWHTMLMM", "mnuFOpen", "mnuFClose", "mnuFSave",
                                      "mnuFSaveAs", "mnuFPreview"}},
            {groups::kFileWorkspace, {"SaveWorkSpaceMenu"}},
            {groups::kFilePrinting, {"PrintText", "PrintBooklet", "PrintSetup"}},
            {groups::kFileExit, {"mnuFExit"}},
        }},
        {"mnuEdit", {
            {groups::kEditUndo, {"mnuEUndo", "mnuERedo"}},
            {groups::kEditClipboard, {"mnuECut", "mnuECopy", "mnuEPaste", "mnuEDelete"}},
            {groups::kEditSelection, {"mnuESelectAll", "mnuESelectNext"}},
            {groups::kEditSearch, {"mnuSFind", "mnuSFindNext", "mnuSReplace", "mnuSFindAll",
                                   "mnuSFindInFiles", "mnuEGoToLine", "mnuEFindBar"}},
            {groups::kEditTags, {"mnuEMatchingTag", "mnuESelectElement", "mnuECharRef",
                                 "mnuEConvertRefs", "mnuEPickColour"}},
            {groups::kEditTransforms, {"mnuECommentToggle", "mnuELineEnds", "mnuELines"}},
        }},
        {"mnuELineEnds", {
            {groups::kLineEndKinds, {"mnuELineEndsCrLf", "mnuELineEndsLf", "mnuELineEndsCr"}},
        }},
        {"mnuELines", {
            {groups::kLinesMoves, {"mnuELinesDuplicate", "mnuELinesDelete", "mnuELinesUp",
                                   "mnuELinesDown"}},
            {groups::kLinesJoinSort, {"mnuELinesJoin", "mnuELinesSort"}},
            {groups::kLinesCase, {"mnuELinesUpper", "mnuELinesLower"}},
        }},
        {"ToolsMenu", {
            {groups::kToolsSpelling, {"SpellMenu", "SpellTextOnlyMenu", "SpellWhileTypingMenu",
                                      "mnuLanguage"}},
            {groups::kToolsSystemFiles, {"SystemEditMenu"}},
            {groups::kToolsPageCheck, {"CheckPageMenu"}},
        }},
        // The installed hunspell dictionaries follow as the menu opens (see LanguageMenu).
        {"mnuLanguage", {
            {groups::kLanguages, {"mnuLanguageWordList"}},
        }},
        {"mnuOptions", {
            {groups::kOptionsSwitches, {"mnuOToolbar", "mnuOHtmlColours", "mnuFont",
                                        "mnuOLineNumbers", "mnuOStatusBar", "mnuOWordWrap",
                                        "mnuOShowWhitespace", "mnuOCheckWhileTyping",
                                        "mnuOTagCompletion",
                                        "mnuOCloseTags", "mnuORenameTagPairs", "mnuOFolding",
                                        "mnuOCssCompletion", "mnuOUndefinedClasses",
                                        "mnuOFollowPageLanguage", "mnuOAutoIndent",
                                        "mnuOIndentWithSpaces", "mnuOIndentWidth"}},
            {groups::kOptionsZoom, {"mnuOZoomIn", "mnuOZoomOut", "mnuONormalSize",
                                    "mnuOLivePreview", "mnuOPreviewLoadsFromWeb"}},
            {groups::kOptionsWindows, {"mnuOTabbedWindows", "mnuOReopenSession"}},
            {groups::kOptionsDesktop, {"mnuOColours", "mnuOKeyboard"}},
        }},
        {"mnuOColours", {
            {groups::kColourSchemes, {"mnuOColoursDesktop", "mnuOColoursLight",
                                      "mnuOColoursDark"}},
        }},
        {"mnuOKeyboard", {
            {groups::kKeySchemes, {"mnuOKeysDesigned", "mnuOKeysDesktop"}},
        }},
        {"mnuOIndentWidth", {
            {groups::kIndentWidths, {"mnuOIndentWidth2", "mnuOIndentWidth4", "mnuOIndentWidth8"}},
        }},
        {"mnuFont", {
            {groups::kFontChosen, {"ArialMenu"}},
            {groups::kFontSystem, {"SystemMenu"}},
        }},
        {"mnuWindow", {
            {groups::kWindowArrangement, {"mnuWCascade", "mnuWTile", "mnuWArrange"}},
            {groups::kWindowCycling, {"mnuWNext", "mnuWPrevious"}},
            {groups::kWindowSplit, {"mnuWSplitStacked", "mnuWSplitSideBySide", "mnuWUnsplit"}},
        }},
        {"HelpMenu", {
            {groups::kHelpAbout, {"AboutQL"}},
            {groups::kHelpContents, {"QLHelp"}},
        }},
        {kPopups, {
            {groups::kPopups, {"mnuHTML"}},
        }},
        {"mnuHTML", {
            {groups::kHtmlClipboard, {"HTMLCut", "HTMLCopy", "HTMLPaste"}},
            {groups::kHtmlTags, {"HTMLDS", "HTMLBS", "mnuFS", "HTMLH", "HTMLImage", "HTMLLink"},
             "nul24"},
            {groups::kHtmlPreview, {"HTMLPreview"}},
        }},
        {"HTMLDS", {
            {groups::kDocumentStructureTags, {"BannerMenu", "BodyMenu", "HTMLHead", "HTMLHtml",
                                              "HTMLTitle"}},
        }},
        {"HTMLBS", {
            {groups::kBlockStyleTags, {"HTMLAddress", "HTMLBQ", "HTMLByline", "HTMLCenter",
                                       "HTMLLiteral", "HTMLParagraph", "HTMLPre"}},
        }},
        {"mnuFS", {
            {groups::kFontStyleBuilder, {"HTMLBT"}},
            {groups::kFontStyleTags, {"HTMLBlink", "HTMLBold", "HTMLEmphasis", "HTMLItalic",
                                      "HTMLKeyboard", "HTMLStrike", "HTMLStrong", "HTMLSubscript",
                                      "HTMLSs", "HTMLTt", "HTMLUnderlined"},
             "Null25"},
        }},
        {"HTMLH", {
            {groups::kHeadingTags, {"HTMLHeading1", "HTMLHeading2", "HTMLHeading3",
                                    "HTMLHeading4", "HTMLHeading5", "HTMLHeading6"}},
        }},
    },
    .frame = {
        {kMenuBar, {
            {groups::kBar, {"mnuFile", "mnuOptions", "SystemEditMenu", "HelpMenu"}},
        }},
        {"mnuFile", {
            {groups::kFileDocuments, {"mnuFNew", "NEWHTMLMDI", "mnuFOpen"}},
            {groups::kFileWorkspace, {"SaveWorkSpaceMenu"}},
            {groups::kFileExit, {"mnuFExit"}},
        }},
        {"mnuOptions", {
            {groups::kOptionsSwitches, {"mnuOToolbar", "mnuOHtmlColours",
                                        "mnuOCheckWhileTyping"}},
            {groups::kOptionsWindows, {"mnuOTabbedWindows", "mnuOReopenSession"}},
        }},
        {"HelpMenu", {
            {groups::kHelpAbout, {"AboutMenu"}},
            {groups::kHelpContents, {"QuilletHelp"}},
        }},
    },
};
// clang-format on

} // namespace quillet
