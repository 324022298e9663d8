/*
 * Takes the interrupted saves one at a time and, as the user answers, forgets the record or puts
 * the old content back. The check of ended must come before the answer is used. A failed restore
 * is reported and the loop goes on.
 */
#include "shell/InterruptedSaves.h"

#include "platform/MessageBox.h"
#include "platform/SaveRecord.h"

namespace quillet {

std::string interruptedSaveQuestion(const std::string& file) {
    return "The save of " + file + " was interrupted. Put back its content from before the save?";
}

void offerInterruptedSaves(MessageBox& box, const std::function<bool()>& ended) {
    for (InterruptedSave& save : interruptedSaves()) {
        const bool back = box.confirm(interruptedSaveQuestion(save.target));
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
