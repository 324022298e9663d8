#pragma once

#include "shell/forms/ToolWindow.h"

#include <string>

namespace quillet {

class DocumentHost;

// What the HTML dialogs share: a tool window that stays above every other window while it is
// open, unloaded when it closes (by its buttons or its close box) so that each opening starts
// fresh, and working on the frame's active document.
class HtmlDialog : public ToolWindow {
    Q_OBJECT
protected:
    HtmlDialog(DocumentHost& host, const char* name, const QString& caption, int widthTwips,
               int heightTwips);

    DocumentHost& host() { return host_; }
    // Replaces the selection of the active text control with the UTF-8 text in the document's
    // encoding; with no document window open, or a character the document cannot hold, it says
    // so and returns false.
    bool insertIntoActiveDocument(const std::string& text);

private:
    DocumentHost& host_;
};

} // namespace quillet
