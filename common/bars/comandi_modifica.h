#pragma once
// The quick edit words of a beam's bar editor on the selected bar ("Long_…") or stirrup block
// ("Staf_…"): step its diameter, count or spacing, align it to the columns or the cover, centre
// it on a column, delete it, or ask for its dialog. Plain records in, what happened out; the
// beams (continuous and inverted) give their geometry in the editor's abscissas.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/bars/tabelle_ferri.h"

namespace dunor {

struct LimitiModifica {
    int fi_min = 6, fi_max = 30;  // first and last diameter of the table [mm]
    double passo_min = 5;         // PassoMinStaf [cm]
    int num_max = 0;              // the largest bar count of a group; 0 without a limit
};

enum class EsitoModifica {
    Ignota,      // not an edit word
    Nessuna,     // an edit word with no item to act on: nothing changed
    Modificata,  // the item changed: redraw
    Eliminata,   // the item was deleted: redraw
    Dialogo,     // "…_Modifica": the caller opens the item's dialog
};

// The beam as the edit words see it, spans 0 … n + 1 (0 the left cantilever, n + 1 the right
// one), columns 1 … n + 1, in the editor's abscissas (cm).
struct GeometriaModifica {
    int n = 0;
    std::vector<double> XA;                 // start of span k (column k's axis for k ≥ 1)
    std::vector<double> L;                  // span lengths
    std::vector<double> LarghezzaAppoggio;  // column widths by column (0 unused)
    std::vector<double> H;                  // stirrup heights by span
    std::vector<double> BaseAnima, BaseMaggiore, AltezzaAla, AltezzaTotale;
    std::vector<int> TipoSezione;           // 1 rectangle, 2 T (or inverted T)
    double Copriferro = 0;
    double YOrigine = 0;                    // the column-cut line of the editor (blocks' top rule)
};

// What the words call of their beam: the deletion of the selection and the refresh of an item's
// shown values after a change (its kind without blanks, its row).
struct AzioniModifica {
    std::function<bool()> EliminaSel;
    std::function<void(const std::string& tipo, int riga)> AggiornaValori;
};

// Runs the edit word on the selection of `a` in span `campata`; x_popup is the abscissa where
// the popup was opened. The kind is stored back without its blanks after every change.
EsitoModifica EseguiModifica(StatoArmature& a, int campata, const GeometriaModifica& g, std::string_view parola,
                             double x_popup, const LimitiModifica& limiti, const AzioniModifica& azioni);

// True for the words EseguiModifica answers.
bool ParolaModifica(std::string_view parola);

// The caption of the bar dialog's position label for bar i: "Posizione " & number & "  -  " &
// its description.
std::string DidascaliaPosizione(const StatoArmature& a, int i);

}  // namespace dunor
