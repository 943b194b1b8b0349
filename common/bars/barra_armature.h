#pragma once
// The reinforcement toolbar over a bar editor (BarraArmature): the same 28 buttons in every
// window that has one, with the pictures of ImageList2 on its real buttons.
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/bars/tabelle_ferri.h"

namespace platform {
class Toolbar;
}

namespace dunor {

// Adds the 28 buttons to an empty toolbar, button 26 as wide as the snap box, and the items of
// button 5's drop-down menu ("Momento Resistente", "Taglio Resistente" …).
// The retaining wall's toolbar (muro) keeps buttons 1 to 25 and ends with 26 "Duplica ferro
// selezionato" (picture 20 of its own list), a separator and 28 "Aggiorna Calcoli".
void CreaBarraArmature(platform::Toolbar& barra, std::initializer_list<const char*> voci_grafici, bool muro = false);

enum class AzioneBarra {
    Nessuna,               // separators, the placeholder, 5 (its menu chooses), a word for another selection
    Carica,                // 1: the last saved file
    Salva,                 // 2: the file written
    Parola,                // a command word for the window's dispatcher
    AggiornaGrafici,       // 6: the picture of button 5's choice drawn again
    EliminaSel,            // 21
    EliminaStaffe,         // 22, after the question
    EliminaLongitudinali,  // 23, after the question
    EliminaTutto,          // 24, after the question
    AggiornaCalcoli,       // 27: the checks again on the bars as they lie
};
struct EffettoPulsante {
    AzioneBarra azione = AzioneBarra::Nessuna;
    std::string parola;  // for Parola: "Long_Modifica", "Staf_AumentaPasso" …
};
// What button `indice` does with a selection of kind TipoSelezione ("Long", "Staf" or other):
// of a button with two words the first for a bar, the second for a block; a button with one
// word acts only for its kind.
EffettoPulsante EffettoPulsanteBarra(int indice, std::string_view TipoSelezione);
// The wall's buttons: 3, 9, 10 for a bar; 12, 13, 15, 16 a word for a bar or, with a
// distribution-bar label ("LabRip1", "LabRip2", "LabRipFond", "LabRipDent"), its "Rip_" word;
// 18, 19 only for such a label; 21 "Long_Elimina" and 26 "Long_Duplica" whatever is selected;
// 28 the checks again; 5, 6, 8, 22 to 24 nothing.
EffettoPulsante EffettoPulsanteBarraMuro(int indice, std::string_view TipoSelezione);

// The kind of the selection while it names a row in use: "Long" for FerroSel in 1 … NumFerri,
// "Staf" for StaffaSel in 1 … NumStaffe, "" otherwise (nothing, a label, or a row a load or a
// deletion has taken away).
std::string_view SelezioneInUso(const StatoArmature& a);

}  // namespace dunor
