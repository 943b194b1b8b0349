#pragma once
// The resisting moment of one joist from the bars as laid out (the bar table Ferri) and the
// resisting shear of a metre of slab without shear reinforcement, sampled every centimetre from
// the free end of the left cantilever to the free end of the right one.
//
// Abscissae are those of the picture the curves are drawn on, passed in: the bars are stored in
// the bar editor's abscissae (XAppoggiPicArm6), so the resisting views and the construction
// drawing pass those. Every length in cm; moments kg·m (daN·m) of one joist, shears kg (daN)
// per metre of slab.
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/stato_materiali.h"
#include "common/service/inviluppo_resistente.h"
#include "modules/floor_slab/analysis/solaio_risultati.h"

namespace dunor {

struct SolaioResistente {
    int n = 0;                         // NumCampate
    std::vector<double> XAppoggi;      // 0 … n + 1: start of each part in drawing units
    std::vector<double> Luce;          // 0 … n + 1 (0 and n + 1 the cantilevers, 0 when missing)
    std::vector<double> BaseAppoggio;  // 0 … n + 1, used 1 … n + 1
    double AltezzaSolaio = 0, AltezzaSbalzoSin = 0, AltezzaSbalzoDes = 0;
    double SpessoreSoletta = 0, LarghezzaNervatura = 0, InterasseTravetti = 0;
    double FasciaPiena = 0;
    double AltezzaUtile = 0, AltezzaUtileSbalzoSin = 0, AltezzaUtileSbalzoDes = 0;  // d
    int TipoSezione = 2;               // 1 rectangle, otherwise T
    int MetodoCalcolo = 0;             // 0 allowable stresses, otherwise limit states
    double Copriferro = 0;
    double SigmaFeAmm = 0;             // allowable steel stress (T.A.)
    double TauC0 = 0;                  // allowable shear stress of the concrete (T.A.)
    double TauRd = 0;                  // design shear strength (S.L.)
    MaterialiCalcolo MaterialiProgetto;  // the design constants of the run (S.L. moment)

    double Inizio() const { return XAppoggi.empty() ? 0 : XAppoggi.front(); }
    double Fine() const;  // the free end of the right cantilever (the last support without one)
};

// The slab of a run, in cm, with the supports at XAppoggi (0 … n + 1). The effective depths are
// the design's, or the depth less the cover where the design left none. Empty (n = 0) when the
// run did not succeed or XAppoggi is short.
SolaioResistente SolaioResistenteDa(const RisultatiSolaio& r, const std::vector<double>& XAppoggi);

// The part of the slab at x, parts of zero length skipped, `prima` when none holds it: for the
// moment a support belongs to the part on its left; for the shear to the part on its right.
int CampataMomentoSolaio(const SolaioResistente& s, double x, int prima);
int CampataTaglioSolaio(const SolaioResistente& s, double x, int prima);

// The width of concrete in a metre of slab outside the solid bands: 100 / i joists of rib bw,
// never above the metre itself.
double LarghezzaNervatureMetro(double interasse, double bw);

// Resisting moment of one joist: the top bars (hogging) in Superiore, the bottom ones in
// Inferiore, both 0 at the last abscissa. T.A.: the sum over the groups present of
// As·σ·0.9·(h − c)/100. S.L.: one ultimate analysis per face of the summed area of the groups
// present (the compressed concrete is shared), as a T of the joist spacing, or as the rib's
// rectangle when the neutral axis leaves the flange. A bar's area is that of its label's bar
// string.
InviluppoResistente MomentoResistenteSolaio(const SolaioResistente& s, const StatoArmature& a);

// Resisting shear of the concrete of a metre of slab, the same in both lines, 0 at the last
// abscissa: T.A. 0.9·d·b·τc0, S.L. τRd·k·b·d with k = 1.6 − d/100, at least 1; b is 100 in the
// solid bands beside the supports and LarghezzaNervatureMetro elsewhere.
InviluppoResistente TaglioResistenteSolaio(const SolaioResistente& s);

}  // namespace dunor
