#pragma once
// The calculation report of the continuous beam: the limit-state and the allowable-stress
// writers, their numbered tables, and the save into the project's "\Doc" folder.
//
// The writers run after the re-check of the bars as placed, with the run's working copy in
// metres and design values (RisultatiTrave::Trave as a run leaves it), the bar tables Ferri and
// Staffe as the editor left them, the pictures of the views in "\Img" and PesoTotaleFerri of
// the bar schedule. Materials, units, headings and paths come in the context: the writers read
// no program-wide record. The frame (names, heading, lines, signature, save) is the common one.
#include <functional>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/stato_materiali.h"
#include "common/report/cornice_relazione.h"
#include "common/report/tabella_rtf.h"
#include "modules/continuous_beam/analysis/trave_con_risultati.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"

namespace dunor {

struct ContestoRelazione : CorniceRelazione {
    const RisultatiTrave* Risultati = nullptr;
    const StatoArmature* Armature = nullptr;
    int NumSezCampata = 2;         // sections per span of the internal-force tables (ends included)
    int Muratura = 0;              // 1: the beam carries masonry (deflection limit span/500)
    std::string TestoAcciaio;      // the steel grade as its list shows it
    // The second cut length of each stirrup block (1 … NumStaffe); a block without one takes
    // its LunghezzaStaffa.
    std::vector<double> LunghezzaStaffa2;

    // The design's materials: classes, grades, design values and limits as the report prints them.
    MaterialiCalcolo MaterialiProgetto;
};

// Writes the whole report into the box and saves it as "\Doc\<FileRelazione>" of the working
// folder. MetodoCalcolo 1: limit states, else allowable stresses.
EsitoRelazione CreaFileRTF_SL(platform::RichTextBox& box, const ContestoRelazione& c);
EsitoRelazione CreaFileRTF_TA(platform::RichTextBox& box, const ContestoRelazione& c);
EsitoRelazione CreaFileRTF(platform::RichTextBox& box, const ContestoRelazione& c);

// The tables, for the writers and the tests. Each appends at the box's caret and advances the
// table counter (TabellaGeometria restarts it at 1).
class TabelleTrave {
public:
    TabelleTrave(platform::RichTextBox& box, const ContestoRelazione& c);
    int NumTabella = 0;
    // The report's fonts from the context on; the first table writes its signs in "Symbol" for
    // the rest of the report.
    FontRelazione Font;

    void TabellaGeometria();
    // tipo: 'Q' distributed loads, 'F' forces, 'M' couples; versione: 'k' characteristic,
    // 'd' design (limit states), 't' the allowable-stress loads.
    void TabellaCarichi(char tipo, char versione);
    void TabellaSollecitazioni(bool tutte_condizioni);
    void TabellaArmature();
    void TabellaListaFerri();

    // The cell grid of the last table written, for the tests.
    TableCells Ultima{1, 1};
    int UltimeColonne = 0, UltimeRighe = 0;

private:
    // Each table runs under its own log tag: a failure is logged under it with the step reached
    // (2 caption, 3 cells, 4 writing) and the table is written with the cells filled so far.
    void Sotto(const std::string& tag, const std::function<void()>& corpo);
    TableCells& Nuova(int C, int R, const std::string& larghezze);
    void Geometria();
    void Carichi(char tipo, char versione);
    void Sollecitazioni(bool tutte_condizioni);
    void ProspettoArmature();
    void ListaFerri();
    void Didascalia(const std::string& testo);
    void Scrivi(const TableCells& T, int R, int C, const std::string& larghezze);
    platform::RichTextBox& box_;
    const ContestoRelazione& c_;
    struct InCorso {
        TableCells T{1, 1};
        int R = 0, C = 0;
        std::string larghezze;
        bool aperta = false;
    };
    InCorso in_corso_;
    int* passo_ = nullptr;
};

}  // namespace dunor
