/*
 * Gathers a search text, a folder and file name patterns into a query and hands it to the docked
 * results list. The Find button and Enter in the three boxes lead to the same handler, which
 * checks the text, the pattern and the folder in that order and stops at the first that fails. The
 * unsaved texts of open documents travel with the query. The menu command at the end picks the
 * folder to offer and brings the window to the front.
 */
#include "site/forms/FindInFilesWindow.h"

#include "edit/Pattern.h"
#include "edit/forms/DialogControls.h"
#include "platform/TextControl.h"
#include "platform/qt/DesignFont.h"
#include "platform/qt/QtText.h"
#include "shell/FileModule.h"
#include "shell/forms/Command.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/DocumentView.h"
#include "site/forms/FindInFilesResults.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>

namespace quillet {

FindInFilesWindow::FindInFilesWindow(DocumentHost& host, const std::string& folder)
    : ToolWindow(host.frameWindow(), "FindInFilesWindow", QStringLiteral("Find in Files"), 8400,
                 2640, Topmost::No),
      host_(host) {
    closeOnEscape();
    const QFont formFont = designFont("MS Sans Serif", 8.25, true);
    const QFont threeDFont = designFont("Arial", 8.25, true);
    setFont(formFont);

    lblFind = place(new QLabel(QStringLiteral("Fi&nd what:"), this), "lblFind",
                    twipsRect(120, 180, 1200, 255), formFont);
    Text1 = place(new QLineEdit(this), "Text1", twipsRect(1380, 150, 5040, 285), formFont);
    lblFolder = place(new QLabel(QStringLiteral("F&older:"), this), "lblFolder",
                      twipsRect(120, 600, 1200, 255), formFont);
    txtFolder = place(new QLineEdit(this), "txtFolder", twipsRect(1380, 570, 5040, 285), formFont);
    lblFiles = place(new QLabel(QStringLiteral("File na&mes:"), this), "lblFiles",
                     twipsRect(120, 1020, 1200, 255), formFont);
    txtFiles = place(new QLineEdit(this), "txtFiles", twipsRect(1380, 990, 5040, 285), formFont);
    lblFind->setBuddy(Text1);
    lblFolder->setBuddy(txtFolder);
    lblFiles->setBuddy(txtFiles);
    // Only a hint: while the box is empty, the query gets empty patterns, not these.
    txtFiles->setPlaceholderText(QStringLiteral("*.html;*.css;!vendor/*"));
    chkMatchCase = place(new QCheckBox(QStringLiteral("Match &case"), this), "chkMatchCase",
                         twipsRect(1380, 1440, 1800, 255), formFont);
    chkWholeWord = place(new QCheckBox(QStringLiteral("&Whole word"), this), "chkWholeWord",
                         twipsRect(3180, 1440, 1680, 255), formFont);
    chkRegularExpression =
        place(new QCheckBox(QStringLiteral("Regular e&xpression"), this), "chkRegularExpression",
              twipsRect(4920, 1440, 2220, 255), formFont);
    cmdFind = place(new QPushButton(QStringLiteral("&Find"), this), "cmdFind",
                    twipsRect(6600, 120, 1575, 375), threeDFont);
    cmdClose = place(new QPushButton(QStringLiteral("Close"), this), "cmdClose",
                     twipsRect(6600, 540, 1575, 375), threeDFont);
    // In a QDialog an auto-default button also answers Enter, which the boxes already handle
    // through returnPressed; one key press could then act twice.
    cmdFind->setAutoDefault(false);
    cmdClose->setAutoDefault(false);
    txtFolder->setText(QFile::decodeName(folder.c_str()));
    // Called by hand because the signal is not connected yet: the box starts empty, so Find starts
    // disabled.
    Text1_Change();

    connect(Text1, &QLineEdit::textChanged, this, &FindInFilesWindow::Text1_Change);
    for (QLineEdit* box : {Text1, txtFolder, txtFiles})
        connect(box, &QLineEdit::returnPressed, this, &FindInFilesWindow::cmdFind_Click);
    connect(cmdFind, &QPushButton::clicked, this, &FindInFilesWindow::cmdFind_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

void FindInFilesWindow::Text1_Change() {
    cmdFind->setEnabled(!Text1->text().isEmpty());
}

void FindInFilesWindow::cmdFind_Click() {
    FileSearchQuery query;
    query.options = {bytes(Text1->text()), chkMatchCase->isChecked(), chkWholeWord->isChecked(),
                     chkRegularExpression->isChecked()};
    // Enter in a box comes here even while the Find button is disabled, so the empty text is
    // turned away again.
    if (query.options.text.empty())
        return;
    // Built only to check the text, so that a faulty regular expression is reported before start
    // clears the list of the previous search.
    const Pattern pattern(query.options);
    if (!pattern.valid()) {
        host_.platform().messageBox.warn(pattern.error());
        return;
    }
    // The reverse of the decodeName that filled the box: the folder goes on as file name bytes,
    // while the search text and the patterns go through bytes().
    const QByteArray folder = QFile::encodeName(txtFolder->text());
    query.folder.assign(folder.constData(), static_cast<std::size_t>(folder.size()));
    std::error_code error;
    // With the error code given, a folder that is missing or cannot be examined yields false
    // instead of an exception, and gets the same message.
    if (query.folder.empty() || !std::filesystem::is_directory(query.folder, error)) {
        host_.platform().messageBox.warn("There is no folder " + bytes(txtFolder->text()) + ".");
        return;
    }
    query.patterns = bytes(txtFiles->text());
    // Larger files are the ones the results list counts as over the Open limit.
    query.largestFile = kOpenSizeLimit;
    // The texts are copied here, on the GUI thread, because the search runs on another and must
    // not touch the controls. Untitled documents have no path to stand for, and unchanged ones
    // match what was loaded or saved, so both are left out.
    for (DocumentView* window : host_.documentWindows())
        if (!window->isUntitled() && window->isChanged())
            query.openTexts.push_back(
                {window->filePath(), window->textControl().text(), window->encoding()});
    FindInFilesResults::of(host_).start(std::move(query));
}

void declareFindInFiles(CommandCatalog& catalog) {
    catalog.add(
        MenuOwner::Document, "mnuSFindInFiles", QStringLiteral("Find in F&iles..."),
        groups::kEditSearch, QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_H),
        [](const CommandContext& context) {
            // The program's own directory serves when no document is open or the active one is
            // untitled; with /www/site/index.html active, /www/site is offered.
            std::string folder = context.host.paths().directory;
            if (context.document && !context.document->isUntitled())
                folder = std::filesystem::path(context.document->filePath()).parent_path().string();
            auto& dialog = ToolWindow::loadedOrNew<FindInFilesWindow>(context.host.frameWindow(),
                                                                      context.host, folder);
            dialog.bringToFront();
        });
}

} // namespace quillet
