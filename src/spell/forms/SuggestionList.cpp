/*
 * Shows suggested words and copies the chosen one into the line edit it was given. Mouse choices
 * arrive through the list's own signals; keys take two routes, the event filter on the box for
 * Down and the list's own handler for Enter. The box is held by reference, so it must live as long
 * as the list is used.
 */
#include "spell/forms/SuggestionList.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace quillet {

SuggestionList::SuggestionList(QLineEdit& box, QWidget* parent) : QListWidget(parent), box_(box) {
    setObjectName(QStringLiteral("Text1Suggestions"));
    // The words side by side, wrapping to further lines, so that a small list holds them all.
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setSpacing(2);
    setFont(box.font());
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, &SuggestionList::choose);
    // The word is put in the box before the signal goes out, so a listener can read it there.
    connect(this, &QListWidget::itemDoubleClicked, this, [this](const QListWidgetItem* word) {
        choose(word);
        emit changeChosen();
    });
    box.installEventFilter(this);
}

void SuggestionList::offer(const QStringList& words) {
    clear();
    addItems(words);
}

QStringList SuggestionList::offered() const {
    QStringList words;
    for (int row = 0; row < count(); ++row)
        words << item(row)->text();
    return words;
}

void SuggestionList::choose(const QListWidgetItem* word) {
    if (word)
        box_.setText(word->text());
}

void SuggestionList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // With no current item choose does nothing, and the focus still goes back to the box.
        choose(currentItem());
        box_.setFocus();
        return;
    }
    QListWidget::keyPressEvent(event);
}

bool SuggestionList::eventFilter(QObject* watched, QEvent* event) {
    // With an empty list, Down is left to the box.
    if (watched == &box_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && count() > 0) {
        setFocus();
        setCurrentRow(0);
        return true;
    }
    return QListWidget::eventFilter(watched, event);
}

} // namespace quillet
