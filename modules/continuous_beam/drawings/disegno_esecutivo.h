#pragma once
// The construction drawing of the continuous beam: one sheet with the design moment envelope and
// the resisting moment of the bars, the shear diagrams, the elevation with its columns and bars
// in place, the cross-sections of every span and cantilever with the stirrup schedule, and the
// bar schedule (every bar and stirrup block once more, detached, crossed by the dashed support
// axes), whose weight the report prints.
//
// One routine, EseguiTavola, draws the sheet through the shared primitives, so the screen pass
// (display list), the printer and the DXF file get the same drawing; the passes only set the
// flags. Every part of the sheet stands at the bar editor's abscissas (support k at XA[k]), where
// the bars are stored, and the sheet is always drawn from the origin that the view set-up saved
// (YOrigineSalv), whichever pass draws it. It reads the run's results, which already hold the
// design values of the loads, and switches nothing: a pass leaves the beam's loads as it found
// them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/bars/computo_ferri.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/finestra_disegno.h"
#include "common/drawing/tavola_trave.h"
#include "common/drawing/vista_tavola.h"
#include "common/bars/posa_etichette.h"
#include "modules/continuous_beam/reinforcement/trave_armature.h"
#include "modules/continuous_beam/analysis/trave_con_risultati.h"
#include "platform/draw/printer.h"
#include "platform/draw/surface.h"

namespace platform {
class Control;
class Form;
class PictureBox;
}  // namespace platform

namespace dunor {

// ---- plain rules of the sheet ------------------------------------------------------------------

// The diagram scales are ScalaMomentiTavola and ScalaTagliTavola (diagrammi.h), the bar count of
// a bar text ContaFerri, the sections' placement SezioneSullaTrave (sezione_trave.h).

// The weights of the bar schedule are PesoFerroTavola, PesoBloccoTavola and PesoTotaleFerri
// (common/bars/computo_ferri.h).

// The title block left of the moment axis: "TRAVE CONTINUA  " at X0 − LS − 17.6 h, then the
// three scale notes each 1.5 h below the one before (TitoloTavola of common/drawing/tavola_trave.h).
std::vector<TestoTavola> TitoloTavola(double X0, double LS, double Y0, double h, int SM, int SF,
                                      std::string_view UMForza);

// ---- the sheet ----------------------------------------------------------------------------------

// What the sheet draws from.
struct TavolaTrave {
    const TraveArmature* Trave = nullptr;        // editor abscissas, sections, depths per cm
    const RisultatiTrave* Risultati = nullptr;   // maxima, bar texts, the diagrams' analysis
    platform::Control* PicArm6 = nullptr;        // the bar editor picture the bar painter draws on
    platform::Surface* PicArm5 = nullptr;        // the schedule's picture, redrawn by its copy
    // The side bars at the middle of each span and cantilever 0 … n + 1, both faces ("4ø12"), as
    // the re-check found them; where missing, the span's designed side bars (ArmPareteSx).
    std::vector<std::string> FerriParete;
    double AltQuote = 10;                        // height of the dimension texts
    double AltTitolo = 20;                       // height of the title texts
    std::string UMForza = "[kg";
};

// What the last pass of the sheet found.
struct EsitoTavola {
    int SM = 1, SF = 5;                 // moment and shear scales
    double HMax = 0;                    // deepest span
    double Y0 = 0, YT = 0, YRifDis = 0; // moment axis, shear axis, head of the column stubs
    double PesoTotaleFerri = 0;         // kg
    int Sezioni = 0;                    // cross-sections drawn
    int PartiFallite = 0;               // parts skipped by an error (logged)
};

// Draws the sheet on `Picture1` (cleared first) through the shared primitives under the pass flags
// in force, with the moment axis at the origin the view set-up saved: YOrigineSalv is copied into
// YOrigine (and XOrigineSalv into XOrigine) first, so the printer pass draws the sheet where the
// screen and DXF passes do, whatever another view left in YOrigine. Every part is trapped on its own ("02-E.D.D "): a
// failing part is logged and skipped and the sheet goes on. Sets Armature.PesoTotaleFerri.
// The texts are placed first: the sheet is surveyed (RilievoTavola) and every text that would
// overlap another, or a bar dot, moves to its next free row (etichette_tavola.h); the drawing
// pass then writes each text at its place.
EsitoTavola EseguiTavola(const TavolaTrave& t, platform::Surface& Picture1);

// The survey of the sheet: every text in drawing order where its part puts it, with its box
// from the stroke font, and (when asked) the bar dots' boxes and the lines, drawing nothing on
// the outputs and logging nothing (the drawing pass logs). The sheet's state after it is that
// of a pass.
std::vector<TestoFoglio> RilievoTavola(const TavolaTrave& t, std::vector<Riquadro>* punti = nullptr,
                                       std::vector<SegmentoFoglio>* linee = nullptr);

// ---- the three passes ---------------------------------------------------------------------------

// SettaggioVista (common/drawing/vista_tavola.h) applied to the window's controls: the main
// window's option panel (Picture2, when given) hidden, the window's scale top and left 0, Picture1 over the inner area less the two
// scroll bars with its own scale as large as its size, HScroll1 along its bottom and VScroll1
// along its right edge, and the origin kept in Vista.XOrigineSalv, YOrigineSalv. Trapped on its
// own ("02-SV ").
void ApplicaSettaggioVista(platform::Form& finestra, platform::PictureBox& Picture1, platform::Control& HScroll1,
                           platform::Control& VScroll1, platform::Control* Picture2);

// The calculation window as the passes see it: its proportions, the view set-up it applies to
// its controls (and whose origin it keeps in Vista.XOrigineSalv, YOrigineSalv), and the sheet
// it draws (its Esegui_Dis_e_Dxf, which calls EseguiTavola).
struct FinestraTavola : FinestraDisegno {
    std::function<double()> larghezza, altezza;
    std::function<void()> settaggio;   // SettaggioVista applied to the window
    std::function<void()> disegna;     // the window's Esegui_Dis_e_Dxf
    double LarghezzaInterna() const override { return larghezza ? larghezza() : 1; }
    double AltezzaInterna() const override { return altezza ? altezza() : 1; }
    void Esegui_Dis_e_Dxf() override {
        if (disegna) disegna();
    }
};

// The screen pass: PredisposizioneDisegni (common/drawing/vista_tavola.h).

// The printer pass: the sheet on one landscape page at the last zoom (StampaDisegno); the path of
// the page.
std::string StampaTavola(FinestraDisegno& w, platform::Printer& stampante);

}  // namespace dunor
