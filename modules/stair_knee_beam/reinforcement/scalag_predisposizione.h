#pragma once
// The first reinforcement layout of the knee beam after a run: one bar record for each bar group
// the design placed (two for a bottom string of two groups, three side-face records), one
// stirrup block for each stirrup zone, each built by LeggiFerroSG as if dropped from the palette
// at a chosen point of the editor picture, then given the design's counts, diameters, drops and
// stirrups. It draws nothing.
#include <array>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "modules/stair_knee_beam/analysis/scalag_risultati.h"
#include "modules/stair_knee_beam/reinforcement/scalag_leggi_ferro.h"

namespace dunor {

// What the layout reads of the design: the bar strings ("2ø16", a bottom string may be
// "2ø16+1ø14", the side bars "n+nøφ"; empty: no bars of that kind), the stirrups ("Staffe ø8/15""),
// their pitch [cm] and the legs of the left cantilever, the span and the right cantilever.
struct ProgettoFerriSG {
    std::string ArmFerSup, ArmFerAppS, ArmFerInfAppS, ArmFerInfAppD, ArmFerAppD, ArmFerSag, ArmFerMolS, ArmFerMolD,
        ArmFerInf, ArmFeParGin;
    std::string StaffeGinocchio;
    double PassoStaffe = 0;
    std::array<int, 3> BracciStaffe{2, 2, 2};
};

// What a run's design gives the layout.
ProgettoFerriSG ProgettoFerriSGDa(const ProgettoScalaG& p);

// The editor's stair from a run: its working geometry (a cantilever that does not act is 0), the
// knees, D and α of its design, and the module options given; the frame laid out
// (TelaioPicArm6SG). The text metrics are the caller's.
struct OpzioniFerriSG {
    double Copriferro = 3, AncorL = 40, AncStaf = 10, MargineDis = 25;
    int TipoEstremi = 1, FiMinPrinc = 12, FiMinPar = 10, FiMinStaf = 8;
};
TelaioArmaturaSG TelaioArmaturaSGDa(const RisultatiScalaG& r, const DatiScalaG& d, const OpzioniFerriSG& o);

inline constexpr int kMaxFerriSG = 30;
inline constexpr int kMaxStaffeSG = 20;

// Both tables emptied and sized (30 bars of 6 vertices, 20 blocks), the selection cleared, the
// editor's zones and codes sized with them.
void PreparaTabelleSG(StatoArmature& a, EditorSG& e);

// The vertical leg of the bars' bent ends: h = D/2 brought up to a multiple of 5 by the
// remainder of h rounded (halves to even): 34 → 20, 30 → 15, 35 → 19.5.
double CalataFerriSG(double D);

// The base ordinates: Y0 (the bar schedule's line under the beam), Ys and Yt (near the lower
// landing).
struct OrdinateFerriSG {
    double Y0 = 0, Ys = 0, Yt = 0;
};
OrdinateFerriSG OrdinateFerriSG_(const TelaioArmaturaSG& t);

// The layout on tables prepared by PreparaTabelleSG: the frame first (TelaioPicArm6SG), then the
// records, each ended by AggiornaValoriSG so that its label, length and count are those the
// editor shows. Returns "" or why the stirrups were left out (a pitch not above 0).
std::string PredisposizioneFerriSG(StatoArmature& a, EditorSG& e, TelaioArmaturaSG& t, const ProgettoFerriSG& p);

}  // namespace dunor
