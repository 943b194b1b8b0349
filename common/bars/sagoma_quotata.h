#pragma once
// The end anchorages and the dimensions of one bar of Ferri, the last step of DisegnaFerro.
//
// Anchorages. Kinds with signed extents (dir_inf, dir_sup, pie_inf, pie_sup, sup_inf, inf_sup,
// sta_pli, pie_med, pie_des, dir_des, dir_sin, fer_den, fer_aeI, fer_aeE): a straight stroke in
// the bar colour LancSin to the left of vertex 1 (LancDes to the right of the last one), then the
// end leg in grey by (DeltaX, DeltaY), or in two legs, first along Y and then along X, for the
// codes 900, 2700 (left) and 90180, 270180 (right). Kinds with coded directions (app_inf,
// app_sup, pie_neg, pie_pos, sup_pos, inf_pos, sup_neg, inf_neg): the extents are lengths and
// the code is the direction,
//
//   left   180 (-DX, 0)  90 (0, DY)  135 (-DX, DY)  900 (0, DY)+(DX, 0)  225 (-DX, -DY)
//          270 (0, -DY)  2700 (0, -DY)+(DX, 0)
//   right  0 (DX, 0)  90 (0, DY)  45 (DX, DY)  90180 (0, DY)+(-DX, 0)  315 (DX, -DY)
//          270 (0, -DY)  270180 (0, -DY)+(-DX, 0)
//
// and the anchorage of sup_pos, inf_neg (left) and inf_pos, sup_neg (right) runs along `angolo`
// [radians]. Other kinds (mol_*, dir_par, the blocks) get nothing here.
//
// Dimensions, for a bar (parte "Long") whose MostraQuote is 1: the length of each leg, the first
// and last with their anchorages, and of the end legs, whole centimetres, in the dimension font on
// the picture and, while DisegnoEsecutivo and not NascondiTestiFerri, on the sheet. The wall's
// stem kinds (dir_sin, dir_des, pie_des, fer_den) write their legs straight on from their ends
// (codes 180 and 0) too; a wall's stem bar with starter bars is two pieces, the lap between them
// without a figure, and each piece's figures add up to its own label (EtichettaFe1, EtichettaFe2).
//
// Every stroke is drawn on PicArmatura at (x, -y) and, while DisegnoEsecutivo, also through Linea
// shifted by (xoff, YRifDis + 58) for bars (YRifDis for blocks). UsaCoordAss is 1 while it
// runs and 0 when it returns, also when it fails.
#include <string_view>

namespace dunor {

void DisegnaSagomaQuotata(std::string_view tipo, int indice, std::string_view parte, double scala,
                          double angolo = 0, double xoff = 0, double xmuro = 0);

}  // namespace dunor
