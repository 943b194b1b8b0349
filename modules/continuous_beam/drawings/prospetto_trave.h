#pragma once
// The elevation band of the beam's construction drawing: the outline of spans and cantilevers,
// the column stubs (above and below the beam, only below on the top floor) with their break
// marks, the width of every support and the longitudinal bars drawn in place at the cover lines.
//
// Every part stands at the bar editor's abscissas (support k at XA[k]), as the bars do, so that
// each bar sits on its own supports; the per-centimetre effective depth of the analysis is read
// through AltezzaUtileEditor (x − DeltaAscisse). Drawing units are centimetres, Y upwards.
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"

namespace dunor {

// A DXF colour number as the entity writers take it: right-aligned in six characters ("     2").
std::string TestoColoreDXF(int colore);

// One item of the band: a segment (first coordinate set, or the absolute one when Serie is 1),
// or, with Quota, the support width dimensioned from (x1, y1) to (x2, y2).
struct TrattoProspetto {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int Colore = 0;      // palette index 0 … 15
    int ColoreDXF = 0;   // DXF colour number
    int Serie = 0;       // UsaCoordAss
    bool Quota = false;  // a DisegnaQuota(−15, 5, "Q_BC") of the support width
    bool operator==(const TrattoProspetto&) const = default;
};

// The levels of the band, from YRifDis (the head of the upper stubs) and HMax (the deepest span).
struct LivelliProspetto {
    double yR = 0;  // head of the upper stubs
    double yT = 0;  // top edge of the beam
    double yF = 0;  // feet of the columns
    double t = 0;   // level of the top bars
};
LivelliProspetto Livelli(const TraveArmature& tr, double YRifDis, double HMax);

// The outline with its stubs, break marks and support widths, in drawing order.
std::vector<TrattoProspetto> ContornoProspetto(const TraveArmature& tr, double YRifDis, double HMax);

// The five strokes of a break mark at the support with left face xl and width a, at level y.
std::vector<TrattoProspetto> SegnoInterruzione(double xl, double a, double y);

// Bar i of the table drawn in place: its path at the cover lines and, but for a side bar, its two
// end pieces. A kind the band does not know gives nothing. `livello` carries the last bottom
// level read, which a lookup outside the depth table keeps.
std::vector<TrattoProspetto> FerroProspetto(const TraveArmature& tr, const FerriLongTab& f, int i, double YRifDis,
                                            double& livello);

// The whole band: the outline, then the bars 1 … NumFerri in table order.
std::vector<TrattoProspetto> Prospetto(const TraveArmature& tr, const StatoArmature& a, double YRifDis, double HMax);

// Draws the items through Linea and DisegnaQuota on the drawing target in force. Leaves
// UsaCoordAss at 1 and the colours of the last item.
void DisegnaProspetto(const std::vector<TrattoProspetto>& tratti);

}  // namespace dunor
