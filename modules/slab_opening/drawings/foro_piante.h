#pragma once
// The plan views of the rim beams over the formwork plan, as lists of segments: the concrete rim
// beams' bars of both layers and their stirrups as lines (the selected bar and the selected
// stirrup block with width 2), or the encased steel profiles as the outlines of their flanges.
// Drawing units are centimetres, Y upwards, from the plan's origin (the slab's inner lower-left
// corner). No text; the painter draws them through Linea in colour 12 (DXF colour 1).
//
// At the corner a shape cuts away (shapes 1 … 4) the two rim beams that meet there turn at the
// notch vertex: their bars are drawn in two pieces, one in place and one moved to pass by the
// vertex, their stirrups in place or moved whole, their profiles in two bands.
#include <array>
#include <vector>

#include "modules/slab_opening/drawings/foro_carpenteria.h"

namespace dunor {

struct SegmentoPianta {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int larghezza = 1;  // line width in pixels on the picture
    bool operator==(const SegmentoPianta&) const = default;
};

// What the plan views read besides the formwork plan's geometry (cm).
struct DatiPiantaForo {
    GeometriaCarpenteriaForo g;
    double c = 0;  // concrete cover (box 7)
    // Concrete: the beams' widths in plan (the full width of a beam merged with its edge beam,
    // else the net width), upper, left, lower, right.
    double wS = 0, wL = 0, wI = 0, wR = 0;
    // Bar counts in the table's order: upper top, upper bottom, left top, left bottom, lower top,
    // lower bottom, right top, right bottom; the bars are numbered 1 … in that order.
    std::array<int, 8> num{};
    int FerroSel = 0;
    // Stirrup blocks 1 … 4 (upper, left, lower, right): length and spacing; StaffaSel 1 … 4.
    std::array<double, 4> Lbloc{}, PasBloc{};
    int StaffaSel = 0;
    // Steel: flange widths (upper, left, lower, right) and the encasings (X for the upper and
    // lower beams, Y for the left and right ones).
    double bS = 0, bL = 0, bI = 0, bR = 0;
    double cX = 0, cY = 0;
};

// From the data and a run (the bar counts of the run's beams); the stirrup blocks and the
// selection are the editor's to fill.
DatiPiantaForo DatiPiantaForoDi(const DatiForo& d, const RisultatiForo& r, double lateriz);

// Which rim beams the plans draw: a beam lies on the slab's edge beam (gap 0) and is left out,
// unless the cut corner turns it there. Upper, left, lower, right.
std::array<bool, 4> TraviDisegnatePianta(const GeometriaCarpenteriaForo& g);

// The bars (upper top … right bottom) and then the stirrups of the four beams.
std::vector<SegmentoPianta> PiantaConTraviCA(const DatiPiantaForo& p, double Ox, double Oy);
// The flange outlines of the four profiles (open ends where the bands meet at a cut corner).
std::vector<SegmentoPianta> PiantaConProfili(const DatiPiantaForo& p, double Ox, double Oy);

// The origin of a plan view centred on its picture: x from half the scale width, y under the top
// by `margine` picture units (2 for the concrete view, 20 for the profiles, times the scale).
PuntoPianta OriginePiantaForo(const GeometriaCarpenteriaForo& g, double larghezza_scala, double margine);

// The segments through Linea in colour 12 (DXF colour 1), the picture's line width set to each
// segment's and back to 1 at the end.
void DisegnaPiantaForo(const std::vector<SegmentoPianta>& s);

}  // namespace dunor
