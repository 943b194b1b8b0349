#include "modules/lateral_cantilever/analysis/sbalzo_lat_dati.h"

namespace dunor {

double& ValoreCampoSbalzoLat(DatiSbalzoLat& d, int i) { return ValoreDellaCasella(kCampiCaselleSbalzoLat, d, i); }
double ValoreCampoSbalzoLat(const DatiSbalzoLat& d, int i) { return ValoreDellaCasella(kCampiCaselleSbalzoLat, d, i); }

}  // namespace dunor
