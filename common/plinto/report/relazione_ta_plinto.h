#pragma once
// The footing's allowable-stress report ("Tensioni Ammissibili").
#include "common/plinto/report/relazione_plinto.h"

namespace dunor {

EsitoRelazione CreaFileRTF_TA_Plinto(platform::RichTextBox& box, const ContestoRelazionePlinto& c);

}  // namespace dunor
