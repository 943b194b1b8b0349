#pragma once
// The fixed views of the knee-beam stair's reinforcement page, each drawn on the surface it is
// given: the layout of the six pictures, the palettes' title bands and the buttons the flight's
// direction leaves usable, the knee beam's outline under the bars (columns with their break
// symbols, support numbers, dimension lines, guide lines), the cross-section of a stretch, and
// the view redrawn with every bar and block and saved as the report's "_Arm.bmp".
//
// View coordinates as the bar records': one unit a centimetre, y upwards, drawn at (x, −y).
#include <array>
#include <string>

#include "common/bars/eliminazione_ferri.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/contesto_viste.h"
#include "common/drawing/pagina_armature.h"
#include "modules/stair_knee_beam/drawings/scalag_ferro.h"
#include "modules/stair_knee_beam/reinforcement/scalag_leggi_ferro.h"
#include "platform/draw/surface.h"

namespace dunor {

// The page for a window of SW × SH pixels (the left column 199 wide: the section over the three
// palettes; PicArm5 across the top of the rest, PicArm6 as wide under it) and the editor's
// scroll bar beside PicArm6, from the reinforcement toolbar's height.
PaginaArmature LayoutPaginaArmatureSG(double SW, double SH, double altezza_barra, double larghezza_scroll);

inline constexpr const char* kTitoliPaletteSG[3] = {"Armature Longitudinali", "Ferri di Parete", "Staffe"};
// The captions of Toolbar1's ten buttons, and which are usable for the flight's direction: the
// rising kinds (buttons 3, 5, 6) while Δ ≥ 0, the falling ones (4, 7, 8) while Δ < 0.
inline constexpr const char* kPulsantiSagomatiSG[10] = {
    "Spezzone superiore", "Spezzone inferiore", "Piegato",   "Piegato", "Superiore",
    "Inferiore",          "Superiore",          "Inferiore", "Molla sbalzo sinistro", "Molla sbalzo destro"};
std::array<bool, 10> PulsantiSagomatiSG(double dislivello);

// The outline of PicArm6: its scale (the beam + 170 across, the height in proportion, ScaleTop
// kept for the scroll), the frame of t laid out again for the picture's size (TelaioPicArm6SG), the knee beam in
// elevation, the columns, the support numbers, the dimension lines and the guide lines.
void VistaArm_FerriSG(platform::Surface& PicArm6, TelaioArmaturaSG& t);

// "Sezione Sbalzo Sinistro", "Sezione Campata ", "Sezione Sbalzo Destro".
std::string TitoloSezioneSG(int tratto);
// The cross-section in PicArm1: title band, the section B × H with its sizes, and the dot of
// every bar member whose YSezioneFerro is not 999 (side bars mirrored on the other face; with
// `doppia` the hairpins again on the top bar line), the selected bar in light red. Returns
// ScalaPicArm1 (0 when the section has no depth: nothing but the title is drawn).
double VistaArm_SezSG(platform::Surface& PicArm1, const TelaioArmaturaSG& t, const StatoArmature& a, int tratto,
                      bool doppia);

// Every bar's cross-section slot free (YSezioneFerro 999): a run's section shows no dots until
// one is computed at the cursor.
void LiberaSezioniSG(StatoArmature& a);

// The view redrawn: outline, every bar and block (the records that cannot be drawn named in
// status panel 4, in `avvisi`), the delete buttons the tables leave usable, and the picture saved
// as "_Arm.bmp" in c's folder. False when the bitmap could not be written (the view is drawn).
struct EsitoRidisegnoSG {
    bool salvata = true;
    std::string avvisi;
    PulsantiElimina pulsanti;
    std::string tooltip10;  // "Allinea orizzontalmente..." or "Allinea alla rampa..."
};
EsitoRidisegnoSG RidisegnaFerriSG(platform::Surface& PicArm6, TelaioArmaturaSG& t, StatoArmature& a, EditorSG& e,
                                  const ContestoViste& c);

}  // namespace dunor
