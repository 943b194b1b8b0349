#!/usr/bin/python3
"""Reads a DXF file with ezdxf's recovering reader, as an independent program would, and lists
its entities one a line for the drawing tests:

    LINE color linetype x1 y1 x2 y2
    CIRCLE color x y radius
    ARC color x y radius start end
    TEXT color x y height rotation text          (the text as stored, %% codes included)
    POLYLINE color closed start_width end_width vertices, then one "VERTEX x y bulge" each
    LTYPE name|description|pattern length|dash,dash,...   (after the entities: the line types
                                                           the file itself defines)

Exit status 1 when the reader or its audit finds an error, 2 when ezdxf is not installed.
"""
import sys

try:
    from ezdxf import recover
except ImportError:
    print("ezdxf is not installed (Debian package python3-ezdxf)", file=sys.stderr)
    sys.exit(2)


def main(path):
    try:
        doc, auditor = recover.readfile(path)
    except Exception as e:  # a file the reader cannot take at all
        print(f"{path}: {type(e).__name__}: {e}", file=sys.stderr)
        return 1
    if auditor.has_errors:
        for err in auditor.errors:
            print(f"{path}: audit error {err.code}: {err.message}", file=sys.stderr)
        return 1
    for e in doc.modelspace():
        t = e.dxftype()
        c = e.dxf.get("color", 256)
        if t == "LINE":
            s, f = e.dxf.start, e.dxf.end
            print("LINE", c, e.dxf.get("linetype", ""), repr(s.x), repr(s.y), repr(f.x), repr(f.y))
        elif t == "CIRCLE":
            p = e.dxf.center
            print("CIRCLE", c, repr(p.x), repr(p.y), repr(e.dxf.radius))
        elif t == "ARC":
            p = e.dxf.center
            print("ARC", c, repr(p.x), repr(p.y), repr(e.dxf.radius), repr(e.dxf.start_angle), repr(e.dxf.end_angle))
        elif t == "TEXT":
            p = e.dxf.insert
            print("TEXT", c, repr(p.x), repr(p.y), repr(e.dxf.height), repr(e.dxf.get("rotation", 0.0)), e.dxf.text)
        elif t == "POLYLINE":
            v = list(e.vertices)
            print("POLYLINE", c, int(e.is_closed), repr(e.dxf.get("default_start_width", 0.0)),
                  repr(e.dxf.get("default_end_width", 0.0)), len(v))
            for x in v:
                p = x.dxf.location
                print("VERTEX", repr(p.x), repr(p.y), repr(x.dxf.get("bulge", 0.0)))
        else:
            print("OTHER", t)
    for lt in doc.linetypes:
        d = lt.dxf.get("description")
        if d is None or lt.dxf.name.upper() in ("BYBLOCK", "BYLAYER"):
            continue  # made up by the reader, not in the file
        tags = lt.pattern_tags.tags
        lunghezza = [t.value for t in tags if t.code == 40]
        tratti = [repr(float(t.value)) for t in tags if t.code == 49]
        print("LTYPE " + lt.dxf.name + "|" + d + "|" + (repr(float(lunghezza[0])) if lunghezza else "") + "|" +
              ",".join(tratti))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
