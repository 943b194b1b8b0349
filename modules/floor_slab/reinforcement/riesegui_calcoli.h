#pragma once
// The joist checked again with the bars as the editor holds them: the table of the bars crossing
// every centimetre of the slab, the governing support and span sections read from it, the checks
// of the run's method repeated there (the design's own rule, VerificaSezioniSolaio), the crack
// check of the span, and the bar texts of spans, supports and cantilevers that the report prints.
//
// Abscissas are the editor's (XA of SolaioArmature), where the bars are stored; areas cm² and
// moments kg·m of one joist, as the design keeps them.
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/floor_slab/analysis/solaio_risultati.h"
#include "modules/floor_slab/reinforcement/solaio_armature.h"

namespace dunor {

struct RiverificaSolaio {
    bool Riuscito = false;
    std::string Messaggio;  // why it failed, in Italian

    // The sections read (editor abscissas, cm) and the steel found there.
    long XAppoggio = 0, XCampata = 0;
    double AreaArmSupMax = 0;   // top bars crossing the governing support
    double AreaArmInfAppoggio = 0;  // bottom bars crossing it
    double AreaArmInfMax = 0;   // bottom bars at mid-span of the governing span

    // The checks: the design's values where this method does not compute them (the support
    // by limit states without a support moment, the stresses of the other method).
    double SigmaCAppoggio = 0, SigmaFAppoggio = 0, SigmaCCampata = 0, SigmaFCampata = 0;  // kg/cm²
    double AsseNeutroAppoggio = 0, MomentoResistenteAppoggio = 0, TaglioResistente = 0;  // cm, kg·m, kg
    double AsseNeutroCampata = 0, MomentoResistenteCampata = 0;                         // cm, kg·m
    double MomentoFessurazione = 0, AperturaFessure = 0;  // kg·m, mm (quasi-permanent)
    double SigCRara = 0, SigSRara = 0, SigCQP = 0, SigSQP = 0;  // kg/cm², service stresses

    // Bar texts, merged by diameter: spans 1 … N at mid-span, supports 1 … N + 1 (the straight top
    // bars of their zone), the hooked bars of each cantilever. Sized 0 … N + 1.
    std::vector<std::string> ArmInferiore, ArmSuperiore, Cavallotti;
    std::string ArmSbalzoSin, ArmSbalzoDes;
};

// The table of the crossing bars over XA[0] … XA[N + 1] + L[N + 1] into a.SezioniVerifica
// (FerriSupX, FerriInfX, AreaSupX, AreaInfX; DeltaAscisse the editor's abscissa less the
// analysis' one). Every segment of a bar that reaches x adds the bar's group once.
void TabellaSezioniSolaio(const SolaioArmature& s, StatoArmature& a);

// The whole re-check after a good run `r` with the bars of `a` as laid out over `s`; fills the
// section table of `a`. Riuscito false with the message when the run left no design to check.
RiverificaSolaio RiEseguiCalcoli(const RisultatiSolaio& r, const SolaioArmature& s, StatoArmature& a);

// The bars of kinds "mol_sin" / "mol_des" as one text, and the straight top bars ("dir_sup")
// whose ends lie within half the neighbouring parts of support j.
std::string FerriSbalzoSolaio(const StatoArmature& a, const char* tipo);
std::string CavallottiSolaio(const SolaioArmature& s, const StatoArmature& a, int j);

}  // namespace dunor
