/*
 * Tests the readable name that doctypeName gives for a doctype's public identifier, compared
 * exactly for each case in a table.
 */
#include "html/DoctypeName.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(DoctypeName, NamesTheVersionAndVariantTheIdentifierDeclares) {
    // An empty identifier reads as HTML5, letter case does not matter, and a bare 4.01 or 4.0 is
    // named Strict. An unfamiliar DTD keeps its own words, while an identifier for ENTITIES gives
    // an empty name.
    const struct {
        const char* identifier;
        const char* name;
    } cases[] = {
        {"", "HTML5"},
        {"-//W3C//DTD HTML 4.01//EN", "HTML 4.01 Strict"},
        {"-//W3C//DTD HTML 4.01 Transitional//EN", "HTML 4.01 Transitional"},
        {"-//w3c//dtd html 4.01 frameset//en", "HTML 4.01 Frameset"},
        {"-//W3C//DTD HTML 4.0//EN", "HTML 4.0 Strict"},
        {"-//W3C//DTD HTML 3.2 Final//EN", "HTML 3.2"},
        {"-//IETF//DTD HTML//EN", "HTML 2.0"},
        {"-//W3C//DTD XHTML 1.0 Strict//EN", "XHTML 1.0 Strict"},
        {"-//W3C//DTD XHTML 1.1//EN", "XHTML 1.1"},
        {"-//W3C//DTD XHTML Basic 1.1//EN", "XHTML Basic 1.1"},
        {"-//Example//DTD My Markup 2//EN", "My Markup 2"},
        {"-//Example//ENTITIES Symbols//EN", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        EXPECT_EQ(doctypeName(c.identifier), c.name);
    }
}

} // namespace
} // namespace quillet
