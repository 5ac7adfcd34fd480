# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""What the start screen must show, pixel by pixel, for position-coded skins.

expected(x, y, ...) gives the colour the screen must have at content point (x, y), worked
out from the skin pictures the way the screen composes them (band copies in place, then
the highlights over the screen), or None inside the areas that hold text or the edit box,
which are checked by region instead.
"""
from harness import png

import screenrun

NAME_AREA = (250, 330, 450, 350)      # left, top, right, bottom (exclusive): the product name
JOINED_AREA = (470, 380, 680, 397)    # the already-subscribed text
EDIT_AREA = (470, 359, 673, 378)      # the edit box with its frame

LIGHT_YELLOW = (255, 255, 175)
JOINED_FACE = (128, 128, 88)

BAND_COPIES = [  # (xSource, ySource, x, y, width, height) within the lower picture
    (223, 153, 42, 6, 170, 92),    # left banner
    (0, 311, 24, 99, 209, 39),     # link button
    (474, 150, 458, 3, 226, 131),  # subscription panel
]
BADGE = (0, 153, 460, 6, 221, 85)
HIGHLIGHTS = {  # flag index -> (xSource, ySource, x, y, width, height) on the screen
    0: (478, 281, 236, 379, 222, 51),  # Play
    1: (209, 311, 23, 399, 210, 39),   # link button
    2: (302, 270, 517, 397, 107, 35),  # panel button
}


def write_skin(path, width, height, pixel):
    """An RGB PNG of pixel(x, y). Rows use the Sub filter: position-coded pictures then
    shrink to a few kilobytes, so a pair of them fits in one container."""
    return png.write_png(path, width, height, pixel, sub_filter=True)


def inside(area, x, y):
    return area[0] <= x < area[2] and area[1] <= y < area[3]


def _in_copy(copy, x, y):
    xs, ys, xt, yt, w, h = copy
    if xt <= x < xt + w and yt <= y < yt + h:
        return (xs + x - xt, ys + y - yt)
    return None


def band_source(x, y, subscribed):
    """The lower picture's pixel that the band shows at band point (x, y)."""
    copies = BAND_COPIES + ([BADGE] if subscribed else [])
    for copy in reversed(copies):  # the last copy made is the one on top
        src = _in_copy(copy, x, y)
        if src:
            return src
    return (x, y)


def expected(x, y, subscribed=False, flags="0000", lower=screenrun.lower_pixel,
             upper=screenrun.upper_pixel):
    if inside(NAME_AREA, x, y):
        return None
    if not subscribed and (inside(JOINED_AREA, x, y) or inside(EDIT_AREA, x, y)):
        return None
    for index, copy in HIGHLIGHTS.items():
        if flags[index] == "1":
            src = _in_copy(copy, x, y)
            if src:
                return lower(*src)
    if y < 300:
        return upper(x, y)
    return lower(*band_source(x, y - 300, subscribed))


def mismatches(image, **kw):
    """Every pixel that differs from expected(), as (x, y, actual, expected)."""
    out = []
    for y in range(450):
        for x in range(700):
            want = expected(x, y, **kw)
            if want is not None:
                got = image.at(x, y)
                if got != want:
                    out.append((x, y, got, want))
    return out


def report(bad, limit=8):
    lines = ["%d pixels differ; first ones:" % len(bad)]
    for x, y, got, want in bad[:limit]:
        lines.append("  (%d, %d): got %s = %s, want %s = %s" % (
            x, y, got, screenrun.describe(got), want, screenrun.describe(want)))
    return "\n".join(lines)


def save_failure(image, path):
    """Writes the actual frame next to the test log for a person to look at."""
    png.write_png(path, image.width, image.height, lambda x, y: image.at(x, y))


def close_to(rgb, ref, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(rgb, ref))


def region_pixels(image, area):
    return [(x, y, image.at(x, y)) for y in range(area[1], area[3])
            for x in range(area[0], area[2])]


def ink(image, area, background):
    """Pixels of area that are not the background the skins give there."""
    return [(x, y, c) for x, y, c in region_pixels(image, area) if c != background(x, y)]
