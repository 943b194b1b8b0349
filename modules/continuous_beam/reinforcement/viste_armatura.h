#pragma once
// The reinforcement page of the continuous beam: where its pictures sit, the palette headers,
// the elevation under the bars, the redraw of every bar and block (with the picture saved for
// the report), the cross-section of a span and the editor's vertical scroll. Each function draws
// on the picture it is given; the window only passes its controls in.
#include <string>
#include <string_view>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/scorrimento.h"
#include "common/drawing/separatore.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"
#include "platform/draw/surface.h"

namespace platform {
class PictureBox;
}

namespace dunor {

// The page for a window of SW × SH pixels: PicArm1 … PicArm6 (index 1 … 6), VScroll2, and the
// reinforcement toolbar's height and the scroll bar's width as measured by the window.
struct PaginaArmature {
    RiquadroPx PicArm[7];
    RiquadroPx VScroll2;
};
PaginaArmature LayoutPaginaArmature(double SW, double SH, double altezza_barra, double larghezza_scroll);

// The page's five separators for a window of SW × SH pixels, from its pictures as placed: w1 and
// h1 the width and height of PicArm1, h5 the height of PicArm5, t3 and t4 the tops of PicArm3 and
// PicArm4. A vertical one right of the left column, one under PicArm5, one under PicArm1 and
// one above each of PicArm3 and PicArm4.
std::vector<SeparatorePx> SeparatoriPagina(double w1, double h1, double h5, double t3, double t4, double SW, double SH);
// The diagrams' two: p1 the width of Pic1, h2 the height of Pic2.
std::vector<SeparatorePx> SeparatoriDiagrammi(double p1, double h2, double SW, double SH);

// The header of a palette (or of the section picture) on a picture 150 units wide (`larghezza`
// for the section): returns the top of the toolbar below it, in the picture's units.
double IntestazionePalette(platform::PictureBox& pic, std::string_view testo, double larghezza = 150);

// The elevation: scale of the picture, support abscissas (t.XA), y0 (t.YOrigineArm) and the
// beam's outline, column breaks, support names, dimensions and reference lines. `nomi` are the
// supports' names, 1 … n + 1. The picture keeps its ScaleTop (the scroll).
void VistaArm_Ferri(platform::PictureBox& pic, TraveArmature& t, const std::vector<std::string>& nomi);

// The elevation and every bar and block through the shared painter; then the picture is saved
// as a bitmap at `file_bmp` (none when empty). False when the bitmap could not be written.
bool RidisegnaFerri(platform::PictureBox& pic, TraveArmature& t, const std::vector<std::string>& nomi,
                    const std::string& file_bmp);

// Which delete buttons of the reinforcement toolbar can be used: 21 (the selection), 22 (every
// block), 23 (every bar), 24 (both).
struct PulsantiElimina {
    bool selezione = false, staffe = false, longitudinali = false, tutto = false;
};
PulsantiElimina StatoPulsantiElimina(const StatoArmature& a);

// The cross-section of span `campata` (0 the left cantilever, n + 1 the right one) with the
// bars whose section slots SezionePuntatore filled; with `doppia` the cantilever bars show in
// the top layer as well. Returns the picture's scale (units per pixel).
double VistaArm_Sez(platform::PictureBox& pic, const StatoArmature& a, const TraveArmature& t, int campata,
                    bool doppia);

// The header of the section picture: "Sezione Corrente " and the span's name.
std::string TitoloSezione(int campata, int n);

}  // namespace dunor
