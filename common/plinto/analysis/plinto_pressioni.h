#pragma once
// Soil pressures under the footing on its contact plane (the blinding, a x b, x and y about its
// centre): each direction on its own, and the largest pressure under both eccentricities at
// once, from the trapezoid while the resultant is in the kern and from the no-tension plane
// beyond it.
#include <string>

#include "common/plinto/analysis/plinto_risultati.h"

namespace dunor {

// The two end pressures of one direction: side s, width w, eccentricity e towards the plus end
// (|e| < s/2). p1 at the plus end, p2 at the minus end.
struct PressioniLato {
    double p1 = 0, p2 = 0;
};
PressioniLato PressioniDirezione(double N, double e, double s, double w);

// The plane p = A + B x + C y, nowhere below 0 on the contact plane, that carries N at (ex, ey)
// with no tension; |ex| < a/2, |ey| < b/2. Within the kern the plane of the whole section. False
// with the message when the solve does not converge.
struct PianoPressioni {
    double A = 0, B = 0, C = 0;
    bool Parzializzato = false;
    int Iterazioni = 0;
};
bool PianoSenzaTrazione(double N, double ex, double ey, double a, double b, PianoPressioni& piano,
                        std::string& messaggio);

// Both directions and the largest pressure for the resultant N at (eXm, eYm) on Lmx x Lmy.
bool PressioniDelPlinto(double N, double eXm, double eYm, double Lmx, double Lmy,
                        PressioniPlinto& p, std::string& messaggio);

}  // namespace dunor
