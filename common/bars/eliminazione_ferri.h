#pragma once
// Deleting the selected longitudinal bar, the half every bar editor shares.
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"

namespace dunor {

// When bar FerroSel (1 … NumFerri) is selected ("Long"), deletes it: the rows after it move up
// one place, each keeping its own position number (1 … NumFerri stay in order), and the caller's
// codes of the bars (`codici`, by row) move with them; nothing stays selected. Any other
// selection deletes nothing and changes nothing. True when a bar was deleted.
bool EliminaFerroSel(StatoArmature& a, std::vector<std::string>& codici);

// EliminaSel of a beam: the selected bar as EliminaFerroSel, or the selected block ("Staf",
// StaffaSel within 1 … NumStaffe) with its whole row (labels' look and show flags included)
// replaced by the next ones, each taking the position number of its new row. Nothing stays
// selected. True when an item was deleted.
bool EliminaSelezione(StatoArmature& a, std::vector<std::string>& codici);

// Which delete buttons of a beam's reinforcement toolbar can be used: 21 (the selection, unless
// there is nothing at all), 22 (every block), 23 (every bar), 24 (both kinds present).
struct PulsantiElimina {
    bool selezione = false, staffe = false, longitudinali = false, tutto = false;
};
PulsantiElimina StatoPulsantiElimina(const StatoArmature& a);

// Buttons 22, 23 and 24 of the toolbar: every block, every bar, or both.
enum class CosaEliminare { Staffe, Longitudinali, Tutto };
// Empties the tables (the counts; the rows stay as they were) and the selection, which names
// rows no longer in use.
void EliminaTutto(StatoArmature& a, CosaEliminare cosa);

// The question asked before EliminaTutto.
const char* DomandaEliminaTutto(CosaEliminare cosa);

}  // namespace dunor
