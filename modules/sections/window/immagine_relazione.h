#pragma once
// The picture of the section under the report's title: the view's picture shifted so that the
// section's extremes lie 150 pixels from the left and right edges and 40 from the top and
// bottom; where the shifted view does not cover it, the view as it stands shows.
#include "platform/image.h"

namespace dunor::sez {

struct ImmagineRelazione {
    platform::Image immagine;  // empty when the view or the section has no size
    int DeltaX = 0, DeltaY = 0;  // where the view's top left corner went [pixels]
};

// vista: the view's picture; ScalaSinistra and ScalaAlto: the drawing coordinates of its left
// edge and of its top edge [cm]; s: drawing units a pixel; the section's extremes [cm].
ImmagineRelazione ComponiImmagineRelazione(const platform::Image& vista, double ScalaSinistra, double ScalaAlto,
                                           double s, double XMin, double XMax, double YMin, double YMax);

}  // namespace dunor::sez
