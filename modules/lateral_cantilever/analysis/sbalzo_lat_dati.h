#pragma once
// The data of one lateral cantilever: a balcony slab cantilevered from one side of a floor beyond
// its edge beam, solid or lightened (joists and blocks), its top a step below the floor's, held
// back joist by joist by the ribbed floor behind. What the window's boxes, check boxes and
// switches hold, what the project file stores and what the analysis reads. Plain data, no
// controls.
//
// Units: lengths in cm, stresses in kg/cm² (daN/cm² with the "SI" unit system, same numbers),
// area loads on the cantilever in kg/m² (daN/m²), each at its characteristic value.
// The module options the project also stores are the program's working options, which the
// options dialog edits: they are not copied here.
#include <array>
#include <string>

#include "common/util/campi_caselle.h"

namespace dunor {

// Number of input boxes TXT_Dati (NumCampi while the window is open).
inline constexpr int kNumCampiSbalzoLat = 26;

// Indices of the input boxes (and of TestoDati), with the value each feeds.
enum CampoSbalzoLat : int {
    kSlRck = 0,
    kSlSigmaCAmm = 1,
    kSlSigmaFeAmm = 2,
    kSlTauC0 = 3,
    kSlTauC1 = 4,
    kSlTauTorsione = 5,
    kSlCoeffOmog = 6,
    kSlLuceSbalzo = 7,
    kSlAltezzaSbalzo = 8,
    kSlBaseTraveBordo = 9,
    kSlAltezzaTraveBordo = 10,
    kSlAltezzaSolaio = 11,
    kSlSpessoreSoletta = 12,
    kSlSpessoreNervatura = 13,
    kSlInterasseTravetti = 14,
    kSlCopriferro = 15,
    kSlFasciaPiena = 16,
    kSlCaricoG1 = 17,
    kSlCaricoQ = 18,
    kSlFcd = 19,
    kSlTauRd = 20,
    kSlFctd = 21,
    kSlFyk = 22,
    kSlFyd = 23,
    kSlAltezzaGradino = 24,
    kSlCaricoG2 = 25,
};

struct DatiSbalzoLat {
    // The switches of the main window the project stores: 1 "Automatico" loads, 1 "Automatico"
    // stresses, 1 limit states "S.L." (0 allowable stresses "T.A.").
    int ModoCarichi = 0;
    int ModoTensioni = 0;
    int MetodoCalcolo = 0;
    // "Sbalzo tipo alleggerito" (chkTipoSol): 1 joists and blocks, 0 a solid slab.
    int SbalzoAlleggerito = 0;
    // The "Favorevole" boxes of G1, G2 and Q (chkFavorev_g, chkFavorev_g2, chkFavorev_q).
    int FavorevoleG1 = 0;
    int FavorevoleG2 = 0;
    int FavorevoleQ = 0;

    // The texts of boxes 0 … 25 as they stand (the project file stores these).
    std::array<std::string, kNumCampiSbalzoLat> TestoDati{};

    // The values of the 26 boxes, in box order.
    double Rck = 0;                // characteristic cube strength
    double SigmaCAmm = 0;          // allowable concrete stress (T.A.)
    double SigmaFeAmm = 0;         // allowable steel stress (T.A.)
    double TauC0 = 0;              // lower allowable shear stress (T.A.)
    double TauC1 = 0;              // upper allowable shear stress (T.A.)
    double TauTorsione = 0;        // allowable shear stress with torsion (T.A.)
    double CoeffOmog = 0;          // homogenisation coefficient n
    double LuceSbalzo = 0;         // L: from the free edge to the edge beam's axis
    double AltezzaSbalzo = 0;      // H: depth of the cantilever slab
    double BaseTraveBordo = 0;     // b: width of the edge beam
    double AltezzaTraveBordo = 0;  // h: depth of the edge beam
    double AltezzaSolaio = 0;      // Hs: depth of the floor behind (and of its counterweight joists)
    double SpessoreSoletta = 0;    // s: concrete topping
    double SpessoreNervatura = 0;  // bw: width of a joist rib
    double InterasseTravetti = 0;  // i: joist spacing
    double Copriferro = 0;         // cover of the bars
    double FasciaPiena = 0;        // F: solid band next to the edge beam
    double CaricoG1 = 0;           // G1 [kg/m²], structural permanent load
    double CaricoQ = 0;            // Q [kg/m²], variable load
    double Fcd = 0;                // design concrete strength (S.L.)
    double TauRd = 0;              // design shear strength (S.L.)
    double Fctd = 0;               // design tensile strength (S.L.)
    double Fyk = 0;                // characteristic yield strength of the bars
    double Fyd = 0;                // design strength of the bars
    double AltezzaGradino = 0;     // g: step from the floor's top down to the cantilever's top
    double CaricoG2 = 0;           // G2 [kg/m²], non-structural permanent load

    // Set by the material lists, not stored: the grade and class texts of the chosen entries.
    std::string TipoAcciaio;
    std::string ClasseCls;

    bool operator==(const DatiSbalzoLat&) const = default;
};

// Box i → the value it feeds, in box order (common/util/campi_caselle.h).
inline constexpr auto kCampiCaselleSbalzoLat = TabellaCampi<DatiSbalzoLat, kNumCampiSbalzoLat>(
    &DatiSbalzoLat::Rck, &DatiSbalzoLat::SigmaCAmm, &DatiSbalzoLat::SigmaFeAmm, &DatiSbalzoLat::TauC0,
    &DatiSbalzoLat::TauC1, &DatiSbalzoLat::TauTorsione, &DatiSbalzoLat::CoeffOmog, &DatiSbalzoLat::LuceSbalzo,
    &DatiSbalzoLat::AltezzaSbalzo, &DatiSbalzoLat::BaseTraveBordo, &DatiSbalzoLat::AltezzaTraveBordo,
    &DatiSbalzoLat::AltezzaSolaio, &DatiSbalzoLat::SpessoreSoletta, &DatiSbalzoLat::SpessoreNervatura,
    &DatiSbalzoLat::InterasseTravetti, &DatiSbalzoLat::Copriferro, &DatiSbalzoLat::FasciaPiena,
    &DatiSbalzoLat::CaricoG1, &DatiSbalzoLat::CaricoQ, &DatiSbalzoLat::Fcd, &DatiSbalzoLat::TauRd,
    &DatiSbalzoLat::Fctd, &DatiSbalzoLat::Fyk, &DatiSbalzoLat::Fyd, &DatiSbalzoLat::AltezzaGradino,
    &DatiSbalzoLat::CaricoG2);

// The value box i feeds (i = 0 … 25); another index raises error 9.
double& ValoreCampoSbalzoLat(DatiSbalzoLat& d, int i);
double ValoreCampoSbalzoLat(const DatiSbalzoLat& d, int i);

}  // namespace dunor
