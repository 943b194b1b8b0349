#pragma once
// The checks of the slab opening's input before a run, as plain functions over its data: each
// says what to show (the message, the box to focus, the tab to bring forward) and the window
// shows it; the questions are answered through a callback.
#include <functional>
#include <string>

#include "modules/slab_opening/analysis/foro_dati.h"

namespace dunor {

struct EsitoVerificaForo {
    bool ok = true;
    std::string messaggio;     // the last message shown (empty when none)
    int casella = -1;          // the box to give the focus to, -1 for none
    int scheda = -1;           // the tab of SSTab1 to bring forward, -1 for none
    bool campo_vuoto = false;  // an empty box: the run says "Campo dati vuoto non ammesso!"
};

inline const char* kMessaggioCampoVuotoForo = "Campo dati vuoto non ammesso!";

// The tab that holds box i (the ring beams' depths 45 and 46 with their widths on the opening's).
int SchedaCasellaForo(int i);

// Box 18 left empty becomes "0"; then the first empty box that `abilitata` accepts stops the
// run, with its tab.
EsitoVerificaForo VerificaBaseValoriForo(DatiForo& d, const std::function<bool(int)>& abilitata);

// How the window shows a message: with OK and Annulla when ok_annulla (true for OK), else OK
// alone; `scheda` is a tab to bring forward first (-1 none).
using MessaggioVerificaForo = std::function<bool(const std::string& testo, bool ok_annulla, int scheda)>;

// Values the design cannot take: the homogenisation coefficient, every size below its
// minimum (the box named with it) or beyond 100 m and every load beyond 100 000, the opening against
// the slab, fixed rim-beam widths, a joist spacing not above the rib, a depth not above the
// topping and a shape's vertex outside its opening; then the questions (the cover, the topping,
// the depth against the span), only when nothing was refused.
EsitoVerificaForo VerificaDatiForo(const DatiForo& d, const MessaggioVerificaForo& mostra,
                                   const std::string& acapo = "\r\n");

// The first size beyond 100 m or load beyond 100 000 kg/m² among the boxes in use, as the check
// words it; empty when none. The runs refuse such data too: the bars and stirrups they would lay
// are out of any measure.
std::string OltreLimitiForo(const DatiForo& d, const std::string& acapo = "\r\n");

}  // namespace dunor
