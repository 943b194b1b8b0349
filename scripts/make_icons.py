#!/usr/bin/env python3
"""Draws the program's own toolbar and splash pictures into data/icons/ (PNG, standard library only).

    scripts/make_icons.py [output folder]

Toolbar pictures are named after the toolbar and the button's position, as the desktop back end
looks them up: BarraStrum_01.png ... BarraStrum_34.png, BarraModuli_01.png ... BarraModuli_20.png;
a picture button is named after the button (cmdElabora.png).
"""
import os
import struct
import sys
import zlib

S = 20  # a toolbar picture is 20 x 20 pixels


class Canvas:
    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [[fill for _ in range(w)] for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c, fill=None):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                edge = x in (x0, x1) or y in (y0, y1)
                if edge:
                    self.set(x, y, c)
                elif fill:
                    self.set(x, y, fill)

    def line(self, x0, y0, x1, y1, c):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.set(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def circle(self, cx, cy, r, c, fill=None):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                d = (x - cx) ** 2 + (y - cy) ** 2
                if d <= r * r:
                    if d >= (r - 1) ** 2:
                        self.set(x, y, c)
                    elif fill:
                        self.set(x, y, fill)

    def text(self, x, y, s, c, scale=1):
        for ch in s:
            rows = FONT.get(ch.upper(), FONT[' '])
            for j, row in enumerate(rows):
                for i, bit in enumerate(row):
                    if bit == '#':
                        for a in range(scale):
                            for b in range(scale):
                                self.set(x + i * scale + a, y + j * scale + b, c)
            x += 4 * scale

    def png(self, path):
        raw = b''.join(b'\x00' + b''.join(struct.pack('BBBB', *p) for p in row) for row in self.px)

        def chunk(kind, data):
            return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF)

        data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', self.w, self.h, 8, 6, 0, 0, 0))
        data += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
        with open(path, 'wb') as f:
            f.write(data)


# A 3 x 5 pixel font for the short labels.
FONT = {
    ' ': ['...'] * 5,
    'A': ['.#.', '#.#', '###', '#.#', '#.#'], 'B': ['##.', '#.#', '##.', '#.#', '##.'], 'C': ['.##', '#..', '#..', '#..', '.##'],
    'D': ['##.', '#.#', '#.#', '#.#', '##.'], 'E': ['###', '#..', '##.', '#..', '###'],
    'F': ['###', '#..', '##.', '#..', '#..'], 'G': ['.##', '#..', '#.#', '#.#', '.##'],
    'I': ['###', '.#.', '.#.', '.#.', '###'], 'L': ['#..', '#..', '#..', '#..', '###'],
    'M': ['#.#', '###', '###', '#.#', '#.#'], 'N': ['##.', '#.#', '#.#', '#.#', '#.#'],
    'O': ['.#.', '#.#', '#.#', '#.#', '.#.'], 'P': ['##.', '#.#', '##.', '#..', '#..'],
    'R': ['##.', '#.#', '##.', '#.#', '#.#'], 'S': ['.##', '#..', '.#.', '..#', '##.'],
    'T': ['###', '.#.', '.#.', '.#.', '.#.'], 'U': ['#.#', '#.#', '#.#', '#.#', '###'],
    'V': ['#.#', '#.#', '#.#', '#.#', '.#.'], 'X': ['#.#', '#.#', '.#.', '#.#', '#.#'],
    'Z': ['###', '..#', '.#.', '#..', '###'], '2': ['##.', '..#', '.#.', '#..', '###'],
    '0': ['###', '#.#', '#.#', '#.#', '###'], '?': ['##.', '..#', '.#.', '...', '.#.'],
    '+': ['...', '.#.', '###', '.#.', '...'], '-': ['...', '...', '###', '...', '...'],
}

INK = (40, 40, 40, 255)
BLUE = (30, 90, 170, 255)
PAPER = (255, 255, 255, 255)
YELLOW = (235, 190, 60, 255)
RED = (200, 40, 40, 255)
GREEN = (40, 150, 60, 255)
GREY = (150, 150, 150, 255)


def page(c, lines=False):
    c.rect(4, 2, 15, 17, INK, PAPER)
    c.line(12, 2, 15, 5, INK)
    if lines:
        for y in range(6, 16, 3):
            c.line(6, y, 13, y, GREY)


def folder(c):
    c.rect(2, 6, 17, 16, INK, YELLOW)
    c.rect(2, 4, 8, 6, INK, YELLOW)


def floppy(c, mark=None):
    c.rect(3, 3, 16, 16, INK, BLUE)
    c.rect(6, 3, 13, 8, INK, PAPER)
    c.rect(6, 11, 13, 16, INK, GREY)
    if mark:
        c.text(8, 11, mark, PAPER)


def magnifier(c, sign=None):
    c.circle(8, 8, 6, INK, PAPER)
    c.line(12, 12, 17, 17, INK)
    c.line(13, 12, 17, 16, INK)
    if sign:
        c.text(7, 6, sign, BLUE)


def main_toolbar():
    icons = {}

    def make(i, draw):
        c = Canvas(S, S)
        draw(c)
        icons[i] = c

    make(1, lambda c: page(c))
    make(2, folder)
    make(3, lambda c: floppy(c))
    make(4, lambda c: floppy(c, 'D'))
    make(5, lambda c: (page(c), c.text(4, 8, 'DX', RED)))

    def printer(c):
        c.rect(5, 2, 14, 8, INK, PAPER)
        c.rect(2, 8, 17, 14, INK, GREY)
        c.rect(5, 12, 14, 17, INK, PAPER)
    make(7, printer)

    def pan(c):
        c.line(10, 2, 10, 17, INK)
        c.line(2, 10, 17, 10, INK)
        for a, b in ((10, 2), (10, 17)):
            c.line(a - 2, b + (2 if b == 2 else -2), a, b, INK)
            c.line(a + 2, b + (2 if b == 2 else -2), a, b, INK)
        for a, b in ((2, 10), (17, 10)):
            c.line(a + (2 if a == 2 else -2), b - 2, a, b, INK)
            c.line(a + (2 if a == 2 else -2), b + 2, a, b, INK)
    make(8, pan)
    make(9, lambda c: magnifier(c, '+'))
    make(10, lambda c: magnifier(c, '-'))

    def zoom_window(c):
        magnifier(c)
        for x in range(5, 12, 2):
            c.set(x, 5, BLUE)
            c.set(x, 11, BLUE)
        for y in range(5, 12, 2):
            c.set(5, y, BLUE)
            c.set(11, y, BLUE)
    make(11, zoom_window)
    make(12, lambda c: magnifier(c, 'P'))
    make(13, lambda c: magnifier(c, 'E'))
    make(15, lambda c: (folder(c), c.text(7, 9, 'L', BLUE)))
    make(16, lambda c: (page(c, True), c.rect(5, 3, 11, 5, BLUE, BLUE)))

    def ruler(c):
        c.rect(1, 7, 18, 12, INK, YELLOW)
        for x in range(3, 18, 3):
            c.line(x, 7, x, 9, INK)
    make(17, ruler)
    make(18, lambda c: (c.rect(1, 3, 18, 16, INK, PAPER), c.text(4, 7, 'SL', BLUE)))

    def gear(c):
        c.circle(10, 10, 7, INK, GREY)
        c.circle(10, 10, 3, INK, PAPER)
        for x, y in ((10, 1), (10, 18), (1, 10), (18, 10), (4, 4), (16, 16), (4, 16), (16, 4)):
            c.rect(x - 1, y - 1, x + 1, y + 1, INK, GREY)
    make(20, gear)
    make(22, lambda c: (c.circle(10, 10, 8, BLUE, BLUE), c.text(8, 8, '?', PAPER)))

    def calculator(c):
        c.rect(4, 1, 15, 18, INK, GREY)
        c.rect(6, 3, 13, 6, INK, PAPER)
        for y in (9, 12, 15):
            for x in (7, 10, 13):
                c.set(x, y, PAPER)
                c.set(x - 1, y, PAPER)
    make(23, calculator)
    make(24, lambda c: (c.circle(10, 10, 8, BLUE, BLUE), c.text(9, 8, 'I', PAPER)))

    def run(c):
        for y in range(3, 17):
            half = min(y - 3, 16 - y)
            c.line(5, y, 5 + half, y, GREEN)
    make(27, run)

    def diagram(c):
        c.line(1, 10, 18, 10, INK)
        pts = [(1, 10), (4, 15), (7, 16), (10, 13), (12, 6), (14, 4), (16, 8), (18, 10)]
        for (a, b), (d, e) in zip(pts, pts[1:]):
            c.line(a, b, d, e, RED)
    make(28, diagram)

    def bars(c):
        c.rect(1, 4, 18, 15, INK, (220, 220, 220, 255))
        for y in (6, 13):
            c.line(3, y, 16, y, RED)
        c.line(3, 6, 3, 9, RED)
        c.line(16, 6, 16, 9, RED)
        for x in range(4, 17, 3):
            c.line(x, 5, x, 14, BLUE)
    make(29, bars)
    make(30, lambda c: page(c, True))

    def drawings(c):
        c.rect(1, 3, 18, 16, INK, PAPER)
        c.rect(4, 6, 15, 11, BLUE)
        c.line(4, 14, 15, 14, RED)
        c.line(4, 13, 4, 15, RED)
        c.line(15, 13, 15, 15, RED)
    make(31, drawings)

    def slope(c):
        for y in range(4, 17):
            c.line(1, y, 1 + (y - 4) * 17 // 12, y, (150, 110, 60, 255))
        c.line(1, 4, 18, 16, INK)
    make(32, slope)

    def close(c):
        for d in (0, 1):
            c.line(4 + d, 4, 15 + d, 15, RED)
            c.line(15 + d, 4, 4 + d, 15, RED)
    make(34, close)
    return icons


MODULES = ['SO', 'TC', 'SA', 'SL', 'FO', 'TR', 'PD', 'PP', 'SR', 'SG', 'PI', 'MU', 'PS', 'RE', 'AC', 'TP', 'TS',
           'VO', 'SE', 'M2']
MODULE_COLOURS = [(30, 90, 170, 255), (40, 130, 80, 255), (150, 90, 30, 255), (110, 60, 140, 255)]


def module_toolbar():
    icons = {}
    for i, label in enumerate(MODULES, start=1):
        c = Canvas(S, S)
        colour = MODULE_COLOURS[(i - 1) % len(MODULE_COLOURS)]
        c.rect(1, 1, 18, 18, INK, colour)
        c.text(3, 7, label, PAPER, 1)
        c.text(4, 7, '', PAPER)
        icons[i] = c
    return icons


def splash():
    w, h = 360, 180
    c = Canvas(w, h)
    for y in range(h):
        t = y / h
        row = (int(235 - 40 * t), int(240 - 30 * t), 250, 255)
        for x in range(w):
            c.px[y][x] = row
    # A continuous beam on three supports with its moment diagram.
    c.rect(20, 110, 340, 118, INK, GREY)
    for x in (20, 180, 340):
        for k in range(10):
            c.line(x - k, 119 + k, x + k, 119 + k, INK)
    prev = None
    for x in range(20, 341):
        s = (x - 20) % 160 / 160.0
        y = int(100 - 60 * (4 * s * (1 - s)) + 25 * (1 if s < 0.12 or s > 0.88 else 0))
        if prev:
            c.line(prev[0], prev[1], x, y, RED)
        prev = (x, y)
    c.text(130, 20, 'DUNOR', BLUE, 5)
    return c


# ---- The continuous beam's reinforcement page -------------------------------------------------
# TraveCon_ImageList1_01 … 09: the longitudinal palette's bar shapes ("dir_inf" … "mol_des") and
# the side bar; TraveCon_ImageList2_01 … 19: the reinforcement toolbar; TraveCon_ImageList3_01 …
# 04: the stirrup arrangements; TraveCon_Trascina: the picture the pointer carries in a drag.

def _bar(c, pts, colour=RED):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        c.line(x0, y0, x1, y1, colour)
        c.line(x0, y0 + 1, x1, y1 + 1, colour)


def _stirrups(c, x0, x1, step, colour=BLUE):
    for x in range(x0, x1 + 1, step):
        c.line(x, 4, x, 15, colour)


def reinforcement_pictures():
    shapes = [
        [(2, 14), (17, 14)],                                   # dir_inf
        [(2, 5), (17, 5)],                                     # dir_sup
        [(2, 5), (6, 5), (9, 14), (11, 14), (14, 5), (17, 5)],  # pie_inf
        [(2, 14), (6, 14), (9, 5), (11, 5), (14, 14), (17, 14)],  # pie_sup
        [(2, 5), (10, 5), (14, 14), (17, 14)],                 # sup_inf
        [(2, 14), (10, 14), (14, 5), (17, 5)],                 # inf_sup
        [(17, 5), (3, 5), (3, 14), (10, 14)],                  # mol_sin
        [(2, 5), (16, 5), (16, 14), (9, 14)],                  # mol_des
    ]
    pics = {}
    for i, pts in enumerate(shapes, start=1):
        c = Canvas(S, S)
        _bar(c, pts)
        pics['TraveCon_ImageList1_%02d' % i] = c
    c = Canvas(S, S)
    _bar(c, [(2, 7), (17, 7)], GREEN)
    _bar(c, [(2, 12), (17, 12)], GREEN)
    pics['TraveCon_ImageList1_09'] = c
    arrangements = [[(2, 6, 2), (8, 12, 4), (14, 18, 2)], [(2, 7, 2), (9, 18, 4)], [(2, 11, 4), (13, 18, 2)],
                    [(2, 18, 3)]]
    for i, blocks in enumerate(arrangements, start=1):
        c = Canvas(S, S)
        c.rect(1, 3, 18, 16, GREY)
        for x0, x1, step in blocks:
            _stirrups(c, x0, x1, step)
        pics['TraveCon_ImageList3_%02d' % i] = c
    # The toolbar: load, save, properties, then the edit buttons and the deletions.
    labels = ['', '', '?', 'ZO', '', 'MR', 'C', 'CF', 'AP', 'CA', 'EL', 'N+', 'N-', '', 'D+', 'D-', 'X', 'P+', 'P-']
    for i, label in enumerate(labels, start=1):
        c = Canvas(S, S)
        if i == 1:
            folder(c)
        elif i == 2:
            floppy(c)
        elif i == 14:
            c.line(3, 16, 16, 3, GREEN)
            c.line(3, 15, 15, 3, GREEN)
        else:
            c.rect(1, 1, 18, 18, INK, PAPER)
            c.text(3, 7, label, BLUE if i < 17 else RED)
        pics['TraveCon_ImageList2_%02d' % i] = c
    c = Canvas(32, 32)
    c.rect(2, 2, 29, 29, GREY)
    _bar(c, [(5, 16), (26, 16)])
    c.line(20, 22, 29, 31, INK)
    c.line(20, 22, 20, 30, INK)
    c.line(20, 22, 28, 22, INK)
    pics['TraveCon_Trascina'] = c
    return pics


# ---- The retaining wall's reinforcement page ---------------------------------------------------
# Muro_ImageList2_20: the toolbar's "Duplica ferro selezionato" (a bar and its copy); its pictures
# 1 to 19 are the beam's. Muro_Toolbar1_01, _02: the foundation's shapes ("Dritto superiore",
# "Dritto inferiore"); Muro_Toolbar2_01 … _04: the stem's ("Dritto sx", "Dritto dx", "Moncone dx",
# "Armatura Dente/Mensola aerea"), each drawn over a grey outline of its place in the wall.

def wall_reinforcement_pictures():
    c = Canvas(S, S)
    _bar(c, [(2, 6), (13, 6)])
    _bar(c, [(6, 13), (17, 13)], BLUE)
    c.line(14, 3, 14, 9, INK)
    c.line(11, 6, 17, 6, INK)
    pics = {'Muro_ImageList2_20': c}
    shapes = {
        'Muro_Toolbar1_01': [(3, 14), (3, 6), (28, 6), (28, 14)],
        'Muro_Toolbar1_02': [(3, 16), (3, 24), (28, 24), (28, 16)],
        'Muro_Toolbar2_01': [(16, 28), (8, 28), (8, 3), (12, 3)],
        'Muro_Toolbar2_02': [(10, 28), (22, 28), (22, 3), (18, 3)],
        'Muro_Toolbar2_03': [(6, 28), (22, 28), (22, 14), (16, 8)],
        'Muro_Toolbar2_04': [(4, 10), (26, 10), (26, 16), (6, 22)],
    }
    for name, pts in shapes.items():
        c = Canvas(32, 32)
        c.rect(1, 1, 30, 30, GREY)
        _bar(c, pts)
        pics[name] = c
    return pics


# ---- The section window ------------------------------------------------------------------------
# Sezioni_Toolbar1_01 … 09: the section toolbar (coordinates, DXF in and out, to the origin,
# rotation, bars, standard shapes, delete bars, results); Sezioni_Toolbar2_01 … 07: the rotation
# toolbar, an arrow turned by 45° … 315°; Sezioni_Kc_01 … 08: the moment diagrams of the Kc cases
# (uniform, linear, and a uniform or a point load on a simple, a fixed-fixed and a propped span);
# Sezioni_SezTipo_01 … 12: the twelve standard shapes.

def _poly(c, pts, colour, closed=True):
    n = len(pts)
    for i in range(n if closed else n - 1):
        (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % n]
        c.line(int(round(x0)), int(round(y0)), int(round(x1)), int(round(y1)), colour)


def _fill_poly(c, pts, colour):
    ys = [p[1] for p in pts]
    for y in range(int(min(ys)), int(max(ys)) + 1):
        xs = []
        n = len(pts)
        for i in range(n):
            (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % n]
            if (y0 <= y < y1) or (y1 <= y < y0):
                xs.append(x0 + (y - y0) * (x1 - x0) / (y1 - y0))
        xs.sort()
        for a, b in zip(xs[::2], xs[1::2]):
            for x in range(int(round(a)), int(round(b)) + 1):
                c.set(x, y, colour)


def section_pictures():
    import math
    pics = {}
    # The section toolbar.
    def tb():
        return Canvas(S, S)
    c = tb(); c.rect(2, 2, 17, 17, INK, PAPER); c.line(2, 7, 17, 7, INK); c.line(9, 2, 9, 17, INK)
    c.text(3, 9, 'XY', BLUE); pics['Sezioni_Toolbar1_01'] = c
    for i, into in ((2, True), (3, False)):
        c = tb(); c.rect(1, 1, 18, 18, INK, PAPER); c.text(2, 3, 'DXF', BLUE)
        if into:
            c.line(10, 11, 10, 17, GREEN); c.line(7, 14, 10, 17, GREEN); c.line(13, 14, 10, 17, GREEN)
        else:
            c.line(10, 11, 10, 17, RED); c.line(7, 14, 10, 11, RED); c.line(13, 14, 10, 11, RED)
        pics['Sezioni_Toolbar1_%02d' % i] = c
    c = tb(); c.line(2, 10, 17, 10, GREY); c.line(10, 2, 10, 17, GREY); c.rect(11, 3, 16, 8, BLUE)
    c.line(13, 6, 10, 10, RED); pics['Sezioni_Toolbar1_04'] = c
    c = tb()
    for a in range(30, 330, 4):
        t = math.radians(a)
        c.set(int(round(10 + 6 * math.cos(t))), int(round(10 - 6 * math.sin(t))), BLUE)
    c.line(15, 7, 17, 2, BLUE); c.line(15, 7, 11, 5, BLUE); pics['Sezioni_Toolbar1_05'] = c
    c = tb(); c.rect(3, 2, 16, 17, INK, (228, 228, 228, 255))
    for x in (6, 10, 14):
        c.circle(x, 5, 1, RED, RED); c.circle(x, 14, 1, RED, RED)
    pics['Sezioni_Toolbar1_06'] = c
    c = tb(); _fill_poly(c, [(2, 3), (18, 3), (18, 7), (12, 7), (12, 17), (8, 17), (8, 7), (2, 7)], (228, 228, 228, 255))
    _poly(c, [(2, 3), (17, 3), (17, 7), (12, 7), (12, 17), (8, 17), (8, 7), (2, 7)], INK)
    pics['Sezioni_Toolbar1_07'] = c
    c = tb(); c.rect(3, 2, 16, 17, INK, (228, 228, 228, 255))
    for x in (6, 10, 14):
        c.circle(x, 14, 1, RED, RED)
    c.line(4, 4, 15, 12, RED); c.line(15, 4, 4, 12, RED); pics['Sezioni_Toolbar1_08'] = c
    c = tb(); c.rect(4, 1, 15, 18, INK, PAPER)
    for y in (5, 8, 11, 14):
        c.line(6, y, 13, y, BLUE)
    pics['Sezioni_Toolbar1_09'] = c
    # The rotation toolbar: an arrow from the centre at k × 45°.
    for k in range(1, 8):
        c = tb(); t = math.radians(45 * k)
        c.circle(10, 10, 8, GREY)
        x, y = 10 + 7 * math.cos(t), 10 - 7 * math.sin(t)
        c.line(10, 10, int(round(x)), int(round(y)), RED)
        for d in (150, -150):
            u = t + math.radians(d)
            c.line(int(round(x)), int(round(y)), int(round(x + 3 * math.cos(u))), int(round(y - 3 * math.sin(u))), RED)
        pics['Sezioni_Toolbar2_%02d' % k] = c
    # The Kc diagrams: the beam at the top, the moment below it, 48 x 24.
    W, H, x0, x1, yb = 48, 24, 3, 44, 6
    def diagram(f):
        c = Canvas(W, H, PAPER)
        c.line(x0, yb, x1, yb, INK)
        pts = [(x0, yb)] + [(x0 + (x1 - x0) * i / 40.0, yb + f(i / 40.0)) for i in range(41)] + [(x1, yb)]
        _fill_poly(c, pts, (200, 220, 245, 255))
        _poly(c, pts, BLUE, closed=False)
        return c
    load = lambda c, pos: [c.line(x, 1, x, yb - 1, RED) for x in pos]
    c = diagram(lambda s: 12); pics['Sezioni_Kc_01'] = c
    c = diagram(lambda s: 12 - 18 * s); pics['Sezioni_Kc_02'] = c
    c = diagram(lambda s: 64 * s * (1 - s)); load(c, range(x0, x1 + 1, 4)); pics['Sezioni_Kc_03'] = c
    c = diagram(lambda s: 64 * s * (1 - s) - 10.7); load(c, range(x0, x1 + 1, 4)); pics['Sezioni_Kc_04'] = c
    c = diagram(lambda s: 64 * s * (1 - s) - 8 * s); load(c, range(x0, x1 + 1, 4)); pics['Sezioni_Kc_05'] = c
    c = diagram(lambda s: 32 * min(s, 1 - s)); load(c, [23]); pics['Sezioni_Kc_06'] = c
    c = diagram(lambda s: 32 * min(s, 1 - s) - 8); load(c, [23]); pics['Sezioni_Kc_07'] = c
    c = diagram(lambda s: 32 * min(s, 1 - s) - 6 * s); load(c, [23]); pics['Sezioni_Kc_08'] = c
    for i in range(1, 9):
        pics['Sezioni_Kc_%02d' % i].line(x0, 18, x0, 22, INK)
    # The standard shapes, 32 x 32.
    fill = (228, 228, 228, 255)
    def shape(pts, holes=()):
        c = Canvas(32, 32, PAPER)
        _fill_poly(c, pts, fill)
        for h in holes:
            _fill_poly(c, h, PAPER)
        _poly(c, pts, INK)
        for h in holes:
            _poly(c, h, INK)
        return c
    def ring(r, n=48, cx=16, cy=16):
        return [(cx + r * math.cos(2 * math.pi * i / n), cy - r * math.sin(2 * math.pi * i / n)) for i in range(n)]
    shapes = [
        shape([(9, 3), (23, 3), (23, 29), (9, 29)]),
        shape([(3, 4), (29, 4), (29, 10), (19, 10), (19, 28), (13, 28), (13, 10), (3, 10)]),
        shape([(13, 4), (19, 4), (19, 22), (29, 22), (29, 28), (3, 28), (3, 22), (13, 22)]),
        shape([(5, 3), (27, 3), (27, 8), (19, 8), (19, 24), (27, 24), (27, 29), (5, 29), (5, 24), (13, 24), (13, 8), (5, 8)]),
        shape([(6, 3), (12, 3), (12, 23), (27, 23), (27, 29), (6, 29)]),
        shape([(6, 3), (26, 3), (26, 9), (12, 9), (12, 23), (26, 23), (26, 29), (6, 29)]),
        shape(ring(13)),
        shape(ring(13), [ring(8)]),
        shape(ring(13), [ring(6, 48, 19, 16)]),
        shape([(4, 4), (28, 4), (28, 28), (4, 28)], [[(9, 9), (23, 9), (23, 23), (9, 23)]]),
        shape([(4, 4), (28, 4), (28, 28), (4, 28)], [[(8, 11), (25, 11), (25, 25), (8, 25)]]),
        shape(ring(13, 6), [ring(8, 6)]),
    ]
    for i, c in enumerate(shapes, start=1):
        pics['Sezioni_SezTipo_%02d' % i] = c
    return pics


# ---- The section window's symbol pictures ------------------------------------------------------
# Sezioni_Image1_00 … 05, 09 … 14: the symbols drawn beside the panel's stress boxes (the box
# captions hold only the rest of the name): Rck, σc, σf, τc0, τc1, τt of concrete; σ and τ of the
# structural steel; σ (tension, compression, bending) and τ of timber. 32 x 18, dark ink.

_SIMBOLI = {
    'σ': ['......', '.#####', '#...#.', '#...#.', '#...#.', '#...#.', '.###..'],
    'τ': ['......', '######', '..#...', '..#...', '..#...', '..#..#', '...##.'],
    'R': ['####..', '#...#.', '#...#.', '####..', '#.#...', '#..#..', '#...#.'],
}
_PEDICI = {
    'c': ['...', '.##', '#..', '#..', '.##'], 'k': ['#..', '#.#', '##.', '#.#', '#.#'],
    'f': ['.##', '#..', '###', '#..', '#..'], 't': ['.#.', '###', '.#.', '.#.', '..#'],
    '0': ['###', '#.#', '#.#', '#.#', '###'], '1': ['.#.', '##.', '.#.', '.#.', '###'],
}


def _simbolo(lettera, pedice):
    c = Canvas(32, 18)
    for j, row in enumerate(_SIMBOLI[lettera]):
        for i, bit in enumerate(row):
            if bit == '#':
                for a in range(2):
                    c.set(2 + 2 * i + a, 2 + 2 * j, INK)
                    c.set(2 + 2 * i + a, 3 + 2 * j, INK)
    x = 15
    for ch in pedice:
        for j, row in enumerate(_PEDICI[ch]):
            for i, bit in enumerate(row):
                if bit == '#':
                    c.set(x + i, 11 + j, INK)
        x += 4
    return c


def hint_pictures():
    return {'Sezioni_Image1_%02d' % k: _simbolo(l, p) for k, l, p in [
        (0, 'R', 'ck'), (1, 'σ', 'c'), (2, 'σ', 'f'), (3, 'τ', 'c0'), (4, 'τ', 'c1'), (5, 'τ', 't'),
        (9, 'σ', ''), (10, 'τ', ''), (11, 'σ', ''), (12, 'σ', ''), (13, 'σ', ''), (14, 'τ', '')]}


# The results window of the sections: its 22 toolbar pictures by button key
# (frmRisult_New.png ...) and the picture of its close button (cmdChiudi.png).
def results_pictures():
    pics = {}
    def tb():
        return Canvas(S, S)
    c = tb(); page(c); pics['frmRisult_New'] = c
    c = tb(); folder(c); c.line(10, 9, 16, 9, INK); pics['frmRisult_Open'] = c
    c = tb(); floppy(c); pics['frmRisult_Save'] = c
    c = tb(); c.rect(5, 2, 14, 8, INK, PAPER); c.rect(2, 8, 17, 14, INK, GREY); c.rect(5, 12, 14, 17, INK, PAPER)
    c.line(7, 15, 12, 15, GREY); pics['frmRisult_Print'] = c
    # scissors: two blades crossing, two rings
    c = tb(); c.line(6, 2, 12, 11, INK); c.line(13, 2, 7, 11, INK)
    c.circle(6, 14, 3, INK); c.circle(13, 14, 3, INK); pics['frmRisult_Cut'] = c
    c = tb(); c.rect(2, 2, 11, 13, INK, PAPER); c.rect(7, 6, 16, 17, INK, PAPER)
    for y in (9, 12, 15):
        c.line(9, y, 14, y, GREY)
    pics['frmRisult_Copy'] = c
    c = tb(); c.rect(3, 4, 14, 17, INK, (190, 140, 80, 255)); c.rect(6, 2, 11, 5, INK, GREY)
    c.rect(9, 8, 17, 18, INK, PAPER); pics['frmRisult_Paste'] = c
    c = tb(); c.text(5, 4, 'B', INK, 2); c.text(6, 4, 'B', INK, 2); pics['frmRisult_Bold'] = c
    c = tb()
    for j in range(10):
        c.set(12 - j // 3, 4 + j, INK); c.set(13 - j // 3, 4 + j, INK)
    c.line(9, 4, 15, 4, INK); c.line(6, 13, 12, 13, INK); pics['frmRisult_Italic'] = c
    c = tb(); c.text(6, 2, 'U', INK, 2); c.line(4, 16, 15, 16, INK); pics['frmRisult_Underline'] = c
    def righe(c, starts, ends):
        for k, y in enumerate(range(4, 17, 3)):
            c.line(starts[k % 2], y, ends[k % 2], y, INK)
    c = tb(); righe(c, (3, 3), (16, 11)); pics['frmRisult_Left'] = c
    c = tb(); righe(c, (3, 6), (16, 13)); pics['frmRisult_Center'] = c
    c = tb(); righe(c, (3, 8), (16, 16)); pics['frmRisult_Right'] = c
    c = tb(); c.text(3, 5, 'A', BLUE, 2); c.text(11, 9, 'A', INK); pics['frmRisult_Font'] = c
    c = tb(); c.text(6, 2, 'A', INK, 2); c.rect(3, 15, 16, 17, RED, RED); pics['frmRisult_Colore'] = c
    c = tb(); c.text(3, 7, 'X', INK, 2); c.text(12, 2, '2', RED); pics['frmRisult_Apice'] = c
    c = tb(); c.text(3, 3, 'X', INK, 2); c.text(12, 13, '2', BLUE); pics['frmRisult_Pedice'] = c
    # the close button: a door with an arrow going out
    c = tb(); c.rect(3, 2, 11, 17, INK, (228, 228, 228, 255)); c.line(9, 10, 17, 10, RED)
    c.line(14, 7, 17, 10, RED); c.line(14, 13, 17, 10, RED); pics['cmdChiudi'] = c
    return pics


def steel_buckling_pictures():
    """The buckling window's picture buttons, 64 x 64: the twenty compositions of the section
    (profiles in blue, packing plates in grey, battens or lacing dashed) and the six connection
    types of the chords (battens, five lacing patterns)."""
    N = 64

    def box(c, x0, y0, x1, y1, col=BLUE):
        c.rect(min(x0, x1), min(y0, y1), max(x0, x1), max(y0, y1), col, col)

    def ang(c, x, y, w, h, t, sx=1, sy=1):
        # heel at (x, y); legs w along x and h along y in the directions sx, sy
        box(c, x, y, x + sx * (w - 1), y + sy * (t - 1))
        box(c, x, y, x + sx * (t - 1), y + sy * (h - 1))

    def tee(c, cx, y, b, h, t, sy=1):
        box(c, cx - b // 2, y, cx + b // 2, y + sy * (t - 1))
        box(c, cx - t // 2, y, cx + t // 2 - (1 - t % 2), y + sy * (h - 1))

    def chan(c, x, cy, b, h, t, sx=1):
        box(c, x, cy - h // 2, x + sx * (t - 1), cy + h // 2)
        box(c, x, cy - h // 2, x + sx * (b - 1), cy - h // 2 + t - 1)
        box(c, x, cy + h // 2 - t + 1, x + sx * (b - 1), cy + h // 2)

    def beam(c, cx, cy, b, h, t):
        box(c, cx - b // 2, cy - h // 2, cx + b // 2, cy - h // 2 + t - 1)
        box(c, cx - b // 2, cy + h // 2 - t + 1, cx + b // 2, cy + h // 2)
        box(c, cx - t // 2, cy - h // 2, cx + t // 2, cy + h // 2)

    def plate(c, x0, y0, x1, y1):
        box(c, x0, y0, x1, y1, GREY)

    def dashed(c, x0, y0, x1, y1):
        n = max(abs(x1 - x0), abs(y1 - y0))
        for k in range(n + 1):
            if (k // 3) % 2 == 0:
                c.set(x0 + (x1 - x0) * k // max(n, 1), y0 + (y1 - y0) * k // max(n, 1), RED)

    def link(c, x0, y0, x1, y1):
        dashed(c, x0, y0, x1, y0)
        dashed(c, x0, y1, x1, y1)

    pics = {}

    def make(i, draw):
        c = Canvas(N, N, PAPER)
        c.rect(0, 0, N - 1, N - 1, GREY)
        draw(c)
        pics['Acciaio_PictureSez_%02d' % i] = c

    make(1, lambda c: ang(c, 20, 44, 26, 26, 5, 1, -1))
    make(2, lambda c: tee(c, 32, 18, 30, 28, 5))
    make(3, lambda c: chan(c, 22, 32, 20, 32, 5))
    make(4, lambda c: beam(c, 32, 32, 24, 34, 5))

    def c5(c):
        ang(c, 30, 46, 22, 26, 4, -1, -1)
        plate(c, 31, 20, 32, 46)
        ang(c, 33, 46, 22, 26, 4, 1, -1)
    make(5, c5)

    def c6(c):
        chan(c, 30, 32, 14, 34, 4, -1)
        plate(c, 31, 15, 32, 49)
        chan(c, 33, 32, 14, 34, 4, 1)
    make(6, c6)

    def c7(c):
        tee(c, 32, 30, 32, 16, 4, -1)
        plate(c, 16, 31, 48, 32)
        tee(c, 32, 33, 32, 16, 4, 1)
    make(7, c7)

    def c8(c):
        for sx in (-1, 1):
            for sy in (-1, 1):
                ang(c, 32 + sx, 32 + sy, 18, 18, 4, sx, sy)
        plate(c, 31, 12, 32, 52)
        plate(c, 12, 31, 52, 32)
    make(8, c8)

    def c9(c):
        ang(c, 20, 46, 20, 26, 4, -1, -1)
        ang(c, 44, 46, 20, 26, 4, 1, -1)
        link(c, 21, 22, 43, 45)
    make(9, c9)

    def four_angles(c, inward, joined):
        for sx in (-1, 1):
            for sy in (-1, 1):
                x, y = 32 + sx * (4 if inward else 22), 32 + sy * (4 if inward else 22)
                d = 1 if inward else -1
                ang(c, x, y, 14, 14, 4, sx * d, sy * d)
        if joined:
            for k in (10, 53):
                dashed(c, 10, k, 53, k)
                dashed(c, k, 10, k, 53)

    def c10(c):
        for sy in (-1, 1):
            ang(c, 29, 32 + sy * 2, 16, 16, 4, -1, sy)
            ang(c, 34, 32 + sy * 2, 16, 16, 4, 1, sy)
        plate(c, 31, 14, 32, 50)
        link(c, 12, 12, 51, 51)
    make(10, c10)

    def c11(c):
        for sx in (-1, 1):
            ang(c, 32 + sx * 2, 29, 16, 16, 4, sx, -1)
            ang(c, 32 + sx * 2, 34, 16, 16, 4, sx, 1)
        plate(c, 14, 31, 50, 32)
        for k in (12, 51):
            dashed(c, k, 12, k, 51)
    make(11, c11)
    make(12, lambda c: four_angles(c, False, True))

    def c13(c):
        chan(c, 14, 32, 14, 36, 4, -1)
        chan(c, 49, 32, 14, 36, 4, 1)
        link(c, 14, 13, 49, 50)
    make(13, c13)

    def c14(c):
        chan(c, 12, 32, 14, 36, 4, 1)
        chan(c, 51, 32, 14, 36, 4, -1)
        link(c, 12, 13, 51, 50)
    make(14, c14)

    def c15(c):
        ang(c, 14, 46, 18, 26, 4, 1, -1)
        ang(c, 49, 46, 18, 26, 4, -1, -1)
        link(c, 14, 20, 49, 45)
    make(15, c15)

    def c16(c):
        beam(c, 16, 32, 18, 34, 4)
        beam(c, 47, 32, 18, 34, 4)
        link(c, 7, 14, 56, 49)
    make(16, c16)

    def c17(c):
        for x in (11, 32, 53):
            beam(c, x, 32, 14, 28, 3)
        link(c, 4, 17, 60, 46)
    make(17, c17)

    def c18(c):
        beam(c, 32, 32, 16, 30, 4)
        plate(c, 22, 29, 23, 35)
        plate(c, 41, 29, 42, 35)
        for sx in (-1, 1):
            x = 32 + sx * 21
            box(c, x - 9, 30, x + 9, 34)
            box(c, x - 2 if sx < 0 else x - 2, 23, x + 2, 41)
    make(18, c18)

    def c19(c):
        for sx in (-1, 1):
            for sy in (-1, 1):
                chan(c, 32 + sx * 26, 32 + sy * 14, 10, 22, 3, -sx)
        link(c, 6, 4, 57, 59)
    make(19, c19)

    def c20(c):
        for sx in (-1, 1):
            for sy in (-1, 1):
                for k in (0, 1):
                    x = 32 + sx * (26 if k == 0 else 12)
                    y = 32 + sy * 26 if k == 0 else 32 + sy * 26
                    ang(c, x, y, 10, 10, 3, -sx if k == 0 else sx, -sy)
        link(c, 5, 5, 58, 58)
    make(20, c20)

    # Connection types: two chords, left and right, and what joins them.
    def tral(i, draw):
        c = Canvas(N, N, PAPER)
        c.rect(0, 0, N - 1, N - 1, GREY)
        box(c, 12, 4, 15, 59)
        box(c, 48, 4, 51, 59)
        draw(c)
        pics['Acciaio_PictureTral_%02d' % i] = c

    def diag(c, x0, y0, x1, y1):
        c.line(x0, y0, x1, y1, INK)

    tral(1, lambda c: [box(c, 16, y, 47, y + 4, GREY) for y in (6, 29, 53)])

    def t2(c):
        for y in (6, 30, 54):
            diag(c, 16, y, 47, y)
        diag(c, 16, 6, 47, 30)
        diag(c, 16, 30, 47, 54)
    tral(2, t2)

    def t3(c):
        for y0 in (6, 30):
            diag(c, 16, y0, 47, y0 + 24)
    tral(3, t3)

    def t4(c):
        for y0 in (6, 30):
            diag(c, 16, y0, 47, y0 + 24)
            diag(c, 47, y0, 16, y0 + 24)
    tral(4, t4)

    def t5(c):
        diag(c, 16, 6, 47, 18)
        diag(c, 47, 18, 16, 30)
        diag(c, 16, 30, 47, 42)
        diag(c, 47, 42, 16, 54)
    tral(5, t5)

    def t6(c):
        for y0 in (6, 30):
            diag(c, 16, y0 + 12, 47, y0)
            diag(c, 16, y0 + 12, 47, y0 + 24)
    tral(6, t6)
    return pics


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'data', 'icons')
    os.makedirs(out, exist_ok=True)
    for i, c in main_toolbar().items():
        c.png(os.path.join(out, 'BarraStrum_%02d.png' % i))
    for i, c in module_toolbar().items():
        c.png(os.path.join(out, 'BarraModuli_%02d.png' % i))
    splash().png(os.path.join(out, 'splash.png'))
    # The picture button that runs the calculation (a command button shows "<name>.png").
    c = Canvas(S, S)
    for y in range(3, 17):
        half = min(y - 3, 16 - y)
        c.line(6, y, 6 + half, y, GREEN)
    c.png(os.path.join(out, 'cmdElabora.png'))
    for name, c in reinforcement_pictures().items():
        c.png(os.path.join(out, name + '.png'))
    for name, c in wall_reinforcement_pictures().items():
        c.png(os.path.join(out, name + '.png'))
    for name, c in section_pictures().items():
        c.png(os.path.join(out, name + '.png'))
    for name, c in hint_pictures().items():
        c.png(os.path.join(out, name + '.png'))
    for name, c in results_pictures().items():
        c.png(os.path.join(out, name + '.png'))
    for name, c in steel_buckling_pictures().items():
        c.png(os.path.join(out, name + '.png'))


if __name__ == '__main__':
    main()
