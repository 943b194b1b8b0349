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

#include "modules/retaining_wall/analysis/carico_limite.h"
#include "modules/retaining_wall/analysis/cedimento.h"
#include "modules/retaining_wall/analysis/combinazioni_sl.h"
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
    // PressioneMax at the toe edge, PressioneMin at the heel end, whichever is larger; 0 where
    // the base is out of contact.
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


    // ---- second part of the run (esegui_modulo2.h) ----
    // Design stresses of the run: fs (Fyd by limit states, the allowable steel stress by
    // allowable stresses) and the concrete's (Fcd, or the allowable concrete stress). The
    // program-wide allowable stresses keep the user's values.
    double TensioneProgettoFerro = 0, TensioneProgettoCls = 0;
    // Limit states: the foundation combination whose pressures slot 0 and the overhang
    // section arrays hold.
    int CombinazioneGovernante = 0;
    // Allowable-stress stem foot, stability and base.
    double MomentoPiedeTA = 0, NormalePiedeTA = 0, TaglioPiedeTA = 0;
    // Allowable-stress thrust of one side (1 the stem over its whole height, 2 the ideal wall
    // through the heel end): static total with its components and inclination [rad], the
    // seismic increment with its components, the inertia force; heights above the side's foot [m].
    struct SpintaLatoTA {
        double Spinta = 0, Orizzontale = 0, Verticale = 0, Inclinazione = 0, Quota = 0;
        double Incremento = 0, IncrementoOrizzontale = 0, IncrementoVerticale = 0, QuotaSismica = 0;
        double ForzaInerzia = 0, QuotaForzaInerzia = 0;
    };
    std::array<SpintaLatoTA, 3> SpinteTA{};  // 1 stem, 2 ideal wall
    double MomentoRibaltanteTA = 0, MomentoStabilizzanteTA = 0;
    ValoreMuro CoeffSicurezzaRibaltamento, CoeffSicurezzaScorrimento;  // empty: nothing overturns / slides
    double RisultanteVerticale = 0, RisultanteOrizzontale = 0;
    double NormaleFondazione = 0, TaglioFondazione = 0, MomentoFondazione = 0;
    // Shelf roots: design values.
    double TaglioMensolaAereaProgetto = 0, MomentoMensolaAereaProgetto = 0;
    double TaglioMensolaEsProgetto = 0, MomentoMensolaEsProgetto = 0;
    // Gravity wall, levels 1 … 3 as above.
    std::array<double, 4> TensioneMinParamento{};
    // Bars.
    int DiametroFerriParamento = 0;
    int NumFerriDente = 0, NumFerriMensolaAerea = 0, NumFerriMensolaEs = 0;
    double AreaFerriMensolaEs = 0;
    int NumRipartitori1Metro = 0, NumRipartitori2Metro = 0, NumRipartitoriFondMetro = 0, RigheRipartitoriDente = 0;
    double AreaRipartizione = 0;
    // Ultimate checks: neutral axis [cm], resisting moment [kgm], shear resistance [kg] of each
    // section under its envelope or design forces, and per combination.
    double AsseNeutroPiede = 0, MomentoUltimoPiede = 0, TaglioResistentePiede = 0, AsseNeutro23H = 0, MomentoUltimo23H = 0, TaglioResistente23H = 0, AsseNeutro13H = 0, MomentoUltimo13H = 0, TaglioResistente13H = 0, AsseNeutroMonte = 0, MomentoUltimoMonte = 0, TaglioResistenteMonte = 0, AsseNeutroValle = 0, MomentoUltimoValle = 0, TaglioResistenteValle = 0, AsseNeutroDente = 0, MomentoUltimoDente = 0, TaglioResistenteDente = 0, AsseNeutroMensola = 0, MomentoUltimoMensola = 0, TaglioResistenteMensola = 0, AsseNeutroMensolaEs = 0, MomentoUltimoMensolaEs = 0, TaglioResistenteMensolaEs = 0;
    ArrayComb AsseNeutroPiedeComb{}, AsseNeutro23HComb{}, AsseNeutro13HComb{}, AsseNeutroMonteComb{}, AsseNeutroValleComb{}, AsseNeutroDenteComb{}, AsseNeutroMensolaComb{}, AsseNeutroMensolaEsComb{}, MomentoUltimoMensolaEsComb{}, TaglioResistenteMensolaEsComb{};
    // Limit-state service stresses (inner shelf: its axis in slot 0 of AsseNeutroMensolaComb).
    double AsseNeutroPiedeSLE = 0, AsseNeutro23HSLE = 0, AsseNeutro13HSLE = 0, AsseNeutroMonteSLE = 0, AsseNeutroValleSLE = 0, AsseNeutroDenteSLE = 0;
    double TensioneClsPiedeSLE = 0, TensioneFerroPiedeSLE = 0, TensioneCls23HSLE = 0, TensioneFerro23HSLE = 0, TensioneCls13HSLE = 0, TensioneFerro13HSLE = 0, TensioneClsMonteSLE = 0, TensioneFerroMonteSLE = 0, TensioneClsValleSLE = 0, TensioneFerroValleSLE = 0, TensioneClsDenteSLE = 0, TensioneFerroDenteSLE = 0, TensioneClsMensolaSLE = 0, TensioneFerroMensolaSLE = 0;
    double TensioneTangMonteSLE = 0, TensioneTangValleSLE = 0, TensioneTangDenteSLE = 0, TensioneTangMensolaSLE = 0;
    // Allowable-stress checks (the axes in the AsseNeutro… fields of the envelope).
    double TensioneClsPiedeTA = 0, TensioneFerroPiedeTA = 0, TensioneTangPiedeTA = 0, TensioneCls23HTA = 0, TensioneFerro23HTA = 0, TensioneTang23HTA = 0, TensioneCls13HTA = 0, TensioneFerro13HTA = 0, TensioneTang13HTA = 0, TensioneClsMonteTA = 0, TensioneFerroMonteTA = 0, TensioneTangMonteTA = 0, TensioneClsValleTA = 0, TensioneFerroValleTA = 0, TensioneTangValleTA = 0, TensioneClsDenteTA = 0, TensioneFerroDenteTA = 0, TensioneTangDenteTA = 0, TensioneClsMensolaTA = 0, TensioneFerroMensolaTA = 0, TensioneTangMensolaTA = 0;

    // ---- limit-state combinations, bearing capacity and settlement (combinazioni_muro.h) ----
    // Everything of the combinations under their own names; the same-named arrays above are
    // filled from it. Where nothing overturns or slides the factor does not apply ("---").
    RisultatiCombinazioniSL Combinazioni;
    std::array<bool, kNumCombinazioniMuro> RibaltamentoNonApplicabile{}, ScorrimentoNonApplicabile{};
    ArrayComb NormaleBaseComb{}, TaglioBaseComb{}, MomentoBaseComb{}, ReazioneTestaCantina{},
        ReazioneTestaCantinaIdeale{};
    double NormaleBaseSLE = 0, MomentoBaseSLE = 0;
    double MomentoBaseProgetto = 0, NormaleBaseProgetto = 0, TaglioBaseProgetto = 0;
    // The limit load of each foundation combination with every factor (slots 1 … 7), and the
    // messages of the bearing check for the window (none stops the run).
    CapacitaPortanteSL CapacitaPortante;
    ArrayComb FattoreNcU{}, FattoreNqU{}, FattoreSqU{}, FattoreScU{}, FattoreDqU{}, FattoreDcU{},
        FattoreIqU{}, FattoreIcU{}, FattoreBqU{}, FattoreBcU{}, FattoreGqU{}, FattoreGcU{};
    // Settlement under the service load: the total [cm] and the sub-layers (row 0 the base).
    RisultatiCedimento Cedimenti;
    double CedimentoTotale = 0;
    int NumSottostrati = 0;

    // The bar points under the names of the bar layout and the drawings.
    double XPiedeFerriDes() const { return XPiegaInterna; }
    double PiedeFerriDes() const { return YPiegaInterna; }
    double XPiedeFerriSin() const { return XPiegaEsterna; }
    double PiedeFerriSin() const { return YPiegaEsterna; }
    double LunghezzaUncinoLegatura() const { return LunghezzaGancioLegature; }
};

}  // namespace dunor
