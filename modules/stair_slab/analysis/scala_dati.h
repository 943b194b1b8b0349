#pragma once
// The data of one inclined-slab stair: a flight between two landings on two support beams, with
// a cantilever beyond either beam, solid or lightened with joists and blocks. What the window's
// boxes, check boxes and switches hold, what the project file stores and what the analysis
// reads. Plain data, no controls.
//
// Abscissae run from the left support axis, the left cantilever at negative ones; the height
// difference is positive when the right landing is higher. Units: lengths in cm, area loads in
// kg/m² (daN/m² with the "SI" unit system, same numbers), forces in kg, couples in kgm,
// stresses in kg/cm².
#include <array>
#include <string>

#include "common/records/scambio_sismico.h"
#include "common/stairs/favorevoli_scala.h"
#include "common/util/campi_caselle.h"

namespace dunor {

// Number of input boxes TXT_Dati.
inline constexpr int kNumCampiScala = 47;
// Number of "Favorevole" check boxes.

// Indices of the input boxes (and of TestoDati).
enum CampoScala : int {
    kScRck = 0,
    kScSigmaCAmm = 1,
    kScTauC0 = 2,
    kScTauC1 = 3,
    kScTauTorsione = 4,
    kScSigmaFeAmm = 5,
    kScFcd = 6,
    kScLuceRampa = 7,
    kScLucePianerottoloSx = 8,
    kScLucePianerottoloDx = 9,
    kScLuceSbalzoSx = 10,
    kScLuceSbalzoDx = 11,
    kScLarghezzaRampa = 12,
    kScBaseTraveAppoggioSx = 13,
    kScAltezzaTraveAppoggioSx = 14,
    kScBaseTraveAppoggioDx = 15,
    kScAltezzaTraveAppoggioDx = 16,
    kScDislivelloPianerottoli = 17,
    kScNumGradini = 18,
    kScAlzataGradino = 19,
    kScPedataGradino = 20,
    kScCopriferro = 21,
    kScAltezzaSolaio = 22,
    kScSpessoreSoletta = 23,
    kScLarghezzaPignatte = 24,
    kScLarghezzaTravetto = 25,
    kScInterasseTravetti = 26,
    kScCaricoG1Rampa = 27,
    kScCaricoG1Pianerottolo = 28,
    kScCaricoVariabile = 29,
    kScForzaF1 = 30,
    kScAscissaF1 = 31,
    kScForzaF2 = 32,
    kScAscissaF2 = 33,
    kScMomentoM1 = 34,
    kScAscissaM1 = 35,
    kScMomentoM2 = 36,
    kScAscissaM2 = 37,
    kScTauRd = 38,
    kScFctd = 39,
    kScFyk = 40,
    kScFyd = 41,
    kScCoeffOmog = 42,
    kScCaricoG2Rampa = 43,
    kScCaricoG2Pianerottolo = 44,
    kScPeriodoProprio = 45,
    kScAccelerazioneSpettrale = 46,
};

struct DatiScala {
    // The six switches at the head of the project body, in file order (each 0 or 1).
    int ModoCarichi = 0;        // 1 automatic permanent loads
    int ModoTensioni = 0;       // 1 allowable stresses from Rck
    int SolaioAlleggerito = 0;  // "Solaio di tipo alleggerito" (chkTipoSol)
    int AzioneSismica = 0;      // "Presenza azione sismica" (chkAzioneSism)
    int InsArmatureAuto = 0;    // the main window's "Inserimento automatico armature"
    int MetodoCalcolo = 0;      // 1 limit states "S.L.", 0 allowable stresses "T.A."

    // The nine "Favorevole" boxes (0 or 1), indexed by FavorevoleScala.
    std::array<int, kNumFavorevoliScala> Favorevole{};

    // The texts of boxes 0 … 46 as they stand (the project file stores these, as typed).
    std::array<std::string, kNumCampiScala> TestoDati{};

    // The 38 slots of the seismic exchange record the project keeps.
    ScambioSismico ValoriSismici;

    // The values of the boxes, in box order.
    double Rck = 0;
    double SigmaCAmm = 0;
    double TauC0 = 0;
    double TauC1 = 0;
    double TauTorsione = 0;
    double SigmaFeAmm = 0;
    double Fcd = 0;
    double LuceRampa = 0;             // horizontal span of the flight
    double LucePianerottoloSx = 0;
    double LucePianerottoloDx = 0;
    double LuceSbalzoSx = 0;
    double LuceSbalzoDx = 0;
    double LarghezzaRampa = 0;        // flight width
    double BaseTraveAppoggioSx = 0;
    double AltezzaTraveAppoggioSx = 0;
    double BaseTraveAppoggioDx = 0;
    double AltezzaTraveAppoggioDx = 0;
    double DislivelloPianerottoli = 0;  // signed
    double NumGradini = 0;
    double AlzataGradino = 0;         // riser (computed)
    double PedataGradino = 0;         // tread (computed)
    double Copriferro = 0;
    double AltezzaSolaio = 0;         // H
    double SpessoreSoletta = 0;       // s, top slab of the lightened slab
    double LarghezzaPignatte = 0;     // p, block width
    double LarghezzaTravetto = 0;     // b_w (computed)
    double InterasseTravetti = 0;     // joist spacing (computed)
    double CaricoG1Rampa = 0;
    double CaricoG1Pianerottolo = 0;
    double CaricoVariabile = 0;
    double ForzaF1 = 0;
    double AscissaF1 = 0;
    double ForzaF2 = 0;
    double AscissaF2 = 0;
    double MomentoM1 = 0;
    double AscissaM1 = 0;
    double MomentoM2 = 0;
    double AscissaM2 = 0;
    double TauRd = 0;
    double Fctd = 0;
    double Fyk = 0;
    double Fyd = 0;
    double CoeffOmog = 0;
    double CaricoG2Rampa = 0;
    double CaricoG2Pianerottolo = 0;
    double PeriodoProprio = 0;        // T1 [s]
    double AccelerazioneSpettrale = 0;  // S(T1) [g]

    // Derived from the boxes (ConvertiDati, GeoLuce, GeoTravetto), not stored.
    double LuceComplessiva = 0;   // between the support axes
    int NumTravetti = 0;
    double MomentoInerzia = 0;    // of the section the analysis uses [m⁴]
    double LarghezzaStriscia = 0; // B [m]: joist spacing / 100 lightened, flight width / 100 solid
    // True once the seismic dialog has given S(T1); false after box 46 is edited. Not stored.
    bool SitoDaDatiSismici = false;

    // Set by the material lists, not stored.
    std::string TipoAcciaio;
    std::string ClasseCls;

    bool operator==(const DatiScala&) const = default;
};

// Box i → the value it feeds, in box order (common/util/campi_caselle.h).
inline constexpr auto kCampiCaselleScala = TabellaCampi<DatiScala, kNumCampiScala>(
    &DatiScala::Rck, &DatiScala::SigmaCAmm, &DatiScala::TauC0, &DatiScala::TauC1, &DatiScala::TauTorsione,
    &DatiScala::SigmaFeAmm, &DatiScala::Fcd, &DatiScala::LuceRampa, &DatiScala::LucePianerottoloSx,
    &DatiScala::LucePianerottoloDx, &DatiScala::LuceSbalzoSx, &DatiScala::LuceSbalzoDx, &DatiScala::LarghezzaRampa,
    &DatiScala::BaseTraveAppoggioSx, &DatiScala::AltezzaTraveAppoggioSx, &DatiScala::BaseTraveAppoggioDx,
    &DatiScala::AltezzaTraveAppoggioDx, &DatiScala::DislivelloPianerottoli, &DatiScala::NumGradini,
    &DatiScala::AlzataGradino, &DatiScala::PedataGradino, &DatiScala::Copriferro, &DatiScala::AltezzaSolaio,
    &DatiScala::SpessoreSoletta, &DatiScala::LarghezzaPignatte, &DatiScala::LarghezzaTravetto,
    &DatiScala::InterasseTravetti, &DatiScala::CaricoG1Rampa, &DatiScala::CaricoG1Pianerottolo,
    &DatiScala::CaricoVariabile, &DatiScala::ForzaF1, &DatiScala::AscissaF1, &DatiScala::ForzaF2,
    &DatiScala::AscissaF2, &DatiScala::MomentoM1, &DatiScala::AscissaM1, &DatiScala::MomentoM2,
    &DatiScala::AscissaM2, &DatiScala::TauRd, &DatiScala::Fctd, &DatiScala::Fyk, &DatiScala::Fyd,
    &DatiScala::CoeffOmog, &DatiScala::CaricoG2Rampa, &DatiScala::CaricoG2Pianerottolo, &DatiScala::PeriodoProprio,
    &DatiScala::AccelerazioneSpettrale);

// The value box i feeds (i = 0 … 46); error 9 for any other i.
double& ValoreCampoScala(DatiScala& d, int i);
double ValoreCampoScala(const DatiScala& d, int i);

}  // namespace dunor
