#pragma once
// A concrete rim beam of fixed width: the required bar and stirrup areas from its forces, the
// count and diameter of its top and bottom bars, the stirrup legs, diameter and spacing under the
// module's detailing options, their texts, and the checks of the method (allowable stresses:
// the cracked-section stresses; limit states: bending, shear and torsion, cracking). The
// widths are never changed here: a face the bars do not fit in ends the design with a message.
//
// Units: cm, cm², mm for bar diameters, kg·m and kg, kg/cm².
#include <string>
#include <string_view>
#include <vector>

#include "common/materials/stato_materiali.h"
#include "modules/slab_opening/analysis/foro_risultati.h"

namespace dunor {

enum class TipoTraveForo { Sup, Inf, Sin, Des };

// "superiore", "inferiore", "sinistra", "destra": the beam in the messages.
std::string_view NomeTraveForo(TipoTraveForo tipo);
inline bool LungoXForo(TipoTraveForo tipo) { return tipo == TipoTraveForo::Sup || tipo == TipoTraveForo::Inf; }

struct ParametriArmatureForo {
    int MetodoCalcolo = 0;    // 1 limit states
    double SigmaFe = 0;       // σs of the area formulas: SigmaFeAmm, or Fyd in limit states
    double TauC0 = 0;
    double FiMinPrinc = 12, FiMinStaf = 8;  // mm
    double PassoMinStaf = 5;                // cm
    double AncorUncino = 0;                 // cm
    std::string TipoAcciaio;                // the grade name ("B450C", "FeB44k" …)
    double CoeffRara = 1, CoeffFrequente = 1, CoeffQP = 1;
    double LuceForoX = 0;                   // the opening's side along X [cm]
    double N0Inf = 0.3;                     // axial force of the lower beam's bending check
};

// A sized run's side beam stops a face whose bars do not fit when their clear spacing falls
// below 0 or below one diameter: the beam is widened and the pass begins again.
enum class FermataFacciaForo { Nessuna, SpaziaturaNegativa, SpaziaturaSottoDiametro, NonCollocabile };
struct RegoleFacciaForo {
    bool ferma_negativa = false;
    bool ferma_sotto_diametro = false;
};
struct RegoleTraveForo {
    RegoleFacciaForo sup, inf;
};
// Which face stopped, and why.
struct FermataTraveForo {
    FermataFacciaForo motivo = FermataFacciaForo::Nessuna;
    bool faccia_inferiore = false;
};

// The torsional stress of a rectangular section b × H under Mt [kg·m]: kg/cm².
double TauTorsioneTraveForo(double Mt, double b, double H);

// The required areas AsSup, AsInf, AreaStaffe (and TauMax of a side beam) from the forces, by the
// method (`metodo` 1 limit states). AreaStaffe is that of the whole stirrup of `legs` legs [cm²/m].
void AreeRichiesteForo(TraveForo& t, TipoTraveForo tipo, double c, double sigma, int metodo, int legs);

// One face: n bars of diameter fi, or ok false when no diameter up to the largest (30 mm) fits
// with the clear spacing needed.
struct FacciaFerriForo {
    int n = 0;
    int fi = 0;
    bool ok = false;
    FermataFacciaForo fermata = FermataFacciaForo::Nessuna;
};
// bb: the edge beam's width, read when the beam merges with it.
FacciaFerriForo FerriFacciaForo(double As, int fi_iniziale, const TraveForo& t, double bb, double c,
                                TipoTraveForo tipo, RegoleFacciaForo regole = {});

// The stirrup legs: 4 above 50 cm of width (net of the edge beam when merged), else 2.
int BracciStaffeForo(const TraveForo& t, double bb);

// The stirrups: diameter and spacing [cm, whole], and whether the spacing stayed below the
// minimum of the options. fiL: the larger bar diameter of the beam. By limit states a side
// beam's spacing also gives one leg per spacing the torsion of the check's hollow section.
struct StaffeForo {
    int fi = 0;
    double passo = 0;
    bool sotto_minimo = false;
};
StaffeForo StaffeTraveForo(const TraveForo& t, TipoTraveForo tipo, int legs, int fiL, double c,
                           const ParametriArmatureForo& p);

// The checks of the method into t, on the bars and stirrups it has: by allowable stresses the
// cracked-section stresses; by limit states bending (the nominal N of the beam), shear and
// torsion (legs of ø fi_staffe at `passo`, the torsion bars of the larger face diameter) and
// cracking (the diameter of the face the design moment tensions: the bottom one for a positive
// moment). The run and the re-check after an edit share it, so that a re-check of the run's own
// bars gives the run's results. as_*: the faces' areas [cm²]; fi_*: their largest diameters.
void VerificheTraveForo(TraveForo& t, TipoTraveForo tipo, const ParametriArmatureForo& p, const MaterialiCalcolo& m,
                        double as_inf, double as_sup, int fi_inf, int fi_sup, int bracci, int fi_staffe, double passo);

// The whole design and the checks of the method into t. Returns the message of a failure, empty
// on success; a spacing below the minimum adds its notice to `avvisi`. m: the run's materials
// (cover, n, strengths). lunghezza_uncino is set by the upper beam. With `regole`, a face that
// stops leaves its reason in *fermata and the beam's bars, stirrups and checks unset; with
// `fermata`, a face that fits with no diameter stops so (NonCollocabile) instead of failing.
// By limit states a side beam's bars are raised to what that hollow section needs of them.
std::string ArmatureTraveForo(TraveForo& t, TipoTraveForo tipo, double bb, const ParametriArmatureForo& p,
                              const MaterialiCalcolo& m, std::vector<std::string>& avvisi,
                              double* lunghezza_uncino, const RegoleTraveForo& regole = {},
                              FermataTraveForo* fermata = nullptr);

}  // namespace dunor
