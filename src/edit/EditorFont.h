#pragma once

namespace quillet {

class CommonDialog;
class TextControl;

// The platform's fixed, always present font.
inline constexpr const char* kSystemFontName = "System";

// Gives the control the name, size, bold and italic flags chosen in the font dialog. Returns
// false, with the font unchanged, when the dialog was cancelled.
bool SelectFont(TextControl& target, CommonDialog& dialog);

// Switches the control to the system font, not bold; size and italic flag stay.
void SetSystemFont(TextControl& target);

} // namespace quillet
