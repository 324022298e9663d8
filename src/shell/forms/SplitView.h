#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

namespace quillet {

class ScintillaEditor;

// A second view of a document window's text, beside or below its edit control: the same
// Scintilla document with a caret, selection and scroll of its own, so that an edit in either
// view shows at once in the other. It shows the text as the edit control does (styles, colours,
// marks, zoom); the window's commands and the help with tags go on working in the edit control.
class SplitView : public QObject {
    Q_OBJECT
public:
    // Views side by side, parted by an upright line, or one above the other.
    enum class Split { SideBySide, Stacked };

    SplitView(QWidget& window, ScintillaEditor& main);
    ~SplitView() override;

    Split split() const { return split_; }
    void setSplit(Split split);
    ScintillaEditor& second();
    // Places both views in the window's area.
    void place(const QRect& area);
    // Takes the edit control's look again: its styles, marks, zoom, wrapping and colours.
    void followLook();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shares the edit control's document again if it has taken another.
    void followDocument();

    ScintillaEditor& main_;
    QPointer<QObject> mainAlive_;
    QPointer<ScintillaEditor> second_;
    Split split_ = Split::Stacked;
};

} // namespace quillet
