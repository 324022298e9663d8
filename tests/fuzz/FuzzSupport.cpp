#include "FuzzSupport.h"

#include "support/ScriptedPlatform.h"

#include <cstdio>
#include <cstdlib>

namespace quillet::fuzz {

void fail(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, condition);
    std::abort();
}

const std::string& scratchFolder() {
    static const testing::TempDir folder;
    static const std::string path = folder.path().string();
    return path;
}

std::string scratchFile(std::string_view bytes, const std::string& name) {
    const std::string path = scratchFolder() + "/" + name;
    testing::writeFileBytes(path, std::string(bytes));
    return path;
}

} // namespace quillet::fuzz
