#pragma once
// The resisting diagrams over the bar editor (PicArm5): the design moment envelope with the
// resisting moment of the bars as laid out, or the design shear with the resisting shear, and the
// picture's click (next diagram) and read-out (crosshair, value at the cursor's height).
//
// PicArm5 has the editor's scale width (beam + 170) and places its supports at the editor's
// abscissas XAppoggiPicArm6 (TraveArmature::XA): the bars are stored there, so the resisting
// lines and the design envelope stand on the same supports.
#include <functional>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/diagrammi_resistenti.h"
#include "common/drawing/disegna_inviluppo.h"
#include "modules/continuous_beam/drawings/letture_diagrammi.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"
#include "modules/continuous_beam/analysis/trave_con_resistenti.h"
#include "modules/continuous_beam/analysis/trave_con_risultati.h"
#include "platform/draw/surface.h"

namespace dunor {

// The beam of the resisting envelopes with the supports where the editor placed the bars
// (XAppoggiPicArm6, 0 … n + 1): the envelopes compare bar vertices with these abscissas. For the
// construction drawing too.
TraveResistente TraveResistenteEditor(const RisultatiTrave& r, const std::vector<double>& XAppoggiEditor,
                                      double TaglioSagomati);

// The layout of a picture of that size: scale, supports (the editor's), origin and axis.
void ImpostaPicArm5(StatoPicArm5& s, const TraveArmature& t, double larghezza_px, double altezza_px);

// The two diagrams; each saves "_MomRes.bmp" / "_TagRes.bmp". With every maximum 0 the axis,
// the supports, the title and the header are drawn, no diagram.
void VistaArm_Mom(platform::Surface& PicArm5, const RisultatiTrave& r, const TraveArmature& t,
                  const StatoArmature& a, const ContestoViste& c, StatoPicArm5& s);
void VistaArm_Taglio(platform::Surface& PicArm5, const RisultatiTrave& r, const TraveArmature& t,
                     const StatoArmature& a, const ContestoViste& c, StatoPicArm5& s);

// The click: the next diagram (drawn twice when the resisting maximum just found widens the
// scale); the stirrup schedule is the caller's. Returns the tooltip of the reinforcement
// toolbar's sixth button.
std::string PicArm5_Click(platform::Surface& PicArm5, const RisultatiTrave& r, const TraveArmature& t,
                          const StatoArmature& a, const ContestoViste& c, StatoPicArm5& s,
                          const std::function<void()>& VistaArm_DistintaStaf);
// What the run draws after a calculation, and after each change of the bars: the moment diagram,
// twice when it found a resisting moment (the bitmap saved by the last drawing only).
void VistaArm_MomDopoCalcolo(platform::Surface& PicArm5, const RisultatiTrave& r, const TraveArmature& t,
                             const StatoArmature& a, const ContestoViste& c, StatoPicArm5& s);

}  // namespace dunor
