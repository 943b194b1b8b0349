#pragma once
// The bar painter of the knee-beam stair: one bar group of Ferri ("Long") or one stirrup block of
// Staffe ("Staf") with its anchorages, end hooks, labels and dimensions, on the editor picture the
// caller hands in and, when the caller asks for the construction drawing, a second time through
// the drawing primitives Linea and Testo (display list, DXF, printer as the caller switched them;
// colours the caller's). On the picture a point (x, y) is drawn at (x, −y); in the drawing a bar is
// raised by YRifDis + 58 and a block by YRifDis. A side-face group is one line on the picture and
// one line per level in the drawing; a block's outline is drawn on the picture only. On the
// picture the bar labels ("Pos.3", "2ø12   L=477") go to the view's label placement while one is
// open on it (posa_etichette.h), else where the last placement there showed them.
//
// A record is checked before anything is measured or drawn (DifettoRecordSG): one that cannot be
// drawn is drawn as nothing and named in the answer.
#include <string>
#include <string_view>

#include "common/bars/tabelle_ferri.h"
#include "modules/stair_knee_beam/reinforcement/scalag_leggi_ferro.h"
#include "platform/draw/surface.h"

namespace dunor {

struct ContestoFerroSG {
    platform::Surface* vista = nullptr;  // the editor picture (PicArm6)
    bool esecutivo = false;              // also into the construction drawing
    double YRifDis = 0;
    // The smallest and largest first-vertex ordinate of the bars painted (the drawing sizes its
    // bar area from them); the caller resets them.
    double CoordMinFerri = 0, CoordMaxFerri = -9999;
};

// Paints record `indice` of kind `tipo` (trimmed), `tabella` "Long" or "Staf", with `scala` the
// picture's view units per pixel (ScalaDisegnoArm). Before a bar is painted AggiornaValoriSG
// brings its length and label up to date (a block's label likewise). Returns "" or, for a record
// that cannot be drawn, "Posizione N: ferro non valido, non disegnato.".
std::string VisualizzaFerroSG(StatoArmature& a, EditorSG& e, const TelaioArmaturaSG& t, ContestoFerroSG& c,
                              std::string_view tipo, int indice, std::string_view tabella, double scala);

// Every bar, then every block, on c; the records that cannot be drawn are named together in
// status panel 4 (the answer is that text, "" when all were drawn).
std::string DisegnaFerriSG(StatoArmature& a, EditorSG& e, const TelaioArmaturaSG& t, ContestoFerroSG& c);

}  // namespace dunor
