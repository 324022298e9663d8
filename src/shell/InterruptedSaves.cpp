#include "shell/InterruptedSaves.h"

#include "platform/MessageBox.h"
#include "platform/SaveRecord.h"

namespace quillet {

void offerInterruptedSaves(MessageBox& box, const std::function<bool()>& ended) {
    for (InterruptedSave& save : interruptedSaves()) {
        const bool back =
            box.confirm("The save of " + save.target +
                        " was interrupted. Put back its content from before the save?");
        if (ended())
            return;
        if (!back) {
            forget(save);
            continue;
        }
        if (const Result<> written = putBack(save); !written)
            box.warn(written.error().description());
    }
}

} // namespace quillet
