#pragma once
// The checks of the inverted beam's input before a run, as plain functions over its data: each
// says what to show (the messages, the box to focus, the tab to bring forward) and the window
// shows it.
#include <functional>
#include <string>

#include "modules/inverted_beam/analysis/trave_rov_dati.h"

namespace dunor {

struct EsitoVerificaRov {
    bool ok = true;
    std::string messaggio;  // the last message shown (empty when none)
    int casella = -1;       // the box TXT_Dati to give the focus to, -1 for none
    int scheda = -1;        // the tab of SSTab1 to show, -1 for none
    bool campo_vuoto = false;  // an empty box: the run says "Campo dati vuoto non ammesso!"
};

// Empty boxes (texts of TestoDati), then the first missing value of the cantilevers and spans:
// length, flange width, web width of a T section, total height. The message of a missing value
// is its subject, two carriage returns and "Valore nullo non ammesso.".
EsitoVerificaRov VerificaBaseValoriRov(const DatiTraveRov& d);

// How the window shows a message of VerificaDatiRov: with OK and Cancel when ok_annulla, else
// OK alone.
using MessaggioVerificaRov = std::function<void(const std::string& testo, bool ok_annulla)>;

// Values out of range: the cover, the homogenisation coefficient, the soil constant, the
// cantilever heights, the span heights against their lengths, unloaded and zero-width columns.
// The cover, coefficient, soil-constant and span-height messages may follow one another; the
// others end the check. `acapo` breaks the lines.
EsitoVerificaRov VerificaDatiRov(const DatiTraveRov& d, const MessaggioVerificaRov& mostra,
                                 const std::string& acapo = "\r\n");

}  // namespace dunor
