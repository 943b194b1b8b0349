#pragma once
// The formwork plan of the corner cantilever's construction sheet, as numbers in the plan's own
// coordinates (u to the right, v downward from the balcony's outer corner, cm) and drawn through
// the shared primitives: the boundary with its break lines, the edge beams and the corner
// column, the floor's block pattern (the plan view's, sbalzo_ang_pianta.h), the dimensions down
// the left edge and along the lower edge, and the trace of section A-A across the counterweight
// beam with its two letters.
#include <functional>
#include <string>
#include <vector>

#include "modules/corner_cantilever/drawings/sbalzo_ang_armatura_pianta.h"

namespace dunor {

struct DatiCarpenteriaSbalzoAng {
    double L = 0, b = 0;          // LuceSbalzo, BaseTraveBordo
    double A = 0;                 // the loaded corner square's side
    double i = 0, n = 0;          // joist spacing and rib
    double FP = 0, Lat = 0, Cor = 0;
    double c = 0;
    double Lt = 0, Bt = 0;        // the counterweight beam's length and width
    double S = 0;                 // the plan's side
};

// One dimension: its two points, the offset to the left of the first-to-second direction and
// its text (empty: the measured length).
struct QuotaCarpenteria {
    PuntoTavolaAng a, b;
    double Scostamento = 0;
    std::string Testo;
};
// The side of the corner square, the cantilever's clear span and the chain across the beam down
// the left edge, and the eight pieces along the lower edge.
std::vector<QuotaCarpenteria> QuoteCarpenteriaSbalzoAng(const DatiCarpenteriaSbalzoAng& d);

// The trace of section A-A: its start beside the counterweight beam and its end past the
// beam's inner face, toward the corner at 45°; the dash-dot elements between them.
struct TracciaSezioneAA {
    PuntoTavolaAng Inizio, Fine;
    std::vector<SegmentoTavolaAng> Elementi;
};
TracciaSezioneAA TracciaSezioneAASbalzoAng(const DatiCarpenteriaSbalzoAng& d);

// The dimensions (tick 5, "Q_AC") and the section's trace with its letters "A" at 45°, drawn
// through `punto`, the plan-to-sheet map, in the running colours the caller set.
void DisegnaQuoteCarpenteria(const DatiCarpenteriaSbalzoAng& d,
                             const std::function<void(PuntoTavolaAng, double&, double&)>& punto);
TracciaSezioneAA DisegnaTracciaSezioneAA(const DatiCarpenteriaSbalzoAng& d, double AltTesto,
                                         const std::function<void(PuntoTavolaAng, double&, double&)>& punto);

}  // namespace dunor
