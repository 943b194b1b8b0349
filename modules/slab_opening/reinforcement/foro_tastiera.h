#pragma once
// The keys on a rim-beam bar view, as a plain function: the arrows move the selected bar, block
// or label by one snap step unless it starts past the view's edge; Delete asks the window to
// delete the selected bar. Drawing units (cm, Y upwards).
#include "common/bars/tabelle_ferri.h"

namespace dunor {

// The view's scale properties (ScaleTop follows its scroll bar), its font size [pt] and its
// drawing units per pixel.
struct LimitiVistaForo {
    double ScaleLeft = 0, ScaleWidth = 0, ScaleTop = 0, ScaleHeight = 0;
    double FontSize = 8, Scala = 1;
};

struct EsitoTastoForo {
    int tasto = 0;         // the key as it stands: 0 when the edge refused it
    bool elimina = false;  // Delete: the window's deletion of the selected bar
    bool mosso = false;    // the selection was moved
};

// Key `tasto` (37 left, 38 up, 39 right, 40 down, 46 Delete; any other none) with step `passo`.
// The first vertex of a bar or block and then its reference label are tested before the move;
// the companion label moves along untested.
EsitoTastoForo TastoSelezioneForo(StatoArmature& a, int tasto, double passo, const LimitiVistaForo& v);

}  // namespace dunor
