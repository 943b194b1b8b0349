#pragma once
// The limit-state combinations of the wall ("NTC 2018"): the stem family (index 0 … 6, the
// thrust on the real back face, the prop reaction of a basement wall, the foot values, the
// stem sections and their envelopes) and the foundation family (index 1 … 8, the thrust on the
// ideal vertical wall through the heel end, weights and inertia, the resultants on the base,
// overturning, sliding, the governing base values and the force on the spur).
//
// CombinazioniSL makes the thrust calls in a fixed order and every step reads the record of
// the call it names (SpintaChiamata), never what a previous call left behind. The thrust itself
// is a function passed in, so the combinations can be run over any thrust (the wall's own
// trial-wedge routine in a run, a prescribed one in a test).
//
// Index convention. Stem family:
//   0 characteristic (row 0, static table)    1 "GEO-Statica" (row 3)   2 "STR-Statica" (row 1)
//   3 "GEO Kv(+)" (row 3, seismic table, +kv) 4 "STR Kv(+)" (row 1, +kv)
//   5 "GEO Kv(-)" (row 3, −kv)                6 "STR Kv(-)" (row 1, −kv)
// Foundation family:
//   1 static EQU+M2 (row 2)  2 static A2+M2 (row 3)  3 static A1+M1 (row 1)
//   4 seismic Kv(+), soil row 2 and actions row 3   5 seismic Kv(+), row 1
//   6 seismic Kv(−), as 4                           7 seismic Kv(−), row 1
//   8 characteristic (row 0)
// Seismic-only values of the static combinations do not apply ("---" in the report):
// SoloSismicaStelo and SoloSismicaFondazione say which.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "modules/retaining_wall/analysis/muro_calcolo.h"
#include "modules/retaining_wall/analysis/pesi_muro.h"
#include "modules/retaining_wall/analysis/muro_dati.h"

namespace dunor {

inline constexpr int kNumCombStelo = 7;        // 0 … 6
inline constexpr int kNumCombFondazione = 9;   // 0 … 8 (0: the allowable-stress slot)
inline constexpr int kNumSezioniParamento = 9; // N; sections 0 … N, N + 1 the inner shelf
inline constexpr int kSlotSezioniParamento = kNumSezioniParamento + 2;

// One combination of a family: its row of the partial-coefficient tables, whether it takes the
// seismic table and values, and its sign of kv.
struct CombinazioneMuro {
    int riga = 0;
    bool sismica = false;
    int segno = 1;
};
extern const std::array<CombinazioneMuro, kNumCombStelo> kCombinazioniStelo;
// Index 0 unused. For 4 and 6 `riga` is the row of the actions (3); their thrust call is row 2.
extern const std::array<CombinazioneMuro, kNumCombFondazione> kCombinazioniFondazione;
// Row of the thrust call of foundation combination k (1 … 8).
int RigaSpintaFondazione(int k);
// The names of the stem combinations as the report prints them ("" for 0).
extern const std::array<const char*, kNumCombStelo> kNomiCombStelo;

// Whether an entry of a seismic-only array holds no value for combination k ("---").
bool SoloSismicaStelo(int k);        // inertia and hydrodynamic thrust: 0, 1, 2
bool SoloSismicaFondazione(int k);   // 1, 2, 3, 8

// What one call of the trial-wedge thrust gives (forces per metre, lengths in cm unless said).
struct SpintaChiamata {
    bool Riuscito = true;
    std::string Messaggio;  // why the call gave no thrust (Italian)
    double SpintaStaticaTot = 0;
    double IncrementoSismico = 0;
    double SpintaIdrostaticaCalc = 0;
    double SpintaIdrodinamicaCalc = 0;
    double SpintaCoesioneCalc = 0;
    double SpintaCoesioneSismicaCalc = 0;
    double SpintaSovraccaricoCalc = 0;
    // Already factored by the seismic table's γQ in the wedge: taken as it stands.
    double SpintaSovraccaricoSismicaCalc = 0;
    double ForzaInerzia = 0;
    double QuotaInerzia = 0;   // [m] above the base of the call's wall line
    double AngoloSpinta = 0;   // [rad], inclination of the thrust on the wall line
    double AltezzaSpinta = 0;  // hs [cm]
    std::array<double, kNumPezziMuro + 1> PesiMuro{};        // pieces 1 … 6 (pesi_muro.h)
    std::array<double, kNumPezziMuro + 1> BracciPesiMuro{};  // [m] from the toe edge
    std::array<double, kNumPezziMuro + 1> QuotePesiMuro{};   // [m] above the base
    std::array<double, 8> PesiTerreno{};     // 0 the heel surcharge, blocks 1 … 7
    std::array<double, 8> BracciPesiTerreno{};
    std::array<double, 8> QuotePesiTerreno{};
    double PesoMuro = 0;
    double PesoTerreno = 0;
};

// The thrust call (X0 [cm] offset of the wall line from the real back face, row, sign of kv).
using FunzioneSpinta = std::function<SpintaChiamata(double X0, int riga, int segno)>;

// The surcharge over the heel of the run's first part: its weight [kg per metre], the arm of
// its resultant from the toe edge and the ground's height above the base there [m].
struct SovraccaricoTallone {
    double Peso = 0, Braccio = 0, Quota = 0;
};

// The wall's trial-wedge thrust as the combinations call it: kh and kv of the wall set before
// every call, the stem height and 9 sections, and the heel surcharge in slot 0 of the soil
// blocks (weight, arm, height). `c` must outlive the function. `ultimi`, when given, receives
// the weights of every call (so the last call's after the combinations, heel blocks included).
FunzioneSpinta SpintaCuneoCombinazioni(CalcoloMuro& c, SovraccaricoTallone tallone,
                                       struct PesiMuro* ultimi = nullptr);

// What the driver derives before the combinations.
struct ContestoCombinazioni {
    double AngoloParamento = 0;   // atan(PendenzaInterna)
    double InclinazioneBase = 0;  // β
    double QuotaBaseInclinata = 1;  // c
    std::array<double, 4> AttritoFondazioneCalcolo{};  // by set
    double QuotaSpintaPassiva = 0;  // 0 when the passive thrust is not counted
    std::array<double, kNumCombFondazione> SpintaPassivaIdeale{};
};

using ArrayStelo = std::array<double, kNumCombStelo>;
using ArrayFondazione = std::array<double, kNumCombFondazione>;
using TabellaSezioni = std::array<std::array<double, kNumCombStelo>, kSlotSezioniParamento>;

struct RisultatiCombinazioniSL {
    // False when a thrust call failed: Messaggio says why and nothing else is to be read.
    bool Riuscito = true;
    std::string Messaggio;

    // Stem family.
    ArrayStelo SpintaTerreno{}, SpintaCoesione{}, SpintaIdrostatica{}, SpintaIdrodinamica{},
        SpintaSovraccarico{}, SpintaOrizzontale{}, SpintaVerticale{}, SovraccaricoOrizzontale{},
        SovraccaricoVerticale{}, ForzaInerziaComb{}, InerziaMuroComb{}, InerziaTerrenoComb{},
        PesoParamentoComb{}, PesoTerrenoParamentoComb{}, ReazioneTestaCantina{};
    ArrayStelo AngoloSpintaComb{};  // ω of the combination's call
    ArrayStelo MomentoPiedeComb{}, NormalePiedeComb{}, TaglioPiedeComb{};  // 1 … 6
    TabellaSezioni MomentiParamentoComb{}, NormaliParamentoComb{}, TagliParamentoComb{};
    double MomentoPiede = 0, NormalePiede = 0, TaglioPiede = 0;
    std::array<double, kSlotSezioniParamento> MomentiParamento{}, NormaliParamento{},
        TagliParamento{};
    int IndiceSezioneMensola = 0;  // N + 1 when an inner shelf section was made

    // Foundation family.
    ArrayFondazione SpintaTerrenoIdeale{}, SpintaCoesioneIdeale{}, SpintaIdrostaticaIdeale{},
        SpintaIdrodinamicaIdeale{}, SpintaSovraccaricoIdeale{}, SpintaOrizzontaleIdeale{},
        SpintaVerticaleIdeale{}, SovraccaricoOrizzontaleIdeale{}, SovraccaricoVerticaleIdeale{},
        PesoMuroComb{}, PesoTerrenoComb{}, PesoSovraccaricoComb{}, InerziaMuroIdeale{},
        InerziaTerrenoIdeale{}, InerziaSovraccaricoIdeale{}, InerziaIdeale{},
        ReazioneTestaCantinaIdeale{}, NormaleBaseComb{}, TaglioBaseComb{}, ForzaDenteComb{},
        MomentoBaseComb{};
    ArrayFondazione MomentoRibaltante{}, MomentoStabilizzante{}, AzioneScorrimento{},
        ResistenzaScorrimento{};
    // (MS/γR)/MR and Rd/Ed of 3, 5, 7; empty where nothing overturns or slides (MR or Ed not
    // above 0): not applicable, "---", and the check is satisfied.
    std::array<std::optional<double>, kNumCombFondazione> CoeffRibaltamento{}, CoeffScorrimento{};
    double XBaricentro = 0, YBaricentro = 0;  // xG, yG [m]
    double ForzaDente = 0, NormaleBaseSLE = 0, MomentoBaseSLE = 0;
    double MomentoBaseProgetto = 0, NormaleBaseProgetto = 0, TaglioBaseProgetto = 0;
};

// Overturning and sliding of combination k are satisfied: factor ≥ 1, or not applicable.
bool RibaltamentoVerificato(const RisultatiCombinazioniSL& r, int k);
bool ScorrimentoVerificato(const RisultatiCombinazioniSL& r, int k);

// Every combination of both families of wall d, the thrust from `spinta`. The input checks
// have excluded zero H, B and stem thicknesses. The first thrust call that fails stops the
// combinations with its message.
RisultatiCombinazioniSL CombinazioniSL(const DatiMuro& d, const ContestoCombinazioni& c,
                                       const FunzioneSpinta& spinta);

// The stages of CombinazioniSL, for its tests.

// A: thrust components of stem combination k from its call, into r at k.
void ComponentiSpintaStelo(const DatiMuro& d, const ContestoCombinazioni& c,
                           const SpintaChiamata& s, int k, RisultatiCombinazioniSL& r);
// B: the top prop's reaction of a basement wall (0 for the other kinds), the propped
// cantilever of height L under the combination's horizontal actions and the top moment.
double ReazioneTestaCantina(const DatiMuro& d, const SpintaChiamata& s,
                            const RisultatiCombinazioniSL& r, int k);
// C: foot values of stem combination k (1 … 6), into the *PiedeComb arrays.
void ValoriPiede(const DatiMuro& d, const ContestoCombinazioni& c, const SpintaChiamata& s,
                 int k, RisultatiCombinazioniSL& r);
// The governing foot test of combination k: signed, strict.
void PiedeGovernante(int k, RisultatiCombinazioniSL& r);

}  // namespace dunor
