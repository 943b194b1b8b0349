#pragma once
// The layout of the corner cantilever's fan-bar schedule on the construction sheet: one row for
// each fan bar from the corner to the middle (the bars past the middle mirror those before it),
// four columns (the mark, the count and diameter, the length, the bar's shape), and where each
// shape and each row's texts go. The shape of a bar always stays inside its own row: the rows are
// as deep as the floor plus three text lines, or as the deepest shape with its dimension texts,
// whichever is larger.
#include <string>
#include <vector>

namespace dunor {

// What the layout reads: the sheet's corner and the plan's width, the floor's depth, the text
// heights and, for each row k = 1 … N\2 + 1 (rows top down), the shape's top leg and its legs
// down (the anchorage at the right end, the slab's inner depth at the left end).
struct DatiTabellaVentaglio {
    double XSpigoloPianta = 0, YSpigoloPianta = 0;  // the plan's corner
    double LarghezzaPianta = 0;                     // S: the plan's width right of the corner
    double AltezzaSolaio = 0;
    double AltTesto = 0, AltQuote = 0;
    double AltezzaInternaSbalzo = 0;                // the edge leg of every shape
    std::vector<double> LunghezzaSuperiore;         // Lk, the top leg of row k (index k − 1)
    std::vector<double> Ancoraggio;                 // ALk, the anchorage leg of row k
    std::vector<double> Ritorno;                    // the bottom return of row k
    std::vector<int> Diametro;                      // the bar's diameter [mm]
    // The bar's cut length of row k, its record's (LunghezzaTaglioFerro); a row without one
    // adds the four figures written on its shape.
    std::vector<double> Lunghezza;
    int PrimaPosizione = 1;                         // the mark of row 1: the beam's bars come first
};

// One row: its top and bottom, the shape's start (the left end of its top leg) and the line the
// row's three texts stand on.
struct RigaTabellaVentaglio {
    double YAlto = 0, YBasso = 0;
    double XForma = 0, YForma = 0;
    double YTesti = 0;
    // The four lengths written on the shape, whole centimetres: the edge leg, the top leg, the
    // anchorage and the bottom return; and the row's texts: the mark, the count and diameter (one
    // bar in the middle row, a mirrored pair in the others) and the bar's whole length.
    int QuotaInterna = 0, QuotaSuperiore = 0, QuotaAncoraggio = 0, QuotaRitorno = 0;
    std::string Posizione, Ferri, Lunghezza;
};

struct TabellaVentaglio {
    double XInizio = 0, YInizio = 0;       // the grid's top left corner
    double AltezzaRiga = 0;                // h, the same for every row
    double LarghezzaColonna = 0;           // the mark, count and length columns, each
    double LarghezzaForma = 0;             // the shape column: the longest top leg plus h
    double XFine = 0, YFine = 0;           // the grid's bottom right corner
    std::vector<double> YRighe;            // the horizontal rules, top down (rows + 1)
    std::vector<double> XColonne;          // the five vertical rules, left to right
    std::vector<RigaTabellaVentaglio> Righe;
};

// The rows' gap between the row's top and the shape's top leg, room for the leg's dimension.
constexpr double kScostamentoFormaVentaglio = 20;
// How far under its leg a figure written below it starts (its baseline 4 plus its height under).
constexpr double kQuotaSottoVentaglio = 4;

// The schedule's layout: 150 right of the plan, its top on the plan's corner. One row for each
// top leg that has its anchorage, return and diameter; none when there is no fan bar.
TabellaVentaglio ImpaginaTabellaVentaglio(const DatiTabellaVentaglio& d);

}  // namespace dunor
