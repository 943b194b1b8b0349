#pragma once
// The plan "PIANTA  1:50" of the knee-beam stair on the construction sheet: the two knee beams,
// the flights with their steps, the stairwell, the head beams, the columns, the span of a
// lightened landing, the cut marks "A", "B", "C" and the dimension chains. DisegnaPiantaSezioniSG
// draws it and then, in the same call, the section B-B and the step detail.
#include <vector>

#include "modules/stair_knee_beam/drawings/scalag_gradino.h"
#include "modules/stair_knee_beam/drawings/scalag_quadro_tavola.h"
#include "modules/stair_knee_beam/drawings/scalag_sezione_bb.h"
#include "platform/draw/surface.h"

namespace dunor {

struct QuotaPiantaSG {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, offset = 0;
    bool operator==(const QuotaPiantaSG&) const = default;
};

struct MisurePiantaSG {
    double a = 0, b = 0, yL = 0, xL = 0, xR = 0;   // left support axis, upper and lower edges, ends
    std::vector<double> Gradini1, Gradini2;        // x of the step lines of the two flights
    std::vector<double> Campate;                   // x of the span symbols of a lightened landing
    double yTaglioA = 0, yTaglioB = 0, xTaglioC = 0;
    std::vector<QuotaPiantaSG> QuoteSopra, QuoteLato, QuoteSotto;
};

MisurePiantaSG PiantaTavolaSG(platform::Surface& target, const QuadroTavolaSG& q);

struct MisurePiantaSezioniSG {
    MisurePiantaSG Pianta;
    MisureSezioneBBSG SezioneBB;
    MisureGradinoSG Particolare;
    double Peso = 0;  // kg: the section's landing and distribution bars, the step stirrups
};

// The plan, section B-B, the step detail, in this order.
MisurePiantaSezioniSG DisegnaPiantaSezioniSG(platform::Surface& target, const QuadroTavolaSG& q);

}  // namespace dunor
