#pragma once
// The reinforcement page of the continuous beam: where its pictures sit, the palette headers,
// the elevation under the bars, the redraw of every bar and block (with the picture saved for
// the report), the cross-section of a span and the editor's vertical scroll. Each function draws
// on the picture it is given; the window only passes its controls in.
#include <string>
#include <string_view>
#include <vector>

#include "common/bars/eliminazione_ferri.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/scorrimento.h"
#include "common/drawing/pagina_armature.h"
#include "common/drawing/separatore.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"
#include "platform/draw/surface.h"

namespace platform {
class PictureBox;
}

namespace dunor {

// The page for a window of SW × SH pixels (common/drawing/pagina_armature.h) with VScroll2 placed
// from the reinforcement toolbar's height and the scroll bar's width as measured by the window.
PaginaArmature LayoutPaginaArmature(double SW, double SH, double altezza_barra, double larghezza_scroll);

// The diagrams' two: p1 the width of Pic1, h2 the height of Pic2.
std::vector<SeparatorePx> SeparatoriDiagrammi(double p1, double h2, double SW, double SH);

// The elevation: scale of the picture, support abscissas (t.XA), y0 (t.YOrigineArm) and the
// beam's outline, column breaks, support names, dimensions and reference lines. `nomi` are the
// supports' names, 1 … n + 1. The picture keeps its ScaleTop (the scroll).
void VistaArm_Ferri(platform::PictureBox& pic, TraveArmature& t, const std::vector<std::string>& nomi);

// The elevation and every bar and block through the shared painter; then the picture is handed
// over to be saved as a bitmap at `file_bmp` (none when empty), written when something reads it
// (SalvaImmagineEditor). False when it could not be.
bool RidisegnaFerri(platform::PictureBox& pic, TraveArmature& t, const std::vector<std::string>& nomi,
                    const std::string& file_bmp);

// The cross-section of span `campata` (0 the left cantilever, n + 1 the right one) with the
// bars whose section slots SezionePuntatore filled; with `doppia` the cantilever bars show in
// the top layer as well. Returns the picture's scale (units per pixel).
double VistaArm_Sez(platform::PictureBox& pic, const StatoArmature& a, const TraveArmature& t, int campata,
                    bool doppia);

// The header of the section picture: "Sezione Corrente " and the span's name.
std::string TitoloSezione(int campata, int n);

}  // namespace dunor
