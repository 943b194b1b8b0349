#pragma once
// Where the reinforcement view's placement moved a bar label (posa_etichette.h), for the picker.
#include <compare>

#include "platform/draw/surface.h"

namespace dunor {

// Which label of which bar (its row of Ferri, or of Staffe for a block's position).
enum class QualeEtichetta { Posizione, Ferro, Ferro1, Ferro2, PosizioneBlocco };
struct ChiaveEtichetta {
    int indice = 0;
    QualeEtichetta quale = QualeEtichetta::Posizione;
    auto operator<=>(const ChiaveEtichetta&) const = default;
};
struct ScartoEtichetta {
    double dx = 0, dy = 0;  // drawing units, Y upwards
};
// The shift the last placement on `pic` gave that label (none: zero), so that a click finds the
// label where the view shows it.
ScartoEtichetta SpostamentoEtichetta(const platform::Surface& pic, ChiaveEtichetta chiave);

}  // namespace dunor
