/*
 * Compares the complete menu structure of a document window and of the frame with two written-out
 * trees. walk turns live actions into indented lines of object names, so a moved, missing, renamed
 * or additional entry shows as a differing line. Captions, keys and visibility play no part in the
 * comparison.
 */
#include "support/FormFixture.h"

namespace quillet::testing {
namespace {

// Each entry as its object name, a separator with " -" after its name, a submenu's entries
// indented under it.
QStringList walk(const QList<QAction*>& actions, const QString& indent = {}) {
    // Depth first, in menu order: a submenu's line comes directly before its entries, each level
    // two spaces further in. ArialMenu, inside mnuFont inside mnuOptions, therefore gets four
    // spaces. Hidden entries are listed too, which is why the recent file items appear although no
    // file has been opened.
    QStringList lines;
    for (const QAction* action : actions) {
        // A submenu is known by the name of its QMenu, not by that of the action that opens it.
        const QString name = action->menu() ? action->menu()->objectName() : action->objectName();
        // A separator without a name in a top-level menu becomes "   -": two spaces of indent, an
        // empty name, then " -". A named one keeps its name, as in "mnuRecentFile0 -".
        lines << indent + name + (action->isSeparator() ? QStringLiteral(" -") : QString());
        if (action->menu())
            lines << walk(action->menu()->actions(), indent + "  ");
    }
    return lines;
}

// The menus as the program showed them before their places were gathered into one table.
// clang-format off
const QStringList kDocumentMenuTree = {
    "mnuFile",
    "  mnuFNew",
    "  NEWHTMLMM",
    "  mnuFOpen",
    "  mnuFClose",
    "  mnuFSave",
    "  mnuFSaveAs",
    "  mnuFPreview",
    "   -",
    "  SaveWorkSpaceMenu",
    "   -",
    "  PrintText",
    "  PrintBooklet",
    "  PrintSetup",
    "   -",
    "  mnuFExit",
    "  mnuRecentFile0 -",
    "  mnuRecentFile1",
    "  mnuRecentFile2",
    "  mnuRecentFile3",
    "  mnuRecentFile4",
    "  mnuRecentFile5",
    "mnuEdit",
    "  mnuEUndo",
    "  mnuERedo",
    "   -",
    "  mnuECut",
    "  mnuECopy",
    "  mnuEPaste",
    "  mnuEDelete",
    "   -",
    "  mnuESelectAll",
    "   -",
    "  mnuSFind",
    "  mnuSFindNext",
    "  mnuSReplace",
    "  mnuSFindAll",
    "  mnuEGoToLine",
    "   -",
    "  mnuEMatchingTag",
    "  mnuESelectElement",
    "  mnuECharRef",
    "  mnuEConvertRefs",
    "   -",
    "  mnuELineEnds",
    "    mnuELineEndsCrLf",
    "    mnuELineEndsLf",
    "    mnuELineEndsCr",
    "ToolsMenu",
    "  SpellMenu",
    "  SpellTextOnlyMenu",
    "  SpellWhileTypingMenu",
    "  mnuLanguage",
    "    mnuLanguageWordList",
    "   -",
    "  SystemEditMenu",
    "   -",
    "  CheckPageMenu",
    "mnuOptions",
    "  mnuOToolbar",
    "  mnuOHtmlColours",
    "  mnuFont",
    "    ArialMenu",
    "     -",
    "    SystemMenu",
    "  mnuOLineNumbers",
    "  mnuOStatusBar",
    "  mnuOWordWrap",
    "  mnuOCheckWhileTyping",
    "  mnuOTagCompletion",
    "  mnuOCloseTags",
    "  mnuORenameTagPairs",
    "  mnuOFolding",
    "  mnuOFollowPageLanguage",
    "   -",
    "  mnuOZoomIn",
    "  mnuOZoomOut",
    "  mnuONormalSize",
    "mnuWindow",
    "  mnuWCascade",
    "  mnuWTile",
    "  mnuWArrange",
    "HelpMenu",
    "  AboutQL",
    "   -",
    "  QLHelp",
    "mnuHTML",
    "  HTMLCut",
    "  HTMLCopy",
    "  HTMLPaste",
    "  nul24 -",
    "  HTMLDS",
    "    BannerMenu",
    "    BodyMenu",
    "    HTMLHead",
    "    HTMLHtml",
    "    HTMLTitle",
    "  HTMLBS",
    "    HTMLAddress",
    "    HTMLBQ",
    "    HTMLByline",
    "    HTMLCenter",
    "    HTMLLiteral",
    "    HTMLParagraph",
    "    HTMLPre",
    "  mnuFS",
    "    HTMLBT",
    "    Null25 -",
    "    HTMLBlink",
    "    HTMLBold",
    "    HTMLEmphasis",
    "    HTMLItalic",
    "    HTMLKeyboard",
    "    HTMLStrike",
    "    HTMLStrong",
    "    HTMLSubscript",
    "    HTMLSs",
    "    HTMLTt",
    "    HTMLUnderlined",
    "  HTMLH",
    "    HTMLHeading1",
    "    HTMLHeading2",
    "    HTMLHeading3",
    "    HTMLHeading4",
    "    HTMLHeading5",
    "    HTMLHeading6",
    "  HTMLImage",
    "  HTMLLink",
    "   -",
    "  HTMLPreview",
};

// SystemEditMenu stands at the top level with nothing under it; walk would give the same line for
// a plain item and for an empty submenu. The two separators in a row both belong here, since walk
// lists them whether shown or not.
const QStringList kFrameMenuTree = {
    "mnuFile",
    "  mnuFNew",
    "  NEWHTMLMDI",
    "  mnuFOpen",
    "   -",
    "  SaveWorkSpaceMenu",
    "   -",
    "  mnuFExit",
    "  mnuSeparator -",
    "  mnuRecentFile0 -",
    "  mnuRecentFile1",
    "  mnuRecentFile2",
    "  mnuRecentFile3",
    "  mnuRecentFile4",
    "  mnuRecentFile5",
    "mnuOptions",
    "  mnuOToolbar",
    "  mnuOHtmlColours",
    "  mnuOCheckWhileTyping",
    "SystemEditMenu",
    "HelpMenu",
    "  AboutMenu",
    "   -",
    "  QuilletHelp",
};
// clang-format on

using MenuTree = FormTest;

TEST_F(MenuTree, TheDocumentWindowsBarAndPopupAndTheFramesBarHoldEveryEntryInOrder) {
    start();
    frmNotePad* window = active();
    // The mnuHTML popup is not on the bar, so its action is appended to the bar's list and comes
    // out as the last top-level entry of the tree.
    EXPECT_EQ(walk(window->menuBarActions() + QList{child<QMenu>(window, "mnuHTML").menuAction()}),
              kDocumentMenuTree);
    // The frame's bar is read with no document window open.
    closeWindow(window);
    EXPECT_EQ(walk(frame().menuBar()->actions()), kFrameMenuTree);
}

} // namespace
} // namespace quillet::testing
