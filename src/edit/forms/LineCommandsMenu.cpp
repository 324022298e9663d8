/*
 * Adds the line and letter case commands to the document windows' menus. An entry joins a menu
 * place, and mostly a shortcut, to an action that is handed the document window when it runs. The
 * plain commands need only that window's text control and share onLines; duplicating also needs a
 * line end, and selecting the next occurrence goes to the editor itself.
 */
#include "edit/forms/LineCommandsMenu.h"

#include "edit/LineCommands.h"
#include "platform/qt/EditorSurface.h"
#include "shell/forms/Command.h"
#include "shell/forms/DocumentView.h"

namespace quillet {

namespace {

// Mixed names no single line end, so it falls through to CR LF together with CrLf.
const char* lineEndBytes(LineEnds ends) {
    switch (ends) {
    case LineEnds::Lf:
        return "\n";
    case LineEnds::Cr:
        return "\r";
    case LineEnds::CrLf:
    case LineEnds::Mixed:
        break;
    }
    return "\r\n";
}

// The command's bool result is dropped: nothing here depends on what it returns.
CommandAction onLines(bool (*command)(TextControl&)) {
    return onDocument([command](DocumentView& window) { command(window.textControl()); });
}

} // namespace

void declareLineCommands(CommandCatalog& catalog) {
    const auto doc = MenuOwner::Document;
    catalog.add(doc, "mnuESelectNext", QStringLiteral("Select Ne&xt Occurrence"),
                groups::kEditSelection, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D),
                onDocument([](DocumentView& window) { window.surface().selectNextOccurrence(); }));

    // The letters after & differ throughout this submenu, so one key press picks an entry: Move
    // Line Down uses w because Duplicate has d.
    catalog.addMenu(doc, "mnuELines", QStringLiteral("L&ines"), groups::kEditTransforms);
    // Does not fit onLines because of its second argument, the line end Enter inserts in this
    // window, looked up when the command runs.
    catalog.add(doc, "mnuELinesDuplicate", QStringLiteral("&Duplicate Line or Selection"),
                groups::kLinesMoves, QKeySequence(Qt::CTRL | Qt::Key_D),
                onDocument([](DocumentView& window) {
                    DuplicateLineOrSelection(window.textControl(),
                                             lineEndBytes(window.enterLineEnd()));
                }));
    catalog.add(doc, "mnuELinesDelete", QStringLiteral("D&elete Line"), groups::kLinesMoves,
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), onLines(DeleteLines));
    catalog.add(doc, "mnuELinesUp", QStringLiteral("Move Line &Up"), groups::kLinesMoves,
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up), onLines(MoveLinesUp));
    catalog.add(doc, "mnuELinesDown", QStringLiteral("Move Line Do&wn"), groups::kLinesMoves,
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down), onLines(MoveLinesDown));
    catalog.add(doc, "mnuELinesJoin", QStringLiteral("&Join Lines"), groups::kLinesJoinSort,
                QKeySequence(Qt::CTRL | Qt::Key_J), onLines(JoinLines));
    catalog.add(doc, "mnuELinesSort", QStringLiteral("&Sort Lines"), groups::kLinesJoinSort, {},
                onLines(SortLines));
    catalog.add(doc, "mnuELinesUpper", QStringLiteral("Upper &Case"), groups::kLinesCase,
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U), onLines(UpperCaseSelection));
    catalog.add(doc, "mnuELinesLower", QStringLiteral("&Lower Case"), groups::kLinesCase,
                QKeySequence(Qt::CTRL | Qt::Key_U), onLines(LowerCaseSelection));
}

} // namespace quillet
