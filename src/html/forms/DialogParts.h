#pragma once

#include <QString>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quillet {

// Controls of the HTML dialogs, placed in twips relative to their parent.

// Draws the frame as a 3-D frame: an etched border with the caption set into its top edge.
void drawAsThreeDFrame(QGroupBox& frame);

QGroupBox* addFrame(QWidget* parent, const QString& caption, int left, int top, int width,
                    int height);

// A captioned frame one text box high holding a text box in Arial 8.25 point bold.
QLineEdit* addFieldFrame(QWidget* parent, const QString& caption, const char* fieldName, int left,
                         int top, int width);

QPushButton* addButton(QWidget* parent, const char* name, const QString& caption, int left,
                       int top);

} // namespace quillet
