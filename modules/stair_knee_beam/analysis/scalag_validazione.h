#pragma once
// The checks of the stair's input before a run, as plain functions over its record: each answer
// says what to show (the message, its kind, the box to focus and its tab), the questions go
// through a callback so that the window asks the user and the tests answer.
#include <functional>
#include <string>

#include "modules/stair_knee_beam/analysis/scalag_dati.h"

namespace dunor {

// A refusal (OK only), a question with Yes and No (No the default), or one with OK and Cancel.
enum class TipoMessaggioScalaG { Rifiuto, SiNo, OkAnnulla };

// Shows a message; for a question, true when the user goes on (Yes, OK).
using MostraMessaggioScalaG = std::function<bool(const std::string& testo, TipoMessaggioScalaG tipo)>;

struct EsitoVerificaScalaG {
    bool ok = true;
    std::string messaggio;  // the last message that stopped the check (empty when none)
    int casella = -1;       // the box TXT_Dati to give the focus to, -1 for none
    int scheda = -1;        // the tab of SSTab1 that holds it
};

// The tab of SSTab1 that holds box i.
int SchedaCasellaScalaG(int i);

// ControllaCampiVuoti: the first empty box among 0 … 32 (24 … 27 only for a lightened landing),
// on the "Geometria" tab. The run then says kMessaggioCampoVuotoScalaG.
inline constexpr const char* kMessaggioCampoVuotoScalaG = "Campo dati vuoto non ammesso!";

// The largest load each box takes, as the 100 m bound of the beam's length: area loads
// [kg/m²], the concentrated forces [kg] and couples [kgm]; well past any stair, and small enough
// that the design's bar counts stay whole numbers.
inline constexpr double kCaricoMassimoScalaG = 100000;
inline constexpr double kAzioneConcentrataMassimaScalaG = 1000000;
EsitoVerificaScalaG ControllaCampiVuotiScalaG(const DatiScalaG& d);

// VerificaDati on the named values (the block width worked out again on a copy): the refusals
// in their order, a refusal ending it, then the questions (the depth, then the joists'), asked
// only when nothing was refused; a question answered No ends it. Besides them, the
// values that would break the run: a flight of length 0, a knee beam or head beam not deeper and
// wider than twice the cover, a step not deeper than the cover, a cantilever on a column of
// width 0, a lightened landing whose topping is thicker than the landing or whose joists are
// wider than their spacing. `acapo` breaks the lines.
EsitoVerificaScalaG VerificaDatiScalaG(const DatiScalaG& d, const MostraMessaggioScalaG& mostra,
                                       const std::string& acapo = "\r\n");

}  // namespace dunor
