#pragma once
// The wall's reinforcement page as numbers: where its panes stand in the window's pixels and the
// drawing scale that the section, stem and foundation views share; and what a button of its
// toolbar does.
#include <string>
#include <string_view>

#include "common/bars/barra_armature.h"

namespace dunor {

struct RiquadroPagina {
    double top = 0, left = 0, width = 0, height = 0;
};

struct PaginaArmaturaMuro {
    RiquadroPagina Pic1, Pic2;  // the two diagrams
    RiquadroPagina PicArm0;     // toolbar strip
    RiquadroPagina PicArm1, PicArm2;  // bar-shape toolbars
    RiquadroPagina PicArm3, PicArm4, PicArm5, PicArm6;  // section, stem, foundation, distribution
    RiquadroPagina HScroll2, VScroll5;
    double ScaleWidth = 0, ScaleHeight = 0;  // of PicArm3 and PicArm4 [cm]
};

// The wall's size as the page needs it [cm].
struct IngombroMuro {
    double LarghezzaFondazione = 0, AltezzaMuro = 0, AltezzaFondValle = 0, AltezzaFondMonte = 0, LunghezzaSperone = 0;
    int Sperone = 0;
};

inline constexpr double kMargineSezione = 40;  // cm round the wall on the section view

// The panes for a window of inner width W and height Hw [pixels]: a strip 26 high, the shape
// toolbars 255 wide on the left, then the section and stem views side by side over the
// foundation and distribution views. One unit is as long across as down on PicArm3: the width
// shown is B + 80, the height H + hv + spur + 160 (H + hm + 160 without a spur), whichever needs
// the more room. `larghezza_vscroll` is the scroll bar's own width.
PaginaArmaturaMuro PredisposizioneBarraArmatureMuro(double W, double Hw, const IngombroMuro& m,
                                                     double larghezza_vscroll = 17, double altezza_hscroll = 17);

// The buttons the layout leaves disabled until the editor has a selection.
inline constexpr int kPulsantiDisattivatiMuro[] = {5, 6, 21, 22, 23, 24, 26};

inline constexpr std::string_view kPendioNonVerificato = "Eseguire prima la verifica a scorrimento del pendio.";

// What button `indice` does: its action and word, and for button 28 before the global-stability
// check the message and nothing else (`messaggio` set, azione Nessuna).
struct ClicBarraMuro {
    EffettoPulsante effetto;
    std::string messaggio;
};
ClicBarraMuro ClicBarraArmatureMuro(int indice, std::string_view TipoSelezione, bool pendio_verificato);

}  // namespace dunor
