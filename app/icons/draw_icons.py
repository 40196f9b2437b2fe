#!/usr/bin/env python3
"""Draws tavo's icons: the program's own 16-colour images and toolbar strip (indexed PNGs with a
transparent index), the desktop's application icon in full colour at every hicolor size plus a
scalable SVG of the same drawing (in hicolor/), the same sizes as the Windows icon tavo.ico that
the Windows programs carry, the two tools' icons in full colour at the same sizes (in tools/),
the project file's icon at the same sizes (in mimetypes/, and as tavo_project.ico for the
Windows file association), and the picture of the Windows installer's welcome and finish pages
(installer/welcome.bmp).

Run from anywhere; writes next to this script. Only the standard library is needed, so the
images can be redrawn on any machine and the output is byte-for-byte reproducible.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# The sixteen classic colours, then one transparent entry.
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
    (0x00, 0x00, 0x00),
]
TRANSPARENT = 16
CODES = {'.': TRANSPARENT, 'k': 0, 'r': 1, 'g': 2, 'o': 3, 'n': 4, 'p': 5, 't': 6, 's': 7,
         'a': 8, 'R': 9, 'G': 10, 'Y': 11, 'B': 12, 'M': 13, 'C': 14, 'w': 15}


def png_chunk(kind, data):
    body = kind + data
    return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))


def write_file(path, data):
    full = os.path.join(HERE, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'wb') as f:
        f.write(data)


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    assert all(len(r) == width for r in rows), path
    raw = b''.join(b'\0' + bytes(r) for r in rows)
    png = b'\x89PNG\r\n\x1a\n'
    png += png_chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 3, 0, 0, 0))
    png += png_chunk(b'PLTE', b''.join(bytes(c) for c in PALETTE))
    png += png_chunk(b'tRNS', bytes([255] * TRANSPARENT + [0]))
    png += png_chunk(b'IDAT', zlib.compress(raw, 9))
    png += png_chunk(b'IEND', b'')
    write_file(path, png)


def write_rgba_png(path, rows):
    """rows of (r, g, b, a) tuples, 8 bits each."""
    height, width = len(rows), len(rows[0])
    raw = b''.join(b'\0' + b''.join(bytes(p) for p in r) for r in rows)
    png = b'\x89PNG\r\n\x1a\n'
    png += png_chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0))
    png += png_chunk(b'IDAT', zlib.compress(raw, 9))
    png += png_chunk(b'IEND', b'')
    write_file(path, png)
    return png


def write_ico(path, pngs):
    """A Windows icon holding each (size, PNG image), as Windows Vista and later read them."""
    header = struct.pack('<HHH', 0, 1, len(pngs))
    offset = len(header) + 16 * len(pngs)
    entries, images = b'', b''
    for size, png in pngs:
        side = size % 256  # 0 stands for 256
        entries += struct.pack('<BBBBHHII', side, side, 0, 0, 1, 32, len(png), offset)
        images += png
        offset += len(png)
    write_file(path, header + entries + images)


def from_art(art):
    return [[CODES[c] for c in line] for line in art.strip('\n').split('\n')]


# Toolbar images, 16 x 15 each, in button order.
TOOLBAR = [
    # New: a blank page with a folded corner
    """
................
...kkkkkkk......
...kwwwwwkk.....
...kwwwwwkwk....
...kwwwwwkkkk...
...kwwwwwwwwk...
...kwwwwwwwwk...
...kwwwwwwwwk...
...kwwwwwwwwk...
...kwwwwwwwwk...
...kwwwwwwwwk...
...kwwwwwwwwk...
...kwwwwwwwwk...
...kkkkkkkkkk...
................
""",
    # Open: an opening folder
    """
................
................
.kkkk...........
kYYYYk..........
kYYYYkkkkkkkk...
kYYYYYYYYYYYk...
kYYkkkkkkkkkkkk.
kYkoooooooooook.
kYkoooooooooook.
kkoooooooooook..
kkoooooooooook..
kooooooooooook..
kkkkkkkkkkkkk...
................
................
""",
    # Save: a diskette
    """
................
.kkkkkkkkkkkkkk.
.knnwwwwwwwwnnk.
.knnwwwwwwwwnnk.
.knnwwwwwwwwnnk.
.knnwwwwwwwwnnk.
.knnnnnnnnnnnnk.
.knnnnnnnnnnnnk.
.knnsssssssssnk.
.knnsskksssssnk.
.knnsskksssssnk.
.knnsskksssssnk.
.knnsssssssssnk.
.kkkkkkkkkkkkkk.
................
""",
    # Cut: scissors
    """
................
....k.....k.....
....k.....k.....
....kk...kk.....
.....k...k......
.....kk.kk......
......kkk.......
.......k........
......nkn.......
....nnn.nnn.....
...n..n.n..n....
...n..n.n..n....
...n..n.n..n....
....nn...nn.....
................
""",
    # Copy: two overlapping pages
    """
................
.kkkkkk.........
.kwwwwk.........
.kwkkwk.........
.kwwwkkkkkkk....
.kwkkkwwwwwk....
.kwwwkwkkkwk....
.kkkkkwwwwwk....
.....kwkkkwk....
.....kwwwwwk....
.....kwkkkwk....
.....kwwwwwk....
.....kkkkkkk....
................
................
""",
    # Paste: a clipboard with a page on it
    """
................
.....kkkk.......
.kkkkYYYYkkkk...
.koookkkkoook...
.kooooooooook...
.koookkkkkkkk...
.koookwwwwwwk...
.koookwkkkkwk...
.koookwwwwwwk...
.koookwkkkkwk...
.koookwwwwwwk...
.koookwkkwwwk...
.kkkkkwwwwwwk...
.....kkkkkkkk...
................
""",
    # Print: a printer with a sheet
    """
................
....kkkkkkkk....
....kwwwwwwk....
....kwkkkkwk....
....kwwwwwwk....
..kkkkkkkkkkkk..
.kssssssssssssk.
.kssssssssssGsk.
.kaaaaaaaaaaaak.
.kssssssssssssk.
.kkkkkkkkkkkkkk.
...kwwwwwwwwk...
...kwkkkkkkwk...
...kkkkkkkkkk...
................
""",
    # About: a question mark in a blue disc
    """
................
.....kkkkkk.....
....kBBBBBBk....
...kBBwwwwBBk...
...kBwwBBwwBk...
...kBBBBBwwBk...
...kBBBBwwBBk...
...kBBBwwBBBk...
....kBBwwBBk....
.....kBBBBk.....
.....kBwwBk.....
......kBBk......
.......kk.......
................
................
""",
]


def toolbar_strip():
    images = [from_art(a) for a in TOOLBAR]
    assert all(len(img) == 15 and len(img[0]) == 16 for img in images)
    return [sum((img[y] for img in images), []) for y in range(15)]


def inside_drop(x, y):
    """A water drop in the unit square: a round bottom under a pointed top."""
    cx, cy, r = 0.5, 0.64, 0.30
    if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
        return True
    if 0.06 <= y <= cy:
        half = r * (y - 0.06) / (cy - 0.06)
        return abs(x - cx) <= half
    return False


def raster(size, shade):
    """Samples shade(x, y) -> colour index at pixel centres of a size x size image."""
    return [[shade((i + 0.5) / size, (j + 0.5) / size) for i in range(size)] for j in range(size)]


def outlined(size, inside, fill):
    """Fills a shape and draws a one-pixel black outline around it."""
    body = raster(size, lambda x, y: fill(x, y) if inside(x, y) else TRANSPARENT)
    out = [row[:] for row in body]
    for j in range(size):
        for i in range(size):
            if body[j][i] != TRANSPARENT:
                continue
            near = [(i + di, j + dj) for di, dj in ((1, 0), (-1, 0), (0, 1), (0, -1))]
            if any(0 <= a < size and 0 <= b < size and body[b][a] != TRANSPARENT for a, b in near):
                out[j][i] = 0
    return out


def drop_fill(x, y):
    # A light spot at the upper left of the round part, deep blue elsewhere.
    if (x - 0.40) ** 2 + (y - 0.58) ** 2 <= 0.09 ** 2:
        return CODES['C']
    return CODES['B']


def app_icon(size):
    """Icon 128: a water drop over a red hot-water flame line."""
    img = outlined(size, inside_drop, drop_fill)
    band = max(1, size // 16)
    for j in range(size - 2 * band, size - band):
        for i in range(size // 8, size - size // 8):
            img[j][i] = CODES['R']
    return img


def document_icon(size):
    """Icon 129: a page with a small drop on it."""
    def on_page(x, y):
        return 0.16 <= x <= 0.84 and 0.06 <= y <= 0.94

    def page_fill(x, y):
        u, v = (x - 0.30) / 0.40, (y - 0.30) / 0.50
        return CODES['B'] if 0 <= u <= 1 and 0 <= v <= 1 and inside_drop(u, v) else CODES['w']

    return outlined(size, on_page, page_fill)


# The full-colour application icon: the drop of icon 128, shaded, over the same red band. One
# description, in the unit square, serves the SVG and the rasters.
DROP_CX, DROP_CY, DROP_R, DROP_TOP = 0.5, 0.64, 0.30, 0.06
OUTLINE = (0x0B, 0x3D, 0x91)
LIGHT_BLUE, DEEP_BLUE = (0x6C, 0xC4, 0xF5), (0x12, 0x5A, 0xC0)
HIGHLIGHT = (0xFF, 0xFF, 0xFF, 0.75)  # colour, opacity
HIGHLIGHT_SPOT = (0.40, 0.58, 0.09, 0.11)  # centre x, y; radii x, y
BAND, BAND_EDGE = (0xE8, 0x40, 0x20), (0x9A, 0x1E, 0x0C)
BAND_RECT = (0.125, 0.875, 0.75, 0.085)  # x, y, width, height
HICOLOR_SIZES = (16, 24, 32, 48, 64, 128, 256)
SUPERSAMPLING = 4  # per axis


def drop_tangent():
    """Where the sides from the top point touch the round bottom, right of the axis: (x, y)."""
    cos_a = DROP_R / (DROP_CY - DROP_TOP)
    sin_a = math.sqrt(1 - cos_a * cos_a)
    return DROP_CX + DROP_R * sin_a, DROP_CY - DROP_R * cos_a


def drop_distance(x, y):
    """Signed distance to the drop's edge (negative inside): the round bottom united with the
    triangle of the top point and the two tangent points."""
    circle = math.hypot(x - DROP_CX, y - DROP_CY) - DROP_R
    tx, ty = drop_tangent()
    dx, dy = tx - DROP_CX, ty - DROP_TOP
    length = math.hypot(dx, dy)
    right = ((x - DROP_CX) * dy - (y - DROP_TOP) * dx) / length
    left = ((DROP_CX - x) * dy - (y - DROP_TOP) * dx) / length
    triangle = max(left, right, y - ty)
    return min(circle, triangle)


def mix(a, b, t):
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def icon_sample(x, y, outline):
    """(r, g, b, a) of the full-colour icon at one point, components 0..1 for a."""
    bx, by, bw, bh = BAND_RECT
    if bx <= x <= bx + bw and by <= y <= by + bh:
        edge = min(x - bx, bx + bw - x, y - by, by + bh - y) < outline
        return (BAND_EDGE if edge else BAND) + (1.0,)
    d = drop_distance(x, y)
    if d > outline / 2:
        return (0, 0, 0, 0.0)
    if d > -outline / 2:
        return OUTLINE + (1.0,)
    # Lit from the upper left; the SVG's gradient runs the same way.
    colour = mix(LIGHT_BLUE, DEEP_BLUE, min(1.0, max(0.0, (x - 0.2) * 0.5 + (y - 0.2) * 0.9)))
    hx, hy, rx, ry = HIGHLIGHT_SPOT
    if ((x - hx) / rx) ** 2 + ((y - hy) / ry) ** 2 <= 1:
        colour = mix(colour, HIGHLIGHT[:3], HIGHLIGHT[3])
    return colour + (1.0,)


def full_colour_icon(size):
    return supersampled(size, icon_sample)


def hex_colour(c):
    return '#%02x%02x%02x' % c


def icon_svg():
    s = 256
    r = DROP_R * s
    top, cx = DROP_TOP * s, DROP_CX * s
    tx, ty = (v * s for v in drop_tangent())
    bx, by, bw, bh = (v * s for v in BAND_RECT)
    hx, hy, rx, ry = (v * s for v in HIGHLIGHT_SPOT)
    stroke = s / 32
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="{s}" height="{s}" viewBox="0 0 {s} {s}">
  <title>tavo</title>
  <defs>
    <linearGradient id="water" gradientUnits="userSpaceOnUse" x1="51" y1="51" x2="172" y2="269">
      <stop offset="0" stop-color="{hex_colour(LIGHT_BLUE)}"/>
      <stop offset="1" stop-color="{hex_colour(DEEP_BLUE)}"/>
    </linearGradient>
  </defs>
  <path d="M {cx:g},{top:g} L {tx:.3f},{ty:.3f} A {r:g} {r:g} 0 1 1 {2 * cx - tx:.3f},{ty:.3f} Z"
        fill="url(#water)" stroke="{hex_colour(OUTLINE)}" stroke-width="{stroke:g}"/>
  <ellipse cx="{hx:g}" cy="{hy:g}" rx="{rx:g}" ry="{ry:g}" fill="{hex_colour(HIGHLIGHT[:3])}"
           fill-opacity="{HIGHLIGHT[3]:g}"/>
  <rect x="{bx + stroke / 2:g}" y="{by + stroke / 2:g}" width="{bw - stroke:g}" height="{bh - stroke:g}"
        fill="{hex_colour(BAND)}" stroke="{hex_colour(BAND_EDGE)}" stroke-width="{stroke:g}"/>
</svg>
"""


# The two tools' icons, for their toolbar buttons and start-page buttons: full colour, drawn at
# every size of the application icon from shapes given as signed distances in the unit square
# (negative inside), each filled and outlined in its own colours and laid over the ones before.
def box_distance(x, y, x0, y0, x1, y1, radius=0.0):
    """Signed distance to a rectangle with rounded corners."""
    qx = max(x0 + radius - x, 0.0, x - (x1 - radius))
    qy = max(y0 + radius - y, 0.0, y - (y1 - radius))
    inner = min(max(x0 + radius - x, x - (x1 - radius), y0 + radius - y, y - (y1 - radius)), 0.0)
    return math.hypot(qx, qy) + inner - radius


def flame_distance(x, y):
    """The drop of the application icon, shrunk under the tank: a flame."""
    scale, left, top = 0.38, 0.31, 0.60
    return drop_distance((x - left) / scale, (y - top) / scale) * scale


TANK_STEEL, TANK_EDGE = (0xD5, 0xDE, 0xE8), (0x2B, 0x4A, 0x6B)
HOT_WATER, HOT_WATER_EDGE = (0xE8, 0x5A, 0x30), (0x9A, 0x1E, 0x0C)
FLAME, FLAME_EDGE = (0xFF, 0xB0, 0x20), (0xC0, 0x40, 0x10)
PIPE_WALL, PIPE_EDGE = (0x9A, 0xA6, 0xB2), (0x3A, 0x46, 0x52)
WATER, WATER_EDGE = (0x3C, 0x8D, 0xDD), (0x12, 0x3E, 0x73)
PLATE, PLATE_EDGE = (0x4A, 0x4A, 0x4A), (0x10, 0x10, 0x10)

# Hot water: a storage tank of hot water over a flame.
HOTWATER_LAYERS = [
    (lambda x, y: box_distance(x, y, 0.18, 0.04, 0.82, 0.62, 0.14), TANK_STEEL, TANK_EDGE),
    (lambda x, y: box_distance(x, y, 0.28, 0.24, 0.72, 0.52, 0.04), HOT_WATER, HOT_WATER_EDGE),
    (flame_distance, FLAME, FLAME_EDGE),
]

# Orifice plate: water in a pipe through the bore of a plate across it.
ORIFICE_LAYERS = [
    (lambda x, y: box_distance(x, y, 0.02, 0.22, 0.98, 0.78), PIPE_WALL, PIPE_EDGE),
    (lambda x, y: box_distance(x, y, -0.10, 0.34, 1.10, 0.66), WATER, WATER_EDGE),
    (lambda x, y: max(box_distance(x, y, 0.42, 0.06, 0.58, 0.94),
                      -box_distance(x, y, 0.30, 0.43, 0.70, 0.57)), PLATE, PLATE_EDGE),
]



def hot_drop_distance(x, y):
    """The application icon's drop, small and high: the hot water a day's hours draw."""
    scale, left, top = 0.42, 0.29, 0.0
    return drop_distance((x - left) / scale, (y - top) / scale) * scale


# Hot-water demand: a drop of hot water over the bars of the hours' draw.
DEMAND_LAYERS = [
    (lambda x, y: box_distance(x, y, 0.08, 0.62, 0.30, 0.94, 0.03), WATER, WATER_EDGE),
    (lambda x, y: box_distance(x, y, 0.39, 0.46, 0.61, 0.94, 0.03), WATER, WATER_EDGE),
    (lambda x, y: box_distance(x, y, 0.70, 0.70, 0.92, 0.94, 0.03), WATER, WATER_EDGE),
    (hot_drop_distance, HOT_WATER, HOT_WATER_EDGE),
]

TOOL_ICONS = {'hotwater': HOTWATER_LAYERS, 'orifice': ORIFICE_LAYERS, 'demand': DEMAND_LAYERS}

PAGE, PAGE_EDGE = (0xFA, 0xFB, 0xFC), (0x4A, 0x5A, 0x6A)
FOLD = (0xD5, 0xDE, 0xE8)
LINE = (0x8A, 0x96, 0xA2)


def page_distance(x, y):
    """A sheet with its upper right corner folded down."""
    return max(box_distance(x, y, 0.16, 0.04, 0.84, 0.96, 0.02), (x - 0.62) + (0.04 - y) - 0.0)


def fold_distance(x, y):
    return max(0.62 - x, y - 0.26, (x - 0.62) - (y - 0.04))


def small_drop_distance(x, y):
    scale, left, top = 0.52, 0.24, 0.12
    return drop_distance((x - left) / scale, (y - top) / scale) * scale


# The project file: a sheet with the application's drop on it and the lines of a list below.
PROJECT_LAYERS = [
    (page_distance, PAGE, PAGE_EDGE),
    (fold_distance, FOLD, PAGE_EDGE),
    (small_drop_distance, DEEP_BLUE, OUTLINE),
    (lambda x, y: box_distance(x, y, 0.28, 0.72, 0.72, 0.76), LINE, LINE),
    (lambda x, y: box_distance(x, y, 0.28, 0.82, 0.62, 0.86), LINE, LINE),
]


def layers_sample(layers, x, y, outline):
    """(r, g, b, a) of the topmost layer at one point."""
    for distance, fill, edge in reversed(layers):
        d = distance(x, y)
        if d <= -outline / 2:
            return fill + (1.0,)
        if d <= outline / 2:
            return edge + (1.0,)
    return (0, 0, 0, 0.0)


def supersampled(size, sample):
    """An RGBA raster of sample(x, y, outline) averaged over SUPERSAMPLING^2 points a pixel."""
    # At small sizes the outline stays at least a pixel wide, so that a shape keeps its edge.
    outline = max(1 / 32, 1.2 / size)
    n = SUPERSAMPLING
    rows = []
    for j in range(size):
        row = []
        for i in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sj in range(n):
                for si in range(n):
                    r, g, b, a = sample((i + (si + 0.5) / n) / size,
                                        (j + (sj + 0.5) / n) / size, outline)
                    acc = [acc[0] + r * a, acc[1] + g * a, acc[2] + b * a, acc[3] + a]
            alpha = acc[3] / (n * n)
            if alpha == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(round(c / acc[3]) for c in acc[:3]) + (round(alpha * 255),))
        rows.append(row)
    return rows


# The installer's welcome and finish pages show a 164 x 314 picture down their left side: the
# application icon on a band of water blue that fades to white at the bottom.
WELCOME_SIZE = (164, 314)
WELCOME_ICON = 128  # pixels, centred across, its top WELCOME_ICON_TOP down
WELCOME_ICON_TOP = 48
WELCOME_TOP, WELCOME_BOTTOM = (0x12, 0x3E, 0x73), (0xFF, 0xFF, 0xFF)


def welcome_bitmap():
    """RGB rows of the installer's picture, top row first."""
    width, height = WELCOME_SIZE
    icon = full_colour_icon(WELCOME_ICON)
    left = (width - WELCOME_ICON) // 2
    rows = []
    for y in range(height):
        ground = mix(WELCOME_TOP, WELCOME_BOTTOM, (y / (height - 1)) ** 1.5)
        row = []
        for x in range(width):
            colour = ground
            ix, iy = x - left, y - WELCOME_ICON_TOP
            if 0 <= ix < WELCOME_ICON and 0 <= iy < WELCOME_ICON:
                r, g, b, a = icon[iy][ix]
                colour = mix(ground, (r, g, b), a / 255)
            row.append(tuple(round(c) for c in colour))
        rows.append(row)
    return rows


def write_bmp(path, rows):
    """A 24-bit Windows bitmap, as NSIS's pages load it: rows bottom up, each padded to 4 bytes."""
    height, width = len(rows), len(rows[0])
    stride = (width * 3 + 3) // 4 * 4
    pixels = b''.join(b''.join(bytes((b, g, r)) for r, g, b in row).ljust(stride, b'\0')
                      for row in reversed(rows))
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    header = struct.pack('<2sIHHI', b'BM', 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    write_file(path, header + info + pixels)


def main():
    write_png('toolbar.png', toolbar_strip())
    for size in (32, 16):
        write_png(f'icon128_{size}.png', app_icon(size))
        write_png(f'icon129_{size}.png', document_icon(size))
    pngs = [(size, write_rgba_png(f'hicolor/tavo_{size}.png', full_colour_icon(size)))
            for size in HICOLOR_SIZES]
    write_ico('tavo.ico', pngs)
    write_file('hicolor/tavo.svg', icon_svg().encode('utf-8'))
    for name, layers in TOOL_ICONS.items():
        for size in HICOLOR_SIZES:
            write_rgba_png(f'tools/{name}_{size}.png',
                           supersampled(size, lambda x, y, w: layers_sample(layers, x, y, w)))
    write_bmp('installer/welcome.bmp', welcome_bitmap())
    # The project file's icon: the desktop's MIME type icon, and the Windows association's.
    project = [(size, write_rgba_png(f'mimetypes/tavo_project_{size}.png',
                                     supersampled(size, lambda x, y, w:
                                                  layers_sample(PROJECT_LAYERS, x, y, w))))
               for size in HICOLOR_SIZES]
    write_ico('tavo_project.ico', project)


if __name__ == '__main__':
    main()
