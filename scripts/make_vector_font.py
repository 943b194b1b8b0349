#!/usr/bin/env python3
"""Build the stroke font of the drawings, data/Font.VET, and its sample picture.

The glyphs come from the public-domain Hershey simplex Roman strokes
(futural.jhf of Debian's hershey-fonts-data, with a few signs from mathlow.jhf),
plus accented and extra Windows-1252 letters composed here from those strokes.
Each glyph is fitted to the 20 points of a record: strokes that meet are
chained into as few pen paths as possible, and the paths are thinned by a
Douglas-Peucker simplification with a point budget (the points that matter
most are kept until the record is full).

Record layout (185 bytes, little-endian, record n = character code n, record 1
at offset 0):
    0   16  text: code and Unicode value, not read by the program
    16   2  int16: points used, end mark included, not read
    18  80  float32 X of points 1..20   (-1 = pen up, 999 = end of glyph)
    98  80  float32 Y of points 1..20
    178  7  text: blanks, not read
Units: capitals 10 high, X from the glyph origin along the baseline, Y upwards.

The sample (docs/font-sample.png) is drawn from the written file with the
program's reading rules, so it shows exactly what the drawings will show.

Standard library only.  Usage:
    scripts/make_vector_font.py [--hershey DIR] [--out FILE] [--sample PNG]
"""

import argparse
import math
import os
import struct
import sys
import zlib

RECORD_SIZE = 185
RECORDS = 255
MAX_POINTS = 20
PEN_UP = -1.0
END = 999.0
SPACING = 3.3            # the reader's advance after each glyph, font units
CAP = 10.0               # capital height, font units
MIN_COORD, MAX_COORD = -5.0, 15.0

# Hershey simplex capitals run from y = -12 (top) to y = 9 (baseline), y down.
HERSHEY_CAP_TOP, HERSHEY_BASE = -12, 9
S = CAP / (HERSHEY_BASE - HERSHEY_CAP_TOP)
X_HEIGHT = 14 * S        # lowercase body, 6.67

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


# ----------------------------------------------------------------------------
# Hershey data

def read_jhf(path):
    """Glyphs of a .jhf file in order, each a list of strokes of (x, y) in
    Hershey units (y downwards).  Long glyphs may continue on the next line."""
    with open(path, encoding="ascii") as f:
        lines = [ln.rstrip("\r\n") for ln in f]
    glyphs = []
    i = 0
    while i < len(lines):
        line = lines[i]
        i += 1
        if not line.strip():
            continue
        count = int(line[5:8])
        body = line[8:]
        while len(body) < 2 * count and i < len(lines):
            body += lines[i]
            i += 1
        if len(body) < 2 * count:
            raise ValueError(f"{path}: glyph {len(glyphs) + 1} is cut short")
        glyphs.append(parse_pairs(body[2:2 * count]))
    return glyphs


def parse_pairs(text):
    """Strokes from Hershey pair notation: each pair of letters is one point
    relative to 'R', and ' R' lifts the pen."""
    strokes = [[]]
    for k in range(0, len(text) - 1, 2):
        pair = text[k:k + 2]
        if pair == " R":
            strokes.append([])
        else:
            strokes[-1].append((ord(pair[0]) - 82, ord(pair[1]) - 82))
    return [s for s in strokes if s]


def to_font(strokes):
    """Hershey units (y down, baseline 9) to font units (y up, baseline 0)."""
    return [[(x * S, (HERSHEY_BASE - y) * S) for x, y in s] for s in strokes]


def hs(text):
    """A glyph of our own written in Hershey pair notation, in font units."""
    return to_font(parse_pairs(text.replace("|", " R")))


# ----------------------------------------------------------------------------
# Geometry helpers on glyphs (lists of strokes in font units)

def bbox(strokes):
    xs = [p[0] for s in strokes for p in s]
    ys = [p[1] for s in strokes for p in s]
    return min(xs), min(ys), max(xs), max(ys)


def move(strokes, dx, dy):
    return [[(x + dx, y + dy) for x, y in s] for s in strokes]


def scale(strokes, sx, sy=None):
    """Scaled about the glyph origin."""
    sy = sx if sy is None else sy
    return [[(x * sx, y * sy) for x, y in s] for s in strokes]


def turn_over(strokes, cy):
    """Half a turn about the point (0, cy): the inverted ! and ?."""
    return [[(-x, 2 * cy - y) for x, y in s] for s in strokes]


def centre_x(strokes):
    x0, _, x1, _ = bbox(strokes)
    return (x0 + x1) / 2


def polygon(cx, cy, rx, ry, n, start=90.0):
    """A closed regular polygon, used for small circles (degree sign, rings)."""
    pts = []
    for k in range(n):
        a = math.radians(start + 360.0 * k / n)
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return [pts + [pts[0]]]


# ----------------------------------------------------------------------------
# Accents, sized to sit above the lowercase body or above the capitals

LOWER_ACCENT = 8.0        # bottom of an accent on a lowercase letter
UPPER_ACCENT = 11.2       # bottom of an accent on a capital


def accent(kind, cx, y0):
    if kind == "grave":
        return [[(cx - 1.0, y0 + 2.0), (cx + 0.6, y0)]]
    if kind == "acute":
        return [[(cx - 0.6, y0), (cx + 1.0, y0 + 2.0)]]
    if kind == "circumflex":
        return [[(cx - 1.6, y0), (cx, y0 + 1.7), (cx + 1.6, y0)]]
    if kind == "caron":
        return [[(cx - 1.6, y0 + 1.7), (cx, y0), (cx + 1.6, y0 + 1.7)]]
    if kind == "tilde":
        return [[(cx - 2.0, y0 + 0.3), (cx - 1.1, y0 + 1.3), (cx + 1.1, y0 + 0.4),
                 (cx + 2.0, y0 + 1.4)]]
    if kind == "diaeresis":
        return dot(cx - 1.3, y0 + 0.6) + dot(cx + 1.3, y0 + 0.6)
    if kind == "ring":
        return polygon(cx, y0 + 1.1, 1.1, 1.1, 5)
    if kind == "cedilla":
        return [[(cx + 0.1, 0.0), (cx - 0.1, -1.0), (cx + 0.8, -1.3),
                 (cx + 1.0, -2.0), (cx + 0.3, -2.5), (cx - 0.8, -2.4)]]
    raise ValueError(f"unknown accent {kind!r}")


def dot(cx, cy):
    """A dot as the Hershey simplex period draws it: a small diamond."""
    r = 1.0 * S
    return [[(cx, cy + r), (cx - r, cy), (cx, cy - r), (cx + r, cy), (cx, cy + r)]]


# ----------------------------------------------------------------------------
# Fitting a glyph into 20 points

def key(p):
    """Points closer than 1e-4 units are the same node."""
    return (round(p[0] * 10000), round(p[1] * 10000))


def seg_distance(p, a, b):
    """Distance of p from segment ab, and the parameter of its projection."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    length2 = dx * dx + dy * dy
    if length2 == 0.0:
        return math.hypot(p[0] - a[0], p[1] - a[1]), 0.0
    t = ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length2
    tc = max(0.0, min(1.0, t))
    return math.hypot(p[0] - a[0] - tc * dx, p[1] - a[1] - tc * dy), t


def segments_of(strokes):
    """Unique segments of the strokes, split where a stroke ends on another
    one (a T-junction), so that strokes meeting there can be chained."""
    segs = []
    for s in strokes:
        for a, b in zip(s, s[1:]):
            if key(a) != key(b):
                segs.append((a, b))
    ends = [s[0] for s in strokes] + [s[-1] for s in strokes]
    changed = True
    while changed:
        changed = False
        for p in ends:
            for i, (a, b) in enumerate(segs):
                if key(p) in (key(a), key(b)):
                    continue
                d, t = seg_distance(p, a, b)
                if d < 1e-6 and 0.0 < t < 1.0:
                    segs[i:i + 1] = [(a, p), (p, b)]
                    changed = True
                    break
    return unique_segments(segs)


def graph(segs):
    nodes, adj = {}, {}
    for i, (a, b) in enumerate(segs):
        ka, kb = key(a), key(b)
        nodes[ka], nodes[kb] = a, b
        adj.setdefault(ka, []).append((i, kb))
        adj.setdefault(kb, []).append((i, ka))
    return nodes, adj


def turn_angle(prev, p, nxt):
    a1 = math.atan2(p[1] - prev[1], p[0] - prev[0])
    a2 = math.atan2(nxt[1] - p[1], nxt[0] - p[0])
    d = abs(a2 - a1) % (2 * math.pi)
    return min(d, 2 * math.pi - d)


def paths_of(segs):
    """Split the drawing into paths between junctions and free ends (nodes of
    degree other than 2); closed loops without such nodes start at their
    sharpest corner.  Each path is a list of points."""
    nodes, adj = graph(segs)
    used = set()
    paths = []

    def walk(start, first_edge, first_next):
        path = [nodes[start]]
        used.add(first_edge)
        cur = first_next
        path.append(nodes[cur])
        while len(adj[cur]) == 2 and cur != start:
            nxt = [(e, n) for e, n in adj[cur] if e not in used]
            if not nxt:
                break
            e, n = nxt[0]
            used.add(e)
            cur = n
            path.append(nodes[cur])
        return path

    for k in sorted(nodes):
        if len(adj[k]) != 2:
            for e, n in adj[k]:
                if e not in used:
                    paths.append(walk(k, e, n))
    for i in range(len(segs)):
        if i in used:
            continue
        # a pure loop: find its nodes, start at the sharpest corner
        loop_start = key(segs[i][0])
        loop = walk(loop_start, i, key(segs[i][1]))
        for e, _ in adj[loop_start]:
            used.add(e)
        pts = loop[:-1]
        if is_dot(loop):
            # a dot shrinks to the stroke from its top to its bottom
            best = max(range(len(pts)), key=lambda j: (pts[j][1], -pts[j][0]))
        else:
            best = max(range(len(pts)), key=lambda j: turn_angle(
                pts[j - 1], pts[j], pts[(j + 1) % len(pts)]))
        pts = pts[best:] + pts[:best]
        paths.append(pts + [pts[0]])
    return paths


def pen_paths(segs):
    """Cover every segment exactly once with the fewest pen paths: each
    connected part needs one path per pair of odd-degree nodes (at least one).
    Odd nodes are paired by invisible moves, an Euler circuit is walked, and
    it is cut at those moves."""
    nodes, adj = graph(segs)
    edges = [(key(a), key(b), True) for a, b in segs]
    seen = set()
    result = []
    for start in sorted(nodes, key=lambda k: (nodes[k][0], nodes[k][1])):
        if start in seen:
            continue
        comp, stack = [], [start]
        seen.add(start)
        while stack:
            v = stack.pop()
            comp.append(v)
            for _, n in adj[v]:
                if n not in seen:
                    seen.add(n)
                    stack.append(n)
        local = {v: list(adj[v]) for v in comp}
        odd = sorted((v for v in comp if len(adj[v]) % 2),
                     key=lambda k: (nodes[k][0], nodes[k][1]))
        while odd:
            u = odd.pop(0)
            j = min(range(len(odd)), key=lambda i: math.hypot(
                nodes[odd[i]][0] - nodes[u][0], nodes[odd[i]][1] - nodes[u][1]))
            v = odd.pop(j)
            edges.append((u, v, False))
            eid = len(edges) - 1
            local[u].append((eid, v))
            local[v].append((eid, u))
        # Hierholzer: the circuit as (node, edge that reached it).  At each
        # node the walk goes on along the straightest unused real edge, so
        # that runs through a junction stay straight and can be merged.
        first = min(comp, key=lambda k: (nodes[k][0], nodes[k][1]))
        used = set()
        stack, circuit = [(first, None)], []
        while stack:
            v, came = stack[-1]
            free = [(e, w) for e, w in local[v] if e not in used]
            if not free:
                circuit.append(stack.pop())
                continue

            def preference(item):
                e, w = item
                real = edges[e][2]
                if came is None or not edges[came][2]:
                    return (not real, 0.0)
                u = edges[came][0] if edges[came][1] == v else edges[came][1]
                return (not real, turn_angle(nodes[u], nodes[v], nodes[w]))

            e, w = min(free, key=preference)
            used.add(e)
            stack.append((w, e))
        circuit.reverse()
        # Rotate the closed walk to start where its first invisible move
        # arrives (and so end where that move leaves, dropping it).
        virtual = [i for i, (_, e) in enumerate(circuit)
                   if e is not None and not edges[e][2]]
        if virtual:
            i = virtual[0]
            circuit = [(circuit[i][0], None)] + circuit[i + 1:] + circuit[1:i]
        trail = [nodes[circuit[0][0]]]
        for v, e in circuit[1:]:
            if e is not None and not edges[e][2]:
                if len(trail) > 1:
                    result.append(trail)
                trail = [nodes[v]]
            else:
                trail.append(nodes[v])
        if len(trail) > 1:
            result.append(trail)
    return [straighten(t) for t in result]


def straighten(trail):
    """Drop the points where a pen path runs straight on (a junction that
    another path starts from), which draws the same lines."""
    out = [trail[0]]
    for j in range(1, len(trail) - 1):
        d, t = seg_distance(trail[j], out[-1], trail[j + 1])
        if not (d < 1e-6 and 0.0 < t < 1.0):
            out.append(trail[j])
    out.append(trail[-1])
    return out


def points_needed(paths):
    """Points of a record for these pen paths: the points, one pen-up between
    paths, and the end mark."""
    return sum(len(p) for p in paths) + len(paths) - 1 + 1 if paths else 1


DOT_SIZE = 1.2          # a closed stroke no larger than this is a dot
DOT_WEIGHT = 0.3        # dots give way to the outline of the letter
USELESS = 0.005         # a point closer than this to its chord adds nothing


def is_dot(stroke):
    x0, y0, x1, y1 = bbox([stroke])
    return key(stroke[0]) == key(stroke[-1]) and max(x1 - x0, y1 - y0) <= DOT_SIZE


def unique_segments(segs):
    seen, out = set(), []
    for a, b in segs:
        k = frozenset((key(a), key(b)))
        if key(a) != key(b) and k not in seen:
            seen.add(k)
            out.append((a, b))
    return out


def fit(strokes, name):
    """The glyph as pen paths within the 20 points, and the largest distance
    of a dropped point from the line that replaces it (font units).

    Douglas-Peucker with a point budget: each path between junctions starts
    as its end points (a closed loop as its start and farthest point) and the
    point farthest from its chord is put back, over the whole glyph, as long
    as the record has room.  A dot that gets no room stays a short tick."""
    if not strokes:
        return [], 0.0
    paths = paths_of(segments_of(strokes))
    kept, weight = [], []
    for p in paths:
        if key(p[0]) == key(p[-1]) and len(p) > 2:
            far = max(range(1, len(p) - 1),
                      key=lambda j: math.hypot(p[j][0] - p[0][0], p[j][1] - p[0][1]))
            kept.append([0, far, len(p) - 1])
        else:
            kept.append([0, len(p) - 1])
        weight.append(DOT_WEIGHT if is_dot(p) else 1.0)

    def drawn():
        segs = []
        for p, ks in zip(paths, kept):
            segs.extend((p[i], p[j]) for i, j in zip(ks, ks[1:]))
        return pen_paths(unique_segments(segs))

    def candidates():
        """(weighted distance, distance, path, point) of each dropped point."""
        out = []
        for n, (p, ks) in enumerate(zip(paths, kept)):
            for i, j in zip(ks, ks[1:]):
                for k in range(i + 1, j):
                    d, _ = seg_distance(p[k], p[i], p[j])
                    out.append((d * weight[n], d, n, k))
        return out

    if points_needed(drawn()) > MAX_POINTS:
        raise ValueError(f"glyph {name} does not fit in {MAX_POINTS} points")
    initial = [list(ks) for ks in kept]
    dots = [n for n, w in enumerate(weight) if w == DOT_WEIGHT]

    def grow(locked):
        rejected = set()
        while True:
            options = [c for c in candidates()
                       if c[1] > USELESS and c[2] not in locked
                       and (c[2], c[3]) not in rejected]
            if not options:
                return
            _, _, n, k = max(options)
            kept[n].append(k)
            kept[n].sort()
            if points_needed(drawn()) > MAX_POINTS:
                kept[n].remove(k)
                rejected.add((n, k))

    grow(set())
    if len({len(kept[n]) for n in dots}) > 1:
        # some dots got their outline and some did not: all stay ticks
        kept[:] = [list(ks) for ks in initial]
        grow(set(dots))
    error = max((c[1] for c in candidates()), default=0.0)
    return drawn(), error


# ----------------------------------------------------------------------------
# The glyph set

def build_glyphs(hershey_dir):
    simplex = read_jhf(os.path.join(hershey_dir, "futural.jhf"))
    maths = read_jhf(os.path.join(hershey_dir, "mathlow.jhf"))

    def F(ch):
        return to_font(simplex[ord(ch) - 32])

    def M(index):
        return to_font(maths[index])

    g = {}
    for code in range(33, 127):
        g[code] = F(chr(code))

    # Overrides for legibility in drawings.
    g[ord("-")] = hs("NRVR")                       # hyphen and minus, short
    # the period and comma of the source float above the line: set them on it
    for ch in ".,":
        g[ord(ch)] = move(F(ch), 0.0, -3 * S)
    for ch in ":;":
        upper_dot, *rest = F(ch)
        g[ord(ch)] = [upper_dot] + move(rest, 0.0, -3 * S)
    g[ord("%")] = ([[(4.3, 10.0), (-4.3, 0.0)]] +
                   polygon(-2.6, 8.3, 1.3, 1.6, 6) + polygon(2.6, 1.7, 1.3, 1.6, 6))
    g[ord("I")] = hs("RFR[|OFUF|O[U[")              # serifs: not an l
    g[ord("0")] = scale(F("0"), 0.8, 1.0)            # narrow zero: not an O
    g[ord("{")] = hs("TBRCQEQPORQTQ`RaTb")           # single-line braces
    g[ord("}")] = hs("PBRCSESPURSTS`RaPb")
    g[ord("~")] = to_font([simplex[ord("~") - 32][0]])   # one of its two lines
    g[ord("@")] = hershey([
        [(3.25, 1), (4, -4), (0, -5), (-3, -3), (-3, 1), (0, 3), (3.25, 1),
         (3, 3), (6, 4), (9, 2), (10, -3), (7, -9), (1, -11), (-5, -10),
         (-9, -6), (-10, 0), (-7, 6), (-2, 9), (4, 8)]])

    lower = {c: F(c) for c in "abcdefghijklmnopqrstuvwxyz"}
    upper = {c: F(c) for c in "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}
    lower["i"] = hs("RMR[")                           # dotless, for accents
    upper["I"] = g[ord("I")]

    def composed(base, kind, is_upper):
        cx = centre_x(base)
        y0 = UPPER_ACCENT if is_upper else LOWER_ACCENT
        if kind == "cedilla":
            return base + accent(kind, cx, 0.0)
        return base + accent(kind, cx, y0)

    letters = {
        "À": ("A", "grave"), "Á": ("A", "acute"), "Â": ("A", "circumflex"),
        "Ã": ("A", "tilde"), "Ä": ("A", "diaeresis"), "Å": ("A", "ring"),
        "Ç": ("C", "cedilla"),
        "È": ("E", "grave"), "É": ("E", "acute"), "Ê": ("E", "circumflex"),
        "Ë": ("E", "diaeresis"),
        "Ì": ("I", "grave"), "Í": ("I", "acute"), "Î": ("I", "circumflex"),
        "Ï": ("I", "diaeresis"),
        "Ñ": ("N", "tilde"),
        "Ò": ("O", "grave"), "Ó": ("O", "acute"), "Ô": ("O", "circumflex"),
        "Õ": ("O", "tilde"), "Ö": ("O", "diaeresis"),
        "Ù": ("U", "grave"), "Ú": ("U", "acute"), "Û": ("U", "circumflex"),
        "Ü": ("U", "diaeresis"),
        "Ý": ("Y", "acute"), "Š": ("S", "caron"), "Ž": ("Z", "caron"),
        "Ÿ": ("Y", "diaeresis"),
    }
    for ch, (base, kind) in letters.items():
        g[cp1252(ch)] = composed(upper[base], kind, True)
        g[cp1252(ch.lower())] = composed(lower[base.lower()], kind, False)

    # Letters of their own.
    g[cp1252("Ø")] = F("O") + hs("I][D")
    g[cp1252("ø")] = F("o") + hs("K\\ZL")
    g[cp1252("Æ")] = hs("I[RF|RFZF|RFR[Z[|RPXP|LTRT")
    g[cp1252("æ")] = scale(hershey([
        [(-9, -3), (-7, -5), (-3, -5), (0, -2), (0, 1), (0, 6)],
        [(0, 1), (-5, 1), (-8, 2), (-9, 5), (-8, 8), (-5, 9), (-2, 8), (0, 6)],
        [(0, 1), (10, 1), (9, -3), (6, -5), (3, -5), (0, -2)],
        [(0, 6), (3, 8), (7, 9), (10, 6)]]), 0.8, 1.0)
    g[cp1252("Œ")] = hs("RFPFNGLIKKJNJSKVLXNZP[R[|RFR[|RFZF|RPXP|R[Z[")
    g[cp1252("œ")] = scale(hershey([
        [(0, -1), (-2, -4), (-5, -5), (-8, -4), (-10, -1), (-10, 4), (-8, 8),
         (-5, 9), (-2, 8), (0, 5)],
        [(0, -1), (0, 1), (0, 5)],
        [(0, 1), (10, 1), (9, -3), (6, -5), (3, -5), (0, -1)],
        [(0, 5), (3, 8), (7, 9), (10, 6)]]), 0.8, 1.0)
    g[cp1252("Ð")] = F("D") + hs("GPOP")
    g[cp1252("ð")] = hershey([
        [(-3, -12), (1, -9), (4, -6), (6, -2), (7, 2), (6, 6), (4, 8), (1, 9),
         (-2, 9), (-5, 7), (-6, 4), (-6, 1), (-4, -2), (-1, -3), (2, -3), (6, -2)],
        [(-1, -7), (4, -10)]])
    g[cp1252("Þ")] = hs("KFK[|KKTKWLXMYOYRXTWUTVKV")
    g[cp1252("þ")] = hs("LFLb|LPNNPMSMUNWPXSXUWXUZS[P[NZLX")
    g[cp1252("ß")] = hs("L[LKMHOFRFTGUIUKTMQNTOVQWTWVVYTZR[P[")
    g[cp1252("µ")] = hs("MMMb|MWNZP[S[UZXW|XMX[")

    # Punctuation and signs.
    comma = g[ord(",")]
    period = g[ord(".")]
    quote_close = F("'")
    quote_open = move(F("`"), 0.0, 5 * S)
    g[cp1252("€")] = scale(F("C"), 0.9) + hs("GOTO|GUTU")
    g[cp1252("‚")] = comma
    g[cp1252("ƒ")] = hs("WFUFSGRJR]QaOb|OMVM")
    g[cp1252("„")] = comma + move(comma, 4 * S, 0)
    g[cp1252("…")] = period + move(period, 5 * S, 0) + move(period, 10 * S, 0)
    g[cp1252("†")] = hs("RFR[|MLWL")
    g[cp1252("‡")] = hs("RFR[|MLWL|MUWU")
    g[cp1252("ˆ")] = accent("circumflex", 0.0, LOWER_ACCENT)
    # slash and three small rings; the two lower rings touch to share a path
    g[cp1252("‰")] = ([[(3.5, 10.0), (-3.5, 0.0)]] +
                      polygon(-2.6, 8.4, 1.1, 1.4, 4) +
                      polygon(1.3, 1.5, 1.1, 1.4, 4, 0.0) +
                      polygon(3.5, 1.5, 1.1, 1.4, 4, 180.0))
    g[cp1252("‹")] = hs("UNPSUX")
    g[cp1252("›")] = hs("PNUSPX")
    g[cp1252("‘")] = quote_open
    g[cp1252("’")] = quote_close
    g[cp1252("“")] = quote_open + move(quote_open, 4 * S, 0)
    g[cp1252("”")] = quote_close + move(quote_close, 4 * S, 0)
    g[cp1252("•")] = polygon(0, 3.8, 1.6, 1.6, 8) + polygon(0, 3.8, 0.8, 0.8, 6)
    g[cp1252("–")] = hs("IR[R")
    g[cp1252("—")] = hs("ER_R")
    g[cp1252("˜")] = accent("tilde", 0.0, LOWER_ACCENT)
    g[cp1252("™")] = hs("IFOF|LFLN|QNQFUNYFYN")
    g[cp1252("¡")] = move(turn_over(F("!"), 0.0), 0.0, X_HEIGHT + 0.5 * S)
    g[cp1252("¢")] = F("c") + hs("RKR]")
    g[cp1252("£")] = hs("XIWGUFRFPGOIO[|L[Y[|LPTP")
    g[cp1252("¤")] = currency()
    g[cp1252("¥")] = hs("JFRPR[|ZFRP|MRWR|MVWV")
    g[cp1252("¦")] = hs("RBRN|RVRb")
    g[cp1252("§")] = hershey([
        [(4, -9), (3, -11), (1, -12), (-1, -12), (-3, -11), (-4, -9), (-3, -7),
         (3, -3), (4, -1), (3, 1), (1, 2)],
        [(-1, -4), (-3, -3), (-4, -1), (-3, 1), (3, 5), (4, 7), (3, 9), (1, 10),
         (-1, 10), (-3, 9), (-4, 7)]])
    g[cp1252("¨")] = accent("diaeresis", 0.0, LOWER_ACCENT)
    g[cp1252("©")] = polygon(0, 5, 5.2, 5.2, 10) + arc(0, 5, 2.3, 2.6, 45, 315, 6)
    g[cp1252("ª")] = move(scale(lower["a"], 0.55), 0, 5.6) + hs("NQVQ")
    g[cp1252("«")] = hs("SNOSSX|XNTSXX")
    g[cp1252("¬")] = hs("IOZOZT")
    g[0xAD] = g[ord("-")]                            # soft hyphen
    # the R's leg starts where its bowl meets the stem: one pen path
    g[cp1252("®")] = polygon(0, 5, 5.2, 5.2, 10) + [
        [(-1.6, 2.4), (-1.6, 5.1), (-1.6, 7.6), (1.0, 7.6), (1.6, 6.9),
         (1.6, 5.8), (1.0, 5.1), (-1.6, 5.1), (1.8, 2.4)]]
    g[cp1252("¯")] = hs("LDXD")
    g[cp1252("°")] = M(64)
    g[cp1252("±")] = hs("RKRW|KQYQ|K[Y[")        # the bar clear of the plus
    g[cp1252("²")] = superscript(F("2"))
    g[cp1252("³")] = superscript(F("3"))
    g[cp1252("´")] = accent("acute", 0.0, LOWER_ACCENT)
    g[cp1252("¶")] = hs("TFT[|XFX[|XFPFNGMHLJLMMONPPQTQ")
    g[cp1252("·")] = move(period, 0, X_HEIGHT / 2 - S)   # centred on the body
    g[cp1252("¸")] = accent("cedilla", 0.0, 0.0)
    g[cp1252("¹")] = superscript(F("1"))
    g[cp1252("º")] = move(scale(lower["o"], 0.55), 0, 5.6) + hs("NQVQ")
    g[cp1252("»")] = hs("ONSSOX|TNXSTX")
    g[cp1252("¼")] = fraction("1", "4", F)
    g[cp1252("½")] = fraction("1", "2", F)
    g[cp1252("¾")] = fraction("3", "4", F)
    g[cp1252("¿")] = move(turn_over(F("?"), 0.0), 0.0, X_HEIGHT + 0.5 * S)
    g[cp1252("×")] = M(3)
    g[cp1252("÷")] = M(88)
    return g


def hershey(strokes):
    """Strokes of our own given as Hershey coordinates (y down, baseline 9)."""
    return to_font(strokes)


def arc(cx, cy, rx, ry, a0, a1, n):
    """An open arc of n points from angle a0 to a1 (degrees)."""
    return [[(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * k / (n - 1))),
              cy + ry * math.sin(math.radians(a0 + (a1 - a0) * k / (n - 1))))
             for k in range(n)]]


def currency():
    """A ring with four ticks on its diagonals."""
    cx, cy, r = 0.0, 4.3, 2.2
    ring = polygon(cx, cy, r, r, 8, 45.0)
    ticks = []
    for k in range(4):
        a = math.radians(45.0 + 90.0 * k)
        ticks.append([(cx + r * math.cos(a), cy + r * math.sin(a)),
                      (cx + 1.5 * r * math.cos(a), cy + 1.5 * r * math.sin(a))])
    return ring + ticks


def superscript(base):
    """A digit at about half size, its top at the capital height."""
    small = scale(base, 0.55)
    _, _, _, top = bbox(small)
    return move(small, 0.0, CAP - top)


def fraction(num, den, F):
    top = move(scale(F(num), 0.45), -2.5, 0.0)
    _, _, _, t = bbox(top)
    top = move(top, 0.0, CAP - t)
    bottom = move(scale(F(den), 0.45), 2.8, 0.0)
    slash = [[(-3.2, 0.0), (3.6, CAP)]]
    return top + slash + bottom


def cp1252(ch):
    return ch.encode("cp1252")[0]


# ----------------------------------------------------------------------------
# The file

def glyph_points(paths):
    """The record's point list: paths separated by pen-up marks, then the end
    mark.  X is shifted so the leftmost point is at 0; values are rounded to
    hundredths of a unit."""
    if not paths:
        return [(END, 0.0)]
    x0 = min(p[0] for path in paths for p in path)
    pts = []
    for i, path in enumerate(paths):
        if i:
            pts.append((PEN_UP, 0.0))
        for x, y in path:
            # hundredths are plenty; "+ 0.0" turns -0.0 into 0.0
            pts.append((round(x - x0, 2) + 0.0, round(y, 2) + 0.0))
    pts.append((END, 0.0))
    return pts


def encode_record(code, pts):
    if len(pts) > MAX_POINTS:
        raise ValueError(f"character {code}: {len(pts)} points, at most {MAX_POINTS}")
    xs = [p[0] for p in pts] + [END] * (MAX_POINTS - len(pts))
    ys = [p[1] for p in pts] + [0.0] * (MAX_POINTS - len(pts))
    try:
        uni = bytes([code]).decode("cp1252")
        label = f"{code:3d} U+{ord(uni):04X}"
    except UnicodeDecodeError:
        label = f"{code:3d}"
    rec = label.ljust(16).encode("ascii")
    rec += struct.pack("<h", len(pts))
    rec += struct.pack("<20f", *xs) + struct.pack("<20f", *ys)
    rec += b" " * 7
    assert len(rec) == RECORD_SIZE
    return rec


def build_font(hershey_dir):
    glyphs = build_glyphs(hershey_dir)
    records, report = [], []
    for code in range(1, RECORDS + 1):
        strokes = glyphs.get(code, [])
        paths, eps = fit(strokes, f"{code}")
        pts = glyph_points(paths)
        for x, y in pts:
            if x in (PEN_UP, END):
                continue
            if not (MIN_COORD <= x <= MAX_COORD and MIN_COORD <= y <= MAX_COORD):
                raise ValueError(f"character {code}: point ({x}, {y}) outside "
                                 f"{MIN_COORD}..{MAX_COORD}")
        records.append(encode_record(code, pts))
        if strokes:
            report.append((code, len(pts), eps))
    return b"".join(records), report


# ----------------------------------------------------------------------------
# Reading the file back and drawing the sample

def read_font(data):
    """Glyphs as the program reads them: for each record, the strokes drawn
    and the glyph width."""
    glyphs = {}
    for code in range(1, len(data) // RECORD_SIZE + 1):
        rec = data[(code - 1) * RECORD_SIZE:code * RECORD_SIZE]
        xs = struct.unpack_from("<20f", rec, 18)
        ys = struct.unpack_from("<20f", rec, 98)
        strokes, pen_down, width = [], False, 0.0
        for x, y in zip(xs, ys):
            if x == END:
                break
            if x == PEN_UP:
                pen_down = False
                continue
            width = max(width, x)
            if pen_down:
                strokes[-1].append((x, y))
            else:
                strokes.append([(x, y)])
                pen_down = True
        glyphs[code] = ([s for s in strokes if len(s) > 1], width)
    return glyphs


class Canvas:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.pix = bytearray([255]) * (width * height)

    def line(self, x0, y0, x1, y1, half):
        """An antialiased segment of half-width `half` pixels."""
        xa = max(0, int(min(x0, x1) - half - 1))
        xb = min(self.w - 1, int(max(x0, x1) + half + 1))
        ya = max(0, int(min(y0, y1) - half - 1))
        yb = min(self.h - 1, int(max(y0, y1) + half + 1))
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy
        for y in range(ya, yb + 1):
            py = y + 0.5 - y0
            row = y * self.w
            for x in range(xa, xb + 1):
                px = x + 0.5 - x0
                t = 0.0 if length2 == 0 else (px * dx + py * dy) / length2
                t = 0.0 if t < 0 else 1.0 if t > 1 else t
                d = math.hypot(px - t * dx, py - t * dy)
                cover = half + 0.5 - d
                if cover > 0:
                    v = int(255 * (1 - min(1.0, cover)))
                    if v < self.pix[row + x]:
                        self.pix[row + x] = v

    def text(self, font, x, y, text, height, half=None):
        """Draws text with its baseline at pixel row y, by the reading rules:
        scale height/10, advance width + 3.3 (width 0 counts 3.3)."""
        s = height / CAP
        half = max(0.5, height / 40) if half is None else half
        pen = x
        for ch in text.lstrip(" ").encode("cp1252"):
            strokes, width = font.get(ch, ([], 0.0))
            for st in strokes:
                for (ax, ay), (bx, by) in zip(st, st[1:]):
                    self.line(pen + ax * s, y - ay * s, pen + bx * s, y - by * s, half)
            w = width * s if width > 0 else SPACING * s
            pen += w + SPACING * s

    def png(self):
        raw = b"".join(b"\0" + bytes(self.pix[r * self.w:(r + 1) * self.w])
                       for r in range(self.h))

        def chunk(tag, body):
            return (struct.pack(">I", len(body)) + tag + body +
                    struct.pack(">I", zlib.crc32(tag + body) & 0xFFFFFFFF))

        return (b"\x89PNG\r\n\x1a\n" +
                chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 0, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) +
                chunk(b"IEND", b""))


LABELS = ["12ø16   L=350", "Pos. 3", "Staffe ø8/20", "±0.00", "30x50",
          "Sezione A-A", "Rck 300 - B450C", "àèéìòù ÀÈÉÌÒÙ °²³"]


def text_length(font, text, height):
    """Length of a text in pixels, by the same advance rule as drawing it."""
    s = height / CAP
    total = 0.0
    for ch in text.lstrip(" ").encode("cp1252"):
        width = font.get(ch, ([], 0.0))[1] * s
        total += (width if width > 0 else SPACING * s) + SPACING * s
    return total


def render_sample(data):
    """Every glyph of the file, a row per 32 codes, then drawing labels at
    three sizes (capitals 36, 20 and 12 pixels high)."""
    font = read_font(data)
    width, margin = 1500, 20
    ops = []            # (x, baseline y, text, height)
    y = 60
    for start in range(32, 256, 32):
        codes = bytes(c for c in range(start, start + 32)
                      if font[c][0] or c in (32, 160))
        ops.append((margin, y, f"{start}-{start + 31}", 14))
        ops.append((150, y, codes.decode("cp1252"), 36))
        y += 66
    y += 20
    for height in (36, 20, 12):
        x, line_y = margin, y + height
        for label in LABELS:
            length = text_length(font, label, height)
            if x + length > width - margin:
                x, line_y = margin, line_y + height * 2.2
            ops.append((x, line_y, label, height))
            x += length + height * 2
        y = line_y + height * 1.6
    canvas = Canvas(width, int(y + margin))
    for x, base, text, height in ops:
        canvas.text(font, x, base, text, height)
    return canvas.png()


# ----------------------------------------------------------------------------

def write_file(path, data):
    with open(path + ".tmp", "wb") as f:
        f.write(data)
    os.replace(path + ".tmp", path)


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--hershey", default="/usr/share/hershey-fonts",
                    help="folder of the Hershey .jhf files")
    ap.add_argument("--out", default=os.path.join(REPO, "data", "Font.VET"))
    ap.add_argument("--sample", default=os.path.join(REPO, "docs", "font-sample.png"))
    args = ap.parse_args(argv)
    if not os.path.isfile(os.path.join(args.hershey, "futural.jhf")):
        sys.exit(f"no futural.jhf in {args.hershey}: "
                 "install hershey-fonts-data or give --hershey")
    data, report = build_font(args.hershey)
    write_file(args.out, data)
    sample = render_sample(data)
    write_file(args.sample, sample)
    code, points, error = max(report, key=lambda r: r[2])
    print(f"{args.out}: {len(data) // RECORD_SIZE} records, {len(report)} glyphs; "
          f"coarsest: code {code}, off by up to {error:.2f} units")
    print(f"{args.sample}: sample")


if __name__ == "__main__":
    main(sys.argv[1:])
