#pragma once

#include "html/PageCheckSettings.h"
#include "html/PageMessage.h"
#include "html/forms/SpotPlaces.h"

#include <QColor>
#include <QObject>
#include <QTimer>

#include <unordered_map>
#include <vector>

namespace quillet {

class EditorSurface;
struct TextChange;

// A check's messages on the text of one edit control: a squiggle under each spot (red for
// errors), a mark in the margin beside its line and the message when the mouse rests on it.
// The spots follow the text as it is edited, until the next check or until an edit takes out
// the text of a spot, which leaves the messages without a place.
class PageCheckMarks : public QObject {
    Q_OBJECT
public:
    PageCheckMarks(EditorSurface& editor, QObject* parent);

    // Marks the messages whose kind is not ignored, in place of the last check's.
    void show(std::vector<PageMessage> messages, const IgnoredKinds& ignored);
    // Marks again, as the ignored kinds now are.
    void remark(const IgnoredKinds& ignored);

    const std::vector<PageMessage>& messages() const { return messages_; }
    // Where the message's spot is in the text now.
    long position(std::size_t index) const { return anchors_[index]; }

    using Place = SpotPlaces::Place;
    // The spot's line and column now, counted from 1, the column in characters.
    Place place(std::size_t index) const { return places_.place(index, anchors_); }

    // Whether marks are still being put on the text, a slice at a time from the event loop.
    bool marking() const { return steps_.isActive(); }

    // The editor's numbers of the squiggles and the margin dots of a level, and of the margin.
    int indicator(PageMessageLevel level) const;
    int marker(PageMessageLevel level) const;
    int margin() const { return margin_; }

    // Marks at most this many squiggles on one line; the line's other messages are listed only.
    static constexpr int kMostSquigglesPerLine = 100;

signals:
    // The text changed, so the spots may have moved.
    void moved();
    // An edit took out the text of spots: the messages are dropped.
    void lost();

private:
    void follow(const TextChange& change);
    void showMessagesAt(int position, int x, int y);
    void startMarking();
    void markSlice();
    void mark(std::size_t index);
    void eraseMarks();
    void showMargin(bool shown);
    void defineLook(PageMessageLevel level, const QColor& colour);
    long dot(PageMessageLevel level) const { return 1L << marker(level); }

    EditorSurface& editor_;
    int errorIndicator_;
    int warningIndicator_;
    int errorMarker_;
    int warningMarker_;
    int margin_;
    std::vector<PageMessage> messages_;
    std::vector<long> anchors_;
    SpotPlaces places_;
    IgnoredKinds ignored_;
    QTimer steps_;
    // Marks are not to be changed while the editor reports a change: they are erased at the next
    // step then.
    bool eraseDue_ = false;
    std::size_t marked_ = 0;
    std::unordered_map<long, int> squigglesOnLine_;
    struct Squiggle {
        int indicator = -1;
        long end = 0;
    };
    Squiggle lastSquiggle_;
};

} // namespace quillet
