#pragma once
// The corner cantilever as its run works on it: the run's own copy of the record's numbers, the
// loads in design values with their factors beside them and the working stresses of the method
// (fcd and fyd by limit states). The run builds it and never writes the record back: the boxes,
// the project file, the options' "Nuovo" and a later run see what the user typed.
//
// Units as in sbalzo_ang_dati.h: lengths cm, loads kg/m², stresses kg/cm², diameters mm.
#include "common/cantilevers/fattori_carico.h"
#include "common/materials/stato_materiali.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_dati.h"

namespace dunor {

// The module options and program values a run reads.
struct OpzioniSbalzoAng {
    int FiMinPrinc = 12;      // least main diameter [mm]
    int FiMinStaf = 8;        // least stirrup diameter [mm]
    int FiMinRipart = 8;      // least distribution-bar diameter [mm]
    double PassoMinStaf = 5;  // least stirrup spacing [cm]
    double AncorUncino = 0;   // least stirrup hook [cm]
    double Lateriz = 25;      // block length of the floor [cm]
    // Combination factors of load category 2.
    double Psi1 = 0.5, Psi2 = 0.3;
};

struct SbalzoAngCalcolo {
    bool StatiLimite = false;
    // Geometry.
    double L = 0;   // LuceSbalzo
    double h = 0;   // AltezzaSbalzo
    double b = 0;   // BaseTraveBordo
    double Bp = 0;  // BasePilastro
    double hs = 0;  // AltezzaSolaio
    double i = 0;   // InterasseTravetti
    double F = 0;   // FasciaPiena
    double c = 0;   // Copriferro
    double n = 0;   // CoeffOmog
    // Loads: characteristic, factors, design values and their sum qd.
    double G1 = 0, G2 = 0, Q = 0;
    FattoriCaricoSbalzo Fattori;
    double G1d = 0, G2d = 0, Qd = 0, qd = 0;
    // The working stresses: allowable, or fcd and fyd by limit states.
    double SigmaC = 0, SigmaFe = 0;
    // The design constants, with the record's cover and n.
    MaterialiCalcolo Costanti;
    OpzioniSbalzoAng Opzioni;
};

// The copy of `d` a run works on, with the design constants `m` and the options `o`.
SbalzoAngCalcolo CalcoloSbalzoAngDa(const DatiSbalzoAng& d, const MaterialiCalcolo& m, const OpzioniSbalzoAng& o);

}  // namespace dunor
