#pragma once
// The checks of the input before a run, as plain functions over the beam's data: each says what
// to show (the message, the box to focus, the tab to bring forward) and the window shows it.
#include <functional>
#include <string>

#include "modules/continuous_beam/analysis/trave_con_dati.h"

namespace dunor {

struct EsitoVerifica {
    bool ok = true;
    std::string messaggio;
    int casella = -1;  // the box TXT_Dati to give the focus to, -1 for none
    int scheda = -1;   // the tab of SSTab1 to show, -1 for none
    // The message is a missing value: the window adds "Valore nullo non ammesso!" to it.
    bool valore_nullo = false;
};

// Missing values, the first found: an empty box, a span or cantilever longer than the span grid
// takes (kMaxLunghezzaCella, "…: Valore non ammesso." with its "Valore massimo"), an undefined cantilever or span section, a
// distributed load without extent or longer than its span (when distribuiti_attivi), and a load
// that lies beyond the end of its span.
EsitoVerifica VerificaBaseValori(const DatiTrave& d, bool distribuiti_attivi);

// How the window asks a question of VerificaDati: shows the text with OK and Cancel (or with OK
// alone when ok_annulla is false) and returns true for OK.
using DomandaVerifica = std::function<bool(const std::string& testo, bool ok_annulla)>;

// Values out of range and inconsistent data, then the depth-to-span question: asked only when
// nothing was refused (a failed cover or homogenisation check is told, and the run ends). `acapo` breaks the lines of the questions (the
// program's line break; empty takes "\r\n").
EsitoVerifica VerificaDati(const DatiTrave& d, const DomandaVerifica& domanda, const std::string& acapo = "\r\n");

// "Luce campata 3", "Luce sbalzo sinistro", "Luce sbalzo destro".
std::string NomeLuceCampata(const DatiTrave& d, int i);

// "sulla campata 3", "sullo sbalzo sinistro", "sullo sbalzo destro".
std::string LuogoCampata(const DatiTrave& d, int i);

}  // namespace dunor
