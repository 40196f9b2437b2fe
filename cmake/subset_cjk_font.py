#!/usr/bin/python3
"""Builds the embedded CJK font: the glyphs of every character beyond ASCII that tavo's own
sources hold (texts of templates, menus, string tables, messages, notes, reports, translations),
cut from a freely licensed font and renamed, so that it draws beside the platform's fonts
without standing in for the original.

Usage: subset_cjk_font.py SOURCE_FONT OUTPUT_FONT FAMILY TEXT_SOURCE...
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# FreeType's auto-hinter, which draws the glyphs at small sizes, sets its alignment zones and
# stem widths for Chinese from these characters of the font itself (its standard characters and
# its top and bottom blue-zone strings); without them in the font, the same glyph would come
# out hinted differently from the original font's.
AUTOHINTER_REFERENCE = (
    "田囗"
    "他们你來們到和地对對就席我时時會来為能舰說说这這齊"
    "军同已愿既星是景民照现現理用置要軍那配里開雷露面顾"
    "个为人他以们你來個們到和大对對就我时時有来為要說说"
    "主些因它想意理生當看着置者自著裡过还进進過道還里面"
)

# Name records that carry the family's name; a modified font must not use the original's.
FAMILY_NAME_IDS = (1, 3, 4, 6, 16, 18)


def characters_beyond_ascii(paths):
    found = set()
    for path in paths:
        with open(path, encoding="utf-8") as source:
            found.update(ch for ch in source.read() if ord(ch) > 0x7E)
    return "".join(sorted(found))


def rename(font, family):
    names = font["name"]
    for record in list(names.names):
        if record.nameID in FAMILY_NAME_IDS:
            names.removeNames(nameID=record.nameID)
    postscript = family.replace(" ", "")
    for name_id, text in ((1, family), (3, family), (4, family), (6, postscript)):
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)


def main(argv):
    if len(argv) < 5:
        sys.stderr.write(__doc__)
        return 2
    source_font, output_font, family = argv[1:4]
    text = characters_beyond_ascii(argv[4:])
    glyphs = "".join(sorted(set(text + AUTOHINTER_REFERENCE)))
    options = subset.Options()
    options.font_number = 0
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    font = subset.load_font(source_font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=glyphs)
    subsetter.subset(font)
    missing = [ch for ch in text if ord(ch) not in font.getBestCmap()]
    rename(font, family)
    subset.save_font(font, output_font, options)
    if missing:
        # The platform's own fonts draw these; worth knowing, not worth failing the build.
        sys.stderr.write("not in %s: %s\n" % (source_font, " ".join(missing)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
