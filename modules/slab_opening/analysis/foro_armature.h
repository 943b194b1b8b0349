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
};

// The required areas AsSup, AsInf, AreaStaffe (and TauMax of a side beam) from the forces.
void AreeRichiesteForo(TraveForo& t, TipoTraveForo tipo, double c, double sigma);

// One face: n bars of diameter fi, or ok false when no diameter up to the largest (30 mm) fits
// with the clear spacing needed.
struct FacciaFerriForo {
    int n = 0;
    int fi = 0;
    bool ok = false;
};
// bb: the edge beam's width, read when the beam merges with it.
FacciaFerriForo FerriFacciaForo(double As, int fi_iniziale, const TraveForo& t, double bb, double c,
                                TipoTraveForo tipo);

// The stirrup legs: 4 above 50 cm of width (net of the edge beam when merged), else 2.
int BracciStaffeForo(const TraveForo& t, double bb);

// The stirrups: diameter and spacing [cm, whole], and whether the spacing stayed below the
// minimum of the options. fiL: the larger bar diameter of the beam.
struct StaffeForo {
    int fi = 0;
    double passo = 0;
    bool sotto_minimo = false;
};
StaffeForo StaffeTraveForo(const TraveForo& t, TipoTraveForo tipo, int legs, int fiL, double c,
                           const ParametriArmatureForo& p);

// The whole design and the checks of the method into t. Returns the message of a failure, empty
// on success; a spacing below the minimum adds its notice to `avvisi`. m: the run's materials
// (cover, n, strengths). lunghezza_uncino is set by the upper beam.
std::string ArmatureTraveForo(TraveForo& t, TipoTraveForo tipo, double bb, const ParametriArmatureForo& p,
                              const MaterialiCalcolo& m, std::vector<std::string>& avvisi,
                              double* lunghezza_uncino);

}  // namespace dunor
