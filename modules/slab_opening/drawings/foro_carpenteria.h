#pragma once
// The formwork plan of the slab around the opening, as a plain function: the slab's clear span and
// the outer faces of its edge beams, the opening in its shape and the rows of hollow blocks that
// stop at the rim beams, each a closed outline in drawing units (1 unit = 1 cm of slab, Y upwards,
// from the origin the caller gives: the inner lower-left corner of the slab). The painter sends the
// outlines through Linea, so the same plan goes to the picture, the printer, the display list and
// the DXF file as the caller's flags say. The sheets, the plan views and the tests read the
// outlines.
//
// The rim beams are not drawn: they are the band between the opening and the blocks (the zone).
// A row of blocks is drawn whole when it misses the zone; a row that crosses the zone's lower or
// upper face goes round it; the rows beside the opening are drawn piece by piece on each side,
// each piece the part of the row outside the zone. A piece too short for one block along X
// (Lateriz) on a side of a rectangular edge is left out, as the rules below say.
#include <array>
#include <string>
#include <vector>

#include "modules/slab_opening/analysis/foro_dati.h"
#include "modules/slab_opening/analysis/foro_risultati.h"

namespace dunor {

struct PuntoPianta {
    double x = 0, y = 0;
    bool operator==(const PuntoPianta&) const = default;
};

// A closed outline (the last vertex joins the first) in one colour: the palette index of the
// picture and the DXF colour number.
struct ContornoPianta {
    std::vector<PuntoPianta> p;
    int colore = 0;
    int dxf = 0;
};

// What the plan reads, in cm (the names of the slab's record; see GeometriaCarpenteriaForoDi).
struct GeometriaCarpenteriaForo {
    int tipo = 0;                           // 0 rectangle, 1 … 4 the corner cut away
    double Lx = 0, Ly = 0;                  // clear spans
    double eL = 0, eR = 0, eB = 0, eT = 0;  // edge-beam widths
    double XV1 = 0, XV3 = 0, YV1 = 0, YV2 = 0;  // the opening's bounding rectangle
    double HX = 0, HY = 0, DX = 0, DY = 0;  // its spans and the notch vertex from corner 1
    double DR = 0, DT = 0;                  // gaps to the right and upper edge beams
    double i = 0, s = 0;                    // joist spacing and rib width (block width i - s)
    double F = 0, d1 = 0;                   // solid band at each X end; first row above the lower beam
    double LL = 0;                          // block width the rim beams were sized by
    double Lb = 25;                         // one block's depth along X (module option Lateriz)
    double wL = 0, wR = 0, wB = 0, wT = 0;  // rim-beam full widths
    double nL = 0, nR = 0, nB = 0, nT = 0;  // net widths
    bool TraveSinDiBordo = false, TraveDesDiBordo = false;
};

// A flange width as the plan takes it: to the hundredth, a half to the even hundredth.
double AlCentesimoPari(double v);

// From the data and a run: the widths of concrete rim beams are their widths and net widths; of
// steel profiles the flange width to the hundredth plus twice the encasing of its direction (box
// 44 for the left and right beams, box 43 for the upper and lower), the net width 0 where the
// concrete one is 0. `lateriz` is the module option.
GeometriaCarpenteriaForo GeometriaCarpenteriaForoDi(const DatiForo& d, const RisultatiForo& r, double lateriz);

struct CarpenteriaForo {
    // The lengths of the outline's edges: first and second along X, first and second along Y.
    double LatoXForo1 = 0, LatoXForo2 = 0, LatoYForo1 = 0, LatoYForo2 = 0;
    std::vector<ContornoPianta> solaio;   // the inner rectangle, then the edge beams' outer faces
    ContornoPianta foro;                  // 4 or 6 vertices in the shape's order
    std::vector<ContornoPianta> blocchi;  // the block pieces in drawing order
    // The faces of the zone (x0, y0 included): left, right, lower, upper, the notch's.
    double Xl = 0, Xr = 0, Yl = 0, Yu = 0, Xn = 0, Yn = 0;
    // The zone as one or two rectangles {x1, y1, x2, y2}.
    std::vector<std::array<double, 4>> zona;
};

// The plan at the origin (x0, y0). Rows of blocks only when the spacing exceeds the rib width
// (the rows advance by it); the rows stop at the slab's upper edge, and no pass takes more rows
// than the slab's span holds, whatever the data.
CarpenteriaForo CalcolaCarpenteriaForo(const GeometriaCarpenteriaForo& g, double x0, double y0);

// Sends the outlines through Linea in their colours (the slab in 3, DXF 4; the opening in 4,
// DXF 8; the blocks in 5, DXF 6). On return the segment last drawn stays in X1 … Y2 and the
// colours are 5 and "     6".
void DisegnaCarpenteriaForo(const CarpenteriaForo& c);

// The DXF colour text of a colour number: six characters, right aligned.
std::string ColoreDXFForo(int n);

}  // namespace dunor
