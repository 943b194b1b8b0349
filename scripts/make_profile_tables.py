#!/usr/bin/env python3
"""Profile tables of the I and H families and their expected section constants.

Writes, from the public dimension tables of the rolled series (read as data only: a literal
parser on each `parameters` dictionary, a regular expression on the two C# files; nothing of
them is imported or run):

    data/profili/ipe.csv ipn.csv hea.csv heb.csv hem.csv   (dimensions in cm)
    data/profili/README and the two licences beside them

and, for every row of every I and H table in data/profili/ (the generated ones and those
transcribed by hand), tests/data/profili_attesi.csv: A, Iy, Iz, Wel,y, Wel,z, Wpl,y, Wpl,z,
iy, iz from the outline with finely divided fillet arcs, It and Iw by the closed forms the
program uses. Exits non-zero when a row disagrees with the published catalogue values, with
a tabulated example row, or with the mass its caption gives.

The other families (asymmetric welded HSD, channels, angles, tees, rails, tubes) are measured on
their outlines too: hsd.csv is expanded from its run table hsd_serie.csv, the others are read as
transcribed; their rows join the expected file with the outline's centroid (yG above its lowest
point, xG right of its leftmost). Exits non-zero when a tabulated centroid distance is more than
0.02 cm from the outline's, an HSD caption's mass is more than 3 % from 0.785·A (two known
quirks aside), the HSD items are out of order, or the deck table breaks its own rules.

    make_profile_tables.py            write the files
    make_profile_tables.py --check    write into a temporary folder and compare
"""

import argparse
import ast
import csv
import filecmp
import math
import os
import re
import shutil
import struct
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def default_sources():
    """The profile source folder beside the repository (a clone's or a worktree's), or None."""
    for cand in (os.path.join(ROOT, '..', 'shared', 'profiles'),
                 os.path.join(ROOT, '..', '..', 'shared', 'profiles')):
        if os.path.isdir(cand):
            return os.path.abspath(cand)
    return None


# Files per family: key word, file, kind ('I' parallel flanges, 'IPN' tapered, 'S' welded)
FAMIGLIE = [
    ('IPE', 'ipe', 'I'), ('IPN', 'ipn', 'IPN'), ('IPEA', 'ipea', 'I'), ('IPEO', 'ipeo', 'I'),
    ('IPEX', 'ipex', 'I'), ('HEA', 'hea', 'I'), ('HEAnon', 'heanon', 'I'), ('HEB', 'heb', 'I'),
    ('HEBnon', 'hebnon', 'I'), ('HEM', 'hem', 'I'), ('HEMnon', 'hemnon', 'I'), ('HD', 'hd', 'I'),
    ('HEAA', 'heaa', 'I'), ('HEX', 'hex', 'I'), ('HL', 'hl', 'I'), ('HP', 'hp', 'I'),
    ('UB', 'ub', 'I'), ('UC', 'uc', 'I'), ('W', 'w', 'I'),
    ('ISE', 'ise', 'S'), ('HSA', 'hsa', 'S'), ('HSE', 'hse', 'S'), ('HSH', 'hsh', 'S'),
    ('HSL', 'hsl', 'S'), ('HSU', 'hsu', 'S'),
]

IPE_SIZES = [80, 100, 120, 140, 160, 180, 200, 220, 240, 270, 300, 330, 360, 400, 450, 500, 550, 600]
IPN_SIZES = [80, 100, 120, 140, 160, 180, 200, 220, 240, 250, 260, 280, 300, 320, 340, 360, 380,
             400, 425, 450, 475, 500, 550, 600]
HE_SIZES = [100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320, 340, 360, 400, 450, 500,
            550, 600]

# Neither source has IPN 250: the row of the tabulated example (cm).
IPN_250 = (25.0, 11.0, 0.9, 1.36, 0.54)

# Example rows as tabulated (h, b, tw, tf, r or r2; cm): the generated rows must equal them.
ESEMPI = {
    ('IPE', 'IPE 80'): (8, 4.6, 0.38, 0.52, 0.5),
    ('IPE', 'IPE 300'): (30, 15, 0.71, 1.07, 1.5),
    ('IPE', 'IPE 600'): (60, 22, 1.2, 1.9, 2.4),
    ('IPN', 'IPN 80'): (8, 4.2, 0.39, 0.59, 0.23),
    ('IPN', 'IPN 200'): (20, 9, 0.75, 1.13, 0.45),
    ('IPN', 'IPN 250'): (25, 11, 0.9, 1.36, 0.54),
    ('IPN', 'IPN 300'): (30, 12.5, 1.08, 1.62, 0.65),
    ('IPN', 'IPN 600'): (60, 21.5, 2.16, 3.24, 1.3),
    ('IPE', 'IPE 200'): (20, 10, 0.56, 0.85, 1.2),
    ('HEA', 'HEA 100'): (9.6, 10, 0.5, 0.8, 1.2),
    ('HEA', 'HEA 600'): (59, 30, 1.3, 2.5, 2.7),
    ('HEB', 'HEB 300'): (30, 30, 1.1, 1.9, 2.7),
    ('HEM', 'HEM 280'): (31, 28.8, 1.85, 3.3, 2.4),
    ('HEM', 'HEM 300'): (34, 31, 2.1, 3.9, 2.7),
    ('HEM', 'HEM 600'): (62, 30.5, 2.1, 4, 2.7),
    ('HD', 'HD 400×1086'): (56.9, 45.4, 7.8, 12.5, 1.5),
    ('HSH', 'HSH 500/223'): (50, 50, 1.4, 2.2, 0.8),
}

# Published catalogue values (cm², cm⁴, cm³, cm, cm⁴, cm⁶).
CATALOGO = {
    ('IPE', 'IPE 200'): dict(A=28.48, Iy=1943, Wely=194.3, Wply=220.6, iy=8.26, It=6.98, Iw=12.99e3),
    ('IPE', 'IPE 300'): dict(A=53.81, Iy=8356, Wely=557.1, Wply=628.4, iy=12.46, It=20.12, Iw=125.9e3),
    ('HEA', 'HEA 200'): dict(A=53.83, Iy=3692, Wely=388.6, Wply=429.5, iy=8.28, It=20.98, Iw=108.0e3),
    ('HEB', 'HEB 300'): dict(A=149.1, Iy=25170, Wely=1678, Wply=1869, iy=12.99, It=185.0, Iw=1688e3),
    ('HEM', 'HEM 300'): dict(A=303.1, Iy=59200, Wely=3482, Wply=4078, iy=13.98, It=1408, Iw=4386e3),
    ('IPN', 'IPN 200'): dict(A=33.4, Iy=2140, Wely=214, Wply=250, Wplz=43.5, Iw=10.52e3),
}

# Rows whose caption mass is not 0.785·A, kept as tabulated.
STRANEZZE = {
    ('HSU', 'HSU 1660/400'): 'the caption mass belongs to a heavier size; 0.785·A gives 352 kg/m',
    ('HSU', 'HSU 1670/483'): 'the caption mass is that of a 60 cm flange; 0.785·A gives 438 kg/m',
}
FAMIGLIE_MASSA = {'HD', 'HP', 'HEX', 'HL', 'HSA', 'HSE', 'HSH', 'HSL', 'HSU', 'UB', 'UC', 'W'}

README = """Profile tables of the "S&ezioni" menus: one file per leaf menu, in menu order.
Columns: voce (item number), didascalia (the caption as shown), h, b, tw, tf and r (the root
radius; for ipn.csv the toe radius r2, the root radius being tw; for the welded families a,
the weld leg). Dimensions in cm, UTF-8, point decimals.

ipe.csv, ipn.csv, hea.csv, heb.csv and hem.csv are written by scripts/make_profile_tables.py
from the millimetre tables of:

- fib-international/structuralcodes (structuralcodes/geometry/profiles/_ipe.py, _he.py,
  _ipn.py; commit a0386546cad932c2458d87f755892e562401be9a), Apache License 2.0: see
  LICENSE-structuralcodes. IPE 80-600, HE A/B/M 100-600, IPN (Euronorm 19-57, 53-62).
- MagmaWorks/Taxonomy (Profiles/CatalogueProfiles/European/Profiles/IPN425.cs, IPN475.cs;
  commit 4db9dc3aae1dcd6b263cfdf1e4bc842b4c38fe38), MIT License: see LICENSE-magmaworks.
  IPN 425 and IPN 475.

IPN 250 is in neither source: its row (25, 11, 0.9, 1.36, 0.54) is the program's own.
IPN 550 keeps the toe radius 11.9 mm of the first source, which is also the makers' value.
The other files are the program's own tables, transcribed by hand, with their own columns:

- hsd_serie.csv, the asymmetric welded I "HSD" as runs of items sharing web depth hw [mm], web
  tw, upper flange bs × ts and lower flange width bi, listing item by item the lower flange
  thickness ti, the caption mass and, where it is not hw/10 + ts + ti, the depth h (items 118,
  132, 293). The script expands it into hsd.csv (487 rows: h, bs, ts, bi, ti, tw). Item 154
  ("HSD 1400/237", 288 kg/m) and item 450 (lower flange 40 cm between neighbours of 45, 358 kg/m
  for "373") keep their captions as tabulated.
- u.csv, unon.csv, upn.csv, upnnon.csv (h, b, t at half the flange, tw, toe radius r2, centroid
  e from the back of the web; flanges sloping at 8 %, root radius t) and uap.csv (h, b, t, tw,
  root radius r1).
- l_uguali.csv, l_uguali_non.csv (r1, r2, e) and l_disuguali.csv, l_disuguali_non.csv (r1, r2,
  ey, ex): legs and thickness are read from the caption, the short leg first.
- t_tondi.csv (h = B, t, r2, r3, e from the flange's outer face) and t_vivi.csv (b, t, e).
- rotaie.csv: the record's columns (h, b, tf, tw, r, r2, r3) and the outline's own (chords per
  arc, head width, foot edge height, flank corners apart, flank top height, head underside depth
  at the web and at the head's side).
- cave_tubi.csv (t; D from the caption), cave_quad.csv (a, t), cave_rett.csv (h, b, t).
- lamiere.csv: one row per deck with its constants, its thicknesses and their captions.

Three tabulated centroid distances disagreed with their own dimensions by more than 0.02 cm and
were set to the outline's: "U 40 x 20" e 0.646 (0.671), "L 100 x 150 x 10" ex 2.34 (2.39, the
published value is 2.34), "T 50" e 1.51 (1.57; the series steps by 0.144).
"""


def f32(x):
    """The value as the program stores it: single precision."""
    return struct.unpack('f', struct.pack('f', float(x)))[0]


def cm(mm):
    return round(mm / 10.0, 4)


def num(x):
    return format(x, 'g')


# ---------------------------------------------------------------- reading the sources

def literal_parameters(path, classe):
    tree = ast.parse(open(path, encoding='utf-8').read())
    for node in ast.walk(tree):
        if isinstance(node, ast.ClassDef) and node.name == classe:
            for st in node.body:
                if (isinstance(st, ast.Assign) and len(st.targets) == 1
                        and isinstance(st.targets[0], ast.Name) and st.targets[0].id == 'parameters'):
                    return ast.literal_eval(st.value)
    raise SystemExit(f'{path}: no parameters dictionary in class {classe}')


def cs_profile(path):
    text = open(path, encoding='utf-8').read()
    val = {}
    for m in re.finditer(r'public Length (\w+) => new Length\(([\d.]+), LengthUnit\.Millimeter\)', text):
        val[m.group(1)] = float(m.group(2))
    try:
        return {'h': val['Height'], 'b': val['Width'], 'tw': val['WebThickness'],
                'tf': val['FlangeThickness'], 'r1': val['FilletRadius'], 'r2': val['ToeRadius']}
    except KeyError as e:
        raise SystemExit(f'{path}: no {e} in the file')


def generated_tables(src):
    sc = os.path.join(src, 'structuralcodes')
    mw = os.path.join(src, 'magmaworks')
    ipe = literal_parameters(os.path.join(sc, '_ipe.py'), 'IPE')
    he = literal_parameters(os.path.join(sc, '_he.py'), 'HE')
    ipn = literal_parameters(os.path.join(sc, '_ipn.py'), 'IPN')
    ipn['IPN425'] = cs_profile(os.path.join(mw, 'IPN425.cs'))
    ipn['IPN475'] = cs_profile(os.path.join(mw, 'IPN475.cs'))
    tables = {}
    tables['ipe'] = [(f'IPE {n}', [cm(ipe[f'IPE{n}'][k]) for k in ('h', 'b', 'tw', 'tf', 'r')])
                     for n in IPE_SIZES]
    rows = []
    for n in IPN_SIZES:
        if n == 250:
            rows.append((f'IPN {n}', list(IPN_250)))
            continue
        p = ipn[f'IPN{n}']
        if abs(p['r1'] - p['tw']) > 1e-9:
            raise SystemExit(f'IPN {n}: root radius {p["r1"]} differs from the web {p["tw"]}')
        rows.append((f'IPN {n}', [cm(p[k]) for k in ('h', 'b', 'tw', 'tf', 'r2')]))
    tables['ipn'] = rows
    for s in 'ABM':
        tables[f'he{s.lower()}'] = [(f'HE{s} {n}', [cm(he[f'HE{s}{n}'][k]) for k in ('h', 'b', 'tw', 'tf', 'r')])
                                    for n in HE_SIZES]
    # The sizes not made in Italy are transcribed; they must agree with the source too.
    extra = {}
    for s in 'ABM':
        extra[f'he{s.lower()}non'] = [(f'HE{s} {n}', [cm(he[f'HE{s}{n}'][k]) for k in ('h', 'b', 'tw', 'tf', 'r')])
                                      for n in (650, 700, 800, 900, 1000)]
    return tables, extra


def write_table(path, rows, last='r'):
    with open(path, 'w', encoding='utf-8', newline='') as f:
        w = csv.writer(f, lineterminator='\n')
        w.writerow(['voce', 'didascalia', 'h', 'b', 'tw', 'tf', last])
        for i, (caption, dims) in enumerate(rows, 1):
            w.writerow([i, caption] + [num(d) for d in dims])


def read_table(path):
    with open(path, encoding='utf-8', newline='') as f:
        r = list(csv.reader(f))
    rows = []
    for n, line in enumerate(r[1:], 1):
        if len(line) != 7 or int(line[0]) != n:
            raise SystemExit(f'{path}: row {n + 1} malformed')
        rows.append((line[1], [float(x) for x in line[2:]]))
    return rows


# ---------------------------------------------------------------- outline and its properties

def rounded_polygon(corners, n_arc):
    """corners: (x, y, radius) counter-clockwise; each corner with a radius becomes an arc of
    n_arc chords tangent to its two sides."""
    out = []
    m = len(corners)
    for i, (x, y, r) in enumerate(corners):
        if r <= 0:
            out.append((x, y))
            continue
        ax, ay, _ = corners[i - 1]
        bx, by, _ = corners[(i + 1) % m]
        ux, uy = ax - x, ay - y
        lu = math.hypot(ux, uy)
        ux, uy = ux / lu, uy / lu
        vx, vy = bx - x, by - y
        lv = math.hypot(vx, vy)
        vx, vy = vx / lv, vy / lv
        phi = math.acos(max(-1.0, min(1.0, ux * vx + uy * vy))) / 2
        d = r / math.tan(phi)
        wx, wy = ux + vx, uy + vy
        lw = math.hypot(wx, wy)
        cx, cy = x + wx / lw * r / math.sin(phi), y + wy / lw * r / math.sin(phi)
        t1 = (x + ux * d - cx, y + uy * d - cy)
        t2 = (x + vx * d - cx, y + vy * d - cy)
        a1 = math.atan2(t1[1], t1[0])
        a2 = math.atan2(t2[1], t2[0])
        da = a2 - a1
        while da > math.pi:
            da -= 2 * math.pi
        while da < -math.pi:
            da += 2 * math.pi
        for k in range(n_arc + 1):
            a = a1 + da * k / n_arc
            out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def outline_I(h, b, tw, tf, r, slope=0.0, r2=0.0, n_arc=64):
    """Doubly symmetric I, centred at the origin, counter-clockwise. With a slope the inner
    flange faces taper: thickness tf at b/4 from the web axis, slope·(x − b/4) less outwards."""
    def t(x):
        return tf - slope * (x - b / 4)
    yb, yt = -h / 2, h / 2
    c = [
        (-b / 2, yb, 0), (b / 2, yb, 0), (b / 2, yb + t(b / 2), r2), (tw / 2, yb + t(tw / 2), r),
        (tw / 2, yt - t(tw / 2), r), (b / 2, yt - t(b / 2), r2), (b / 2, yt, 0), (-b / 2, yt, 0),
        (-b / 2, yt - t(b / 2), r2), (-tw / 2, yt - t(tw / 2), r), (-tw / 2, yb + t(tw / 2), r),
        (-b / 2, yb + t(b / 2), r2),
    ]
    return rounded_polygon(c, n_arc)


def moments(poly):
    """A, ∫y dA, ∫y² dA of a counter-clockwise polygon."""
    a = s = i = 0.0
    n = len(poly)
    for k in range(n):
        x0, y0 = poly[k]
        x1, y1 = poly[(k + 1) % n]
        cr = x0 * y1 - x1 * y0
        a += cr
        s += (y0 + y1) * cr
        i += (y0 * y0 + y0 * y1 + y1 * y1) * cr
    return a / 2, s / 6, i / 12


def clip_below(poly, c):
    """The part of the polygon with y <= c (one half-plane: Sutherland–Hodgman)."""
    out = []
    n = len(poly)
    for k in range(n):
        p, q = poly[k], poly[(k + 1) % n]
        pin, qin = p[1] <= c, q[1] <= c
        if pin:
            out.append(p)
        if pin != qin:
            tt = (c - p[1]) / (q[1] - p[1])
            out.append((p[0] + tt * (q[0] - p[0]), c))
    return out


def plastic_modulus(poly):
    """About the horizontal equal-area axis: ∫|y − c| dA."""
    area, s, _ = moments(poly)
    lo, hi = min(p[1] for p in poly), max(p[1] for p in poly)
    c = s / area
    a_low = moments(clip_below(poly, c))[0]
    if abs(a_low - area / 2) > 1e-12 * area:
        for _ in range(200):
            c = (lo + hi) / 2
            a_low = moments(clip_below(poly, c))[0]
            if a_low < area / 2:
                lo = c
            else:
                hi = c
    al, sl, _ = moments(clip_below(poly, c))
    q_low = sl - c * al
    q_up = (s - sl) - c * (area - al)
    return q_up - q_low


def section_from_outline(poly):
    area, sy, iyy = moments(poly)
    swapped = [(y, -x) for x, y in poly]  # rotated a quarter turn, still counter-clockwise
    _, sz, izz = moments(swapped)
    yc, zc = sy / area, sz / area
    Iy = iyy - area * yc * yc
    Iz = izz - area * zc * zc
    ys = [p[1] for p in poly]
    xs = [p[0] for p in poly]
    wely = Iy / max(max(ys) - yc, yc - min(ys))
    welz = Iz / max(max(xs) + zc, -zc - min(xs))
    return dict(A=area, Iy=Iy, Iz=Iz, Wely=wely, Welz=welz, Wply=plastic_modulus(poly),
                Wplz=plastic_modulus(swapped), iy=math.sqrt(Iy / area), iz=math.sqrt(Iz / area))


# ---------------------------------------------------------------- closed forms of It and Iw

def torsion_rolled(h, b, tw, tf, r):
    d = ((r + tw / 2) ** 2 + (r + tf) ** 2 - r * r) / (2 * r + tf)
    return (2.0 / 3.0 * (b - 0.63 * tf) * tf ** 3 + 1.0 / 3.0 * (h - 2 * tf) * tw ** 3
            + 2 * (tw / tf) * (0.145 + 0.1 * r / tf) * d ** 4)


def warping_parallel(h, b, tf):
    return tf * b ** 3 * (h - tf) ** 2 / 24


def warping_tapered(h, b, tf, s):
    izf = 2 * ((tf + s * b / 4) * (b / 2) ** 3 / 3 - s * (b / 2) ** 4 / 4)
    return izf * (h - tf) ** 2 / 2


def expected_row(kind, dims):
    h, b, tw, tf, r = (f32(x) for x in dims)
    if kind == 'IPN':
        poly = outline_I(h, b, tw, tf, tw, slope=f32(0.14), r2=r)
        v = section_from_outline(poly)
        v['It'] = torsion_rolled(h, b, tw, tf, tw)
        v['Iw'] = warping_tapered(h, b, tf, f32(0.14))
    else:
        v = section_from_outline(outline_I(h, b, tw, tf, r))
        v['It'] = torsion_rolled(h, b, tw, tf, r)
        v['Iw'] = warping_parallel(h, b, tf)
    return v


def caption_mass(chiave, caption):
    if chiave.startswith('HS'):
        m = re.search(r'/(\d+)$', caption)
    elif chiave in ('UB', 'UC', 'W'):
        m = re.search(r' x (\d+)$', caption)
    else:
        m = re.search(r'×([\d,]+)$', caption)
    return float(m.group(1).replace(',', '.')) if m else None


COLONNE = ['A', 'Iy', 'Iz', 'Wely', 'Welz', 'Wply', 'Wplz', 'iy', 'iz', 'It', 'Iw']



# ---------------------------------------------------------------- the other families
#
# Each is read from its own table in data/profili/ (transcribed once; hsd.csv is expanded from
# its run table hsd_serie.csv) and measured on its outline: counter-clockwise, y upwards.

HSD_SALDATURA = 0.8  # leg of the four fillet welds between web and flanges [cm]

# Rows whose caption mass is not 0.785·A, kept as tabulated (item: reason).
STRANEZZE_HSD = {
    154: 'caption "HSD 1400/237": the section weighs 288 kg/m (its neighbours read 322, 358)',
    450: 'lower flange 40 cm between neighbours of 45: 0.785·A gives 358 kg/m for "373"',
}

# Tabulated example rows of the families below (caption: dimensions as the handler stores them).
ESEMPI_ALTRI = {
    ('HSD', 1): ('HSD 1000/155', (103.5, 25, 1.5, 30, 2, 1)),
    ('HSD', 118): (None, (126.5, 30, 1.5, 55, 6, 1.2)),
    ('HSD', 132): (None, (145, 25, 2, 35, 2, 1.2)),
    ('HSD', 293): (None, (155, 30, 2, 40, 4, 1.3)),
    ('HSD', 450): ('HSD 1550/373', (1550 / 10 + 2.5 + 4, 25, 2.5, 40, 4, 1.5)),
}

# Published catalogue values (cm², cm⁴, cm³, cm): 0.5 %.
CATALOGO_ALTRI = {
    ('UPN', 'UPN 200'): dict(A=32.2, Iy=1910, Wply=228, Iz=148, Wplz=51.8),
    ('UPN', 'UPN 300'): dict(A=58.8, Iy=8030, Wply=632, Iz=495, Wplz=130),
    ('L_uguali', 'L 100 x 10'): dict(A=19.2, yG=2.82),
}

TOLLERANZA_BARICENTRO = 0.02  # cm, tabulated centroid distance against the outline's

# key word, file, kind, columns after voce and didascalia
FAMIGLIE_ALTRE = [
    ('HSD', 'hsd', 'HSD', ['h', 'bs', 'ts', 'bi', 'ti', 'tw']),
    ('U', 'u', 'U', ['h', 'b', 't', 'tw', 'r2', 'e']),
    ('Unon', 'unon', 'U', ['h', 'b', 't', 'tw', 'r2', 'e']),
    ('UPN', 'upn', 'U', ['h', 'b', 't', 'tw', 'r2', 'e']),
    ('UPNnon', 'upnnon', 'U', ['h', 'b', 't', 'tw', 'r2', 'e']),
    ('UAP', 'uap', 'UAP', ['h', 'b', 't', 'tw', 'r1']),
    ('L_uguali', 'l_uguali', 'L=', ['r1', 'r2', 'e']),
    ('L_uguali_non', 'l_uguali_non', 'L=', ['r1', 'r2', 'e']),
    ('L_disuguali', 'l_disuguali', 'L', ['r1', 'r2', 'ey', 'ex']),
    ('L_disuguali_non', 'l_disuguali_non', 'L', ['r1', 'r2', 'ey', 'ex']),
    ('Ttondi', 't_tondi', 'Tt', ['h', 't', 'r2', 'r3', 'e']),
    ('Tvivi', 't_vivi', 'Tv', ['b', 't', 'e']),
    ('Cave_Tubi', 'cave_tubi', 'O', ['t']),
    ('Cave_Quad', 'cave_quad', 'Q', ['a', 't']),
    ('Cave_Rett', 'cave_rett', 'R', ['h', 'b', 't']),
    ('Rotaie', 'rotaie', 'Rail', ['nome', 'h', 'b', 'tf', 'tw', 'r', 'r2', 'r3', 'lati', 'testa', 'bordo_piede',
                                  'fianchi', 'altezza_fianco', 'sotto_testa_anima', 'sotto_testa_lato']),
]


def read_hsd_runs(path):
    """The run table: one line per run of items sharing web, upper flange and lower width."""
    with open(path, encoding='utf-8', newline='') as f:
        r = list(csv.reader(f))
    if r[0] != ['prima', 'ultima', 'hw', 'tw', 'bs', 'ts', 'bi', 'ti', 'massa', 'h']:
        raise SystemExit(f'{path}: unexpected columns {r[0]}')
    rows = []
    for line in r[1:]:
        a, b = int(line[0]), int(line[1])
        if a != len(rows) + 1 or b < a:
            raise SystemExit(f'{path}: run {a}-{b} out of order')
        hw, tw, bs, ts, bi = (float(x) for x in line[2:7])
        ti = [float(x) for x in line[7].split(';')]
        massa = [int(x) for x in line[8].split(';')]
        hh = line[9].split(';') if line[9] else [''] * (b - a + 1)
        if not len(ti) == len(massa) == len(hh) == b - a + 1:
            raise SystemExit(f'{path}: run {a}-{b} lists a wrong number of items')
        for k in range(b - a + 1):
            h = float(hh[k]) if hh[k] else round(hw / 10 + ts + ti[k], 6)
            rows.append((f'HSD {int(hw):04d}/{massa[k]:03d}', [h, bs, ts, bi, ti[k], tw]))
    return rows


def write_rows(path, columns, rows):
    with open(path, 'w', encoding='utf-8', newline='') as f:
        w = csv.writer(f, lineterminator='\n')
        w.writerow(['voce', 'didascalia'] + columns)
        for i, (caption, dims) in enumerate(rows, 1):
            w.writerow([i, caption] + [num(d) for d in dims])


def read_rows(path, columns):
    with open(path, encoding='utf-8', newline='') as f:
        r = list(csv.reader(f))
    if r[0] != ['voce', 'didascalia'] + columns:
        raise SystemExit(f'{path}: unexpected columns {r[0]}')
    rows = []
    for n, line in enumerate(r[1:], 1):
        if len(line) != len(columns) + 2 or int(line[0]) != n:
            raise SystemExit(f'{path}: row {n + 1} malformed')
        rows.append((line[1], [float(x) for c, x in zip(columns, line[2:]) if c != 'nome']))
    return rows


def legs_from_caption(caption):
    """"L 20 x 3" → (h, b, t) = (2, 2, 0.3); "L 20 x 30 x 4" → (3, 2, 0.4): short leg first."""
    parts = [float(x) for x in caption[2:].split(' x ')]
    if len(parts) == 2:
        return parts[0] / 10, parts[0] / 10, parts[1] / 10
    return parts[1] / 10, parts[0] / 10, parts[2] / 10


def outline_hsd(h, bs, ts, bi, ti, tw, a):
    """Lower flange on y = 0, upper flange at the top, four right-triangle welds of legs a."""
    w = tw / 2
    return [(-bi / 2, 0), (bi / 2, 0), (bi / 2, ti), (w + a, ti), (w, ti + a), (w, h - ts - a),
            (w + a, h - ts), (bs / 2, h - ts), (bs / 2, h), (-bs / 2, h), (-bs / 2, h - ts),
            (-w - a, h - ts), (-w, h - ts - a), (-w, ti + a), (-w - a, ti), (-bi / 2, ti)]


def outline_channel(h, b, t, tw, r1, r2, slope, n_arc=64):
    """Back of the web on x = 0, flanges to x = b, t measured at b/2, inner faces sloping."""
    def tt(x):
        return t - slope * (x - b / 2)
    c = [(0, 0, 0), (b, 0, 0), (b, tt(b), r2), (tw, tt(tw), r1), (tw, h - tt(tw), r1),
         (b, h - tt(b), r2), (b, h, 0), (0, h, 0)]
    return rounded_polygon(c, n_arc)


def outline_angle(h, b, t, r1, r2, n_arc=64):
    """Leg b along y = 0, leg h along x = 0; root radius r1, toe radius r2."""
    c = [(0, 0, 0), (b, 0, 0), (b, t, r2), (t, t, r1), (t, h, r2), (0, h, 0)]
    return rounded_polygon(c, n_arc)


def outline_tee_rounded(h, B, t, r2, r3, slope, n_arc=64):
    """Flange on top (outer face y = h), web down to y = 0. The flange is t thick at B/4 from
    the web axis, the web t wide at h/2; web faces and inner flange faces slope by `slope`;
    root radius t, r2 at the flange tips, r3 at the web toe."""
    def under(x):  # underside of the flange
        return h - t + slope * (abs(x) - B / 4)

    def half(y):  # half width of the web
        return t / 2 + slope * (y - h / 2)
    c0 = [t / 2 + ((h / 2 - t) * slope - (B / 4 - t / 2) * slope ** 2) / (1 - slope ** 2)]
    xr = c0[0]
    yr = under(xr)
    c = [(-half(0), 0, r3), (half(0), 0, r3), (xr, yr, t), (B / 2, under(B / 2), r2), (B / 2, h, 0),
         (-B / 2, h, 0), (-B / 2, under(B / 2), r2), (-xr, yr, t)]
    return rounded_polygon(c, n_arc)


def outline_tee_sharp(b, t):
    return [(-t / 2, 0), (t / 2, 0), (t / 2, b - t), (b / 2, b - t), (b / 2, b), (-b / 2, b),
            (-b / 2, b - t), (-t / 2, b - t)]


def outline_rail(H, B, f, F, R, Q, V, K, e, Y, g, a, k, n_arc=64):
    """Foot B wide on y = 0, its edges e high, its faces rising to f at the flanks Y apart, the
    flanks to g at the web F thick, the head's underside from H − a at the web to H − k at its
    sides K apart, its top at H; R rounds the foot's top edges and the head's lower corners, Q the
    web's fillets, V the head's top corners."""
    half = [(B / 2, e, R), (Y / 2, f, 0), (F / 2, g, Q), (F / 2, H - a, Q), (K / 2, H - k, R), (K / 2, H, V)]
    c = [(-B / 2, 0, 0), (B / 2, 0, 0)] + half + [(-x, y, r) for x, y, r in reversed(half)]
    return rounded_polygon(c, n_arc)


def outline_ring(D, t, n=4096):
    R, Ri = D / 2, D / 2 - t
    out = [(R * math.cos(2 * math.pi * k / n), R * math.sin(2 * math.pi * k / n)) for k in range(n + 1)]
    out += [(Ri * math.cos(-2 * math.pi * k / n), Ri * math.sin(-2 * math.pi * k / n)) for k in range(n + 1)]
    return out


def outline_box(h, b, t):
    return [(b / 2, 0), (b / 2, h / 2), (-b / 2, h / 2), (-b / 2, -h / 2), (b / 2, -h / 2), (b / 2, 0),
            (b / 2 - t, 0), (b / 2 - t, -h / 2 + t), (-b / 2 + t, -h / 2 + t), (-b / 2 + t, h / 2 - t),
            (b / 2 - t, h / 2 - t), (b / 2 - t, 0)]


def with_centroid(poly, v):
    area, sy, _ = moments(poly)
    _, sx, _ = moments([(y, -x) for x, y in poly])
    v['yG'] = sy / area - min(p[1] for p in poly)
    v['xG'] = -sx / area - min(p[0] for p in poly)
    return v


def expected_other(kind, caption, dims):
    d = [f32(x) for x in dims]
    v = {}
    if kind == 'HSD':
        h, bs, ts, bi, ti, tw = d
        a = f32(HSD_SALDATURA)
        poly = outline_hsd(h, bs, ts, bi, ti, tw, a)
        v = section_from_outline(poly)
        hw = h - ts - ti
        v['It'] = (bs * ts ** 3 + bi * ti ** 3 + hw * tw ** 3) / 3
        v['Iw'] = ts * ti * bs ** 3 * bi ** 3 * (h - ts / 2 - ti / 2) ** 2 / (12 * (bs ** 3 * ts + bi ** 3 * ti))
    elif kind in ('U', 'UAP'):
        h, b, t, tw = d[:4]
        if kind == 'U':
            poly = outline_channel(h, b, t, tw, t, d[4], f32(0.08))
        else:
            poly = outline_channel(h, b, t, tw, d[4], 0, 0)
        v = section_from_outline(poly)
    elif kind in ('L=', 'L'):
        h, b, t = (f32(x) for x in legs_from_caption(caption))
        v = section_from_outline(outline_angle(h, b, t, d[0], d[1]))
        poly = outline_angle(h, b, t, d[0], d[1])
    elif kind == 'Tt':
        h, t, r2, r3 = d[:4]
        poly = outline_tee_rounded(h, h, t, r2, r3, f32(0.02))
        v = section_from_outline(poly)
    elif kind == 'Tv':
        b, t = d[:2]
        poly = outline_tee_sharp(b, t)
        v = section_from_outline(poly)
    elif kind == 'O':
        D = f32(float(caption[2:].replace(',', '.')) / 10)
        poly = outline_ring(D, d[0])
        v = section_from_outline(poly)
    elif kind == 'Q':
        poly = outline_box(d[0], d[0], d[1])
        v = section_from_outline(poly)
    elif kind == 'R':
        poly = outline_box(d[0], d[1], d[2])
        v = section_from_outline(poly)
    elif kind == 'Rail':
        H, B, f, F, R, Q, V, _, K, e, Y, g, a, k = d
        poly = outline_rail(H, B, f, F, R, Q, V, K, e, Y, g, a, k)
        v = section_from_outline(poly)
    if kind == 'HSD':
        poly = outline_hsd(*d, f32(HSD_SALDATURA))
    return with_centroid(poly, v)


def centroid_faults(kind, caption, dims, v):
    """The tabulated centroid distances against the outline's."""
    checks = []
    if kind == 'U':
        checks.append(('e', dims[5], v['xG']))
    elif kind == 'L=':
        checks += [('e', dims[2], v['yG']), ('e', dims[2], v['xG'])]
    elif kind == 'L':
        checks += [('ey', dims[2], v['yG']), ('ex', dims[3], v['xG'])]
    elif kind == 'Tt':
        checks.append(('e', dims[4], dims[0] - v['yG']))
    elif kind == 'Tv':
        checks.append(('e', dims[2], dims[0] - v['yG']))
    return [f'{caption}: tabulated {n} {tab} against {geo:.4f} of the outline'
            for n, tab, geo in checks if abs(tab - geo) > TOLLERANZA_BARICENTRO]


COLONNE_ALTRE = COLONNE + ['yG', 'xG']


# Horizontal run of a deck's web, c = (p − b_m − b_e)/2, as each deck states it.
RUN_DECKS = [1.35, 0.5, 0.5, 0.9, 1.65, 1.65, 1.5, 1.2, 4.525]
VOCI_DECKS = [5, 6, 6, 6, 7, 7, 5, 5, 5]


def check_decks(path):
    """The deck table: its runs, item counts, and captions "S " with ten times s (decimal comma;
    the ninth deck writes its last two with a point)."""
    faults = []
    with open(path, encoding='utf-8', newline='') as f:
        rows = list(csv.DictReader(f))
    if len(rows) != 9:
        return [f'{path}: {len(rows)} decks, not 9']
    for k, r in enumerate(rows, 1):
        c = (float(r['p']) - float(r['bm']) - float(r['be'])) / 2
        if abs(c - RUN_DECKS[k - 1]) > 1e-9:
            faults.append(f'deck {k}: web run {c} against {RUN_DECKS[k - 1]}')
        s = r['spessori'].split(';')
        d = r['didascalie'].split(';')
        if len(s) != VOCI_DECKS[k - 1] or len(d) != len(s):
            faults.append(f'deck {k}: {len(s)} thicknesses, {len(d)} captions, not {VOCI_DECKS[k - 1]}')
            continue
        for x, cap in zip(s, d):
            t = '%.1f' % (float(x) * 10)
            want = 'S ' + (t if k == 9 and float(x) >= 0.1 else t.replace('.', ','))
            if cap != want:
                faults.append(f'deck {k}: caption {cap} for s = {x}, not {want}')
    return faults


def build_others(out_data, table_dir, faults):
    """Writes hsd.csv from its run table; returns the expected rows of these families."""
    hsd = read_hsd_runs(os.path.join(table_dir, 'hsd_serie.csv'))
    if len(hsd) != 487:
        faults.append(f'hsd_serie.csv expands into {len(hsd)} items, not 487')
    write_rows(os.path.join(out_data, 'hsd.csv'), FAMIGLIE_ALTRE[0][3], hsd)
    # Ordered by web depth, web, upper flange (width, thickness), lower flange width and thickness;
    # item 450 alone keeps a lower flange of 40 between neighbours of 45.
    chiavi = [(int(c[4:8]), d[5], d[1], d[2], d[3], d[4]) for c, d in hsd]
    for i in range(1, len(chiavi)):
        if chiavi[i] <= chiavi[i - 1] and i + 1 not in (450, 451):
            faults.append(f'hsd_serie.csv: item {i + 1} {hsd[i][0]} out of order')
    faults.extend(check_decks(os.path.join(table_dir, 'lamiere.csv')))
    righe = []
    for chiave, name, kind, columns in FAMIGLIE_ALTRE:
        path = os.path.join(out_data if name == 'hsd' else table_dir, name + '.csv')
        for i, (caption, dims) in enumerate(read_rows(path, columns), 1):
            v = expected_other(kind, caption, dims)
            faults.extend(centroid_faults(kind, caption, dims, v))
            if (chiave, i) in ESEMPI_ALTRI:
                testo, ref = ESEMPI_ALTRI[(chiave, i)]
                if (testo and testo != caption) or any(abs(x - y) > 1e-9 for x, y in zip(ref, dims)):
                    faults.append(f'{chiave} item {i}: {caption} {dims} differs from the example {testo} {ref}')
            if (chiave, caption) in CATALOGO_ALTRI:
                for k, ref in CATALOGO_ALTRI[(chiave, caption)].items():
                    if abs(v[k] / ref - 1) > 0.005:
                        faults.append(f'{caption}: {k} {v[k]:.6g} against the catalogue {ref} (> 0.5%)')
            if kind == 'HSD':
                massa = float(caption.split('/')[1])
                dev = abs(massa / (0.785 * v['A']) - 1)
                if dev > 0.03 and i not in STRANEZZE_HSD:
                    faults.append(f'{caption} (item {i}): caption mass {massa} against 0.785·A = {0.785 * v["A"]:.1f}')
                if i in STRANEZZE_HSD and dev <= 0.03:
                    faults.append(f'{caption} (item {i}): listed as a quirk but its mass agrees')
            righe.append([chiave, i, caption] + ['' if k not in v else repr(v[k]) for k in COLONNE_ALTRE])
    for (chiave, caption) in CATALOGO_ALTRI:
        if not any(r[0] == chiave and r[2] == caption for r in righe):
            faults.append(f'{caption}: no such row in the {chiave} table')
    return righe


def build(out_data, out_expected, src, table_dir):
    faults = []
    tables, extra = generated_tables(src)
    os.makedirs(out_data, exist_ok=True)
    for name, rows in tables.items():
        write_table(os.path.join(out_data, name + '.csv'), rows, 'r2' if name == 'ipn' else 'r')
    with open(os.path.join(out_data, 'README'), 'w', encoding='utf-8') as f:
        f.write(README)
    shutil.copyfile(os.path.join(src, 'structuralcodes', 'LICENSE'), os.path.join(out_data, 'LICENSE-structuralcodes'))
    shutil.copyfile(os.path.join(src, 'magmaworks', 'LICENSE'), os.path.join(out_data, 'LICENSE-magmaworks'))
    for name, rows in extra.items():
        have = read_table(os.path.join(table_dir, name + '.csv'))
        if have != rows:
            faults.append(f'{name}.csv differs from the source table')

    righe = []
    for chiave, name, kind in FAMIGLIE:
        path = os.path.join(out_data if name in tables else table_dir, name + '.csv')
        for i, (caption, dims) in enumerate(read_table(path), 1):
            if (chiave, caption) in ESEMPI:
                if [float(x) for x in ESEMPI[(chiave, caption)]] != dims:
                    faults.append(f'{caption}: row {dims} differs from the example {ESEMPI[(chiave, caption)]}')
            v = expected_row(kind, dims)
            if (chiave, caption) in CATALOGO:
                for k, ref in CATALOGO[(chiave, caption)].items():
                    tol = 0.01 if chiave == 'IPN' or k in ('It', 'Iw') else 0.005
                    if abs(v[k] / ref - 1) > tol:
                        faults.append(f'{caption}: {k} {v[k]:.6g} against the catalogue {ref} (> {tol:.1%})')
            if chiave in FAMIGLIE_MASSA:
                massa = caption_mass(chiave, caption)
                if massa is not None:
                    dev = abs(massa / (0.785 * v['A']) - 1)
                    quirk = (chiave, caption) in STRANEZZE
                    if dev > 0.03 and not quirk:
                        faults.append(f'{caption}: caption mass {massa} against 0.785·A = {0.785 * v["A"]:.1f}')
                    if quirk and dev <= 0.03:
                        faults.append(f'{caption}: listed as a quirk but its mass agrees')
            righe.append([chiave, i, caption] + [repr(v[k]) for k in COLONNE])
    for (chiave, caption) in list(ESEMPI) + list(CATALOGO) + list(STRANEZZE):
        if not any(r[0] == chiave and r[2] == caption for r in righe):
            faults.append(f'{caption}: no such row in the {chiave} table')
    righe = [r + ['', ''] for r in righe] + build_others(out_data, table_dir, faults)
    os.makedirs(os.path.dirname(out_expected), exist_ok=True)
    with open(out_expected, 'w', encoding='utf-8', newline='') as f:
        w = csv.writer(f, lineterminator='\n')
        w.writerow(['famiglia', 'voce', 'didascalia'] + COLONNE_ALTRE)
        w.writerows(righe)
    return list(tables) + ['hsd'], faults


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--check', action='store_true', help='regenerate into a temporary folder and compare')
    ap.add_argument('--sources', help='the profile source folder (default: ../shared/profiles or '
                    '../../shared/profiles beside the repository)')
    a = ap.parse_args()
    if a.sources is None:
        a.sources = default_sources()
        if a.sources is None:
            if a.check:
                print('make_profile_tables: --check skipped, NOTHING CHECKED: no profile source folder '
                      'beside the repository (../shared/profiles); give one with --sources')
                return 0
            print('make_profile_tables: no profile source folder beside the repository '
                  '(../shared/profiles); give one with --sources', file=sys.stderr)
            return 2
    if not os.path.isdir(a.sources):
        print(f'make_profile_tables: no source folder {a.sources}', file=sys.stderr)
        return 2
    data = os.path.join(ROOT, 'data', 'profili')
    expected = os.path.join(ROOT, 'tests', 'data', 'profili_attesi.csv')
    if a.check:
        with tempfile.TemporaryDirectory() as tmp:
            names, faults = build(os.path.join(tmp, 'profili'), os.path.join(tmp, 'profili_attesi.csv'), a.sources, data)
            files = [n + '.csv' for n in names] + ['README', 'LICENSE-structuralcodes', 'LICENSE-magmaworks']
            for fn in files:
                if not os.path.exists(os.path.join(data, fn)) or not filecmp.cmp(os.path.join(tmp, 'profili', fn), os.path.join(data, fn), shallow=False):
                    faults.append(f'data/profili/{fn} is not what the script writes')
            if not os.path.exists(expected) or not filecmp.cmp(os.path.join(tmp, 'profili_attesi.csv'), expected, shallow=False):
                faults.append('tests/data/profili_attesi.csv is not what the script writes')
    else:
        _, faults = build(data, expected, a.sources, data)
    for f in faults:
        print('make_profile_tables:', f, file=sys.stderr)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
