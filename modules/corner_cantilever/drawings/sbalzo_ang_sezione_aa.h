#pragma once
// The counterweight beam's section A-A on the construction sheet and its stirrup drawn beside
// it, as plain geometry at the detail's scale k (2.5 for 1:20 on a 1:50 sheet): the dots of the
// two bar layers inside the stirrup and the stirrup's developed length.
#include <vector>

namespace dunor {

struct DatiSezioneAA {
    double B = 0, H = 0;        // B', H': the beam's width and depth as drawn (already times k)
    double c = 0;               // the cover [cm]
    double r = 0, hk = 0;       // the stirrup's bend radius and hook [cm]
    double k = 1;               // the detail's scale
    int NI = 0, NS = 0;         // the bottom and top bars
    double x0 = 0, y0 = 0;      // the section's bottom left corner
};

struct PuntoSezioneAA {
    double x = 0, y = 0;
};

struct SezioneAA {
    std::vector<PuntoSezioneAA> FerriInferiori, FerriSuperiori;
    double Raggio = 0;          // each dot's radius, 1·k
    int LunghezzaStaffa = 0;    // LT, whole centimetres
    int LarghezzaInterna = 0, AltezzaInterna = 0;  // the stirrup's inner sizes written on it
};

// The dots one k in from the stirrup's inner faces, spaced evenly across; a single bar in a
// layer keeps the spacing of two and stands at the left.
SezioneAA GeometriaSezioneAA(const DatiSezioneAA& d);

}  // namespace dunor
