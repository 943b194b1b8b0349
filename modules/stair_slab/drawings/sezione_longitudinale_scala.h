#pragma once
// The outline of the stair's longitudinal section on the construction sheet (section A-A, and
// section B-B of the formwork drawing with another origin): support beams, landings, the flight's
// soffit and top, the cantilevers and the steps, as one chain of segments.
#include <vector>

#include "common/drawing/profilo_gradini.h"

namespace dunor {

struct IngressoSezioneLongitudinale {
    double X0 = 0;             // the left support axis
    double Yb = 0;             // the underside of the left support beam
    double L = 0, Ls = 0, Ld = 0, F = 0, K = 0;
    double bs = 0, hs = 0, bd = 0, hd = 0;  // support beams
    double h = 0;              // slab depth
    double e = 0;              // right landing minus left landing
    int N = 0;                 // steps
    double P = 0, Q = 0;       // tread and riser (the riser's size; its sign follows e)
    double AngoloRampa = 0;    // α, signed as e
};

// In drawing order; the steps (2 N segments) last.
std::vector<TrattoProfilo> ContornoSezioneLongitudinale(const IngressoSezioneLongitudinale& in);

}  // namespace dunor

namespace dunor {

// The distribution bars seen in the section as dots along the top layer (radius 0.5), and the
// two edge bars at each cantilever's tip (radius 0.75) right after that cantilever's dots.
struct PuntoSezioneScala {
    double x = 0, y = 0, raggio = 0;
    bool ripartitore = true;  // false: an edge bar, not counted
};
struct IngressoRipartitoriSezione {
    double X0 = 0, Ytl = 0, e = 0, h = 0, c = 0, S = 0;
    double L = 0, Ls = 0, Ld = 0, F = 0, J = 0, K = 0, bs = 0, bd = 0;
    double AngoloRampa = 0;
};
struct RipartitoriSezioneScala {
    std::vector<PuntoSezioneScala> punti;  // left cantilever, left landing, flight, right landing, right cantilever
    int NumRipartitori = 0;           // the distribution dots (the report's list reads it)
    int PrimoRampa = 0, NumRampa = 0;  // where the flight's dots start in `punti`, and how many
};
// std::invalid_argument without a positive spacing.
RipartitoriSezioneScala RipartitoriSezioneLongitudinale(const IngressoRipartitoriSezione& in);

}  // namespace dunor
