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


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png(path):
    """(width, height, pixels) of an 8-bit RGB or RGBA PNG that is not interlaced, as the
    launcher's drawings and this writer make them; pixels holds RGBA bytes, top row first
    (RGB pictures get an alpha of 255). Anything else raises ValueError naming the file."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("%s: not a PNG" % path)
    offset, header, idat = 8, None, []
    while offset + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[offset:offset + 8])
        body = data[offset + 8:offset + 8 + length]
        if len(body) != length:
            raise ValueError("%s: a chunk runs past the end" % path)
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
        offset += 12 + length
    if header is None:
        raise ValueError("%s: no header" % path)
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError("%s: only 8-bit RGB or RGBA, not interlaced, is read" % path)
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    if len(raw) != height * (stride + 1):
        raise ValueError("%s: the picture data has the wrong size" % path)
    out = bytearray()
    previous = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + left) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + up) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + ((left + up) >> 1)) & 0xFF
            elif kind == 4:
                row[i] = (row[i] + _paeth(left, up, corner)) & 0xFF
            elif kind != 0:
                raise ValueError("%s: unknown row filter %d" % (path, kind))
        previous = row
        if channels == 4:
            out.extend(row)
        else:
            for x in range(width):
                out.extend(row[x * 3:x * 3 + 3])
                out.append(255)
    return width, height, bytes(out)
