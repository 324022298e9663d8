#include "shell/forms/DocumentView.h"

#include "shell/forms/Command.h"

namespace quillet {

DocumentView::~DocumentView() {
    destroyExtensions();
}

void DocumentView::buildExtensions(const CommandCatalog& catalog, DocumentHost& host) {
    for (const ExtensionDeclaration& declared : catalog.extensions)
        extensions_.emplace_back(declared.type, declared.make(*this, host));
}

void DocumentView::destroyExtensions() {
    while (!extensions_.empty()) {
        // Taken out of the list first, so that no lookup during its destruction finds it.
        std::unique_ptr<QObject> last = std::move(extensions_.back().second);
        extensions_.pop_back();
    }
}

} // namespace quillet
