#pragma once

#include "css/ColourSpots.h"
#include "css/CssCompletion.h"
#include "html/TextWindow.h"

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillet {

// How a document holds CSS: as a whole stylesheet (a .css file), inside its markup (an HTML
// page), or not at all.
enum class CssHolder { None, StyleSheet, Page };

CssHolder cssHolderOf(const std::string& path, bool html);

// What to offer at the caret of the document: CSS in a stylesheet, in a page's <style>
// elements and style attributes, and the page's classes and ids in its class and id values.
// The words' start is a position of the document.
std::optional<Completion> documentCompletionAt(const TextWindow& text, long caret, CssHolder holder,
                                               const PageNames& pageNames);

// The colours written in [from, to) of the document, at its positions; the text read is the
// window, which reaches far enough before from to know where the CSS there starts.
std::vector<ColourSpot> documentColours(const TextWindow& text, long from, long to,
                                        CssHolder holder);

// The names in the class values of the page's tags in [from, to) that classes does not hold,
// as the positions where each starts and ends.
std::vector<std::pair<long, long>> undefinedClasses(const TextWindow& text, long from, long to,
                                                    const std::set<std::string>& classes);

} // namespace quillet
