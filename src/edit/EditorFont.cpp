/*
 * Changes a text control's font, either to one picked in a dialog or to the system font, and
 * repaints the control after the change.
 */
#include "edit/EditorFont.h"

#include "platform/CommonDialog.h"
#include "platform/TextControl.h"

namespace quillet {

bool SelectFont(TextControl& target, CommonDialog& dialog) {
    const auto chosen = dialog.showFont();
    if (!chosen)
        return false;
    target.setFont(*chosen);
    target.repaint();
    return true;
}

void SetSystemFont(TextControl& target) {
    FontSpec font = target.font();
    font.name = kSystemFontName;
    font.bold = false;
    target.setFont(font);
    target.repaint();
}

} // namespace quillet
