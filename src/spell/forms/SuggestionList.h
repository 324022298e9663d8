#pragma once

#include <QObject>
#include <QStringList>

class QCompleter;
class QLineEdit;
class QStringListModel;

namespace quillet {

// The Spell Checker's drop-down of words to put in place of the one that waits: a popup list
// under the word box, which leaves the box's place, size and typing as they are. Choosing a word
// puts it into the box; typing closes the list, and the Down key opens it again.
class SuggestionList : public QObject {
    Q_OBJECT
public:
    explicit SuggestionList(QLineEdit& box);

    // Offers these words, opening the list when there are any and the box is on screen.
    void offer(const QStringList& words);
    void open();
    void close();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit& box_;
    QStringListModel* model_;
    QCompleter* completer_;
};

} // namespace quillet
