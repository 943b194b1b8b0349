#pragma once
// The data of one retaining wall (gravity, cantilever or basement wall): what the window's
// boxes, lists, check boxes and grids hold, what the project file stores and what the analysis
// reads. Plain data, no controls.
//
// Units: lengths in cm; forces per metre of wall in kg (daN with the "SI" unit system, same
// numbers); moments in kgm (daNm) per metre; stresses, cohesions, adhesions and moduli in
// kg/cm² (daN/cm²); unit weights in kg/m³ (daN/m³); surcharges in kg/m² (daN/m²); angles in
// degrees unless a field says radians. The unit system only changes the labels.
//
// Frame of the lower boundaries of the layers: x to the right (away from the wall) from the
// vertical through the back edge of the foundation, y upward from the level of the stem's foot.
// The ground profile runs from the top of the stem's back face outward, side after side.
#include <array>
#include <string>
#include <vector>

#include "common/records/scambio_sismico.h"
#include "common/util/campi_caselle.h"

namespace dunor {

// Number of input boxes TXT_Dati.
inline constexpr int kNumCampiMuro = 54;
// Slots of a layer's lower-boundary vertex arrays (0 … 20, vertices 1 … N + 1 used), so a lower
// boundary has at most kMaxLatiProfiloInf sides.
inline constexpr int kSlotProfiloInf = 21;
inline constexpr int kMaxLatiProfiloInf = 19;
// Slots of the working arrays of the trial-wedge thrust.
inline constexpr int kSlotTaglio = 21;
inline constexpr int kSlotPoligonoCuneo = 41;
inline constexpr int kSlotIntersezioni = 11;
// Indices of CoeffParziali's factor arrays (the set) and of GammaR (the check).
inline constexpr int kNumIndiciCoeff = 6;  // 0 … 5
enum SetCoeffMuro : int {
    kSetCaratteristico = 0,  // every factor 1
    kSetA1M1 = 1,
    kSetEquM2 = 2,
    kSetA2M2 = 3,
};
enum VerificaMuro : int {
    kVerRibaltamento = 1,
    kVerScorrimento = 2,
    kVerCapacitaPortante = 3,
    kVerStabilitaGlobale = 4,
    kVerResistenza = 5,
};

// Indices of the input boxes TXT_Dati (and of the kept texts TestoDati), with the variable each
// one feeds.
enum CampoMuro : int {
    kMuroRck = 0,
    kMuroSigmaCAmm = 1,
    kMuroTauC0 = 2,
    kMuroTauC1 = 3,
    kMuroSigmaFeAmm = 4,
    kMuroFcd = 5,
    kMuroTauRd = 6,
    kMuroAltezzaMuro = 7,
    kMuroSpessoreTesta = 8,
    kMuroSpessorePiede = 9,
    kMuroPendenzaParamento = 10,
    kMuroAltezzaFondValle = 11,
    kMuroLarghezzaSbalzoMonte = 12,
    kMuroLarghezzaFondazione = 13,
    kMuroProfonditaPosa = 14,
    kMuroLunghezzaSperone = 15,
    kMuroSpessoreSperoneIncastro = 16,
    kMuroPesoSpecificoMuro = 17,
    kMuroNumStrati = 18,
    kMuroProfonditaFalda = 19,
    kMuroAttritoFondazione = 20,
    kMuroKhMuro = 21,
    kMuroKvMuro = 22,
    kMuroForzaOrizzontaleTesta = 23,
    kMuroForzaVerticaleTesta = 24,
    kMuroDistanzaFo = 25,
    kMuroDistanzaFv = 26,
    kMuroNumLatiProfilo = 27,
    kMuroPesoSpecificoRiporto = 28,
    kMuroAltezzaFondMonte = 29,
    kMuroPosizioneSperone = 30,
    kMuroFctd = 31,
    kMuroFyk = 32,
    kMuroFyd = 33,
    kMuroCoeffOmog = 34,
    kMuroCopriferro = 35,
    kMuroGrigliaX = 36,
    kMuroGrigliaY = 37,
    kMuroMagliaX = 38,
    kMuroMagliaY = 39,
    kMuroAmpiezzaStrisce = 40,
    kMuroKhSito = 41,
    kMuroKvSito = 42,
    kMuroMomentoTesta = 43,
    kMuroAltezzaFondCentro = 44,
    kMuroSpessoreSperoneEstremita = 45,
    kMuroPosizioneMensolaAerea = 46,
    kMuroLunghezzaMensolaAerea = 47,
    kMuroSpessoreMensolaAereaIncastro = 48,
    kMuroSpessoreMensolaAereaEstremita = 49,
    kMuroPosizioneMensolaEs = 50,
    kMuroLunghezzaMensolaEs = 51,
    kMuroSpessoreMensolaEsIncastro = 52,
    kMuroSpessoreMensolaEsEstremita = 53,
};

// One soil layer behind the wall. Layers are numbered from the top; the last layer reaches any
// depth and has no lower boundary.
struct StratoTerreno {
    // The input values, in the order of the layer grid's columns 1 … 9 and of the file.
    double AltezzaStrato = 0;       // thickness [cm]; the last layer's is 5000 once its cell was edited
    double PesoSpecifico = 0;       // unit weight γ [kg/m³]
    double AngoloAttrito = 0;       // internal friction angle φ [°]
    double Coesione = 0;            // effective cohesion c' [kg/cm²]
    double AttritoTerraMuro = 0;    // soil–wall friction angle δ [°]
    double Adesione = 0;            // soil–wall adhesion [kg/cm²]
    double ModuloEdometrico = 0;    // oedometric modulus E [kg/cm²]
    double PesoSaturo = 0;          // saturated unit weight [kg/m³]
    double CoesioneNonDrenata = 0;  // undrained cohesion cu [kg/cm²]
    // Lower boundary: N straight sides (0 … kMaxLatiProfiloInf), vertices 1 … N + 1 [cm].
    int NumLatiProfiloInf = 0;
    std::array<double, kSlotProfiloInf> XProfiloInf{};
    std::array<double, kSlotProfiloInf> YProfiloInf{};

    // Written by the calculation, never stored.
    double AngoloAttritoCalcolo = 0;     // design friction angle [rad]
    double AttritoTerraMuroCalcolo = 0;  // design soil–wall friction angle [rad]

    // Working fields of the trial-wedge thrust (wedge frame), cleared whenever the layer array is
    // re-dimensioned; never stored.
    int NumPuntiTaglio = 0;  // the layer's lower boundary (record 0: the ground) cut by the wedge
    std::array<double, kSlotTaglio> XTaglio{};
    std::array<double, kSlotTaglio> YTaglio{};
    int NumPuntiPoligono = 0;  // polygon of the layer inside the wedge
    std::array<double, kSlotPoligonoCuneo> XPoligonoCuneo{};
    std::array<double, kSlotPoligonoCuneo> YPoligonoCuneo{};
    int NumIntersezioni = 0;
    std::array<double, kSlotIntersezioni> XIntersezione{};
    std::array<double, kSlotIntersezioni> YIntersezione{};
    double AreaCuneo = 0;  // [cm²]
    int NumIntersezioniFalda = 0;  // crossings of the polygon with the water line
    int NumPuntiFalda = 0;         // the part of the polygon below the water line
    std::array<double, kSlotPoligonoCuneo> XPoligonoFalda{};
    std::array<double, kSlotPoligonoCuneo> YPoligonoFalda{};
    double AreaCuneoFalda = 0;  // [cm²]

    bool operator==(const StratoTerreno&) const = default;
};

// Partial coefficients: ten factor arrays by set (index 0 … 5, see SetCoeffMuro) and the
// resistance factor GammaR by check (index 1 … 5, see VerificaMuro; index 0 is 1).
struct CoeffParziali {
    using Serie = std::array<double, kNumIndiciCoeff>;
    Serie GammaTanPhi{};    // tan φ
    Serie GammaCoesione{};  // effective cohesion c'
    Serie GammaCu{};        // undrained cohesion cu
    Serie GammaPeso{};      // unit weight
    Serie GammaG1Sfav{};    // structural permanent actions, unfavourable
    Serie GammaG1Fav{};     // structural permanent actions, favourable
    Serie GammaG2Sfav{};    // non-structural permanent actions, unfavourable
    Serie GammaG2Fav{};     // non-structural permanent actions, favourable
    Serie GammaQSfav{};     // variable actions, unfavourable
    Serie GammaQFav{};      // variable actions, favourable
    Serie GammaR{};         // resistance factor (R3) by check

    bool operator==(const CoeffParziali&) const = default;
};

struct DatiMuro {
    // Wall kind: one of kTipiMuro ("Muro a gravità", "Muro a mensola", "Muro di cantina"); line 1
    // of the project file.
    std::string TipoMuro;

    // The 22 option lines of the file, in their order.
    int MetodoCalcolo = 0;         // 1 limit states "S.L.", 0 allowable stresses "T.A."
    int ModoTensioni = 0;          // 1 automatic allowable stresses / design strengths, 0 manual
    int TipoFondazione = 0;        // 0 "Fondazione gettata in opera", 1 "Fondazione prefabbricata"
    int Normativa = 0;             // 0 "D.M. 1996", 1 "NTC 2018" (follows MetodoCalcolo)
    int IndiceCondAmbientali = 0;  // exposure list entry 0 … 2, −1 none
    int CondizDrenate = 0;         // 0 "SI", 1 "NO"
    int Falda = 0;                 // water table present (1) or absent (0)
    int IndiceGradoSism = 0;       // 0 "No Sisma", 1 "6", 2 "9", 3 "12"
    int IndiceSpintaPassiva = 0;   // 0 … 9: share 5 % … 50 %
    int GrigliaSecondaria = 0;     // secondary grid of circle centres used (1)
    int VistaGlobale = 0;          // condition shown by the global-stability view 0 … 2
    int Sperone = 0;               // spur present (1)
    int MensolaAereaIn = 0;        // inner shelf present (1)
    int MensolaAereaEs = 0;        // outer shelf present (1)
    int InsArmatureAuto = 0;       // bars laid out automatically after a run (1)
    int SpintaPassiva = 0;         // passive thrust counted against sliding (1)
    int AnalisiSismica = 0;        // seismic conditions in the global-stability analysis (1)
    int FerriAttesa = 0;           // starter bars for the shelf (1)
    int NodiH1 = 0, NodiV1 = 0;    // nodes of the primary grid of circle centres, 1 … 15
    int NodiH2 = 0, NodiV2 = 0;    // nodes of the secondary grid, 2 … 9

    // The texts of the input boxes 0 … 53 as they stand (an empty box is an empty text); the
    // project file stores these.
    std::array<std::string, kNumCampiMuro> TestoDati{};

    // The values of the 54 boxes (see CampoMuro for the index of each).
    // Materials (the program-wide material values while the window is open).
    double Rck = 0;         // 0: characteristic cube strength [kg/cm²]
    double SigmaCAmm = 0;   // 1: allowable concrete stress [kg/cm²]
    double TauC0 = 0;       // 2: lower allowable shear stress [kg/cm²]
    double TauC1 = 0;       // 3: upper allowable shear stress [kg/cm²]
    double SigmaFeAmm = 0;  // 4: allowable steel stress [kg/cm²]
    double Fcd = 0;         // 5: design concrete strength [kg/cm²]
    double TauRd = 0;       // 6: design shear strength [kg/cm²]
    double Fctd = 0;        // 31: design tensile strength [kg/cm²]
    double Fyk = 0;         // 32: characteristic yield strength [kg/cm²]
    double Fyd = 0;         // 33: design steel strength [kg/cm²]
    double CoeffOmog = 0;   // 34: homogenisation coefficient n
    double Copriferro = 0;  // 35: cover [cm]
    // Geometry of stem and foundation [cm].
    double AltezzaMuro = 0;           // 7: stem height
    double SpessoreTesta = 0;         // 8: thickness at the top
    double SpessorePiede = 0;         // 9: thickness at the foot
    double PendenzaParamento = 0;     // 10: batter of the inner face [%]
    double AltezzaFondValle = 0;      // 11: foundation depth at the toe
    double LarghezzaSbalzoMonte = 0;  // 12: heel width
    double LarghezzaFondazione = 0;   // 13: foundation width B
    double ProfonditaPosa = 0;        // 14: founding depth
    double AltezzaFondMonte = 0;      // 29: foundation depth at the heel edge
    double AltezzaFondCentro = 0;     // 44: foundation depth under the stem
    double PesoSpecificoMuro = 0;     // 17: unit weight of the wall [kg/m³]
    // Spur [cm].
    double LunghezzaSperone = 0;           // 15: height
    double SpessoreSperoneIncastro = 0;    // 16: thickness at the root
    double PosizioneSperone = 0;           // 30: position from the toe edge
    double SpessoreSperoneEstremita = 0;   // 45: thickness at the end
    // Inner shelf (backfill side) [cm].
    double PosizioneMensolaAerea = 0;              // 46
    double LunghezzaMensolaAerea = 0;              // 47
    double SpessoreMensolaAereaIncastro = 0;       // 48
    double SpessoreMensolaAereaEstremita = 0;      // 49
    // Outer shelf [cm].
    double PosizioneMensolaEs = 0;          // 50
    double LunghezzaMensolaEs = 0;          // 51
    double SpessoreMensolaEsIncastro = 0;   // 52
    double SpessoreMensolaEsEstremita = 0;  // 53
    // Soil.
    int NumStrati = 1;                  // 18: soil layers, ≥ 1
    double ProfonditaFalda = 0;         // 19: depth of the water table below the wall top [cm]
    double AttritoFondazione = 0;       // 20: foundation–soil friction angle [°]
    int NumLatiProfilo = 1;             // 27: sides of the ground profile, ≥ 1
    double PesoSpecificoRiporto = 0;    // 28: unit weight of the fill [kg/m³]; shown and stored only
    // Seismic coefficients of "NTC 2018".
    double KhMuro = 0;  // 21: wall, horizontal
    double KvMuro = 0;  // 22: wall, vertical (half KhMuro)
    double KhSito = 0;  // 41: site, horizontal
    double KvSito = 0;  // 42: site, vertical (half KhSito)
    // Loads at the wall top.
    double ForzaOrizzontaleTesta = 0;  // 23: horizontal force Fh [kg]
    double ForzaVerticaleTesta = 0;    // 24: vertical force Fv [kg]
    double DistanzaFo = 0;             // 25: dh, from the top left corner [cm]
    double DistanzaFv = 0;             // 26: dv, from the top left corner [cm]; ≥ −LunghezzaMensolaEs
    double MomentoTesta = 0;           // 43: moment M [kgm]
    // Global-stability grid [cm] (changing them never makes the results stale).
    double GrigliaX = 0;         // 36: abscissa of the lower right node
    double GrigliaY = 0;         // 37: ordinate of the lower right node
    double MagliaX = 0;          // 38: mesh in x
    double MagliaY = 0;          // 39: mesh in y
    double AmpiezzaStrisce = 0;  // 40: slice width

    // Ground profile behind the wall, sides 1 … NumLatiProfilo (sized 0 … NumLatiProfilo + 1).
    std::vector<double> LatoLx;  // horizontal length [cm]
    std::vector<double> LatoDh;  // rise [cm], positive upward; only side 1 may be negative
    std::vector<double> LatoQ;   // distributed surcharge [kg/m²]

    // Soil layers 1 … NumStrati from the top (sized 0 … NumStrati; record 0 is a working entry
    // of the thrust).
    std::vector<StratoTerreno> Strati;

    // Partial coefficients in force: static and seismic checks.
    CoeffParziali CoeffStatici;
    CoeffParziali CoeffSismici;

    // The seismic site values (items 0 … 37 of the seismic dialog), stored in the file.
    ScambioSismico ValoriSismici;

    // The five horizontal coefficients of the file's last block (KhMuro and KhSito above are the
    // other two): sliding SLD, overturning SLD, overturning SLV.
    double KhScorrSLD = 0;
    double KhRibSLD = 0;
    double KhRibSLV = 0;

    // Derived values, kept in step with the fields above.
    double PendenzaInterna = 0;  // PendenzaParamento / 100
    double PendenzaEsterna = 0;  // (SpessorePiede − SpessoreTesta − PendenzaInterna·H) / H, H > 0
    int StratoFondazione = 0;    // the layer in which the foundation base lies (1 … NumStrati)
    double GradoSismicita = 2;   // seismic degree S of "D.M. 1996": 2, 6, 9, 12
    double QuotaSpintaPassiva = 0.05;  // 0.05 · (IndiceSpintaPassiva + 1)
    std::string CondizioniAmbientali;  // "Ordinarie", "Aggressive", "Molto aggressive"
    bool Drenato = true;               // CondizDrenate 0 "SI"
    std::string TipoAcciaio;           // "B450C", "FeB44k", …, from Fyk
    std::string ClasseCls;             // "C25/30", …, from Rck
    // After the seismic dialog (and on reading a file).
    std::string Comune;     // item 34
    std::string Isola;      // the island of item 6 when item 0 chose the site among the islands
    std::string ClasseUso;  // item 35
    double BetaS = 0;       // item 1
    double KvScorrSLD = 0, KvRibSLD = 0, KvRibSLV = 0;  // half their horizontal ones
    double KhStabSLD = 0, KvStabSLD = 0;  // item 37 · BetaS / 10, and half of it
    // Seismic reduction factors βm (1 for a basement wall).
    double BetaMScorrSLV = 0;
    double BetaMRibSLV = 0;
    double BetaMScorrSLD = 0;
    double BetaMRibSLD = 0;

    bool operator==(const DatiMuro&) const = default;
};

// Box i → the variable it feeds, in box order (common/util/campi_caselle.h); the two counts,
// boxes 18 and 27, are whole numbers and feed none.
inline constexpr auto kCampiCaselleMuro = TabellaCampi<DatiMuro, kNumCampiMuro>(
    &DatiMuro::Rck, &DatiMuro::SigmaCAmm, &DatiMuro::TauC0, &DatiMuro::TauC1, &DatiMuro::SigmaFeAmm,
    &DatiMuro::Fcd, &DatiMuro::TauRd, &DatiMuro::AltezzaMuro, &DatiMuro::SpessoreTesta, &DatiMuro::SpessorePiede,
    &DatiMuro::PendenzaParamento, &DatiMuro::AltezzaFondValle, &DatiMuro::LarghezzaSbalzoMonte,
    &DatiMuro::LarghezzaFondazione, &DatiMuro::ProfonditaPosa, &DatiMuro::LunghezzaSperone,
    &DatiMuro::SpessoreSperoneIncastro, &DatiMuro::PesoSpecificoMuro, nullptr, &DatiMuro::ProfonditaFalda,
    &DatiMuro::AttritoFondazione, &DatiMuro::KhMuro, &DatiMuro::KvMuro, &DatiMuro::ForzaOrizzontaleTesta,
    &DatiMuro::ForzaVerticaleTesta, &DatiMuro::DistanzaFo, &DatiMuro::DistanzaFv, nullptr,
    &DatiMuro::PesoSpecificoRiporto, &DatiMuro::AltezzaFondMonte, &DatiMuro::PosizioneSperone, &DatiMuro::Fctd,
    &DatiMuro::Fyk, &DatiMuro::Fyd, &DatiMuro::CoeffOmog, &DatiMuro::Copriferro, &DatiMuro::GrigliaX,
    &DatiMuro::GrigliaY, &DatiMuro::MagliaX, &DatiMuro::MagliaY, &DatiMuro::AmpiezzaStrisce, &DatiMuro::KhSito,
    &DatiMuro::KvSito, &DatiMuro::MomentoTesta, &DatiMuro::AltezzaFondCentro, &DatiMuro::SpessoreSperoneEstremita,
    &DatiMuro::PosizioneMensolaAerea, &DatiMuro::LunghezzaMensolaAerea, &DatiMuro::SpessoreMensolaAereaIncastro,
    &DatiMuro::SpessoreMensolaAereaEstremita, &DatiMuro::PosizioneMensolaEs, &DatiMuro::LunghezzaMensolaEs,
    &DatiMuro::SpessoreMensolaEsIncastro, &DatiMuro::SpessoreMensolaEsEstremita);

// The wall kinds.
bool EMuroGravita(const DatiMuro& d);  // "Muro a gravità"
bool EMuroCantina(const DatiMuro& d);  // "Muro di cantina"

// The variable that box i (0 … kNumCampiMuro − 1) feeds, as a number; the two counts (boxes 18
// and 27) are whole numbers and are not reachable here (CampoInteroMuro). Error 9 for an index
// outside the boxes.
double& CampoMuro(DatiMuro& d, int i);
double CampoMuro(const DatiMuro& d, int i);
// Whether box i feeds a whole number (the layer and side counts).
bool CampoInteroMuro(int i);
// The value of box i as a number, the counts included.
double ValoreCampoMuro(const DatiMuro& d, int i);
// Writes v into the variable of box i (a count takes the whole part of v).
void ImpostaCampoMuro(DatiMuro& d, int i, double v);

// The empty record of a kind: one layer, one side, every value 0, set 0 of the factor arrays
// and GammaR 0 at 1.
DatiMuro DatiMuroIniziali(const std::string& tipo);

}  // namespace dunor
