#pragma once
// The lower panel of the knee-beam stair's reinforcement page (PicArm5): the design moment with
// the resisting moment of the placed bars, the design shear with the resisting shear, or the
// stirrup schedule, one at a time; a click moves to the next. The panel spans the beam as the
// editor above it does (scale width = beam + 170, the left support on a multiple of 10), so a
// resisting step stands under the bar end that makes it.
//
// Every panel works on the values it is handed and on its own copies: no program-wide origin,
// extent, colour or hook radius is changed by drawing it.
#include <array>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/contesto_viste.h"
#include "common/drawing/diagrammi_resistenti.h"
#include "modules/stair_knee_beam/analysis/scalag_risultati.h"
#include "modules/stair_knee_beam/drawings/scalag_resistenti.h"
#include "modules/stair_knee_beam/reinforcement/scalag_leggi_ferro.h"
#include "platform/draw/surface.h"

namespace dunor {

// The panel's frame for a picture of w × h pixels: scale, supports, origin and axis (YAsse =
// −h/2 pixels − 9 pixels, upward), in s.
void ImpostaPicArm5SG(StatoPicArm5& s, const TelaioArmaturaSG& t, double larghezza_px, double altezza_px);

// The largest absolute design moment [kg·m] and shear [kg] of the run.
double MomentoMaxSG(const RisultatiScalaG& r);
double TaglioMaxSG(const RisultatiScalaG& r);

// What one moment or shear view leaves: the resisting curve it drew, any block it left out.
struct EsitoPannelloSG {
    InviluppoResistente Resistente;
    std::string Avviso;
};

// The two views: frame, title, axis, the supports, the design envelope in light red, the
// resisting line in cyan, the axis again; the scale takes the larger of the design and
// resisting maxima in (so the line always fits).
EsitoPannelloSG VistaArm_MomSG(platform::Surface& PicArm5, const RisultatiScalaG& r, const TelaioArmaturaSG& t,
                               const StatoArmature& a, const ParametriResistentiSG& p, const ContestoViste& c,
                               StatoPicArm5& s);
EsitoPannelloSG VistaArm_TaglioSG(platform::Surface& PicArm5, const RisultatiScalaG& r, const TelaioArmaturaSG& t,
                                  const StatoArmature& a, const ParametriResistentiSG& p, const ContestoViste& c,
                                  StatoPicArm5& s);

// The stirrup schedule: title "Distinta Staffe ", beam line and supports, and for each stretch
// the stirrup of the block covering its middle (the later block when two do) with its diameter,
// cut length, inner dimensions, hook length and position as the block's flags allow. The block
// and its legs found for each stretch go to `blocchi` and `bracci` (a stretch without one keeps
// what it had). Returns what the panel says in place of a sketch it cannot draw ("" normally).
std::string VistaArm_DistintaStafSG(platform::Surface& PicArm5, const TelaioArmaturaSG& t, const StatoArmature& a,
                                    StatoPicArm5& s, std::array<int, 3>& bracci, std::array<int, 3>& blocchi);

}  // namespace dunor
