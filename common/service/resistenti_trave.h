#pragma once
// The resisting moment and shear of a beam's bars as placed (the bar tables Ferri and Staffe),
// sampled every centimetre from the free end of the left cantilever to the free end of the
// right one, for the continuous beam and the inverted foundation beam.
//
// A bar part, a side bar or a stirrup block covers the abscissa x when X(a) < x <= X(b): it
// counts from just after its start to its end. Bar and block abscissas share the horizontal
// coordinates of XAppoggi (1 drawing unit = 1 cm of beam).
//
// Moments in kg·m (daN·m), shears in kg (daN); every length in cm.
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/stato_materiali.h"
#include "common/service/inviluppo_resistente.h"

namespace dunor {

// The sections of the beam as the envelopes read them, index 0 … n + 1 (cm).
struct SezioneResistente {
    double Luce = 0;                    // 0: the cantilever does not exist
    int Tipo = 1;                       // 1 rectangle, else T
    double BaseAnima = 0, BaseMaggiore = 0, AltezzaAla = 0, AltezzaTotale = 0;
    double AltezzaUtile = 0;            // d
    double AltezzaStaffa = 0;           // depth less twice the cover
};

struct TraveResistente {
    int n = 0;                              // NumCampate
    std::vector<SezioneResistente> Sezioni; // 0 … n + 1
    std::vector<double> XAppoggi;           // 0 … n + 1: start of each span in drawing units
    int MetodoCalcolo = 0;                  // 0 allowable stresses, otherwise limit states
    double Copriferro = 0;                  // cm
    double SigmaFeAmm = 0;                  // allowable stress (T.A.) or Fyd (S.L.)
    double TaglioParete = 0, TaglioSagomati = 0;  // S.L. shares of side and bent bars, 0 … 1
    MaterialiCalcolo MaterialiProgetto;     // the design constants of the run (S.L. moment)
    // The T's flange at the bottom (the inverted foundation beam, "Trov"), else at the top.
    bool AlaInferiore = false;
    // The span of the moments at an interior support: the one on its left (else on its right).
    bool MomentoCampataSinistra = false;

    double Inizio() const { return XAppoggi.at(0); }
    double Fine() const;  // the free end of the right cantilever (the last support without one)
};

// The span containing x for the moments (an interior support takes the span on its right, or on
// its left with MomentoCampataSinistra) and for the shears (the span on its left; the first
// abscissa finds none and keeps `prima`).
int CampataMomento(const TraveResistente& t, double x, int prima);
int CampataTaglio(const TraveResistente& t, double x, int prima);

// Resisting moment: T.A. As·σ·0.9·(H − c)/100 of the covering groups; S.L. one ultimate
// analysis per face of the summed area of the covering groups, in the span's own shape. Both
// lines close at 0 at the free end of the right cantilever.
InviluppoResistente InviluppoMomentoResistente(const TraveResistente& t, const StatoArmature& a);

// Resisting shear of stirrups, side bars and bent parts (concrete not counted).
// T.A.: stirrups σ·0.9·d·Asw·legs/s, side bars σ·2n·A, bent parts σ·√2·0.9·d·nA/AltezzaStaffa.
// S.L.: as T.A. with f = Fyd, side bars f·Ap·0.204 and bent parts by their inclination, each
// capped by the shares TaglioParete and TaglioSagomati.
InviluppoResistente InviluppoTaglioResistente(const TraveResistente& t, const StatoArmature& a);

}  // namespace dunor
