#pragma once
// "Aggiorna Calcoli": the eight critical sections of the knee beam checked again with the bars
// and stirrup blocks as placed in the editor, instead of the design's. The design actions
// (moment, shear, torsion of each section) are the run's; the steel is read centimetre by
// centimetre from the records, and the bar strings are rebuilt from them. A plain function of
// the records and the run's results: the window shows what it returns, the drawing and the
// report read it.
#include <array>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/stato_materiali.h"
#include "modules/stair_knee_beam/analysis/scalag_risultati.h"
#include "modules/stair_knee_beam/reinforcement/scalag_leggi_ferro.h"
#include "modules/stair_knee_beam/reinforcement/scalag_stringhe.h"

namespace dunor {

// The steel at each whole picture abscissa X = Xa … Xb (the cantilevers' tips), index X − Xa.
struct TabellaSezioniSG {
    long Xa = 0, Xb = -1;
    std::vector<double> AreaSup, AreaInf, AreaPar;  // [cm²], the side bars of both faces
    std::vector<double> AswCm;                      // stirrups [cm²/cm]
    std::vector<std::string> TestoSup, TestoInf, TestoPar, TestoStaffe;
    std::vector<int> Blocco;                        // the block covering X (the last one), 0 none

    bool dentro(long X) const { return X >= Xa && X <= Xb; }
    std::size_t i(long X) const { return static_cast<std::size_t>(X - Xa); }
};

struct RiesameScalaG {
    TabellaSezioniSG Tabella;
    // The eight sections: actions and descriptions as the run left them, the results of the
    // method of the run from the placed steel; the other method's rows are 0.
    SezioniGinocchioScalaG Sezioni;
    // The zones' stirrups ("Staffe ø8/15", left cantilever, span, right cantilever), their legs
    // and the block that gives them (0 none: the legs stay the design's).
    std::string StaffeGinocchioSx, StaffeGinocchio, StaffeGinocchioDx;
    std::array<int, 3> BracciStaffe{2, 2, 2};
    std::array<int, 3> BloccoZona{};
    int DiametroVerificaFess = 0;  // [mm], never below the largest placed bar
    StringheFerriSG Stringhe;
};

// The re-check of the placed bars of `a` on the editor's stair `t`, with the run `r` (a good
// run with its design) and the materials of its section checks.
RiesameScalaG RieseguiCalcoliSG(const StatoArmature& a, const TelaioArmaturaSG& t, const RisultatiScalaG& r,
                                const MaterialiCalcolo& m);

// The table of steel alone (steps of the re-check before the checks).
TabellaSezioniSG TabellaSezioniDaFerriSG(const StatoArmature& a, const TelaioArmaturaSG& t);

}  // namespace dunor
