#pragma once
// What a press on a rim-beam bar view (5 upper, 6 left, 7 lower, 8 right) picks and keeps: the
// bar rows and stirrup block the view tests, the steel profile's outline, the vertex under the
// pointer, the toolbar buttons the pick leaves usable and the drag's start state. Drawing units
// (cm, Y upwards); the pointer is the position the last move stored.
#include <array>
#include <string_view>
#include <vector>

#include "common/bars/barra_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/slab_opening/reinforcement/foro_file_armatura.h"

namespace dunor {

inline constexpr double kTollSelezioneForo = 6;  // the pick tolerance, times the view's scale

// The bar rows primo … ultimo and the stirrup block of a view; steel rim beams pick no bar
// (rows 1 … 0). The right view's rows end at num_ferri.
struct RigheVistaForo {
    int primo = 1, ultimo = 0, blocco = 0;
};
RigheVistaForo RigheVistaForoDi(const ConteggiFerriForo& c, int num_ferri, int vista, bool acciaio);

// What the profile outlines of the steel views are built from: the views' origins, the
// profiles' widths and depths (upper, left, lower, right), the opening's sides, the profiles'
// covers along X and Y, and the opening's distances from the four edge beams.
struct GeometriaProfiliForo {
    double origine_x_oriz = 0, origine_y_oriz = 0, origine_x_vert = 0, origine_y_vert = 0;
    std::array<double, 4> b{}, h{};
    double luce_foro_x = 0, luce_foro_y = 0, copri_x = 0, copri_y = 0;
    double distanza_sup = 0, xmin = 0, ymin = 0, distanza_des = 0;
};
// The profile's rectangle in a view, and whether it may be picked there (the opening does not
// reach that side's edge beam).
struct ProfiloVistaForo {
    double xL = 0, xR = 0, yB = 0, yT = 0;
    bool selezionabile = false;
};
ProfiloVistaForo ProfiloVistaForoDi(const GeometriaProfiliForo& g, int vista);
// The pointer within the rectangle widened by h on every side, bounds included.
bool SulProfiloForo(const ProfiloVistaForo& p, double x, double y, double h);
// The four corners the pick marks, in its order: (xL, yB), (xR, yB), (xL, yT), (xR, yT).
std::array<std::array<double, 2>, 4> AngoliProfiloForo(const ProfiloVistaForo& p);

// The number of the vertex within toll (unscaled, bounds included) of the pointer among every
// bar's and then every block's vertices, the last hit winning; `prima` without a hit.
int VerticePresoForo(const StatoArmature& a, double x, double y, double toll, int prima);
// The same among the vertices of the selected bar ("Long", FerroSel) or block ("Staf",
// StaffaSel) alone, rows in use only: 0 without a hit. The editor grabs with it, so that a
// vertex of another beam's bar drawn under the pointer grabs nothing.
int VerticePresoSelezioneForo(const StatoArmature& a, double x, double y, double toll);

// The toolbar buttons a press disables, and those the picked kind enables again.
inline constexpr std::array<int, 17> kPulsantiPressioneForo = {3, 5, 6, 8, 9, 10, 12, 13, 15,
                                                               16, 18, 19, 21, 22, 23, 24, 26};
std::vector<int> PulsantiSelezioneForo(std::string_view tipo);

// What button `indice` of this window's reinforcement toolbar does with a selection of kind
// `tipo`: 1 loads and 2 saves the reinforcement file; 8, 9, 10, 15, 16, 18, 19 send their word
// for a bar ("Long") or a block ("Staf") as they have one; 21 "Long_Elimina" and 26
// "Long_Duplica" whatever is selected; 28 the re-check; every other button nothing.
EffettoPulsante EffettoPulsanteBarraForo(int indice, std::string_view tipo);

// The drag's start state of a press: the pointer, copies of the picked bar's or block's
// vertices (1 … 6; index 0 unused, a seventh and beyond left out), the label that moves with
// the pick and the second label of a bar or block. A label pick or none keeps the earlier
// labels' positions.
struct TrascinamentoForo {
    double x = 0, y = 0;
    std::array<double, 7> xv{}, yv{};
    int vertici = 0;
    double x_etichetta = 0, y_etichetta = 0;
    double x_pos = 0, y_pos = 0;
};
TrascinamentoForo InizioTrascinamentoForo(const StatoArmature& a, double x, double y, const TrascinamentoForo& prima);

}  // namespace dunor
