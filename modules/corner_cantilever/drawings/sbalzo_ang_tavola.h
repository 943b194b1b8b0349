#pragma once
// The corner cantilever's construction sheet in one pass: the formwork plan of the corner at
// 1:50 (boundary and break lines, edge beams and column, the floor's blocks), the counterweight
// beam's bars in plan with their details beside it, its stirrups, the fan of main bars with its
// leader and label, the distribution bars and the corner square's mesh with their labels, the
// dimensions, the trace of section A-A, the fan-bar schedule, the title, section A-A at 1:20 and
// the stirrup's shape. It draws only through the shared primitives, so one pass serves the
// screen, the display list, the printer and the DXF file; the caller sets the target. Drawing
// units are cm, y upwards; the plan lies left of the origin, the schedule and the section right.
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/cantilevers/tavola/sezione_contrappeso_tavola.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_dati.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_risultati.h"
#include "modules/corner_cantilever/drawings/sbalzo_ang_armatura_pianta.h"
#include "modules/corner_cantilever/drawings/sbalzo_ang_dettagli.h"
#include "modules/corner_cantilever/drawings/sbalzo_ang_tabella_ventaglio.h"

namespace dunor {

struct IngressoTavolaSbalzoAng {
    const DatiSbalzoAng* Dati = nullptr;            // the input as it stood at the run
    const RisultatiSbalzoAng* Risultati = nullptr;  // the re-check's
    const StatoArmature* Armature = nullptr;        // the bars as they stand
    double XOrigine = 0, YOrigine = 0;              // the sheet's origin
    double Lateriz = 0, Cordolo = 0, AncorL = 0;    // the working module options
    double AltTesto = 0, AltTitolo = 0, AltQuote = 0;
};

// What the pass drew, for the tests and the callers.
struct TavolaSbalzoAng {
    double S = 0;                     // the plan square's side, A + 6.1 i
    double XSpigolo = 0, YSpigolo = 0;
    double AltezzaUtileSbalzo = 0, AltezzaUtileSolaio = 0;
    int NumFerriSup = 0, NumFerriInf = 0, NumFerriVentaglio = 0;
    std::vector<DettaglioContrappeso> Dettagli;  // top bars first, then the bottom ones
    std::vector<SegmentoTavolaAng> FerriVentaglio, Staffe, Ripartitori;  // plan coordinates
    RichiamoVentaglio Richiamo;
    int PuntiRipartitori = 0;         // the dots on the distribution bars' marker line
    std::vector<std::string> Etichette;  // the labels of the plan, in drawing order
    TabellaVentaglio Tabella;
    MisureSezioneContrappeso Sezione;
    MisureStaffaContrappeso Staffa;
    double XMinDis = 0, XMaxDis = 0, YMinDis = 0, YMaxDis = 0;  // the extents it reached
    std::string Errore;               // why nothing was drawn ("" when drawn)
};

// The whole sheet; the extents restart at 0 first. Without a run, a joist spacing or fan bars
// to draw it draws nothing and says why in Errore.
TavolaSbalzoAng Esegui_Dis_e_Dxf_SbalzoAng(const IngressoTavolaSbalzoAng& in);

}  // namespace dunor
