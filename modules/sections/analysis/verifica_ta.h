#pragma once
// The allowable-stress run of a section: bending with axial force, with shear, or shear with
// torsion. A concrete section with bars taken as cracked repeats the homogenised properties and
// the stresses on the reacting part until the neutral axis settles; otherwise it computes once.
//
// N and M refer to one fixed point for the whole run, the centroid of the concrete outline (the
// point the limit-state check refers them to); each pass takes the moment about its own
// reacting centroid, M + N·(shift), so the converged stresses balance the load entered.
#include <optional>
#include <string>
#include <vector>

#include "modules/sections/analysis/flessione_ta.h"
#include "modules/sections/analysis/taglio_torsione_ta.h"

namespace dunor::sez {

inline constexpr const char* kMsgNonConvergente =
    "Verifica a sezione parzializzata: l'asse neutro non si è stabilizzato dopo 91 cicli. "
    "I risultati non sono validi.";

struct DatiVerificaTA {
    std::string TipoVerifica = "TA_PresFles";  // "TA_PresFles", "TA_FlesTag", "TA_TagTor"
    std::string Materiale = "Calcestruzzo";
    Contorno contorno;
    std::vector<FerroSezione> ferri;
    double CoeffOmog = 15;
    bool EscludiFerri = false;
    bool Parziale = false;
    double N = 0, Mx = 0, My = 0;              // [kg], [kg·m]
    double Tolleranza = 0.001;                 // on the neutral-axis depth [cm]; 0.01 after 50 passes
    int CicliMassimi = 91;                     // passes before the cycle is given up
    // The shear check's own data; its geometry fields are filled from the converged pass.
    std::optional<DatiTaglioTA> taglio;
};

struct EsitoVerificaTA {
    bool valido = false;          // false: refused, degenerate or not converged — nothing to show
    bool convergente = false;
    int NumCicli = 0;
    std::vector<std::string> messaggi;  // one box each
    ProprietaOmogenee proprieta;        // of the last reacting section
    TensioniFlessione tensioni;         // of the last pass
    std::optional<EsitoTaglioTA> taglio;
};

EsitoVerificaTA VerificaTA(const DatiVerificaTA& d);

}  // namespace dunor::sez
