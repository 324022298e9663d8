/*
 * Puts the caret back from the end of the inserted text: "<B></B>" with 4 leaves it after "<B>".
 */
#include "html/TagPairs.h"

#include "platform/TextControl.h"

namespace quillet {

void InsertTagPair(TextControl& control, std::string_view pair, long back) {
    control.setSelText(pair);
    control.setSelStart(control.selStart() - back);
}

} // namespace quillet
