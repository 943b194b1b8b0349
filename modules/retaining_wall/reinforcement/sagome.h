#pragma once
// The two bar-shape toolbars of the wall's reinforcement page: which shape a press on a toolbar
// takes, the new bar a shape dropped on the stem or foundation view becomes (with the ends and
// labels of its place in the wall), and the move of a new foundation bar to the end of its group.
#include <string>
#include <string_view>

#include "common/bars/tabelle_ferri.h"
#include "modules/retaining_wall/reinforcement/muro_armature.h"

namespace dunor {

// The shape words of the buttons: Toolbar1 (foundation) and Toolbar2 (stem).
struct SagomaMuro {
    const char* parola;
    const char* tooltip;
};
inline constexpr SagomaMuro kSagomeFondazione[] = {{"dir_sup", "Dritto superiore"}, {"dir_inf", "Dritto inferiore"}};
inline constexpr SagomaMuro kSagomeMensola[] = {{"dir_sin", "Dritto sx"},
                                                {"dir_des", "Dritto dx"},
                                                {"pie_des", "Moncone dx"},
                                                {"DEN_MEN", "Armatura Dente/Mensola aerea"}};

// The button a press takes, the pointer in the toolbar's twips: Toolbar1 (toolbar 1) by y, 0 …
// 735 the first and 736 … 1470 the second; Toolbar2 by x, 0 … 990, … 1980, … 3060, … 3780, a
// boundary going to the lower button. 0 elsewhere.
int PulsanteSagoma(int toolbar, double x_twips, double y_twips);

// What a dropped shape gave: the new bar (0 none) and a message for the user.
struct EsitoSagoma {
    int ferro = 0;
    std::string messaggio;
};

// The pending shape `sagoma` at the snapped pointer (X, Y upwards; y_figura the picture's
// ordinate) on the foundation view (`fondazione`) or the stem view: a bar built in row NumFerri
// + 1 by LeggiFerroMuro with the shape's ends and its label, selected; on the foundation view the
// group one larger (the bar stays last until AggiornaPosizioniMuro). Nothing outside the wall's
// band (stem view) or the foundation's width, for a shape of the other view, for the shelf and
// spur shape without a shelf or a spur; nothing and kFerriEsauriti when NumFerri is already
// max_ferri. With both shelves the shape takes the shelf on the side of the middle line between
// their levels where it was dropped (at the line the higher one).
EsitoSagoma InserisciSagomaMuro(ArmaturaMuro& m, int& NumFerriFondazione, std::string_view sagoma, bool fondazione,
                                double X, double Y, double y_figura, int max_ferri);

// The new foundation bar, last of the table, into place NumFerriFondazione: bars F … N − 1 one
// place on, every member with them (labels and pieces included), each row keeping its position
// number; worked on a copy of the table, no row beyond the bars used. Nothing selected after.
void AggiornaPosizioniMuro(StatoArmature& a, int NumFerriFondazione);

}  // namespace dunor
