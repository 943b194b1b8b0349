#include "common/finestra_calcolo.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "common/blocchi.h"
#include "common/comandi.h"
#include "common/file_progetto.h"
#include "common/impostazioni.h"
#include "common/log.h"
#include "common/risultati_modulo.h"
#include "common/report/file_relazione.h"
#include "common/report/pagina_relazione.h"
#include "common/report/stato_relazione.h"
#include "platform/ui/picture_box.h"
#include "common/servizi_principale.h"
#include "platform/draw/printer.h"
#include "platform/ui/controls.h"
#include "runtime/errors.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_progetto.h"
#include "common/tabella_moduli.h"
#include "common/opzioni_ammesse.h"
#include "common/util/limiti_opzioni.h"
#include "platform/ui/services.h"

namespace dunor {

bool ChiediSalvataggioArmatura(FinestraCalcolo& w, const std::function<bool()>& salva) {
    const int r = platform::MsgBox("Salvare le modifiche all'armatura?", platform::vbYesNoCancel + platform::vbQuestion,
                                   w.Caption());
    if (r == platform::vbYes) return salva();
    return r == platform::vbNo;
}

namespace {

std::string tipo_muro_principale() {
    return Modulo.FinestraPrincipale ? Modulo.FinestraPrincipale->Tag() : std::string();
}

}  // namespace

FinestraCalcolo::FinestraCalcolo(platform::MdiForm& principale, std::string nome, int modulo)
    : platform::Form(principale, std::move(nome)), modulo_(modulo) {
    Load = [this] {
        carica();
        DopoCaricamento();
    };
}

bool FinestraCalcolo::ha(Membro m) const {
    switch (m) {
        case Membro::OpzioneMetodo: return dynamic_cast<const ConOpzioneMetodo*>(this);
        case Membro::OpzioneTensioni: return dynamic_cast<const ConOpzioneTensioni*>(this);
        case Membro::OpzioneCarichi: return dynamic_cast<const ConOpzioneCarichi*>(this);
        case Membro::AnalisiCarichi: return dynamic_cast<const ConAnalisiCarichi*>(this);
        case Membro::Anteprima: return dynamic_cast<const ConAnteprima*>(this);
        case Membro::Disabilita_Tasti: return dynamic_cast<const ConDisabilitaTasti*>(this);
        case Membro::AggiornaValori: return dynamic_cast<const ConAggiornaValori*>(this);
        case Membro::SalvaConfigFerri: return dynamic_cast<const ConSalvaConfigFerri*>(this);
    }
    return false;
}

std::string MessaggioRelazioneNonSeguita(const std::string& file, const std::string& comando) {
    return "La relazione di calcolo non è stata scritta nel file:\r\n" + rt::shown_path(file) +
           "\r\n\r\nEseguire \"" + comando + "\" per scriverla di nuovo.";
}

bool FinestraCalcolo::RelazioneNonAggiornata() { return RelazioneSuperataDaModifiche(); }

std::string FinestraCalcolo::AvvisoRelazioneNonAggiornata() {
    if (DatiModificatiDopoRelazione()) return kRisultatiSuperati;
    return "La relazione non è aggiornata: eseguire \"" + ComandoRelazione() + "\" prima di stamparla.";
}

std::string FinestraCalcolo::AvvisoRelazioneSuperata() {
    if (DatiModificatiDopoRelazione()) return kRisultatiSuperati;
    return "La relazione non è aggiornata: è stata scritta prima delle ultime modifiche alle armature o prima "
           "dell'ultimo calcolo. Eseguire \"" + ComandoRelazione() + "\" per aggiornarla.";
}

void FinestraCalcolo::RelazioneDopoSalvaCome(const std::string& lavori_prima, const std::string& nome_prima) {
    // A window without a report carries none (the name would be another module's).
    if (Percorsi.FileRelazione.empty() || !VisteDisponibili(*this).Relazione) return;
    // A report made before the data were edited is not the saved project's: it stays with the
    // project it was written for, and this one has none until a run writes it.
    if (!RelazioneCorrente(*this)) return ScartaRelazione();
    const std::string nuova = Percorsi.NomeFileBase + ".rtf";
    const RelazioneSeguita r = SeguiProgetto(lavori_prima, nome_prima, Percorsi.FileRelazione, Percorsi.PercorsoLavori,
                                             Percorsi.NomeFile, nuova);
    if (r.Riuscita) {
        RelazioneScritta(nuova);
        return;
    }
    Percorsi.FileRelazione.clear();
    OrigineFileRelazione.Dimentica();
    platform::MsgBox(MessaggioRelazioneNonSeguita(r.File, ComandoRelazione()), platform::vbExclamation, Caption());
}

void FinestraCalcolo::Chiudi() {
    // The window's report goes with it: no other module or project may take it for its own.
    ScartaRelazione();
    Percorsi.NomeFile = kSenzaNome;
    platform::Unload(*this);
    DisattivaMenuRisultati();
    DisattivaMenuFile();
    Percorsi.EstensioneModulo.clear();
    SvuotaAnteprima();
}

void FinestraCalcolo::LeggiProgetto(const std::filesystem::path& file) {
    rt::remove_stale_temporaries(file);
    RipristinoStatoProgetto ripristino;
    const std::function<void()> ripristina_dati = CopiaDati();
    std::string tipo;
    const std::string tipo_prima = tipo_muro_letto_;
    const auto ripristina_tutto = [&] {
        ripristina_dati();
        tipo_muro_letto_ = tipo_prima;
    };
    try {
        rt::TextFileReader f(file);
        if (modulo_ == kModuloMuro) {
            // The kind line names the body that follows: a line that names none of the kinds is
            // not a wall's project, however the rest reads.
            const std::string letto = f.read_line();
            const auto k = std::find(kTipiMuro.begin(), kTipiMuro.end(), rt::trim(letto));
            if (k == kTipiMuro.end())
                rt::raise(rt::kTypeMismatch,
                          "\"" + file.string() + "\": the wall kind line reads \"" + letto + "\", no wall kind");
            tipo = *k;
        }
        // The body is read for the wall kind of this file, not for the one the program shows.
        tipo_muro_letto_ = tipo;
        const std::string versione = f.read_line();
        if (versione.rfind("DUNOR", 0) != 0)
            rt::raise(rt::kTypeMismatch, "\"" + file.string() + "\": the version line reads \"" + versione +
                                             "\", not \"DUNOR\" and a version");
        Percorsi.VersioneFile = versione;
        LetturaDati(f);
        LeggiConfigModulo(f);
        // Options never set are no options of the project's: it takes the settings' ones, as a
        // new project does, rather than run with none.
        opzioni_del_programma_ = false;
        if (!OpzioniModulo.OpzioniLette && !LimitiModulo(modulo_).empty()) {
            OpzioniDelProgramma(*this);
            opzioni_del_programma_ = OpzioniModulo.OpzioniLette;
        }
    } catch (const rt::Error&) {
        ripristina_tutto();
        throw;
    } catch (const std::bad_alloc&) {
        // A file that asks for more than memory holds is a file that cannot be read.
        ripristina_tutto();
        rt::raise(rt::kOutOfMemory, "\"" + file.string() + "\" asks for more memory than there is");
    } catch (const std::length_error&) {
        ripristina_tutto();
        rt::raise(rt::kOutOfMemory, "\"" + file.string() + "\" asks for more memory than there is");
    }
    ripristino.conferma();
    progetto_letto_ = true;
}

void FinestraCalcolo::Cls() { control<platform::PictureBox>("Picture1").cls(); }

void FinestraCalcolo::NascondiVisteRisultati() {
    for (const char* nome : {"Picture1", "HScroll1", "VScroll1", "RTBox", "PicTop", "PicLef", "chkSnap", "txt_snap"})
        control<platform::Control>(nome).SetVisible(false);
}

void FinestraCalcolo::PreparaCartelleETitolo(int modulo) {
    const std::string cartella = Percorsi.PercorsoScelto.empty() ? Percorsi.PercorsoLavori : Percorsi.PercorsoScelto;
    for (const char* sotto : {"\\Doc", "\\Img"}) {
        std::error_code ec;
        std::filesystem::create_directories(rt::map_path(Percorsi.PercorsoLavori + sotto), ec);
    }
    SetCaption(Modulo.TitoloModulo[modulo] + " (" + rt::shown_path(NelPercorso(cartella, Percorsi.NomeFile)) + ")");
}

void FinestraCalcolo::SegnalaFileNonValido(const std::string& titolo) {
    platform::MsgBox("Il file selezionato non è valido.", platform::vbExclamation, titolo);
}

bool FinestraCalcolo::LeggiDefault() {
    std::filesystem::path file = rt::map_path(Percorsi.PercorsoConfig + Percorsi.FileIni);
    std::vector<std::string> righe = RigheDelFile(file);
    const std::string intestazione = "***" + ChiaveBloccoIni(modulo_, tipo_muro_principale());
    // The block's end is found first, so that a short block cannot read into the next one.
    std::optional<Blocco> b = TrovaBlocco(righe, intestazione, 0, IntestazioneBloccoIni);
    if (!b && !Percorsi.PercorsoProgramma.empty()) {
        // A user's file written before the module existed has no block of it: the new project
        // starts from the shipped defaults, not from empty boxes; the next save of the defaults
        // appends the block to the user's file.
        const std::filesystem::path fornito = rt::map_path(Percorsi.PercorsoProgramma + Percorsi.FileIni);
        if (fornito != file) {
            try {
                std::vector<std::string> righe_fornite = RigheDelFile(fornito);
                if (auto bf = TrovaBlocco(righe_fornite, intestazione, 0, IntestazioneBloccoIni)) {
                    file = fornito;
                    righe = std::move(righe_fornite);
                    b = bf;
                }
            } catch (const rt::Error&) {
                // no shipped file either: the window keeps its own starting values
            }
        }
    }
    if (!b) return false;
    rt::TextFileReader f(file);
    while (f.lines_read() <= b->intestazione) f.read_line();
    const CopiaStatoProgetto copia;
    try {
        // The version is the last "DUNOR" line before the block.
        for (std::size_t i = 0; i < b->intestazione && i < righe.size(); ++i)
            if (righe[i].rfind("DUNOR", 0) == 0) Percorsi.VersioneFile = righe[i];
        LetturaDati(f);
        LeggiConfigModulo(f);
        ControllaFineBlocco(f, *b, intestazione);
    } catch (...) {
        copia.ripristina();
        DatiIniziali();
        throw;
    }
    return true;
}

void MostraInterruttori(const InterruttoriProgetto& i) {
    if (platform::MdiForm* p = Modulo.FinestraPrincipale) {
        const auto spunta = [p](const char* nome, bool v) {
            if (auto* c = dynamic_cast<platform::CheckBox*>(p->find(nome)))
                c->SetValue(v ? platform::vbChecked : platform::vbUnchecked);
        };
        const auto opzione = [p](const char* nome) {
            if (auto* o = dynamic_cast<platform::OptionButton*>(p->find(nome))) o->SetValue(true);
        };
        spunta("Check_CdC", i.AnalisiTutteCdC == 1);
        if (i.UltimoImpalcato) spunta("Check_UltimoImp", *i.UltimoImpalcato == 1);
        spunta("Check_InsArmature", i.InsArmatureAuto == 1);
        opzione(i.ModoCarichi == 1 ? "Op_Carichi2" : "Op_Carichi1");
        opzione(i.ModoTensioni == 1 ? "Op_Tensioni2" : "Op_Tensioni1");
        opzione(i.MetodoCalcolo == 1 ? "OpzSL" : "OpzTA");
    }
    Metodo.AnalisiTutteCdC = i.AnalisiTutteCdC == 1;
    Metodo.ModoCarichi = i.ModoCarichi;
    Metodo.ModoTensioni = i.ModoTensioni;
    if (i.UltimoImpalcato) Metodo.UltimoImpalcato = *i.UltimoImpalcato == 1;
    Metodo.InsArmatureAuto = i.InsArmatureAuto == 1;
    Metodo.MetodoCalcolo = i.MetodoCalcolo;
}

bool MisuraPaginaRelazione(const std::string& tag, int& larghezza, int& altezza) {
    try {
        std::unique_ptr<platform::Printer> stampante;
        if (ServiziPrincipale* s = Principale()) stampante = s->StampanteDisegno();
        if (!stampante) stampante = std::make_unique<platform::Printer>(std::string());
        stampante->set_orientation(platform::Orientation::Portrait);
        std::int32_t l = 0, a = 0;
        ImpostaStampanteRTF(*stampante, 170, 170, 142, 213, l, a);
        stampante->kill_doc();
        larghezza = l;
        altezza = a;
        return true;
    } catch (const std::exception& e) {
        ScriviLogModulo(tag + "\r\nErrore 5: " + e.what());
        return false;
    }
}

void AvviaPuntatore(platform::CheckBox& chkSnap, platform::TextBox& txt_snap, int passo, bool ortho) {
    Mouse.PassoSnap = passo;
    txt_snap.SetText(std::to_string(passo));
    chkSnap.SetValue(platform::vbChecked);
    Mouse.StatoOrtho = ortho ? "ORTHO ON" : "ORTHO OFF";
    Mouse.TollSelezione = 6;
}

void AvviaRighelliRelazione() {
    Relazione.LarghRighello = 680;
    Relazione.AltRighello = 567;
    Relazione.MargineRelazione = 680;
}

std::string MessaggioDefaultNonValidi(std::string_view chiave) {
    return "I valori di default del blocco ***" + std::string(chiave) + " del file " + Percorsi.FileIni +
           " non sono validi: il modulo si apre con i valori iniziali del programma.";
}

void FinestraCalcolo::carica() {
    const LoadInCorso load;
    // A project read ahead of the load is shown by this load only, however it ends.
    struct Consumato {
        bool& letto;
        ~Consumato() { letto = false; }
    } consumato{progetto_letto_};
    Caricamento();
    if (!progetto_letto_) {
        const std::string& nome = Percorsi.NomeFile;
        const bool progetto =
            !Percorsi.EstensioneModulo.empty() && rt::lcase(rt::right(nome, 4)) == Percorsi.EstensioneModulo;
        if (progetto) {
            const std::string cartella = Percorsi.PercorsoScelto.empty() ? Percorsi.PercorsoLavori : Percorsi.PercorsoScelto;
            try {
                LeggiProgetto(rt::map_path(NelPercorso(cartella, nome)));
            } catch (const rt::Error&) {
                DatiIniziali();
                SegnalaFileNonValido("Dunor");
                Percorsi.NomeFile = kSenzaNome;
                Percorsi.NomeFileBase = kSenzaNome;
            }
        }
        if (!progetto_letto_) {
            // An unsaved project: its files carry the module's name, never those of the project
            // open before (another module's, whose report and pictures they would replace).
            Percorsi.NomeFile = kSenzaNome;
            Percorsi.NomeFileBase = NomeBaseSenzaNome(Percorsi.EstensioneModulo);
            try {
                LeggiDefault();
            } catch (const rt::Error& e) {
                // A missing "Dunor.ini" is no fault: the window keeps its own starting values.
                if (e.number() != rt::kFileNotFound)
                    platform::MsgBox(MessaggioDefaultNonValidi(ChiaveBloccoIni(modulo_, tipo_muro_principale())),
                                     platform::vbExclamation, "Dunor");
            }
            // A new project takes its module options from the program's settings, as a project
            // read takes them from its file.
            OpzioniDelProgramma(*this);
        }
    }
    MostraDati();
    if (AggiornaParametriOpzioni) AggiornaParametriOpzioni();
    if (progetto_letto_ && opzioni_del_programma_)
        platform::MsgBox("\"" + std::string(RigaTabellaModuli(modulo_).caption_opz) +
                             "\" non impostate nel progetto: vengono usate quelle delle impostazioni.",
                         platform::vbInformation, Caption());
    // A project (or the settings' block of a new one) holding an option outside its bounds opens
    // as it is, so that nothing of it is lost; the option is named now, and again at each run.
    if (const std::string no = OpzioniNonAmmesse(*this); !no.empty())
        platform::MsgBox(no, platform::vbExclamation, Caption());
    // So is a value of the data that the run refuses.
    if (const std::string no = DatiNonAmmessi(); !no.empty()) platform::MsgBox(no, platform::vbExclamation, Caption());
}

std::string OpzioniNonAmmesse(const FinestraCalcolo& w) {
    return OpzioneNonAmmessa(w.modulo(), OpzioniModulo, Metodo.TipoCaricoFiniture,
                             [&w](OpzioneModulo v) { return w.LimiteOpzioneDaiDati(v); });
}

bool RifiutaOpzioniNonAmmesse(FinestraCalcolo& w) {
    const std::string no = OpzioniNonAmmesse(w);
    if (no.empty()) return false;
    platform::MsgBox(no, platform::vbExclamation, w.Caption());
    return true;
}

}  // namespace dunor
