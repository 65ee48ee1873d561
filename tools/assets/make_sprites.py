#!/usr/bin/env python3
"""Draws the game's sprites as small RGBA PNG files under data/Sprite/.

Every picture is built from a few filled shapes (discs, rounded boxes, polygons) with
2x2 supersampling, then written with zlib by hand, so nothing beyond Python 3 is
needed. Run from anywhere: tools/assets/make_sprites.py [output folder]
"""
import math
import os
import random
import struct
import sys
import zlib

SIZE = 128
SS = 2  # samples per pixel side


def png(path, w, h, rgba):
    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(rgba[y * w * 4:(y + 1) * w * 4]) for y in range(h))
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


class Canvas:
    """Shapes are tested per sample in unit coordinates (0..1, y down)."""

    def __init__(self):
        self.shapes = []  # (inside(x, y) -> bool, colour)

    def add(self, inside, colour):
        self.shapes.append((inside, colour))

    def disc(self, cx, cy, r, colour):
        self.add(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, colour)

    def ellipse(self, cx, cy, rx, ry, colour):
        self.add(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1, colour)

    def box(self, x0, y0, x1, y1, colour, r=0.0):
        def inside(x, y):
            if x < x0 or x > x1 or y < y0 or y > y1:
                return False
            dx = max(x0 + r - x, 0, x - (x1 - r))
            dy = max(y0 + r - y, 0, y - (y1 - r))
            return dx * dx + dy * dy <= r * r
        self.add(inside, colour)

    def poly(self, pts, colour):
        def inside(x, y):
            c = False
            j = len(pts) - 1
            for i in range(len(pts)):
                xi, yi = pts[i]
                xj, yj = pts[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    c = not c
                j = i
            return c
        self.add(inside, colour)

    def ring(self, cx, cy, r0, r1, colour):
        self.add(lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1, colour)

    def render(self):
        out = bytearray(SIZE * SIZE * 4)
        n = SS * SS
        for py in range(SIZE):
            for px in range(SIZE):
                acc = [0.0, 0.0, 0.0, 0.0]
                for sy in range(SS):
                    for sx in range(SS):
                        x = (px + (sx + 0.5) / SS) / SIZE
                        y = (py + (sy + 0.5) / SS) / SIZE
                        col = None
                        for inside, c in self.shapes:
                            if inside(x, y):
                                col = c
                        if col:
                            a = col[3] / 255.0 if len(col) > 3 else 1.0
                            for k in range(3):
                                acc[k] += col[k] * a
                            acc[3] += a
                i = (py * SIZE + px) * 4
                if acc[3] > 0:
                    for k in range(3):
                        out[i + k] = min(255, int(acc[k] / acc[3] + 0.5))
                    out[i + 3] = min(255, int(acc[3] / n * 255 + 0.5))
        return out


def star(cx, cy, r0, r1, points=5):
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        r = r1 if i % 2 == 0 else r0
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


WHITE = (250, 250, 250)
GOLD = (232, 180, 40)
DARK = (40, 44, 52)


def cntry(c):
    # A shield in the association's red with a gold star.
    c.poly([(0.15, 0.12), (0.85, 0.12), (0.85, 0.5), (0.5, 0.9), (0.15, 0.5)], (200, 40, 40))
    c.poly(star(0.5, 0.42, 0.09, 0.22), GOLD)


def match(c):
    # A cup on a base.
    c.box(0.3, 0.78, 0.7, 0.88, (120, 80, 30), 0.02)
    c.box(0.44, 0.58, 0.56, 0.8, GOLD)
    c.ellipse(0.5, 0.38, 0.26, 0.26, GOLD)
    c.box(0.22, 0.12, 0.78, 0.38, GOLD)
    c.ring(0.2, 0.32, 0.06, 0.1, GOLD)
    c.ring(0.8, 0.32, 0.06, 0.1, GOLD)
    c.ellipse(0.5, 0.17, 0.24, 0.04, (250, 220, 110))


def club(c):
    # A round badge with a ball.
    c.disc(0.5, 0.5, 0.42, (30, 90, 170))
    c.ring(0.5, 0.5, 0.36, 0.4, GOLD)
    c.disc(0.5, 0.5, 0.22, WHITE)
    c.poly([(0.5 + 0.09 * math.cos(a), 0.5 + 0.09 * math.sin(a))
            for a in [math.pi * (-0.5 + 0.4 * k) for k in range(5)]], DARK)


def unknown(c):
    # A grey silhouette with a question mark.
    c.disc(0.5, 0.5, 0.44, (150, 150, 155))
    c.ring(0.5, 0.4, 0.1, 0.19, WHITE)
    c.box(0.3, 0.25, 0.5, 0.45, (150, 150, 155))  # opens the ring on the left
    c.box(0.455, 0.52, 0.545, 0.64, WHITE)
    c.disc(0.5, 0.75, 0.055, WHITE)


def head(c, n):
    rnd = random.Random(1000 + n)
    skins = [(241, 200, 165), (224, 172, 125), (198, 134, 90), (141, 85, 54), (250, 215, 180)]
    hairs = [(30, 25, 20), (90, 60, 30), (200, 160, 80), (60, 60, 60), (150, 60, 30)]
    shirts = [(200, 40, 40), (30, 90, 170), (40, 140, 70), (230, 180, 40), (110, 50, 150), (30, 30, 30)]
    skin, hair, shirt = rnd.choice(skins), rnd.choice(hairs), shirts[n % len(shirts)]
    c.disc(0.5, 0.5, 0.48, (222, 228, 236))
    c.ellipse(0.5, 1.02, 0.4, 0.3, shirt)
    c.box(0.43, 0.62, 0.57, 0.76, skin)
    c.ellipse(0.5, 0.46, 0.2, 0.24, skin)
    style = n % 3
    if style == 0:
        c.ellipse(0.5, 0.3, 0.21, 0.12, hair)
    elif style == 1:
        c.box(0.29, 0.2, 0.71, 0.36, hair, 0.1)
    else:
        c.ellipse(0.5, 0.27, 0.16, 0.07, hair)
    c.disc(0.43, 0.46, 0.022, DARK)
    c.disc(0.57, 0.46, 0.022, DARK)
    c.box(0.45, 0.57, 0.55, 0.59, (150, 70, 60))


def envir(c):
    # A pitch with its centre circle.
    c.box(0.1, 0.18, 0.9, 0.82, (50, 150, 70), 0.05)
    c.box(0.495, 0.18, 0.505, 0.82, WHITE)
    c.ring(0.5, 0.5, 0.1, 0.12, WHITE)
    c.box(0.1, 0.36, 0.2, 0.64, (60, 165, 80))


def player(c):
    # A shirt.
    c.poly([(0.3, 0.15), (0.7, 0.15), (0.92, 0.35), (0.8, 0.47), (0.72, 0.4), (0.72, 0.88),
            (0.28, 0.88), (0.28, 0.4), (0.2, 0.47), (0.08, 0.35)], (200, 40, 40))
    c.box(0.44, 0.4, 0.56, 0.66, WHITE)


def coach(c):
    # A tactics board.
    c.box(0.12, 0.12, 0.88, 0.88, (40, 120, 80), 0.06)
    for x, y in ((0.3, 0.3), (0.7, 0.3), (0.5, 0.55), (0.3, 0.75), (0.7, 0.75)):
        c.disc(x, y, 0.05, WHITE)
    c.poly([(0.32, 0.34), (0.48, 0.52), (0.52, 0.5), (0.36, 0.3)], GOLD)


def judge(c):
    # A whistle and a card.
    c.box(0.58, 0.12, 0.84, 0.5, (230, 200, 30), 0.03)
    c.disc(0.38, 0.6, 0.22, (180, 185, 195))
    c.box(0.38, 0.38, 0.78, 0.56, (180, 185, 195), 0.04)
    c.disc(0.38, 0.6, 0.08, DARK)


def slot_open(c):
    # A folder.
    c.box(0.1, 0.22, 0.45, 0.36, (230, 170, 50), 0.04)
    c.box(0.1, 0.3, 0.9, 0.82, (245, 195, 70), 0.05)


def slot_lock(c):
    # A padlock.
    c.ring(0.5, 0.42, 0.14, 0.22, (150, 150, 160))
    c.box(0.25, 0.44, 0.75, 0.86, (110, 110, 120), 0.06)
    c.disc(0.5, 0.6, 0.06, DARK)
    c.box(0.475, 0.6, 0.525, 0.74, DARK)


def money(c):
    c.disc(0.5, 0.5, 0.4, GOLD)
    c.ring(0.5, 0.5, 0.3, 0.34, (200, 140, 20))
    c.box(0.46, 0.3, 0.54, 0.7, (200, 140, 20))


def power(c):
    c.poly([(0.58, 0.08), (0.22, 0.56), (0.48, 0.56), (0.4, 0.92), (0.78, 0.42), (0.52, 0.42)],
           (240, 140, 30))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "Sprite")
    jobs = {"cntry": cntry, "match": match, "club": club, "unknown": unknown,
            "oprt_envir": envir, "oprt_player": player, "oprt_coach": coach, "oprt_judge": judge,
            "slot_open": slot_open, "slot_lock": slot_lock, "money": money, "power": power}
    for name, draw in jobs.items():
        c = Canvas()
        draw(c)
        png(os.path.join(root, name + ".png"), SIZE, SIZE, c.render())
    for n in range(1, 31):
        c = Canvas()
        head(c, n)
        png(os.path.join(root, "Head", "%d.png" % n), SIZE, SIZE, c.render())


if __name__ == "__main__":
    main()
