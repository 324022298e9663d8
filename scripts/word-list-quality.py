#!/usr/bin/env python3
"""Reports how often the shipped word list rejects correctly spelled English prose.

The texts of a folder (by default the licence texts every Debian system carries) are split into
words by the check pass's own rules: a word ends at a space or a line feed, the carriage return of
a line break is left out, and so are the marks . ! : , ; at its end. Plain words (letters and
apostrophes) are kept, each spelling once. The script prints the share of those words that the
list does not hold, in capitals, beside the share that hunspell's American dictionary rejects on
the same words. Hunspell is a development tool only: apt-get install hunspell hunspell-en-us.
"""

import argparse
import pathlib
import re
import shutil
import subprocess
import sys

MARKS = ".!:,;"
PLAIN = re.compile(r"[A-Za-z']*[A-Za-z][A-Za-z']*")


def trim_mark(word):
    return word[:-1] if word.endswith(tuple(MARKS)) else word


def pass_words(text):
    """The words the check pass looks up in a text, as they are written."""
    for piece, end in re.findall(r"([^ \n]*)([ \n]|$)", text):
        if end == " ":
            word = trim_mark(trim_mark(piece))
        elif end == "\n":
            word = trim_mark(piece[:-1] if piece.endswith("\r") else piece)
        else:
            word = trim_mark(piece)
        if word:
            yield word


def hunspell_rejects(words):
    result = subprocess.run(["hunspell", "-d", "en_US", "-i", "utf-8", "-l"],
                            input="\n".join(words) + "\n", capture_output=True, text=True,
                            check=True)
    rejected = set(result.stdout.split())
    return {word for word in words if word in rejected}


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", nargs="?", type=pathlib.Path,
                        default=pathlib.Path("/usr/share/common-licenses"))
    parser.add_argument("--list", type=pathlib.Path, default=root / "data" / "ql_spell.dat")
    parser.add_argument("--show", type=int, default=0, metavar="N",
                        help="also print up to N of the words the list does not hold")
    args = parser.parse_args()
    if not shutil.which("hunspell"):
        sys.exit("hunspell is missing: apt-get install hunspell hunspell-en-us")

    known = set(args.list.read_bytes().decode("latin-1").split("\r\n"))
    words = set()
    for path in sorted(p for p in args.folder.rglob("*") if p.is_file()):
        text = path.read_bytes().decode("latin-1")
        words.update(word for word in pass_words(text) if PLAIN.fullmatch(word))
    if not words:
        sys.exit(f"no words found in {args.folder}")

    missing = sorted(word for word in words if word.upper() not in known)
    rejected = hunspell_rejects(sorted(words))
    share = len(missing) / len(words)
    hunspell_share = len(rejected) / len(words)
    print(f"distinct words:          {len(words)}")
    print(f"unknown to the list:     {len(missing):6} ({share:.2%})")
    print(f"rejected by hunspell:    {len(rejected):6} ({hunspell_share:.2%})")
    if hunspell_share:
        print(f"ratio:                   {share / hunspell_share:.2f}")
    if args.show:
        print("unknown:", " ".join(missing[:args.show]))


if __name__ == "__main__":
    main()
