#pragma once
// The calculation-window contract: every calculation module is one window, a child of the main
// window, which the main window and the shared routines drive through these members without
// knowing the module's data. Commands travel as text: the caller puts a command word into the
// window's Tag and calls CosaFare.
//
// The members some windows lack are interfaces of their own (ConOpzioneMetodo …): a window
// inherits those it has, and a caller asks ha() before it calls one, so a window is never asked
// for a member it lacks. The controls the callers use (RTBox, SSTab1, PicTop, PicLef, Picture1,
// chkSnap) are found by name on the window; a window without one of them is a platform::MissingControl
// naming the window and the control when a caller looks for it.
//
// Every calculation window is also the FinestraDisegno that the zoom, the drawing printout and
// the DXF export take: its inner proportions are those of its own scale.
//
// Reading is split from showing, so that a project or defaults file is read whole before
// anything changes: LetturaDati reads the data lines into the window's own data, MostraDati puts
// them into its controls.
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "common/drawing/finestra_disegno.h"
#include "common/risultati_modulo.h"
#include "common/stato_metodo.h"
#include "common/stato_opzioni.h"
#include "common/util/limiti_opzioni.h"
#include "runtime/numbers.h"
#include "runtime/text_file.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/services.h"

namespace dunor {

class FinestraCalcolo;

// The question of ChiediSalvataggioFinestra over bars edited since they were laid out, loaded or
// saved: "Salvare le modifiche all'armatura?" with Sì, No and Annulla under the window's caption;
// Sì saves them through `salva`. True when the window may go on: No, or Sì and a save that worked.
bool ChiediSalvataggioArmatura(FinestraCalcolo& w, const std::function<bool()>& salva);

enum class Membro {
    OpzioneMetodo,
    OpzioneTensioni,
    OpzioneCarichi,
    AnalisiCarichi,
    Anteprima,
    Disabilita_Tasti,
    AggiornaValori,
    SalvaConfigFerri,
};

class ConOpzioneMetodo {
public:
    virtual ~ConOpzioneMetodo() = default;
    virtual void OpzioneMetodo() = 0;  // after MetodoCalcolo changed
};
class ConOpzioneTensioni {
public:
    virtual ~ConOpzioneTensioni() = default;
    virtual void OpzioneTensioni() = 0;  // after ModoTensioni changed
};
class ConOpzioneCarichi {
public:
    virtual ~ConOpzioneCarichi() = default;
    virtual void OpzioneCarichi() = 0;  // after ModoCarichi changed
};
class ConAnalisiCarichi {
public:
    virtual ~ConAnalisiCarichi() = default;
    // The argument of ArgomentiAnalisiCarichi: "" (none), "Ramp", "Pian", "Forza" or "1".
    virtual void AnalisiCarichi(const std::string& argomento) = 0;
};
class ConAnteprima {
public:
    virtual ~ConAnteprima() = default;
    virtual void Anteprima() = 0;  // draws the preview into the main window's Picture3
};
// The preview of a window that marks in it what is being edited (a box, a grid): Anteprima(k)
// draws it marking k, and Anteprima() marks `Nessuno`, the window's own "nothing". A window
// that declares its Anteprima(int) brings this one's Anteprima() back into view with
// `using ConAnteprimaSegnata<…>::Anteprima`.
template <int Nessuno>
class ConAnteprimaSegnata : public ConAnteprima {
public:
    void Anteprima() override { Anteprima(Nessuno); }
    virtual void Anteprima(int segnato) = 0;
};
class ConDisabilitaTasti {
public:
    virtual ~ConDisabilitaTasti() = default;
    virtual void Disabilita_Tasti() = 0;
};
class ConAggiornaValori {
public:
    virtual ~ConAggiornaValori() = default;
    // Brings the derived members of bar `indice` of the table `tipo` up to date.
    virtual void AggiornaValori(const std::string& tipo, int indice) = 0;
};
class ConSalvaConfigFerri {
public:
    virtual ~ConSalvaConfigFerri() = default;
    virtual void SalvaConfigFerri(rt::TextFileWriter& f) = 0;  // the body of the ".arm" file
};

class FinestraCalcolo : public platform::Form, public FinestraDisegno {
public:
    // nome: the window's Name ("TraveCon"); modulo: its index in the module table.
    FinestraCalcolo(platform::MdiForm& principale, std::string nome, int modulo);

    int modulo() const { return modulo_; }
    // Whether the window has a member that some windows lack.
    bool ha(Membro m) const;

    // Carries out the command word in Tag(); a word the window does not know does nothing.
    virtual void CosaFare() = 0;
    // Checks the input and runs the calculation; after a successful run it enables the result
    // commands itself (AttivaMenuRisultati).
    virtual void Esegui() = 0;
    // Sets NomeFile to "Senza Nome", unloads the window, disables the result and file commands,
    // empties EstensioneModulo and clears the main window's preview. A window that overrides it
    // calls this one.
    virtual void Chiudi();
    // The input data, one value a line, in the order LetturaDati reads them back.
    virtual void ScritturaDati(rt::TextFileWriter& f) = 0;
    // The module options, one value a line, in the order LeggiConfigModulo reads them.
    virtual void SalvaConfigModulo(rt::TextFileWriter& f) = 0;
    virtual void LeggiConfigModulo(rt::TextFileReader& f) = 0;
    // Relabels every unit of measure after SistemaUniMis.
    virtual void AggiornaUniMis() = 0;
    // Draws the current drawing again through the drawing primitives (printing).
    void Esegui_Dis_e_Dxf() override = 0;
    // The window's ScaleWidth and ScaleHeight, whose ratio ZoomEstensioni fits the drawing to.
    double LarghezzaInterna() const override { return ScaleWidth(); }
    double AltezzaInterna() const override { return ScaleHeight(); }
    // Clears the window's own drawing surface: its Picture1, which every window draws into.
    virtual void Cls();

    // Before the window closes or drops what it holds (Esci, the main window's close box,
    // "Nuovo", another project or module), after the project's own question: asks about work
    // the project file does not keep (a file of the window's own) and saves it when the user
    // says so. False when the user cancelled or the save failed: nothing may close or change.
    // A window with nothing of the kind asks nothing.
    virtual bool ChiediSalvataggioFinestra() { return true; }
    // Whether the report in the window's box no longer stands for the window's data: it is
    // then shown marked and not printed. A window that keeps no account of its own goes by what
    // the report was written from (RelazioneSuperataDaModifiche: a box, option, switch or bar
    // edited since).
    virtual bool RelazioneNonAggiornata();
    // The command that writes the window's report, as the user finds it: "Aggiorna Calcoli" (the
    // re-check with the bars as placed); a window whose report its own run writes names the run.
    // The messages about a report to write again name it.
    virtual std::string ComandoRelazione() const { return "Aggiorna Calcoli"; }
    // What the refused printout of such a report tells the user: kRisultatiSuperati after an
    // edit of the data, else that the report must be written again.
    virtual std::string AvvisoRelazioneNonAggiornata();
    // What the report view tells the user over such a report: kRisultatiSuperati after an edit
    // of the data, else that it was written before the last edits of the bars or the last run.
    virtual std::string AvvisoRelazioneSuperata();
    // After "Salva come" has written the project under its new name (and maybe folder), which
    // were `nome_prima` in `lavori_prima`: the window's report follows the project, under the
    // new name and with the new position in its header (common/report/file_relazione.h). This
    // one carries the program's FileRelazione; a window that keeps its report's name itself
    // carries its own. A report that no longer stands for the data saved (a box, option, switch
    // or bar edited since the run or re-check that wrote it) does not follow: it stays with the
    // project it was written for, and the window has none. A report that cannot follow is told,
    // and the window has none until it writes one again.
    virtual void RelazioneDopoSalvaCome(const std::string& lavori_prima, const std::string& nome_prima);
    // What "Mostra Relazione" tells the user while no report has been written yet: what to do
    // first (the view stays as it was).
    virtual std::string AvvisoRelazioneAssente() {
        const std::string c = ComandoRelazione();
        if (c == "Aggiorna Calcoli")
            return "La relazione non è ancora disponibile: eseguire \"Aggiorna Calcoli\" dopo il calcolo.";
        return "La relazione non è ancora disponibile: eseguire \"" + c + "\".";
    }

    // The bounds that the window's data put on module option `voce` over the options' own (the
    // columns' anchorage, below the heights of the storeys it laps), with the sentence that says
    // where they come from; none where the data bound nothing. The load tells a value outside
    // them, every run refuses it, and the options dialog's box and OK hold to them, as to the
    // options' own (OpzioniNonAmmesse, common/opzioni_ammesse.h).
    virtual std::optional<LimiteDaiDati> LimiteOpzioneDaiDati(OpzioneModulo voce) const {
        (void)voce;
        return std::nullopt;
    }

    // A value of the window's data that its run refuses before it checks anything (a steel that
    // its ultimate section checks cannot take, ControllaAcciaioSLU; the columns' storey too low
    // for its cover), as the run words it; "" when there is none. A project holding one opens as
    // it is and the load names it; the run refuses it itself.
    virtual std::string DatiNonAmmessi() const { return {}; }

    // Before the main window changes view: whether the view that the toolbar word `parola` opens
    // ("Mostra Diagrammi", "Mostra Armatura", "Disegno", "Mostra Pendio") cannot be shown now (a
    // construction sheet not current, results that no longer stand for the input). A window that
    // refuses tells the user why and answers true, and the view the user is in stays as it is.
    virtual bool VistaRifiutata(const std::string& parola) {
        (void)parola;
        return false;
    }

    // Whether the results of the window's last run no longer stand for its data: the views made
    // from them are then refused with kRisultatiSuperati, and the main window neither shows, nor
    // exports ("DXF"), nor prints ("Stampa Disegno") the construction sheet of that run. By
    // default what the run was made from (RicordaCalcolo: a box, option or switch edited since);
    // a window that compares its own input with the run's answers by its comparison.
    virtual bool CalcoloSuperato() { return origine_calcolo_.Superata(); }
    // A run past its questions (InizioCalcolo, or the window's run itself where it calls no
    // InizioCalcolo): its results stand for the data as they are now.
    void RicordaCalcolo() { origine_calcolo_.Ricorda(); }

    // The data lines that ScritturaDati writes, read into the window's own data (not its
    // controls); raises an rt::Error on a short or malformed file.
    virtual void LetturaDati(rt::TextFileReader& f) = 0;
    // Shows the window's data in its controls; runs while FormCaricato is false (which the load
    // sets again however it ends).
    virtual void MostraDati() = 0;
    // Tells the user that a project file cannot be read (the open project stays as it was):
    // "Il file selezionato non è valido." under `titolo`, unless the window says it otherwise.
    virtual void SegnalaFileNonValido(const std::string& titolo);
    // Puts the window's own starting values into its data (before any file is read, and after
    // a reading that failed half-way).
    virtual void DatiIniziali() = 0;
    // A copy of what LetturaDati and LeggiConfigModulo fill of the window's own data, as it
    // stands, and the way back to it: a project read that fails half-way puts it back.
    // CopiaDi(dati_) is the whole of it for a window whose data are one record.
    virtual std::function<void()> CopiaDati() = 0;

    // Reads a project file whole: the wall kind (module 12), the version line, the data and the
    // options; a block of options never set (all 0) takes the settings' block of the module, as
    // a new project does, and the load says so. On any failure it raises the rt::Error (53 for a
    // missing file; 7 for a file that asks for more memory than there is) and leaves the
    // window's data (CopiaDati) and every group of GruppiStatoProgetto (common/stato_progetto.h)
    // as they were. The window's load then shows what was read instead of reading again. What a
    // save of the project killed half-way left beside it is removed first.
    void LeggiProgetto(const std::filesystem::path& file);
    // The wall kind of the first line of the project read (module 12).
    const std::string& TipoMuroLetto() const { return tipo_muro_letto_; }

    // Reads the window's block of "Dunor.ini" (data and options). False, with nothing changed,
    // when the file has no block for the window; an rt::Error when the block is short or
    // malformed: the program-wide options are as they were and the window's data are its
    // starting values. Windows call it for their "Nuovo" command.
    bool LeggiDefault();

protected:
    // The window's own load steps before its data are read and shown. The Load event itself is
    // this class's and a window cannot replace it (it is private here): a window that did would
    // silently stop reading its project.
    virtual void Caricamento() {}
    // The window's own steps once its data are shown and the load guard is lifted (rules that
    // react to the switches, the title, the page measured on the printer).
    virtual void DopoCaricamento() {}
    // At the end of a load: the "\Doc" and "\Img" folders of the working folder made when
    // missing, and the caption of the window of module `modulo`: its title, " (", the project's
    // folder (the one chosen, else the working folder), "\", its name and ")".
    void PreparaCartelleETitolo(int modulo);
    // The result views a window keeps hidden until a command shows them: the drawing canvas
    // with its scroll bars, the report box with its rulers and the snap controls.
    void NascondiVisteRisultati();

private:
    using platform::Form::Load;
    void carica();
    int modulo_;
    OrigineCalcolo origine_calcolo_;
    bool progetto_letto_ = false;
    bool opzioni_del_programma_ = false;  // the project read held options never set
    std::string tipo_muro_letto_;
};

// The copy of a window's data record that CopiaDati gives, and the way back to it.
template <class T>
std::function<void()> CopiaDi(T& dati) {
    return [&dati, copia = dati] { dati = copia; };
}

// A module's project file as its analysis reads and writes it (analysis/*_file.h), handed the
// program's working values: the data lines read into a fresh record (a reader that takes the
// user's decimal separator is given it), and the options block written from the working options
// and read into the stored ones (with the program's finishes' kind where the module's block holds
// it). A window gives nullptr for a part it does its own way.
template <class Dati>
struct FileModulo {
    template <class Corpo, class Scrivi, class Leggi>
    FileModulo(Corpo leggi_corpo, Scrivi scrivi_opzioni, Leggi leggi_opzioni) {
        if constexpr (std::is_invocable_v<Corpo, rt::TextFileReader&, char>)
            LeggiCorpo = [leggi_corpo](rt::TextFileReader& f) { return leggi_corpo(f, rt::decimal_separator()); };
        else if constexpr (!std::is_null_pointer_v<Corpo>)
            LeggiCorpo = leggi_corpo;
        if constexpr (std::is_invocable_v<Scrivi, rt::TextFileWriter&, StatoOpzioniModulo&, int>)
            ScriviOpzioni = [scrivi_opzioni](rt::TextFileWriter& f) {
                scrivi_opzioni(f, OpzioniModulo, Metodo.TipoCaricoFiniture);
            };
        else if constexpr (!std::is_null_pointer_v<Scrivi>)
            ScriviOpzioni = [scrivi_opzioni](rt::TextFileWriter& f) { scrivi_opzioni(f, OpzioniModulo); };
        if constexpr (std::is_invocable_v<Leggi, rt::TextFileReader&, StatoOpzioniModulo&, int&>)
            LeggiOpzioni = [leggi_opzioni](rt::TextFileReader& f) {
                leggi_opzioni(f, OpzioniModulo, Metodo.TipoCaricoFiniture);
            };
        else if constexpr (!std::is_null_pointer_v<Leggi>)
            LeggiOpzioni = [leggi_opzioni](rt::TextFileReader& f) { leggi_opzioni(f, OpzioniModulo); };
    }

    std::function<Dati(rt::TextFileReader&)> LeggiCorpo;
    std::function<void(rt::TextFileWriter&)> ScriviOpzioni;
    std::function<void(rt::TextFileReader&)> LeggiOpzioni;
};

// The contract as a module window takes it: FinestraCalcolo over the window's data record
// `Dati`, which holds all that LetturaDati reads (the boxes, grids and switches are its working
// copy), with the members that are the same in every such window. LetturaDati,
// SalvaConfigModulo and LeggiConfigModulo are the parts of the module's FileModulo given; a
// window writes a member whose part it gives as nullptr. A window declares only what it does its
// own way.
template <class Dati>
class FinestraModulo : public FinestraCalcolo {
public:
    // The input as the last reading of the controls left it.
    const Dati& dati() const { return dati_; }
    std::function<void()> CopiaDati() override { return CopiaDi(dati_); }
    // A window given its own refusal of a project file says it as an error under its caption;
    // the others as FinestraCalcolo does.
    void SegnalaFileNonValido(const std::string& titolo) override {
        if (!avviso_file_non_valido_) return FinestraCalcolo::SegnalaFileNonValido(titolo);
        platform::MsgBox(avviso_file_non_valido_, platform::vbCritical, Caption());
    }
    void LetturaDati(rt::TextFileReader& f) override { dati_ = parte(file_.LeggiCorpo, "LetturaDati")(f); }
    void SalvaConfigModulo(rt::TextFileWriter& f) override { parte(file_.ScriviOpzioni, "SalvaConfigModulo")(f); }
    void LeggiConfigModulo(rt::TextFileReader& f) override { parte(file_.LeggiOpzioni, "LeggiConfigModulo")(f); }

protected:
    FinestraModulo(platform::MdiForm& principale, std::string nome, int modulo, FileModulo<Dati> file,
                   const char* avviso_file_non_valido = nullptr)
        : FinestraCalcolo(principale, std::move(nome), modulo),
          file_(std::move(file)),
          avviso_file_non_valido_(avviso_file_non_valido) {}

    Dati dati_;

private:
    // A part given as nullptr by a window that does not write the member is the program's fault.
    template <class F>
    const F& parte(const F& f, const char* membro) const {
        if (!f) throw std::logic_error("window " + Name() + " has no " + membro);
        return f;
    }

    FileModulo<Dati> file_;
    const char* avviso_file_non_valido_;
};

// Run after a window's data were read at load: the options dialog's Agg_Parametri, which makes
// the stored options of the open module its working values. Set by the options dialog.
inline std::function<void()> AggiornaParametriOpzioni;

// The switches a project holds, shown in the main window's check boxes and option buttons and
// made the program's (Metodo): 1 ticks a box or chooses "Automatico" / "S.L.". A window without
// the last-storey switch passes none for it.
struct InterruttoriProgetto {
    int AnalisiTutteCdC = 0, InsArmatureAuto = 0, ModoCarichi = 0, ModoTensioni = 0, MetodoCalcolo = 0;
    std::optional<int> UltimoImpalcato;
};
void MostraInterruttori(const InterruttoriProgetto& i);

// The printable width and height [twips] of the report page with the windows' margins, measured
// on the printer chosen for printing, else on the printer layer's default page, so that a window
// opens whatever the printers; false (logged under `tag`) when no page could be measured.
bool MisuraPaginaRelazione(const std::string& tag, int& larghezza, int& altezza);

// The bar editor's pointer as a window starts it: the snap on with step `passo`, written in its
// box too; ORTHO on or off (status panel 6's text); the pick tolerance 6.
void AvviaPuntatore(platform::CheckBox& chkSnap, platform::TextBox& txt_snap, int passo, bool ortho);
// The report's rulers as a window starts them: 680 by 567 twips, and the margin 680.
void AvviaRighelliRelazione();

// The message of a defaults block that cannot be read.
std::string MessaggioDefaultNonValidi(std::string_view chiave);
// The message of a report that could not follow its project saved under a new name: `file` as
// the program keeps it, `comando` the command that writes it again (ComandoRelazione).
std::string MessaggioRelazioneNonSeguita(const std::string& file, const std::string& comando);

}  // namespace dunor
