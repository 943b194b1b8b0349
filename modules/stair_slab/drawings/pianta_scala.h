#pragma once
// The plan ("PIANTA") of the stair's construction sheet, right of every other block: the slab's
// outline, the beam faces hidden under it (dashed), the step lines and the dimensions, as plain
// geometry that the sheet's passes draw alike.
#include <string>
#include <vector>

namespace dunor {

struct IngressoPiantaScala {
    double X0 = 0, Y0 = 0;               // the left support axis and the moment axis on the sheet
    double L = 0;                        // span between the support axes
    double Ls = 0, Ld = 0;               // cantilevers beyond the support axes
    double bs = 0, bd = 0;               // support beam widths
    double F = 0, J = 0;                 // left landing and flight (F + J + K = L)
    int N = 0;                           // steps
    double P = 0;                        // tread
    double B = 0;                        // flight width
    bool Ascendente = true;              // the right landing higher
    double AltezzaTesto = 0;             // the title's height (AltTitolo)
};

struct LineaPianta {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool tratteggiata = false;  // a beam face under the slab: colour 7, dash 5 gap 2
};

struct QuotaPianta {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, offset = 0;
    std::string codice;  // "Q_AC" along the lower edge, "Q_BC" for the width
};

struct PiantaScala {
    double xp = 0, yp = 0;           // the left support axis and the lower edge of the plan
    double rs = 0, rd = 0;           // slab ends beyond each axis
    double XTitolo = 0, YTitolo = 0;  // "PIANTA", its start
    std::vector<LineaPianta> linee;  // in drawing order
    std::vector<QuotaPianta> quote;
};

PiantaScala GeometriaPiantaScala(const IngressoPiantaScala& in);

// The plan through the drawing primitives (screen, printer, display list and DXF alike): the
// title in text colour 2 (DXF 3) `altezza_titolo` high, the outline and step lines in colour 5
// (DXF 2), the hidden faces dashed 5 / 2 and the dimensions (ticks 5) in colour 7 (DXF 8).
// ColoreDis, ColoreDXF and the text state are left as the plan leaves them.
void DisegnaPiantaScala(const PiantaScala& p, double altezza_titolo);

}  // namespace dunor
