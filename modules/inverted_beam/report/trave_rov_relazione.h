#pragma once
// The calculation report of the inverted foundation beam: the limit-state and the
// allowable-stress writers, on the common report frame (common/report/cornice_relazione.h) and
// the tables of trave_rov_tabelle.h.
#include "modules/inverted_beam/report/trave_rov_tabelle.h"
#include "platform/ui/rich_text_box.h"

namespace dunor {

// Writes the whole report into the box and saves it as "\Doc\<FileRelazione>" of the working
// folder. A missing picture leaves its place empty and is named in a message; a failure while
// writing leaves the report unsaved and says so.
EsitoRelazione CreaFileRTF_SL(platform::RichTextBox& box, const ContestoRelazioneRov& c);
EsitoRelazione CreaFileRTF_TA(platform::RichTextBox& box, const ContestoRelazioneRov& c);
// The run's method chooses: 1 limit states, else allowable stresses.
EsitoRelazione CreaFileRTF(platform::RichTextBox& box, const ContestoRelazioneRov& c);

}  // namespace dunor
