#pragma once
// The stages of a slab run, in the order AnalizzaSolaio calls them, each on the results record
// of the run. Declared here for the driver and the tests.
#include "modules/floor_slab/analysis/solaio_risultati.h"

namespace dunor {

// Drawn abscissae of the span starts (cm), the total length and the bottom-bar levels; the
// working copy in cm.
void AscisseDisegno(RisultatiSolaio& r);

// Partial factors, characteristic and design loads, service ratios; then the working copy's
// loads become design values.
void CarichiDiCalcolo(RisultatiSolaio& r);

// The joist T-section of every span and existing cantilever: area of one joist and second
// moment per metre of width; the elastic modulus and the flexural stiffness. Copy in metres.
void CalcolaInerzia(RisultatiSolaio& r);

// The n + 1 load conditions: the patterns of the variable load, or n + 1 copies of the full load.
void CondizioniDiCarico(RisultatiSolaio& r);

// Cantilever moments and support moments of every condition by moment distribution. False, with
// Messaggio set, when the distribution fails.
bool MetodoCross(RisultatiSolaio& r);

// Extreme moments, span, support and section envelopes, shears, over every condition.
void Inviluppi(RisultatiSolaio& r);

// Internal forces of span i (1 … n) in condition k at x m from its left support.
double MomentoSezione(const RisultatiSolaio& r, int i, int k, double x);
double TaglioSezione(const RisultatiSolaio& r, int i, int k, double x);

// The largest moment of span i in condition k over the span and where it acts: at the point of
// zero shear when that lies on the span, else at the nearer end.
struct EstremoCampata {
    double X = 0;  // m from the left support, 0 … L
    double M = 0;
};
EstremoCampata MomentoEstremo(const RisultatiSolaio& r, int i, int k);

}  // namespace dunor
