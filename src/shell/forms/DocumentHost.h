#pragma once

#include "platform/Platform.h"
#include "shell/ProgramPaths.h"

#include <QList>

#include <string>

class QWidget;

namespace quillet {

struct CommandCatalog;
class DocumentEvents;
class DocumentView;
class TextControl;

// What the frame offers the document windows and the feature windows: the documents, the
// platform's services and the program's paths. Feature windows receive this, never the frame.
class DocumentHost {
public:
    virtual Platform& platform() = 0;
    virtual const ProgramPaths& paths() const = 0;
    // The frame's window: the owner of the tool windows, which place themselves by it.
    virtual QWidget& frameWindow() = 0;

    // Every command of the program, from which the windows build their menus.
    virtual const CommandCatalog& commands() const = 0;
    // Sets the enabled state and check mark of every menu item from the program's state.
    virtual void refreshCommands() = 0;

    // The active document window and its edit control, looked up anew at every call; null while
    // no document window is open.
    virtual DocumentView* activeDocument() const = 0;
    virtual TextControl* activeTextControl() const = 0;
    // Open document windows in the order they were opened.
    virtual QList<DocumentView*> documentWindows() const = 0;
    virtual void activateDocument(DocumentView& window) = 0;
    // Tells when a document window opens, closes or becomes the active one.
    virtual DocumentEvents& documentEvents() = 0;

    // Opens a document window in a free slot with the caption, holding the text unchanged, and
    // makes it the active one. filePath is the real path of a file whose caption is in capitals.
    virtual DocumentView& openDocumentWindow(const std::string& caption,
                                             const std::string& filePath,
                                             const std::string& text) = 0;
    // Shows the Save button and, separately, Cut, Copy, Paste and Print; never hides them.
    virtual void showDocumentButtons(bool save, bool clipboardAndPrint) = 0;
    // Adds the path to the recent list unless the frame's menu shows it already, then refreshes
    // every recent-files menu.
    virtual void RememberRecentFile(const std::string& path) = 0;
    // Opens a file of the recent list in a new window and refreshes every recent-files menu.
    virtual void openRecentFile(const std::string& path) = 0;

protected:
    ~DocumentHost() = default;
};

} // namespace quillet
