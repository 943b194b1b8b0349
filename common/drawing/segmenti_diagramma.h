#pragma once
// The straight pieces of a moment or shear diagram and their drawing through Linea, for the beam
// and the floor slab.
#include <vector>

namespace dunor {

// One straight piece of a diagram, in drawing units.
struct SegmentoDiagramma {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Moment: 0 the hogging (negative) pen, the support verticals and the cantilevers (first
    // coordinate set of Linea), 1 the sagging (positive) pen (second set). Shear: always 0.
    int Penna = 0;
};

// Each segment through Linea, pen 1 with the second coordinate set (UsaCoordAss 1), pen 0 with
// the first; UsaCoordAss is 0 afterwards.
void TracciaSegmentiDiagramma(const std::vector<SegmentoDiagramma>& segmenti);

}  // namespace dunor
