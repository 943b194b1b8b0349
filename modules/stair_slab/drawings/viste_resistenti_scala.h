#pragma once
// The resisting panel of the stair's reinforcement page (PicArm5): the design moment with the
// resisting moment of the placed bars, or the design shear with the concrete's resisting shear;
// a click switches between them, button 6's menu chooses one; the read-out under the mouse.
//
// The panel shares the reinforcement view's frame: one unit per centimetre over the stair's
// length + 170, the left support axis at the same x, so the bars' abscissae hold on both.
#include <array>
#include <string>

#include "common/drawing/contesto_viste.h"
#include "common/service/inviluppo_resistente.h"
#include "modules/stair_slab/analysis/scala_analisi.h"
#include "platform/draw/surface.h"

namespace dunor {

struct ImpostazionePicArm5Scala {
    double ScaleWidth = 0, ScaleHeight = 0, s5 = 1;
    std::array<double, 3> OrigineVista{};
    double LuceSbalzoDx = 0;
    double YAsse = 0;   // y-up ordinate of the axis
    double Scala = 0;   // value per drawing unit; 0 when every maximum is 0 (no curve)
};

// The frame on w × h pixels; `resistente` the largest resisting value (0 before it is known).
ImpostazionePicArm5Scala ImpostaPicArm5Scala(const RisultatiScala& r, bool momento, double resistente, double w,
                                            double h);

// The moment panel (VistaArm_Mom) with the resisting curves (Agg_MomRes), scaled to the larger of
// the design and the resisting maxima; the shear panel (VistaArm_Taglio with the resisting
// shear of the method). `inv` is MomentoResistenteScala's or TaglioResistenteScala's envelope.
ImpostazionePicArm5Scala VistaArm_MomScala(platform::Surface& PicArm5, const RisultatiScala& r,
                                          const InviluppoResistente& inv, const ContestoViste& c);
ImpostazionePicArm5Scala VistaArm_TaglioScala(platform::Surface& PicArm5, const RisultatiScala& r,
                                             const InviluppoResistente& inv, const ContestoViste& c);

// Which panel a view counter shows: even the moment, odd the shear; and button 6's tool tip.
inline bool PannelloMomento(int vista) { return vista % 2 == 0; }
inline const char* ToolTipAggiornaPicArm5(int vista) {
    return PannelloMomento(vista) ? "Aggiorna Momento Resistente" : "Aggiorna Taglio Resistente";
}

// The value at the pointer's height (y in the picture's own, downward ordinate): " [1234,5 kg·m]"
// between the tips, "" beyond them.
std::string LetturaPicArm5Scala(const ImpostazionePicArm5Scala& d, bool momento, double x, double y,
                                const ContestoViste& c);

}  // namespace dunor
