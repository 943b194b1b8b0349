#pragma once
// The two stairs' alignment of a bar on the landings and the flight, the same table in both
// windows: "Allinea verticalmente" puts its abscissae on the stretch's ends, the knees and the
// cantilevers' cover, "Allinea orizzontalmente" / "Allinea alla rampa" squares its ordinates on
// the landings and the flight. The geometry comes in the editor's abscissas (cm, y upwards).
#include <string_view>

#include "common/bars/tabelle_ferri.h"

namespace dunor {

struct GeometriaAllineaScala {
    double O = 0, L = 0;               // origin and length of the stretch the command acts in
    double SporgenzaSx = 0, SporgenzaDx = 0;
    double Copriferro = 0;
    double DistanzaArmature = 0;       // D, between the top and the bottom bar lines
    double Dislivello = 0;             // Δ, signed: the right landing above the left one
    double AngoloRampa = 0;            // α [rad], with Δ's sign
    // The knees from the left support axis: on the top bar line (…1) and on the bottom one (…2).
    double GinocchioSx1 = 0, GinocchioDx1 = 0, GinocchioSx2 = 0, GinocchioDx2 = 0;
};

// The abscissae of bar i by its kind; zona (its first two characters) places a straight bar
// ("app_…") on the left side ("C0", "A1") or the right one ("C2", "A2"); any other zone, or a kind
// without a rule, leaves it. The labels follow vertex 1 (vertex 2 for a cantilever's hairpin).
// True when the kind and zone have a rule.
bool AllineaAssiFerroScala(FerriLongTab& f, int i, const GeometriaAllineaScala& g, std::string_view zona);

// The ordinates of bar i by its kind (abscissae kept); the labels of a top bar rising to the
// right landing ("sup_pos", "inf_neg") and the count label of "pie_neg" follow the last vertex.
// True when the kind has a rule.
bool AllineaRampaFerroScala(FerriLongTab& f, int i, const GeometriaAllineaScala& g);

}  // namespace dunor
