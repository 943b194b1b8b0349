#pragma once
// The data of one inverted foundation beam (an inverted-T beam on Winkler soil loaded by the
// columns that stand on it): what the window's boxes and grids hold, what the project file
// stores and what the analysis reads. Plain data, no controls.
//
// Indices: span index i = 0 … NumCampate + 1, where 0 is the left cantilever, 1 … NumCampate
// the spans and NumCampate + 1 the right cantilever; a cantilever of length 0 does not exist.
// Column i = 1 … NumCampate + 1 stands at the start of span i, the last one at the end of the
// last span (element 0 of the column arrays is unused).
//
// Units, between runs: lengths in cm, self weight in kg/m, column forces in kg, column moments
// in kgm, soil constant in kg/cm³, stresses and pressures in kg/cm² (daN with the "SI" unit
// system, same numbers), every load at its characteristic value.
//
// Signs: column forces positive downward, column moments positive clockwise.
#include <array>
#include <string>
#include <vector>

#include "common/util/campi_caselle.h"

namespace dunor {

// Limits of a beam the window and the file reader accept.
inline constexpr int kMaxCampateRov = 50;

// Number of parameter boxes TXT_Dati.
inline constexpr int kNumCampiTraveRov = 17;

// Indices of the parameter boxes (and of ValoriDati / TestoDati).
enum CampoTraveRov : int {
    kRovNumCampate = 0,
    kRovCostanteElastica = 1,
    kRovSporgenzaSottofond = 2,
    kRovCopriferro = 3,
    kRovRck = 4,
    kRovSigmaCAmm = 5,
    kRovTauC0 = 6,
    kRovTauC1 = 7,
    kRovTauTorsione = 8,
    kRovSigmaFeAmm = 9,
    kRovFcd = 10,
    kRovTauRd = 11,
    kRovFctd = 12,
    kRovFyk = 13,
    kRovFyd = 14,
    kRovCoeffOmog = 15,
    kRovCaricoLimite = 16,
};

struct DatiTraveRov {
    // The five method switches, 0 or 1 (copied to and from the main window's switches).
    int AnalisiTutteCdC = 0;  // every load condition analysed
    int ModoCarichi = 0;      // 1: self weight computed from the section
    int ModoTensioni = 0;     // 1: allowable stresses / design strengths computed from Rck
    int InsArmatureAuto = 0;  // bars laid out automatically after a run
    int MetodoCalcolo = 0;    // 1 limit states "S.L.", otherwise allowable stresses "T.A."

    // The texts of the parameter boxes TXT_Dati 0 … 16 as they stand (an empty box is an empty
    // text); the project file stores these.
    std::array<std::string, kNumCampiTraveRov> TestoDati{};

    // The values of the 17 boxes, in box order.
    int NumCampate = 1;
    double CostanteElastica = 0;    // Winkler constant [kg/cm³]
    double SporgenzaSottofond = 0;  // projection of the lean-concrete bed each side [cm]
    double Copriferro = 0;          // cover of the bars [cm]
    double Rck = 0;                 // characteristic cube strength
    double SigmaCAmm = 0;           // allowable concrete stress (T.A.)
    double TauC0 = 0;               // lower allowable shear stress (T.A.)
    double TauC1 = 0;               // upper allowable shear stress (T.A.)
    double TauTorsione = 0;         // allowable shear stress with torsion (T.A.)
    double SigmaFeAmm = 0;          // allowable steel stress (T.A.)
    double Fcd = 0;                 // design concrete strength (S.L.)
    double TauRd = 0;               // reference shear strength (S.L.)
    double Fctd = 0;                // design tensile strength (S.L.)
    double Fyk = 0;                 // characteristic yield strength of the bars (S.L.)
    double Fyd = 0;                 // design strength of the bars (S.L.)
    double CoeffOmog = 0;           // homogenisation coefficient n
    double CaricoLimite = 0;        // allowable soil pressure in service [kg/cm²]

    // Spans, index 0 … NumCampate + 1 (grid page 0, row = index + 1).
    std::vector<double> LuceCampata;    // length [cm]
    std::vector<double> PesoProprio;    // self weight [kg/m]
    std::vector<double> BaseAnima;      // web (smaller) width [cm]
    std::vector<double> BaseMaggiore;   // flange (bottom, larger) width [cm]
    std::vector<double> AltezzaAla;     // flange height [cm] (0 or the total height: rectangle)
    std::vector<double> AltezzaTotale;  // total height [cm]
    // Category code 1 … 6 of column i's variable load, sized like the span arrays (index 0
    // unused); 0 is written and taken as 1.
    std::vector<int> CodiceCarico;

    // Columns, index 1 … NumCampate + 1 (grid page 1, row = index).
    std::vector<std::string> NomeAppoggio;  // name in the report and drawings
    std::vector<double> LarghezzaAppoggio;  // width along the beam [cm]
    std::vector<double> CaricoG1Pilastro;   // structural permanent force [kg]
    std::vector<double> CaricoG2Pilastro;   // non-structural permanent force [kg]
    std::vector<double> CaricoQPilastro;    // variable force [kg]
    std::vector<double> MomentoPilastro;    // moment at the column foot [kgm], clockwise

    bool operator==(const DatiTraveRov&) const = default;
};

// Box i → the value it feeds, in box order (common/util/campi_caselle.h); box 0, the count of
// spans, is a whole number and feeds none.
inline constexpr auto kCampiCaselleTraveRov = TabellaCampi<DatiTraveRov, kNumCampiTraveRov>(
    nullptr, &DatiTraveRov::CostanteElastica, &DatiTraveRov::SporgenzaSottofond, &DatiTraveRov::Copriferro,
    &DatiTraveRov::Rck, &DatiTraveRov::SigmaCAmm, &DatiTraveRov::TauC0, &DatiTraveRov::TauC1,
    &DatiTraveRov::TauTorsione, &DatiTraveRov::SigmaFeAmm, &DatiTraveRov::Fcd, &DatiTraveRov::TauRd,
    &DatiTraveRov::Fctd, &DatiTraveRov::Fyk, &DatiTraveRov::Fyd, &DatiTraveRov::CoeffOmog,
    &DatiTraveRov::CaricoLimite);

// Sizes every span and column array for num_campate spans and clears it.
void DimensionaTraveRov(DatiTraveRov& d, int num_campate);
// Whether the cantilever or span i exists (its length is not 0).
inline bool EsisteCampataRov(const DatiTraveRov& d, int i) {
    return i >= 0 && i < static_cast<int>(d.LuceCampata.size()) && d.LuceCampata[i] != 0;
}

}  // namespace dunor
