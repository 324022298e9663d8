#include "edit/forms/LineCommandsMenu.h"

#include "edit/LineCommands.h"
#include "platform/qt/ScintillaEditor.h"
#include "platform/qt/SeveralCarets.h"
#include "shell/forms/Command.h"
#include "shell/forms/frmNotePad.h"

namespace quillet {

namespace {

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

CommandAction onLines(bool (*command)(TextControl&)) {
    return onDocument([command](frmNotePad& window) { command(window.textControl()); });
}

} // namespace

void declareLineCommands(CommandCatalog& catalog) {
    const auto doc = MenuOwner::Document;
    catalog.add(doc, "mnuESelectNext", QStringLiteral("Select Ne&xt Occurrence"),
                {"mnuEdit", 2, 20}, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D),
                onDocument([](frmNotePad& window) { selectNextOccurrence(window.editControl()); }));

    catalog.addMenu(doc, "mnuELines", QStringLiteral("L&ines"), {"mnuEdit", 5, 20});
    catalog.add(doc, "mnuELinesDuplicate", QStringLiteral("&Duplicate Line or Selection"),
                {"mnuELines", 1, 10}, QKeySequence(Qt::CTRL | Qt::Key_D),
                onDocument([](frmNotePad& window) {
                    DuplicateLineOrSelection(window.textControl(),
                                             lineEndBytes(window.enterLineEnd()));
                }));
    catalog.add(doc, "mnuELinesDelete", QStringLiteral("D&elete Line"), {"mnuELines", 1, 20},
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), onLines(DeleteLines));
    catalog.add(doc, "mnuELinesUp", QStringLiteral("Move Line &Up"), {"mnuELines", 1, 30},
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up), onLines(MoveLinesUp));
    catalog.add(doc, "mnuELinesDown", QStringLiteral("Move Line Do&wn"), {"mnuELines", 1, 40},
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down), onLines(MoveLinesDown));
    catalog.add(doc, "mnuELinesJoin", QStringLiteral("&Join Lines"), {"mnuELines", 2, 10},
                QKeySequence(Qt::CTRL | Qt::Key_J), onLines(JoinLines));
    catalog.add(doc, "mnuELinesSort", QStringLiteral("&Sort Lines"), {"mnuELines", 2, 20}, {},
                onLines(SortLines));
    catalog.add(doc, "mnuELinesUpper", QStringLiteral("Upper &Case"), {"mnuELines", 3, 10},
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U), onLines(UpperCaseSelection));
    catalog.add(doc, "mnuELinesLower", QStringLiteral("&Lower Case"), {"mnuELines", 3, 20},
                QKeySequence(Qt::CTRL | Qt::Key_U), onLines(LowerCaseSelection));
}

} // namespace quillet
