#pragma once
// Deleting and duplicating the selected bar of the rim beams' bar table. The rows of the four
// beams follow one another (upper, left, lower, right), each beam holding as many rows as its
// two layers' counts; both edits keep those counts in step with the rows and every row's
// position number equal to its row. Stirrup blocks are neither deleted nor duplicated.
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "modules/slab_opening/reinforcement/foro_file_armatura.h"

namespace dunor {

// The bar view of row r's beam by the counts: 5 upper, 6 left, 7 lower, 8 right; 0 for a row
// outside 1 … num_ferri.
int VistaFerroForo(const ConteggiFerriForo& c, int r, int num_ferri);

struct EsitoModificaFerroForo {
    bool fatto = false;     // the table changed: the views are to be redrawn
    int vista = 0;          // the view of the edited bar's beam (5 … 8), 0 without a bar selected
    std::string messaggio;  // a refusal the user is told of; empty otherwise
};

// Removes the selected bar (TipoSelezione "Long", 1 ≤ FerroSel ≤ NumFerri): the later rows move
// up, NumFerri and the bar's layer count go down by one, FerroSel becomes 0. A top or bottom
// layer keeps at least two bars: a bar of a layer of two is not removed, and nothing changes.
EsitoModificaFerroForo EliminaSelForo(StatoArmature& a, ConteggiFerriForo& c);

// A copy of the selected bar right after it: the later rows move down, the copy and the later
// bars of the same beam 25 lower in the view; NumFerri and the layer count go up by one,
// FerroSel becomes 0. A full table refuses, with a message and nothing changed.
EsitoModificaFerroForo DuplicaSelForo(StatoArmature& a, ConteggiFerriForo& c);

}  // namespace dunor
