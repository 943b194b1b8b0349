#pragma once
// What a run of the slab leaves for the views, the bar layout, the drawings and the report:
// its outcome and message, the analysis (load factors, service ratios, joist inertia, load
// patterns, support and span moments, shears, envelopes) and the design (ProgettoSolaio).
// A run that fails leaves Riuscito false and nothing else that looks current.
//
// Indices as in solaio_calcolo.h: span i = 0 … n + 1 (0 and n + 1 the cantilevers), input
// support j = 1 … n + 1; load condition k = 1 … n + 1 (element 0 unused); support index s = 0 … n
// of the distribution lies at the right end of span s (s = 0 is input support 1, s = n is input
// support n + 1). Two-dimensional arrays are [condition][span or support index], each row sized
// 0 … n + 1.
//
// Units: the working copy Solaio in metres and design values; loads kg/m² (daN/m²) taken per
// metre of width; moments kg·m and shears kg per metre of width, except where a member says
// "per joist" (× InterasseTravetti in m); abscissae of the drawing cm, within a span m.
#include <array>
#include <string>
#include <vector>

#include "common/materials/stato_materiali.h"
#include "modules/floor_slab/analysis/solaio_calcolo.h"
#include "modules/floor_slab/analysis/solaio_progetto.h"
#include "modules/floor_slab/analysis/solaio_totali.h"

namespace dunor {

// The module options and tables a run reads besides the slab's data and materials.
struct OpzioniSolaio {
    double Psi1 = 0.5, Psi2 = 0.3;       // combination factors of category 2 (residential)
    double FiMinPrinc = 12;              // smallest main bar [mm]
    double FiMinRipart = 6;              // smallest distribution bar [mm]
    double AncorDiritto = 0;             // straight anchorage length [cm]
    int NumDiametri = 13;                // 11 (… 26 mm) or 13 (… 30 mm)
    bool InserisciArmature = false;      // lay the bars out after the design
};

struct RisultatiSolaio {
    bool Riuscito = false;
    std::string Messaggio;  // why the run failed, in Italian

    OpzioniSolaio Opzioni;
    SolaioCalcolo Solaio;   // the working copy, in metres and design values
    int n = 0;              // NumCampate

    // Materials of the run: the design constants, and the strengths the design uses.
    MaterialiCalcolo MaterialiProgetto;
    double Ecm = 0, Fcd = 0, Fyd = 0, Fck = 0, EpsCu = 0;
    double SigmaFeAmm = 0, SigmaCAmm = 0;  // σ of the design formulas (Fyd, Fcd in S.L.)

    // Loads.
    double CoeffG1 = 1, CoeffG2 = 1, CoeffQ = 1;
    std::vector<double> CaricoG1Car, CaricoG2Car, CaricoQCar;     // 0 … n + 1
    std::vector<double> CaricoG1Calc, CaricoG2Calc, CaricoQCalc;  // 0 … n + 1
    double CaricoG1SbalzoSinCalc = 0, CaricoG2SbalzoSinCalc = 0, CaricoQSbalzoSinCalc = 0;
    double CaricoG1SbalzoDesCalc = 0, CaricoG2SbalzoDesCalc = 0, CaricoQSbalzoDesCalc = 0;
    // Service combination over the ultimate one, per span 0 … n + 1 (0 where the design sum is 0).
    std::vector<double> RapportoRara, RapportoFrequente, RapportoQuasiPermanente;

    // Geometry.
    int TipoSezione = 2;                        // T section
    double YBaseDisegno = 700;
    int NumMaxFerri = 0;                        // 30 × n
    double LunghezzaTotale = 0;                 // spans 1 … n, cm
    double LuceSbalzoSin = 0, LuceSbalzoDes = 0;  // cm
    std::vector<double> XInizioCampata;         // 0 … n + 1, cm of the drawing
    std::vector<double> QuotaFerriInf;          // by whole cm 0 … XInizioCampata(0) + end, cm
    std::vector<double> AreaSezione;            // one joist, m², 0 … n + 1
    std::vector<double> InerziaSezione;         // m⁴ per metre of width, 0 … n + 1
    double ModuloElastico = 0;                  // 10000 × Ecm, kg/m²
    std::vector<double> RigidezzaFlessionale;   // kg·m² per metre, 0 … n + 1 (used 1 … n)

    // Load conditions.
    std::vector<std::vector<bool>> CampataCaricata;      // [k][i]
    std::vector<std::vector<double>> CaricoCondizione;   // [k][i], design load of the span
    std::vector<double> CaricoPermSbalzoSin, CaricoVarSbalzoSin;  // [k]
    std::vector<double> CaricoPermSbalzoDes, CaricoVarSbalzoDes;  // [k]
    std::vector<double> CaricoSbalzoSin, CaricoSbalzoDes;         // [k]
    std::vector<double> MomentoSbalzoSin, MomentoSbalzoDes;       // [k], load × L² / 2 (positive)

    // Moment distribution.
    std::vector<double> CoeffRipartizioneSin, CoeffRipartizioneDes;  // internal support 1 … n − 1
    std::vector<std::vector<double>> MomentoAppoggioSinCondizione;   // [k][s], end moment ML(s)
    std::vector<std::vector<double>> MomentoAppoggioCondizione;      // [k][s], sagging positive
    std::vector<int> CicliDistribuzione;                             // [k], cycles used

    // Envelopes.
    std::vector<std::vector<double>> MomentoMaxCondizione;   // [k][i], M(x0) with x0 on the span
    std::vector<std::vector<double>> XMomentoMaxCondizione;  // [k][i], that x0 (m)
    std::vector<std::vector<double>> MomentoSezioneCondizione;  // [k][i], work array
    std::vector<double> TaglioEstremi;                       // 0 … n + 1, work array
    std::vector<std::vector<double>> TaglioSinCondizione;    // [k][i], shear at the left end
    std::vector<std::vector<double>> TaglioDesCondizione;    // [k][i], shear at the right end
    std::vector<double> TaglioSbalzoSin, TaglioSbalzoDes;    // [k]
    std::vector<double> MomentoCampata, XMomentoCampata;        // 0 … n + 1, per joist; m
    std::vector<double> MomentoNegCampata, XMomentoNegCampata;  // 0 … n + 1, per joist; m
    std::vector<double> TaglioMaxCampata;                    // 0 … n + 1, per metre of width
    std::vector<double> MomentoAppoggio;                     // 1 … n + 1, per joist, absolute
    // The section envelopes of each span at every whole cm x = 0, 0.01, … ≤ L (element c is
    // x = c cm): per joist, the largest positive and the most negative moment, and the largest
    // |V| per metre of width.
    std::vector<std::vector<double>> InviluppoMomentoPos;    // [i][c]
    std::vector<std::vector<double>> InviluppoMomentoNeg;    // [i][c]
    std::vector<std::vector<double>> InviluppoTaglio;        // [i][c]

    ProgettoSolaio Progetto;  // the design of the joists
    TotaliDisegnoSolaio Totali;  // what the construction drawing counted (invalid until it ran)
};

}  // namespace dunor
