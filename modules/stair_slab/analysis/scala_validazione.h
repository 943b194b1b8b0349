#pragma once
// The checks of the stair's input before a run, as plain functions over its data: what the
// window shows, the box to focus and its tab, and whether the user may go on. The window shows
// them and asks.
#include <optional>
#include <string>
#include <vector>

#include "modules/stair_slab/analysis/scala_dati.h"

namespace dunor {

inline constexpr const char* kCampoVuotoScala = "Campo dati vuoto non ammesso!";

// The largest load each box takes, as the 100 m bound of the lengths: area loads [kg/m²] and
// the concentrated forces [kg] and couples [kgm], well past any stair and small enough that the
// design's bar counts stay whole numbers.
inline constexpr double kCaricoMassimoScala = 100000;
inline constexpr double kAzioneConcentrataMassimaScala = 1000000;

// The tab of box i: 0 for the materials (0 … 6, 38 … 42), 1 for the geometry (7 … 26), 2 for the
// loads (27 … 37, 43 … 46).
int SchedaCasellaScala(int i);

// The first of the boxes 0 … 25 whose text is empty; none when all hold something (26 … 46
// count as 0 when empty).
std::optional<int> VerificaCampiVuoti(const DatiScala& d);

enum class DomandaScala { Nessuna, OkAnnulla, SiNo };
struct AvvisoScala {
    std::string messaggio;
    int casella = -1;  // -1: no box to focus
    int scheda = -1;
    // Nessuna: the run stops. OkAnnulla, SiNo: OK or Sì goes on to the next check; Annulla or No
    // stops with the focus on the box.
    DomandaScala domanda = DomandaScala::Nessuna;
};
// Every check that fails, in the order the window asks them, the questions only when nothing is
// refused (a refusal ends the run); the window stops at the first message that is not a
// question, or at a question answered no. The joists are those of
// GeoTravetto. `acapo` breaks the lines.
std::vector<AvvisoScala> VerificaDati(const DatiScala& d, const std::string& acapo = "\r\n");

}  // namespace dunor
