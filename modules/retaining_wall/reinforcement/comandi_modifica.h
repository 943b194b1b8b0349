#pragma once
// The wall's editing commands on the selected bar: DuplicaSel (the copy in the selected bar's
// place, the bar and those before it in its view set 50 cm aside) and the bar dialog's exchange
// (Invoca_frmFerriLong's data half). EliminaSel and the keys are the machine's (editor_mouse.h).
#include <string>
#include <string_view>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_dialogo_ferri.h"

namespace dunor {

// How far DuplicaSel sets the selected bar and those before it aside [cm].
inline constexpr double kScostamentoDuplica = 50;

enum class EsitoDuplicaMuro {
    Nessuno,     // no bar selected: nothing changed
    Duplicato,   // the copy is in, nothing stays selected
    TabellaPiena // the table holds its largest number of bars: nothing changed
};

// DuplicaSel of the wall for bar s = FerroSel ("Long"): rows after s move one place down the
// table, row s + 1 becomes the copy (each row keeping its position number), and on the
// foundation view (s ≤ NumFerriFondazione) bars 1 … s move 50 down (vertices, count and position
// labels), on the stem view stem bars NumFerriFondazione + 1 … s move 50 right (vertices, count,
// piece and position labels); the foundation group grows with a foundation bar. Refused with
// nothing changed when NumFerri already is max_ferri (or the table has no row left before its
// distribution-label rows).
EsitoDuplicaMuro DuplicaSelMuro(StatoArmature& a, int& NumFerriFondazione, int max_ferri);

// The bar dialog's data for bar i: the exchange area filled (styles, show flags, count, diameter,
// vertices, no main-length choice, the end shapes as list indexes, extensions and legs); returns
// the bar's trimmed kind for the dialog's Tag ("" for a row not in use).
std::string IngressoDialogoFerroMuro(const StatoArmature& a, int i, StatoDialogoFerri& x);
// After the dialog: with OK the values back into bar i (count, diameter, vertices, the count and
// position labels moved with the first vertex, the piece labels left, end shapes and legs,
// styles); either way the bar's texts recomputed (AggiornaValoriMuro). False when nothing was
// written back.
bool RitornoDialogoFerroMuro(StatoArmature& a, int i, const StatoDialogoFerri& x, bool ok, int ferri_attesa);

}  // namespace dunor
