#pragma once
// The thin vault's input rules as plain functions: the automatic allowable stresses, the steel
// list, where Enter goes on each tab, and the unit labels.
#include <optional>
#include <string>

#include "common/materials/tabella_materiali.h"
#include "common/util/numeri_input.h"
#include "modules/thin_vault/analysis/volta_dati.h"

namespace dunor {

// The automatic allowable stresses from box 0 (Rck) into boxes 1, 3, 4 and 5 (σc, τc0, τc1 and τ
// with torsion, from the τc1 written), each cut to two decimals, as texts in the user's separator
// `sep` and as values; one not above 0 is not written. Nothing while box 0 is empty.
void TensioniAutomaticheVolta(DatiVolta& d, char sep);

// The steel list ("Tipo di acciaio:") is the program's, with each grade's count of diameters.
inline constexpr const auto& kAcciaiVolta = kTabellaAcciaiDiametri;
// The entry of the grade whose Fyk is `Fyk`; -1 (no entry selected) for any other.
int VoceAcciaioVolta(double Fyk);

// What choosing entry `indice` of the steel list sets: the grade and its Fyk, the count of bar
// diameters, and, with automatic stresses, the grade's allowable stress for box 2 (none with
// typed stresses: box 2 keeps what the user typed). Nothing for an index outside the list.
struct AcciaioSceltoVolta {
    std::string TipoAcciaio;
    double Fyk = 0;
    int NumDiametri = 0;
    std::optional<double> SigmaFeAmm;
};
std::optional<AcciaioSceltoVolta> ScegliAcciaioVolta(int indice, bool automatiche);

// The boxes Enter runs through on tab `scheda`: 0 "Dati Elastici" boxes 0 … 6, 1 "Dati
// Geometrici" 7 … 10, 2 "Carichi" 11 and 12; none on another tab.
std::optional<CicloScheda> CicloSchedaVolta(int scheda);
// The tab box i stands on.
int SchedaCasellaVolta(int i);

// The caption and unit label elements (LB_Voce, LB_UniMis) of box i.
int EtichettaCasellaVolta(int i);
// The caption of box i.
const char* VoceCasellaVolta(int i);
// The unit label of element `etichetta` for the unit system `sistema` ("ST" or "SI"); none for
// another system (the labels keep what they show) and for the coefficient's (element 0).
std::optional<std::string> UnitaEtichettaVolta(int etichetta, const std::string& sistema);

}  // namespace dunor
