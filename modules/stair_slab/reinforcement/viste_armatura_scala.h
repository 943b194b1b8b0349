#pragma once
// The stair's reinforcement views: the outline of the stair with its support numbers, dimensions
// and guide lines (PicArm6, in the frame of the automatic layout), every bar drawn over it and the
// view saved as "_Arm.bmp"; the cross-section of a stretch with the bars that cross it (PicArm1);
// the palette's title and which kinds the flight's direction allows (PicArm2).
//
// PicArm6: one unit per centimetre, y upwards (plotted at −y); the left support axis at
// VistaArmScala::XAppoggioSxArm, the top of the higher landing at YOrigine.
#include <array>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/contesto_viste.h"
#include "modules/stair_slab/analysis/scala_analisi.h"
#include "modules/stair_slab/analysis/scala_resistenti.h"
#include "modules/stair_slab/reinforcement/predisposizione_ferri_scala.h"
#include "platform/draw/surface.h"
#include "platform/ui/picture_box.h"

namespace dunor {

// The tops of the left and right landings: the higher at YOrigine.
struct QuoteScalaArm {
    double yTL = 0, yTR = 0;
};
QuoteScalaArm QuotePianerottoli(const VistaArmScala& v, double dislivello);

// The outline as one chain of points (x, y up), from the left end round the bottom and back along
// the top: with a knee inside its beam the flight's bottom line ends on the beam's face.
std::vector<std::array<double, 2>> ContornoScalaArm(const DatiScala& d, const ProgettoScala& p, const VistaArmScala& v);

// The picture's scale, the outline, the support numbers, the dimensions and the guide lines; no
// bar. The picture is cleared first.
void VistaArm_FerriScala(platform::Surface& PicArm6, const RisultatiScala& r, const VistaArmScala& v);

// The label texts measured on the surface as its scale and font stand.
MisureEtichetteScala MisuraEtichetteScala(const platform::Surface& s);
// The same texts in `font` on the reference picture (kLarghezzaPicArm6Scala wide) at the scale
// VistaArm_FerriScala gives the stair there: what no window's size changes.
MisureEtichetteScala MisureEtichetteRiferimentoScala(const DatiScala& d, const platform::Font& font);

// The whole view: VistaArm_FerriScala, every bar of the table through the shared painter (which
// calls back the window's AggiornaValori), the bitmap "_Arm.bmp". PicArm6 must be the control the
// painter draws on (Vista.PicArmatura). The number of bars drawn.
int RidisegnaFerriScala(platform::PictureBox& PicArm6, const RisultatiScala& r, const VistaArmScala& v,
                        const StatoArmature& a, const ContestoViste& c);

// The cross-section of stretch `campata` (0 the left cantilever, 1 the span, 2 the right one):
// the slab's T of one joist or the flight's rectangle, its dimensions, and the bars whose section
// ordinate is not 999 (the selected one in light red); with `doppia` a hairpin's second leg.
void VistaArm_SezScala(platform::Surface& PicArm1, const RisultatiScala& r, const StatoArmature& a, int campata,
                       bool doppia);

// The bars' places in the cross-section at drawing abscissa u of PicArm6 (ScalaResistente's
// rule of where a bar counts, on which face): each group spread evenly across the strip, on the
// top layer (ordinate 0) or the bottom one (−(H − 2c)), from the section's left edge; 999 for a
// bar that does not cross it.
void PosizioniSezioneScala(StatoArmature& a, const RisultatiScala& r, double xAppoggioSx, double u);

// The palette's header "Armature Longitudinali", and which of the ten buttons the flight's
// direction enables (index 1 … 10): a rising flight 3, 5, 6, a descending one 4, 7, 8; 1, 2, 9, 10
// always.
std::array<bool, 11> PulsantiPaletteScala(double dislivello);
void VistaArm_SagomScala(platform::Surface& PicArm2);

}  // namespace dunor
