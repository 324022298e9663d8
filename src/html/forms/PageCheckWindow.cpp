/*
 * Shows one document window's page check as a list with a summary, and passes the user's commands
 * back to that window's checker. follow() ties the window to a checker, whose signals then drive
 * it: a finished check goes through showResult(), which refills the list, and other changes of
 * state go through showState(), which sets the labels and buttons. The ignored kinds are read from
 * the settings store whenever they are needed, so a change must be saved before the list is
 * refilled.
 */
#include "html/forms/PageCheckWindow.h"

#include "edit/forms/DialogControls.h"
#include "html/forms/PageCheckMarks.h"
#include "html/forms/PageChecker.h"
#include "html/forms/PageMessageModel.h"
#include "platform/qt/DesignFont.h"
#include "platform/qt/QtText.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/DocumentView.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>

namespace quillet {

PageCheckWindow::PageCheckWindow(DocumentHost& host)
    : ToolWindow(host.frameWindow(), "PageCheckWindow", QStringLiteral("Page Check"), 9000, 5700,
                 Topmost::No),
      host_(host) {
    closeOnEscape();
    const QFont formFont = designFont("MS Sans Serif", 8.25, true);
    const QFont threeDFont = designFont("Arial", 8.25, true);
    setFont(formFont);

    lblDocument = place(new QLabel(this), "lblDocument", twipsRect(120, 120, 6960, 255), formFont);
    lblRules = place(new QLabel(this), "lblRules", twipsRect(120, 420, 6960, 255), formFont);
    lblSummary = place(new QLabel(this), "lblSummary", twipsRect(120, 720, 6960, 255), formFont);
    cmdCheck = place(new QPushButton(QStringLiteral("&Check Again"), this), "cmdCheck",
                     twipsRect(7260, 120, 1575, 375), threeDFont);
    cmdClose = place(new QPushButton(QStringLiteral("Close"), this), "cmdClose",
                     twipsRect(7260, 540, 1575, 375), threeDFont);
    lstMessages =
        place(new QTreeView(this), "lstMessages", twipsRect(120, 1080, 8760, 3960), formFont);
    cmdIgnore = place(new QPushButton(QStringLiteral("&Ignore This Kind"), this), "cmdIgnore",
                      twipsRect(120, 5160, 2400, 375), threeDFont);
    cmdBringBack = place(new QPushButton(QStringLiteral("&Bring Back Ignored Kinds"), this),
                         "cmdBringBack", twipsRect(2640, 5160, 3000, 375), threeDFont);
    for (QPushButton* button : {cmdCheck, cmdClose, cmdIgnore, cmdBringBack})
        button->setAutoDefault(false);

    messages_ = new PageMessageModel(this);
    lstMessages->setModel(messages_);
    lstMessages->setRootIsDecorated(false);
    lstMessages->setUniformRowHeights(true);
    lstMessages->header()->setStretchLastSection(true);
    lstMessages->setColumnWidth(PageMessageModel::LineColumn, twips(700));
    lstMessages->setColumnWidth(PageMessageModel::ColumnColumn, twips(800));
    lstMessages->setColumnWidth(PageMessageModel::LevelColumn, twips(1000));
    lstMessages->setContextMenuPolicy(Qt::CustomContextMenu);

    connect(lstMessages, &QTreeView::activated, this, &PageCheckWindow::lstMessages_Activated);
    connect(lstMessages, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex index = lstMessages->indexAt(at);
        if (!index.isValid())
            return;
        // cmdIgnore_Click acts on the current row, so the row under the mouse is made current
        // before the menu opens.
        lstMessages->setCurrentIndex(index);
        QMenu menu(this);
        menu.addAction(QStringLiteral("&Ignore this kind of message"), this,
                       &PageCheckWindow::cmdIgnore_Click);
        menu.exec(lstMessages->viewport()->mapToGlobal(at));
    });
    // setModel gives the view a new selection model, so this connection has to come after it; made
    // earlier, it would watch one the view no longer uses.
    connect(lstMessages->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &PageCheckWindow::refreshButtons);
    connect(cmdCheck, &QPushButton::clicked, this, &PageCheckWindow::cmdCheck_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdIgnore, &QPushButton::clicked, this, &PageCheckWindow::cmdIgnore_Click);
    connect(cmdBringBack, &QPushButton::clicked, this, &PageCheckWindow::cmdBringBack_Click);
    showState();
}

void PageCheckWindow::follow(PageChecker& checker) {
    // Following the same checker again must not connect twice, or each signal would run its slot
    // twice. The old checker's marks report to the model, not to this window, so they need a
    // disconnect of their own.
    if (checker_ != &checker) {
        if (checker_) {
            checker_->disconnect(this);
            checker_->marks().disconnect(messages_);
        }
        checker_ = &checker;
        connect(&checker, &PageChecker::stateChanged, this, &PageCheckWindow::showState);
        connect(&checker, &PageChecker::checked, this, &PageCheckWindow::showResult);
        connect(&checker.marks(), &PageCheckMarks::moved, messages_,
                &PageMessageModel::placesMoved);
        // Qt clears QPointers before it emits destroyed, so showState finds checker_ null here and
        // empties the list.
        connect(&checker, &QObject::destroyed, this, &PageCheckWindow::showState);
    }
    showResult();
}

// Refills the rows and makes the first one current, so the selection returns to the top after a
// check and after kinds are ignored or brought back. Without a result the model gets no marks.
void PageCheckWindow::showResult() {
    messages_->show(checker_ && checker_->hasResult() ? &checker_->marks() : nullptr,
                    readIgnoredKinds(host_.platform().settings));
    if (messages_->rowCount() > 0)
        lstMessages->setCurrentIndex(messages_->index(0, 0));
    showState();
}

void PageCheckWindow::showState() {
    if (!checker_) {
        messages_->show(nullptr, {});
        lblDocument->setText(QStringLiteral("The checked window is closed."));
        lblRules->clear();
        lblSummary->clear();
        refreshButtons();
        return;
    }
    lblDocument->setText(qs(checker_->window().caption()));
    // With a result the rows are left alone, so the selected row survives a mere change of state,
    // such as a new check starting.
    if (checker_->hasResult()) {
        lblRules->setText(QStringLiteral("Rules: ") + qs(checker_->rules()));
        lblSummary->setText(qs(pageCheckSummary(countMessages(
            checker_->marks().messages(), readIgnoredKinds(host_.platform().settings)))));
    } else {
        messages_->show(nullptr, {});
        lblRules->clear();
        lblSummary->clear();
    }
    // Set last, over the summary: the previous result's rows and rules stay in view while a new
    // check runs.
    if (checker_->isChecking())
        lblSummary->setText(QStringLiteral("Checking..."));
    refreshButtons();
}

void PageCheckWindow::refreshButtons() {
    cmdCheck->setEnabled(checker_ && checker_->window().isHtml());
    cmdIgnore->setEnabled(lstMessages->currentIndex().isValid());
    cmdBringBack->setEnabled(!readIgnoredKinds(host_.platform().settings).empty());
}

void PageCheckWindow::lstMessages_Activated(const QModelIndex& index) {
    // Ignored messages have no row, so the row number must be turned into the message's index
    // before the checker can use it.
    if (index.isValid() && checker_)
        checker_->goTo(messages_->messageIndex(index.row()));
}

void PageCheckWindow::cmdCheck_Click() {
    if (checker_)
        checker_->checkNow();
}

void PageCheckWindow::cmdIgnore_Click() {
    const QModelIndex current = lstMessages->currentIndex();
    if (!current.isValid() || !checker_)
        return;
    IgnoredKinds ignored = readIgnoredKinds(host_.platform().settings);
    // The kind joins the stored set; ignoreKinds saves that set and re-marks the windows before
    // showResult reads the settings again.
    ignored.insert(checker_->marks().messages()[messages_->messageIndex(current.row())].key);
    PageChecker::ignoreKinds(host_, ignored);
    showResult();
}

void PageCheckWindow::cmdBringBack_Click() {
    // The empty set replaces the stored one, so every ignored kind comes back at once, not just
    // the last.
    PageChecker::ignoreKinds(host_, {});
    showResult();
}

} // namespace quillet
