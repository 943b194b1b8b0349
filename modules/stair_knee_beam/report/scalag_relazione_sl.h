#pragma once
// The knee-beam stair's limit-state calculation report: the heading, the norm and the static
// scheme, the materials, the load-scheme picture, chapter 1 (the value lines, the geometry and
// load tables of every part), chapter 2 (the internal forces by section, the eight sections'
// checks, the deflection), then the signature and the save into the project's "\Doc" folder.
//
// It runs after "Aggiorna Calcoli" from the run's records, the re-check's sections and the
// context alone. A report that cannot be completed leaves no file behind, is never shown as the
// current one, and says why.
#include <string>
#include <vector>

#include "common/materials/stato_materiali.h"
#include "common/report/cornice_relazione.h"
#include "common/report/tabella_rtf.h"
#include "modules/stair_knee_beam/analysis/scalag_dati.h"
#include "modules/stair_knee_beam/analysis/scalag_risultati.h"
#include "modules/stair_knee_beam/drawings/scalag_misure_tavola.h"
#include "modules/stair_knee_beam/reinforcement/scalag_riesegui.h"
#include "modules/stair_knee_beam/report/scalag_computo.h"
#include "modules/stair_knee_beam/report/scalag_distinta.h"
#include "platform/ui/rich_text_box.h"

namespace dunor {

struct ContestoRelazioneSG : CorniceRelazione {
    // The input the run took (the window's record of its last good run) and the run itself.
    const DatiScalaG* Dati = nullptr;
    const RisultatiScalaG* Risultati = nullptr;
    // The sections checked with the bars as placed ("Aggiorna Calcoli"); none, the design's.
    const SezioniGinocchioScalaG* Sezioni = nullptr;
    // The re-check of the bars as placed: its bar strings and zone stirrups (none: the
    // design's), and the bar tables the bill lists.
    const RiesameScalaG* Riesame = nullptr;
    const StatoArmature* Armature = nullptr;
    // What the construction sheet measured (lengths, counts, the steel total); before any sheet
    // (Preparata false) the bill says so instead of printing zeros.
    MisureTavolaScalaG Misure;
    // The program's materials the run was checked with (factors, strains, limits, names), the
    // steel grade as the list shows it and the hollow block's length [cm].
    MaterialiCalcolo MaterialiRun;
    std::string TestoAcciaio;
    double Lateriz = 25;
    // The module options the tables read.
    int NumSezCampata = 10;
    int VincoliMf = 0, VincoliMt = 0;
    // The base tab position of the value lines [box units].
    int TabValori = 500;
};

// The torques at the knee beam's ends that the head beams and the landing take [force·m]: by
// VincoliMt from the flexible and rigid landings' arrays, else from their mean. An index past an
// array reads 0.
struct MomentiEstremiSG {
    double TestataSx = 0, TestataDx = 0, GinocchioSx = 0, GinocchioDx = 0, Pianerottolo = 0;
};
MomentiEstremiSG MomentiEstremiSGDa(const TorsioneGinocchioScalaG& t, int VincoliMt, double LuceSbalzoSx,
                                    double LucePianerottoloSx, double LuceRampa, double LucePianerottoloDx,
                                    double LuceSbalzoDx);

// What the writer did besides the document: every table in order (for the tests and the bench).
struct TabellaScrittaSG {
    std::string Didascalia;
    int Righe = 0, Colonne = 0;
    TableCells Celle{1, 1};
};
struct RelazioneSLSG {
    EsitoRelazione Esito;
    std::vector<TabellaScrittaSG> Tabelle;
    MomentiEstremiSG Momenti;
    DistintaSG Distinta;  // the bill's rows and totals as printed
    ComputoSG Computo;    // the concrete of two flights and two landings
};

// The limit-state report into `box`, saved as "\Doc\<project>.rtf". A run that is not a good
// limit-state one, or a step that fails, leaves no report file and says "La relazione non è
// stata creata: <motivo>."; a missing picture is named after the save and the rest written.
RelazioneSLSG CreaFileRTF_SL_SG(platform::RichTextBox& box, const ContestoRelazioneSG& c);

}  // namespace dunor
