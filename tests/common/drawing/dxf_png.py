#!/usr/bin/python3
"""Draws a DXF file as a PNG picture for a person to look at, through ezdxf's drawing add-on: its
Frontend resolves the entities, colours and line types, the small backend here hands the lines,
fills and texts to ImageMagick's `convert` as drawing primitives.

    dxf_png.py drawing.dxf picture.png [width in pixels, 1600]
"""
import os
import subprocess
import sys
import tempfile

from ezdxf import recover
from ezdxf.addons.drawing.backend import Backend
from ezdxf.addons.drawing.frontend import Frontend
from ezdxf.addons.drawing.properties import RenderContext
from ezdxf.addons.drawing.text import FontMeasurements


class Primitives(Backend):
    def __init__(self):
        super().__init__()
        self.items = []  # (kind, data, colour)

    def set_background(self, color):
        pass

    def draw_point(self, pos, properties):
        self.items.append(("line", [(pos.x, pos.y), (pos.x, pos.y)], properties.color))

    def draw_line(self, start, end, properties):
        self.items.append(("line", [(start.x, start.y), (end.x, end.y)], properties.color))

    def draw_filled_polygon(self, points, properties):
        self.items.append(("polygon", [(p.x, p.y) for p in points], properties.color))

    def draw_text(self, text, transform, properties, cap_height):
        p = transform.transform((0, 0, 0))
        self.items.append(("text", (p.x, p.y, cap_height, text), properties.color))

    def get_font_measurements(self, cap_height, font=None):
        return FontMeasurements(baseline=0, cap_height=cap_height, x_height=cap_height * 0.7,
                                descender_height=cap_height * 0.25)

    def get_text_line_width(self, text, cap_height, font=None):
        return len(text) * cap_height * 0.8

    def clear(self):
        self.items = []

    def mvg(self, width):
        pts = []
        for kind, data, _ in self.items:
            pts += [(data[0], data[1])] if kind == "text" else data
        x0, x1 = min(p[0] for p in pts), max(p[0] for p in pts)
        y0, y1 = min(p[1] for p in pts), max(p[1] for p in pts)
        m = 0.03 * max(x1 - x0, y1 - y0)
        x0, x1, y0, y1 = x0 - m, x1 + m, y0 - m, y1 + m
        k = width / (x1 - x0)
        height = int((y1 - y0) * k) + 1
        tx = lambda x: (x - x0) * k
        ty = lambda y: (y1 - y) * k
        out = []
        for kind, data, colour in self.items:
            c = "#000000" if colour.lower().startswith("#ffffff") else colour[:7]  # white on white
            if kind == "line":
                (a, b), (e, f) = data
                out.append(f"fill none stroke '{c}' line {tx(a):.2f},{ty(b):.2f} {tx(e):.2f},{ty(f):.2f}")
            elif kind == "polygon":
                p = " ".join(f"{tx(x):.2f},{ty(y):.2f}" for x, y in data)
                out.append(f"stroke none fill '{c}' polygon {p}")
            else:
                x, y, h, t = data
                t = t.replace("\\", "\\\\").replace("'", "\\'")
                out.append(f"stroke none fill '{c}' font-size {h * k / 0.72:.2f} text {tx(x):.2f},{ty(y):.2f} '{t}'")
        return width, height, "\n".join(out)


def main(dxf, png, width=1600):
    doc, auditor = recover.readfile(dxf)
    if auditor.has_errors:
        print("audit errors:", [e.message for e in auditor.errors], file=sys.stderr)
        return 1
    backend = Primitives()
    Frontend(RenderContext(doc), backend).draw_layout(doc.modelspace(), finalize=True)
    w, h, mvg = backend.mvg(int(width))
    # The primitives through a file: a drawing of many entities is longer than a command line.
    with tempfile.NamedTemporaryFile("w", suffix=".mvg", delete=False, encoding="utf-8") as f:
        f.write(f"viewbox 0 0 {w} {h}\nfill white rectangle 0,0 {w},{h}\nfont DejaVu-Sans\n{mvg}\n")
    try:
        return subprocess.call(["convert", "mvg:" + f.name, png])
    finally:
        os.remove(f.name)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
