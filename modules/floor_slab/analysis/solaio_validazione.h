#pragma once
// The checks of the slab's input before a run, as plain functions over its data: each says what
// the window shows (the message), where it takes the user (the box to focus, the tab to bring
// forward), and the depth-to-span question it asks. The window shows them and asks.
#include <optional>
#include <string>
#include <vector>

#include "modules/floor_slab/analysis/solaio_dati.h"

namespace dunor {

// What the window shows after every failed VerificaBaseValoriSolaio.
inline constexpr const char* kCampoVuotoSolaio = "Campo dati vuoto non ammesso!";

struct EsitoBaseSolaio {
    bool ok = true;
    // The boxes of an absent cantilever (its length empty or 0) found empty, in this order: the
    // run takes them as 0.
    std::vector<int> azzerate;
    // The span message shown before kCampoVuotoSolaio; empty for an empty box (only
    // kCampoVuotoSolaio is shown).
    std::string messaggio;
    int casella = -1;  // the box TXT_Dati to give the focus to, -1 for none
    int scheda = -1;   // the tab of SSTab1 to show, -1 for none
};

// The boxes whose 0 is a value of the slab, which an empty box stands for: the solid band (21:
// none) and, of a cantilever, its variable and non-structural loads (10, 27, 14, 28), as the
// span grid takes an empty G2 or Qk1.
bool VuotaAmmessaSolaio(int casella);

// Empty boxes (the first found in box order) and spans without a length or a structural load.
// The box texts are the record's TestoDati. The material boxes of the other method (2 … 6 under
// the limit states, 22 … 26 under the allowable stresses, MetodoCalcolo of the record) are hidden
// and not read by the run: an empty one does not stop it.
EsitoBaseSolaio VerificaBaseValoriSolaio(const DatiSolaio& d);

struct AvvisoSolaio {
    std::string messaggio;
    int casella = -1;
    int scheda = -1;
};
struct EsitoDatiSolaio {
    // Every value out of range, in the order the window shows them; the run stops when there is one.
    std::vector<AvvisoSolaio> avvisi;
    // The depth-to-span question (OK goes on, Annulla stops and focuses box 16 on its tab), for
    // the first span longer than 30 depths; only when no value was refused.
    std::optional<AvvisoSolaio> domanda;
};
// `acapo` breaks the lines of the messages and of the question ("\r\n", the program's line break).
EsitoDatiSolaio VerificaDatiSolaio(const DatiSolaio& d, const std::string& acapo = "\r\n");

}  // namespace dunor
