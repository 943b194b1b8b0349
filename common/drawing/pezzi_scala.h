#pragma once
// Pieces of a stair's longitudinal section and cross-sections that both stairs' sheets draw
// alike: the flight's soffit (or top) between the two support faces, the break line of a column
// or beam cut off in a view, the hollow blocks of a lightened slab seen across the joists and
// along them, a band of blocks under an inclined or level slab, and the filled dot of a bar seen
// end on. Each is plain geometry returning its segments (drawn by DisegnaTratti of
// profilo_gradini.h in the colour the caller set) and the measures the sheets count.
#include <vector>

#include "common/drawing/profilo_gradini.h"

namespace dunor {

// Whole quotient of two lengths after both are rounded to whole numbers (halves to even), as the
// sheets count blocks and joists: 250 \ 40 = 6; a divisor rounding to 0 gives 0.
long QuozienteIntero(double a, double b);

// The chain of a flight slab's face between the two support faces: from (xFacciaSx, yInizioSx)
// up (or down) the left face to the landing line ySx, along it to the left knee xGinocchioSx,
// up the incline (slope `pendenza`, the tangent of the flight angle, signed) to the right knee
// xGinocchioDx at yDx, along the right landing line to the right face xFacciaDx and along that
// face to yFineDx. A knee at or beyond its face (the landing shorter than the face's offset plus
// the knee's shift) drops that landing line: the face meets the incline, at
// ySx + pendenza·(xFacciaSx − xGinocchioSx) on the left, yDx + pendenza·(xFacciaDx − xGinocchioDx)
// on the right. The incline through both knees is the caller's: yDx = ySx + pendenza·(xGinocchioDx
// − xGinocchioSx).
struct IngressoIntradosso {
    double xFacciaSx = 0, yInizioSx = 0;
    double ySx = 0, xGinocchioSx = 0;
    double xGinocchioDx = 0, yDx = 0;
    double xFacciaDx = 0, yFineDx = 0;
    double pendenza = 0;
};
struct Intradosso {
    std::vector<TrattoProfilo> tratti;    // 3 to 5 segments, in drawing order
    bool PianerottoloSx = true, PianerottoloDx = true;  // whether each landing line is drawn
    double xInizioRampa = 0, yInizioRampa = 0;  // the incline's ends as drawn
    double xFineRampa = 0, yFineRampa = 0;
};
Intradosso IntradossoRampa(const IngressoIntradosso& in);

// The break line of a column or beam of width w cut at height y, its face at x0: a line from
// x0 − 15 to x0 + (w − 10)/2, a zigzag of three strokes (+3, +9), (+4, −18), (+3, +9), and a
// line on to x0 + w + 15. Five segments.
std::vector<TrattoProfilo> LineaInterruzione(double x0, double y, double w);

// A hollow block cut across the joists at scale k, bottom-left corner (xl, y), `larghezza` wide
// and `altezza` high in cm: the outline with a 45° chamfer of k·((altezza − 4)/3 + 1 − tan(π/8))
// at each top corner, then 3 rows of 4 cells k·(larghezza − 5)/4 wide and k·(altezza − 4)/3 high
// behind walls of k·1, the first from (xl + 2.5, y + 2.5); the top row's outer cells have their
// outer upper corner cut by a 45° line whose run is the cell's height. A block too small for its
// cells (larghezza ≤ 5 or altezza ≤ 4) is the outline alone.
struct PignattaInSezione {
    std::vector<TrattoProfilo> tratti;
    double smusso = 0;            // the chamfer, drawing units
    double LarghezzaCella = 0, AltezzaCella = 0;
    int celle = 0;                // 12, or 0 for a block too small
};
PignattaInSezione PignattaSezione(double xl, double y, double larghezza, double altezza, double k);

// Hollow blocks seen along the joists on a level landing soffit: n blocks from (x1, y), each
// `larghezza` long and `altezza` high, drawn as its left side, its top, the diagonal from the
// top-right to the bottom-left corner, its right side and the diagonal from the top-left to the
// bottom-right corner; each next block starts `passo` further (the block and a joist).
std::vector<TrattoProfilo> PignatteLungoTravetti(double x1, double y, int n, double larghezza, double altezza,
                                                double passo);

// A band of blocks `lunghezza` long from the point (x, y) along the unit direction (ux, uy),
// `altezza` thick towards the unit normal (nx, ny): four lines parallel to the direction at
// k·altezza/4, k = 1 … 4 (the fourth the band's top), then the two end lines from the soffit to
// the top. Six segments.
std::vector<TrattoProfilo> FasciaLaterizi(double x, double y, double ux, double uy, double nx, double ny,
                                          double lunghezza, double altezza);

// A bar seen end on: the circle of radius r in palette colour `colore` on the view, and during
// a DXF export the closed polyline of width r from (x − r/2, y) to (x + r/2, y) in DXF colour
// `colore_dxf` (a filled disc of radius r); ColoreDXF is put back.
void PuntoPieno(double x, double y, double r, int colore = 12, const char* colore_dxf = "     1");

}  // namespace dunor
