#pragma once
// The resisting moment of the stair's strip from the bars as placed (the bar table Ferri) and the
// resisting shear of the concrete alone, sampled every centimetre from the free end of the left
// cantilever to the free end of the right one.
//
// Abscissae are those of the picture the bars are stored in (the reinforcement view): x0 the
// left cantilever's tip, x1 the left support axis. Moments kg·m (daN·m) and shears kg (daN) of
// the strip: one joist for the lightened slab, the whole flight for the solid slab.
#include "common/bars/tabelle_ferri.h"
#include "common/materials/stato_materiali.h"
#include "common/service/inviluppo_resistente.h"
#include "modules/stair_slab/analysis/scala_analisi.h"

namespace dunor {

struct ScalaResistente {
    double X0 = 0, X1 = 0;          // drawing x of the left tip and of the left support axis
    double LuceSbalzoSx = 0, LuceComplessiva = 0, LuceSbalzoDx = 0;
    double BaseTraveSx = 0, BaseTraveDx = 0;
    double H = 0, Copriferro = 0, AltezzaUtile = 0;
    bool Alleggerito = false;
    double LarghezzaRampa = 0, InterasseTravetti = 0, LarghezzaTravetto = 0, SpessoreSoletta = 0;
    double AngoloRampa = 0;
    double GinocchioSx1 = 0, GinocchioSx2 = 0, GinocchioDx1 = 0, GinocchioDx2 = 0;  // from the left axis
    int MetodoCalcolo = 0;          // 1 limit states
    double SigmaFeAmm = 0, TauC0 = 0, TauRd = 0;
    MaterialiCalcolo MaterialiRun;     // the run's design constants (S.L. moment)
    bool Valida = false;

    double Fine() const { return X1 + LuceComplessiva + LuceSbalzoDx; }
};

// The stair of a run with its left support axis at drawing x `x1`; not Valida after a failed run.
ScalaResistente ScalaResistenteDa(const RisultatiScala& r, const MaterialiCalcolo& m, double x1);

// Where bar i counts at drawing abscissa u: up to two counts (a hairpin over its cantilever
// counts on both faces), each on the top or bottom face with its cover. A shaped bar counts on
// the face it is nearer to, its cover growing past the knee.
struct ContributoFerroScala {
    bool Superiore = false;
    double Copriferro = 0;
};
int ContributiFerroScala(const ScalaResistente& s, const FerriLongTab& f, int i, double u,
                         ContributoFerroScala out[2]);

// The resisting moment: the top bars (hogging) in Superiore, the bottom ones in Inferiore, both 0
// at the last abscissa. S.L.: per abscissa and face one ultimate analysis of the summed area of
// the groups that count there, at their area-weighted cover, on the T's real widths (the joist's
// flange and web) or the flight's rectangle. T.A.: the sum of the groups' As·σ·0.9·(h − c′).
// A group's area is NumFerriGruppo bars of Diametro.
InviluppoResistente MomentoResistenteScala(const ScalaResistente& s, const StatoArmature& a);

// The concrete's resisting shear of the strip, the same above (Superiore) and below: b one web for
// the lightened slab (the joist spacing in the solid zones over the beams), the flight's width
// for the solid slab; T.A. 0.9·d·b·τc0, S.L. d·b·k·τRd with k = 1.6 − d/100 ≥ 1; 0 at the last
// abscissa.
InviluppoResistente TaglioResistenteScala(const ScalaResistente& s);

}  // namespace dunor
