#pragma once
// The sketch of the slab opening that the main window's preview shows while the user types: the
// slab's clear span and edge-beam outline, the opening in its shape, the joist direction, the
// cross-sections of the four edge beams and of two joist spacings of the slab, magnified; the
// length being edited is drawn over it in light red. Straight lines only, drawn on the surface
// it is given from the data alone; nothing is kept between calls.
#include <array>

#include "modules/slab_opening/analysis/foro_dati.h"
#include "platform/draw/surface.h"

namespace dunor {

// Fixed sizes: the magnification of the sections, the gap between the edge-beam sections (in
// section units), the margin and the offset of a highlight from what it marks.
inline constexpr double kScalaSezioniForo = 5;
inline constexpr double kDistaccoSezioniForo = 15;
inline constexpr double kMargineAnteprimaForo = 50;
inline constexpr double kScostamentoEvidenzaForo = 25;

// What the preview leaves besides the picture.
struct EsitoAnteprimaForo {
    bool disegnata = false;
    double Hn = 0, Wn = 0;  // height and width the drawing needs
    double Lato = 0;        // side of the square scale
    double XOrigine = 0, YOrigine = 0;
    double x0 = 0, y0 = 0;  // inner corner of the left and lower edge beams
    double YRifDis = 0;     // base line of the slab section
    // The opening's corners: lower left, upper left, upper right, lower right, from the inner
    // faces of the left and lower beams.
    std::array<double, 4> XVerticiForo{}, YVerticiForo{};
    int frecce = 0;  // joist arrows drawn
};

// The needs and the scale alone, as the preview takes them.
EsitoAnteprimaForo MisureAnteprimaForo(const DatiForo& d);

// Clears the picture; when `attiva` (the main window's preview switch) is on, sets its square
// scale and draws the sketch, then the highlight of box `evidenza` (-1 none). `lateriz` is the
// module option of the same name (the blocks' width beside the opening).
EsitoAnteprimaForo DisegnaAnteprimaForo(platform::Surface& pic, const DatiForo& d, double lateriz, bool attiva,
                                        int evidenza = -1);

}  // namespace dunor
