#pragma once
// Results of the ultimate shear and torsion check (VerificaTaglioSLU): the record its value form
// returns, and the working copy RisultatiTaglio its global entry leaves. Forces in kg, torsional
// moments in kg·m, lengths in cm.
#include <string>

#include "common/stato.h"

namespace dunor {

struct EsitoTaglio {
    double VRd = 0;               // shear resistance without shear reinforcement
    double VRsd = 0;              // resistance of the stirrups, 0 without stirrups
    double VRcd = 0;              // resistance of the compressed concrete strut
    double TRcd = 0;              // torsional resistance of the concrete strut
    double TRsd = 0;              // torsional resistance of the stirrups, 0 without stirrups
    double TRld = 0;              // torsional resistance of the longitudinal bars
    double SpessoreTorsione = 0;  // wall thickness t of the equivalent hollow section
    double RapportoTV = 0;        // VEd / VRcd + TEd / TRcd

    // False when the last check could not use its inputs: the shear values above are then 0, and
    // the torsion values too unless that check had no torsion (TEd = 0, they keep their values).
    bool Valido = true;
    std::string Errore;
    bool operator==(const EsitoTaglio&) const = default;
};

using StatoRisultatiTaglio = EsitoTaglio;

inline StatoRisultatiTaglio RisultatiTaglio;
inline const bool registrato_RisultatiTaglio = registra_azzeramento([] { RisultatiTaglio = {}; });

}  // namespace dunor
