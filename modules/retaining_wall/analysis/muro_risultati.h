#pragma once
// What a run of the retaining wall leaves for the views, the bar layout, the reinforcement
// editor and the reports: one record, current only when Riuscito is true.
//
// Combination index (the second index of a per-combination array, or its only one):
//   stem family 0 … 6: 0 characteristic (service), 1 "GEO-Statica" (static, set 3), 2
//     "STR-Statica" (static, set 1), 3 "GEO Kv(+)", 4 "STR Kv(+)", 5 "GEO Kv(-)", 6 "STR Kv(-)"
//     (seismic, sets 3 and 1 of the seismic table, loads × (1 ± kv));
//   foundation family 1 … 8: 1 static EQU+M2, 2 static A2+M2, 3 static A1+M1, 4 seismic Kv(+)
//     M2, 5 seismic Kv(+) A1+M1, 6 seismic Kv(−) M2, 7 seismic Kv(−) A1+M1, 8 characteristic.
//   Allowable stresses: the foundation arrays at 0, the thrust shares at 1 (real stem) and 2
//   (ideal wall); the passive thrusts are computed for every index above.
// The report shows stem 2, 4, 6 and foundation 3, 5, 7; the service checks stem 0 and
// foundation 8.
//
// A value that does not apply (a seismic share of a static combination) is an empty
// ValoreMuro, printed "---".
//
// Units: lengths cm, angles rad, forces kg (daN) per metre of wall, moments kgm (daNm) per
// metre, arms and heights m, pressures and stresses kg/cm², steel areas cm² per metre.
// The global-stability results are the slope analysis's own record.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "modules/retaining_wall/analysis/mensole.h"
#include "modules/retaining_wall/analysis/muro_calcolo.h"
#include "modules/retaining_wall/analysis/pesi_muro.h"

namespace dunor {

inline constexpr int kNumCombinazioniMuro = 9;  // indices 0 … 8
inline constexpr int kNumSezioniParamentoMuro = 9;
inline constexpr int kNumSezioniFondazioneMuro = 10;
inline constexpr int kMaxFerriMuro = 100;
inline constexpr int kDiametroMassimoMuro = 30;  // mm

using ValoreMuro = std::optional<double>;  // empty: "---"
using ArrayComb = std::array<double, kNumCombinazioniMuro>;
using ArrayCombOpz = std::array<ValoreMuro, kNumCombinazioniMuro>;
using ArraySezioniComb = std::vector<ArrayComb>;  // [section][combination]

struct RisultatiMuro {
    bool Riuscito = false;
    std::string Messaggio;  // why the run stopped (Italian), empty otherwise
    bool CalcoloInterrotto = false;

    // The run's working copy (the analysis's values: two thirds for a basement wall, design
    // angles of the last calls in the layers).
    CalcoloMuro Calcolo;

    // ---- driver ----
    bool PendioVerificato = false;  // set at once for a basement wall
    double LunghezzaGancioLegature = 0;  // tie hook tail: FiLegatura mm taken in cm
    int MaxFerri = kMaxFerriMuro;
    int DiametroMassimo = kDiametroMassimoMuro;
    double AngoloParamento = 0, AngoloSbalzoValle = 0, AngoloSbalzoMonte = 0, AngoloSperone = 0;
    double AngoloMensolaAerea = 0, AngoloMensolaEs = 0;
    bool SperoneIntermedio = false;
    double AttritoFondazioneRad = 0;
    std::array<double, kNumIndiciCoeff> AttritoFondazioneCalcolo{};  // by set 0 … 3 [rad]
    int NumSezioniParamento = kNumSezioniParamentoMuro;
    int NumSezioniFondazione = kNumSezioniFondazioneMuro;
    int NumSezioniValle = 0, NumSezioniMonte = 0;
    double InclinazioneBase = 0;         // the sliding plane under the foundation
    double InclinazioneTerrenoValle = 0; // ground in front of the toe, for the bearing check
    double QuotaBaseInclinata = 0;       // share of the base on the inclined plane, 0 … 1
    double ProfonditaPassivaFondazione = 0;  // Dp [cm]
    double QuotaSpintaPassiva = 0;       // share of the passive thrust counted in sliding
    // Bend points of the stem bars (x from the toe edge, y downward from the base at the toe
    // edge, so points above the base are negative) [cm].
    double XPiegaInterna = 0, YPiegaInterna = 0;  // along the back face
    double XPiegaEsterna = 0, YPiegaEsterna = 0;  // along the front face
    int NumFerri = 0, NumFerriFondazione = 0, NumFerriMensola = 0;

    // ---- shelves ----
    CarichiMensole Mensole;

    // ---- thrusts per combination (stem family on the real back face) ----
    ArrayComb SpintaTerreno{}, SpintaSovraccarico{}, SpintaIdrostatica{}, SpintaPassivaTot{};
    ArrayCombOpz SpintaCoesione{}, SpintaIdrodinamica{};
    ArrayCombOpz ForzaInerziaComb{}, InerziaMuroComb{}, InerziaTerrenoComb{};
    ArrayComb PesoParamentoComb{}, PesoTerrenoParamentoComb{};
    // ---- on the ideal wall (foundation family) ----
    ArrayComb SpintaTerrenoIdeale{}, SpintaSovraccaricoIdeale{}, SpintaCoesioneIdeale{},
        SpintaIdrostaticaIdeale{}, SpintaPassivaIdeale{};
    ArrayCombOpz SpintaIdrodinamicaIdeale{}, InerziaMuroIdeale{}, InerziaTerrenoIdeale{},
        InerziaSovraccaricoIdeale{}, InerziaIdeale{};
    ArrayComb PesoMuroComb{}, PesoTerrenoComb{}, PesoSovraccaricoComb{};
    // The same arrays under the names the reports use.
    const ArrayCombOpz& ForzeInerzia() const { return ForzaInerziaComb; }
    const ArrayCombOpz& InerziaMuro() const { return InerziaMuroComb; }
    const ArrayCombOpz& InerziaTerreno() const { return InerziaTerrenoComb; }
    const ArrayComb& PesoMensola() const { return PesoParamentoComb; }
    const ArrayComb& PesoTerreno() const { return PesoTerrenoParamentoComb; }
    const ArrayCombOpz& ForzeInerziaIdeale() const { return InerziaIdeale; }
    const ArrayComb& PesoMuroIdeale() const { return PesoMuroComb; }
    const ArrayComb& PesoTerrenoIdeale() const { return PesoTerrenoComb; }
    const ArrayComb& PesoSovraccaricoIdeale() const { return PesoSovraccaricoComb; }

    // ---- weights of the last thrust call; slot 0 of the soil blocks: the heel surcharge ----
    PesiMuro Pesi;

    // ---- overturning and sliding per combination ----
    ArrayComb MomentoStabilizzante{}, MomentoRibaltante{}, CoeffRibaltamento{};
    ArrayComb ResistenzaScorrimento{}, AzioneScorrimento{}, CoeffScorrimento{};

    // ---- stem internal forces ----
    std::vector<double> MomentiParamento, NormaliParamento, TagliParamento;           // 0 … 10
    std::vector<double> MomentiParamentoSLE, NormaliParamentoSLE, TagliParamentoSLE;  // 0 … 4
    ArraySezioniComb MomentiParamentoComb, NormaliParamentoComb, TagliParamentoComb;  // 0 … 10
    double MomentoPiede = 0, NormalePiede = 0, TaglioPiede = 0;
    std::array<double, 4> SpessoriParamento{};  // 1 foot, 2 at 2/3 H, 3 at 1/3 H
    // ---- foundation overhangs ----
    std::vector<double> MomentiMonte, TagliMonte;  // 0 … NumSezioniMonte, from the heel edge
    std::vector<double> MomentiValle, TagliValle;  // 0 … NumSezioniValle, from the toe edge
    ArrayComb MomentoSbalzoMonte{}, TaglioSbalzoMonte{}, MomentoSbalzoValle{}, TaglioSbalzoValle{};
    double SpessoreIncastroMonte = 0, SpessoreIncastroValle = 0;
    ArrayComb PressioneIncastroMonte{}, PressioneIncastroValle{};
    // ---- spur ----
    double ForzaDenteCalcolo = 0, ForzaDente = 0, ForzaDenteTA = 0;
    ArrayComb ForzaDenteComb{};
    // ---- inner shelf root per stem combination; outer shelf root ----
    double MomentoMensolaAereaCalcolo = 0, TaglioMensolaAereaCalcolo = 0;
    ArrayComb MomentoMensolaAerea{}, TaglioMensolaAerea{};
    ArrayComb MomentoMensolaEsComb{}, TaglioMensolaEsComb{};
    // ---- base ----
    ArrayComb PressioneMax{}, PressioneMin{}, CompressioneBase{}, SforzoNormaleBase{}, MomentoBase{},
        EccentricitaBase{}, DistanzaRisultante{};
    ArrayComb ReazioneVincoloTesta{};  // basement wall
    // ---- bearing capacity per combination ----
    ArrayComb EccentricitaFond{}, BaseRidotta{}, FattoreNq{}, FattoreNc{}, FattoreNg{}, FattoreSq{},
        FattoreSc{}, FattoreSg{}, FattoreDq{}, FattoreDc{}, FattoreDg{}, FattoreIq{}, FattoreIc{},
        FattoreIg{}, FattoreBq{}, FattoreBc{}, FattoreBg{}, FattoreGq{}, FattoreGc{}, FattoreGg{},
        FattoreZq{}, FattoreZc{}, FattoreZg{}, CaricoLimite{}, AzioneVerticaleFond{};

    // ---- section checks per combination ----
    ArrayComb MomentoUltimo13HComb{}, MomentoUltimo23HComb{}, MomentoUltimoPiedeComb{},
        TaglioResistente13HComb{}, TaglioResistente23HComb{}, TaglioResistentePiedeComb{},
        MomentoUltimoMonteComb{}, TaglioResistenteMonteComb{}, MomentoUltimoValleComb{},
        TaglioResistenteValleComb{}, MomentoUltimoDenteComb{}, TaglioResistenteDenteComb{},
        MomentoUltimoMensolaComb{}, TaglioResistenteMensolaComb{};
    // Gravity wall, levels 1 foot, 2 at 2/3 H, 3 at 1/3 H.
    std::array<double, 4> EccentricitaParamento{}, CompressioneParamento{}, TensioneMaxParamento{},
        TensioneTangParamento{}, CoeffSchiacciamentoParamento{};
    double TensioneLimiteCls = 0, TensioneTangLimite = 0;

    // ---- designed reinforcement ----
    std::string TestoFerriFondSup, TestoFerriFondInf, TestoFerriSin, TestoFerriDes, TestoFerriPiedeDes,
        TestoFerriMensolaAerea, TestoFerriMensolaEs, TestoFerriDente;
    double AreaFerriDes = 0, AreaFerriPiedeDes = 0, AreaFerriSin = 0, AreaFerriFondSup = 0,
           AreaFerriFondInf = 0, AreaFerriDente = 0, AreaFerriMensolaAerea = 0;
    int DiametroParamento = 0;
    std::string TestoRipartitori1, TestoRipartitori2, TestoRipartitoriFond, TestoRipartitoriDente,
        ArmaturaRipartizione;
    double PassoRipartitori1 = 0, PassoRipartitori2 = 0, PassoRipartitoriFond = 0, PassoRipartitoriDente = 0,
           PassoRipartitoriMensolaAerea = 0, PassoRipartitoriMensolaEs = 0;
    double AreaRipartitori1 = 0, AreaRipartitori2 = 0, AreaRipartitoriFond = 0, AreaRipartitoriDente = 0;

    // The bar points under the names of the bar layout and the drawings.
    double XPiedeFerriDes() const { return XPiegaInterna; }
    double PiedeFerriDes() const { return YPiegaInterna; }
    double XPiedeFerriSin() const { return XPiegaEsterna; }
    double PiedeFerriSin() const { return YPiegaEsterna; }
    double LunghezzaUncinoLegatura() const { return LunghezzaGancioLegature; }
};

}  // namespace dunor
