#include "platform/qt/Windows1252Glyphs.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

namespace quillet {
namespace {

// The font and outline Qt draws a text's first character with.
QGlyphRun firstGlyphRun(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.isEmpty() ? QGlyphRun() : runs.first();
}

QRectF outline(const QGlyphRun& run) {
    return run.glyphIndexes().isEmpty()
               ? QRectF()
               : run.rawFont().pathForGlyph(run.glyphIndexes().first()).boundingRect();
}

// An 8-bit document's byte reaches Qt as the Latin-1 control character of the same value; it
// must be drawn as the character Windows-1252 has there, in the shape the editor font gives it.
TEST(Windows1252Glyphs, ControlCharactersOfEightBitTextAreDrawnAsWindows1252Characters) {
    ASSERT_TRUE(addWindows1252Glyphs());
    const QFont editorFont(QStringLiteral("Liberation Mono"), 12);
    const struct {
        char16_t byte;
        char16_t character;
    } cases[] = {{0x80, u'\u20ac'}, {0x93, u'\u201c'}, {0x96, u'\u2013'}, {0x9f, u'\u0178'}};
    for (const auto& c : cases) {
        const QGlyphRun drawn = firstGlyphRun(QString(QChar(c.byte)), editorFont);
        EXPECT_EQ(drawn.rawFont().familyName(), QString::fromLatin1(kWindows1252GlyphsFamily))
            << int(c.byte);
        const QRectF expected = outline(firstGlyphRun(QString(QChar(c.character)), editorFont));
        EXPECT_FALSE(expected.isEmpty()) << int(c.byte);
        EXPECT_EQ(outline(drawn), expected) << int(c.byte);
    }
}

} // namespace
} // namespace quillet
