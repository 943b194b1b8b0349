#pragma once
// The stages of a continuous-beam run, in the order the driver calls them, each over the
// results record (whose Trave is the working copy). The views and the tests call MomentoX and
// MomentoMassimo directly; a stage that cannot go on raises an rt::Error or sets the record's
// Messaggio, and the driver then fails the run.
#include <string>
#include <utility>
#include <vector>

#include "modules/continuous_beam/analysis/trave_con_risultati.h"

namespace dunor {

// ---- geometry (lengths in cm on entry) ----
void AscisseDisegno(RisultatiTrave& r);
void Inerzie(RisultatiTrave& r);  // lengths in m

// ---- load conditions and cantilevers ----
// Moments, equivalent loads and shear totals of the cantilevers' rows (lengths in m).
void QSbalziEquivalente(RisultatiTrave& r);
// Loaded spans and cantilever loads of every condition, by Parametri.AnalisiTutteCdC.
void CondizioniDiCarico(RisultatiTrave& r);
// A permanent row (code 1, or 0 read as 1) acts in every condition; a variable row acts where
// the condition loads its span or cantilever i.
bool RigaPermanente(int codice);
bool RigaAgisce(const RisultatiTrave& r, int h, int i, int codice);

// ---- moment distribution ----
struct MomentiIncastro {
    double FL = 0, FR = 0;  // magnitudes, positive for downward loads
};
MomentiIncastro MomentiIncastroPerfetto(const RisultatiTrave& r, int h, int i);
void RigidezzeFlessionali(RisultatiTrave& r);
// Support moments of every condition; false (with Messaggio) when the distribution does not
// settle within its sweeps or meets a value that is not finite.
bool Cross(RisultatiTrave& r);

// ---- internal forces of span i in condition h (m, design values) ----
struct TaglioEstremi {
    double RA = 0, RB = 0;  // left and right reactions, upward positive
};
TaglioEstremi ReazioniCampata(const RisultatiTrave& r, int h, int i);
// Bending moment at x (sagging positive); V the shear there (to the right of a force at x).
// At a couple's abscissa the moment to its left.
double MomentoX(const RisultatiTrave& r, int h, int i, double x, double& V);
// The same with the span's left reaction RA = ReazioniCampata(r, h, i).RA given, for a caller
// that asks many abscissas of one span and condition.
double MomentoX(const RisultatiTrave& r, int h, int i, double x, double& V, double RA);
// The moments of the same span and condition at the abscissas x (in increasing order), each
// the very value MomentoX gives there: for the scans that ask every centimetre, each row taken
// once over the stretch it reaches.
void MomentiCampata(const RisultatiTrave& r, int h, int i, const std::vector<double>& x, std::vector<double>& M);
// The moment where the shear first changes sign from that of the left reaction (at x = 0 when it
// never does), with the two end shears.
double MomentoMassimo(const RisultatiTrave& r, int h, int i, double& VSin, double& VDes);
// The largest moment of the 1 cm scan of the span, both sides of every couple and the points of
// the forces included.
double MomentoMassimoScansione(const RisultatiTrave& r, int h, int i);
// The most negative trough of the same scan inside the span (a sample below both its
// neighbours, the ends excluded: the supports' own moments are the supports' concern); 0 when
// none is negative.
double MomentoMinimoInterno(const RisultatiTrave& r, int h, int i);
void Inviluppi(RisultatiTrave& r);

// ---- design ----
void TabellaDiametri(RisultatiTrave& r);
// The indices of the two main diameters for the bar diameter fi (cm) that fills the width.
std::pair<int, int> CoppiaDiametri(const RisultatiTrave& r, double fi);
// Bar text for the area As within the width Wl (cm), as the design fills it.
std::string RiempiArmatura(const RisultatiTrave& r, double As, double Wl, bool minimo_due);
void ArmatureLongitudinali(RisultatiTrave& r);
bool ArmatureTaglio(RisultatiTrave& r);     // false (with Messaggio) ends the design
void CalcoloFreccia(RisultatiTrave& r);
void RiepilogoArmature(RisultatiTrave& r);
void VerificheSezioni(RisultatiTrave& r);   // ultimate, shear and service checks of the method
void EstensioniArmature(RisultatiTrave& r);

// Simply supported mid-span deflection × EI of one load (kg·m³): a force P at a, a clockwise
// couple m at a, a linear row q1 … q2 from a to b.
double FrecciaForza(double P, double a, double L);
double FrecciaCoppia(double m, double a, double L);
double FrecciaRiga(double q1, double q2, double a, double b, double L);

}  // namespace dunor
