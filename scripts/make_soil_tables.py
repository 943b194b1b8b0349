#!/usr/bin/env python3
"""Writes the soil tables of the program folder: IrSqr.dat, IrStrip.dat and Icrit.dat.

Run from anywhere; the files go to data/ beside this script's folder (or to the folder
given as the only argument). Standard library only; the output is the same on every
machine, so the shipped files can be regenerated and compared byte for byte.

Compressibility factor of the soil (Vesic, 1973):
    psi = exp{ (-4.4 + 0.6 B/L) tan(phi) + 3.07 sin(phi) log10(2 Ir) / (1 + sin(phi)) },
    capped at 1; B/L = 1 for the square footing, B/L = 0 for the strip footing.
Critical rigidity index:
    Ir,crit = 1/2 exp[ (3.30 - 0.45 B/L) cot(45 deg - phi/2) ].

Record layouts (IEEE 754 single precision, little-endian, record 1 first):
    IrSqr.dat, IrStrip.dat   40 bytes: phi | psi at Ir = 1, 2.5, 5, 10, 25, 50, 100, 250, 500
    Icrit.dat                12 bytes: phi | Ir,crit strip (B/L = 0) | Ir,crit square (B/L = 1)
Record n holds phi = 5 (n - 1) degrees, n = 1 to 11 (0 to 50 degrees).
"""

import math
import os
import struct
import sys

ANGLES = [5 * n for n in range(11)]
RIGIDITY_INDEXES = [1, 2.5, 5, 10, 25, 50, 100, 250, 500]


def compressibility(phi_deg, ir, b_over_l):
    phi = math.radians(phi_deg)
    s = math.sin(phi)
    exponent = (-4.4 + 0.6 * b_over_l) * math.tan(phi) + 3.07 * s * math.log10(2 * ir) / (1 + s)
    return min(1.0, math.exp(exponent))


def critical_rigidity_index(phi_deg, b_over_l):
    half = math.radians(45 - phi_deg / 2)
    return 0.5 * math.exp((3.30 - 0.45 * b_over_l) / math.tan(half))


def singles(values):
    return struct.pack("<%df" % len(values), *values)


def write(path, records):
    with open(path, "wb") as f:
        for record in records:
            f.write(record)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    os.makedirs(out, exist_ok=True)
    for name, b_over_l in (("IrSqr.dat", 1.0), ("IrStrip.dat", 0.0)):
        write(os.path.join(out, name),
              [singles([phi] + [compressibility(phi, ir, b_over_l) for ir in RIGIDITY_INDEXES])
               for phi in ANGLES])
    write(os.path.join(out, "Icrit.dat"),
          [singles([phi, critical_rigidity_index(phi, 0.0), critical_rigidity_index(phi, 1.0)])
           for phi in ANGLES])


if __name__ == "__main__":
    main()
