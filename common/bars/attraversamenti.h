#pragma once
// Which bars and stirrup blocks of the shared tables cross each whole centimetre of a beam: the
// per-centimetre tables of SezioniVerifica (areas and bar texts of the top, bottom and side
// bars, the stirrup text and area per cm) that the beams' re-check of the bars as placed reads.
// Abscissas are those of the bar records (the editor's).
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"

namespace dunor {

// The layer of a segment of a bar of kind `tipo` (trimmed): segment k joins vertex k and k + 1.
enum class StratoFerro { Nessuno, Superiore, Inferiore, Piegato, Parete };
StratoFerro StratoSegmento(const std::string& tipo, int segmento);

// The whole centimetre of an abscissa, halves to the even neighbour.
long CentimetroIntero(double x);

// What the scan found besides the tables: the range x0 … x1 and, for each abscissa, the stirrup
// block covering it (the last one in table order; 0 none).
struct Attraversamenti {
    long x0 = 0, x1 = -1;
    std::vector<int> blocco;
    // The largest diameter [mm] of the bars found crossing an abscissa (0 none).
    int DiametroMax = 0;

    bool dentro(long x) const { return x >= x0 && x <= x1; }
    int Blocco(double x) const;  // at the whole centimetre of x
};

// Sizes the per-centimetre tables of s for x0 … x1 (emptied; x1 < x0 leaves them empty).
void DimensionaTabelleVerifica(SezioniVerificaTab& s, long x0, long x1);

// Sizes and fills the tables of a.SezioniVerifica over x0 … x1. A segment crosses x when x lies
// between its two vertices' abscissas, ends included (a bar ending on a whole centimetre counts
// there; at a bend both segments count, each in its layer, but one bar counts once per layer).
// A side-bar group counts on both faces (twice its bars). A block covers the abscissas between
// its first two vertices; a later block overwrites an earlier one. Text and area of a block:
// "ø<FiBloc>/<PasBloc>" and its legs' area over its spacing (0 for no spacing).
Attraversamenti ScansioneAttraversamenti(StatoArmature& a, long x0, long x1);

}  // namespace dunor
