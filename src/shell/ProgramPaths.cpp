#include "shell/ProgramPaths.h"

namespace quillet {

ProgramPaths ProgramPaths::in(const std::string& directory) {
    const std::string folder =
        directory.empty() || directory.back() == '/' ? directory : directory + "/";
    return ProgramPaths{directory, folder + "ql.hlp", folder + "config.dat",
                        folder + "ql_spell.dat"};
}

} // namespace quillet
