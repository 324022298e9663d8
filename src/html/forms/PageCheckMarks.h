#pragma once

#include "html/PageCheckSettings.h"
#include "html/PageMessage.h"

#include <QObject>

#include <vector>

namespace quillet {

class ScintillaEditor;
struct TextChange;

// A check's messages on the text of one edit control: a squiggle under each spot (red for
// errors), a mark in the margin beside its line and the message when the mouse rests on it.
// The spots follow the text as it is edited, until the next check.
class PageCheckMarks : public QObject {
    Q_OBJECT
public:
    explicit PageCheckMarks(ScintillaEditor& editor);

    // Marks the messages whose kind is not ignored, in place of the last check's.
    void show(std::vector<PageMessage> messages, const IgnoredKinds& ignored);
    // Marks again, as the ignored kinds now are.
    void remark(const IgnoredKinds& ignored);
    void clear();

    const std::vector<PageMessage>& messages() const { return messages_; }
    // Where the message's spot is in the text now.
    long position(std::size_t index) const { return anchors_[index]; }

    struct Place {
        long line;
        long column;
    };
    // The spot's line and column now, counted from 1, the column in characters.
    Place place(std::size_t index) const;

signals:
    // The text changed, so the spots may have moved.
    void moved();

private:
    void follow(const TextChange& change);
    void showMessagesAt(int position, int x, int y);
    void drawMarks();
    void eraseMarks();

    ScintillaEditor& editor_;
    std::vector<PageMessage> messages_;
    std::vector<long> anchors_;
    IgnoredKinds ignored_;
};

} // namespace quillet
