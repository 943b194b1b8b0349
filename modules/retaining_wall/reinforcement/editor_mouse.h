#pragma once
// The wall's side of the shared mouse and keyboard editor (common/bars/editor_mouse.h), one
// machine per bar view: the stem view PicArm4 edits the stem group (bars NumFerriFondazione + 1
// … NumFerri), the foundation view PicArm5 the foundation group (bars 1 … NumFerriFondazione).
// Each view is one stretch as wide as the drawing; the wall's derived values (AggiornaValori),
// the split stem bars' piece labels and the deletion that keeps the foundation count in step.
// New bars come from the shape toolbars (sagome.h), not from the machine's palette.
#include <string>
#include <string_view>
#include <vector>

#include "common/bars/editor_mouse.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/retaining_wall/reinforcement/muro_armature.h"

namespace dunor {

// The record one view's machine works on.
struct EditorMuro {
    double XCursore = 0, YCursore = 0;  // the snapped pointer, Y upwards
    int CampataCorrente = 0;
    // The view is one stretch reaching any abscissa.
    std::vector<double> XA{-1e12}, L{2e12};
    bool Fondazione = false;              // PicArm5 (else PicArm4)
    int* NumFerriFondazione = nullptr;    // the foundation group's size, kept by the page
    int FerriAttesa = 0;                  // stem-face bars split for starter bars (1)
};

// The first and last bar the view shows (0, -1 when none).
struct FerriVista {
    int primo = 1, ultimo = 0;
};
FerriVista FerriDellaVista(const StatoArmature& a, const EditorMuro& e);

// A stem bar split into a starter and a stem piece: its kind ends in "_sin" or "_des", the
// option is on and it has the gap segment.
bool FerroDivisoMuro(const FerriLongTab& f, int i, int ferri_attesa);

// The wall's AggiornaValori for bar i of kind `tipo`: the polyline length (LunghezzaFerro, the
// gap of a split bar left out), the straight extensions and the end legs each as long as its
// vector (as the layout counts them, whatever the end codes), and the label: TestoFerro "n" ø
// "d" "/m   L=" total, or for a split bar the two piece labels
// (first segment, first extension and leg; the segments from the third on, last extension and
// leg) with TestoFerro untouched. A kind that is not the wall's changes nothing. Returns the
// total length (0 for such a kind).
double AggiornaValoriMuro(StatoArmature& a, std::string_view tipo, int i, int ferri_attesa);

// EliminaSel of the wall: the selected bar ("Long", FerroSel in 1 … NumFerri) deleted, the rows
// after it moved up one place (each keeping its position number), the foundation group one
// smaller when the bar was one of it; nothing stays selected and no other bar changes. True
// when a bar went.
bool EliminaSelMuro(StatoArmature& a, int& NumFerriFondazione);

// The machine's context for one view; the records must outlive it.
ContestoEditorMouse ContestoEditor(StatoArmature& a, EditorMuro& e, const ArmaturaMuro& m);

// The band the arrow keys keep the selection in, in drawing units (Y upwards), from the view's
// scale, its font size [points] and its units per pixel r: Left refused left of ScaleLeft, Right
// beyond ScaleLeft + ScaleWidth − 6·FontSize·r, Up above the visible top (−ScaleTop), Down below
// −2·ScaleHeight + 2·FontSize·r.
struct LimitiTastiMuro {
    double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
};
LimitiTastiMuro LimitiTastiVistaMuro(double scale_left, double scale_top, double scale_width, double scale_height,
                                     double font_size, double r);

}  // namespace dunor
