#pragma once

#include "platform/FileDescriptor.h"
#include "platform/Result.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// A save under way, recorded in a file of its own in the kept-copy folder, which the saving
// program holds locked until the save is over: a program killed in the middle of a save leaves
// the record, unlocked, for the next start to clean up after it or to put the old text back.
class SaveRecord {
public:
    // A save through a new file beside target. The new file is made here, opened for writing,
    // and named after the record (".NAME.XXXXXX"), so that no such file exists that no record
    // names. EEXIST when every name tried was taken.
    static Result<SaveRecord> besideTarget(const std::string& target, FileDescriptor& temporary);
    // A write over target's own content: the record keeps the old content, made durable before
    // the write begins, and what tells the new content once it is all there.
    static Result<SaveRecord> keepingCopy(const std::string& target, const std::string& old,
                                          const std::string& bytes);

    // The file beside the target that a save through a new file writes.
    const std::string& temporary() const { return temporary_; }
    // The save is over, done or undone: the record goes, before its lock.
    void finish();

private:
    SaveRecord(std::string path, FileDescriptor fd, std::string temporary);
    static Result<SaveRecord> make(const std::string& header);

    std::string path_;
    FileDescriptor fd_;
    std::string temporary_;
};

// The hidden name beside the target of the new file that takes its place, ending in the unique
// part (a mkstemp pattern's "XXXXXX", or a record's own), its copy of the target's name cut so
// that it fits in the folder's longest name.
std::string temporaryBeside(const std::string& target, std::string_view unique);

// A write in place that its program did not finish: the file holds neither its old content nor
// the new one. Its record stays locked while this lives, so that another program starting
// meanwhile does not offer it too.
struct InterruptedSave {
    std::string target;
    std::string record;
    FileDescriptor lock;
};

// Looks at the records in the kept-copy folder that no running program holds. A temporary file
// of an unfinished save beside its document goes (only one of this user's, of the name the
// record gives it), and so do the records of saves that finished or never touched their file;
// the writes in place left half done are returned.
std::vector<InterruptedSave> interruptedSaves();
// Writes the content from before the save back over the file, then removes the record; a
// failure leaves the record for the next start.
Result<> putBack(InterruptedSave& save);
// The user keeps the file as it is: the record goes.
void forget(InterruptedSave& save);

} // namespace quillet
