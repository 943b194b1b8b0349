#pragma once
// One new bar of the wall in the shared table Ferri: its kind, default count and diameter, a
// polyline shaped on the wall, end legs by TipoEstremi, total length, label and label places;
// the three stem-face kinds split into a starter and a stem bar when starter bars are on.
#include <string>
#include <string_view>

#include "common/bars/tabelle_ferri.h"
#include "modules/retaining_wall/reinforcement/muro_armature.h"

namespace dunor {

// The views a bar is built for: the foundation (PicArm5) or the stem (PicArm4).
inline constexpr std::string_view kVistaFondazione = "Fondazione";
inline constexpr std::string_view kVistaMensola = "Mensola";

// Fills row Armature.NumFerri (the caller raised it) at the insertion point (m.XCursore,
// m.YCursore); L is the length argument (the foundation width when negative). Leaves
// TipoSelezione "Long", FerroSel the new bar and m.LunghezzaFerro its total length. A kind not
// among the wall's eight gets the common start only.
void LeggiFerroMuro(ArmaturaMuro& m, std::string_view tipo, double L = -1, std::string_view vista = kVistaFondazione);

// The places of row i's labels by its kind, as a new bar of that kind gets them: "Pos." beside
// its first vertex and its label along it (and, `diviso`, a split stem-face bar's two piece
// labels beside their pieces), from its vertices as they stand, its total length T and the label
// metrics of m on the view `vista`. A kind not among the wall's eight keeps its places.
void PostiEtichetteFerroMuro(const ArmaturaMuro& m, int i, std::string_view tipo, double T,
                             std::string_view vista = kVistaFondazione, bool diviso = false);

// The end legs of row i by TipoEstremi for its kind (nothing for a shape outside 1 … 4).
void EstremiFerroMuro(int i, std::string_view tipo, int tipo_estremi, double A);

// The polyline length of row i (the sum of its segments).
double PoligonaleFerroMuro(int i);
// Its total length: polyline, straight extensions and the two end legs, each as long as its vector.
double LunghezzaTotaleFerroMuro(int i);
// "5ø12/m   L=374": count, diameter sign, diameter, "/m   L=" and the length in whole cm.
std::string TestoFerroMuro(int numero, int diametro, double lunghezza);

// The count and the diameter of a design text "12ø10" (0 and 0 for an empty text).
struct NumeroDiametro {
    int numero = 0, diametro = 0;
};
NumeroDiametro LeggiTestoProgetto(std::string_view testo);

// For a split stem-face bar (starter bars on): the two pieces' lengths, the first segment with
// the first extension and leg, the segments from the third on with the last extension and leg.
struct PezziFerro {
    double L1 = 0, L2 = 0;
};
PezziFerro PezziFerroAttesa(int i);

}  // namespace dunor
