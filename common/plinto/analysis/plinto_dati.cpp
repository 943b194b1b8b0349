#include "common/plinto/analysis/plinto_dati.h"

namespace dunor {

double& ValoreCampoPlinto(DatiPlinto& d, int i) { return ValoreDellaCasella(kCampiCasellePlinto, d, i); }
double ValoreCampoPlinto(const DatiPlinto& d, int i) { return ValoreDellaCasella(kCampiCasellePlinto, d, i); }

}  // namespace dunor
