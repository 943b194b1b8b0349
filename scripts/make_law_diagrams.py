#!/usr/bin/env python3
"""Draws the two constitutive-law pictures the wall's report inserts from the program folder,
as GIF files (standard library only):

    scripts/make_law_diagrams.py [output folder]      (default: data/)

Tab-diag-cls.gif  the concrete's stress-strain laws: (a) parabola-rectangle, (b) triangle-rectangle
                  (c) rectangle (stress block), strains eps_c2 = 0.20 %, eps_c3 = 0.175 %,
                  eps_c4 = 0.07 %, eps_cu = 0.35 %, stress f_cd.
Tab-diag-fe.gif   the steel's laws: (a) bilinear with hardening up to eps_ud (k f_yd at eps_uk),
                  (b) elastic-perfectly plastic, yield at eps_yd = f_yd / E_s.

The curves are computed from those formulas; the axes are in proportion to the strains.

Every picture is laid out in screen pixels and drawn SCALE times finer: the report prints it at
the size of its layout at 96 dots per inch, so on paper it has 96 x SCALE of them (the report
states that resolution: kPuntiPolliceImmaginiProgramma of the wall's report writer).
"""
import os
import struct
import sys

# A 5 x 7 glyph per character ('#' a dot), enough for the labels of the axes and the marks.
GLYPHS = {
    "(": [" ..#", " .#.", " #..", " #..", " #..", " .#.", " ..#"],
    ")": ["#.. ", ".#. ", "..# ", "..# ", "..# ", ".#. ", "#.. "],
    "a": ["     ", "     ", " ### ", "    #", " ####", "#   #", " ####"],
    "b": ["#    ", "#    ", "#### ", "#   #", "#   #", "#   #", "#### "],
    "c": ["     ", "     ", " ### ", "#    ", "#    ", "#    ", " ### "],
    "d": ["    #", "    #", " ####", "#   #", "#   #", "#   #", " ####"],
    "f": ["  ## ", " #   ", "#### ", " #   ", " #   ", " #   ", " #   "],
    "k": ["#    ", "#    ", "#  # ", "# #  ", "##   ", "# #  ", "#  # "],
    "u": ["     ", "     ", "#   #", "#   #", "#   #", "#  ##", " ## #"],
    "y": ["     ", "     ", "#   #", "#   #", " ####", "    #", " ### "],
    "s": ["     ", "     ", " ####", "#    ", " ### ", "    #", "#### "],
    "2": [" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"],
    "3": ["#### ", "    #", "    #", " ### ", "    #", "    #", "#### "],
    "4": ["   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "],
    "E": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"],
    "σ": ["     ", "     ", " ####", "#  # ", "#   #", "#   #", " ### "],
    "ε": ["     ", "     ", " ####", "#    ", "###  ", "#    ", " ####"],
}

WHITE, BLACK, BLUE, GREY = 0, 1, 2, 3
PALETTE = [(255, 255, 255), (0, 0, 0), (0, 0, 200), (150, 150, 150)]

# Dots of the picture to a pixel of its layout: printed at the layout's size, 192 dots per inch.
SCALE = 2


class Canvas:
    """A picture laid out in w x h screen pixels, its dots SCALE times finer."""

    def __init__(self, w, h, scale=SCALE):
        self.k = scale
        self.w, self.h = w * scale, h * scale
        self.px = bytearray(self.w * self.h)

    def set(self, x, y, c):
        """One dot, in the picture's own dots."""
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = c

    def dot(self, x, y, c):
        """One pixel of the layout: a square of k x k dots."""
        for a in range(self.k):
            for b in range(self.k):
                self.set(x * self.k + a, y * self.k + b, c)

    def line(self, x0, y0, x1, y1, c, width=1, dash=0):
        """A line `width` layout pixels wide, dashes `dash` long, traced in the finer dots."""
        k = self.k
        x0, y0, x1, y1 = round(x0 * k), round(y0 * k), round(x1 * k), round(y1 * k)
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            if dash and (i // (dash * k)) % 2:
                continue
            x = x0 + (x1 - x0) * i / n
            y = y0 + (y1 - y0) * i / n
            for dx in range(width * k):
                for dy in range(width * k):
                    self.set(round(x) + dx - width // 2 * k, round(y) + dy - width // 2 * k, c)

    def polyline(self, pts, c, width=1):
        for (a, b), (p, q) in zip(pts, pts[1:]):
            self.line(a, b, p, q, c, width)

    def text(self, x, y, s, c=BLACK, scale=2, sub=""):
        """Text with its lower left corner at (x, y); `sub` follows as a smaller subscript."""
        def put(x, y, s, scale):
            for ch in s:
                g = GLYPHS[ch]
                for r, row in enumerate(g):
                    for k, dot in enumerate(row):
                        if dot == "#":
                            for a in range(scale):
                                for b in range(scale):
                                    self.dot(x + k * scale + a, y - (7 - r) * scale + b, c)
                x += (len(g[0]) + 1) * scale
            return x
        x = put(x, y, s, scale)
        if sub:
            x = put(x + 1, y + 3 * scale // 2, sub, max(1, scale - 1))
        return x


def arrow_axes(cv, ox, oy, lx, ly):
    cv.line(ox, oy, ox + lx, oy, BLACK)
    cv.line(ox, oy, ox, oy - ly, BLACK)
    for i in range(5):
        cv.line(ox + lx - i, oy - i, ox + lx - i, oy + i, BLACK)
        cv.line(ox - i, oy - ly + i, ox + i, oy - ly + i, BLACK)
    cv.text(ox + lx + 6, oy + 6, "ε")
    cv.text(ox - 22, oy - ly + 8, "σ")


def concrete(path):
    eps_c2, eps_c3, eps_c4, eps_cu = 0.0020, 0.00175, 0.0007, 0.0035
    W, H = 780, 300
    cv = Canvas(W, H)
    panels = [("(a)", "parabola"), ("(b)", "triangle"), ("(c)", "rectangle")]
    for i, (label, kind) in enumerate(panels):
        ox, oy, lx, ly = 40 + i * 255, 230, 210, 170
        sx, sy = 180 / eps_cu, 130  # pixels per unit strain, pixels of f_cd
        arrow_axes(cv, ox, oy, lx, ly)
        if kind == "parabola":
            pts = []
            for k in range(0, 101):
                e = eps_c2 * k / 100
                pts.append((ox + e * sx, oy - sy * (1 - (1 - e / eps_c2) ** 2)))
            pts.append((ox + eps_cu * sx, oy - sy))
            e1, n1 = eps_c2, "c2"
        elif kind == "triangle":
            pts = [(ox, oy), (ox + eps_c3 * sx, oy - sy), (ox + eps_cu * sx, oy - sy)]
            e1, n1 = eps_c3, "c3"
        else:
            pts = [(ox + eps_c4 * sx, oy), (ox + eps_c4 * sx, oy - sy), (ox + eps_cu * sx, oy - sy)]
            e1, n1 = eps_c4, "c4"
        cv.polyline(pts, BLUE, 3)
        xe = ox + eps_cu * sx
        cv.line(xe, oy, xe, oy - sy, GREY, dash=4)
        cv.line(ox + e1 * sx, oy, ox + e1 * sx, oy - sy, GREY, dash=4)
        cv.line(ox, oy - sy, ox + e1 * sx, oy - sy, GREY, dash=4)
        cv.text(ox + 4, oy - sy - 8, "f", sub="cd")
        cv.text(round(ox + e1 * sx) - 10, oy + 24, "ε", sub=n1)
        cv.text(round(xe) - 10, oy + 24, "ε", sub="cu")
        cv.text(ox + lx // 2 - 12, H - 12, label)
    save_gif(cv, path)


def steel(path):
    eps_yd, eps_ud, eps_uk, k = 0.00196, 0.0675, 0.075, 1.15
    W, H = 570, 300
    cv = Canvas(W, H)
    for i, label in enumerate(["(a)", "(b)"]):
        ox, oy, lx, ly = 54 + i * 280, 230, 210, 190
        # Strains past yield are drawn shortened so that the elastic branch can be seen.
        def x_of(e):
            return ox + (e / eps_yd * 30 if e <= eps_yd else 30 + (e - eps_yd) / (eps_uk - eps_yd) * 160)
        sy = 120
        arrow_axes(cv, ox, oy, lx, ly)
        if label == "(a)":
            top = sy * (1 + (k - 1) * (eps_ud - eps_yd) / (eps_uk - eps_yd))
            pts = [(ox, oy), (x_of(eps_yd), oy - sy), (x_of(eps_ud), oy - top)]
            cv.line(x_of(eps_ud), oy - top, x_of(eps_uk), oy - sy * k, GREY, dash=4)
            cv.line(ox, oy - sy * k, x_of(eps_uk), oy - sy * k, GREY, dash=4)
            cv.text(ox - 48, round(oy - sy * k) + 4, "kf", sub="yd")
            cv.text(round(x_of(eps_uk)) - 16, oy + 24, "ε", sub="uk")
            xe = x_of(eps_ud)
            cv.line(xe, oy, xe, oy - top, GREY, dash=4)
        else:
            pts = [(ox, oy), (x_of(eps_yd), oy - sy), (x_of(eps_ud), oy - sy)]
            xe = x_of(eps_ud)
            cv.line(xe, oy, xe, oy - sy, GREY, dash=4)
        cv.polyline(pts, BLUE, 3)
        cv.line(x_of(eps_yd), oy, x_of(eps_yd), oy - sy, GREY, dash=4)
        cv.line(ox, oy - sy, x_of(eps_yd), oy - sy, GREY, dash=4)
        cv.text(ox - 36, oy - sy + 4, "f", sub="yd")
        cv.text(round(x_of(eps_yd)) - 6, oy + 24, "ε", sub="yd")
        cv.text(round(xe) - 40, oy + 24, "ε", sub="ud")
        cv.text(ox + 22, oy - 44, "E", sub="s")
        cv.text(ox + lx // 2 - 12, H - 12, label)
    save_gif(cv, path)


def lzw(data, min_code=2):
    """GIF's variable-length LZW of the pixel indices, as bytes in sub-blocks."""
    clear, end = 1 << min_code, (1 << min_code) + 1
    bits, acc, nacc = [], 0, 0
    out = bytearray()

    def emit(code, size):
        nonlocal acc, nacc
        acc |= code << nacc
        nacc += size
        while nacc >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nacc -= 8

    table = {bytes([i]): i for i in range(clear)}
    size, nxt = min_code + 1, end + 1
    emit(clear, size)
    w = b""
    for b in data:
        wc = w + bytes([b])
        if wc in table:
            w = wc
            continue
        emit(table[w], size)
        if nxt < 4096:
            table[wc] = nxt
            if nxt == (1 << size) and size < 12:
                size += 1
            nxt += 1
        else:
            emit(clear, size)
            table = {bytes([i]): i for i in range(clear)}
            size, nxt = min_code + 1, end + 1
        w = bytes([b])
    if w:
        emit(table[w], size)
    emit(end, size)
    if nacc:
        out.append(acc & 0xFF)
    blocks = bytearray()
    for i in range(0, len(out), 255):
        chunk = out[i:i + 255]
        blocks += bytes([len(chunk)]) + chunk
    return bytes(blocks) + b"\x00"


def save_gif(cv, path):
    pal = b"".join(bytes(c) for c in PALETTE)
    head = b"GIF89a" + struct.pack("<HHBBB", cv.w, cv.h, 0x81, 0, 0) + pal  # 4-colour table
    img = b"," + struct.pack("<HHHHB", 0, 0, cv.w, cv.h, 0) + bytes([2]) + lzw(bytes(cv.px))
    with open(path, "wb") as f:
        f.write(head + img + b";")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
    concrete(os.path.join(out, "Tab-diag-cls.gif"))
    steel(os.path.join(out, "Tab-diag-fe.gif"))


if __name__ == "__main__":
    main()
