#pragma once
// The construction sheet of the knee-beam stair, drawn in one pass through the shared
// primitives (so the screen with its display list, the printer and the DXF file get the same
// sheet): the moment envelope with the resisting moment of the placed bars and the shear
// envelope on their axes, the title block with the scales, the stirrup blocks painted on the
// elevation and the bars painted one under another below it, with the weight of the steel, and
// the dashed support axes down through them. The sheet stands at the editor's abscissas (the left support axis at OrigineArm[1]), where the bars are
// stored, so a bar ending on a support ends on the sheet's axis.
#include <optional>
#include <string>
#include <vector>

#include "common/bars/posa_etichette.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/stair_knee_beam/analysis/scalag_risultati.h"
#include "modules/stair_knee_beam/drawings/scalag_etichette_tavola.h"
#include "modules/stair_knee_beam/drawings/scalag_misure_tavola.h"
#include "modules/stair_knee_beam/drawings/scalag_elevazione.h"
#include "modules/stair_knee_beam/drawings/scalag_pianerottolo.h"
#include "modules/stair_knee_beam/drawings/scalag_pianta.h"
#include "modules/stair_knee_beam/drawings/scalag_strisce.h"
#include "modules/stair_knee_beam/drawings/scalag_testate.h"
#include "modules/stair_knee_beam/drawings/scalag_resistenti.h"
#include "modules/stair_knee_beam/reinforcement/scalag_leggi_ferro.h"
#include "modules/stair_knee_beam/reinforcement/scalag_stringhe.h"
#include "platform/draw/surface.h"

namespace dunor {

// The scale of a diagram on the sheet (value per drawing unit): v = |max| rounded (halves to
// even), divided by 100 and truncated; the next multiple of 50 strictly above v; 0 becomes 10.
// 4949 → 50, 5000 → 100.
int ScalaTavolaSG(double massimo);

// One stirrup's cut length as the sheet weighs it, when the editor has stored none: 2 legs
// 2D + 2(B − 2c) + 2a; 4 legs (two stirrups) (4/3)D + 2(B − 2c) + 2a when H ≥ B, else
// 2D + (4/3)(B − 2c) + 2a (a the hook length LancStaf).
double LunghezzaStaffaSG(const TelaioArmaturaSG& t, int bracci, double lancio);

// What the sheet is drawn from.
struct TavolaScalaG {
    const RisultatiScalaG* Risultati = nullptr;
    StatoArmature* Armature = nullptr;
    EditorSG* Editor = nullptr;
    const TelaioArmaturaSG* Telaio = nullptr;
    // The frames by which the sheet places the labels the builder placed as the reference picture
    // has them (scalag_etichette_tavola.h); none: the labels where the records hold them.
    const TelaiEtichetteSG* TelaiEtichette = nullptr;
    ParametriResistentiSG Parametri;    // of the resisting moment
    const StringheFerriSG* Stringhe = nullptr;  // the bar strings as the re-check rebuilt them
    platform::Surface* PicArm6 = nullptr;       // the bar painter's editor picture
    const DatiScalaG* Dati = nullptr;  // the run's input: the sheet's pieces beside the knee beam
    double AltTitolo = 20, AltTesto = 12, AltQuote = 10;
    double MargineDis = 25;
    double RaggioUncino = 0;  // hooks of the pieces; 0: 2.5 diameters of the main bars
    double CodaUncino = 5;
    double AncorUncino = 8;
    double Lateriz = 25;      // a hollow block's length
    std::string UMForza = "[kg";
};

// What the pass found.
struct EsitoTavolaSG {
    int SM = 10, ST = 10;
    double X0 = 0, Y0 = 0, YT = 0;  // the left support axis; the moment and shear axes
    double DistanzaSezAA = 0, YRifFerriEsecutivo = 0;
    double PesoTotaleFerri = 0;     // kg, the whole sheet
    MisureTavolaScalaG Misure;      // what the pieces measured, for the reports
    // Each piece's own measures and where the pass placed it.
    MisureElevazioneSG Elevazione;
    MisurePiantaSezioniSG PiantaSezioni;
    MisureSezionePianerottoloSG SezionePianerottolo;
    MisureStrisceSG Strisce;
    MisureTestateSG Testate;
    double XPianerottolo = 0, YPianerottolo = 0, XGradino = 0, YGradino = 0, XStriscia = 0, YStriscia = 0;
    // What each part covers on the sheet (every stroke and text it drew): the elevation with its
    // title and the stirrup blocks painted on it; each bar of the schedule, in record order, one
    // under another below the elevation; the other pieces (the two diagrams, the title block,
    // the plan with its sections, the landing section, the step and landings strip with their
    // titles, the head beams), those the pass drew.
    std::optional<Riquadro> RiquadroElevazione;
    std::vector<Riquadro> RiquadriFerri;
    std::vector<Riquadro> RiquadriPezzi;
    std::string avviso;             // records that could not be painted ("" none)
};

// The pass on Picture1 (cleared first, its start scale set), with the moment axis at the origin
// the view set-up saved, its texts kept apart as on the other sheets (posa_etichette.h). Sets Armature.PesoTotaleFerri. Nothing accumulates across passes.
EsitoTavolaSG Esegui_Dis_e_DxfSG(const TavolaScalaG& tv, platform::Surface& Picture1);

}  // namespace dunor
