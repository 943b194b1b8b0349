#pragma once
// The data of one stack of rectangular reinforced-concrete columns rising through storeys of
// identical floors: what the window's twenty boxes, its option buttons and its three
// "Favorevole" boxes hold, what the project file stores and what the run will read. Plain data,
// no controls.
//
// Storeys are numbered from the bottom: storey 1 stands on the foundation and is
// QuotaPrimoPiano high, every storey above it Interpiano high; storey NumPiani carries the roof.
//
// Units: lengths in cm, the three floor loads in kg (daN with the "SI" unit system, same
// numbers), strengths and stresses in kg/cm², the stress reduction in %. The loads are the
// characteristic values one typical floor brings to the column.
#include <array>
#include <string>
#include <vector>

#include "common/util/campi_caselle.h"

namespace dunor {

// The columns' index in the module table.
inline constexpr int kModuloPilastri = 11;
// Number of input boxes TXT_Dati.
inline constexpr int kNumCampiPilastri = 20;
// The most storeys a stack may have.
inline constexpr int kMaxPianiPilastri = 49;
// Depth of the floor band drawn at every floor level [cm].
inline constexpr double kAltezzaTravePilastri = 40;

// Indices of the input boxes (and of TestoDati, ValoriDati), with the value each feeds.
enum CampoPilastri : int {
    kPiCoeffOmog = 0,
    kPiRck = 1,
    kPiSigmaCAmm = 2,
    kPiSigmaFeAmm = 3,
    kPiTauC0 = 4,
    kPiTauC1 = 5,
    kPiTauTorsione = 6,
    kPiRiduzioneTensione = 7,
    kPiCaricoVariabile = 8,
    kPiNumPiani = 9,
    kPiInterpiano = 10,
    kPiCopriferro = 11,
    kPiFcd = 12,
    kPiTauRd = 13,
    kPiFctd = 14,
    kPiFyk = 15,
    kPiFyd = 16,
    kPiCaricoStrutturale = 17,
    kPiQuotaPrimoPiano = 18,
    kPiCaricoNonStrutturale = 19,
};

// The fixed line the storeys' sections are aligned on.
enum FiloFissoPilastri : int { kFiloSinistra = 0, kFiloCentrale = 1, kFiloDestra = 2 };

// The rule that reduces the variable load storey by storey.
enum MetodoCarichiVarPilastri : int {
    kCarichiVar100 = 1,    // "Considera il 100% per tutti i piani"
    kCarichiVar90 = 2,     // "Considera il 90% per tutti i piani"
    kCarichiVar10 = 3,     // "Riduzione graduale del 10% a piano (max 50%)"
    kCarichiVarAlfan = 4,  // "Riduzione secondo NTC 2018 (3.1.4.1)"
};

struct DatiPilastri {
    // The switches of the project body, in file order.
    int ModoTensioni = 0;      // 1 stresses computed from Rck ("Automatico"), 0 typed
    int MetodoCalcolo = 0;     // 1 limit states "S.L.", 0 allowable stresses "T.A."
    int FiloFisso = kFiloSinistra;
    int MetodoCarichiVar = kCarichiVar100;
    // The "Favorevole" boxes (0 or 1): the structural fixed load (chkFavor_g; under limit
    // states it sets the factors of both fixed loads), the non-structural one (chkFavor_g2,
    // kept with the project) and the variable load (chkFavor_q).
    int FavorevoleG1 = 0;
    int FavorevoleG2 = 0;
    int FavorevoleQ = 0;

    // The texts of boxes 0 … 19 as they stand (the project file stores these).
    std::array<std::string, kNumCampiPilastri> TestoDati{};
    // For each box the last of its texts that was a number ("0" after one that was not): the
    // values below are read from these, never from the boxes.
    std::array<std::string, kNumCampiPilastri> ValoriDati{};

    // The values of the twenty boxes, in box order.
    double CoeffOmog = 0;             // homogenisation coefficient n
    double Rck = 0;                   // characteristic cube strength
    double SigmaCAmm = 0;             // allowable concrete stress (T.A.)
    double SigmaFeAmm = 0;            // allowable steel stress (T.A.)
    double TauC0 = 0;                 // lower allowable shear stress (T.A.)
    double TauC1 = 0;                 // upper allowable shear stress (T.A.)
    double TauTorsione = 0;           // allowable shear stress with torsion (T.A.)
    double RiduzioneTensione = 0;     // reduction of the concrete's design stress [%]
    double CaricoVariabile = 0;       // Qk of a typical floor [kg]
    double NumPiani = 0;              // storey count: the box's number to the nearest whole one
    double Interpiano = 0;            // height of every storey above the first
    double Copriferro = 0;            // cover of the bars
    double Fcd = 0;                   // design concrete strength (S.L.)
    double TauRd = 0;                 // design shear strength (S.L.)
    double Fctd = 0;                  // design tensile strength (S.L.)
    double Fyk = 0;                   // characteristic yield strength of the bars
    double Fyd = 0;                   // design strength of the bars (S.L.)
    double CaricoStrutturale = 0;     // G1k of a typical floor [kg]
    double QuotaPrimoPiano = 0;       // height of storey 1
    double CaricoNonStrutturale = 0;  // G2k of a typical floor [kg]

    // The concrete stress the sections are sized for (TensioneRidotta), set with the values.
    double TensioneRidotta = 0;

    // Set by the material lists, not stored: the class and grade texts of the chosen entries
    // (empty while no entry matches).
    std::string ClasseCls;
    std::string TipoAcciaio;

    bool operator==(const DatiPilastri&) const = default;
};

// Box i → the value it feeds, in box order (common/util/campi_caselle.h).
inline constexpr auto kCampiCasellePilastri = TabellaCampi<DatiPilastri, kNumCampiPilastri>(
    &DatiPilastri::CoeffOmog, &DatiPilastri::Rck, &DatiPilastri::SigmaCAmm, &DatiPilastri::SigmaFeAmm,
    &DatiPilastri::TauC0, &DatiPilastri::TauC1, &DatiPilastri::TauTorsione,
    &DatiPilastri::RiduzioneTensione, &DatiPilastri::CaricoVariabile, &DatiPilastri::NumPiani,
    &DatiPilastri::Interpiano, &DatiPilastri::Copriferro, &DatiPilastri::Fcd, &DatiPilastri::TauRd,
    &DatiPilastri::Fctd, &DatiPilastri::Fyk, &DatiPilastri::Fyd, &DatiPilastri::CaricoStrutturale,
    &DatiPilastri::QuotaPrimoPiano, &DatiPilastri::CaricoNonStrutturale);

// The value box i feeds (i = 0 … 19).
double& ValoreCampoPilastri(DatiPilastri& d, int i);
double ValoreCampoPilastri(const DatiPilastri& d, int i);

// The height of storey i (1 … NumPiani): QuotaPrimoPiano for the first, Interpiano above it.
double AltezzaPiano(const DatiPilastri& d, int i);
// The height of the whole stack: QuotaPrimoPiano + (NumPiani − 1) × Interpiano.
double AltezzaTotale(const DatiPilastri& d);

// The per-storey tables of a run, sized from the stack: entries 0 … t + 1 for t storeys (entry
// 0 unused, entry t + 1 the empty space above the top storey), so that no count the run takes
// can reach past them. The run fills entries 1 … t.
struct StatoPilastrata {
    int NumPiani = 0;

    // Storey tables (index = storey).
    std::vector<double> QuotaPiano;          // elevation of the storey's foot [cm]; t + 1 the top
    std::vector<double> CaricoPiano;         // design load of the floor at the storey's top [kg]
    std::vector<double> BaseSez;             // side "Base" of the section [cm]
    std::vector<double> AltezzaSez;          // side "Altezza" of the section [cm]
    std::vector<double> PesoPilastro;        // self weight of the storey's column [kg]
    std::vector<double> SforzoNormale;       // design axial force [kg]; 0 above the top
    // The axial forces of the characteristic and quasi-permanent combinations [kg]: the floors'
    // design loads times CoeffRara, CoeffQP, the columns' own weight whole; 0 above the top.
    std::vector<double> SforzoRara, SforzoQP;
    std::vector<double> AreaNecessaria;      // concrete area the axial force needs [cm²]
    std::vector<double> AreaCls;             // Ac = base × height [cm²]
    std::vector<int> NumFerriLiv;            // longitudinal bars (even, at least 4)
    std::vector<double> AreaArmatura;        // As [cm²]
    std::vector<std::string> StringaFerri;   // "8ø16"
    std::vector<double> FiStaffe;            // stirrup diameter [mm]
    std::vector<double> PassoStaffe;         // stirrup spacing [cm]
    std::vector<std::string> StringaStaffe;  // "ø8/20"
    std::vector<double> EccMinima;           // larger side / 20 [cm]
    std::vector<double> Eccentricita;        // eccentricity of the axial force [cm]
    std::vector<double> Momento;             // bending moment [kgm]; 0 above the top
    std::vector<double> SigmaC;              // T.A.: largest concrete stress [kg/cm²]
    std::vector<double> InerziaIdeale;       // T.A.: inertia of the homogenised section [cm⁴]
    std::vector<double> SigmaCRara;          // S.L.: concrete stress, characteristic combination
    std::vector<double> SigmaCQP;            // S.L.: concrete stress, quasi-permanent combination
    std::vector<double> MomentoUltimoLiv;    // S.L.: ultimate moment [kgm]
    std::vector<double> SforzoUltimoLiv;     // S.L.: ultimate axial force [kg]
    std::vector<double> GradoSicurezzaLiv;   // S.L.: safety ratio of the ultimate check
    std::vector<int> NumLegature;            // straight cross ties of the storey's section
    std::vector<int> NumStaffeInterne;       // 2 with the mid-height bar pair and its ties, else 0

    // Both principal axes of each storey: "h" bends about the axis that makes the larger side the
    // depth (the tables above: Momento, EccMinima, MomentoUltimoLiv … are of the governing axis or
    // of this one, as they say), "b" about the other one, the smaller side the depth.
    std::vector<double> EccMinimaDebole;     // max(0.05 × smaller side, 2 cm) [cm]
    std::vector<double> MomentoScostamento;  // from the offset of the axes at a side fixed line [kgm]
    std::vector<double> MomentoDebole;       // bending moment about the other axis [kgm]
    // The first-order moments of both axes, before the second-order one N e2 [kgm]: about "h" the
    // larger of N EccMinima and MomentoScostamento, about "b" N EccMinimaDebole.
    std::vector<double> MomentoPrimoH, MomentoPrimoB;
    std::vector<double> SnellezzaH, SnellezzaB;        // λ = l0 / i of each axis
    std::vector<double> SnellezzaLimH, SnellezzaLimB;  // λlim = 15.4 C / √ν
    std::vector<double> EccSecondoH, EccSecondoB;      // e2 by the nominal curvature [cm]; 0 when λ ≤ λlim
    std::vector<double> GradoSicurezzaH, GradoSicurezzaB;    // S.L.: safety factor of each axis
    std::vector<double> MomentoUltimoH, MomentoUltimoB;      // S.L.: ultimate moment of each axis [kgm]
    std::vector<double> SforzoUltimoH, SforzoUltimoB;        // S.L.: ultimate axial force of each axis [kg]
    std::vector<double> SigmaCDebole;        // T.A.: largest concrete stress bending about the other axis

    // The loads as typed and in design values.
    double G1k = 0, G2k = 0, Qk = 0;
    double G1d = 0, G2d = 0, Qd = 0;
    double SigmaCMaxTA = 0;  // largest SigmaC of a T.A. run; 0 after an S.L. run
    // The ratios that turn a design axial force into that of the characteristic, frequent and
    // quasi-permanent combinations (1 under allowable stresses).
    double CoeffRara = 1, CoeffFrequente = 1, CoeffQP = 1;

    // The outcome of the run: true when every storey was designed and passed its checks; else
    // Messaggio says why and the storey tables are not a result (a run without a design load
    // sets NessunCarico).
    bool Riuscito = false;
    bool NessunCarico = false;
    std::string Messaggio;

    // What the bar layout, the editor and the drawings take.
    int MaxFerri = 0;                // room of the bar table: one group a storey, 100 at least
    int MaxStaffe = 0;               // room of the stirrup table: three blocks a storey, 50 at least
    double ScostamentoFerri = 1;     // radius of the bar dots and their offset from the stirrup [cm]
    int BracciStaffe = 2;            // legs of every stirrup block of the layout
    double FiMax = 30;               // largest diameter the editor gives [mm]
    double RaggioPiegaStaffe = 0;    // bend radius of the stirrups in the section drawing [cm]
    double AltezzaTrave = kAltezzaTravePilastri;
    double AltezzaTotale = 0;
};

// Empty tables for the stack of `d` (its NumPiani storeys, which must lie within 1 … 49: the
// run's validation refuses any other count first), with its total height and the floor band's
// depth. Any other count raises std::out_of_range.
StatoPilastrata PilastrataVuota(const DatiPilastri& d);

}  // namespace dunor
