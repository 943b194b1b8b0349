#pragma once
// Material inputs, limit-state coefficients and the design constants that CalcolaMateriali
// derives from them, plus the allowable-stress values of the open project.
// Units: kg/cm² (daN/cm² with the "SI" unit system, same numbers), cm, bar diameters in mm,
// strains as pure numbers (0.0035, not 3.5‰).
#include <string>

#include "common/stato.h"

namespace dunor {

// The limit-state coefficients that the user may edit and that CalcolaMateriali can default.
// One flag each: true when the value is the user's own (typed in the options dialog or read
// from "Dunor.cfg"), false when it is the default that CalcolaMateriali computes for the
// current concrete class, steel grade and steel law on every call.
struct CoefficientiImpostati {
    bool GammaC = false, GammaS = false;
    bool EpsC2 = false, EpsCu = false, EpsUd = false, KAcciaio = false;
    bool KSigCRara = false, KSigCQP = false, KSigS2 = false;
    bool operator==(const CoefficientiImpostati&) const = default;
};

// The defaults CalcolaMateriali last wrote into those coefficients. A value that differs from
// its last default while its flag is still false was assigned from outside (the settings
// reader, a dialog) and counts as set by the user.
struct CoefficientiPredefiniti {
    double GammaC = 0, GammaS = 0;
    double EpsC2 = 0, EpsCu = 0, EpsUd = 0, KAcciaio = 0;
    double KSigCRara = 0, KSigCQP = 0, KSigS2 = 0;
    bool operator==(const CoefficientiPredefiniti&) const = default;
};

// The inputs of the material constants: class, grade, the limit-state coefficients with their
// flags and last defaults, and the allowable values and cover that each module sets.
struct DatiMateriali {
    double Rck = 0;               // characteristic cube strength of the concrete
    double Fyk = 0;               // characteristic yield strength of the bars
    std::string TipoAcciaio;      // "B450C", "B450A", "FeB44k", "FeB38k", "FeB32k", "FeB22k"
    std::string ClasseCls;        // text of the concrete class, for the reports
    double FiAderenza = 0;        // bar diameter for the bond strength [mm]

    // Limit-state coefficients ("Dunor.cfg"); 0 means "take the default".
    int OpzLegameAcciaio = 0;     // 0 elastic-perfectly plastic, 1 bilinear with hardening
    int OpzLegameCls = 0;
    int OpzAmbiente = 0;
    int OpzZonaSismica = 0;
    std::string Aggressivita;
    double GammaC = 0, GammaS = 0;
    double EpsC2 = 0, EpsCu = 0, EpsUd = 0;
    double KAcciaio = 0, KSigCRara = 0, KSigCQP = 0, KSigS2 = 0;
    double WLim1 = 0, WLim2 = 0;  // crack-width limits [mm]
    CoefficientiImpostati Impostati;
    CoefficientiPredefiniti Predefiniti;

    // Allowable stresses and cover, from each module's input.
    double Copriferro = 0;        // concrete cover of the bars [cm]
    double SigmaCAmm = 0, SigmaFeAmm = 0;
    double TauC0 = 0, TauC1 = 0, TauTorsione = 0;
    double CoeffOmog = 0;         // homogenisation coefficient n
    bool operator==(const DatiMateriali&) const = default;
};

// The design constants CalcolaMateriali derives, beside the inputs they were derived from (with
// the coefficients as used: a default filled in, its flag and last default updated).
struct MaterialiCalcolo : DatiMateriali {
    double EpsYd = 0, EpsUk = 0;
    std::string LegameAcciaio;    // text of the steel law for the reports
    double Fck = 0, Fcm = 0, Fcd = 0, Fctm = 0, Fctk = 0, Fctd = 0, Fcfm = 0;
    double TauRd = 0, Fyd = 0;
    double Ecm = 0, EAcciaio = 0, GCls = 0, GAcciaio = 0, NuAcciaio = 0, NuCls = 0;
    double PesoSpecAcciaio = 0;   // kg/cm³
    double PesoSpecCls = 0;       // kg/m³
    double SigCLimQP = 0, SigCLimRara = 0, SigSLim = 0, SigSLim2 = 0;
    double GammaM0 = 0, GammaM1 = 0, GammaM2 = 0;
    double Fbk = 0, Fbd = 0, EtaAderenza = 0;
    double RapportoAsseNeutroLim = 0;
    double CoeffCompressioneCentrata = 0;

    // False when CalcolaMateriali met an input it cannot work with; the strengths are then 0
    // and Errore names the value.
    bool Valido = true;
    std::string Errore;
    bool operator==(const MaterialiCalcolo&) const = default;
};

// The user's working materials of the open project: the inputs the windows and the options
// set, and the constants last computed from them.
using StatoMateriali = MaterialiCalcolo;

inline StatoMateriali Materiali;
inline const bool registrato_Materiali = registra_azzeramento([] { Materiali = {}; });

}  // namespace dunor
