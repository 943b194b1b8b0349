#include "modules/corner_cantilever/analysis/sbalzo_ang_dati.h"

#include <string>

#include "runtime/errors.h"

namespace dunor {

double& ValoreCampoSbalzoAng(DatiSbalzoAng& d, int i) { return ValoreDellaCasella(kCampiCaselleSbalzoAng, d, i); }
double ValoreCampoSbalzoAng(const DatiSbalzoAng& d, int i) { return ValoreDellaCasella(kCampiCaselleSbalzoAng, d, i); }

}  // namespace dunor
