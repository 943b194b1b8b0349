#pragma once
// The reinforcement page the beams share: where its six pictures sit in the window, the five
// separators between them, and the title band of a palette picture.
#include <string_view>
#include <vector>

#include "common/drawing/separatore.h"
#include "platform/draw/surface.h"

namespace dunor {

// The page for a window of SW × SH pixels: PicArm1 … PicArm6 (index 1 … 6; 0 unused) and the
// place of the editor's scroll bar, which each beam sets by its own rule.
struct PaginaArmature {
    RiquadroPx PicArm[7];
    RiquadroPx VScroll2;
};
// The six pictures: the left column of PicArm1 (section) over the three palettes, 199 pixels
// wide, PicArm5 (resisting diagrams) across the top of the right part and PicArm6 (the editor)
// under it, as wide. VScroll2 is left empty.
PaginaArmature RiquadriPaginaArmature(double SW, double SH);

// The page's five separators for a window of SW × SH pixels, from its pictures as placed: w1 and
// h1 the width and height of PicArm1, h5 the height of PicArm5, t3 and t4 the tops of PicArm3 and
// PicArm4. A vertical one right of the left column, one under PicArm5, one under PicArm1 and
// one above each of PicArm3 and PicArm4.
std::vector<SeparatorePx> SeparatoriPagina(double w1, double h1, double h5, double t3, double t4, double SW, double SH);

// The title band of a palette (or of the section picture) on a picture cleared and scaled
// `larghezza` units across (the height in proportion, from the top): returns the top of the
// toolbar below it, 19 pixels down, in the picture's units.
double IntestazionePalette(platform::Surface& pic, std::string_view testo, double larghezza = 150);

}  // namespace dunor
