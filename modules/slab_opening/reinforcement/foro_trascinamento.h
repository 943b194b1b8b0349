#pragma once
// The pointer over a rim-beam bar view, as plain functions: the snap step and the cursor rounded
// to it, and the drag of the selected bar, stirrup block or label from the start state of its
// press (InizioTrascinamentoForo, foro_selezione.h). Drawing units (cm, Y upwards).
#include <optional>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "modules/slab_opening/reinforcement/foro_selezione.h"

namespace dunor {

// The step of the snap box: with the snap ticked a step ≤ 0 (or no number, read as 0) becomes 1
// and the box is to show "0"; without the snap the step is 1.
struct PassoSnapForo {
    double passo = 1;
    bool azzera_casella = false;
};
PassoSnapForo PassoSnapForoDi(bool snap, double valore_casella);

// v to the nearest multiple of `passo`, worked in hundredths (halfway values go upwards); none
// when the step is zero in whole hundredths (the cursor then keeps its raw value).
std::optional<double> ArrotondaSnapForo(double v, double passo);

// What one move of a drag changed.
struct EsitoTrascinamentoForo {
    bool mosso = false;      // a bar, block or label of the selection was rewritten
    // A vertex moved about the armed pivot: the bar's or block's lengths and label text to
    // rebuild ("Long" or "Staf", the row).
    std::string aggiorna;
    int riga = 0;
};

// One move of the left button held over the selection, cursor (xc, yc): every position from the
// start state `t`, never from the last move; with `ortho` a point moves along the larger of the
// two displacements only. Pivot mode (a vertex armed by the double click, `selezionato`, and one
// grabbed at the press, `preso`, both > 0): a side bar or a block stretches its other end along
// X; another bar moves the vertices past the pivot on the grabbed side; the labels stay.
EsitoTrascinamentoForo TrascinaSelezioneForo(StatoArmature& a, const TrascinamentoForo& t, double xc, double yc,
                                             bool ortho, int selezionato, int preso);

}  // namespace dunor
