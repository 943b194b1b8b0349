// The file commands of the main window: new, open, save, save as and the question before
// unsaved changes are lost. A project is read whole before the open module is closed, and
// written to a temporary file renamed over the old one, so that neither a bad file nor a failed
// write loses the open project.
#include <filesystem>
#include <system_error>

#include "app/comandi_vista.h"
#include "app/dunor.h"
#include "common/comandi.h"
#include "common/risultati_modulo.h"
#include "common/file_progetto.h"
#include "common/finestra_calcolo.h"
#include "common/impostazioni.h"
#include "common/records/stato_sezione.h"
#include "runtime/errors.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "common/servizi.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/tabella_moduli.h"
#include "platform/ui/services.h"

namespace dunor {

namespace {

// The first entry of the open dialog: every project file of the program, one pattern for each
// module's extension, so that the dialog lists what the program can open and nothing else.
std::string filtro_tutti() {
    std::string estensioni;
    for (int i = 1; i <= kNumeroModuli; ++i) {
        const std::string e = RigaTabellaModuli(i).estensione;
        if (e.empty()) continue;
        if (!estensioni.empty()) estensioni += ";";
        estensioni += "*" + e;
    }
    return "File di Dunor (" + estensioni + ")|" + estensioni;
}

// The name typed in the save dialog with the module's extension: a project saved under any
// other name would be neither listed nor opened by "Apri".
std::string con_estensione(const std::string& nome, int modulo) {
    if (modulo < 1 || modulo > kNumeroModuli) return nome;
    const std::string e = RigaTabellaModuli(modulo).estensione;
    if (e.empty() || rt::lcase(rt::right(nome, e.size())) == e) return nome;
    return nome + e;
}

std::filesystem::path normale(const std::filesystem::path& p) {
    std::error_code ec;
    std::filesystem::path q = std::filesystem::weakly_canonical(p, ec);
    return (ec ? p : q).lexically_normal();
}

// Whether a folder of this system is the working folder (kept in the program's own notation).
bool stessa_cartella(const std::string& cartella, const std::string& percorso_lavori) {
    return normale(rt::map_path(cartella)) == normale(rt::map_path(percorso_lavori));
}

void crea_cartella(const std::string& cartella) {
    std::error_code ec;
    std::filesystem::create_directories(rt::map_path(cartella), ec);
}

std::string cartella_di(const std::string& file) {
    return std::filesystem::path(rt::map_path(file)).parent_path().string();
}

}  // namespace

EsitoSalvataggio Dunor::ChiediSalvataggio() {
    EsitoSalvataggio esito = EsitoSalvataggio::NienteDaSalvare;
    if (Modulo.DatiModificati) {
        const int risposta = platform::MsgBox("Salvare le modifiche in: " + Percorsi.NomeFile,
                                              platform::vbYesNoCancel + platform::vbQuestion, "Dunor");
        if (risposta == platform::vbYes)
            // A save that was cancelled or failed keeps the project open: nothing is lost.
            esito = MNU_File_Salva_Click() ? EsitoSalvataggio::Salvato : EsitoSalvataggio::Annullato;
        else
            esito = risposta == platform::vbNo ? EsitoSalvataggio::NonSalvato : EsitoSalvataggio::Annullato;
    }
    if (esito == EsitoSalvataggio::Annullato) return esito;
    // Then what the open window keeps outside the project (the beam's bars in their ".arm"),
    // under the project's name as it stands now.
    if (Modulo.ModuloAperto && Modulo.FormModulo && !Modulo.FormModulo->ChiediSalvataggioFinestra())
        return EsitoSalvataggio::Annullato;
    return esito;
}

bool Dunor::ApriFile() {
    std::string filtro = filtro_tutti();
    for (int i = 1; i <= kNumeroModuli; ++i) filtro += "|" + Modulo.FiltroModulo[static_cast<std::size_t>(i)];
    CommonDialog1.SetFileName("");
    CommonDialog1.SetDialogTitle("Dunor - Apri file di dati...");
    CommonDialog1.SetInitDir(rt::map_path(Percorsi.PercorsoLavori).string());
    CommonDialog1.SetFilter(filtro);
    CommonDialog1.SetFilterIndex(1);
    // Annulla is the user's answer, whatever another command left of the dialog's settings (the
    // report's print dialog raises its Annulla).
    CommonDialog1.SetCancelError(false);
    if (!CommonDialog1.ShowOpen() || CommonDialog1.FileName().empty()) {
        Percorsi.DialogoAnnullato = true;
        return false;
    }
    file_scelto_ = CommonDialog1.FileName();
    return true;
}

void Dunor::MNU_File_Apri_Click() {
    if (!ApriFile()) {
        DialogoConfermato();
        return;
    }
    const std::string file = file_scelto_;
    const std::string titolo = std::filesystem::path(file).filename().string();
    const int modulo = ModuloDaEstensione(rt::right(titolo, 4));
    if (modulo == 0) {
        platform::MsgBox("Il file selezionato non è valido.", platform::vbExclamation, Caption());
        return;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(rt::map_path(file), ec)) {
        platform::MsgBox("Il file " + rt::ucase(titolo) + " non è presente sul percorso indicato.",
                         platform::vbExclamation, Caption());
        return;
    }
    if (rifiuta_modulo_inattivo(modulo)) return;
    if (ChiediSalvataggio() == EsitoSalvataggio::Annullato) return;
    // The new project is read whole before the open one is closed.
    std::unique_ptr<FinestraCalcolo> letta = crea_finestra(modulo);
    if (letta) {
        try {
            letta->LeggiProgetto(rt::map_path(file));
        } catch (const rt::Error& e) {
            if (e.number() == rt::kFileNotFound)
                platform::MsgBox("Il file " + rt::ucase(titolo) + " non è presente sul percorso indicato.",
                                 platform::vbExclamation, Caption());
            else
                letta->SegnalaFileNonValido(Caption());
            return;
        }
    }
    if (Modulo.ModuloAperto) chiudi_finestra_aperta();
    // The folder of the file actually chosen is where the project is read and saved.
    const std::string cartella = cartella_di(file);
    if (!cartella.empty()) {
        Percorsi.PercorsoScelto = cartella;
        if (!stessa_cartella(cartella, Percorsi.PercorsoLavori)) {
            crea_cartella(cartella + "/Doc");
            crea_cartella(cartella + "/Img");
            Percorsi.PercorsoLavori = cartella;
        }
    }
    crea_cartella(Percorsi.PercorsoLavori);
    Percorsi.NomeFile = titolo;
    if (titolo.find('.') != std::string::npos && rt::len(titolo) > 4)
        Percorsi.NomeFileBase = rt::left(titolo, rt::len(titolo) - 4);
    Modulo.DatiModificati = false;
    ApriModuloDaFile(std::move(letta));
}

bool Dunor::MNU_File_Salva_Click() {
    if (!Modulo.ModuloAperto || !Modulo.FormModulo) return false;
    if (Percorsi.NomeFile == kSenzaNome) return MNU_File_SalvaCome_Click();
    if (!SalvaFile(Percorsi.NomeFile, "Dati")) return false;
    Modulo.DatiModificati = false;
    return true;
}

bool Dunor::Dialogo_SalvaFile() {
    const int i = Modulo.IndiceModulo;
    CommonDialog1.SetFileName("");
    CommonDialog1.SetDialogTitle("Dunor - Salva file come...");
    CommonDialog1.SetFilter(i >= 1 && i <= kNumeroModuli ? Modulo.FiltroModulo[static_cast<std::size_t>(i)] : "");
    CommonDialog1.SetFilterIndex(1);
    CommonDialog1.SetDefaultExt(i >= 1 && i <= kNumeroModuli ? RigaTabellaModuli(i).estensione : "");
    CommonDialog1.SetInitDir(rt::map_path(Percorsi.PercorsoLavori).string());
    // Annulla cancels the save and whatever asked for it (the question before a project is
    // left), as the open dialog's does.
    CommonDialog1.SetCancelError(false);
    if (!CommonDialog1.ShowSave() || CommonDialog1.FileName().empty()) {
        Percorsi.DialogoAnnullato = true;
        return false;
    }
    salva_cartella_ = cartella_di(CommonDialog1.FileName());
    salva_nome_ = con_estensione(std::filesystem::path(CommonDialog1.FileName()).filename().string(), i);
    return true;
}

bool Dunor::MNU_File_SalvaCome_Click() {
    if (!Modulo.ModuloAperto || !Modulo.FormModulo) return false;
    if (!Dialogo_SalvaFile()) {
        DialogoConfermato();
        return false;
    }
    return salva_in(salva_cartella_, salva_nome_);
}

// Writes the project under a new name; the names and the working folder change only once the
// file is written.
bool Dunor::salva_in(const std::string& cartella, const std::string& nome) {
    const std::string percorso_lavori =
        cartella.empty() || stessa_cartella(cartella, Percorsi.PercorsoLavori) ? Percorsi.PercorsoLavori : cartella;
    crea_cartella(percorso_lavori);
    const std::string mostrato = NelPercorso(percorso_lavori, nome);
    try {
        ScriviProgetto(rt::map_path(percorso_lavori) / nome);
    } catch (const rt::Error& e) {
        platform::MsgBox(MessaggioScritturaFallita(rt::shown_path(mostrato), e.number(), e.description()), platform::vbExclamation,
                         "Dunor");
        return false;
    }
    LasciaRelazioneNonCorrente();
    const std::string lavori_prima = Percorsi.PercorsoLavori;
    const std::string nome_prima = Percorsi.NomeFile;
    Percorsi.PercorsoLavori = percorso_lavori;
    Percorsi.PercorsoScelto = percorso_lavori;
    Percorsi.NomeFile = nome;
    if (nome.find('.') != std::string::npos && rt::len(nome) > 4)
        Percorsi.NomeFileBase = rt::left(nome, rt::len(nome) - 4);
    else
        Percorsi.NomeFileBase = nome;
    Modulo.DatiModificati = false;
    AggiornaCaptionFinestra();
    RelazioneDopoSalvaCome(lavori_prima, nome_prima);
    std::error_code ec;
    std::filesystem::remove(rt::map_path(Percorsi.PercorsoConfig + "Temp.ini"), ec);
    return true;
}

bool Dunor::MNU_File_Nuovo_Click() {
    if (!Modulo.ModuloAperto || !Modulo.FormModulo) return false;
    // The window's default data replace what it holds: the project's unsaved changes and the
    // window's own unsaved work are asked about first, as before the program closes.
    if (ChiediSalvataggio() == EsitoSalvataggio::Annullato) return false;
    // The other result views close as their buttons do when released (the report asks about
    // its edits): nothing of the project before stays on show.
    for (int tasto : {28, 30, 31}) {
        platform::ToolbarButton& b = BarraStrum.Buttons(tasto);
        if (b.Value() != platform::tbrPressed) continue;
        b.SetValue(platform::tbrUnpressed);
        TastoPremuto(tasto, platform::tbrUnpressed);
    }
    platform::ToolbarButton& armatura = BarraStrum.Buttons(29);
    if (armatura.Value() == platform::tbrPressed) {
        // The reinforcement view closes first, as its button does when released.
        armatura.SetValue(platform::tbrUnpressed);
        armatura.SetToolTipText("Mostra Armatura");
        MNU_Vista_Arm.SetChecked(false);
        Picture2.SetVisible(true);
        Modulo.FormModulo->SetTag("Chiudi Armatura");
        Modulo.FormModulo->CosaFare();
    }
    Modulo.FormModulo->SetTag("Nuovo");
    Modulo.FormModulo->CosaFare();
    // A new project's module options are the program's settings, whatever the project before held.
    OpzioniDelProgramma(*Modulo.FormModulo);
    if (AggiornaParametriOpzioni) AggiornaParametriOpzioni();
    // A new project: untitled, so that a save never writes the default data over the project
    // that was open, with no results and no report of the one before.
    Percorsi.NomeFile = kSenzaNome;
    Percorsi.NomeFileBase = NomeBaseSenzaNome(Percorsi.EstensioneModulo);
    AggiornaCaptionFinestra();
    DisattivaMenuRisultati();
    ScartaRelazione();
    Modulo.DatiModificati = false;
    return true;
}

}  // namespace dunor
