#!/usr/bin/env python3
"""Draws the three crack-check tables the wall's limit-state report inserts from the program
folder, as GIF files (standard library only; the texts in the drawings' stroke font data/Font.VET):

    scripts/make_crack_tables.py [output folder]      (default: data/)
    scripts/make_crack_tables.py --check              (the shipped pictures are what it draws)

tab_fess.gif  the choice of the crack limit state by exposure, combination and bar sensitivity
tab_diam.gif  the largest bar diameter by steel stress for the crack widths w2 and w1
tab_spaz.gif  the largest bar spacing by steel stress for the same widths

The numbers below are those the crack check interpolates (DiametroMaxFessure, PassoMaxFessure
and LimiteAperturaFessure of modules/retaining_wall/reinforcement/riesegui_calcoli.cpp); a test
reads these lines and checks the functions against them, so a picture cannot drift from the check.
They are laid out in screen pixels and drawn twice as fine, as the law diagrams are (SCALE of
make_law_diagrams.py): printed at the layout's size, 192 dots per inch.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_law_diagrams import BLACK, GREY, Canvas, save_gif  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Steel stress [MPa], largest diameter [mm] for w2 = 0,3 mm and w1 = 0,2 mm (0: not admitted).
DIAMETERS = [
    (160, 32, 25),
    (200, 25, 16),
    (240, 16, 12),
    (280, 12, 8),
    (320, 10, 6),
    (360, 8, 0),
]
# Steel stress [MPa], largest spacing [mm] for w2 = 0,3 mm and w1 = 0,2 mm (0: not admitted).
SPACINGS = [
    (160, 300, 200),
    (200, 250, 150),
    (240, 200, 100),
    (280, 150, 50),
    (320, 100, 0),
    (360, 50, 0),
]
# Group, exposure, combination, then state and width for sensitive and for little sensitive bars.
CRITERIA = [
    ("a", "Ordinarie", "frequente", "ap. fessure", "w2", "ap. fessure", "w3"),
    ("a", "Ordinarie", "quasi permanente", "ap. fessure", "w1", "ap. fessure", "w2"),
    ("b", "Aggressive", "frequente", "ap. fessure", "w1", "ap. fessure", "w2"),
    ("b", "Aggressive", "quasi permanente", "decompressione", "-", "ap. fessure", "w1"),
    ("c", "Molto aggressive", "frequente", "formazione fessure", "-", "ap. fessure", "w1"),
    ("c", "Molto aggressive", "quasi permanente", "decompressione", "-", "ap. fessure", "w1"),
]
WIDTHS = {"w1": "0,2", "w2": "0,3", "w3": "0,4"}


class StrokeFont:
    """The glyphs of Font.VET: record n is character code n (Windows-1252), 20 points each."""

    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        self.glyphs = {}
        for n in range(1, 256):
            rec = data[(n - 1) * 185:n * 185]
            if len(rec) < 185:
                break
            xs = struct.unpack("<20f", rec[18:98])
            ys = struct.unpack("<20f", rec[98:178])
            self.glyphs[n] = list(zip(xs, ys))

    def width(self, s, h):
        k = h / 10.0
        w = 0.0
        for ch in s.encode("cp1252"):
            pts = [x for x, _ in self.glyphs.get(ch, []) if x not in (-1.0, 999.0)]
            w += ((max(pts) if pts else 0.0) + 3.3) * k
        return w

    def draw(self, cv, x, y, s, h, c=BLACK):
        """Text `h` pixels high (capitals) with its baseline's left end at (x, y)."""
        k = h / 10.0
        for ch in s.encode("cp1252"):
            pts = self.glyphs.get(ch, [])
            prev = None
            wmax = 0.0
            for px, py in pts:
                if px == 999.0:
                    break
                if px == -1.0:
                    prev = None
                    continue
                wmax = max(wmax, px)
                p = (x + px * k, y - py * k)
                if prev:
                    cv.line(prev[0], prev[1], p[0], p[1], c)
                prev = p
            x += (wmax + 3.3) * k
        return x

    def centred(self, cv, x0, x1, y, s, h):
        self.draw(cv, (x0 + x1 - self.width(s, h)) / 2, y, s, h)


def grid(cv, xs, ys):
    for x in xs:
        cv.line(x, ys[0], x, ys[-1], BLACK)
    for y in ys:
        cv.line(xs[0], y, xs[-1], y, BLACK)


def table(font, path, heading, rows, unit):
    h = 12
    xs = [10, 150, 330, 510]
    ys = [10, 40, 66] + [66 + 26 * (i + 1) for i in range(len(rows))]
    cv = Canvas(xs[-1] + 10, ys[-1] + 34)
    grid(cv, [xs[0], xs[-1]], [ys[0], ys[1]])
    font.centred(cv, xs[0], xs[-1], ys[0] + 21, heading, h)
    grid(cv, xs, ys[1:])
    font.centred(cv, xs[0], xs[1], ys[1] + 19, "Tensione [MPa]", h)
    font.centred(cv, xs[1], xs[2], ys[1] + 19, "w2 = 0,3 mm", h)
    font.centred(cv, xs[2], xs[3], ys[1] + 19, "w1 = 0,2 mm", h)
    for i, (s, a, b) in enumerate(rows):
        y = ys[2 + i] + 19
        font.centred(cv, xs[0], xs[1], y, "%d" % s, h)
        font.centred(cv, xs[1], xs[2], y, "%d" % a if a else "-", h)
        font.centred(cv, xs[2], xs[3], y, "%d" % b if b else "-", h)
    font.draw(cv, xs[0], ys[-1] + 22, "Tensione nell'acciaio in MPa; %s in mm" % unit, 10, GREY)
    save_gif(cv, path)


def criteria(font, path):
    h = 11
    xs = [10, 80, 230, 400, 580, 650, 800, 870]
    ys = [10, 36, 62] + [62 + 24 * (i + 1) for i in range(len(CRITERIA))]
    cv = Canvas(xs[-1] + 10, ys[-1] + 34)
    for x in (xs[0], xs[1], xs[2], xs[3], xs[-1]):
        cv.line(x, ys[0], x, ys[-1], BLACK)
    for x in (xs[4], xs[6]):
        cv.line(x, ys[1], x, ys[-1], BLACK)
    cv.line(xs[5], ys[0], xs[5], ys[-1], BLACK)
    cv.line(xs[0], ys[0], xs[-1], ys[0], BLACK)
    cv.line(xs[3], ys[1], xs[-1], ys[1], BLACK)
    for y in ys[2:]:
        cv.line(xs[0], y, xs[-1], y, BLACK)
    font.centred(cv, xs[0], xs[1], ys[1] + 4, "Gruppo", h)
    font.centred(cv, xs[1], xs[2], ys[1] + 4, "Condizioni", h)
    font.centred(cv, xs[2], xs[3], ys[1] + 4, "Combinazione", h)
    font.centred(cv, xs[3], xs[5], ys[0] + 18, "Armatura sensibile", h)
    font.centred(cv, xs[5], xs[7], ys[0] + 18, "Armatura poco sensibile", h)
    for a, b, t in ((xs[3], xs[4], "Stato limite"), (xs[4], xs[5], "wd"), (xs[5], xs[6], "Stato limite"),
                    (xs[6], xs[7], "wd")):
        font.centred(cv, a, b, ys[1] + 18, t, h)
    for i, row in enumerate(CRITERIA):
        y = ys[2 + i] + 17
        texts = list(row)
        texts[4] = "<= " + row[4] if row[4] != "-" else "-"
        texts[6] = "<= " + row[6] if row[6] != "-" else "-"
        for j, t in enumerate(texts):
            font.centred(cv, xs[j], xs[j + 1], y, t, h)
    note = "   ".join("%s = %s mm" % (k, v) for k, v in sorted(WIDTHS.items()))
    font.draw(cv, xs[0], ys[-1] + 22, note, 10, GREY)
    save_gif(cv, path)


NAMES = ("tab_fess.gif", "tab_diam.gif", "tab_spaz.gif")


def draw(out):
    font = StrokeFont(os.path.join(REPO, "data", "Font.VET"))
    criteria(font, os.path.join(out, NAMES[0]))
    table(font, os.path.join(out, NAMES[1]), "Diametro massimo delle barre [mm]", DIAMETERS, "diametri")
    table(font, os.path.join(out, NAMES[2]), "Spaziatura massima delle barre [mm]", SPACINGS, "spaziature")


def main():
    if sys.argv[1:] == ["--check"]:
        # The shipped pictures are what these tables draw.
        import tempfile
        with tempfile.TemporaryDirectory() as tmp:
            draw(tmp)
            for n in NAMES:
                with open(os.path.join(tmp, n), "rb") as a, open(os.path.join(REPO, "data", n), "rb") as b:
                    if a.read() != b.read():
                        sys.exit("data/%s non corrisponde alle tabelle di scripts/make_crack_tables.py" % n)
        return
    draw(sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "data"))


if __name__ == "__main__":
    main()
