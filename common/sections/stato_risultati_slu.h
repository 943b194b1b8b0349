#pragma once
// Results of the ultimate-limit-state section checks (CalcolaSLU_Sezione, CalcolaSLU_SezioneRT
// and the polygonal check): the record each value form returns, and the working copy RisultatiSLU
// that their global entries leave for the section window to read right after the call.
// Units: moments in force·m (kg·m, or daN·m with the "SI" unit system), forces in kg, stresses in
// kg/cm², strains as pure numbers; forces, strains and stresses compression positive, except
// where a routine's header says otherwise.
#include <string>

#include "common/stato.h"

namespace dunor {

struct EsitoSLU {
    double MomentoUltimo = 0;        // resisting moment, with the sign of the caller's moment
    double SforzoNormaleUltimo = 0;  // resisting axial force
    double RapportoAsseNeutro = 0;   // x / d, x from the most compressed fibre; negative in region "A"
    double GradoSicurezza = 0;       // length of the resisting pair over that of the acting pair
    std::string CampoRottura;        // "A", "B1", "B2", "C", "D", "E", "F"; empty when none

    double EpsCls = 0;           // most compressed concrete fibre
    double EpsAcciaio = 0;       // bar layer near the compressed face
    double EpsAcciaioTeso = 0;   // bar layer far from it
    double EpsClsOpposto = 0;    // least compressed fibre, at depth H
    double EpsClsAla = 0;        // at the flange depth below the most compressed fibre
    double SigmaCls = 0, SigmaClsOpposto = 0, SigmaClsAla = 0;
    double SigmaAcciaio = 0, SigmaAcciaioTeso = 0;

    // False when the last check found no limit state or could not use its inputs: the numbers
    // above are then not to be read (they are 0, or the values a routine documents it keeps).
    bool Valido = true;
    std::string Errore;     // English, names the offending value; empty while Valido
    std::string Messaggio;  // the system's own message for the window to show; usually empty
    bool operator==(const EsitoSLU&) const = default;
};

using StatoRisultatiSLU = EsitoSLU;

inline StatoRisultatiSLU RisultatiSLU;
inline const bool registrato_RisultatiSLU = registra_azzeramento([] { RisultatiSLU = {}; });

}  // namespace dunor
