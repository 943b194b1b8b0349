#pragma once
// The checks of the wall's input before a run, as plain functions over its record: each says
// what to show (the message, the box or grid to focus, the tab to bring forward) and the window
// shows it. They change no data.
#include <functional>
#include <string>
#include <vector>

#include "modules/retaining_wall/analysis/muro_dati.h"
#include "modules/retaining_wall/analysis/pendio_strisce.h"

namespace dunor {

struct EsitoVerificaMuro {
    bool ok = true;
    std::string messaggio;        // empty when none
    int casella = -1;             // the box TXT_Dati to give the focus to, -1 for none
    bool griglia_strati = false;  // the focus goes to the layer grid GridStrati
    int scheda = -1;              // the tab of SSTab1 of that box or grid, -1 for none
    bool campo_vuoto = false;     // an empty box: the run says "Campo dati vuoto non ammesso!"
};

// The tab of SSTab1 that holds box i (0 "Materiali", 1 "Geometria", 2 "Terreno"); -1 for the
// global-stability boxes 36 … 40, which lie outside the tab control.
int SchedaCampoMuro(int i);

// The least value of one size box: at least Minimo, or beyond it when Escluso (the message then
// says "maggiore " + Riferimento + the value).
struct LimiteDimensioneMuro {
    int Casella = -1;
    const char* Nome = "";
    double Minimo = 0;
    bool Escluso = false;
    const char* Riferimento = "";
};
// The sizes the analysis divides by or builds on, in the order they are checked: the stem, the
// foundation, the embedment, the water table when there is one, the spur and each shelf where
// they are (a shelf of no length is none), the slope check's slice width. But for a gravity
// wall a member's bars have its thickness less the cover as lever arm: those go beyond the cover
// (at or below it the area divides by zero and the spacing searches never end).
std::vector<LimiteDimensioneMuro> LimitiDimensioniMuro(const DatiMuro& d);

// The first empty box (TestoDati, in index order) that can take the focus (`puo_fuoco`: enabled,
// and neither it nor its frame hidden); empty boxes that cannot are passed over.
EsitoVerificaMuro ControllaCampiVuoti(const DatiMuro& d, const std::function<bool(int)>& puo_fuoco);

// The values and their consistency, in order: cover, homogenisation coefficient, allowable
// stresses, layers, saturated weights, seismic coefficients, ground profile and its slope,
// lower boundaries, oedometric moduli, the outer shelf; then the sizes of LimitiDimensioniMuro,
// each refused with its box's name and its least value. The first that fails gives its message.
// `acapo` breaks lines.
EsitoVerificaMuro ControllaDati(const DatiMuro& d, const std::string& acapo = "\r\n");

}  // namespace dunor
