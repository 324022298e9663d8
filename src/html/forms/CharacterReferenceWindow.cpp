/*
 * Fills a list once, in the constructor, with a row for each named reference, and from then on
 * only hides and shows rows. The search field drives filter, which also moves the current row;
 * Return in the field, activating a row and the Insert button all end in cmdInsert_Click, which
 * works on that current row. Row n stands for entry n of namedReferences(), so the rows must stay
 * in the table's order.
 */
#include "html/forms/CharacterReferenceWindow.h"

#include "html/CharacterReferences.h"
#include "platform/TextControl.h"
#include "platform/qt/DesignFont.h"
#include "platform/qt/Twips.h"
#include "shell/forms/DocumentHost.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace quillet {

CharacterReferenceWindow::CharacterReferenceWindow(DocumentHost& host)
    : ToolWindow(host.frameWindow(), "CharacterReferenceWindow",
                 QStringLiteral("Insert Character Reference"), 5400, 4800, Topmost::No),
      host_(host) {
    closeOnEscape();
    setFont(designFont("MS Sans Serif", 8.25, true));
    lblSearch = new QLabel(QStringLiteral("&Search:"), this);
    lblSearch->setObjectName(QStringLiteral("lblSearch"));
    lblSearch->setGeometry(twipsRect(120, 120, 3840, 255));
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setGeometry(twipsRect(120, 420, 3840, 315));
    lblSearch->setBuddy(txtSearch);
    lstReferences = new QListWidget(this);
    lstReferences->setObjectName(QStringLiteral("lstReferences"));
    lstReferences->setGeometry(twipsRect(120, 840, 3840, 3780));
    for (const NamedReference& reference : namedReferences()) {
        // Giving the list as parent appends the row and hands its ownership to the list.
        auto* row = new QListWidgetItem(
            QStringLiteral("&%1;\t%2")
                .arg(QString::fromStdString(reference.name),
                     QString::fromUcs4(reference.characters.data(),
                                       static_cast<qsizetype>(reference.characters.size()))),
            lstReferences);
        // The text to insert is kept apart from the label, which also holds a tab and the
        // characters: for the name amp the label reads "&amp;", tab, "&", while this holds "&amp;"
        // alone.
        row->setData(Qt::UserRole, QString::fromStdString("&" + reference.name + ";"));
    }
    // Gives Insert a row to work on before anything is searched for.
    lstReferences->setCurrentRow(0);
    cmdInsert = new QPushButton(QStringLiteral("&Insert"), this);
    cmdInsert->setObjectName(QStringLiteral("cmdInsert"));
    cmdInsert->setGeometry(twipsRect(4080, 420, 1185, 375));
    cmdInsert->setDefault(true);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(twipsRect(4080, 900, 1185, 375));
    connect(txtSearch, &QLineEdit::textChanged, this, &CharacterReferenceWindow::filter);
    connect(txtSearch, &QLineEdit::returnPressed, this, &CharacterReferenceWindow::cmdInsert_Click);
    connect(lstReferences, &QListWidget::itemActivated, this,
            &CharacterReferenceWindow::cmdInsert_Click);
    connect(cmdInsert, &QPushButton::clicked, this, &CharacterReferenceWindow::cmdInsert_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

// A name holding the search in any letter case, or a reference to exactly the searched character.
void CharacterReferenceWindow::filter() {
    const QString search = txtSearch->text();
    const auto& references = namedReferences();
    // Stays -1 until a row passes, so it also tells that nothing matched.
    int first = -1;
    for (int row = 0; row < lstReferences->count(); ++row) {
        const NamedReference& reference = references[static_cast<size_t>(row)];
        const QString characters = QString::fromUcs4(
            reference.characters.data(), static_cast<qsizetype>(reference.characters.size()));
        // An empty search is contained in every name, so clearing the field brings all rows back.
        // "AMP" finds amp by its name, "&" finds it by its character.
        const bool shown =
            QString::fromStdString(reference.name).contains(search, Qt::CaseInsensitive) ||
            characters == search;
        lstReferences->item(row)->setHidden(!shown);
        if (shown && first < 0)
            first = row;
    }
    // With no match the current row stays where it was, though hidden; cmdInsert_Click tests for
    // that.
    if (first >= 0)
        lstReferences->setCurrentRow(first);
}

void CharacterReferenceWindow::cmdInsert_Click() {
    const QListWidgetItem* chosen = lstReferences->currentItem();
    // Looked up at each click, because the box stays open while the active document may change.
    TextControl* target = host_.activeTextControl();
    if (!chosen || chosen->isHidden() || !target)
        return;
    target->setSelText(chosen->data(Qt::UserRole).toString().toStdString());
}

} // namespace quillet
