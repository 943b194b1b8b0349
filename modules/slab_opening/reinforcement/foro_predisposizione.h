#pragma once
// The default reinforcement of the four concrete rim beams after a run: the frames of the four
// bar views (PicArm5 upper, PicArm6 left, PicArm7 lower, PicArm8 right; the lower view shares
// the upper one's frame, the right view the left one's), one row of Ferri for every designed bar
// and one centred stirrup block of Staffe per rim beam. A bar of a rim beam the opening's
// outline steps along is laid out in two pieces (four vertices).
//
// Rows: the bars in the order upper top, upper bottom, left top, left bottom, lower top, lower
// bottom, right top, right bottom, one row per bar, so that the row ranges are the running
// totals FineFerriSup / FineFerriInf of the results; then the blocks upper, left, lower, right
// (rows 1 … 4). Every X is measured from OrigineXFeTraVert, Y grows upwards, all in cm.
#include <functional>
#include <string>
#include <string_view>

#include "common/bars/tabelle_ferri.h"
#include "modules/slab_opening/analysis/foro_dati.h"
#include "modules/slab_opening/analysis/foro_risultati.h"

namespace dunor {

// What the layout is placed by: the two views' size and scroll bars (form pixels) and the
// measures of the left view's font ("Arial") in pixels. Without a width function a text is as
// wide as its characters times 0.6 of the height.
struct MisureVisteFerriForo {
    double LarghezzaPic = 332, AltezzaPic = 290;
    double LarghezzaVScroll5 = 17, LarghezzaVScroll6 = 17;
    double AltezzaTestoPx = 14;  // the height of "Pos.0"
    std::function<double(std::string_view)> LarghezzaTestoPx;
};

// The module values the rows take.
struct ParametriFerriForo {
    double Copriferro = 0;  // c [cm] (box 7)
    double AncorL = 0;      // a: the end legs of the bars [cm]
    double AncStaf = 0;     // the stirrups' hook [cm]
    int FiMinPrinc = 12, FiMinStaf = 8;  // [mm], the defaults of a new row
};

// The frames of the bar views (drawing units: cm on the views).
struct TelaioFerriForo {
    // PicArm5 and PicArm7: the upper and lower rim beams.
    double ScaleWidthOriz = 0, ScaleHeightOriz = 0, ScalaFeTraOriz = 1;
    double XOrigineOriz = 0, YOrigineOriz = 0;
    double OrigineXFeTraOriz = 0, OrigineYFeTraOriz = 0;
    // PicArm6 and PicArm8: the left and right rim beams.
    double ScaleWidthVert = 0, ScaleHeightVert = 0, ScalaFeTraVert = 1;
    double XOrigineVert = 0, YOrigineVert = 0;
    double OrigineXFeTraVert = 0, OrigineYFeTraVert = 0;
    double AltezzaTesto = 0;  // TH: the height of "Pos.0" in the left view's drawing units
    double Y0 = 0;            // the level of the first top bar of every rim beam
};

// The frames from the run's widths and spans and the views' measures.
TelaioFerriForo TelaioFerriDiForo(const DatiForo& d, const RisultatiForo& r, const MisureVisteFerriForo& m);

// The rim beams in the order of the tables' rows (1 upper, 2 left, 3 lower, 4 right).
enum class TraveFerriForo { Sup = 1, Sin = 2, Inf = 3, Des = 4 };
// Whether the opening's shape (0 … 4) lays the beam's bars out in two pieces.
bool TraveSpezzataForo(int tipo_foro, TraveFerriForo t);
// The net length of a rim beam's bars: the opening's span plus the net widths of the two
// crossing rim beams.
double LunghezzaNettaTraveForo(const DatiForo& d, const RisultatiForo& r, TraveFerriForo t);

// Empties and dimensions the tables for a run: Ferri rows 0 … the larger of 100 and the run's
// bars, six vertices a bar; Staffe rows 0 … 10; no row in use, nothing selected.
void PreparaTabelleForo(StatoArmature& a, const RisultatiForo& r);

struct EsitoPredisposizioneForo {
    TelaioFerriForo telaio;
    double LunghezzaTotale = 0;  // of the last bar laid
    std::string messaggio;       // empty, or why a row could not be laid (the rows made so far stay)
};

// The layout over tables PreparaTabelleForo prepared, from a successful run of concrete rim
// beams. Leaves FerroSel 0 and TipoSelezione "Staf". The section views' refresh at X = 100 of
// the upper beam is the caller's.
EsitoPredisposizioneForo PredisposizioneFerri(StatoArmature& a, const DatiForo& d, const RisultatiForo& r,
                                             const ParametriFerriForo& p, const MisureVisteFerriForo& m);

// Completes the two-piece bar in row NumFerri (piece 1 vertices 1 – 2, piece 2 vertices 3 – 4):
// its straight length, the "Pos." place, the labels of the two pieces (each piece with both
// anchorages and both end legs) and of the whole bar. k: the view's scale; th: TH; tw: the width
// of the sample text "2f10   L=" and the whole bar's length, in drawing units.
void QuotatureLong(StatoArmature& a, double k, double th, double tw);

}  // namespace dunor
