#pragma once
// The lateral cantilever's allowable-stress calculation report, on the frame of the limit-state
// one: the method, chapter 1 with the allowable stresses, chapter 2 with the stresses of the
// counterweight joists and of the cantilever against them, the induced loads, chapter 3.
#include "modules/lateral_cantilever/report/sbalzo_lat_relazione_comune.h"

namespace dunor {

EsitoRelazione CreaFileRTF_TASbalzoLat(platform::RichTextBox& box, const ContestoRelazioneSbalzoLat& c);

}  // namespace dunor
