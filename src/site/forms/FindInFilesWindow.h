#pragma once

#include "shell/forms/ToolWindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quillet {

struct CommandCatalog;
class DocumentHost;

// Find in Files: what to look for, in which folder and which files; the hits go to the docked
// results list.
class FindInFilesWindow : public ToolWindow {
    Q_OBJECT
public:
    // The folder offered first: the active document's.
    FindInFilesWindow(DocumentHost& host, const std::string& folder);

private:
    void Text1_Change();
    void cmdFind_Click();

    DocumentHost& host_;
    QLabel* lblFind;
    QLineEdit* Text1;
    QLabel* lblFolder;
    QLineEdit* txtFolder;
    QLabel* lblFiles;
    QLineEdit* txtFiles;
    QCheckBox* chkMatchCase;
    QCheckBox* chkWholeWord;
    QCheckBox* chkRegularExpression;
    QPushButton* cmdFind;
    QPushButton* cmdClose;
};

// Edit > Find in Files.
void declareFindInFiles(CommandCatalog& catalog);

} // namespace quillet
