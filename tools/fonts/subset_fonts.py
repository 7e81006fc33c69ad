#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
# SPDX-License-Identifier: MIT
"""Subsets the free faces that stand in for the forms' fonts to the characters the program shows.

Run from anywhere, with Debian's python3 and the packages of scripts/packages-assets.txt
installed (bash scripts/install-packages.sh assets):

    /usr/bin/python3 tools/fonts/subset_fonts.py          # rewrite assets/fonts/
    /usr/bin/python3 tools/fonts/subset_fonts.py --check  # exit 1 if assets/fonts/ is stale

The characters are: every string literal in forms/, platform/ and app/ (every folder below them too),
the texts of tools/fonts/seed_texts.txt, printable ASCII and the common CJK punctuation.
Each face keeps its name table, with "Vexlor " put before its family name: an installed face of
the same name could otherwise be matched instead of the embedded one (GFS Didot's licence asks
for a new name anyway). Output is byte-for-byte reproducible: the options
are fixed and the head table keeps the source face's timestamps. The licence of every face is
written beside it, and CHARSET.txt lists the characters kept, for review in diffs.
"""
import argparse
import filecmp
import re
import shutil
import sys
import tempfile
from dataclasses import dataclass, field
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

ROOT = Path(__file__).resolve().parents[2]
SEED_TEXTS = Path(__file__).resolve().with_name("seed_texts.txt")
OUTPUT = ROOT / "assets" / "fonts"
SOURCE_GLOBS = ["forms/**/*.cpp", "forms/**/*.h", "platform/**/*.cpp", "platform/**/*.h", "app/**/*.cpp"]

NOTO = "/usr/share/fonts/opentype/noto/"
DEJAVU = "/usr/share/fonts/truetype/dejavu/"
DIDOT = "/usr/share/fonts/opentype/didot/"


@dataclass
class Face:
    source: str
    family: str  # family to pick out of a collection
    output: str
    package: str
    renames: dict  # name in the source -> name embedded, in the naming entries only
    half_width_ascii: bool = False  # ASCII drawn with the face's half-width forms


# Every embedded family carries our prefix: a machine with the same face installed under the
# original name must not be able to win the match over the embedded one.
NOTO_SERIF = {"Noto Serif CJK SC": "Vexlor Noto Serif CJK SC", "NotoSerifCJKsc": "VexlorNotoSerifCJKsc"}
NOTO_SANS = {"Noto Sans CJK SC": "Vexlor Noto Sans CJK SC", "NotoSansCJKsc": "VexlorNotoSansCJKsc"}
DEJAVU_SANS = {"DejaVu Sans": "Vexlor DejaVu Sans", "DejaVuSans": "VexlorDejaVuSans"}
# The OFL reserves the name "GFS Didot" for the unmodified face, so the subset drops it.
GFS_DIDOT = {"GFS Didot": "Vexlor Didone", "GFSDidot": "VexlorDidone"}

FACES = [
    # Stands in for 宋体, whose Latin letters and digits are half an em wide; the forms' label
    # widths count on that, so the serif face's half-width forms become its ASCII.
    Face(NOTO + "NotoSerifCJK-Regular.ttc", "Noto Serif CJK SC", "VexlorNotoSerifCJKsc-Regular.otf",
         "fonts-noto-cjk", NOTO_SERIF, half_width_ascii=True),
    Face(NOTO + "NotoSerifCJK-Bold.ttc", "Noto Serif CJK SC", "VexlorNotoSerifCJKsc-Bold.otf",
         "fonts-noto-cjk", NOTO_SERIF, half_width_ascii=True),
    Face(NOTO + "NotoSansCJK-Regular.ttc", "Noto Sans CJK SC", "VexlorNotoSansCJKsc-Regular.otf",
         "fonts-noto-cjk", NOTO_SANS),
    Face(NOTO + "NotoSansCJK-Bold.ttc", "Noto Sans CJK SC", "VexlorNotoSansCJKsc-Bold.otf",
         "fonts-noto-cjk", NOTO_SANS),
    Face(DEJAVU + "DejaVuSansCondensed.ttf", "DejaVu Sans Condensed", "VexlorDejaVuSansCondensed-Regular.ttf",
         "fonts-dejavu-extra", DEJAVU_SANS),
    Face(DEJAVU + "DejaVuSansCondensed-Bold.ttf", "DejaVu Sans Condensed", "VexlorDejaVuSansCondensed-Bold.ttf",
         "fonts-dejavu-extra", DEJAVU_SANS),
    Face(DIDOT + "GFSDidotBoldItalic.otf", "GFS Didot", "VexlorDidone-BoldItalic.otf", "fonts-gfs-didot", GFS_DIDOT),
]

# Naming entries that carry the face's own name (family, unique and full names, PostScript names);
# copyright, trademark and licence entries stay as they are.
RENAMED_NAME_IDS = {1, 3, 4, 6, 16, 18, 20, 21}

LICENCE_NOTES = {
    "fonts-gfs-didot": "VexlorDidone-BoldItalic.otf is a subset of GFSDidotBoldItalic.otf (GFS Didot), renamed\n"
                       "because the licence below reserves the name \"GFS Didot\" for the unmodified face.\n\n",
}

# Printable ASCII, typographic marks, CJK symbols and punctuation, full-width forms.
BASE_RANGES = [(0x20, 0x7E), (0xA9, 0xA9), (0xAE, 0xAE), (0xB7, 0xB7), (0xD7, 0xD7), (0x2013, 0x2014),
               (0x2018, 0x2019), (0x201C, 0x201D), (0x2022, 0x2022), (0x2026, 0x2026), (0x2122, 0x2122),
               (0x2190, 0x2193), (0x3000, 0x3011), (0x3014, 0x3017), (0x301C, 0x301F), (0xFF01, 0xFF5E),
               (0xFFE5, 0xFFE5)]

LITERAL = re.compile(
    r'//[^\n]*|/\*.*?\*/'                                   # comments
    r'|(?:u8|u|U|L)?R"(?P<delim>[^(\s]{0,16})\((?P<raw>.*?)\)(?P=delim)"'  # raw strings
    r"|(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*'"                    # character literals
    r'|(?:u8|u|U|L)?"(?P<text>(?:\\.|[^"\\\n])*)"',         # ordinary strings
    re.S)
ESCAPE = re.compile(r'\\(U[0-9A-Fa-f]{8}|u[0-9A-Fa-f]{4}|x[0-9A-Fa-f]+|[0-7]{1,3}|.)', re.S)
SIMPLE_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "a": "\a", "b": "\b", "f": "\f", "v": "\v"}


def unescape(text):
    def one(match):
        body = match.group(1)
        if body[0] in "uUx":
            return chr(int(body[1:], 16)) if body[0] != "x" else bytes([int(body[1:], 16) & 0xFF]).decode("latin-1")
        if body[0].isdigit():
            return chr(int(body, 8))
        return SIMPLE_ESCAPES.get(body, body)
    return ESCAPE.sub(one, text)


def string_literals(source):
    for match in LITERAL.finditer(source):
        if match.group("raw") is not None:
            yield match.group("raw")
        elif match.group("text") is not None:
            yield unescape(match.group("text"))


def shown_characters():
    chars = set()
    for first, last in BASE_RANGES:
        chars.update(map(chr, range(first, last + 1)))
    for pattern in SOURCE_GLOBS:
        for path in sorted(ROOT.glob(pattern)):
            for literal in string_literals(path.read_text(encoding="utf-8")):
                chars.update(literal)
    for line in SEED_TEXTS.read_text(encoding="utf-8").splitlines():
        if not line.startswith("#"):
            chars.update(line)
    return sorted(c for c in chars if c.isprintable())


def open_face(face):
    if face.source.endswith(".ttc"):
        for font in TTCollection(face.source, lazy=False).fonts:
            if font["name"].getDebugName(1) == face.family:
                return font
        sys.exit(f"{face.source} holds no face of the family {face.family}")
    return TTFont(face.source, lazy=False)


def subset_options():
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.hinting = True
    options.glyph_names = False
    options.drop_tables += ["MATH", "FFTM", "BASE"]
    return options


def renamed(text, renames):
    for old, new in renames.items():
        text = text.replace(old, new)
    return text


def rename(font, renames):
    for record in font["name"].names:
        if record.nameID in RENAMED_NAME_IDS:
            record.string = renamed(record.toUnicode(), renames)
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [renamed(name, renames) for name in cff.fontNames]
        top = cff.topDictIndex[0]
        dicts = [top] + (list(top.FDArray) if hasattr(top, "FDArray") else [])
        for entry in dicts:
            for key in ("FamilyName", "FullName", "FontName"):
                if hasattr(entry, key):
                    setattr(entry, key, renamed(getattr(entry, key), renames))


def keep_one_family_name(font):
    """Drops a typographic family that differs from the face's own (DejaVu Sans Condensed is
    "DejaVu Sans" typographically): the program asks for one name, and Qt would register both."""
    name = font["name"]
    typographic = name.getDebugName(16)
    if typographic is not None and typographic != name.getDebugName(1):
        for name_id in (16, 17, 21, 22):
            name.removeNames(nameID=name_id)


def use_half_width_ascii(font):
    """Points the cmap's printable ASCII at the glyphs the face's 'hwid' feature substitutes."""
    half_width = {}
    gsub = font["GSUB"].table
    for record in gsub.FeatureList.FeatureRecord:
        if record.FeatureTag == "hwid":
            for index in record.Feature.LookupListIndex:
                for table in gsub.LookupList.Lookup[index].SubTable:
                    half_width.update(getattr(table, "mapping", {}))
    for table in font["cmap"].tables:
        if table.isUnicode():
            for code in range(0x20, 0x7F):
                if table.cmap.get(code) in half_width:
                    table.cmap[code] = half_width[table.cmap[code]]


def write_face(face, chars, folder):
    font = open_face(face)
    if face.half_width_ascii:
        use_half_width_ascii(font)
    font.recalcTimestamp = False  # keep the source's head.modified: same input, same bytes
    subsetter = subset.Subsetter(subset_options())
    subsetter.populate(unicodes=[ord(c) for c in chars])
    subsetter.subset(font)
    rename(font, face.renames)
    keep_one_family_name(font)
    family = font["name"].getDebugName(1)
    expected = renamed(face.family, face.renames)
    if family != expected:
        sys.exit(f"{face.output}: family is {family!r}, expected {expected!r}")
    font.save(folder / face.output)


def write_licences(folder):
    for package in sorted({face.package for face in FACES}):
        text = Path(f"/usr/share/doc/{package}/copyright").read_text(encoding="utf-8")
        (folder / f"LICENSE-{package}.txt").write_text(LICENCE_NOTES.get(package, "") + text, encoding="utf-8")


def write_all(folder):
    chars = shown_characters()
    for face in FACES:
        write_face(face, chars, folder)
    write_licences(folder)
    lines = ["".join(chars[i:i + 64]) for i in range(0, len(chars), 64)]
    (folder / "CHARSET.txt").write_text("\n".join(lines) + "\n", encoding="utf-8")


def produced_names():
    return [face.output for face in FACES] + [f"LICENSE-{p}.txt" for p in {f.package for f in FACES}] + ["CHARSET.txt"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only compare with assets/fonts/")
    args = parser.parse_args()
    if args.check:
        with tempfile.TemporaryDirectory() as scratch:
            write_all(Path(scratch))
            _, mismatch, errors = filecmp.cmpfiles(scratch, OUTPUT, produced_names(), shallow=False)
        if mismatch or errors:
            print("stale or missing in assets/fonts:", " ".join(sorted(mismatch + errors)))
            return 1
        print("assets/fonts is up to date")
        return 0
    OUTPUT.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        write_all(Path(scratch))
        for name in produced_names():
            shutil.copyfile(Path(scratch) / name, OUTPUT / name)
    for face in FACES:
        print(f"{face.output}: {(OUTPUT / face.output).stat().st_size} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
