#pragma once
// The design of the inverted beam's bars and stirrups, stage by stage, over the results record
// of a solved beam (RisolviTraveRov: geometry of the working copy in metres, design loads).
// ProgettoArmature runs them in order; a caller may run them one by one.
#include <string>

#include "modules/inverted_beam/analysis/trave_rov_risultati.h"

namespace dunor {

// The design up to the areas and strings at columns and spans; the run then has the sections
// checked and the bar extents found (EstensioniArmatureRov). False, with Messaggio, when no
// stirrup diameter gives a usable spacing: the run then fails.
bool ProgettoArmature(RisultatiTraveRov& r);

void TabellaDiametriRov(RisultatiTraveRov& r);
// The design set at 41 sections of every span of non-zero length (InsiemeProgetto), then its
// extremes (RisultatiProgetto).
void InsiemeProgetto(RisultatiTraveRov& r);
void RisultatiProgetto(RisultatiTraveRov& r);
// Span extremes, required areas, global and column extremes, the main diameters.
void AreeRichieste(RisultatiTraveRov& r);
void DiametroPrincipale(RisultatiTraveRov& r);

// The bar string for the required area R (cm²) in the width W (cm), starting from n0 bars of the
// main diameter and giving up one at a time to the second diameter until the bars fit in one
// layer.
std::string RiempiFerriRov(const RisultatiTraveRov& r, double R, double W, int n0);
// Top, continuous bottom, cantilever and extra bars.
void StringheFerri(RisultatiTraveRov& r);

// The flange moment per metre (kg·m/m) under the pressure p (kg/cm²) for span i.
double MomentoAlaRov(const RisultatiTraveRov& r, double p, int i);
// The stirrup spacing (cm) for the shear V (t) in span i with stirrups of diameter index k, the
// flange moment Mf (kg·m/m) and the required area per metre written into Asw. Spacing the
// shear and the flange require, before the caps, in whole centimetres rounded down.
double PassoRichiestoStaffe(const RisultatiTraveRov& r, double V, int i, int k, double Mf,
                            double& Asw);
// The largest stirrup spacing of span i in whole centimetres: 0.8 d, 30 and 12 main diameters,
// each rounded down so that the spacing never passes the limit.
double PassoMassimoStaffe(const RisultatiTraveRov& r, int i);
// The spacing s capped by PassoMassimoStaffe.
double PassoLimitato(const RisultatiTraveRov& r, double s, int i);
// Stirrups: false, with Messaggio, when no diameter is enough.
bool Staffe(RisultatiTraveRov& r);
void FerriParete(RisultatiTraveRov& r);
void AreeStringhe(RisultatiTraveRov& r);

// How far each bottom bar group runs past the columns.
void EstensioniArmatureRov(RisultatiTraveRov& r);

}  // namespace dunor
