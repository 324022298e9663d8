#include "spell/forms/SuggestionList.h"

#include "spell/Suggestions.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringListModel>

namespace quillet {

SuggestionList::SuggestionList(QLineEdit& box)
    : QObject(&box), box_(box), model_(new QStringListModel(this)),
      completer_(new QCompleter(model_, this)) {
    // Attached with setWidget rather than the box's own completer, so the box neither filters
    // the list by what is typed nor changes its text while the user moves through the list.
    completer_->setWidget(&box);
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    // Every suggestion in sight at once, in the box's own lettering.
    completer_->setMaxVisibleItems(kMostSuggestions);
    completer_->popup()->setFont(box.font());
    completer_->popup()->setObjectName(QStringLiteral("Text1Suggestions"));
    connect(completer_, qOverload<const QString&>(&QCompleter::activated), &box,
            &QLineEdit::setText);
    connect(&box, &QLineEdit::textEdited, this, &SuggestionList::close);
    box.installEventFilter(this);
}

void SuggestionList::offer(const QStringList& words) {
    model_->setStringList(words);
    if (words.isEmpty())
        close();
    else
        open();
}

void SuggestionList::open() {
    if (model_->rowCount() == 0 || !box_.isVisible())
        return;
    completer_->setCompletionPrefix(QString());
    completer_->complete();
    completer_->popup()->setCurrentIndex(QModelIndex());
}

void SuggestionList::close() {
    completer_->popup()->hide();
}

bool SuggestionList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &box_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && model_->rowCount() > 0) {
        open();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quillet
