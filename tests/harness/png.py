# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""Small PNG writer for test pictures, standard library only.

    write_png(path, width, height, pixel)

pixel(x, y) returns (r, g, b) or (r, g, b, a), each 0..255; the first call decides whether
the file is RGB or RGBA. png_bytes() gives the same bytes without writing a file. With
sub_filter each row is stored as differences to the pixel on its left, so pictures whose
colours change steadily (position-coded skins) shrink to a few kilobytes. assemble() wraps
rows already filtered into a file of any bit depth and colour type.
"""
import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def assemble(width, height, rows, bit_depth=8, colour_type=2):
    """A PNG of rows: each a filter byte and the row's bytes, compressed as they come (an
    iterable of bytes, so a huge picture need not be held whole)."""
    stream = zlib.compressobj(9)
    data = b"".join(stream.compress(bytes(row)) for row in rows) + stream.flush()
    header = struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", data) +
            _chunk(b"IEND", b""))


def png_bytes(width, height, pixel, sub_filter=False):
    if width <= 0 or height <= 0:
        raise ValueError("a PNG needs a positive width and height")
    channels = len(pixel(0, 0))
    if channels not in (3, 4):
        raise ValueError("pixel() must give (r, g, b) or (r, g, b, a)")

    def row(y):
        out = bytearray([1 if sub_filter else 0])
        previous = (0,) * channels
        for x in range(width):
            value = pixel(x, y)
            if len(value) != channels:
                raise ValueError("pixel() must give the same number of channels everywhere")
            if sub_filter:
                out.extend((v - p) & 0xFF for v, p in zip(value, previous))
                previous = value
            else:
                out.extend(value)
        return out

    return assemble(width, height, (row(y) for y in range(height)),
                    colour_type=6 if channels == 4 else 2)


def write_png(path, width, height, pixel, sub_filter=False):
    data = png_bytes(width, height, pixel, sub_filter)
    with open(path, "wb") as f:
        f.write(data)
    return path
