#include "modules/stair_knee_beam/analysis/scalag_dati.h"

namespace dunor {

double* ValoreCampoScalaG(DatiScalaG& d, int i) { return CampoDellaCasella(kCampiCaselleScalaG, d, i); }
const double* ValoreCampoScalaG(const DatiScalaG& d, int i) { return CampoDellaCasella(kCampiCaselleScalaG, d, i); }

}  // namespace dunor
