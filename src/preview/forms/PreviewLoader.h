#pragma once

#include <string>

namespace quillet {

class PreviewEngine;

// The browser engine of the live preview, or what keeps it from loading.
struct LoadedEngine {
    PreviewEngine* engine;
    // What the user is told when engine is null: the package to install.
    std::string problem;
};

// Loads the preview's plugin from the program's plugins folder or the installed lib folder,
// once: later calls hand out the same engine, or the same problem.
LoadedEngine loadPreviewEngine();

} // namespace quillet
