#pragma once
// The bar painter of the reinforcement editors: one longitudinal bar of Ferri (parte "Long") or
// one stirrup block of Staffe (parte "Staf") with its labels, on the reinforcement picture
// PicArmatura (Y turned upside down) and, while DisegnoEsecutivo, also on the construction-drawing
// sheet through Linea and Testo (shifted by xoff and YRifDis + 58 for bars, YRifDis for blocks),
// then its anchorages and dimensions (DisegnaSagomaQuotata).
//
// Before the call the module sets PicArmatura, YRifDis and, for the sheet, DisegnoEsecutivo and
// the drawing colours. The open window's AggiornaValori brings the bar's derived members up to
// date first (not in the slab opening, module 5).
//
// Polylines: the straight kinds, sta_pli and pie_* segment by segment (the wall's starter bars
// without their lap 2-3; the opening's four-vertex bars without 2-3 when it has a shape); the
// stairs' sup_/inf_ bars 1-2-3; pie_pos, pie_neg, sup_inf, inf_sup 1-2-3-4; mol_sin, mol_des
// their U, anchorages and end legs; dir_par two bars 1-2 and 3-4 with mirrored legs; a block its
// outline and stirrups every PasBloc from DistPrimaStaffa (none when PasBloc is 0).
#include <string_view>

namespace dunor {

// scala: drawing units per twip of the picture. angolo: slope of the inclined anchorages
// [radians]. xmuro: the wall's lap offset of its inner reinforcement on the sheet.
void DisegnaFerro(std::string_view tipo, int indice, std::string_view parte, double scala, double angolo = 0,
                  double xoff = 0, double xmuro = 0);

}  // namespace dunor
