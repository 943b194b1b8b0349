#pragma once
// One storey's rectangular section with its bars where the section drawing puts them, and the
// check of that storey: the ultimate check about each principal axis with every bar at its
// place, the service stresses (limit states) or the largest stress (allowable stresses), and the
// slenderness of each axis with its second-order eccentricity. The design run and the re-check
// of edited bars both call VerificaPiano, so the two agree.
//
// Units: cm, cm², kg, kg/cm², moments in kg·m, diameters in mm.
#include <string>
#include <vector>

#include "common/materials/stato_materiali.h"

namespace dunor {

struct PosizioneFerro {
    double x = 0;  // along the base B, from the section's centre [cm]
    double y = 0;  // along the height A, from the centre [cm]
};

// The centres of n bars (at least 4; the layout gives even counts) of the section B × A: two rows along B, at c + e
// from the faces A/2 apart, spaced evenly between the outer centres w = B − 2c − 2e apart. With
// more than four bars the section also takes the mid-height pair, when its spacing
// w / (n/2 − 2) is less than A − 2c − 2e and A is more than 30: the last bar of the bottom row
// goes to the left side at mid-height, the last of the top row to the right side. Dots 1 … n/2
// are the bottom row from left to right, n/2 + 1 … n the top row. An odd count puts ⌈n/2⌉ bars
// in the bottom row and ⌊n/2⌋ in the top one, each row spread evenly over w, without the pair.
std::vector<PosizioneFerro> PosizioniFerri(double A, double B, int n, double c, double e);

// What a storey is checked with.
struct DatiVerificaPiano {
    bool StatiLimite = true;   // S.L.; false: allowable stresses
    double A = 30, B = 30;     // height and base of the section [cm]
    int NumFerri = 4;          // bars, all of diameter Diametro
    double Diametro = 12;      // [mm]
    double Copriferro = 0;     // [cm]
    double Scostamento = 1;    // bar centres from the stirrup line [cm]
    double Altezza = 0;        // storey height, the free length of both axes [cm]
    double N = 0;              // design axial force [kg], compression positive
    double MomentoPrimoH = 0;  // first-order moment bending the larger side [kg·m]
    double MomentoPrimoB = 0;  // first-order moment bending the smaller side [kg·m]
    double CoeffOmog = 15;     // n
    // The axial forces of the characteristic and quasi-permanent combinations [kg].
    double NRara = 0, NQP = 0;
    double RiduzioneTensione = 0;  // [%], on the service limits
    double SigmaCAmm = 0;      // allowable concrete stress (allowable stresses)
    // The design run only asks whether the storey passes: the first refusal ends the check
    // (the service stresses first, then a force above centred compression's, then each axis),
    // and the values not reached stay 0. The re-check wants them all.
    bool FermaAlPrimoRifiuto = false;
};

// The check of one axis.
struct AssePiano {
    double Lato = 0;          // the side that is the depth [cm]
    double Snellezza = 0;     // λ = l0 / i, i = side / √12
    double SnellezzaLim = 0;  // λlim = 15.4 C / √ν, C = 0.7, ν = N / (Ac fcd)
    double EccSecondo = 0;    // e2 [cm]: 0 when λ ≤ λlim
    double Momento = 0;       // first-order moment + N e2 [kg·m]
    double GradoSicurezza = 0, MomentoUltimo = 0, SforzoUltimo = 0;  // S.L.
    bool Equilibrio = false;  // S.L.: the ultimate check found its configuration
    double Inerzia = 0;       // homogenised inertia about this axis [cm⁴]
    double SigmaC = 0;        // T.A.: N / (Ac + n As) + M (side/2) / I
};

struct EsitoVerificaPiano {
    bool Verificato = false;
    AssePiano H, B;  // bending the larger side; bending the smaller one
    double AreaCls = 0, AreaArmatura = 0;
    double SigmaCRara = 0, SigmaCQP = 0;  // S.L.: the centred service stresses
    double SigmaCLimRara = 0, SigmaCLimQP = 0;
    double SigmaC = 0;                    // T.A.: the larger of the two axes' stresses
    std::string Messaggio;                // why the storey fails (empty when it passes)
};

// The second-order eccentricity by the nominal curvature (EN 1992-1-1 5.8.8): with
// ω = As fyd / (Ac fcd), nu = 1 + ω, Kr = (nu − ν) / (nu − 0.4) within 0 … 1, φef = 0,
// 1/r = Kr εyd / (0.45 d) and e2 = (1/r) l0² / 10, d the depth of the farthest bar.
double EccentricitaSecondoOrdine(double l0, double d, double nu_forza, double omega, double eps_yd);

// The check of one storey. Limit states: each axis's ultimate check by CalcolaSLU_SezioneGenerica
// with every bar at its place must give a safety factor of at least 1, and the rare and
// quasi-permanent stresses NRara / (Ac + n As), NQP / (Ac + n As) must stay within
// SigCLimRara, SigCLimQP reduced by RiduzioneTensione. Allowable stresses: the larger stress of
// the two axes within SigmaCAmm. Either way each axis's moment takes N e2 where λ > λlim.
// Messaggio names the first refusal: the rare stress, the quasi-permanent one, the ultimate
// check of the larger side's axis, of the other one.
EsitoVerificaPiano VerificaPiano(const DatiVerificaPiano& d, const MaterialiCalcolo& m);

}  // namespace dunor
