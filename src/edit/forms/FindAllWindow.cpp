/*
 * Runs one pattern over the text of every open document window and lists the hits; a double-click
 * leads from a row back to its window and selects the hit there. The controls are filled from the
 * shared SearchOptions when the window is built, and the options are written back when a search
 * starts, so the next window begins with them. Hits gather in a local vector that reaches the
 * model only after the last window was searched, so a search that fails midway leaves the earlier
 * list in place.
 */
#include "edit/forms/FindAllWindow.h"

#include "edit/DocumentHits.h"
#include "edit/forms/DialogControls.h"
#include "edit/forms/HitListModel.h"
#include "platform/qt/DesignFont.h"
#include "platform/qt/QtText.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/DocumentView.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

namespace quillet {

// The host and the options are kept by reference and must outlive the window.
FindAllWindow::FindAllWindow(DocumentHost& host, SearchOptions& options)
    : ToolWindow(host.frameWindow(), "FindAllWindow", QStringLiteral("Find in All Documents"), 9000,
                 5700, Topmost::No),
      host_(host), options_(options) {
    closeOnEscape();
    const QFont formFont = designFont("MS Sans Serif", 8.25, true);
    const QFont threeDFont = designFont("Arial", 8.25, true);
    setFont(formFont);

    lblFind = place(new QLabel(QStringLiteral("Fi&nd what:"), this), "lblFind",
                    twipsRect(120, 180, 1200, 255), formFont);
    Text1 = place(new QLineEdit(this), "Text1", twipsRect(1380, 150, 5520, 285), formFont);
    lblFind->setBuddy(Text1);
    chkMatchCase = place(new QCheckBox(QStringLiteral("Match &case"), this), "chkMatchCase",
                         twipsRect(1380, 540, 1800, 255), formFont);
    chkWholeWord = place(new QCheckBox(QStringLiteral("&Whole word"), this), "chkWholeWord",
                         twipsRect(3180, 540, 1680, 255), formFont);
    chkRegularExpression = place(new QCheckBox(QStringLiteral("Regular e&xpression"), this),
                                 "chkRegularExpression", twipsRect(4920, 540, 2220, 255), formFont);
    cmdFindAll = place(new QPushButton(QStringLiteral("&Find All"), this), "cmdFindAll",
                       twipsRect(7260, 120, 1575, 375), threeDFont);
    cmdClose = place(new QPushButton(QStringLiteral("Close"), this), "cmdClose",
                     twipsRect(7260, 540, 1575, 375), threeDFont);
    lblCount = place(new QLabel(this), "lblCount", twipsRect(120, 960, 8760, 255), formFont);
    lstHits = place(new QTreeView(this), "lstHits", twipsRect(120, 1260, 8760, 4320), formFont);
    // In a QDialog a push button is auto-default unless told otherwise, and Return in the text box
    // would then press one in addition to the returnPressed signal connected below.
    cmdFindAll->setAutoDefault(false);
    cmdClose->setAutoDefault(false);

    hits_ = new HitListModel(this);
    lstHits->setModel(hits_);
    lstHits->setRootIsDecorated(false);
    lstHits->setUniformRowHeights(true);
    // The view does not take ownership of a column's delegate; giving the view as its parent is
    // what gets it deleted.
    lstHits->setItemDelegateForColumn(HitListModel::TextColumn, new MarkedHitDelegate(lstHits));
    lstHits->header()->setStretchLastSection(true);
    lstHits->setColumnWidth(HitListModel::CaptionColumn, twips(2400));
    lstHits->setColumnWidth(HitListModel::LineColumn, twips(750));

    Text1->setText(QString::fromStdString(options_.text));
    chkMatchCase->setChecked(options_.matchCase);
    chkWholeWord->setChecked(options_.wholeWord);
    chkRegularExpression->setChecked(options_.regularExpression);
    // The box was filled before its signal is connected, so the button's first state has to be set
    // by a direct call.
    Text1_Change();

    connect(Text1, &QLineEdit::textChanged, this, &FindAllWindow::Text1_Change);
    connect(Text1, &QLineEdit::returnPressed, this, &FindAllWindow::cmdFindAll_Click);
    connect(cmdFindAll, &QPushButton::clicked, this, &FindAllWindow::cmdFindAll_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(lstHits, &QTreeView::doubleClicked, this, &FindAllWindow::lstHits_DblClick);
}

// setText emits textChanged when the text differs, which keeps the Find All button in step;
// selecting everything lets typing replace the primed text.
void FindAllWindow::prime(const std::string& text) {
    Text1->setText(QString::fromStdString(text));
    Text1->selectAll();
}

void FindAllWindow::Text1_Change() {
    cmdFindAll->setEnabled(!Text1->text().isEmpty());
}

void FindAllWindow::cmdFindAll_Click() {
    options_ = {bytes(Text1->text()), chkMatchCase->isChecked(), chkWholeWord->isChecked(),
                chkRegularExpression->isChecked()};
    // The button is disabled while the box is empty, but Return in the box still leads here. The
    // options have been stored by then, the empty text included.
    if (options_.text.empty())
        return;
    // One pattern serves all windows, so a faulty expression is reported once, before a window is
    // searched, and the old list stays.
    Pattern pattern(options_);
    if (!pattern.valid()) {
        host_.platform().messageBox.warn(pattern.error());
        return;
    }
    std::vector<ListedHit> listed;
    int windows = 0;
    for (DocumentView* window : host_.documentWindows()) {
        TextControl& text = window->textControl();
        std::vector<LineHit> hits;
        const MatchStatus status = FindHits(pattern, text.text(), text.encoding(), hits);
        // A failure in one window ends the whole search: the hits gathered so far are dropped, and
        // the list and its count keep their earlier contents.
        if (status == MatchStatus::Failed) {
            host_.platform().messageBox.warn(pattern.failure());
            return;
        }
        // Counts the windows that have hits, not those searched: 3, 0 and 2 hits read as 5 hits in
        // 2 windows.
        windows += hits.empty() ? 0 : 1;
        const QString caption = qs(window->caption());
        for (LineHit& hit : hits)
            listed.push_back({window, caption, text.encoding(), std::move(hit)});
    }
    // Taken before the move, after which the vector's size no longer tells the number of hits.
    const auto count = listed.size();
    hits_->setHits(std::move(listed));
    if (count == 0)
        lblCount->setText(QStringLiteral("Cannot find \"%1\"").arg(Text1->text()));
    else
        lblCount->setText(QStringLiteral("%1 %2 in %3 %4.")
                              .arg(count)
                              .arg(count == 1 ? "hit" : "hits")
                              .arg(windows)
                              .arg(windows == 1 ? "window" : "windows"));
}

// The list is not refreshed as the documents change: a hit goes to its window as long as the
// window is open, and its place is clamped to the text as it is now.
void FindAllWindow::lstHits_DblClick(const QModelIndex& index) {
    if (!index.isValid())
        return;
    const ListedHit& listed = hits_->hit(index.row());
    DocumentView* window = listed.window;
    // Being non-null is not enough: the window must also still be among the host's open ones. The
    // caption was stored with the hit, so the message can name a window that is gone.
    if (!window || !host_.documentWindows().contains(window)) {
        host_.platform().messageBox.inform("The window " + bytes(listed.caption) +
                                           " is closed: its hit can no longer be shown.");
        return;
    }
    host_.activateDocument(*window);
    TextControl& text = window->textControl();
    text.setSelStart(listed.hit.start);
    text.setSelLength(listed.hit.length);
    text.repaint();
}

} // namespace quillet
