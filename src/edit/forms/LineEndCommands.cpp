#include "edit/forms/LineEndCommands.h"

#include "shell/forms/Command.h"
#include "shell/forms/DocumentView.h"

namespace quillet {

void declareLineEndCommands(CommandCatalog& catalog) {
    const auto doc = MenuOwner::Document;
    catalog.addMenu(doc, "mnuELineEnds", QStringLiteral("Line End&s"), {"mnuEdit", 5, 10});
    const struct {
        const char* name;
        const char* caption;
        LineEnds ends;
    } kinds[] = {
        {"mnuELineEndsCrLf", "&CR LF", LineEnds::CrLf},
        {"mnuELineEndsLf", "&LF", LineEnds::Lf},
        {"mnuELineEndsCr", "C&R", LineEnds::Cr},
    };
    int position = 0;
    for (const auto& kind : kinds)
        catalog
            .add(doc, kind.name, QLatin1String(kind.caption), {"mnuELineEnds", 1, position += 10},
                 {}, onDocument([ends = kind.ends](DocumentView& window) {
                     window.convertLineEnds(ends);
                 }))
            .checkedWhen([ends = kind.ends](const CommandContext& context) {
                return context.document && context.document->enterLineEnd() == ends;
            });
}

} // namespace quillet
