#pragma once
// The geometry both cantilever previews draw alike, as plain numbers (the windows' drawings put
// it on their surfaces): the dash-dot lines of the plans and the ribbed floor behind the edge
// beam in the sections.
#include <functional>
#include <vector>

namespace dunor {

// A sketch of an absurd size (a span of kilometres, a spacing of hundredths) gives at most so
// many elements of one dash-dot line, ribs or dashes: it stays a sketch and never stalls the
// typing.
inline constexpr int kMassimoElementiSchizzoSbalzo = 2000;

// A segment in the plane of one view (a dot has both ends the same).
struct TrattoPianoSbalzo {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const TrattoPianoSbalzo&) const = default;
};

// A dash-dot line of step p from (u, v) along the unit step (du, dv): a gap, the first element
// (a dot, or a dash of one step, as `primo_punto` says), a gap, the other element, and again,
// until the far end of an element lies past the end (`oltre` of that end).
std::vector<TrattoPianoSbalzo> TrattoPuntoSbalzo(double u, double v, double du, double dv, double p, bool primo_punto,
                                                 const std::function<bool(double, double)>& oltre);

// The load diagram over the cantilever, in picture units (y downwards): the base line at yb
// from `sinistra` to `destra`, then for a height t other than 0 the outline t high and a hatch
// line every 20 from `sinistra` + 20, as long as the step counter c (1, 21, 41 …) stays within
// `ultimo`, at most kMassimoElementiSchizzoSbalzo of them.
std::vector<TrattoPianoSbalzo> DiagrammaCarichiSbalzo(double sinistra, double destra, double yb, double t,
                                                      double ultimo);

// The outline of one load's band of the diagram, from `da` to `a` above the base line yb: its
// bottom, right side, top and left side, in that order.
std::vector<TrattoPianoSbalzo> BandaCaricoSbalzo(double sinistra, double destra, double yb, double da, double a);

// A stretch along the section's ξ.
struct StrattoSbalzo {
    double da = 0, a = 0;
    bool operator==(const StrattoSbalzo&) const = default;
};

// The ribbed floor from the end of the solid band ξ = `inizio` to the break ξ = `fine`, its
// underside at η = f and its top at h, topping s, ribs bw wide at spacing i: the lines in
// drawing order (the first rib face, then for each spacing the topping's underside over the
// block, the rib's left face, its underside and its right face while it lies within the drawing;
// a block top cut at the break), the ribs and the block tops drawn.
struct SolaioSchizzoSbalzo {
    std::vector<TrattoPianoSbalzo> linee;  // in (ξ, η)
    std::vector<StrattoSbalzo> nervature, blocchi;
};
SolaioSchizzoSbalzo SolaioNervatoSbalzo(double inizio, double fine, double f, double h, double s, double bw,
                                        double i);

}  // namespace dunor
