#pragma once

#include "edit/SearchOptions.h"
#include "shell/forms/ToolWindow.h"

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTreeView;

namespace quillet {

class DocumentHost;
class HitListModel;

// Find in All Documents: the hits of every open document window in a list; a double-click on a
// hit shows it in its window.
class FindAllWindow : public ToolWindow {
    Q_OBJECT
public:
    FindAllWindow(DocumentHost& host, SearchOptions& options);

    // Puts the text (UTF-8) into the Find what box.
    void prime(const std::string& text);

private:
    void Text1_Change();
    void cmdFindAll_Click();
    void lstHits_DblClick(const QModelIndex& index);

    DocumentHost& host_;
    SearchOptions& options_;
    QLabel* lblFind;
    QLineEdit* Text1;
    QCheckBox* chkMatchCase;
    QCheckBox* chkWholeWord;
    QCheckBox* chkRegularExpression;
    QPushButton* cmdFindAll;
    QPushButton* cmdClose;
    QLabel* lblCount;
    QTreeView* lstHits;
    HitListModel* hits_;
};

} // namespace quillet
