#include "modules/stair_slab/analysis/scala_dati.h"

namespace dunor {

double& ValoreCampoScala(DatiScala& d, int i) { return ValoreDellaCasella(kCampiCaselleScala, d, i); }
double ValoreCampoScala(const DatiScala& d, int i) { return ValoreDellaCasella(kCampiCaselleScala, d, i); }

}  // namespace dunor
