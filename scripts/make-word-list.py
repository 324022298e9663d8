#!/usr/bin/env python3
"""Writes data/ql_spell.dat, the word list shipped beside the program.

The words come from the Debian package "scowl" (apt-get install scowl), whose lists are graded by
how common their words are: size 10 holds the most common words, each larger size adds rarer
ones. Every word up to size 60, the size of common spell checkers' English dictionaries, is
taken: plain words with their possessives and contractions, capitalised words (names of days,
months, holidays, places and people), abbreviations, and both the American and the British
spellings. A few computing and web words scowl lacks are added, and so are numbers, ordinals
and years.

The list is in the order of how common a word is, as the Spell Checker's suggestions break ties
by it: the most common words of English first, then size by size, shorter words first within a
size. Words are put into capitals as the check pass does it: a letter becomes its capital where
Windows-1252 holds that capital as one character, so café becomes CAFÉ and straße keeps its ß.
Words the pass can never find are left out: those with spaces, those ending in one of the marks
it leaves out of a word, and those with a character Windows-1252 cannot hold.

Output: one upper-case word per line in Windows-1252 (the list's 8-bit set), CR LF line ends.
"""

import argparse
import pathlib
import sys

SCOWL = pathlib.Path("/usr/share/dict/scowl")
SIZES = (10, 20, 35, 40, 50, 55, 60)
SPELLINGS = ("english", "american", "british")
CATEGORIES = ("words", "contractions", "upper", "abbreviations", "proper-names")
EXTRA_LISTS = ("special-roman-numerals",)
# The most common words of written English, in order; they lead the list.
MOST_COMMON = """
    the be to of and a in that have I it for not on with he as you do at this but his by from
    they we say her she or an will my one all would there their what so up out if about who get
    which go me when make can like time no just him know take people into year your good some
    could them see other than then now look only come its over think also back after use two how
    our work first well way even new want because any these give day most us is was are were
    been has had did said it's don't I'm
""".split()
# Computing and web words that scowl's lists leave out.
COMPUTING = ("e-mail", "e-mails", "e-mailed", "e-mailing", "HTM", "JPEG", "JPEGs", "PNG", "PNGs")


def scowl_words(size):
    for category in CATEGORIES:
        for spelling in SPELLINGS:
            path = SCOWL / f"{spelling}-{category}.{size}"
            if path.exists():
                yield from path.read_text(encoding="utf-8").split("\n")
    for name in EXTRA_LISTS:
        path = SCOWL / f"{name}.{size}"
        if path.exists():
            yield from path.read_text(encoding="utf-8").split("\n")


def with_plural_possessives(words):
    """The words, each plural ending in S followed by its possessive, which scowl leaves out:
    USERS' beside USER'S. Singulars of one or two letters are passed over, as their 'S is
    mostly a contraction (IT'S) or a letter's plural (A'S)."""
    known = set(words)
    for word in words:
        yield word
        if not word.endswith("S") or word.endswith("'S"):
            continue
        singulars = [word[:-1], word[:-2] if word.endswith("ES") else None,
                     word[:-3] + "Y" if word.endswith("IES") else None]
        if any(singular and len(singular) > 2 and singular + "'S" in known
               for singular in singulars):
            yield word + "'"


def numbers():
    def ordinal(n):
        suffix = "TH" if 10 <= n % 100 <= 20 else {1: "ST", 2: "ND", 3: "RD"}.get(n % 10, "TH")
        return f"{n}{suffix}"
    return ([str(n) for n in range(0, 101)] + [ordinal(n) for n in range(1, 101)]
            + [str(year) for year in range(1820, 2100)])


def ranked_words():
    """Every word once, upper-cased, the most common first."""
    yield from MOST_COMMON
    for size in SIZES:
        yield from sorted(scowl_words(size), key=lambda word: (len(word), word))
    yield from COMPUTING
    yield from numbers()


def fits(text):
    try:
        text.encode("cp1252")
        return True
    except UnicodeEncodeError:
        return False


def capitals(word):
    return "".join(c.upper() if len(c.upper()) == 1 and fits(c.upper()) else c for c in word)


def findable(word):
    return (word != "" and " " not in word and not word.endswith(tuple(".!:,;"))
            and fits(word))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default = pathlib.Path(__file__).resolve().parent.parent / "data" / "ql_spell.dat"
    parser.add_argument("output", nargs="?", type=pathlib.Path, default=default)
    output = parser.parse_args().output
    if not SCOWL.is_dir():
        sys.exit("the word lists of the Debian package scowl are missing: apt-get install scowl")

    words = dict.fromkeys(capitals(word) for word in ranked_words() if findable(word))
    words = list(dict.fromkeys(with_plural_possessives(list(words))))
    output.write_bytes("".join(f"{word}\r\n" for word in words).encode("cp1252"))
    print(f"{len(words)} words, {output.stat().st_size} bytes", file=sys.stderr)


if __name__ == "__main__":
    main()
