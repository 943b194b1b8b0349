#pragma once
// The quick edit commands on the selected bar ("Long_…") or stirrup block ("Staf_…"): step its
// diameter, count or spacing, align it to the supports or the cover, centre it on a support,
// delete it. Each acts only on a selection inside the rows in use.
#include <string_view>

#include "common/bars/tabelle_ferri.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"

namespace dunor {

struct LimitiModifica {
    int fi_min = 6, fi_max = 30;  // first and last diameter of the table [mm]
    double passo_min = 5;         // PassoMinStaf [cm]
};

enum class EsitoModifica {
    Ignota,      // not an edit word
    Nessuna,     // an edit word with no item to act on: nothing changed
    Modificata,  // the item changed: redraw
    Eliminata,   // the item was deleted: redraw
    Dialogo,     // "…_Modifica": the caller opens the item's dialog
};

// Runs the edit word on the selection. x_rilascio is the abscissa of the last release over a
// span (where the popup was opened); the span is e.CampataCorrente.
EsitoModifica EseguiModifica(StatoArmature& a, EditorTrave& e, const TraveArmature& t, std::string_view parola,
                             double x_rilascio, const LimitiModifica& limiti);

// The caption of the bar dialog's position label for bar i.
std::string DidascaliaPosizione(const StatoArmature& a, int i);

}  // namespace dunor
