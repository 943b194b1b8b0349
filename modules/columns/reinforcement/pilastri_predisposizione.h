#pragma once
// The automatic layout of the columns' reinforcement after a design run: for every storey one
// straight bar group rising from its foot and lapping into the storey above (the top one stops
// a cover below the top), and the stirrup blocks of the two end zones at closer spacing and of
// the central zone at the design spacing, in the frame of the elevation (pilastri_telaio).
#include <functional>
#include <string>
#include <string_view>

#include "modules/columns/analysis/pilastri_dati.h"
#include "modules/columns/drawings/pilastri_telaio.h"
#include "modules/columns/reinforcement/pilastri_leggi_ferro.h"

namespace dunor {

// The label samples the layout centres, measured on the elevation picture at 8.25 points:
// their width and the height h0 of "Pos.0", in the picture's units, and the picture's units per
// pixel.
struct MisureTestoPilastri {
    double ScalaPixel = 1000.0 / 584.0;
    double AltezzaPos = 0;
    std::function<double(std::string_view)> Larghezza;
    double L(std::string_view t) const { return Larghezza ? Larghezza(t) : 0.0; }
};
// The measures on the picture the layout is made for: 584 × 580 pixels, 1000 units wide, Arial
// at 8.25 points.
MisureTestoPilastri MisureElevazionePilastri();

// The three zones of a storey's stirrups, elevations above the foot of the stack [cm]: q its
// foot, H its height, A × B its section, `trave` the floor band's depth, c the cover. The end
// zones are A + B long (the upper one starts A + B below the band and ends a cover below the
// storey's top, or below the band without `zona_trave`). A storey too short for both end zones
// and the band (2 (A + B) + band > H) has no central zone: the lower zone takes half of the
// height under the band, the upper one the rest of it (a cover less at the top).
struct ZoneStaffePilastro {
    double Inizio[3] = {}, Fine[3] = {};  // 0 lower, 1 central, 2 upper
    bool Centro = true;
};
ZoneStaffePilastro ZoneStaffePilastri(double q, double H, double A, double B, double trave, double c, bool zona_trave);

// The first-stirrup offsets of the central and the upper block from the zone lengths LL, LC, LU,
// the end spacing se and the central spacing s: the central stirrups centred between the end
// zones' last ones, ((LC + rL + rU − s (nC − 1)) / 2 − rL), kept within what each block leaves
// over its stirrups so that every block draws the count its label gives. Without a central zone
// the upper block carries the lower one's spacing on.
struct OffsetStaffe {
    double Centro = 0, Superiore = 0;
};
OffsetStaffe OffsetStaffePilastri(double LL, double LC, double LU, double se, double s, bool centro);

// The layout: empties Armature's tables, sizes them from the stack (MaxFerri, MaxStaffe) and
// fills them from the run `s` of the stack `d`, in the frame `t`. The tables are sized for one
// group and three blocks a storey, so every storey of the stack finds its room.
void PredisposizioneFerriPilastri(const StatoPilastrata& s, const DatiPilastri& d, const TelaioPilastri& t,
                                         const OpzioniFerriPilastri& o, const MisureTestoPilastri& m);

}  // namespace dunor
