"""Small PNG writer for test pictures, standard library only.

    write_png(path, width, height, pixel)

pixel(x, y) returns (r, g, b) or (r, g, b, a), each 0..255; the first call decides whether
the file is RGB or RGBA. png_bytes() gives the same bytes without writing a file.
"""
import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png_bytes(width, height, pixel):
    if width <= 0 or height <= 0:
        raise ValueError("a PNG needs a positive width and height")
    channels = len(pixel(0, 0))
    if channels not in (3, 4):
        raise ValueError("pixel() must give (r, g, b) or (r, g, b, a)")
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # filter type None for every row
        for x in range(width):
            value = pixel(x, y)
            if len(value) != channels:
                raise ValueError("pixel() must give the same number of channels everywhere")
            rows.extend(value)
    colour_type = 6 if channels == 4 else 2
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) +
            _chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + _chunk(b"IEND", b""))


def write_png(path, width, height, pixel):
    data = png_bytes(width, height, pixel)
    with open(path, "wb") as f:
        f.write(data)
    return path
