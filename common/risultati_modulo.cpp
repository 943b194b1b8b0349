#include "common/risultati_modulo.h"

#include "common/comandi.h"
#include "common/finestra_calcolo.h"
#include "common/report/stato_relazione.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "platform/ui/form.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/services.h"
#include "common/stato_metodo.h"
#include "runtime/text_file.h"

namespace dunor {

namespace {

// The page of a report that does not stand for the data.
constexpr platform::Color kSfondoRelazioneSuperata = platform::RGB(255, 236, 200);

// The switches of the main window that a project holds, as one text.
std::string interruttori() {
    const StatoMetodo& m = Metodo;
    std::string s;
    for (int v : {m.MetodoCalcolo, m.ModoCarichi, m.ModoTensioni, int{m.AnalisiTutteCdC}, int{m.UltimoImpalcato},
                  int{m.InsArmatureAuto}, int{m.FerriAttesa}})
        s += std::to_string(v) + ";";
    return s;
}

// The open window's bars as its reinforcement file would hold them.
std::string armature() {
    FinestraCalcolo* w = Modulo.FormModulo;
    auto* ferri = dynamic_cast<ConSalvaConfigFerri*>(w);
    if (!ferri) return {};
    rt::TextFileWriter f("armatura");
    ferri->SalvaConfigFerri(f);
    return f.bytes();
}

}  // namespace

void OrigineCalcolo::Ricorda() {
    ricordata_ = true;
    modifiche_ = Modulo.DatiModificati.Conteggio();
    interruttori_ = interruttori();
}

bool OrigineCalcolo::Superata() const {
    return ricordata_ && (modifiche_ != Modulo.DatiModificati.Conteggio() || interruttori_ != interruttori());
}

void OrigineRelazione::Ricorda(const std::string& file) {
    if (file.empty()) return Dimentica();
    file_ = file;
    modifiche_ = Modulo.DatiModificati.Conteggio();
    opzioni_ = Modulo.DatiModificati.ConteggioOpzioni();
    interruttori_ = interruttori();
    armature_ = armature();
}

bool OrigineRelazione::Corrente(const std::string& file) const {
    return !file.empty() && file == file_ && DatiInvariati() && armature_ == armature();
}

bool OrigineRelazione::DatiInvariati() const {
    return modifiche_ == Modulo.DatiModificati.Conteggio() && interruttori_ == interruttori();
}

bool OrigineRelazione::OpzioniInvariate() const { return opzioni_ == Modulo.DatiModificati.ConteggioOpzioni(); }

bool OpzioniConfermateDopoRelazione() {
    return !Percorsi.FileRelazione.empty() && !OrigineFileRelazione.OpzioniInvariate();
}

bool DatiModificatiDopoRelazione() {
    return !Percorsi.FileRelazione.empty() && !OrigineFileRelazione.DatiInvariati();
}

bool RelazioneSuperataDaModifiche() {
    return !Percorsi.FileRelazione.empty() && !OrigineFileRelazione.Corrente(Percorsi.FileRelazione);
}

void TingiRelazioneSuperata(platform::RichTextBox& box, platform::Form& intestazione) {
    box.SetBackColor(kSfondoRelazioneSuperata);
    if (intestazione.Caption().find(kRelazioneNonAggiornata) == std::string::npos)
        intestazione.SetCaption(intestazione.Caption() + kRelazioneNonAggiornata);
}

bool SegnalaRelazioneSuperata(FinestraCalcolo& w, bool avvisa) {
    auto* box = dynamic_cast<platform::RichTextBox*>(w.find("RTBox"));
    if (!box || box->Text().empty() || !w.RelazioneNonAggiornata()) return false;
    if (platform::MdiForm* p = Modulo.FinestraPrincipale) TingiRelazioneSuperata(*box, *p);
    else box->SetBackColor(kSfondoRelazioneSuperata);
    if (avvisa) platform::MsgBox(w.AvvisoRelazioneSuperata(), platform::vbExclamation, w.Caption());
    return true;
}

void RelazioneScritta(const std::string& file) {
    Percorsi.FileRelazione = file;
    OrigineFileRelazione.Ricorda(file);
    AggiornaStampaRelazione();
}

bool RelazioneDaStampare() {
    const FinestraCalcolo* w = Modulo.ModuloAperto ? Modulo.FormModulo : nullptr;
    return w && VisteDisponibili(*w).Relazione && !Percorsi.FileRelazione.empty();
}

void AggiornaStampaRelazione() {
    // A main window without the print commands (a bare frame around a dialog) has none to switch.
    platform::MdiForm* p = Modulo.FinestraPrincipale;
    if (!p || !p->find("MNU_File_Stampa_Doc", 1)) return;
    if (RelazioneDaStampare())
        AttivaStampa(1);
    else
        DisattivaStampaRelazione();
}

bool RelazioneCorrente(FinestraCalcolo& w) {
    return OrigineFileRelazione.Corrente(Percorsi.FileRelazione) && !w.RelazioneNonAggiornata();
}

VisteFinestra VisteDisponibili(const FinestraCalcolo& w) {
    if (const auto* v = dynamic_cast<const ConVisteRisultati*>(&w)) return v->VisteDisponibili();
    return {};
}

void ScartaRelazione() {
    Percorsi.FileRelazione.clear();
    OrigineFileRelazione.Dimentica();
    if (FinestraCalcolo* w = Modulo.FormModulo)
        if (auto* box = dynamic_cast<platform::RichTextBox*>(w->find("RTBox"))) {
            box->SetText("");
            // The next report written into the box is shown as current.
            box->SetBackColor(platform::vbWhite);
        }
    // Emptying the box is no edit of the user's to save into a report file.
    Relazione.RelazioneDaRigenerare = false;
    if (platform::MdiForm* p = Modulo.FinestraPrincipale; p && p->Caption().starts_with("Relazione ("))
        p->SetCaption("Dunor");
    AggiornaStampaRelazione();
}

bool RifiutaCalcoloSuperato(FinestraCalcolo& w) {
    if (!w.CalcoloSuperato()) return false;
    platform::Screen::SetMousePointer(platform::vbDefault);
    platform::MsgBox(kRisultatiSuperati, platform::vbExclamation, w.Caption());
    return true;
}

void InizioCalcolo() {
    DisattivaMenuRisultati();
    ScartaRelazione();
    if (FinestraCalcolo* w = Modulo.FormModulo) w->RicordaCalcolo();
}

}  // namespace dunor
