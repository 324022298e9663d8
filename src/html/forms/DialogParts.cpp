/*
 * Makes the frames, text boxes and buttons that the HTML dialogs are put together from. The
 * helpers take design measures in twips, convert them through twipsRect and hand the new control
 * to its Qt parent, which owns and deletes it.
 */
#include "html/forms/DialogParts.h"

#include "platform/qt/DesignFont.h"
#include "platform/qt/Twips.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace quillet {

namespace {

// In twips, 1440 to the inch.
constexpr int kFieldFrameHeight = 735;
constexpr int kFieldHeight = 315;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 435;

// The border runs through the middle of the caption's line, which hides the border behind it.
constexpr auto kThreeDFrame = R"(
QGroupBox { border: 2px groove palette(mid); margin-top: 0.5em; }
QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px;
                   padding: 0 2px; }
)";

} // namespace

void drawAsThreeDFrame(QGroupBox& frame) {
    // A style sheet also reaches child widgets, so a group box nested in this frame would get the
    // same border.
    frame.setStyleSheet(QLatin1String(kThreeDFrame));
}

QGroupBox* addFrame(QWidget* parent, const QString& caption, int left, int top, int width,
                    int height) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setGeometry(twipsRect(left, top, width, height));
    drawAsThreeDFrame(*frame);
    return frame;
}

QLineEdit* addFieldFrame(QWidget* parent, const QString& caption, const char* fieldName, int left,
                         int top, int width) {
    QGroupBox* frame = addFrame(parent, caption, left, top, width, kFieldFrameHeight);
    auto* field = new QLineEdit(frame);
    field->setObjectName(QLatin1String(fieldName));
    // The box keeps 120 twips free at the left, right and bottom: 300 + 315 + 120 is the frame's
    // height of 735. A width of 240 or less leaves no room for it.
    field->setGeometry(twipsRect(120, 300, width - 240, kFieldHeight));
    field->setFont(designFont("Arial", 8.25, true));
    return field;
}

QPushButton* addButton(QWidget* parent, const char* name, const QString& caption, int left,
                       int top) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(twipsRect(left, top, kButtonWidth, kButtonHeight));
    // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter in a text
    // box would then click one.
    button->setAutoDefault(false);
    return button;
}

} // namespace quillet
