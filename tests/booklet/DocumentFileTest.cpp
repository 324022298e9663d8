#include "booklet/DocumentFile.h"

#include "support/ScriptedPlatform.h"
#include "support/WatchedPipe.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace quillet::testing {
namespace {

// The document a booklet is printed from is read by its bytes: a pipe in its place would hang
// the job in its open, and a device would give pages without end.
TEST(DocumentFile, OpensOnlyARegularFile) {
    TempDir dir;
    WatchedPipe pipe(dir.file("pipe.txt"));
    ASSERT_TRUE(pipe.made());
    writeFileBytes(dir.file("page.txt"), "abc");
    const struct {
        std::string path;
        Result<> opened;
    } cases[] = {
        {dir.file("page.txt"), {}},
        {dir.file("pipe.txt"), SystemError{EINVAL}},
        {"/dev/zero", SystemError{EINVAL}},
        {dir.path().string(), SystemError{EISDIR}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        DocumentFile file;
        const Result<> opened = file.open(c.path);
        EXPECT_EQ(opened.error(), c.opened.error());
        EXPECT_EQ(file.isOpen(), opened.ok());
    }
    EXPECT_FALSE(pipe.readerCame());
}

} // namespace
} // namespace quillet::testing
