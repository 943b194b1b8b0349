#pragma once
// What both footing reports read, and the quantities they share. The reports are written after
// the re-check of the bars as placed (reinforcement/riesegui_plinto.h): its record holds the
// run's design values and factors, its checks and sums; the characteristic values come from
// the input record. Nothing is divided back by a factor, so two re-checks of the same bars write
// the same report.
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/report/cornice_relazione.h"
#include "common/plinto/analysis/plinto_dati.h"
#include "common/plinto/analysis/plinto_risultati.h"
#include "common/plinto/reinforcement/riesegui_plinto.h"
#include "platform/ui/rich_text_box.h"

namespace dunor {

struct ContestoRelazionePlinto : CorniceRelazione {
    const DatiPlinto* Dati = nullptr;
    const RiverificaPlinto* Riverifica = nullptr;
    const StatoArmature* Armature = nullptr;
    // The window's switches and which soil boxes are in use.
    bool CheckSigTer = false, CheckFalda = false;
    bool PesoTerrenoAttivo = true, PesoSaturoAttivo = true, ModuloEoAttivo = false;  // boxes 20, 21, 24
    // "[t" or "[kN"; from SistemaUniMis when empty.
    std::string UMForzaTon;
};

// The concrete of footing and blinding [m³]: the box up to the step, the prismoidal solid from
// the step to the top (the column enlarged by its kerbs), the blinding: the volume the footing's
// weight is taken from.
double VolumeClsPlinto(const DatiPlinto& d);
// The same for the footing as designed and drawn: a step the design raised to the whole height
// (above 3H/4) leaves no sloped part.
double VolumeClsPlinto(const DatiPlinto& d, const ProgettoPlinto& progetto);

// The report of the run's method: 1 limit states, else allowable stresses. Written into the box
// and saved as "\Doc\<FileRelazione>"; a missing picture is named and the report still saved; a
// failure while writing leaves it unsaved and says so.
EsitoRelazione CreaFileRTF_Plinto(platform::RichTextBox& box, const ContestoRelazionePlinto& c);

}  // namespace dunor
