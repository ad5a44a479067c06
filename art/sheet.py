#!/usr/bin/env python3
"""usage: sheet.py OUT.png PATTERN [ZOOM]

Draws a contact sheet of the sprites whose "atlas/name" matches a regular expression, by default at half size.
"""

import re
import sys
from pathlib import Path

from pen import CREAM, DISPLAY_FONT, document, rect, text
from pipeline.atlas import cell, cell_size
from pipeline.catalog import collect
from pipeline.render import convert

SHEET_WIDTH = 1600


def main(out, pattern, zoom=.5):
    zoom = float(zoom)
    width, caption = SHEET_WIDTH / zoom, 14 / zoom
    body, x, y, row_height = "", 0, 0, 0
    for atlas, sprites in collect().atlases.items():
        for sprite in (sprite for sprite in sprites if re.search(pattern, f"{atlas}/{sprite.name}")):
            across, down = cell_size(sprite)
            across = max(across, len(sprite.name) * caption * .42)
            if x + across > width:
                x, y, row_height = 0, y + row_height, 0
            body += cell(sprite, x, y) + text(sprite.name, x + across / 2, y + down + caption * .8, caption, CREAM,
                                              font=DISPLAY_FONT)
            x, row_height = x + across, max(row_height, down + caption * 1.3)
    height = y + row_height
    Path(out).write_bytes(convert(document(rect(0, 0, width, height, "#47476F") + body, width, height), zoom))


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    main(*sys.argv[1:])
