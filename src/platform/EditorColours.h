#pragma once

#include "platform/Contrast.h"

namespace quillet {

// The two looks of the edit control: dark text on a light page, as designed, or light text on a
// dark one for dark desktops.
enum class ColourScheme { Light, Dark };

// One colour of the edit control in each look.
struct SchemeColour {
    Rgb light;
    Rgb dark;

    Rgb in(ColourScheme scheme) const { return scheme == ColourScheme::Light ? light : dark; }
};

// What the edit control paints beside the styles of its text.
struct EditorSurfaces {
    SchemeColour text;
    SchemeColour paper;
    SchemeColour selectedText;
    SchemeColour selection;
    SchemeColour marginText;
    SchemeColour margin;
    SchemeColour caret;
    SchemeColour caretLine;
    SchemeColour callTipText;
    SchemeColour callTip;
};
const EditorSurfaces& editorSurfaces();

// A palette is dark when its page is darker than the text on it.
bool isDarkPalette(Rgb paper, Rgb text);

// What a colour of the text marks, in every language alike; each lexer style that is coloured
// takes the colour of its role, the others the text's.
enum class MarkupRole {
    Tag,       // elements, CSS type selectors, script keywords
    Attribute, // attributes, CSS properties, JSON names
    Value,     // attribute values and strings
    Comment,
    Reference, // character references, at-rules, regular expressions
    Number,    // numbers and their units
    Selector,  // classes, ids, pseudo-classes, attribute selectors
    Keyword,   // CSS values, JSON's true, false and null
    Emphasis,  // !important, errors, Markdown headers
};
inline constexpr int kMarkupRoleCount = 9;

const SchemeColour& roleColour(MarkupRole role);

} // namespace quillet
