#pragma once
// What belongs to the open module's last good run: the result commands of the main window, the
// views a window has, and its report (the program's FileRelazione, the window's report box and
// the caption that names it). Opening a module, "Nuovo", "Apri", a new run and a failed one
// leave none of it looking current: a module never shows, prints or renames a report that is
// not its own.
#include <string>

#include "common/stato.h"

namespace platform {
class Form;
class RichTextBox;
}  // namespace platform

namespace dunor {

class FinestraCalcolo;

// What the views, the report and its printout say of results that an edit left behind.
inline constexpr const char* kRisultatiSuperati =
    "I dati sono stati modificati dopo l'ultimo calcolo. Rieseguire i calcoli prima di procedere.";
// What a report's caption gains while the report does not stand for the data.
inline constexpr const char* kRelazioneNonAggiornata = " - NON AGGIORNATA";

// The result views of a window (toolbar buttons 28 … 32 and their "&Vista" items). The slope
// view (32, "&Pendio") is one module's own: only a window that says so has it.
struct VisteFinestra {
    bool Diagrammi = true, Armatura = true, Relazione = true, Esecutivi = true;
    bool Pendio = false;
};

// A window that lacks some of the result views says which it has: the commands of the others
// stay greyed after its run, and no caller asks it for controls it does not have.
class ConVisteRisultati {
public:
    virtual ~ConVisteRisultati() = default;
    virtual VisteFinestra VisteDisponibili() const = 0;
};

// The views of `w`: those it says (ConVisteRisultati), else every one.
VisteFinestra VisteDisponibili(const FinestraCalcolo& w);

// What a report was written from, so that a later state of the project can be told apart from it:
// the edits counted until then (Modulo.DatiModificati), the method switches of the main window
// and the open window's bars as its ".arm" file would hold them. A report stands for the project
// while none of them changed: no box, option, switch or bar edited since the run or re-check
// that wrote it.
class OrigineRelazione {
public:
    // The report `file` written now from the project as it stands (an empty name: none written).
    void Ricorda(const std::string& file);
    void Dimentica() { *this = {}; }
    // Whether `file` is the report remembered and nothing was edited since.
    bool Corrente(const std::string& file) const;
    // Whether no box, option or switch was edited since (the bars aside).
    bool DatiInvariati() const;
    // Whether no options were confirmed in their dialog since.
    bool OpzioniInvariate() const;

private:
    std::string file_;
    unsigned long modifiche_ = 0, opzioni_ = 0;
    std::string interruttori_, armature_;
};

// What a run was made from: the edits counted when it read the data (Modulo.DatiModificati, the
// options confirmed among them) and the method switches of the main window. Its results stand for
// the project while none of them changed: no box, option or switch edited since. The bars are no
// part of it: the re-check answers for them.
class OrigineCalcolo {
public:
    void Ricorda();
    // Whether a run was remembered and a box, option or switch was edited since.
    bool Superata() const;

private:
    bool ricordata_ = false;
    unsigned long modifiche_ = 0;
    std::string interruttori_;
};

// The origin of the program's report (Percorsi.FileRelazione).
inline OrigineRelazione OrigineFileRelazione;
inline const bool registrato_OrigineFileRelazione = registra_azzeramento([] { OrigineFileRelazione.Dimentica(); });

// The open module's report just written as `file` in "\Doc" (empty when none was saved): the
// program's FileRelazione, with what it was written from.
void RelazioneScritta(const std::string& file);
// Whether the program's report stands for the project of `w` as it is now (OrigineRelazione), and
// the window does not say otherwise (RelazioneNonAggiornata).
bool RelazioneCorrente(FinestraCalcolo& w);

// Whether the program's report was written and a box, option or switch was edited since.
bool DatiModificatiDopoRelazione();
// Whether the program's report was written and options were confirmed in their dialog since: what
// a window that compares its own data with the run's (and not its options) adds to them.
bool OpzioniConfermateDopoRelazione();
// Whether the program's report was written and anything it was made from (OrigineRelazione) was
// edited since: what a window that keeps no account of its own report goes by.
bool RelazioneSuperataDaModifiche();
// A report shown while it does not stand for the data: its page tinted and " - NON AGGIORNATA"
// after the caption of `intestazione`, once. Readable, never taken for current.
void TingiRelazioneSuperata(platform::RichTextBox& box, platform::Form& intestazione);
// The report of `w` shown in its view: when it does not stand for the window's data
// (RelazioneNonAggiornata) it is tinted under the main window's caption (TingiRelazioneSuperata)
// and, with `avvisa`, the window's word (AvvisoRelazioneSuperata) is told. False, with nothing
// changed, while the report stands or the box is empty.
bool SegnalaRelazioneSuperata(FinestraCalcolo& w, bool avvisa);

// Whether the open module has a report to print: a window with a report view whose report was
// written and saved (the program's FileRelazione). One made stale by an edit is still there: its
// printout is refused with the window's word (AvvisoRelazioneNonAggiornata).
bool RelazioneDaStampare();
// "Stampa Relazione" (File menu and print button) on while the open module has a report to print,
// greyed while it has none. The report's writing and dropping (RelazioneScritta, ScartaRelazione)
// call it.
void AggiornaStampaRelazione();

// The report dropped: the program's FileRelazione emptied, the open window's report box emptied
// (and not taken for an edit to save), and a main-window caption naming the report put back to
// "Dunor". The report's file stays in "\Doc" as it was written.
void ScartaRelazione();
// What the last run of `w` made, asked for after a box, option or switch edited since that run
// (FinestraCalcolo::CalcoloSuperato): its sheet, its DXF, its drawing's printout, or a re-check
// over its results ("Aggiorna Calcoli", whose report would stand for the run before and look
// current). Refused then with the window's word (kRisultatiSuperati) under its caption until the
// next run: true when refused.
bool RifiutaCalcoloSuperato(FinestraCalcolo& w);

// The start of a run of the open module, once the window's own questions are answered: the
// result commands disabled and the report dropped, so that a run that fails leaves nothing of
// the one before looking current, and the data as they stand remembered as the run's
// (FinestraCalcolo::RicordaCalcolo). A good run enables its commands again (AttivaMenuRisultati).
void InizioCalcolo();

}  // namespace dunor
