#pragma once
// The frame every calculation report shares: the project's names and folders, the heading and
// the units it prints, the writer of the report's lines (tab stops, formats, the marked line of
// a failed check, the trapped steps, the pictures from their files), the signature and the save
// into the project's "\Doc" folder, and what a writer tells its window.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/report/testo_relazione.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "runtime/trap.h"

namespace dunor {

// What a report takes of the program's working settings: the units, the project, the heading.
struct CorniceRelazione {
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
    // The module's title in the report (the module's own when empty).
    std::string TitoloModulo;
    // The window's left ruler beside the report box (PicLef), on which the writer draws its line;
    // none in the tests that only read the document.
    platform::PictureBox* Righello = nullptr;
};

// The frame from the program's working settings (units, project, heading, margin) with the title
// of module `modulo`; the caller adds the ruler.
CorniceRelazione CorniceImpostazioni(int modulo);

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

// Shows the writer's messages (save failure, missing pictures, failed checks) in message boxes
// with the window's caption.
void MostraEsitoRelazione(const EsitoRelazione& e, const std::string& titolo);

// Leading blanks that right-align a value of `lunghezza` characters in a centred cell:
// B − ((L + m − 1) mod m).
int SpaziAllineamento(int base, int modulo, int lunghezza);

namespace relazione {

// The ruler line on the report's left ruler.
void RigaRighello(platform::PictureBox& p);

// The lines of one report in its box. The fonts are the writer's tables' (their first table
// turns the mathematical font to "Symbol" for the rest of the report).
class ScrittoreRelazione {
public:
    ScrittoreRelazione(platform::RichTextBox& box, const CorniceRelazione& c, const char* tag);
    virtual ~ScrittoreRelazione() = default;
    ScrittoreRelazione(const ScrittoreRelazione&) = delete;
    ScrittoreRelazione& operator=(const ScrittoreRelazione&) = delete;

    void testo(const std::string& s);
    void acapo(int k);
    // One tab stop at `pixel` of the box (567 twips to 40 pixels).
    void tab(int pixel);
    void grassetto(bool v);
    void corsivo(bool v);
    void dimensione(double pt);
    void centrato();
    void sinistra();
    void pedice(const std::string& s);
    void simbolo(const std::string& s);
    // The offsets of the value columns by unit: stresses, moments, forces ("SI" ten further left).
    int TS() const;
    int TM() const;
    int TV() const;
    std::string Ucm2() const;
    std::string Um() const;
    std::string U() const;
    // A whole number without decimals, any other with one (W2: up to two).
    static std::string W(double v);
    static std::string W2(double v);
    static std::string F(double v, const char* pattern);
    // An input as typed: every decimal it holds, none added ("2,25", "450,5", "3"), so that a
    // report never shows a rounded value where the run used the typed one.
    static std::string D(double v);

    // The check of the next line: a failure is counted (unless conta is false), the comparison
    // sign becomes " > " and the line is bold light red up to fine_riga.
    void verifica(bool fallisce, bool conta = true);
    void fine_riga();
    // One step under the trap: a failure is logged with the writer's tag and the step number,
    // and the report goes on as far as it can, but is not saved (salvataggio).
    void passo(int n, const std::function<void()>& f);
    // The picture "<NomeFileBase><suffisso>" of "\Img" inserted from its file at the caret (the
    // user's clipboard is left alone), no wider than the report's lines and an A4 page's text (a
    // wider one is scaled down whole); a missing one is remembered for the closing message.
    void immagine(const std::string& suffisso);
    // The same for the picture file `percorso` as the program writes it (a shipped one), missing
    // as `nome`; printed at `punti_per_pollice` when given, else at the resolution its file states.
    void immagine_file(const std::string& percorso, const std::string& nome, int punti_per_pollice = 0);
    // An image centred in a paragraph of its own; the text after it goes on from the left.
    void figura(const std::string& suffisso);

    // The box cleared and set up, the heading, the rule and the title "RELAZIONE DI CALCOLO".
    void inizio();
    // The signature, the save and the messages.
    EsitoRelazione chiusura();
    // The save and the messages alone, for a report that writes its own signatures. A report of
    // which a step failed (a step of its own, or one of the routines it called that trap and go
    // on) is not saved and the project's earlier report file goes: it is told as not completed,
    // with the step's cause.
    EsitoRelazione salvataggio();

    platform::RichTextBox& box;
    const CorniceRelazione& cornice;
    std::string segno = " < ";
    int fallimenti = 0;
    std::vector<std::string> mancanti;

protected:
    virtual FontRelazione& font() = 0;

private:
    rt::FailureWatch guasti_;
    const char* tag;
    bool grassetto_ = false, grassetto_prima_ = false, marcato_ = false;
    std::map<std::string, std::string> percorsi_mancanti_;  // where each missing picture was looked for
};

// What a report that could not be completed tells: "La relazione di calcolo non è stata
// completata né salvata:" and its cause.
inline constexpr const char* kRelazioneNonCompletata =
    "La relazione di calcolo non \xC3\xA8 stata completata n\xC3\xA9 salvata:\r\n";

// A report that could not be completed: left unsaved as far as it got, the earlier report file of
// the project removed (it no longer stands for the data) and `messaggio` with the cause said.
EsitoRelazione interrotta(const ScrittoreRelazione& w, const std::string& messaggio, const std::string& causa);

}  // namespace relazione
}  // namespace dunor
