#pragma once
// The fixed views of the inverted beam's reinforcement page, each drawn on the surface it is
// given (a picture box of the window, or any surface in the tests): the page layout, the title
// bands of the three palettes, the beam elevation under the bars (with the report's
// longitudinal-section bitmap), the elevation redrawn with every bar and stirrup block (with its
// bitmap), and the cross-section of one span with the bars it cuts.
//
// Units: the run's beam (RisultatiTraveRov::Trave) in centimetres, as a run leaves it. On the elevation and
// on the section a point (X, Y) of the drawing (Y upwards) is plotted at (X, −Y).
#include <string>
#include <vector>

#include "common/bars/eliminazione_ferri.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/contesto_viste.h"
#include "common/drawing/pagina_armature.h"
#include "modules/inverted_beam/analysis/trave_rov_risultati.h"
#include "platform/draw/surface.h"

namespace dunor {

// The page for a window of SW × SH pixels: the six pictures of every beam and the scroll bar
// beside the editor, from the reinforcement toolbar's height and the scroll bar's width.
PaginaArmature LayoutPaginaArmatureRov(double SW, double SH, double altezza_barra, double larghezza_scroll);
// The scroll bar's place beside an editor picture `altezza6` pixels high (each pass of the
// elevation places it again for the height it draws at): w1 the width of PicArm1, h5 the height
// of PicArm5, larghezza6 the width of PicArm6.
RiquadroPx PosizioneVScroll2Rov(double w1, double h5, double larghezza6, double altezza6, double altezza_barra,
                                double larghezza_scroll);

// The titles of the three palette pictures PicArm2, PicArm3, PicArm4 (their bands are drawn by
// IntestazionePalette).
inline constexpr const char* kTitoliPaletteRov[3] = {"Armature Longitudinali", "Ferri di Parete", "Staffe"};

// What the last pass of the elevation leaves for the bar editor and the bar geometry.
struct ElevazioneRov {
    double ScalaPicArm6 = 0;              // drawing units (cm) per pixel
    std::vector<double> XAppoggiPicArm6;  // 0 the left free end, i = 1 … N + 1 column i's axis
    double XAppoggio1PicArm6 = 0;
    double YOriginePicArm6 = 0;           // the line of the column cuts, −60 pixels
};

// The abscissa of column 1 on the elevation: the left cantilever plus 85, brought down by the
// remainder of its whole value divided by 10.
double XPrimoAppoggioRov(double LuceSbalzoSin);

// The elevation without bars. With SezioneLongSalvata false it draws twice: first at 600 ×
// (AltezzaMax + 80) pixels from the top of the drawing (ScaleTop 0, whatever the scroll), titled
// "Sezione longitudinale" and saved as "_SezL.bmp", which sets the flag; then at the picture's
// own size, which it keeps the ScaleTop of (the scroll). With the flag true only the second pass.
// The guide lines below the beam are drawn once, after the last pass. Returns false when the
// bitmap could not be written (the view is drawn all the same); `file_non_scritto` then names it.
bool VistaArm_Ferri(platform::Surface& PicArm6, const RisultatiTraveRov& r, double MargineDis, bool& SezioneLongSalvata,
                    const ContestoViste& c, ElevazioneRov& e, std::string* file_non_scritto = nullptr);

// The elevation, then every bar and block of Armature through the shared painter (each brought
// up to date first by the window's AggiornaValori), then the picture saved as "_Arm.bmp". The
// delete buttons the bars leave usable come back in `pulsanti`. False when "_Arm.bmp" could not
// be written.
bool RidisegnaFerri(platform::Surface& PicArm6, const RisultatiTraveRov& r, double MargineDis, bool& SezioneLongSalvata,
                    const ContestoViste& c, ElevazioneRov& e, PulsantiElimina& pulsanti,
                    std::string* file_non_scritto = nullptr);

// "Sezione Campata 2", "Sezione Sbalzo Sinistro", "Sezione Sbalzo Destro".
std::string TitoloSezioneRov(int campata, int N);

// The cross-section of span `campata` (0 the left cantilever, N + 1 the right one): title band,
// fills of flange, web and blinding layer, outline, size texts and the dots of every bar member
// whose YSezioneFerro is not 999 (side bars also mirrored; with DoppiaPresenza the spring bars
// again at the top cover). `ColoreSezFerro`, by bar row, gives the side bars' colour (the bar's
// ColoreFerro where it has none). Returns ScalaPicArm1; 0, with nothing drawn, for a span
// outside 0 … N + 1.
double VistaArm_Sez(platform::Surface& PicArm1, const RisultatiTraveRov& r, const StatoArmature& a, int campata,
                    bool DoppiaPresenza, const std::vector<int>& ColoreSezFerro = {});

}  // namespace dunor
