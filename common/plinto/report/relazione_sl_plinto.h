#pragma once
// The footing's limit-state report: title pages, input data and actions (characteristic from the
// input, design values from the run), ultimate and service checks of both directions, punching,
// the soil and the material quantities.
#include "common/plinto/report/relazione_plinto.h"

namespace dunor {

EsitoRelazione CreaFileRTF_SL_Plinto(platform::RichTextBox& box, const ContestoRelazionePlinto& c);

}  // namespace dunor
