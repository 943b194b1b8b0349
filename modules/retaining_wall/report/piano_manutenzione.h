#pragma once
// The maintenance plan of the wall's limit-state report ("ALLEGATO A"): fixed prose, one text for
// a gravity wall in plain concrete and one for a wall with bars, the work's municipality inserted.
#include <string>
#include <vector>

#include "modules/retaining_wall/report/relazione_sl.h"

namespace dunor {

// One piece of the plan, in the order it is written.
struct VocePianoManutenzione {
    enum class Tipo {
        Titolo,          // the plan's title
        Manuale,         // a manual's heading, centred
        Elemento,        // an item's heading, bold
        Sottoprogramma,  // a sub-programme's heading, underlined
        Testo,           // lines of prose; "{LUOGO}" stands for where the work stands
        Punto,           // a bullet line, the document's name bold
        Etichetta,       // a labelled entry: the label small, bold italic, then its description
        Frequenza,       // the frequency line of a control or a work
    };
    Tipo tipo;
    // Which walls get it: 1 with bars, 2 gravity, 3 both.
    int muri;
    std::vector<std::string> righe;  // the label first for a labelled entry
    int acapo;                       // line breaks after it
};

// The plan's pieces for a wall of this kind (a gravity wall or one with bars).
std::vector<VocePianoManutenzione> VociPianoManutenzione(bool gravita);

// Writes the plan at the caret; `luogo` is where the work stands (LuogoSitoMuro).
void PianoManutenzione(ScrittoreRelazioneMuro& w, bool gravita, const std::string& luogo);

}  // namespace dunor
