#pragma once

#include "shell/forms/ToolWindow.h"

#include <QPointer>

class QLabel;
class QModelIndex;
class QPushButton;
class QTreeView;

namespace quillet {

class DocumentHost;
class PageChecker;
class PageMessageModel;

// Page Check: the messages of a document window's last check, one row each, with the rules the
// page was checked by and a summary. Activating a row puts the caret on its spot.
class PageCheckWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit PageCheckWindow(DocumentHost& host);

    // Shows the checker's window's check from now on: its result when one comes, and every later
    // one, while typing too.
    void follow(PageChecker& checker);

private:
    void showState();
    void showResult();
    void lstMessages_Activated(const QModelIndex& index);
    void cmdCheck_Click();
    void cmdIgnore_Click();
    void cmdBringBack_Click();
    void refreshButtons();

    DocumentHost& host_;
    QPointer<PageChecker> checker_;
    QLabel* lblDocument;
    QLabel* lblRules;
    QLabel* lblSummary;
    QTreeView* lstMessages;
    QPushButton* cmdCheck;
    QPushButton* cmdIgnore;
    QPushButton* cmdBringBack;
    QPushButton* cmdClose;
    PageMessageModel* messages_;
};

} // namespace quillet
