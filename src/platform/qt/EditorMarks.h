#pragma once

// Scintilla numbers its indicators, margins and markers per editor. Each feature that marks the
// text takes its own numbers here, so that none clears or paints over another's marks.
namespace quillet::editor_marks {

// Indicators 0-7 are the lexers'; 8 and above are free for the program.
inline constexpr int kPageCheckError = 8;
inline constexpr int kPageCheckWarning = 9;
inline constexpr int kMisspelling = 10;
inline constexpr int kMatchingTag = 11;
inline constexpr int kInsertedClosingTag = 12;

// Margin 0 shows the line numbers.
inline constexpr int kLineNumberMargin = 0;
inline constexpr int kPageCheckMargin = 1;
inline constexpr int kFoldMargin = 2;

// QScintilla's folding keeps markers 25-31 for itself.
inline constexpr int kPageCheckErrorMarker = 0;
inline constexpr int kPageCheckWarningMarker = 1;

} // namespace quillet::editor_marks
