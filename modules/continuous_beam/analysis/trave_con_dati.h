#pragma once
// The data of one continuous beam: what the window's boxes and grids hold, what the project
// file stores and what the analysis reads. Plain data, no controls.
//
// Indices: span index i = 0 … NumCampate + 1, where 0 is the left cantilever, 1 … NumCampate
// the spans between supports and NumCampate + 1 the right cantilever; a cantilever of length 0
// does not exist. Support i = 1 … NumCampate + 1 is the left end of span i (element 0 of the
// support arrays is unused). Load rows j = 1 … the span's count of that kind (element 0 of a
// row is unused); every row of a load array is as long as the largest count of its kind plus 1.
//
// Units, between runs: lengths in cm, distributed loads in kg/m, forces in kg, couples in kgm,
// stresses in kg/cm² (daN with the "SI" unit system, same numbers), every load at its
// characteristic value.
//
// Signs: distributed loads and forces positive downward, couples positive clockwise; distances
// measured from the left end of the span.
//
// Invariant kept by every reader and by the grids: an index of length 0 has all three load
// counts 0.
#include <array>
#include <string>
#include <vector>

#include "common/records/categorie_carico.h"
#include "common/util/campi_caselle.h"

namespace dunor {

// Limits of a beam the window and the file reader accept.
inline constexpr int kMaxCampate = 50;         // spans between supports
inline constexpr int kMaxCarichiCampata = 50;  // load rows of each kind on one span

// Number of parameter boxes TXT_Dati.
inline constexpr int kNumCampiTrave = 14;

// The load categories, code 1 … 12 at index code − 1, as the code list shows them.
inline constexpr const char* const* kCategorieCarico = kVociCategorieCarico.data();  // codes 1 … 12 of them

// The mark of a favourable load (the character 215 of Windows-1252, here in UTF-8).
inline constexpr const char* kSegnoFavorevole = "\xC3\x97";

struct DatiTrave {
    // Method switches, 0 or 1 (copied to and from the main window's program-wide switches).
    int AnalisiTutteCdC = 0;  // every load condition analysed
    int ModoCarichi = 0;      // 1: self weight G1 computed from the section
    int ModoTensioni = 0;     // 1: allowable stresses computed from Rck
    int UltimoImpalcato = 0;  // beam of the top floor (no column stubs above the supports)
    int InsArmatureAuto = 0;  // bars laid out automatically after a run
    int MetodoCalcolo = 0;    // 1 limit states "S.L.", otherwise allowable stresses "T.A."

    // The texts of the parameter boxes TXT_Dati 0 … 13 as they stand (an empty box is an empty
    // text); the project file stores these.
    std::array<std::string, kNumCampiTrave> TestoDati{};

    // The values of the 14 boxes (copied to the program-wide Materiali before a run).
    int NumCampate = 1;
    double Copriferro = 0;   // cover of the bars [cm]
    double Rck = 0;          // characteristic cube strength
    double SigmaCAmm = 0;    // allowable concrete stress (T.A.)
    double TauC0 = 0;        // lower allowable shear stress (T.A.)
    double TauC1 = 0;        // upper allowable shear stress (T.A.)
    double TauTorsione = 0;  // allowable shear stress with torsion (T.A.)
    double Fcd = 0;          // design concrete strength (S.L.)
    double TauRd = 0;        // reference shear strength (S.L.)
    double Fctd = 0;         // design tensile strength (S.L.)
    double Fyk = 0;          // characteristic yield strength of the bars (S.L.)
    double Fyd = 0;          // design strength of the bars (S.L.)
    double SigmaFeAmm = 0;   // allowable steel stress (T.A.)
    double CoeffOmog = 0;    // homogenisation coefficient n

    // Spans, index 0 … NumCampate + 1.
    std::vector<double> LuceCampata;    // length [cm]
    std::vector<double> CaricoG1;       // structural permanent load [kg/m]
    std::vector<double> CaricoG2;       // non-structural permanent load [kg/m]
    std::vector<double> BaseAnima;      // web width [cm]
    std::vector<double> BaseMaggiore;   // flange (larger) width [cm]
    std::vector<double> AltezzaAla;     // flange depth [cm]
    std::vector<double> AltezzaTotale;  // total depth [cm]
    std::vector<int> NumCarDistr;       // distributed-load rows of the span
    std::vector<int> NumForzeConc;      // concentrated forces
    std::vector<int> NumCoppie;         // concentrated couples

    // Supports, index 1 … NumCampate + 1.
    std::vector<std::string> NomeAppoggio;  // name in the report and drawings
    std::vector<double> LarghezzaAppoggio;  // width [cm]

    // Distributed loads [i][j]: a trapezium from CarDistrDistanza over CarDistrAmpiezza.
    std::vector<std::vector<double>> CarDistrIniziale;  // value at its start [kg/m]
    std::vector<std::vector<double>> CarDistrFinale;    // value at its end [kg/m]
    std::vector<std::vector<double>> CarDistrDistanza;  // start from the span's left end [cm]
    std::vector<std::vector<double>> CarDistrAmpiezza;  // extent [cm]
    // Load category 1 … 12 (1 permanent, 2 … 12 variable; 0 is taken as 1).
    std::vector<std::vector<int>> CarDistrCodice;
    // Favourable flag: any text that is not empty (the window writes kSegnoFavorevole).
    std::vector<std::vector<std::string>> CarDistrFavorevole;

    // Concentrated forces [i][j].
    std::vector<std::vector<double>> ForzaConc;      // [kg]
    std::vector<std::vector<double>> ForzaDistanza;  // [cm]
    std::vector<std::vector<int>> ForzaCodice;
    std::vector<std::vector<std::string>> ForzaFavorevole;

    // Concentrated couples [i][j].
    std::vector<std::vector<double>> CoppiaConc;      // [kgm]
    std::vector<std::vector<double>> CoppiaDistanza;  // [cm]
    std::vector<std::vector<int>> CoppiaCodice;
    std::vector<std::vector<std::string>> CoppiaFavorevole;

    bool operator==(const DatiTrave&) const = default;
};

// Box i → the value it feeds, in box order (common/util/campi_caselle.h); box 0, the count of
// spans, is a whole number and feeds none.
inline constexpr auto kCampiCaselleTrave = TabellaCampi<DatiTrave, kNumCampiTrave>(
    nullptr, &DatiTrave::Copriferro, &DatiTrave::Rck, &DatiTrave::SigmaCAmm, &DatiTrave::TauC0, &DatiTrave::TauC1,
    &DatiTrave::TauTorsione, &DatiTrave::Fcd, &DatiTrave::TauRd, &DatiTrave::Fctd, &DatiTrave::Fyk,
    &DatiTrave::Fyd, &DatiTrave::SigmaFeAmm, &DatiTrave::CoeffOmog);

// Sizes every array for NumCampate spans and clears it (rows 0 … 0 of every load array).
void DimensionaTrave(DatiTrave& d, int num_campate);
// Sizes the load arrays to the largest count of each kind (at least row 0), keeping the values
// of the rows that stay.
void DimensionaCarichi(DatiTrave& d);
// Whether the cantilever or span i exists (its length is not 0).
inline bool EsisteCampata(const DatiTrave& d, int i) {
    return i >= 0 && i < static_cast<int>(d.LuceCampata.size()) && d.LuceCampata[i] != 0;
}

}  // namespace dunor
