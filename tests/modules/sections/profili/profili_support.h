#pragma once
// What the profile tests share: Green's formulas over a polygon (written here, independent of
// the code under test) and a channel record.
#include "common/records/profilo_acciaio.h"
#include "common/outlines/poligono.h"

namespace dunor::sez::prova {

// Counterclockwise positive: ∫dA, ∫y dA, ∫x dA, ∫y² dA about y = 0.
struct Integrali {
    double A = 0, Sx = 0, Sy = 0, Ixx = 0;
    double xg() const { return Sy / A; }
    double yg() const { return Sx / A; }
};
Integrali Green(const Contorno& c);

// No two edges cross at a point inside both (shared vertices and the coincident twins of a
// cut do not count).
bool Semplice(const Contorno& c);

// UPN 200 (H 20, B 7.5, tf 1.15, tw 0.85, r 1.15, r1 0.6, slope 8 %, centroid 2.01 from the
// web's back).
ProfiloAcciaio Upn200();

}  // namespace dunor::sez::prova
