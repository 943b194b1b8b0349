#pragma once
// The two head beams on the construction sheet, "Trave Testata Riposo" (left) and "Trave
// Testata Arrivo" (right): each a section along its length, between the knee beams or on two
// cut columns, with its bars, stirrups and labels, and below it the developed top, side and
// bottom bars with their dimensioned legs; the lengths and weights for the bar list.
#include "modules/stair_knee_beam/drawings/scalag_quadro_tavola.h"
#include "platform/draw/surface.h"

namespace dunor {

struct MisureTestataSG {
    bool TraGinocchi = false;  // drawn between the knee beams (else on two cut columns)
    double X0 = 0, Y0 = 0;     // upper left corner of the section
    double LunghezzaSup = 0, LunghezzaParete = 0, LunghezzaInf = 0;  // developed, cm
    int NumStaffe = 0;            // (T + 2W) \ ps + 1
    double LunghezzaStaffa = 0;   // 20 + 2 (Ht + Bt − 4c)
    int LineeParete = 0;          // side bars drawn in the section
    double Peso = 0;              // kg: the three shapes and the stirrups
};

struct MisureTestateSG {
    MisureTestataSG Sx, Dx;
    double Peso = 0;
};

MisureTestateSG TraviTestataSG(platform::Surface& target, const QuadroTavolaSG& q);

}  // namespace dunor
