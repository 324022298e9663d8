#pragma once

#include <string>

namespace quillet {

// The files the program keeps beside itself.
struct ProgramPaths {
    std::string directory;
    std::string HelpFilePath;
    std::string SettingsFilePath;
    std::string DictionaryFilePath;

    static ProgramPaths in(const std::string& directory);
};

} // namespace quillet
