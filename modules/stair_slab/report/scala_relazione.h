#pragma once
// The calculation reports of the inclined-slab stair: the limit-state report (its opening and
// chapter 1, then the verification chapter, the bill of materials and the signature) and the
// allowable-stress report, written into the window's report box and saved as rich text in the
// project's "\Doc" folder, on the chapters of scala_capitoli.h.
//
// They run after the checks of the bars as placed, from the run's records, the bar table and the
// context alone. A report that cannot be completed or saved leaves no file behind and says so.
#include "modules/stair_slab/report/scala_capitoli.h"

namespace dunor {

// The bill's concrete: the section of the stair along its length (slab, the two support beams
// below it, the steps as triangles, less the knee corrections) [m²], the volume over the
// flight's width less the hollow blocks [m³].
struct ComputoScala {
    double Area = 0;
    double Volume = 0;
    double VolumeLaterizi = 0;  // deducted
};
ComputoScala ComputoMaterialiScala(const DatiScala& d, double AngoloRampa, double NumLaterizi, double Lateriz);

// The steel ratio by weight [%] and per concrete volume [kg/m³]; not a number without a volume.
double PercentualeArmaturaScala(double PesoFerri, double Volume, double PesoSpecCls);
double IncidenzaArmaturaScala(double PesoFerri, double Volume);

EsitoRelazione CreaFileRTF_SL(platform::RichTextBox& box, const ContestoRelazioneScala& c);
EsitoRelazione CreaFileRTF_TA(platform::RichTextBox& box, const ContestoRelazioneScala& c);
// The report of the run's method (1 limit states, else allowable stresses): what the re-check of
// the edited bars calls last, with its checks in c.Verifiche.
EsitoRelazione CreaFileRTF(platform::RichTextBox& box, const ContestoRelazioneScala& c);

}  // namespace dunor
