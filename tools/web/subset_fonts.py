"""Cuts the app's two fonts down to the code points it can draw, for the browser.

    subset_fonts.py CODES AMIRI DEJAVU OUT_DIR

CODES holds the code points, one a line in hexadecimal (list_drawn_code_points
writes it). Amiri keeps every one of them it has. DejaVu Sans, which draws what
Amiri lacks or leaves empty, keeps those Amiri lacks or gives no advance: a
superset of what the app takes from it, so the choice between the two fonts is
the same as with the whole files. The outlines and their hinting stay as they
are, so each glyph rasterises as from the whole font; the layout tables go, as
the app lays text out itself. A code point in neither file is drawn as Amiri's
empty-glyph box, as with the whole files.
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def cut(source, codes, target):
    options = subset.Options()
    options.layout_features = []
    options.notdef_outline = True
    options.name_IDs = ['*']
    options.drop_tables += ['GSUB', 'GPOS', 'GDEF', 'DSIG', 'MATH', 'FFTM', 'kern']
    font = TTFont(source)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=codes)
    subsetter.subset(font)
    font.save(target)


def main(args):
    if len(args) != 4:
        sys.exit('usage: subset_fonts.py CODES AMIRI DEJAVU OUT_DIR')
    codes_file, amiri, dejavu, out_dir = args
    with open(codes_file, encoding='ascii') as listed:
        codes = {int(line, 16) for line in listed if line.strip()}
    main_font = TTFont(amiri)
    cmap = main_font.getBestCmap()
    advances = main_font['hmtx']
    for_fallback = {code for code in codes if code not in cmap or advances[cmap[code]][0] == 0}
    os.makedirs(out_dir, exist_ok=True)
    cut(amiri, codes, os.path.join(out_dir, os.path.basename(amiri)))
    cut(dejavu, for_fallback, os.path.join(out_dir, os.path.basename(dejavu)))


if __name__ == '__main__':
    main(sys.argv[1:])
