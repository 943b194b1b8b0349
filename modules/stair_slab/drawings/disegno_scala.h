#pragma once
// The construction sheet of the inclined-slab stair: the moment diagram with the resisting moment
// of the placed bars, the shear diagram, the bar schedule, the dashed support axes, the
// longitudinal section with its bars, dots, labels and dimensions, the title block, the plan
// "PIANTA", and the cross-section block (the solid slab's transverse section, or the lightened
// slab's formwork plan "CARPENTERIA" with sections B-B and C-C). One routine draws it through
// the shared primitives, so the recording pass, the printer and the DXF file get the same sheet;
// it totals the steel, the hollow blocks and the distribution dots that the report prints.
//
// The sheet stands at the bar editor's abscissae (the left support axis at OrigineArm[1]), where
// the bars of the schedule are stored, so the schedule lines up with the section.
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/stato_materiali.h"
#include "modules/stair_slab/analysis/scala_analisi.h"
#include "modules/stair_slab/drawings/geometria_tavola_scala.h"
#include "modules/stair_slab/drawings/posizioni_tavola_scala.h"
#include "modules/stair_slab/reinforcement/predisposizione_ferri_scala.h"
#include "platform/draw/surface.h"

namespace platform {
class Control;
}  // namespace platform

namespace dunor {

// What the sheet is drawn from.
struct TavolaScala {
    const RisultatiScala* Risultati = nullptr;  // the run, its design holding the re-check's descriptions
    const DatiScala* Dati = nullptr;            // the input as typed (a cantilever within half its beam kept)
    StatoArmature* Armature = nullptr;          // the bar table and the re-check's section table
    const VistaArmScala* Vista = nullptr;       // the editor's frame (origins, scale)
    MaterialiCalcolo Materiali;                 // the run's design constants (resisting moment)
    platform::Control* PicArm6 = nullptr;       // the bar painter's editor picture
    double AltTitolo = 20, AltTesto = 10, AltQuote = 10;
    double Lateriz = 25;                        // a block's length along the joists
    std::string UMForza = "[kg";
};

// What the report reads of the last pass; Validi only for a pass that ran to its end.
struct TotaliDisegnoScala {
    bool Validi = false;
    double PesoTotaleFerri = 0;                // kg: the bars of the whole flight, distribution, edge and rib bars
    double NumLaterizi = 0;                    // hollow blocks
    int NumRipartitori = 0;                    // distribution dots of section A-A
    double LarghezzaTravettoRipartizione = 0;  // the rib (0 none)
    double PesoFerriPrincipali = 0;            // kg of the bar table, times the joists
};

struct EsitoTavolaScala {
    GeometriaTavolaScala Geometria;
    PosizioniTavola Posizioni;
    CarpenteriaScala Carpenteria;
    TotaliDisegnoScala Totali;
};

// The stair as the sheet reads it, from the run and the input as typed, at the left support
// axis x0 and the moment axis y0.
GeometriaTavolaScala GeometriaTavolaDaCalcolo(const RisultatiScala& r, const DatiScala& tipizzati, double x0, double y0,
                                              double alt_titolo, double alt_testo, double alt_quote, double lateriz);

// The pass on Picture1 (cleared first, its start scale set), from the origin the view set-up
// saved. A piece that fails is logged with its step ("09-EDD cl: n") and ends the pass, whose
// error reaches the caller: no totals of a pass that did not end.
EsitoTavolaScala EseguiTavolaScala(const TavolaScala& t, platform::Surface& Picture1);

}  // namespace dunor
