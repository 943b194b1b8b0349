#pragma once
// The inverted beam's resisting diagrams over the bar editor (PicArm5): the design moment with
// the resisting moment of the bars as placed, or the design shear with the resisting shear, and
// the click that moves to the next view (moment, shear, stirrup schedule).
//
// PicArm5 has the editor's scale width (beam + 170) and places column 1 where the editor does
// (85 + the left cantilever brought down to a multiple of 10), so the resisting lines stand on
// the columns of the bars.
#include <functional>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/diagrammi_resistenti.h"
#include "modules/inverted_beam/analysis/trave_rov_risultati.h"
#include "modules/inverted_beam/reinforcement/trave_rov_armature.h"
#include "platform/draw/surface.h"

namespace dunor {

// The frame of a picture larghezza_px × altezza_px: scale, column abscissas, origin and axis.
void ImpostaPicArm5Rov(StatoPicArm5& s, const RisultatiTraveRov& r, double larghezza_px, double altezza_px);

// The two views: frame, columns, design diagram, resisting line (its maximum kept in s) and axis.
// The moment view works on the run's design values; the shear scale takes the larger size of
// the design and resisting maxima.
void VistaArm_Mom(platform::Surface& PicArm5, const RisultatiTraveRov& r, const StatoArmature& a,
                  const ContestoViste& c, StatoPicArm5& s);
void VistaArm_Taglio(platform::Surface& PicArm5, const RisultatiTraveRov& r, const StatoArmature& a,
                     const ContestoViste& c, StatoPicArm5& s);

// The view the counter shows now (moment or shear, drawn once more when its resisting maximum
// exceeds the design one), or the stirrup schedule through `VistaArm_DistintaStaf`. Returns the
// tooltip of the reinforcement toolbar's sixth button.
std::string MostraVistaPicArm5(platform::Surface& PicArm5, const RisultatiTraveRov& r, const StatoArmature& a,
                               const ContestoViste& c, StatoPicArm5& s,
                               const std::function<void()>& VistaArm_DistintaStaf);
// The third view: the stirrup schedule drawn on PicArm5 (no sheet copy), its frame left in s for
// the pointer's read-out, and the block and legs found for each span written into the two rows
// (a span without a block keeps what it had).
void VistaArm_DistintaPicArm5(platform::Surface& PicArm5, const TraveRovArmature& t, const StatoArmature& a,
                              StatoPicArm5& s, std::vector<int>& NumBracciStaffe,
                              std::vector<int>& BloccoStaffeCampata);
// The click: the counter goes up by one, then MostraVistaPicArm5.
std::string PicArm5_Click(platform::Surface& PicArm5, const RisultatiTraveRov& r, const StatoArmature& a,
                          const ContestoViste& c, StatoPicArm5& s,
                          const std::function<void()>& VistaArm_DistintaStaf);

}  // namespace dunor
