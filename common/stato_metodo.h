#pragma once
// Method switches and the main window's check boxes (the modules that use them write them into
// their project files).
#include "common/stato.h"

namespace dunor {

struct StatoMetodo {
    int MetodoCalcolo = 0;      // 1 limit states ("S.L."), otherwise allowable stresses ("T.A.")
    int ModoCarichi = 0;        // 1 automatic loads, 0 manual
    int ModoTensioni = 0;       // 1 allowable stresses from the concrete class, 0 entered
    bool AnalisiTutteCdC = false;
    bool UltimoImpalcato = false;
    bool InsArmatureAuto = false;
    bool InserisciArmature = false;  // working flag of one run
    bool FerriAttesa = false;
    int TipoCaricoFiniture = 0;  // 1 "G1-strutturale", 2 "G2-non strutturale"
};

inline StatoMetodo Metodo;
inline const bool registrato_Metodo = registra_azzeramento([] { Metodo = {}; });

}  // namespace dunor
