#pragma once
// The calculation report of the continuous beam: the limit-state and the allowable-stress
// writers, their numbered tables, and the save into the project's "\Doc" folder.
//
// The writers run after the re-check of the bars as placed, with the run's working copy in
// metres and design values (RisultatiTrave::Trave as a run leaves it), the bar tables Ferri and
// Staffe as the editor left them, the pictures of the views in "\Img" and PesoTotaleFerri of
// the bar schedule. Materials, units, headings and paths come in the context: the writers read
// no program-wide record.
#include <functional>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/stato_materiali.h"
#include "common/report/tabella_rtf.h"
#include "modules/continuous_beam/analysis/trave_con_risultati.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"

namespace dunor {

struct ContestoRelazione {
    const RisultatiTrave* Risultati = nullptr;
    const StatoArmature* Armature = nullptr;
    int NumSezCampata = 2;         // sections per span of the internal-force tables (ends included)
    int Muratura = 0;              // 1: the beam carries masonry (deflection limit span/500)
    std::string TestoAcciaio;      // the steel grade as its list shows it
    // The second cut length of each stirrup block (1 … NumStaffe); a block without one takes
    // its LunghezzaStaffa.
    std::vector<double> LunghezzaStaffa2;
    // The window's left ruler beside the report box (PicLef), on which the writer draws its line;
    // none in the tests that only read the document.
    platform::PictureBox* Righello = nullptr;

    // The design's materials: classes, grades, design values and limits as the report prints them.
    MaterialiCalcolo MaterialiProgetto;
    // The fonts of the signs and Greek letters as the report starts (the user's report settings).
    FontRelazione Font;
    // The user's units: "ST" (kg, t) or "SI" (daN, kN), and the force unit with its bracket ("[kg").
    std::string SistemaUniMis = "ST";
    std::string UMForza;
    // The project: the working folder as the program writes it (pictures in "\Img", the report in
    // "\Doc"), the project file name and its base (the pictures' prefix).
    std::string PercorsoLavori;
    std::string NomeFile = "Senza Nome";
    std::string NomeFileBase = "Senza Nome";
    // The heading: client and designer printed when StampaIntest is 1; the designer's name up to
    // its "-" signs the report. MargineRelazione [twips]: the box's lines wrap that far inside its
    // right edge.
    int StampaIntest = 0;
    std::string Committente, Intestazione;
    int MargineRelazione = 680;
    // The module's title in the report ("TRAVE CONTINUA" when empty).
    std::string TitoloModulo;
};

// What a writer did: the report is current only when Salvata is true.
struct EsitoRelazione {
    bool Salvata = false;
    std::string File;                        // the report file as the program writes it
    // The report's name in "\Doc" ("trave.rtf") when it was saved, empty otherwise: what the
    // program keeps as its current report.
    std::string FileRelazione;
    int Fallimenti = 0;                      // failed checks
    std::vector<std::string> ImmaginiMancanti;  // pictures that could not be inserted
    std::vector<std::string> Messaggi;       // what the window tells the user, in order
    // The fonts as the report left them: its first table turns the mathematical one to "Symbol".
    FontRelazione Font;
};

// "trave.a.trc" gives "trave.a.rtf": only the extension is replaced, so that projects differing
// after their first dot keep their own reports; a name without a dot gets ".rtf".
std::string NomeFileRelazione(const std::string& NomeFile);
// The report of the project: an unsaved one ("Senza Nome") is written under its base name, which
// carries the module's extension ("Senza Nome_trc.rtf"); a saved one's as above.
std::string NomeFileRelazione(const std::string& NomeFile, const std::string& NomeFileBase);

// The date of the signature, "17 dicembre 2026".
std::string DataItaliana(int giorno, int mese, int anno);

// Writes the whole report into the box and saves it as "\Doc\<FileRelazione>" of the working
// folder. MetodoCalcolo 1: limit states, else allowable stresses.
EsitoRelazione CreaFileRTF_SL(platform::RichTextBox& box, const ContestoRelazione& c);
EsitoRelazione CreaFileRTF_TA(platform::RichTextBox& box, const ContestoRelazione& c);
EsitoRelazione CreaFileRTF(platform::RichTextBox& box, const ContestoRelazione& c);

// Shows the writer's messages (save failure, missing pictures, failed checks) in message boxes
// with the window's caption.
void MostraEsitoRelazione(const EsitoRelazione& e, const std::string& titolo);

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

// Leading blanks that right-align a value of `lunghezza` characters in a centred cell:
// B − ((L + m − 1) mod m).
int SpaziAllineamento(int base, int modulo, int lunghezza);

}  // namespace dunor
