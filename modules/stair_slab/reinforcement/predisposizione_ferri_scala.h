#pragma once
// The automatic layout of the stair's bars after a run: the reinforcement view's scale and
// origins, the bar lanes below the outline, then one bar record for each designed string (two
// for a bottom string of two groups) in a fixed order, each built by LeggiFerroScala at its place
// and given the design's count and diameter.
#include <array>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "modules/stair_slab/analysis/scala_analisi.h"
#include "modules/stair_slab/reinforcement/leggi_ferro_scala.h"

namespace dunor {

// The reinforcement view's picture in window units.
inline constexpr double kLarghezzaPicArm6Scala = 820;
inline constexpr double kAltezzaPicArm6Scala = 438.5333;
// The stair's bar table: bars 0 … 30, vertices 1 … 6.
inline constexpr int kMaxFerriScala = 30;

struct VistaArmScala {
    double ScaleWidth = 0, ScaleHeight = 0;
    double ScalaDisegnoArm = 1;  // drawing units per window unit
    double XOrigine = 0, YOrigine = 0;
    double XAppoggioSxArm = 0;
    std::array<double, 3> OrigineArm{}, LuceTratti{};
    // The lanes: y0 … y6 and the support top bars' yS, yD (descending: exchanged).
    std::array<double, 7> Corsia{};
    double CorsiaS = 0, CorsiaD = 0;
    // The measures the layout placed its labels by on the editor's picture, and the same texts'
    // on the reference picture, where the construction sheet places them (0 where unmeasured).
    MisureEtichetteScala Etichette, EtichetteRiferimento;
};

// The scale, the origins and the lanes for the stair of the run on a picture of w × h window units.
VistaArmScala ImpostaVistaArmScala(const DatiScala& d, double w = kLarghezzaPicArm6Scala,
                                   double h = kAltezzaPicArm6Scala);

// The picture's scale width and height for the view: the lanes reach below its height (the last
// one 50 units under it), so the view takes them in, zoomed out alike in both directions.
struct ScalaPicArm6 {
    double Larghezza = 0, Altezza = 0;
};
ScalaPicArm6 ScalaPicArm6Scala(const VistaArmScala& v, double dislivello);

// What LeggiFerroScala reads, from the run and the view; AncorL, FiMinPrinc and TipoEstremi from
// the module's options.
GeometriaFerriScala GeometriaFerriDaCalcolo(const RisultatiScala& r, const VistaArmScala& v, double AncorL,
                                            int FiMinPrinc, int TipoEstremi);

// The developed length of bar i: its legs, LancSin, LancDes and the end legs; TestoFerro from it.
double LunghezzaFerroScala(const FerriLongTab& f, int i);
void AggiornaValoriScala(FerriLongTab& f, int i);

// Empties the bar table (sized for kMaxFerriScala bars) and lays out the designed strings;
// DislivelloScala takes the run's height difference. The number of bars made.
int PredisposizioneFerriScala(StatoArmature& a, const RisultatiScala& r, const VistaArmScala& v,
                              const GeometriaFerriScala& g);

}  // namespace dunor
