#pragma once
// The distribution-bar pane (PicArm6): the wall outline split into its four zones (upper stem,
// lower stem, foundation, spur), each filled in its own colour and labelled "Ripartitori:  "
// with the zone's text; the label picked is printed again in light red. The places where the
// texts begin are the hit boxes of the label pick (the rows after the bars).
#include <array>
#include <string>
#include <string_view>

#include "modules/retaining_wall/drawings/sezione_muro.h"
#include "modules/retaining_wall/reinforcement/muro_ferri.h"
#include "platform/draw/surface.h"

namespace dunor {

inline constexpr const char* kTitoloArmRipartizione = "Armatura Ripartizione";
inline constexpr const char* kEtichettaRipartitori = "Ripartitori:  ";

// Labels in the order of the rows after the bars: lower stem ("LabRip1"), upper stem
// ("LabRip2"), foundation ("LabRipFond"), spur ("LabRipDent"); each the value text and the
// point where it begins, in picture units.
using EtichetteRipartitoriMuro = std::array<EtichettaRipartitori, kRigheRipartitori>;

struct MisuraRipartitori {
    ScalaSezione scala;
    double r = 1;          // ScalaVistaRipartizione: units per pixel
    double x0 = 0, y0 = 0;  // lower toe corner of the outline
    bool dente = false;    // the spur's line, fill, dashed line and label
};
MisuraRipartitori MisuraRipartitoriMuro(const DatiMuro& d, int larghezza_px, int altezza_px);

// Paints PicArm6 for the wall and the four texts (lower stem, upper stem, foundation, spur, as
// the ".arm" keeps them); `etichette` takes the new label places (the spur's only when the spur
// is drawn) and the table's label rows are set from them, Y upwards as the pick reads them. Leaves PicDisegno on the picture,
// its fore colour black and its font size 8.25. Returns ScalaVistaRipartizione.
double Vista_ArmRipartizione(platform::Surface& PicArm6, const SezioneMuroIngresso& s,
                             const std::array<std::string, 4>& testi, std::string_view TipoSelezione,
                             EtichetteRipartitoriMuro& etichette);

}  // namespace dunor
