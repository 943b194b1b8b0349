#pragma once
// The data of one floor slab of joists and hollow blocks: what the window's boxes and grids
// hold, what the project file stores and what the analysis reads. Plain data, no controls.
//
// Indices: span index i = 0 … NumCampate + 1, where 0 is the left cantilever, 1 … NumCampate
// the spans between supports and NumCampate + 1 the right cantilever (the cantilevers' own
// data are the boxes 7 … 14, 27, 28; elements 0 and N + 1 of the span arrays are kept for the
// analysis). Support j = 1 … NumCampate + 1 is the left end of span j (element 0 of the
// support arrays is unused).
//
// Units, between runs: lengths in cm, loads in kg/m² of slab (daN/m² with the "SI" unit
// system, same numbers), every load at its characteristic value; stresses in kg/cm².
// A cantilever of length 0 does not exist.
#include <array>
#include <string>
#include <vector>

#include "common/util/campi_caselle.h"

namespace dunor {

// Limits of a slab the window and the file reader accept.
inline constexpr int kMaxCampateSolaio = 50;
// The longest span or cantilever [cm]: the run lays out a value for every centimetre of the slab.
inline constexpr double kLuceMassimaSolaio = 10000;

// Number of numeric boxes TXT_Dati of the slab window.
inline constexpr int kNumCampiSolaio = 29;

// The boxes, by index of TXT_Dati (the project file's line 7 + index holds box index).
enum CampoSolaio : int {
    kCampoCoeffOmog = 0,
    kCampoRck = 1,
    kCampoSigmaCAmm = 2,
    kCampoSigmaFeAmm = 3,
    kCampoTauC0 = 4,
    kCampoTauC1 = 5,
    kCampoTauTorsione = 6,
    kCampoLuceSbalzoSin = 7,
    kCampoAltezzaSbalzoSin = 8,
    kCampoCaricoG1SbalzoSin = 9,
    kCampoCaricoQSbalzoSin = 10,
    kCampoLuceSbalzoDes = 11,
    kCampoAltezzaSbalzoDes = 12,
    kCampoCaricoG1SbalzoDes = 13,
    kCampoCaricoQSbalzoDes = 14,
    kCampoNumCampate = 15,
    kCampoAltezzaSolaio = 16,
    kCampoSpessoreSoletta = 17,
    kCampoLarghezzaNervatura = 18,
    kCampoInterasseTravetti = 19,
    kCampoCopriferro = 20,
    kCampoFasciaPiena = 21,
    kCampoFcd = 22,
    kCampoTauRd = 23,
    kCampoFctd = 24,
    kCampoFyk = 25,
    kCampoFyd = 26,
    kCampoCaricoG2SbalzoSin = 27,
    kCampoCaricoG2SbalzoDes = 28,
};

struct DatiSolaio {
    // The five switches, 0 or 1 (copied to and from the main window's program-wide switches).
    int AnalisiTutteCdC = 0;  // every load condition analysed (patterns of the variable load)
    int ModoCarichi = 0;      // 1: self weight computed from the section (automatic loads)
    int ModoTensioni = 0;     // 1: allowable stresses computed from Rck
    int InsArmatureAuto = 0;  // bars laid out automatically after a run
    int MetodoCalcolo = 0;    // 1 limit states "S.L.", otherwise allowable stresses "T.A."

    // The texts of the boxes TXT_Dati 0 … 28 as they stand (an empty box is an empty text); the
    // project file stores these.
    std::array<std::string, kNumCampiSolaio> TestoDati{};

    // The values of the 29 boxes, in box order.
    double CoeffOmog = 0;    // 0  homogenisation coefficient n
    double Rck = 0;          // 1  characteristic cube strength [kg/cm²]
    double SigmaCAmm = 0;    // 2  allowable concrete stress (T.A.) [kg/cm²]
    double SigmaFeAmm = 0;   // 3  allowable steel stress (T.A.) [kg/cm²]
    double TauC0 = 0;        // 4  lower allowable shear stress (T.A.) [kg/cm²]
    double TauC1 = 0;        // 5  upper allowable shear stress (T.A.) [kg/cm²]
    double TauTorsione = 0;  // 6  allowable shear stress with torsion (T.A.) [kg/cm²]
    double LuceSbalzoSin = 0;       // 7  left cantilever length [cm]
    double AltezzaSbalzoSin = 0;    // 8  left cantilever depth [cm]
    double CaricoG1SbalzoSin = 0;   // 9  left cantilever G1 [kg/m²]
    double CaricoQSbalzoSin = 0;    // 10 left cantilever Q [kg/m²]
    double LuceSbalzoDes = 0;       // 11 right cantilever length [cm]
    double AltezzaSbalzoDes = 0;    // 12 right cantilever depth [cm]
    double CaricoG1SbalzoDes = 0;   // 13 right cantilever G1 [kg/m²]
    double CaricoQSbalzoDes = 0;    // 14 right cantilever Q [kg/m²]
    int NumCampate = 0;             // 15 spans between supports, 1 … kMaxCampateSolaio
    double AltezzaSolaio = 0;       // 16 total depth H [cm]
    double SpessoreSoletta = 0;     // 17 topping s [cm]
    double LarghezzaNervatura = 0;  // 18 rib width b [cm]
    double InterasseTravetti = 0;   // 19 joist spacing i [cm]
    double Copriferro = 0;          // 20 cover of the bars [cm]
    double FasciaPiena = 0;         // 21 solid band at the supports [cm]
    double Fcd = 0;    // 22 design concrete strength (S.L.) [kg/cm²]
    double TauRd = 0;  // 23 reference shear strength (S.L.) [kg/cm²]
    double Fctd = 0;   // 24 design tensile strength (S.L.) [kg/cm²]
    double Fyk = 0;    // 25 characteristic yield strength of the bars [kg/cm²]
    double Fyd = 0;    // 26 design strength of the bars (S.L.) [kg/cm²]
    double CaricoG2SbalzoSin = 0;  // 27 left cantilever G2 [kg/m²]
    double CaricoG2SbalzoDes = 0;  // 28 right cantilever G2 [kg/m²]

    // Spans, index 0 … NumCampate + 1, used 1 … NumCampate.
    std::vector<double> LuceCampata;  // length between support axes [cm]
    std::vector<double> CaricoG1;     // structural permanent load [kg/m²]
    std::vector<double> CaricoG2;     // non-structural permanent load [kg/m²]
    std::vector<double> CaricoQ;      // variable load Qk1 [kg/m²]

    // Supports, index 0 … NumCampate + 1, used 1 … NumCampate + 1.
    std::vector<std::string> NomeAppoggio;  // name in the report and drawings
    std::vector<double> BaseAppoggio;       // width of the supporting beam [cm]
    std::vector<double> AltezzaAppoggio;    // height of the supporting beam [cm]

    bool operator==(const DatiSolaio&) const = default;
};

// Box i → the value it feeds, in box order (common/util/campi_caselle.h); box 15, the count of
// spans, is a whole number and feeds none.
inline constexpr auto kCampiCaselleSolaio = TabellaCampi<DatiSolaio, kNumCampiSolaio>(
    &DatiSolaio::CoeffOmog, &DatiSolaio::Rck, &DatiSolaio::SigmaCAmm, &DatiSolaio::SigmaFeAmm, &DatiSolaio::TauC0,
    &DatiSolaio::TauC1, &DatiSolaio::TauTorsione, &DatiSolaio::LuceSbalzoSin, &DatiSolaio::AltezzaSbalzoSin,
    &DatiSolaio::CaricoG1SbalzoSin, &DatiSolaio::CaricoQSbalzoSin, &DatiSolaio::LuceSbalzoDes,
    &DatiSolaio::AltezzaSbalzoDes, &DatiSolaio::CaricoG1SbalzoDes, &DatiSolaio::CaricoQSbalzoDes, nullptr,
    &DatiSolaio::AltezzaSolaio, &DatiSolaio::SpessoreSoletta, &DatiSolaio::LarghezzaNervatura,
    &DatiSolaio::InterasseTravetti, &DatiSolaio::Copriferro, &DatiSolaio::FasciaPiena, &DatiSolaio::Fcd,
    &DatiSolaio::TauRd, &DatiSolaio::Fctd, &DatiSolaio::Fyk, &DatiSolaio::Fyd, &DatiSolaio::CaricoG2SbalzoSin,
    &DatiSolaio::CaricoG2SbalzoDes);

// Sizes every span and support array for num_campate spans (indices 0 … num_campate + 1) and
// clears it; sets NumCampate.
void DimensionaSolaio(DatiSolaio& d, int num_campate);

// Whether the left (sinistro) or right cantilever exists (its length is not 0).
inline bool EsisteSbalzoSin(const DatiSolaio& d) { return d.LuceSbalzoSin != 0; }
inline bool EsisteSbalzoDes(const DatiSolaio& d) { return d.LuceSbalzoDes != 0; }

}  // namespace dunor
