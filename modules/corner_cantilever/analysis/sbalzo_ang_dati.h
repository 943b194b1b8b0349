#pragma once
// The data of one corner cantilever: a ribbed balcony slab cantilevered round a building corner
// beyond the two edge beams that meet at the corner column, with the ribbed floor behind them.
// What the window's boxes, "Favorevole" boxes and switches hold, what the project file stores
// and what the analysis reads. Plain data, no controls.
//
// Units: lengths in cm, stresses in kg/cm² (daN/cm² with the "SI" unit system, same numbers),
// area loads on the cantilever in kg/m² (daN/m²), each at its characteristic value.
// The module options the project also stores (diameters, anchorages, finishes, text heights)
// are the program's working options, which the options dialog edits: they are not copied here.
#include <array>
#include <string>

#include "common/util/campi_caselle.h"

namespace dunor {

// Number of input boxes TXT_Dati (NumCampi while the window is open).
inline constexpr int kNumCampiSbalzoAng = 27;

// Indices of the input boxes (and of TestoDati), with the value each feeds.
enum CampoSbalzoAng : int {
    kSaRck = 0,
    kSaSigmaCAmm = 1,
    kSaSigmaFeAmm = 2,
    kSaTauC0 = 3,
    kSaTauC1 = 4,
    kSaTauTorsione = 5,
    kSaCoeffOmog = 6,
    kSaLuceSbalzo = 7,
    kSaAltezzaSbalzo = 8,
    kSaBaseTraveBordo = 9,
    kSaAltezzaTraveBordo = 10,
    kSaBasePilastro = 11,
    kSaAltezzaPilastro = 12,
    kSaAltezzaSolaio = 13,
    kSaSpessoreSoletta = 14,
    kSaSpessoreNervatura = 15,
    kSaInterasseTravetti = 16,
    kSaCopriferro = 17,
    kSaFasciaPiena = 18,
    kSaCaricoPermStrutturale = 19,
    kSaCaricoAccidentale = 20,
    kSaFcd = 21,
    kSaTauRd = 22,
    kSaFctd = 23,
    kSaFyk = 24,
    kSaFyd = 25,
    kSaCaricoPermNonStrutturale = 26,
};

struct DatiSbalzoAng {
    // The switches of the main window the project stores: 1 "Automatico" loads, 1 "Automatico"
    // stresses, 1 limit states "S.L." (0 allowable stresses "T.A.").
    int ModoCarichi = 0;
    int ModoTensioni = 0;
    int MetodoCalcolo = 0;
    // The "Favorevole" boxes of G1, G2 and Q (chkFavorev_g, chkFavorev_g2, chkFavorev_q): 1 when
    // the load is favourable to the checks.
    int FavorevoleG1 = 0;
    int FavorevoleG2 = 0;
    int FavorevoleQ = 0;

    // The texts of boxes 0 … 26 as they stand (the project file stores these).
    std::array<std::string, kNumCampiSbalzoAng> TestoDati{};

    // The values of the 27 boxes, in box order.
    double Rck = 0;                       // characteristic cube strength
    double SigmaCAmm = 0;                 // allowable concrete stress (T.A.)
    double SigmaFeAmm = 0;                // allowable steel stress (T.A.)
    double TauC0 = 0;                     // lower allowable shear stress (T.A.)
    double TauC1 = 0;                     // upper allowable shear stress (T.A.)
    double TauTorsione = 0;               // allowable shear stress with torsion (T.A.)
    double CoeffOmog = 0;                 // homogenisation coefficient n
    double LuceSbalzo = 0;                // L: from the free edge to the edge beam's axis
    double AltezzaSbalzo = 0;             // H: depth of the cantilever slab
    double BaseTraveBordo = 0;            // b: width of the edge beams
    double AltezzaTraveBordo = 0;         // h: depth of the edge beams
    double BasePilastro = 0;              // bp: corner column side along the plan's u
    double AltezzaPilastro = 0;           // hp: corner column side along the plan's v
    double AltezzaSolaio = 0;             // Hs: depth of the floor behind
    double SpessoreSoletta = 0;           // s: concrete topping
    double SpessoreNervatura = 0;         // bw: width of a joist rib
    double InterasseTravetti = 0;         // i: joist spacing
    double Copriferro = 0;                // cover of the bars
    double FasciaPiena = 0;               // F: solid band next to the edge beam
    double CaricoPermStrutturale = 0;     // G1 [kg/m²]
    double CaricoAccidentale = 0;         // Q [kg/m²]
    double Fcd = 0;                       // design concrete strength (S.L.)
    double TauRd = 0;                     // design shear strength (S.L.)
    double Fctd = 0;                      // design tensile strength (S.L.)
    double Fyk = 0;                       // characteristic yield strength of the bars
    double Fyd = 0;                       // design strength of the bars
    double CaricoPermNonStrutturale = 0;  // G2 [kg/m²]

    // Set by the material lists, not stored: the grade and class texts of the chosen entries.
    std::string TipoAcciaio;
    std::string ClasseCls;

    bool operator==(const DatiSbalzoAng&) const = default;
};

// Box i → the value it feeds, in box order (common/util/campi_caselle.h).
inline constexpr auto kCampiCaselleSbalzoAng = TabellaCampi<DatiSbalzoAng, kNumCampiSbalzoAng>(
    &DatiSbalzoAng::Rck, &DatiSbalzoAng::SigmaCAmm, &DatiSbalzoAng::SigmaFeAmm, &DatiSbalzoAng::TauC0,
    &DatiSbalzoAng::TauC1, &DatiSbalzoAng::TauTorsione, &DatiSbalzoAng::CoeffOmog,
    &DatiSbalzoAng::LuceSbalzo, &DatiSbalzoAng::AltezzaSbalzo, &DatiSbalzoAng::BaseTraveBordo,
    &DatiSbalzoAng::AltezzaTraveBordo, &DatiSbalzoAng::BasePilastro, &DatiSbalzoAng::AltezzaPilastro,
    &DatiSbalzoAng::AltezzaSolaio, &DatiSbalzoAng::SpessoreSoletta, &DatiSbalzoAng::SpessoreNervatura,
    &DatiSbalzoAng::InterasseTravetti, &DatiSbalzoAng::Copriferro, &DatiSbalzoAng::FasciaPiena,
    &DatiSbalzoAng::CaricoPermStrutturale, &DatiSbalzoAng::CaricoAccidentale, &DatiSbalzoAng::Fcd,
    &DatiSbalzoAng::TauRd, &DatiSbalzoAng::Fctd, &DatiSbalzoAng::Fyk, &DatiSbalzoAng::Fyd,
    &DatiSbalzoAng::CaricoPermNonStrutturale);

// The value box i feeds (i = 0 … 26); another index raises error 9.
double& ValoreCampoSbalzoAng(DatiSbalzoAng& d, int i);
double ValoreCampoSbalzoAng(const DatiSbalzoAng& d, int i);

}  // namespace dunor
