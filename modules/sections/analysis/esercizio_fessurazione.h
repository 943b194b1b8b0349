#pragma once
// Serviceability checks of a reinforced-concrete section under a bending moment about the
// horizontal axis (and its axial force): the concrete and steel stresses of the rare or
// quasi-permanent combination, and the design crack width of EN 1992-1-1 7.3.4 against the
// limit of the quasi-permanent or frequent combination. Both take the stresses of the
// allowable-stress analysis, once on the whole section and once on the cracked one.
//
// Units: kg, kg·m, cm, kg/cm², bar diameters in mm, crack width in mm. Materials: the design
// constants passed in: Fctm, Ecm, EAcciaio, SigCLimRara, SigCLimQP, SigSLim,
// SigSLim2, WLim1, WLim2.
#include <map>
#include <string>
#include <vector>

#include "common/materials/stato_materiali.h"
#include "common/records/strato_ferri.h"
#include "common/outlines/poligono.h"

namespace dunor::sez {

inline constexpr const char* kMsgNessunMomento =
    "Verifica non eseguita: il momento flettente è nullo.";
inline constexpr const char* kMsgNessunFerroTeso =
    "Verifica non eseguita: la sezione non ha armatura nel lato teso.";

struct DatiEsercizio {
    Contorno contorno;
    StratoFerri FerriInf, FerriSup;
    double CopriferroSup = 0, CopriferroInf = 0;  // edge to bar axis [cm]
    double N = 0, M = 0;                          // [kg], [kg·m]
    double CoeffOmog = 15;
    std::string TipoSezione, TipoAcciaio;
    double SpessoreAlaT = 0;                      // flange of a T [cm]
    int DiametroStaffe = 8;                       // [mm]
    int Combinazione = 0;   // stresses: 0 rare, 1 quasi-permanent; cracks: 0 quasi-permanent, 1 frequent; −1 none
    std::string SistemaUniMis = "ST";
};

struct EsitoEsercizio {
    bool valido = false;                // false: not checked, every value cleared
    std::vector<std::string> messaggi;
    bool SezioneVerificata = false;
    bool SezioneFessurata = false;
    double SigmaC = 0, SigmaS = 0;      // cracked section, magnitudes [kg/cm²]
    double SigCRara = 0, SigSRara = 0, SigCQP = 0, SigSQP = 0;
    double RiduzioneSpessore = 1;
    double AltezzaUtile = 0;
    double MomentoFessurazione = 0;     // [kg·cm]
    double Wd = 0;                      // [mm]
    double Limite = 0;                  // the limit compared with [mm] (cracks)
    double X = 0, Jx = 0;               // cracked neutral-axis depth [cm] and inertia [cm⁴]
    double srmax = 0, DeltaEps = 0, rho = 0, hceff = 0;
    std::map<int, std::string> caselle; // txtRis 20 … 23
};

EsitoEsercizio VerificaSLE_Eserc(const DatiEsercizio& d, const StatoMateriali& m);
EsitoEsercizio VerificaSLE_Fessur(const DatiEsercizio& d, const StatoMateriali& m);

}  // namespace dunor::sez
