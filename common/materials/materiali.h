#pragma once
// Material constants computed from their few inputs and the limit-state coefficients
// (common/materials/stato_materiali.h), as a value or into the open project's working record.
#include <string>

#include "common/materials/stato_materiali.h"

namespace dunor {

// The design constants from Rck, Fyk, TipoAcciaio, FiAderenza, OpzLegameAcciaio and the
// limit-state coefficients of `dati`, which the result carries as used. A coefficient whose flag
// in Impostati is false (or that holds 0) gets the default of the class, grade and law; one set
// by the user or "Dunor.cfg" is kept. A coefficient that differs from its last default
// (Predefiniti) while its flag is false was written from outside and counts as the user's own,
// so a reader that writes back a default it only displayed, rounded, should leave the
// coefficient alone instead. Feeding a result back in after a class or grade change gives the
// defaults of the new inputs.
// On an input it cannot work with (negative strength, non-positive partial factor) Valido is
// false, Errore names the value and the strengths are 0. Touches no program-wide record.
MaterialiCalcolo CalcolaMateriali(const DatiMateriali& dati);

// The same on the user's working materials: Materiali = CalcolaMateriali(Materiali). For the
// options, the main window and the windows' boxes, which show and edit that record.
void CalcolaMateriali();

// The concrete service limits of the rare and quasi-permanent combinations times `fattore` (a
// column's stress reduction, a thin section's): k·fck·fattore rounded once to the limits' one
// decimal, so the limit checked is the one printed, and not the printed limit reduced, which
// rounds twice (0.45 · 249 = 112.05 is 112.1, × 0.8 = 89.68 prints 89.7 for 89.64). A record
// that carries the limits without their coefficient or fck gives the limit as it stands times
// `fattore`.
double LimiteClsRaraRidotto(const MaterialiCalcolo& m, double fattore);
double LimiteClsQPRidotto(const MaterialiCalcolo& m, double fattore);
// The same from a coefficient k, fck and the stored limit, for records that copy them.
double LimiteClsRidotto(double k, double fck, double limite, double fattore);

// Gives the editable limit-state coefficients back to their defaults: sets them (and EpsYd)
// to 0 and their flags to "default"; the next CalcolaMateriali fills them.
void AzzeraCoefficientiSL();

// `base` with a module's own material values from its data record `d` (Rck, Fyk, cover, n and
// the allowable stresses, that with torsion where the record has one, members of the same
// names): the inputs of CalcolaMateriali for a run.
template <class Dati>
DatiMateriali ValoriMaterialiModulo(const Dati& d, DatiMateriali base) {
    base.Rck = d.Rck;
    base.Fyk = d.Fyk;
    base.Copriferro = d.Copriferro;
    base.CoeffOmog = d.CoeffOmog;
    base.SigmaCAmm = d.SigmaCAmm;
    base.SigmaFeAmm = d.SigmaFeAmm;
    base.TauC0 = d.TauC0;
    base.TauC1 = d.TauC1;
    if constexpr (requires { d.TauTorsione; }) base.TauTorsione = d.TauTorsione;
    return base;
}

// The user's working materials (Materiali) with those values of the module's record `d`.
template <class Dati>
void MaterialiDelModulo(const Dati& d) {
    DatiMateriali& valori = Materiali;
    valori = ValoriMaterialiModulo(d, valori);
}

// The values a module's run takes from its own boxes that it cannot use (Rck, Fyk, and with
// allowable stresses, MetodoCalcolo other than 1, the two allowable stresses and n): the
// message, empty when they are usable.
std::string ControllaValoriMateriali(const DatiMateriali& valori, int MetodoCalcolo);

// The same, then the constants m computed from them: usable for an analysis (a positive Ecm; in
// limit states positive Fyd and Fcd).
std::string ControllaMaterialiCalcolo(const DatiMateriali& valori, const MaterialiCalcolo& m,
                                      int MetodoCalcolo);

// The ultimate section checks take the bars yielded at the steel's ultimate strain εud: the
// largest whole Fyk [kg/cm²] whose yield strain Fyk / γs / Es stays below the εud of m.
double FykMassimoSLU(const MaterialiCalcolo& m);

// For a module whose limit-state method checks ultimate sections: a steel still elastic at εud
// (EpsYd not below EpsUd) refused by name, with its bound and why, as "Fyk=<Fyk>: Valore non
// ammesso.<acapo>Valore massimo: <FykMassimoSLU> (oltre, l'acciaio resta elastico fino
// all'allungamento ultimo εud = <100·EpsUd> %)". "" for a steel that yields before εud, for a
// record without an εud, and for MetodoCalcolo other than 1 (the allowable stresses take no
// ultimate strain).
std::string ControllaAcciaioSLU(const MaterialiCalcolo& m, int MetodoCalcolo, const std::string& acapo = "\r\n");
// The same for a module's own Fyk with the user's working materials (Materiali) for the rest, as
// its run takes them: what a window's load names.
std::string AcciaioModuloNonAmmesso(double Fyk, int MetodoCalcolo);

}  // namespace dunor
