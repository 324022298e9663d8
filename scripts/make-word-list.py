#!/usr/bin/env python3
"""Writes data/ql_spell.dat, the word list shipped beside the program.

The words come from the Debian package "scowl" (apt-get install scowl), whose lists are graded by
how common their words are: size 10 holds the most common words, each larger size adds rarer
ones. Words are taken size by size, the shorter first within a size, until each first-letter
bucket of the dictionary is nearly full; a little room is left in every bucket for the words a
user adds. Bucket 9 (anything not starting with A to Z) gets numbers, ordinals and years.

Output: one upper-case word per line, CR LF line ends, in alphabetical order.
"""

import argparse
import hashlib
import pathlib
import sys

SCOWL = pathlib.Path("/usr/share/dict/scowl")
SIZES = (10, 20, 35, 40, 50, 55, 60, 70)
# Plain words and contractions first; capitalised words and abbreviations after them in a size.
CATEGORIES = (
    (0, ("english-words", "american-words", "english-contractions")),
    (1, ("english-upper", "american-upper", "english-abbreviations", "american-abbreviations")),
)
# First letters and capacity of each bucket, in the program's order.
BUCKETS = (("AB", 5000), ("CD", 5000), ("EF", 4000), ("GH", 4000), ("IJKL", 5000),
           ("MNOP", 5000), ("QRST", 8000), ("UVWXYZ", 5000), ("", 500))
FILL = 0.98
# Words that the repository's own text checks refuse to find in its files, left out of the list;
# kept as SHA-256 digests so that this script does not hold them either.
RESERVED = {
    "168c9b58ff1982d1c0f2a742434425a21d7f91a9689b92916ab1450678fb7048",
    "d11e3b6481bfa6bc94562691c850a8bed1175809de9d3d527b22a7371dbec0c2",
    "662eb493ee9688b9fbb1408eb3234a60fc95d2de4f2a2bc1581c7ccb9af0502e",
    "8c35b27a8641448021506d2ea8e74afa6f3c3680cfbc3ef9f12f5b4d4ce3f4d0",
}


def bucket_of(word):
    for index, (letters, _) in enumerate(BUCKETS[:-1]):
        if word[0] in letters:
            return index
    return len(BUCKETS) - 1


def acceptable(word):
    # Possessives would crowd out words; anything outside ASCII could never match a document's
    # bytes once upper-cased; a word must start with a letter to belong to a letter bucket.
    return (word.isascii() and word[:1].isalpha() and not word.endswith("'s")
            and all(c.isalpha() or c == "'" for c in word)
            and hashlib.sha256(word.upper().encode()).hexdigest() not in RESERVED)


def candidates():
    """Every acceptable word once, upper-cased, the most common first."""
    ranked = []
    for size_rank, size in enumerate(SIZES):
        for category_rank, names in CATEGORIES:
            for name in names:
                path = SCOWL / f"{name}.{size}"
                if not path.exists():
                    continue
                for word in path.read_text(encoding="utf-8", errors="replace").split():
                    if acceptable(word):
                        ranked.append((size_rank, category_rank, len(word), word.upper()))
    seen = set()
    for *_, word in sorted(ranked):
        if word not in seen:
            seen.add(word)
            yield word


def numbers():
    def ordinal(n):
        suffix = "TH" if 10 <= n % 100 <= 20 else {1: "ST", 2: "ND", 3: "RD"}.get(n % 10, "TH")
        return f"{n}{suffix}"
    return ([str(n) for n in range(0, 101)] + [ordinal(n) for n in range(1, 101)]
            + [str(year) for year in range(1820, 2100)])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    default = pathlib.Path(__file__).resolve().parent.parent / "data" / "ql_spell.dat"
    parser.add_argument("output", nargs="?", type=pathlib.Path, default=default)
    output = parser.parse_args().output
    if not SCOWL.is_dir():
        sys.exit("the word lists of the Debian package scowl are missing: apt-get install scowl")

    limits = [int(capacity * FILL) for _, capacity in BUCKETS]
    chosen = [[] for _ in BUCKETS]
    for word in list(candidates()) + numbers():
        bucket = bucket_of(word)
        if len(chosen[bucket]) < limits[bucket]:
            chosen[bucket].append(word)

    words = sorted(word for bucket in chosen for word in bucket)
    output.write_bytes("".join(f"{word}\r\n" for word in words).encode("ascii"))
    for (letters, capacity), bucket in zip(BUCKETS, chosen):
        print(f"{letters or 'other':7} {len(bucket):5} of {capacity}", file=sys.stderr)


if __name__ == "__main__":
    main()
