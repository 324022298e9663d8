#!/usr/bin/python3
"""Writes data/Windows1252Glyphs.ttf, the font that draws bytes 0x80 to 0x9F of 8-bit documents.

The edit control draws an 8-bit document's bytes as Latin-1 characters, and Latin-1 has control
characters at 0x80 to 0x9F where Windows-1252 has the euro sign, curly quotes, dashes and more.
No font has glyphs for those control characters, so Qt looks for one among every font it knows;
this font is the one it finds: at each of those code points it holds the glyph of the character
Windows-1252 puts there, taken from Liberation Mono (Debian's fonts-liberation2, SIL Open Font
License 1.1, whose notices the font keeps; renamed, as that licence asks of a changed font).

Needs the Debian package python3-fonttools (a development tool only; the program uses the file).
"""

import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

SOURCE = pathlib.Path("/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf")
FAMILY = "Quillet Windows-1252 Glyphs"


def windows_1252_characters():
    """The characters Windows-1252 puts at the bytes where Latin-1 has control characters."""
    characters = {}
    for byte in range(0x80, 0xA0):
        try:
            characters[byte] = bytes([byte]).decode("cp1252")
        except UnicodeDecodeError:
            pass  # the five bytes Windows-1252 leaves unassigned
    return characters


def main():
    output = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else (
        pathlib.Path(__file__).resolve().parent.parent / "data" / "Windows1252Glyphs.ttf")
    characters = windows_1252_characters()
    font = TTFont(SOURCE)
    options = subset.Options()
    options.name_IDs = ["*"]
    options.layout_features = []
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters.values()])
    subsetter.subset(font)

    glyph_of = font.getBestCmap()
    mapping = {byte: glyph_of[ord(character)] for byte, character in characters.items()}
    font["cmap"].tables = [table for table in font["cmap"].tables if table.isUnicode()]
    for table in font["cmap"].tables:
        table.cmap = dict(mapping)
    for record in font["name"].names:
        if record.nameID in (1, 16):
            record.string = FAMILY
        elif record.nameID == 4:
            record.string = FAMILY + " Regular"
        elif record.nameID == 6:
            record.string = FAMILY.replace(" ", "") + "-Regular"
        elif record.nameID == 3:
            record.string = FAMILY + " (from Liberation Mono)"
    font.save(output)
    print(f"{output}: {len(mapping)} glyphs", file=sys.stderr)


if __name__ == "__main__":
    main()
