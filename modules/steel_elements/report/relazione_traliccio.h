#pragma once
// The calculation report of a solved truss, written into the window's report box over the shared
// frame and saved in the project's "\Doc" folder: the heading, the kind's title, the truss
// picture with its member numbers, the data lines, the reactions, the member tables, the total
// length of the members and the signature.
#include <string>

#include "common/report/cornice_relazione.h"
#include "modules/steel_elements/analysis/traliccio_risultati.h"
#include "platform/ui/rich_text_box.h"

namespace dunor {

// What the report takes besides the solution: the shared frame (units, project, heading) and
// the steel class as chosen, with its allowable stresses [kg/cm²].
struct ContestoRelazioneTraliccio : CorniceRelazione {
    std::string ClasseAcciaio;  // the chosen item of the class list, as it stands
    double TensioneAmm = 0, TensioneAmmTang = 0;
    // The solution's picture was saved in "\\Img"; false when its save failed, so that a picture
    // of an earlier solution left there is not printed as this one's.
    bool SchemaCorrente = true;
};

// The sum of the members' lengths [m].
double LunghezzaTotaleAste(const RisultatiTraliccio& r);

// The report of solution `r` (a successful one; any other writes nothing and says so). The
// members carry no section, so the report prints no steel weight. A missing picture is named in
// the report's messages and every other step is still written and saved.
EsitoRelazione CreaFileRTF_Traliccio(platform::RichTextBox& box, const ContestoRelazioneTraliccio& c,
                                     const RisultatiTraliccio& r);

}  // namespace dunor
