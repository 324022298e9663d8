#pragma once

#include "edit/Indentation.h"
#include "platform/SettingSwitch.h"

#include <QObject>

class QKeyEvent;

namespace quillet {

struct CommandCatalog;
class SettingsStore;
class frmNotePad;

// How the document windows indent, each kept in the settings: a new line takes the indent of the
// one above (off until turned on), with spaces or tabs, levels of 2, 4 or 8 columns (tabs are
// drawn that wide too).
inline constexpr SettingSwitch kAutoIndent{"Options", "AutoIndent", false};
inline constexpr SettingSwitch kIndentWithSpaces{"Options", "IndentWithSpaces", false};
inline constexpr const char* kIndentWidthKey = "IndentWidth";

IndentStyle indentStyleIn(SettingsStore& settings);

// Options > Auto Indent, Indent With Spaces and Indent Width.
void declareIndentation(CommandCatalog& catalog);

// Gives a new document window its indent: the style, and Enter's indent as the option says.
void attachIndentation(frmNotePad& window, SettingsStore& settings);

// What Enter does beside ending the line: the new line, at every caret, takes the blanks the line
// above begins with, and in an HTML window a level more after a block it leaves open. Enter and
// the indent are one undo step.
class AutoIndent : public QObject {
    Q_OBJECT
public:
    AutoIndent(frmNotePad& window, SettingsStore& settings);

private:
    void keyArriving(QKeyEvent* event);
    void keyHandled();

    frmNotePad& window_;
    SettingsStore& settings_;
    bool indenting_ = false;
};

} // namespace quillet
