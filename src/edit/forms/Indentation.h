#pragma once

#include "edit/Indentation.h"
#include "platform/SettingSwitch.h"

#include <QObject>

class QKeyEvent;

namespace quillet {

struct CommandCatalog;
class DocumentHost;
class DocumentView;
class SettingsStore;

// How the document windows indent, each kept in the settings: a new line takes the indent of the
// one above (off until turned on), with spaces or tabs, levels of 2, 4 or 8 columns (tabs are
// drawn that wide too).
inline constexpr SettingSwitch kAutoIndent{"Options", "AutoIndent", false};
inline constexpr SettingSwitch kIndentWithSpaces{"Options", "IndentWithSpaces", false};
inline constexpr const char* kIndentWidthKey = "IndentWidth";

IndentStyle indentStyleIn(SettingsStore& settings);

// Options > Auto Indent, Indent With Spaces and Indent Width, and each window's AutoIndent.
void declareIndentation(CommandCatalog& catalog);

// A document window's indent: the style, and what Enter does beside ending the line as the option
// says: the new line, at every caret, takes the blanks the line above begins with, and in an HTML
// window a level more after a block it leaves open. Enter and the indent are one undo step.
class AutoIndent : public QObject {
    Q_OBJECT
public:
    AutoIndent(DocumentView& window, DocumentHost& host);

private:
    void keyArriving(QKeyEvent* event);
    void keyHandled();

    DocumentView& window_;
    SettingsStore& settings_;
    bool indenting_ = false;
};

} // namespace quillet
