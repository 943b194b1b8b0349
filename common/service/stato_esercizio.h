#pragma once
// Results of the serviceability check of a reinforced-concrete section (VerificaFessurazione),
// read by the module right after the call. Stresses in kg/cm² (daN/cm² with "SI"), as absolute
// values; areas in cm².
#include <string>

#include "common/stato.h"

namespace dunor {

struct StatoRisultatiEsercizio {
    // Factors that turn the module's design moment into the moments of the rare, frequent and
    // quasi-permanent combinations; set by the module, passed to VerificaFessurazione.
    double CoeffRara = 0, CoeffFrequente = 0, CoeffQP = 0;

    double SigCRara = 0, SigSRara = 0;  // concrete and steel stress, rare combination
    double SigCQP = 0, SigSQP = 0;      // the same, quasi-permanent combination
    double AreaFerriTesi = 0;           // bars on the tensioned side

    // False when the last check could not use its inputs: the values above are then 0.
    bool Valido = true;
    std::string Errore;
};

inline StatoRisultatiEsercizio RisultatiEsercizio;
inline const bool registrato_RisultatiEsercizio =
    registra_azzeramento([] { RisultatiEsercizio = {}; });

}  // namespace dunor
