#pragma once

#include <QListWidget>
#include <QStringList>

class QLineEdit;

namespace quillet {

// The Spell Checker's words to put in place of the one that waits: a list of its own beside the
// designed controls, so it never covers them or takes their clicks. A click puts a
// word into the word box, a double-click asks for the change at once; Down in the box moves to
// the list, and Enter there takes the word into the box.
class SuggestionList : public QListWidget {
    Q_OBJECT
public:
    SuggestionList(QLineEdit& box, QWidget* parent);

    void offer(const QStringList& words);
    QStringList offered() const;

signals:
    // A double-click on a word: it is in the box, and the waiting word is to be changed to it.
    void changeChosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(const QListWidgetItem* word);

    QLineEdit& box_;
};

} // namespace quillet
