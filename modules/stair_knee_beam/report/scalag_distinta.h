#pragma once
// The bar list of the knee-beam stair's report: the knee-beam bars (two knee beams), the
// secondary elements (head beams, landing, steps), the longitudinal totals by diameter, the
// distribution bars and stirrups, and their totals. Each row's quantity, cut length, total
// length and mass; the totals add the printed two-decimal values.
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/report/tabella_rtf.h"
#include "modules/stair_knee_beam/drawings/scalag_misure_tavola.h"

namespace dunor {

struct DatiDistintaSG {
    const StatoArmature* Armature = nullptr;
    MisureTavolaScalaG Misure;  // what the sheet measured (lengths, counts)
    double PesoSpecAcciaio = 0.007845, Copriferro = 3;
    // Head beams: top, bottom and side-face strings.
    std::string ArmSupTestataSx, ArmInfTestataSx, ArmPareteTestataSx, ArmSupTestataDx, ArmInfTestataDx, ArmPareteTestataDx;
    // Landing: the straight bottom bars and the bent ones.
    std::string ArmInfPianerottolo, ArmPiegatiPianerottolo;
    // Steps: one step's bar string and stirrup text ("Staffe ø8/15 cm"), steps of a flight.
    std::string FerriGradino, StaffeGradini;
    double NumGradini = 0;
    // Distribution bars: their diameter and spacing.
    int DiametroRipartitori = 0;
    double PassoRipartitori = 0;
    // Knee stirrups: the middle zone's text (empty: none).
    std::string StaffeGinocchio;
    // Head-beam stirrups.
    int DiametroStaffeTestataSx = 0, DiametroStaffeTestataDx = 0;
    double PassoStaffeTestataSx = 0, PassoStaffeTestataDx = 0;
    // Geometry [cm].
    double LarghezzaRampa = 0, LarghezzaTrombino = 0, DistanzaArmature = 0, SporgenzaSx = 0, SporgenzaDx = 0;
    double LucePianerottoloSx = 0, LucePianerottoloDx = 0;
    double BaseTraveTestataSx = 0, AltezzaTraveTestataSx = 0, BaseTraveTestataDx = 0, AltezzaTraveTestataDx = 0;
};

struct RigaDistintaSG {
    std::string Riferimento;  // "Pos. 3", "Ferri sup. testata sin." …
    int Diametro = 0;
    double Lunghezza = 0;      // one bar [cm]
    double Quantita = 0;
    double LunghezzaTotale = 0, Massa = 0;  // [m], [kg], as printed (two decimals)
};
struct TotaleDistintaSG {
    int Diametro = 0;
    double Lunghezza = 0, Massa = 0;
};
struct DistintaSG {
    std::vector<RigaDistintaSG> A, B, D;
    std::vector<TotaleDistintaSG> C, E;  // C ascending, E in first-appearance order
};

DistintaSG DistintaFerriSG(const DatiDistintaSG& d);

// The five tables' cells (A, B, C, D, E) and their captions after "Tab. N".
struct TabellaDistintaSG {
    std::string Didascalia;
    TableCells Celle{1, 1};
    std::string Larghezze;
};
std::vector<TabellaDistintaSG> TabelleDistintaSG(const DistintaSG& d);

}  // namespace dunor
