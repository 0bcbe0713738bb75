#!/usr/bin/env python3
"""Draws the interface's sprites as small PNGs into content/ui/sprites/: the four resource icons
and the diamond, the buy buttons' faces (open, closed, diamond), the furniture button's two faces,
the requirement tick and cross, and the tutorial's pointing hand (pointing down, at what lies
under it). Shapes are filled from signed
distance tests with 4x4 supersampling, so edges are smooth at any scale. Standard library only;
the output is reproducible."""

import math
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "content", "ui", "sprites")
SIZE = 64
SAMPLES = 4


def png(path, pixels, width, height):
    raw = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def draw(layers, width=SIZE, height=SIZE):
    """layers: [(inside(x, y) with x, y in 0..1 and y up, (r, g, b, a))], later over earlier."""
    pixels = []
    for py in range(height):
        for px in range(width):
            r = g = b = a = 0.0
            for inside, colour in layers:
                hits = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        x = (px + (sx + 0.5) / SAMPLES) / width
                        y = 1.0 - (py + (sy + 0.5) / SAMPLES) / height
                        hits += 1 if inside(x, y) else 0
                cover = hits / (SAMPLES * SAMPLES) * colour[3] / 255.0
                r = colour[0] * cover + r * (1 - cover)
                g = colour[1] * cover + g * (1 - cover)
                b = colour[2] * cover + b * (1 - cover)
                a = cover + a * (1 - cover)
            # Straight alpha: undo the blend against transparent black.
            if a > 0:
                r, g, b = r / a if a < 1 else r, g / a if a < 1 else g, b / a if a < 1 else b
            pixels += [min(255, int(round(v))) for v in (r, g, b)] + [int(round(a * 255))]
    return pixels


def rounded(x0, y0, x1, y1, radius):
    def inside(x, y):
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2 and x0 <= x <= x1 and y0 <= y <= y1
    return inside


def circle(cx, cy, radius):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def polygon(points):
    def inside(x, y):
        hit = False
        for i in range(len(points)):
            (x0, y0), (x1, y1) = points[i], points[(i + 1) % len(points)]
            if (y0 > y) != (y1 > y) and x < (x1 - x0) * (y - y0) / (y1 - y0) + x0:
                hit = not hit
        return hit
    return inside


def segment(ax, ay, bx, by, width):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= (width / 2) ** 2
    return inside


def ring(cx, cy, r0, r1):
    return lambda x, y: r0 ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 ** 2


def drop(x, y):
    # A round bottom and a point at the top.
    if circle(0.5, 0.38, 0.28)(x, y):
        return True
    return y >= 0.38 and y <= 0.92 and abs(x - 0.5) <= 0.28 * (0.92 - y) / 0.54


def hex_colour(text, alpha=255):
    return (int(text[1:3], 16), int(text[3:5], 16), int(text[5:7], 16), alpha)


SPRITES = {
    "wood": [(rounded(0.1, 0.3, 0.9, 0.7, 0.2), hex_colour("#8B5A2B")),
             (circle(0.78, 0.5, 0.17), hex_colour("#C49A6C")), (ring(0.78, 0.5, 0.07, 0.1), hex_colour("#8B5A2B"))],
    "iron": [(polygon([(0.1, 0.25), (0.9, 0.25), (0.75, 0.7), (0.25, 0.7)]), hex_colour("#A7B1BC")),
             (polygon([(0.28, 0.62), (0.72, 0.62), (0.68, 0.7), (0.32, 0.7)]), hex_colour("#D5DCE3"))],
    "coal": [(polygon([(0.2, 0.2), (0.7, 0.15), (0.9, 0.5), (0.65, 0.85), (0.25, 0.8), (0.1, 0.45)]),
              hex_colour("#3C3C3C")),
             (polygon([(0.3, 0.55), (0.55, 0.5), (0.5, 0.75), (0.32, 0.72)]), hex_colour("#6A6A6A"))],
    "water": [(drop, hex_colour("#3FA9F5")), (circle(0.42, 0.36, 0.07), hex_colour("#BFE3FB"))],
    "diamond": [(polygon([(0.5, 0.08), (0.9, 0.6), (0.72, 0.85), (0.28, 0.85), (0.1, 0.6)]), hex_colour("#9B51E0")),
                (polygon([(0.28, 0.85), (0.72, 0.85), (0.6, 0.6), (0.4, 0.6)]), hex_colour("#C9A0F2"))],
    "tick": [(circle(0.5, 0.5, 0.46), hex_colour("#27AE60")),
             (lambda x, y: segment(0.27, 0.52, 0.43, 0.35, 0.12)(x, y) or segment(0.43, 0.35, 0.75, 0.68, 0.12)(x, y),
              (255, 255, 255, 255))],
    "cross": [(circle(0.5, 0.5, 0.46), hex_colour("#EB5757")),
              (lambda x, y: segment(0.3, 0.3, 0.7, 0.7, 0.12)(x, y) or segment(0.3, 0.7, 0.7, 0.3, 0.12)(x, y),
               (255, 255, 255, 255))],
    "hand": [(lambda x, y: rounded(0.25, 0.45, 0.8, 0.95, 0.14)(x, y) or rounded(0.4, 0.05, 0.58, 0.62, 0.09)(x, y),
              hex_colour("#1B2A41")),
             (lambda x, y: rounded(0.29, 0.49, 0.76, 0.91, 0.11)(x, y) or rounded(0.44, 0.09, 0.54, 0.6, 0.05)(x, y),
              hex_colour("#FFD54F"))],
}
# Button faces: a rounded plate with a lighter top edge.
FACES = {"button_time_open": "#2F80ED", "button_closed": "#8A8A8A", "button_diamond_open": "#9B51E0",
         "button_upgrade": "#3FA34D", "button_cant_upgrade": "#8A8A8A"}


def face(colour):
    light = tuple(min(255, c + 40) for c in hex_colour(colour)[:3]) + (255,)
    return [(rounded(0.02, 0.02, 0.98, 0.98, 0.2), hex_colour(colour)),
            (lambda x, y: rounded(0.02, 0.02, 0.98, 0.98, 0.2)(x, y) and y > 0.8, light)]


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, layers in SPRITES.items():
        png(os.path.join(OUT, name + ".png"), draw(layers), SIZE, SIZE)
    for name, colour in FACES.items():
        png(os.path.join(OUT, name + ".png"), draw(face(colour), 96, 40), 96, 40)


if __name__ == "__main__":
    main()
