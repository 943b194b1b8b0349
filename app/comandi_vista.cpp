#include "app/comandi_vista.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "app/dunor.h"
#include "app/options/opzioni.h"
#include "app/options/valori_opzioni.h"
#include "common/comandi.h"
#include "common/drawing/stato_disegno.h"
#include "common/finestra_calcolo.h"
#include "common/griglia.h"
#include "common/risultati_modulo.h"
#include "common/report/file_relazione.h"
#include "common/report/pagina_relazione.h"
#include "common/report/stato_relazione.h"
#include "common/report/testo_relazione.h"
#include "runtime/paths.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_percorsi.h"
#include "common/tabella_moduli.h"
#include "platform/ui/backend.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/services.h"
#include "platform/ui/tab_control.h"

namespace fs = std::filesystem;

namespace dunor {

namespace {

constexpr const char* kACapo = "\r\n";

Dunor* principale() { return dynamic_cast<Dunor*>(Modulo.FinestraPrincipale); }
FinestraCalcolo* finestra() { return Modulo.ModuloAperto ? Modulo.FormModulo : nullptr; }

// A command word to the open window.
void invia(const std::string& parola) {
    if (FinestraCalcolo* w = finestra()) {
        w->SetTag(parola);
        w->CosaFare();
    }
}

// A control that every calculation window has (RTBox, SSTab1 …); nullptr while no window is open.
// A window without it is a fault of that window, raised as a MissingControl naming the window and
// the control, not a command that quietly does nothing (a report the user asked to save, unsaved).
template <class T>
T* della_finestra(const char* nome) {
    FinestraCalcolo* w = finestra();
    return w ? &w->control<T>(nome) : nullptr;
}

// The report box the text menu acts on: the active child window's (the section results window
// while it is in front), else the open module window's.
platform::RichTextBox* casella_testo() {
    if (Dunor* d = principale())
        if (platform::Form* f = d->ActiveForm())
            if (auto* b = dynamic_cast<platform::RichTextBox*>(f->find("RTBox"))) return b;
    return della_finestra<platform::RichTextBox>("RTBox");
}

void pulisci() {
    if (FinestraCalcolo* w = finestra()) w->Cls();
}

void puntatore(int p) { platform::Screen::SetMousePointer(p); }

// The views: toolbar button, "&Vista" item, the button's showing and closing tooltips, the word
// that shows it from the toolbar and from the menu, and the word that closes it.
struct Vista {
    int tasto;
    const char* voce;
    const char* mostra;
    const char* chiudi;
    const char* parola_tasto;
    const char* parola_menu;
    const char* parola_chiusura;
};
constexpr Vista kViste[] = {
    {28, "MNU_Vista_Diagram", "Mostra Diagrammi", "Chiudi Diagrammi", "Mostra Diagrammi", "Mostra Diagrammi",
     "Chiudi Diagrammi"},
    {29, "MNU_Vista_Arm", "Mostra Armatura", "Chiudi Armatura", "Mostra Armatura", "Mostra Armatura",
     "Chiudi Armatura"},
    {30, "MNU_Vista_Relazione", "Mostra Relazione", "Chiudi Relazione", "Mostra Relazione", "Apri Relazione",
     "Chiudi Relazione"},
    {31, "MNU_Vista_Disegni", "Mostra Esecutivi", "Chiudi Esecutivi", "Disegno", "Disegno", "Chiudi Vista"},
    {32, "MNU_Vista_Pendio", "Mostra Pendio", "Chiudi Pendio", "Mostra Pendio", "Mostra Pendio", "Chiudi Pendio"},
};
constexpr int kDiagrammi = 28, kArmatura = 29, kRelazione = 30, kEsecutivi = 31, kPendio = 32;

const Vista& vista(int tasto) {
    for (const Vista& v : kViste)
        if (v.tasto == tasto) return v;
    return kViste[0];
}

platform::Menu& voce(Dunor& d, const Vista& v) { return d.control<platform::Menu>(v.voce); }

// The other views are closed: their buttons released with their showing tooltips, their items
// unchecked. The title names the report only while the report is shown.
void rilascia_altre(Dunor& d, int tasto) {
    if (tasto != kRelazione && d.Caption().starts_with("Relazione (")) d.SetCaption("Dunor");
    for (const Vista& v : kViste) {
        if (v.tasto == tasto) continue;
        platform::ToolbarButton& b = d.BarraStrum.Buttons(v.tasto);
        b.SetValue(platform::tbrUnpressed);
        b.SetToolTipText(v.mostra);
        voce(d, v).SetChecked(false);
    }
}

void mostra_schede() {
    if (auto* s = della_finestra<platform::Control>("SSTab1")) s->SetVisible(true);
    // A window's switch under its tabs (the slab's load conditions) comes back with them.
    if (FinestraCalcolo* w = finestra())
        if (auto* c = dynamic_cast<platform::Control*>(w->find("Check_CdC"))) c->SetVisible(true);
}

// The edited report, saved into its file when the user wants it.
void chiedi_salvataggio_relazione(Dunor& d, const std::string& domanda) {
    if (!Relazione.RelazioneDaRigenerare) return;
    if (platform::MsgBox(domanda, platform::vbYesNo + platform::vbQuestion, d.Caption()) != platform::vbYes) return;
    auto* rt = della_finestra<platform::RichTextBox>("RTBox");
    if (!rt) return;
    const std::string file = Percorsi.PercorsoLavori + "\\Doc\\" + Percorsi.FileRelazione;
    if (!rt->SaveFile(rt::map_path(file).string()))
        platform::MsgBox(std::string("Impossibile salvare la relazione nel file:") + kACapo + rt::shown_path(file),
                         platform::vbExclamation, d.Caption());
}

// Before any report has been written there is nothing to show: the user is told what to do
// first, and no view changes (an empty report window would look like a report).
bool rifiuta_relazione_assente(Dunor& d, const Vista& v) {
    if (v.tasto != kRelazione) return false;
    // A window without its report box is a fault whether or not a report exists.
    della_finestra<platform::RichTextBox>("RTBox");
    FinestraCalcolo* w = finestra();
    if (!w || !Percorsi.FileRelazione.empty()) return false;
    platform::MsgBox(w->AvvisoRelazioneAssente(), platform::vbExclamation, d.Caption());
    return true;
}

// A view the open window does not have is never shown (its commands are greyed; this keeps an
// accelerator or a stale button from asking the window for controls it lacks).
bool vista_assente(const Vista& v) {
    FinestraCalcolo* w = finestra();
    if (!w) return false;
    const VisteFinestra f = VisteDisponibili(*w);
    switch (v.tasto) {
        case kDiagrammi: return !f.Diagrammi;
        case kArmatura: return !f.Armatura;
        case kRelazione: return !f.Relazione;
        case kEsecutivi: return !f.Esecutivi;
        case kPendio: return !f.Pendio;
        default: return false;
    }
}

// The report just shown, when it no longer stands for the window's data: marked and told, once
// the window has put its view in place.
void segnala_relazione_superata() {
    if (FinestraCalcolo* w = finestra()) {
        puntatore(platform::vbDefault);
        SegnalaRelazioneSuperata(*w, true);
    }
}

// The construction sheet of a run that an edit left behind is neither shown, nor exported, nor
// printed, until the next run: the user is told under the window's caption, and nothing changes.
bool rifiuta_tavola_superata() {
    FinestraCalcolo* w = finestra();
    return w && RifiutaCalcoloSuperato(*w);
}

// A view the open window cannot show now says why before anything is hidden: the user stays in
// the view they came from, its button pressed and its item checked.
bool vista_rifiutata(const Vista& v) {
    FinestraCalcolo* w = finestra();
    if (!w) return false;
    if (v.tasto == kEsecutivi && rifiuta_tavola_superata()) return true;
    return w->VistaRifiutata(v.parola_tasto);
}

void vista_da_barra(Dunor& d, const Vista& v, bool premuto) {
    TogliRifiutoGriglia();
    platform::ToolbarButton& b = d.BarraStrum.Buttons(v.tasto);
    if (premuto && (vista_assente(v) || rifiuta_relazione_assente(d, v) || vista_rifiutata(v))) {
        b.SetValue(platform::tbrUnpressed);
        return;
    }
    if (v.tasto == kRelazione) {
        for (const char* z : {"MNU_Vista_ZoomPiu", "MNU_Vista_ZoomMeno", "MNU_Vista_ZoomWin", "MNU_Vista_ZoomPrec",
                              "MNU_Vista_ZoomE"})
            d.control<platform::Menu>(z).SetEnabled(false);
        for (int t = 10; t <= 13; ++t) d.BarraStrum.Buttons(t).SetEnabled(false);
        pulisci();
    }
    invia("Nascondi Controlli");
    rilascia_altre(d, v.tasto);
    if ((v.tasto == kArmatura && !premuto) || v.tasto == kEsecutivi || v.tasto == kPendio) pulisci();
    if (v.tasto == kPendio) d.Picture2.SetVisible(true);
    if (v.tasto == kEsecutivi) AttivaStampa(2);
    if (!premuto) {
        if (v.tasto == kRelazione) {
            chiedi_salvataggio_relazione(d, "Salvare le modifiche apportate alla relazione?");
            pulisci();
        }
        b.SetToolTipText(v.mostra);
        voce(d, v).SetChecked(false);
        d.Picture2.SetVisible(true);
        if (v.tasto == kDiagrammi || v.tasto == kArmatura || v.tasto == kPendio) mostra_schede();
        if (v.tasto != kRelazione || Modulo.IndiceModulo != 14) d.cmdElabora.SetEnabled(true);
        if (v.tasto != kEsecutivi) d.SetCaption("Dunor");
        invia(v.parola_chiusura);
    } else {
        b.SetToolTipText(v.chiudi);
        voce(d, v).SetChecked(true);
        if (v.tasto == kRelazione) {
            puntatore(platform::vbHourglass);
            PreparaRelazione();
        }
        invia(v.parola_tasto);
        if (v.tasto == kRelazione) segnala_relazione_superata();
    }
    if (v.tasto == kDiagrammi || v.tasto == kArmatura) DisattivaZoom();
    if (v.tasto == kDiagrammi) Disegno.UsaCoordAss = 0;
    puntatore(platform::vbDefault);
}

void vista_da_menu(const Vista& v) {
    Dunor* d = principale();
    if (!d) return;
    platform::Menu& m = voce(*d, v);
    if (!m.Checked() && (vista_assente(v) || rifiuta_relazione_assente(*d, v) || vista_rifiutata(v))) return;
    m.SetChecked(!m.Checked());
    invia("Nascondi Controlli");
    pulisci();
    if (v.tasto == kPendio) d->Picture2.SetVisible(true);
    rilascia_altre(*d, v.tasto);
    if (v.tasto == kEsecutivi) AttivaStampa(2);
    platform::ToolbarButton& b = d->BarraStrum.Buttons(v.tasto);
    if (m.Checked()) {
        b.SetToolTipText(v.chiudi);
        b.SetValue(platform::tbrPressed);
        if (v.tasto == kRelazione) {
            puntatore(platform::vbHourglass);
            PreparaRelazione();
        }
        invia(v.parola_menu);
        if (v.tasto == kRelazione) segnala_relazione_superata();
        if (v.tasto == kEsecutivi) invia("Zoom Estensione");
    } else {
        b.SetToolTipText(v.mostra);
        b.SetValue(platform::tbrUnpressed);
        if (v.tasto != kPendio) d->Picture2.SetVisible(true);
        if (v.tasto == kRelazione) {
            d->SetCaption("Dunor");
            chiedi_salvataggio_relazione(*d, "Salvare le modifiche alla relazione?");
        }
        mostra_schede();
        d->cmdElabora.SetEnabled(true);
        invia(v.parola_chiusura);
    }
    puntatore(platform::vbDefault);
}

// The first desktop calculator found in the folders of PATH.
std::string trova_calcolatrice() {
    const std::string percorso = platform::Environ("PATH");
    std::size_t inizio = 0;
    while (inizio <= percorso.size()) {
        std::size_t fine = percorso.find(':', inizio);
        if (fine == std::string::npos) fine = percorso.size();
        const std::string cartella = percorso.substr(inizio, fine - inizio);
        if (!cartella.empty())
            for (const char* nome : kCalcolatrici) {
                std::error_code ec;
                const fs::path p = fs::path(cartella) / nome;
                if (fs::is_regular_file(p, ec)) return p.string();
            }
        inizio = fine + 1;
    }
    return {};
}

}  // namespace

void TastoPremuto(int Tasto, int Valore) {
    puntatore(platform::vbDefault);
    Dunor* d = principale();
    switch (Tasto) {
        case 5: EsportaDXF(false); break;
        case 8:
            if (FinestraCalcolo* w = finestra()) {
                w->SetTag("Pan");
                if (Valore == platform::tbrPressed) {
                    w->CosaFare();
                } else {
                    Mouse.PanAttivo = false;
                    puntatore(platform::vbDefault);
                }
            }
            break;
        case 9: invia("Zoom Piu"); break;
        case 10: invia("Zoom Meno"); break;
        case 11:
            if (FinestraCalcolo* w = finestra()) {
                w->SetTag("Zoom Finestra");
                if (d) d->BarraStrum.Buttons(11).SetValue(platform::tbrPressed);
                w->CosaFare();  // the zoom releases the button once the window has been dragged
            }
            break;
        case 12: invia("Zoom Precedente"); break;
        case 13: invia("Zoom Estensione"); break;
        case 15:
        case 16:
        case 17:
        case 18: {
            const char* pagine[] = {"GenCartellaLavoro", "GenStampaIntest", "GenUnitaMisura", "GenStatiLimite"};
            OpzioniGenerali(pagine[Tasto - 15]);
            if (FinestraCalcolo* w = finestra()) w->AggiornaUniMis();
            break;
        }
        case 20:
            Modulo.PaginaOpzioni = "Modulo";
            SceltaOpzioni();
            break;
        case 22: ApriManuale(); break;
        case 23: Calcolatrice(); break;
        case 28:
        case 29:
        case 30:
        case 31:
        case 32:
            if (d) vista_da_barra(*d, vista(Tasto), Valore == platform::tbrPressed);
            break;
        default: break;
    }
}

void MNU_Vista_Diagram_Click() { vista_da_menu(vista(kDiagrammi)); }
void MNU_Vista_Arm_Click() { vista_da_menu(vista(kArmatura)); }
void MNU_Vista_Relazione_Click() { vista_da_menu(vista(kRelazione)); }
void MNU_Vista_Disegni_Click() { vista_da_menu(vista(kEsecutivi)); }
void MNU_Vista_Pendio_Click() { vista_da_menu(vista(kPendio)); }

void OpzioniGenerali(const std::string& pagina) {
    Modulo.PaginaOpzioni = pagina;
    FormOpzioni().SetCaption("Opzioni Generali");
    FormOpzioni().ApriConfig();
    MostraOpzioni();
}

void SceltaOpzioni(int /*TastoTab*/) {
    puntatore(platform::vbDefault);
    const std::string caption = Modulo.CaptionOpzModulo[static_cast<std::size_t>(Modulo.IndiceModulo)];
    FormOpzioni().ApriConfig();
    FormOpzioni().SetCaption(caption);
    MostraOpzioni();
    if (Modulo.OpzioniAnnullate) {
        Modulo.OpzioniAnnullate = false;
        return;
    }
    platform::MsgBox("Rieseguire i calcoli prima di procedere.", platform::vbExclamation, "DUNOR-" + caption);
    FinestraCalcolo* w = finestra();
    if (!w) return;
    // A report on show that the options just taken leave behind is marked at once; a sheet on
    // show goes, as it is refused until the next run.
    if (Dunor* d = principale(); d && d->BarraStrum.Buttons(kRelazione).Value() == platform::tbrPressed)
        SegnalaRelazioneSuperata(*w, false);
    if (Dunor* d = principale();
        d && d->BarraStrum.Buttons(kEsecutivi).Value() == platform::tbrPressed && w->CalcoloSuperato()) {
        d->BarraStrum.Buttons(kEsecutivi).SetValue(platform::tbrUnpressed);
        TastoPremuto(kEsecutivi, platform::tbrUnpressed);
    }
    w->AggiornaUniMis();
    if (Metodo.ModoCarichi == 1 && w->ha(Membro::AnalisiCarichi))
        for (const std::string& a : ArgomentiAnalisiCarichi(Modulo.IndiceModulo))
            dynamic_cast<ConAnalisiCarichi&>(*w).AnalisiCarichi(a);
}

void PreparaRelazione() {
    Dunor* d = principale();
    auto* rt = della_finestra<platform::RichTextBox>("RTBox");
    for (const char* r : {"PicTop", "PicLef"})
        if (auto* c = della_finestra<platform::Control>(r)) c->SetVisible(true);
    if (rt) {
        rt->SetVisible(true);
        rt->SetText("");
        rt->SetBackColor(platform::vbWhite);
    }
    const std::string& nome = Percorsi.FileRelazione;
    if (d) d->SetCaption("Relazione (" + nome + ")");
    if (rt) {
        const std::string titolo_avviso = d ? d->Caption() : std::string("DUNOR");
        try {
            // A report that cannot be read is told, not left as an empty view.
            if (!rt->LoadFile(rt::map_path(Percorsi.PercorsoLavori + "\\Doc\\" + nome).string()))
                platform::MsgBox("Impossibile preparare la relazione: il file (" + nome +
                                     ") non esiste o non è leggibile.",
                                 platform::vbExclamation, titolo_avviso);
        } catch (const std::bad_alloc&) {
            platform::Beep();
            platform::MsgBox("Memoria insufficiente per aprire il file (" + nome + ")." + kACapo + kACapo + kACapo +
                                 "Usare un altro editor per aprire il file.",
                             platform::vbExclamation, titolo_avviso);
        } catch (const std::length_error&) {
            platform::MsgBox("Il file (" + nome + ") è troppo esteso" + kACapo + "per questo editor." + kACapo + kACapo +
                                 "Usare un altro editor per aprire il file.",
                             platform::vbExclamation, titolo_avviso);
        }
    }
    Relazione.RelazioneDaRigenerare = false;
    AttivaStampa(1);
}

void LasciaRelazioneNonCorrente() {
    FinestraCalcolo* w = finestra();
    if (!w || Percorsi.FileRelazione.empty() || RelazioneCorrente(*w)) return;
    if (Dunor* d = principale(); d && d->BarraStrum.Buttons(kRelazione).Value() == platform::tbrPressed) {
        d->BarraStrum.Buttons(kRelazione).SetValue(platform::tbrUnpressed);
        TastoPremuto(kRelazione, platform::tbrUnpressed);
    }
    ScartaRelazione();
}

void RelazioneDopoSalvaCome(const std::string& lavori_prima, const std::string& nome_prima) {
    if (!Modulo.FormModulo) return;
    const std::string prima = Percorsi.FileRelazione;
    Modulo.FormModulo->RelazioneDopoSalvaCome(lavori_prima, nome_prima);
    Dunor* d = principale();
    if (!d || d->BarraStrum.Buttons(kRelazione).Value() != platform::tbrPressed) return;
    if (Percorsi.FileRelazione.empty()) return;
    // The view shows the report under its new name; edits not yet saved stay edits, and the
    // new position line is no edit of the user's.
    if (auto* box = della_finestra<platform::RichTextBox>("RTBox")) {
        const bool modificata = Relazione.RelazioneDaRigenerare;
        CambiaPosizioneFile(*box, PosizioneFileRelazione(lavori_prima, nome_prima),
                            PosizioneFileRelazione(Percorsi.PercorsoLavori, Percorsi.NomeFile));
        Relazione.RelazioneDaRigenerare = modificata;
    }
    // What the caption says after the name (" - NON AGGIORNATA") stays.
    const std::string caption = d->Caption();
    const std::string vecchio = "Relazione (" + prima + ")";
    const std::string resto = caption.starts_with(vecchio) ? caption.substr(vecchio.size()) : std::string();
    d->SetCaption("Relazione (" + Percorsi.FileRelazione + ")" + resto);
}

void StampaRelazione() {
    Dunor* d = principale();
    auto* rt = della_finestra<platform::RichTextBox>("RTBox");
    if (!d || !rt) return;
    // A report that no longer stands for the window's data is never printed: a signed printout
    // must be the current one.
    if (Modulo.FormModulo && Modulo.FormModulo->RelazioneNonAggiornata()) {
        platform::MsgBox(Modulo.FormModulo->AvvisoRelazioneNonAggiornata(), platform::vbExclamation, d->Caption());
        return;
    }
    // Nothing written to print (a report dropped where its command was left on): no dialog over
    // an empty box, and the command greyed.
    if (Modulo.FormModulo && !RelazioneDaStampare()) {
        AggiornaStampaRelazione();
        platform::MsgBox(Modulo.FormModulo->AvvisoRelazioneAssente(), platform::vbExclamation, d->Caption());
        return;
    }
    std::string documento = Percorsi.FileRelazione;
    if (const auto punto = documento.rfind('.'); punto != std::string::npos) documento.erase(punto);
    documento = NomeStampa(documento.empty() ? Percorsi.NomeFileBase : documento, kStampaRelazione);
    platform::CommonDialog& cd = d->CommonDialog1;
    cd.SetCancelError(true);
    cd.SetPrintFileName(FileStampaProposto(documento));
    try {
        cd.ShowPrinter();
    } catch (const platform::DialogCancelled&) {
        return;
    }
    const bool selezione = rt->SelLength() > 0;
    // For the next opening of the dialog.
    cd.SetFlags(platform::cdlPDNoPageNums | platform::cdlPDReturnDC | (selezione ? platform::cdlPDSelection : 0));
    const std::string cartella = Percorsi.PercorsoLavori + "\\Doc";
    const std::string scelta = cd.PrinterName();
    try {
        const std::unique_ptr<platform::Printer> stampante = StampanteScelta(cartella, documento, true);
        StampaCasellaRelazione(*rt, *stampante, selezione);
    } catch (const std::exception&) {
        const std::string dove = scelta.empty() ? "la stampante o la cartella " + cartella : "la stampante " + scelta;
        platform::MsgBox("La relazione non è stata stampata: " + dove + " non è disponibile.", platform::vbExclamation,
                         d->Caption());
    }
}

namespace {

// A printout to a file that exists replaces it only when the user says so; "No" prints nothing
// (the target answers that nothing went anywhere).
class FileChiesto final : public platform::PrintTarget {
public:
    // `file` empty: the PDF target's own, "<document name>.pdf" in the job's folder.
    FileChiesto(std::unique_ptr<platform::PrintTarget> interno, std::string file)
        : interno_(std::move(interno)), file_(std::move(file)) {}
    platform::PageGeometry geometry(const platform::PageSetup& setup) const override {
        return interno_->geometry(setup);
    }
    std::string print(const std::vector<platform::PrintedPage>& pages, const platform::PrintJob& job) override {
        fs::path file(file_);
        if (file.empty() && !job.document_name.empty() && !job.output_folder.empty()) {
            // As the PDF target names it: one ".pdf", whatever its case.
            std::string nome = job.document_name;
            std::string coda = nome.size() > 4 ? nome.substr(nome.size() - 4) : std::string();
            std::transform(coda.begin(), coda.end(), coda.begin(), [](unsigned char c) { return std::tolower(c); });
            if (coda == ".pdf") nome.resize(nome.size() - 4);
            file = fs::path(job.output_folder) / (nome + ".pdf");
        }
        std::error_code ec;
        if (!file.empty() && fs::exists(file, ec)) {
            const Dunor* d = principale();
            if (platform::MsgBox("Il file " + file.string() + " esiste già." + kACapo + "Sostituirlo?",
                                 platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2,
                                 d ? d->Caption() : std::string("DUNOR")) != platform::vbYes)
                return {};
        }
        return interno_->print(pages, job);
    }

private:
    std::unique_ptr<platform::PrintTarget> interno_;
    std::string file_;
};

}  // namespace

std::unique_ptr<platform::Printer> StampanteScelta(const std::string& cartella, const std::string& documento,
                                                   bool dal_dialogo) {
    const Dunor* d = principale();
    const std::string scelta = d ? d->CommonDialog1.PrinterName() : std::string();
    const std::string uscita = rt::map_path(cartella).string();
    std::unique_ptr<platform::Printer> p;
    if (scelta.empty()) {
        p = std::make_unique<platform::Printer>(std::make_unique<FileChiesto>(std::make_unique<platform::PdfTarget>(), ""),
                                                uscita);
    } else if (scelta.rfind("pdf:", 0) == 0) {
        if (dal_dialogo) {
            // The file the user has just named (and agreed to replace) in the dialog.
            p = std::make_unique<platform::Printer>(platform::backend().printer_target(scelta), uscita);
        } else {
            // A later printout without a dialog goes beside it under a name of its own.
            const fs::path file = fs::path(scelta.substr(4)).parent_path() / (documento + ".pdf");
            p = std::make_unique<platform::Printer>(
                std::make_unique<FileChiesto>(platform::backend().printer_target("pdf:" + file.string()), file.string()),
                uscita);
        }
    } else {
        p = std::make_unique<platform::Printer>(platform::backend().printer_target(scelta), uscita);
    }
    p->set_document_name(documento);
    return p;
}

void RilasciaViste(Dunor& d) { rilascia_altre(d, 0); }

void PreparaStampaDisegno() {
    if (rifiuta_tavola_superata()) return;
    invia("Stampa Disegno");
}

void EsportaDXF(bool dal_menu) {
    if (rifiuta_tavola_superata()) return;
    invia(dal_menu && Modulo.IndiceModulo == 19 ? "EsportaDXF" : "DXF");
    Dunor* d = principale();
    if (d && d->BarraStrum.Buttons(kEsecutivi).Value() != platform::tbrPressed) invia("Chiudi Vista");
}

void ApriManuale() {
    const std::string file = Modulo.IndiceModulo == 12 ? "C:\\Dunor\\Manuale\\Dunor-Muri.pdf"
                                                       : "C:\\Dunor\\Manuale\\Dunor.pdf";
    switch (platform::open_document(rt::map_path(file).string())) {
        case platform::OpenResult::Opened: break;
        case platform::OpenResult::NotFound:
            platform::MsgBox(std::string("File non trovato.") + kACapo + rt::shown_path(file), platform::vbExclamation, "DUNOR");
            break;
        case platform::OpenResult::Failed:
            platform::MsgBox(std::string("Impossibile aprire il file.") + kACapo + rt::shown_path(file), platform::vbExclamation,
                             "DUNOR");
            break;
    }
}

void Calcolatrice() {
    const std::string programma = trova_calcolatrice();
    if (programma.empty() || !platform::start_program(programma))
        platform::MsgBox("Utilità non individuata sul percorso di sistema!", platform::vbExclamation, "DUNOR");
}

void PopUpText_Copia_Click() {
    auto* rt = casella_testo();
    if (rt && !platform::Clipboard::SetRichText(rt->SelRTF()))
        platform::MsgBox("Gli appunti sono occupati da un altro programma: riprovare.", platform::vbExclamation,
                         "DUNOR");
}

void PopUpText_Taglia_Click() {
    auto* rt = casella_testo();
    if (!rt) return;
    // The selection goes only once it is safe on the clipboard.
    if (!platform::Clipboard::SetRichText(rt->SelRTF())) {
        platform::MsgBox("Gli appunti sono occupati da un altro programma: riprovare.", platform::vbExclamation,
                         "DUNOR");
        return;
    }
    rt->SetSelText("");
}

void PopUpText_Incolla_Click() {
    auto* rt = casella_testo();
    if (!rt) return;
    if (const auto rtf = platform::Clipboard::GetRichText()) rt->SetSelRTF(*rtf);
}

void StatusBar1_PanelDblClick(int indice) {
    Dunor* d = principale();
    if (!d) return;
    platform::Panel& p = d->StatusBar1.Panels(indice);
    const int m = Modulo.IndiceModulo;
    if (!((m >= 1 && m <= 7) || (m >= 9 && m <= 12))) {
        p.SetText("");
        Mouse.StatoSnap.clear();
        Mouse.StatoOrtho.clear();
        return;
    }
    if (indice == 5) {
        const std::string testo = p.Text() == "SNAP ON" ? "SNAP OFF" : "SNAP ON";
        p.SetText(testo);
        if (auto* snap = della_finestra<platform::CheckBox>("chkSnap"))
            snap->SetValue(testo == "SNAP ON" ? platform::vbChecked : platform::vbUnchecked);
        Mouse.StatoSnap = testo;
    } else if (indice == 6) {
        const std::string testo = p.Text() == "ORTHO ON" ? "ORTHO OFF" : "ORTHO ON";
        p.SetText(testo);
        Mouse.StatoOrtho = testo;
    }
}

void Dunor::MNU_Vista_Disegni_Click() { ::dunor::MNU_Vista_Disegni_Click(); }
void Dunor::SceltaOpzioni(int TastoTab) { ::dunor::SceltaOpzioni(TastoTab); }
std::unique_ptr<platform::Printer> Dunor::StampanteDisegno() {
    return StampanteScelta(Percorsi.PercorsoLavori + "\\Doc", NomeStampa(Percorsi.NomeFileBase, kStampaDisegno), false);
}
std::unique_ptr<platform::Printer> Dunor::StampanteRelazione(const std::string& documento) {
    return StampanteScelta(Percorsi.PercorsoLavori + "\\Doc", documento, true);
}

void CollegaComandi(Dunor& d) {
    AggiornaParametriOpzioni = [] { Agg_Parametri(); };

    // The main window keeps its own file, module and about buttons; the others come here first.
    auto propri = d.BarraStrum.ButtonClick;
    d.BarraStrum.ButtonClick = [propri](platform::ToolbarButton& b) {
        TastoPremuto(b.Index(), b.Value());
        if (propri) propri(b);
    };
    d.BarraStrum.ButtonMenuClick = [](platform::ButtonMenu& m) {
        if (m.Parent().Index() != 7) return;
        if (m.Index() == 1) StampaRelazione();
        if (m.Index() == 2) PreparaStampaDisegno();
    };
    d.MNU_File_Stampa_Doc.on(&platform::Menu::Click, [](int Index) {
        if (Index == 1) StampaRelazione();
        if (Index == 2) PreparaStampaDisegno();
    });
    d.MNU_File_Esporta.Click = [] { EsportaDXF(true); };

    d.MNU_Vista_ZoomPiu.Click = [] { invia("Zoom Piu"); };
    d.MNU_Vista_ZoomMeno.Click = [] { invia("Zoom Meno"); };
    d.MNU_Vista_ZoomWin.Click = [] { invia("Zoom Finestra"); };
    d.MNU_Vista_ZoomPrec.Click = [] { invia("Zoom Precedente"); };
    d.MNU_Vista_ZoomE.Click = [] { invia("Zoom Estensione"); };
    d.MNU_Vista_Diagram.Click = [] { MNU_Vista_Diagram_Click(); };
    d.MNU_Vista_Arm.Click = [] { MNU_Vista_Arm_Click(); };
    d.MNU_Vista_Relazione.Click = [] { MNU_Vista_Relazione_Click(); };
    d.MNU_Vista_Disegni.Click = [] { MNU_Vista_Disegni_Click(); };
    d.MNU_Vista_Pendio.Click = [] { MNU_Vista_Pendio_Click(); };

    d.MNU_Opzioni_Cartella.Click = [] { OpzioniGenerali("GenCartellaLavoro"); };
    d.MNU_Opzioni_Intestazione.Click = [] { OpzioniGenerali("GenStampaIntest"); };
    d.MNU_Opzioni_UniMis.Click = [] { OpzioniGenerali("GenUnitaMisura"); };
    d.MNU_Opzioni_CoeffSL.Click = [] { OpzioniGenerali("GenStatiLimite"); };
    d.MNU_Opz_Modulo.Click = [] {
        if (!Modulo.ModuloAperto) return;
        Modulo.PaginaOpzioni = "Modulo";
        SceltaOpzioni();
    };
    d.MNU_Aiuto_Manuale.Click = [] { ApriManuale(); };
    d.MNU_Aiuto_Calcolatrice.Click = [] { Calcolatrice(); };

    d.PopUpText_Copia.Click = [] { PopUpText_Copia_Click(); };
    d.PopUpText_Taglia.Click = [] { PopUpText_Taglia_Click(); };
    d.PopUpText_Incolla.Click = [] { PopUpText_Incolla_Click(); };
    d.StatusBar1.PanelDblClick = [](platform::Panel& p) { StatusBar1_PanelDblClick(p.Index()); };
}

}  // namespace dunor
