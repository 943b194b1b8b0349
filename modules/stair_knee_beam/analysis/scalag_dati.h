#pragma once
// The data of one knee-beam stair (a flight and its two landings carried by a knee beam between
// two columns, with head beams at its ends): what the window's 65 boxes, its switches and its
// nine "Favor." boxes hold, what the project file stores, and the geometry and loads worked out
// from them. Plain data, no controls.
//
// Along the knee beam, left to right: left cantilever, left column, left landing, flight, right
// landing, right column, right cantilever. Abscissas are horizontal from the left support axis.
//
// Units: lengths in cm, area loads in kg/m², line loads in kg/m, forces in kg, moments in kgm,
// stresses in kg/cm² (daN with the "SI" unit system, same numbers).
#include <array>
#include <string>

#include "common/stairs/favorevoli_scala.h"
#include "common/util/campi_caselle.h"

namespace dunor {

// Number of input boxes TXT_Dati.
inline constexpr int kNumCampiScalaG = 65;
// Number of "Favor." check boxes.
inline constexpr int kNumFavorevoliScalaG = kNumFavorevoliScala;

// Indices of the input boxes (and of TXT_Dati and Dati), with the value each feeds.
enum CampoScalaG : int {
    kSgRck = 0,
    kSgSigmaCAmm = 1,
    kSgTauC0 = 2,
    kSgTauC1 = 3,
    kSgTauTorsione = 4,
    kSgSigmaFeAmm = 5,
    kSgFcd = 6,
    kSgLuceRampa = 7,
    kSgLucePianerottoloSx = 8,
    kSgLucePianerottoloDx = 9,
    kSgLuceSbalzoSx = 10,
    kSgLuceSbalzoDx = 11,
    kSgLarghezzaRampa = 12,
    kSgLarghezzaTrombino = 13,
    kSgLarghezzaPilastroSx = 14,
    kSgLarghezzaPilastroDx = 15,
    kSgDislivelloPianerottoli = 16,
    kSgSpessoreSolettaRampa = 17,
    kSgNumGradini = 18,
    kSgAlzataGradino = 19,
    kSgPedataGradino = 20,
    kSgCopriferro = 21,
    kSgAltezzaPianerottolo = 22,
    kSgSfalsamentoRampe = 23,
    kSgSpessoreSoletta = 24,
    kSgLarghezzaPignatte = 25,
    kSgLarghezzaTravetto = 26,
    kSgInterasseTravetti = 27,
    kSgBaseTraveGinocchio = 28,
    kSgAltezzaTraveGinocchio = 29,
    kSgBaseTraveTestataDx = 30,
    kSgAltezzaTraveTestataDx = 31,
    kSgBaseTraveTestataSx = 32,
    kSgAltezzaTraveTestataSx = 33,
    kSgCaricoG1Rampa = 34,
    kSgCaricoG1Pianerottolo = 35,
    kSgCaricoVariabile = 36,
    kSgForzaF1 = 37,
    kSgAscissaF1 = 38,
    kSgForzaF2 = 39,
    kSgAscissaF2 = 40,
    kSgMomentoM1 = 41,
    kSgAscissaM1 = 42,
    kSgMomentoM2 = 43,
    kSgAscissaM2 = 44,
    kSgLuceSolaioOrtogonale = 45,
    kSgCaricoPermSolaioOrtogonale = 46,
    kSgPesoTraveETompagno = 47,  // PesoTraveDiPiano + CaricoTompagno, always computed
    kSgCaricoG1GinocchioSx = 48,
    kSgCaricoQkGinocchioSx = 49,
    kSgCaricoG1GinocchioRampa = 50,
    kSgCaricoQkGinocchioRampa = 51,
    kSgCaricoG1GinocchioDx = 52,
    kSgCaricoQkGinocchioDx = 53,
    kSgTauRd = 54,
    kSgFctd = 55,
    kSgFyk = 56,
    kSgFyd = 57,
    kSgCoeffOmog = 58,
    kSgCaricoVarSolaioOrtogonale = 59,
    kSgCaricoG2Rampa = 60,
    kSgCaricoG2Pianerottolo = 61,
    kSgCaricoG2GinocchioSx = 62,
    kSgCaricoG2GinocchioRampa = 63,
    kSgCaricoG2GinocchioDx = 64,
};

// The "Favor." boxes: the same nine as the inclined-slab stair's, in the same file order.
using FavorevoleScalaG = FavorevoleScala;

struct DatiScalaG {
    // The nine switches of the project body, in file order.
    int ModoCarichi = 0;            // 1 automatic loads, 0 typed
    int ModoTensioni = 0;           // 1 allowable stresses from Rck, 0 typed
    int InsArmatureAuto = 0;        // bars laid out automatically after a run
    int SolaioAlleggerito = 0;      // chkTipoSol: 1 landings of joists and hollow blocks, 0 solid
    int OpzioneSfalsamento = 0;     // 0 landing depth typed (OpzPian), 1 flight offset typed (OpzSfals)
    int AzioniSolaioAdiacente = 0;  // chkSolOrto: the floor beside the stair loads the knee beam
    int PosizioneTestataDx = 0;     // chkPosTestDx: right head beam on the column axis
    int PosizioneTestataSx = 0;     // chkPosTestSx: left head beam on the column axis
    int MetodoCalcolo = 0;          // 1 limit states "S.L.", otherwise allowable stresses "T.A."

    // The nine "Favor." boxes (0, 1 or 2 as a check box holds), indexed by FavorevoleScalaG.
    std::array<int, kNumFavorevoliScalaG> Favorevole{};

    // The texts of boxes 0 … 64 as they stand; the project file stores these.
    std::array<std::string, kNumCampiScalaG> TXT_Dati{};
    // Their mirror: slot i holds the number of box i (LeggiDatiMaschera, scalag_input.h); the
    // load analysis writes slots 37, 38, 47 and the nine knee-beam slots itself.
    std::array<double, kNumCampiScalaG> Dati{};

    // The named values of the boxes, in box order (box 47 has none: see PesoTraveDiPiano).
    double Rck = 0;                      // characteristic cube strength [kg/cm²]
    double SigmaCAmm = 0;                // allowable concrete stress (T.A.)
    double TauC0 = 0;                    // lower allowable shear stress (T.A.)
    double TauC1 = 0;                    // upper allowable shear stress (T.A.)
    double TauTorsione = 0;              // allowable shear stress with torsion (T.A.)
    double SigmaFeAmm = 0;               // allowable steel stress (T.A.)
    double Fcd = 0;                      // design concrete strength (S.L.)
    double LuceRampa = 0;                // horizontal length of the flight
    double LucePianerottoloSx = 0;       // left landing along the knee beam
    double LucePianerottoloDx = 0;       // right landing along the knee beam
    double LuceSbalzoSx = 0;             // left cantilever beyond the left support axis
    double LuceSbalzoDx = 0;             // right cantilever beyond the right support axis
    double LarghezzaRampa = 0;           // b_r: width of a flight (length of a step)
    double LarghezzaTrombino = 0;        // t: stairwell gap between the flights
    double LarghezzaPilastroSx = 0;      // left column width
    double LarghezzaPilastroDx = 0;      // right column width
    double DislivelloPianerottoli = 0;   // Δ: height of the right landing above the left (signed)
    double SpessoreSolettaRampa = 0;     // s_r: flight slab
    double NumGradini = 0;               // steps of one flight
    double AlzataGradino = 0;            // a: riser (computed)
    double PedataGradino = 0;            // p: tread (computed)
    double Copriferro = 0;               // cover of the bars
    double AltezzaPianerottolo = 0;      // H: landing depth
    double SfalsamentoRampe = 0;         // offset of the second flight (signed)
    double SpessoreSoletta = 0;          // s: topping of a lightened landing
    double LarghezzaPignatte = 0;        // block width (computed)
    double LarghezzaTravetto = 0;        // b_t: joist width
    double InterasseTravetti = 0;        // i_t: joist spacing
    double BaseTraveGinocchio = 0;       // b: knee beam width
    double AltezzaTraveGinocchio = 0;    // h: knee beam depth
    double BaseTraveTestataDx = 0;       // right head beam
    double AltezzaTraveTestataDx = 0;
    double BaseTraveTestataSx = 0;       // left head beam
    double AltezzaTraveTestataSx = 0;
    double CaricoG1Rampa = 0;            // structural permanent load of the flight [kg/m²]
    double CaricoG1Pianerottolo = 0;     // structural permanent load of landings and cantilevers
    double CaricoVariabile = 0;          // variable load [kg/m²]
    double ForzaF1 = 0;                  // point force F1 (the floor beam) [kg]
    double AscissaF1 = 0;
    double ForzaF2 = 0;
    double AscissaF2 = 0;
    double MomentoM1 = 0;                // point moments [kgm]
    double AscissaM1 = 0;
    double MomentoM2 = 0;
    double AscissaM2 = 0;
    double LuceSolaioOrtogonale = 0;     // L_o: span of the floor beside the stair
    double CaricoPermSolaioOrtogonale = 0;
    double CaricoG1GinocchioSx = 0;      // line loads on the knee beam [kg/m]: left stretch …
    double CaricoQkGinocchioSx = 0;
    double CaricoG1GinocchioRampa = 0;   // … along the flight …
    double CaricoQkGinocchioRampa = 0;
    double CaricoG1GinocchioDx = 0;      // … right stretch
    double CaricoQkGinocchioDx = 0;
    double TauRd = 0;                    // design shear strength (S.L.)
    double Fctd = 0;                     // design tensile strength (S.L.)
    double Fyk = 0;                      // characteristic yield strength of the bars
    double Fyd = 0;                      // design strength of the bars
    double CoeffOmog = 0;                // homogenisation coefficient n
    double CaricoVarSolaioOrtogonale = 0;
    double CaricoG2Rampa = 0;            // non-structural permanent load of the flight [kg/m²]
    double CaricoG2Pianerottolo = 0;
    double CaricoG2GinocchioSx = 0;
    double CaricoG2GinocchioRampa = 0;
    double CaricoG2GinocchioDx = 0;

    // Derived from the boxes.
    double LuceComplessiva = 0;  // span between the support axes: flight + both landings
    double LarghezzaStriscia = 0;  // w [m]: strip whose weight the last load group summed

    // Set by the load analysis (scalag_carichi.h), unrounded.
    double PesoTraveDiPiano = 0;   // floor beam, of the knee beam's section [kg/m]
    double CaricoTompagno = 0;     // infill wall on the floor beam [kg/m]
    double ForzaF1Perm = 0;        // parts of F1 [kg]
    double ForzaF1Tompagno = 0;
    double ForzaF1Var = 0;
    double CaricoG1Gradino = 0;    // on one step [kg/m]
    double CaricoG2Gradino = 0;
    double CaricoQkGradino = 0;
    double PesoTraveTestataSx = 0;  // head beams' self weight and infill [kg/m]
    double PesoTraveTestataDx = 0;
    double TompagnoTestataSx = 0;
    double TompagnoTestataDx = 0;

    bool operator==(const DatiScalaG&) const = default;
};

// Box i → the named value it feeds, in box order (common/util/campi_caselle.h); box 47 feeds
// none (see PesoTraveDiPiano).
inline constexpr auto kCampiCaselleScalaG = TabellaCampi<DatiScalaG, kNumCampiScalaG>(
    &DatiScalaG::Rck, &DatiScalaG::SigmaCAmm, &DatiScalaG::TauC0, &DatiScalaG::TauC1, &DatiScalaG::TauTorsione,
    &DatiScalaG::SigmaFeAmm, &DatiScalaG::Fcd, &DatiScalaG::LuceRampa, &DatiScalaG::LucePianerottoloSx,
    &DatiScalaG::LucePianerottoloDx, &DatiScalaG::LuceSbalzoSx, &DatiScalaG::LuceSbalzoDx,
    &DatiScalaG::LarghezzaRampa, &DatiScalaG::LarghezzaTrombino, &DatiScalaG::LarghezzaPilastroSx,
    &DatiScalaG::LarghezzaPilastroDx, &DatiScalaG::DislivelloPianerottoli, &DatiScalaG::SpessoreSolettaRampa,
    &DatiScalaG::NumGradini, &DatiScalaG::AlzataGradino, &DatiScalaG::PedataGradino, &DatiScalaG::Copriferro,
    &DatiScalaG::AltezzaPianerottolo, &DatiScalaG::SfalsamentoRampe, &DatiScalaG::SpessoreSoletta,
    &DatiScalaG::LarghezzaPignatte, &DatiScalaG::LarghezzaTravetto, &DatiScalaG::InterasseTravetti,
    &DatiScalaG::BaseTraveGinocchio, &DatiScalaG::AltezzaTraveGinocchio, &DatiScalaG::BaseTraveTestataDx,
    &DatiScalaG::AltezzaTraveTestataDx, &DatiScalaG::BaseTraveTestataSx, &DatiScalaG::AltezzaTraveTestataSx,
    &DatiScalaG::CaricoG1Rampa, &DatiScalaG::CaricoG1Pianerottolo, &DatiScalaG::CaricoVariabile,
    &DatiScalaG::ForzaF1, &DatiScalaG::AscissaF1, &DatiScalaG::ForzaF2, &DatiScalaG::AscissaF2,
    &DatiScalaG::MomentoM1, &DatiScalaG::AscissaM1, &DatiScalaG::MomentoM2, &DatiScalaG::AscissaM2,
    &DatiScalaG::LuceSolaioOrtogonale, &DatiScalaG::CaricoPermSolaioOrtogonale, nullptr,
    &DatiScalaG::CaricoG1GinocchioSx, &DatiScalaG::CaricoQkGinocchioSx, &DatiScalaG::CaricoG1GinocchioRampa,
    &DatiScalaG::CaricoQkGinocchioRampa, &DatiScalaG::CaricoG1GinocchioDx, &DatiScalaG::CaricoQkGinocchioDx,
    &DatiScalaG::TauRd, &DatiScalaG::Fctd, &DatiScalaG::Fyk, &DatiScalaG::Fyd, &DatiScalaG::CoeffOmog,
    &DatiScalaG::CaricoVarSolaioOrtogonale, &DatiScalaG::CaricoG2Rampa, &DatiScalaG::CaricoG2Pianerottolo,
    &DatiScalaG::CaricoG2GinocchioSx, &DatiScalaG::CaricoG2GinocchioRampa, &DatiScalaG::CaricoG2GinocchioDx);

// The named value box i feeds; none for box 47 (nullptr), whose number never reaches a value.
// Error 9 for a box outside 0 … 64.
double* ValoreCampoScalaG(DatiScalaG& d, int i);
const double* ValoreCampoScalaG(const DatiScalaG& d, int i);

}  // namespace dunor
