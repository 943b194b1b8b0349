#pragma once
// What the edit words of the knee-beam stair's bar editor do on the selected bar ("Long_…") or
// stirrup block ("Staf_…"), as a plain function the dispatcher calls: step a bar's count or
// diameter, a block's diameter or pitch, align a bar on the supports, knees and faces or square it
// on the landings and the flight, stretch a block between the column faces or put it on the cover
// lines, delete the selection, open a dialog. The window redraws after a change.
#include <string>
#include <string_view>

#include "common/bars/tabelle_ferri.h"
#include "modules/stair_knee_beam/reinforcement/scalag_leggi_ferro.h"

namespace dunor {

// What the words read of the window besides the stair: the stretch under the pointer (0 the left
// cantilever, 1 the span, 2 the right cantilever), the stretch and abscissa of the last release
// over the editor, the diameters on offer (6, 8, … 2 mm apart, NumDiametri of them) and the
// smallest stirrup pitch.
struct ContestoComandiSG {
    int TrattoCorrente = 1;
    int TrattoSelezione = 1;
    double XSelezione = 0;
    int NumDiametri = 13;
    double PassoMinStaf = 8;
};

enum class EsitoComandoSG {
    Ignota,      // not an edit word of the stair
    Nessuna,     // an edit word with nothing of its kind selected: nothing changed
    Modificata,  // the item was brought up to date (changed, or left at a bound): redraw
    Elimina,     // "Long_Elimina", "Staf_Elimina": the window deletes the selection
    Dialogo,     // "Long_Modifica", "Staf_Modifica": the window opens the item's dialog
};

// Runs the word on bar FerroSel ("Long") or block StaffaSel ("Staf"). A diameter stepped out of
// the table, a count below 1 or a pitch below PassoMinStaf is undone or held at the bound; after
// every change the item's length and label are brought up to date (AggiornaValoriSG) and, after a
// block's alignment, the cut length of one stirrup (LunghezzaStaffaBloccoSG).
EsitoComandoSG EseguiComandoSG(StatoArmature& a, EditorSG& e, const TelaioArmaturaSG& t, const ContestoComandiSG& c,
                               std::string_view parola);

// The cut length of one stirrup of block j for the knee beam's rectangle: 2 legs
// 2 LancStaf + 2 (B − 2c) + 2 D; 4 legs 2 LancStaf + 2 (B − 2c) + 4/3 D when H ≥ B, else
// 2 LancStaf + 4/3 (B − 2c) + 2 D. Any other number of legs keeps what is stored.
void LunghezzaStaffaBloccoSG(StaffeTab& s, int j, const TelaioArmaturaSG& t);

// The edge shifts of a "Long_AllineaRampa" on a side bar: centred on the middle of the stretch its
// midpoint lies in, its horizontal extent kept (a translation: the bar keeps its length).
void CentraFerroParete(FerriLongTab& f, int i, const TelaioArmaturaSG& t);

}  // namespace dunor
