#pragma once
// What the stair window's bar words do on the selected bar, as a plain function the dispatcher
// calls: align its abscissae on the support axes and the knees, square its ordinates on the
// flight, step its diameter or its count, delete it, open its dialog. The stirrup words have no
// case here (the stair has no stirrups); the zoom words are the shared ones.
#include <string>
#include <string_view>
#include <vector>

#include "common/bars/barra_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/stair_slab/analysis/scala_armature.h"
#include "modules/stair_slab/reinforcement/leggi_ferro_scala.h"

namespace dunor {

// The group arrays hold members 0 … 20 and the bar dialog lists counts 1 … 20
// (kMaxFerriGruppoScala, which bounds the design's strings too).

// What the bar words read of the window: the stretch of the last mouse release (0 the left
// cantilever, 1 the span, 2 the right cantilever), the stair's geometry on the view (its knee
// abscissae from the stretch's origin), each bar's zone ("C0", "A1", "C1", "A2", "C2"; index =
// row) and the diameters offered (1 … last; index 0 unused).
struct ContestoComandiScala {
    int TrattoCorrente = 1;
    GeometriaFerriScala g;
    std::vector<std::string> ZonaFerro;
    std::vector<int> DiametriFerri;
};

enum class EsitoComandoScala {
    Ignota,      // not a bar word of the stair: the dispatcher only clears its tag
    Nessuna,     // a bar word with no bar to act on: nothing changed
    Modificata,  // the bar changed (or stayed at a bound) and was brought up to date: redraw it
    Elimina,     // "Long_Elimina": the window deletes the selection
    Dialogo,     // "Long_Modifica": the window opens the bar dialog with DidascaliaPosizioneScala
};

// Runs a bar word on bar FerroSel (1 … NumFerri). After a change, or a step refused at a bound,
// or an alignment the bar's kind and zone leave as it was, the bar's length and text are brought
// up to date (AggiornaValoriScala).
EsitoComandoScala EseguiComandoFerroScala(StatoArmature& a, const ContestoComandiScala& c, std::string_view parola);

// The caption of the bar dialog's position label for bar i: "Posizione ", the number, "  -  " and
// the description as stored (30 characters, trailing blanks included).
std::string DidascaliaPosizioneScala(const StatoArmature& a, int i);

// The zone of each bar (index = row, 0 unused): where the middle of its first leg lies, so that a
// bar loaded from a file or laid out by the run has one as a dropped bar has.
std::vector<std::string> ZoneFerriScala(const StatoArmature& a, const GeometriaFerriScala& g);

// What button `indice` of the stair's reinforcement toolbar does: the shared buttons, with 10
// "Long_AllineaRampa" for a bar (the stair has no support to centre a bar on).
EffettoPulsante EffettoPulsanteScala(int indice, std::string_view TipoSelezione);

}  // namespace dunor
