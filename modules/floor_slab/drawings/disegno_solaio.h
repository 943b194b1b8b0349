#pragma once
// The construction drawing of the floor slab: one sheet with the moment envelope and the
// resisting moment of the bars, the bars as laid out in the editor, the longitudinal section
// "Sez. A-A", the title block, the formwork plan "PIANTA CARPENTERIA", the section "Sez. B-B"
// and the cross-section "Sez. C-C  Rapp. 1:20". While it draws it totals the steel of a strip
// one metre wide and the hollow blocks per metre of width, which the report prints.
//
// One routine, EseguiTavolaSolaio, draws the sheet through the shared primitives, so the
// recording pass (display list), the printer and the DXF file get the same drawing; the passes
// only set the flags. Every part stands at the bar editor's abscissae (support k at XA[k]),
// where the bars are stored; a table of the analysis (the depth of the bottom bars by whole
// centimetre) is read through the difference of the two origins.
//
// The geometry of each part is a plain function (geometria_tavola_solaio.h: outlines, dots, block
// groups, dimension points); the routines here only hand it to the primitives.
#include <functional>
#include <string>

#include "common/drawing/finestra_disegno.h"
#include "common/drawing/storia_zoom.h"
#include "common/drawing/vista_tavola.h"
#include "modules/floor_slab/analysis/solaio_risultati.h"
#include "modules/floor_slab/analysis/solaio_totali.h"
#include "modules/floor_slab/drawings/geometria_tavola_solaio.h"
#include "modules/floor_slab/reinforcement/solaio_armature.h"
#include "platform/draw/printer.h"
#include "platform/draw/surface.h"

namespace platform {
class Control;
class Form;
class PictureBox;
}  // namespace platform

namespace dunor {

// What the sheet draws from. The bars are those of the shared bar table (Armature).
struct TavolaSolaio {
    const SolaioArmature* Solaio = nullptr;      // the slab as the editor sees it (cm, XA)
    const RisultatiSolaio* Risultati = nullptr;  // the run (or the re-check): maxima, envelopes
    EditorSolaio* Editor = nullptr;              // the bars' support codes, their label refresh
    platform::Control* PicArm6 = nullptr;        // the bar editor picture the bar painter draws on
    double FasciaPiena = 0;                      // solid band at each support face [cm]
    std::string ArmRipartizione;                 // "ø8/25 cm"
    OpzioniTavolaSolaio Opzioni;                 // text heights, blocks, ribs
    std::string UMForza = "[kg";
};

// What a pass of the sheet found.
struct EsitoTavolaSolaio {
    bool Riuscito = false;          // the pass ran to its end
    ScalaMomentiTavolaSolaio Scala; // s and H
    double XOrigineTavola = 0, YOrigineTavola = 0, YBaseSezioni = 0;
    TotaliDisegnoSolaio Totali;     // Validi when the pass ran to its end
};

// Draws the sheet on Picture1 (cleared first, its window reset) through the shared primitives
// under the pass flags in force, from the origin the view set-up saved. Each part is trapped
// with its tag ("01-E.D.D ", "01-Ca ", "01-SS "): a part that fails is logged with its step and
// ends the pass, whose error then reaches the caller (no pass goes on from a failed part). The
// totals are those of the pass.
EsitoTavolaSolaio EseguiTavolaSolaio(const TavolaSolaio& t, platform::Surface& Picture1);

// ---- the view set-up and the three passes ---------------------------------------------------

// The view set-up (SettaggioVista, common/drawing/vista_tavola.h) applied to the controls: the
// main window's Picture2 and the window's Check_Falde hidden (when given), the window's scale
// top and left 0, Picture1, HScroll1 and VScroll1 placed, the origin kept in Vista.XOrigineSalv,
// YOrigineSalv. Trapped ("01-SV ").
void ApplicaSettaggioVistaSolaio(platform::Form& finestra, platform::PictureBox& Picture1, platform::Control& HScroll1,
                                 platform::Control& VScroll1, platform::Control* Picture2, platform::Control* Check_Falde);

// The recording pass: the view set-up, the origin copied, the zoom history emptied, the sheet
// drawn and recorded in "Data.dis" (made anew), the view fitted to it, and the bitmap saved as
// the project's name with ".bmp" in the working folder's "\Img" (a bitmap that cannot be saved
// is logged, "01-PD "; the drawing and the list stay valid). The zoom history then holds one
// entry, the window the sheet was drawn in. False when the window's Esegui_Dis_e_Dxf failed
// (its error ends it) or its list could not be written: then no "Data.dis" and no bitmap of
// this project are left that look current.
bool PredisposizioneDisegniSolaio(FinestraDisegno& w, platform::Surface& Picture1, const std::function<void()>& settaggio,
                                  StoriaZoom& storia);

// The DXF pass: the view set-up, the origin copied, then the shared export (the file named after
// the project's base name in the working folder's "\Doc", "Creazione del file completata." only
// for a file written, "Impossibile creare il file: …" otherwise). True when the file was written.
bool CreaFileDxfSolaio(FinestraDisegno& w, const std::function<void()>& settaggio,
                       const std::function<void(const std::string&)>& barra_stato = {});

// The printer pass: the sheet on one landscape page at the last zoom; the path of the page.
std::string StampaTavolaSolaio(FinestraDisegno& w, platform::Printer& stampante);

}  // namespace dunor
