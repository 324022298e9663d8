#include "platform/EditorColours.h"

#include <array>
#include <cstddef>

namespace quillet {

namespace {

// A restrained palette for the white page, one colour for each role, and its counterparts that
// stay readable on the dark one.
constexpr std::array<SchemeColour, kMarkupRoleCount> kRoleColours{{
    {{0, 0, 128}, {100, 170, 230}},     // Tag
    {{128, 0, 0}, {156, 220, 254}},     // Attribute
    {{0, 100, 0}, {206, 145, 120}},     // Value
    {{128, 128, 128}, {128, 176, 106}}, // Comment
    {{128, 0, 128}, {210, 150, 205}},   // Reference
    {{160, 80, 0}, {181, 206, 168}},    // Number
    {{0, 110, 130}, {215, 186, 125}},   // Selector
    {{0, 70, 170}, {79, 193, 255}},     // Keyword
    {{190, 0, 0}, {244, 135, 113}},     // Emphasis
}};

// The light column is what the edit control shows unless told otherwise: black on white, the
// classic selection, grey margins, an (unshown) yellow caret line, and grey call tips on white.
constexpr EditorSurfaces kSurfaces{
    .text = {{0, 0, 0}, {212, 212, 212}},
    .paper = {{255, 255, 255}, {30, 30, 30}},
    .selectedText = {{255, 255, 255}, {255, 255, 255}},
    .selection = {{0, 0, 128}, {38, 79, 120}},
    .marginText = {{0, 0, 0}, {150, 150, 150}},
    .margin = {{224, 224, 224}, {37, 37, 38}},
    .caret = {{0, 0, 0}, {230, 230, 230}},
    .caretLine = {{255, 255, 0}, {45, 45, 48}},
    .callTipText = {{128, 128, 128}, {212, 212, 212}},
    .callTip = {{255, 255, 255}, {45, 45, 48}},
};

} // namespace

const EditorSurfaces& editorSurfaces() {
    return kSurfaces;
}

bool isDarkPalette(Rgb paper, Rgb text) {
    return relativeLuminance(paper) < relativeLuminance(text);
}

const SchemeColour& roleColour(MarkupRole role) {
    return kRoleColours[static_cast<size_t>(role)];
}

} // namespace quillet
