#pragma once
// The lateral cantilever's limit-state calculation report: heading, title, norms, static scheme,
// the materials' laws, the plan picture, chapter 1 (geometry, characteristic and design loads,
// materials), chapter 2 (sbalzo_lat_verifiche_sl.h), chapter 3 (the bill and the steel per
// metre), the verdict, the signature and the save into the project's "\Doc" folder.
#include "modules/lateral_cantilever/report/sbalzo_lat_relazione_comune.h"

namespace dunor {

EsitoRelazione CreaFileRTF_SLSbalzoLat(platform::RichTextBox& box, const ContestoRelazioneSbalzoLat& c);

}  // namespace dunor
