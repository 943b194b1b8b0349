#pragma once
// The rows of the rim beams' bars and stirrup blocks in the shared tables: a new row with its
// kind, defaults and first placement (LeggiFerroForo), and the lengths and label texts derived
// from a row's members after an edit (AggiornaValoriForo).
#include <functional>
#include <string_view>

#include "common/bars/tabelle_ferri.h"

namespace dunor {

// What a new row is placed by: the rim beam being laid out and the left and right views' frame.
struct ContestoRigheForo {
    double LunghezzaNettaTrave = 0;  // [cm], the default end of a block and a bar's length
    double AltezzaStaffa = 0;        // the rim beam's depth less twice the cover [cm]
    double OrigineYStaffe = 0;       // top face of the view the block is built in
    double PassoStaffe = 0;          // [cm]
    double YCursore = 0;             // level of a new bar
    double OrigineXFeTraVert = 0;    // X origin of the bar views
    double ScalaFeTraVert = 1;       // drawing units per pixel of the vertical rim beams' view
    double Copriferro = 0;
    int FiMinPrinc = 0, FiMinStaf = 0;
    double AncStaf = 0;
    // The view's text measures in drawing units: the height of a line, the width of a text.
    // Without a width function a text is taken as wide as its characters times 0.6 of its height.
    double AltezzaTesto = 0;
    std::function<double(std::string_view)> LarghezzaTesto;
};

// Fills the last row of Ferri ("dir_sup", "dir_inf": row a.NumFerri) or of Staffe (a block kind:
// row a.NumStaffe; `inizio`, `fine` its ends from the rim beam's start, `fine` < 0 the net
// length). The caller has raised the count within the table. Any other kind changes nothing.
void LeggiFerroForo(StatoArmature& a, const ContestoRigheForo& c, std::string_view tipo, double inizio = 0,
                    double fine = -1);

// Row i's derived values from its members: of a bar kind its straight length (LunghezzaFerro),
// total length and label (TestoFerro; the previous label kept in EtichettaFe2), the total into
// `lunghezza` when given; of a block kind Lbloc and its label. A bar of four vertices is two
// pieces, each with both anchorages and both end legs, as the layout lays it. Any other kind
// changes nothing.
void AggiornaValoriForo(StatoArmature& a, std::string_view tipo, int i, double* lunghezza = nullptr);

}  // namespace dunor
