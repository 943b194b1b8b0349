#pragma once
// The reinforcement toolbar over the slab's bar editor (BarraArmature): its 28 buttons, what a
// click on each does with the selection, the buttons a redraw enables, the marks of the selected
// bar's vertices after every click, the two deletions, and the log line of a failing step.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/bars/barra_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/floor_slab/reinforcement/solaio_armature.h"

namespace platform {
class Surface;
class Toolbar;
}  // namespace platform

namespace dunor {

// The shared 28 buttons (common/bars/barra_armature.h) with the two items of button 5's menu
// ("Momento Resistente", "Taglio Resistente"); 22 and 24, for stirrups a joist has not, off.
void CreaBarraArmatureSolaio(platform::Toolbar& barra);

// What button `indice` does with the selection kind TipoSelezione ("Long", "Staf" or other): the
// shared table (common/bars/barra_armature.h) less 3 for a block and 22 and 24, for the stirrups
// a joist has not.
EffettoPulsante EffettoPulsanteSolaio(int indice, std::string_view TipoSelezione);

// Button 5's menu: "Momento Resistente" false, "Taglio Resistente" true; none for any other text.
std::optional<bool> VoceTaglioResistente(std::string_view voce);

// After a redraw: 21 ("Elimina selezione") while there are bars, 23 ("Elimina Longitudinali")
// likewise, 22 and 24 (the stirrups a joist has not) off.
void AbilitaPulsantiElimina(platform::Toolbar& barra, const StatoArmature& a);

// After every click: the picture stops keeping its image, pen width 1, and the vertices of the
// selected bar ("Long", 1 … NumFerri) marked with filled squares of side scala × toll in light red.
void MarcaVerticiSelezione(platform::Surface& pic, const StatoArmature& a, double scala, double toll);

// Deletes the selected bar (the shared rule; the position codes of e move with the bars). True
// when a bar was deleted.
bool EliminaSel(StatoArmature& a, EditorSolaio& e);

// "Elimina Longitudinali": the question, and on Yes every bar gone and nothing selected.
inline constexpr const char* kDomandaEliminaLongitudinali = "Eliminare tutte le armature longitudinali?";
void EliminaLongitudinali(StatoArmature& a);

// One step of a toolbar event. A failure appends to "Dunor.log" the tag with its case
// ("01-BA.BC, case: " and the button) and "Errore ", the number, ": " and the description, and
// returns false; the event goes on with its next step.
bool PassoBarraArmature(std::string_view tag, std::string_view caso, const std::function<void()>& passo);

}  // namespace dunor
