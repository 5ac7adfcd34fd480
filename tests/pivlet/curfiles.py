# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""Writes Windows cursor (.cur) and icon (.ico) files for the plug-in tests.

Each image is 32 x 32 pixels in four opaque quadrants of its own colours, so the cursor the X
server shows can be told apart from every other one, and a picture stored upside down or
mirrored shows in the quadrant pixels.
"""
import struct

from harness import png

SIZE = 32
# Where the tests read pixels: the middle of each quadrant, top left, top right, bottom left,
# bottom right.
PROBES = ((8, 8), (24, 8), (8, 24), (24, 24))


def quadrant_pixels(colours):
    """Top row first: a list of rows of (r, g, b, a)."""
    tl, tr, bl, br = colours
    rows = []
    for y in range(SIZE):
        left, right = (tl, tr) if y < SIZE // 2 else (bl, br)
        rows.append([left if x < SIZE // 2 else right for x in range(SIZE)])
    return rows


def _image_block(rows):
    # BITMAPINFOHEADER, the 32-bit pixels bottom row first (BGRA), then the AND mask.
    mask_row = ((SIZE + 31) // 32) * 4
    pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    mask = bytes(mask_row * SIZE)  # every pixel opaque
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 32, 0,
                         len(pixels) + len(mask), 0, 0, 0, 0)
    return header + pixels + mask


def icon_file_bytes(rows, kind, field_a, field_b):
    """kind 2 (cursor): field_a, field_b are the hot spot; kind 1 (icon): planes, bit count."""
    block = _image_block(rows)
    header = struct.pack("<HHH", 0, kind, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, field_a, field_b, len(block), 6 + 16)
    return header + entry + block


def cursor_bytes(colours, hot_x, hot_y):
    return icon_file_bytes(quadrant_pixels(colours), 2, hot_x, hot_y)


def icon_bytes(colours):
    return icon_file_bytes(quadrant_pixels(colours), 1, 1, 32)


def argb(colour):
    r, g, b, a = colour
    return "%02x%02x%02x%02x" % (a, r, g, b)


def expected_reading(colours, hot_x, hot_y):
    """What XFixes reports for such a cursor: size, hot spot and the four probe pixels."""
    tl, tr, bl, br = colours
    return (SIZE, SIZE, hot_x, hot_y, (argb(tl), argb(tr), argb(bl), argb(br)))


def bitmap_entry_file(width, height, colour=(10, 20, 30, 255), hot=(1, 1)):
    """A cursor of one 32-bit picture of any size in a single colour; the directory holds
    each side's low byte, as the format does (0 for 256)."""
    r, g, b, a = colour
    pixels = bytes((b, g, r, a)) * (width * height)
    mask = bytes(((width + 31) // 32) * 4 * height)
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 32, 0,
                         len(pixels) + len(mask), 0, 0, 0, 0)
    block = header + pixels + mask
    entry = struct.pack("<BBBBHHII", width & 0xFF, height & 0xFF, 0, 0, hot[0], hot[1],
                        len(block), 6 + 16)
    return struct.pack("<HHH", 0, 2, 1) + entry + block


def huge_png_bytes(side):
    """A 1-bit black PNG of side x side: a few tens of kilobytes that decode to gigabytes."""
    row = b"\0" + bytes((side + 7) // 8)
    return png.assemble(side, side, (row for _ in range(side)), bit_depth=1, colour_type=0)


def huge_svg_bytes(side):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">'
            '<rect width="%d" height="%d"/></svg>' % (side, side, side, side)).encode()


def png_entry_file(picture):
    """A cursor file whose one entry holds a PNG picture instead of a bitmap (the format's
    later, compressed form)."""
    entry = struct.pack("<BBBBHHII", 0, 0, 0, 0, 1, 1, len(picture), 6 + 16)
    return struct.pack("<HHH", 0, 2, 1) + entry + picture


def patched(data, at, fmt, *values):
    """data with the little-endian values of struct format fmt written at offset at."""
    field = struct.pack("<" + fmt, *values)
    return data[:at] + field + data[at + len(field):]


# Where the fields of a one-image file written by icon_file_bytes are.
COUNT_AT = 4        # the directory's image count
ENTRY_LENGTH_AT = 14  # the entry's block length, then its offset
BITMAP_AT = 22      # the block's bitmap header: size, width, height, planes, bits, ..., colours


def damaged_cursors(good):
    """Files made from a whole one-image 32 x 32 cursor, each damaged in one way, with words
    the refusal must hold: (what, bytes, words)."""
    b = BITMAP_AT
    return [
        ("cut at 100 bytes", good[:100], "cut short"),
        ("cut in half", good[:len(good) // 2], "cut short"),
        ("cut inside its directory", good[:20], "cut short"),
        ("a directory of 1000 images in a file that holds one",
         patched(good, COUNT_AT, "H", 1000), "directory of 1000 entries"),
        ("no image in the directory", patched(good, COUNT_AT, "H", 0), "holds no image"),
        ("the image placed inside the directory", patched(good, ENTRY_LENGTH_AT + 4, "I", 6),
         "not a block after the directory"),
        ("a block length past the end", patched(good, ENTRY_LENGTH_AT, "I", 0xFFFFFFF0),
         "cut short"),
        ("a negative bitmap height", patched(good, b + 8, "i", -2 * SIZE), "high"),
        ("a negative bitmap width", patched(good, b + 4, "i", -SIZE), "wide"),
        ("a bitmap header size of 0xFFFFFFFF", patched(good, b, "I", 0xFFFFFFFF),
         "header gives its own size"),
        ("a palette count of 0xFFFFFFFF at 8 bits",
         patched(patched(good, b + 14, "H", 8), b + 32, "I", 0xFFFFFFFF), "palette count"),
        ("a bit count of 7", patched(good, b + 14, "H", 7), "7 bits"),
        ("the mask cut off, the directory told so",
         patched(good[:-64], ENTRY_LENGTH_AT, "I", len(good) - 64 - 22), "needs"),
    ]
