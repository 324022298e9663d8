#pragma once

#include "LargeDocument.h"
#include "shell/forms/frmMDI.h"
#include "shell/forms/frmNotePad.h"
#include "support/ScriptedPlatform.h"

#include <QWidget>

#include <string>

namespace quillet::bench {

// A frame with no document window, which opens files on demand and closes them again.
class WindowOpener {
public:
    WindowOpener() {
        services_.directory.directory = home_.path().string();
        frame_.startUp({});
        frame_.activeDocument()->parentWidget()->close();
        settle();
    }

    // The window is shown and painted with its text when this returns.
    frmNotePad& open(const std::string& path) {
        frame_.LoadFileIntoDocument(path);
        frmNotePad* window = frame_.activeDocument();
        window->parentWidget()->repaint();
        return *window;
    }

    // Closes without the close question, whatever was typed into the window.
    void close(frmNotePad& window) {
        window.setChanged(false);
        window.parentWidget()->close();
        settle();
    }

private:
    testing::ScriptedPlatform services_;
    testing::TempDir home_;
    frmMDI frame_{services_.platform()};
};

} // namespace quillet::bench
