/*
 * Fills a submenu from a table of line end kinds: choosing one converts the document's text, and
 * the tick marks the kind Enter inserts there.
 */
#include "edit/forms/LineEndCommands.h"

#include "shell/forms/Command.h"
#include "shell/forms/DocumentView.h"

namespace quillet {

void declareLineEndCommands(CommandCatalog& catalog) {
    const auto doc = MenuOwner::Document;
    catalog.addMenu(doc, "mnuELineEnds", QStringLiteral("Line End&s"), groups::kEditTransforms);
    const struct {
        const char* name;
        const char* caption;
        LineEnds ends;
    } kinds[] = {
        {"mnuELineEndsCrLf", "&CR LF", LineEnds::CrLf},
        {"mnuELineEndsLf", "&LF", LineEnds::Lf},
        {"mnuELineEndsCr", "C&R", LineEnds::Cr},
    };
    // The table is gone once this function returns, so both lambdas keep their own copy of the
    // kind.
    for (const auto& kind : kinds)
        catalog
            .add(doc, kind.name, QLatin1String(kind.caption), groups::kLineEndKinds, {},
                 onDocument(
                     [ends = kind.ends](DocumentView& window) { window.convertLineEnds(ends); }))
            .checkedWhen([ends = kind.ends](const CommandContext& context) {
                // Without a document no entry is ticked.
                return context.document && context.document->enterLineEnd() == ends;
            });
}

} // namespace quillet
