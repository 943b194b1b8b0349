#pragma once
// The automatic permanent loads of the slab opening's slab, from its section: the structural load
// of a joist strip (rib, topping, filling blocks) and the finishes chosen in the module options,
// spread over the joist spacing.
#include "modules/slab_opening/analysis/foro_dati.h"

namespace dunor {

// The finishes of the module options (thickness in cm, unit weight in kg/m³, partitions in
// kg/m²) and whether they count as structural load (TipoCaricoFiniture 1).
struct FinitureForo {
    bool massetto = false, intonaco = false, pavimento = false, tramezzi = false;
    double spess_massetto = 0, ps_massetto = 0;
    double spess_intonaco = 0, ps_intonaco = 0;
    double spess_pavimento = 0, ps_pavimento = 0;
    double inc_tramezzi = 0;
    int tipo_carico_finiture = 0;
};

// The unit weight of the blocks between the ribs [kg/m³].
inline constexpr double kPesoLaterizioForo = 600;

struct CarichiForo {
    double G1 = 0;  // structural permanent load [kg/m²]
    double G2 = 0;  // non-structural permanent load [kg/m²]
};

// H slab depth, s topping, b rib width, i joist spacing [cm], gamma unit weight of the concrete
// [kg/m³]. With a spacing of 0 or less the loads stay those of one strip: the input checks refuse
// such a slab before a run.
CarichiForo AnalisiCarichiForo(double H, double s, double b, double i, double gamma, const FinitureForo& fin);
// The same from the boxes, written into boxes 27 and 35 with two decimals.
void AnalisiCarichiForo(DatiForo& d, double gamma, const FinitureForo& fin);

}  // namespace dunor
