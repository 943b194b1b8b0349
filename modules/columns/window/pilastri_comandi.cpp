// The columns window's command words (CosaFare): a table from each word to what it does. The
// main window's views (input, reinforcement, construction sheet, report), the zoom words of the
// sheet, and the words of the reinforcement toolbar and the editor's popups over the selected
// bar group or stirrup block (reinforcement/pilastri_comandi_ferri), with "ModificaSez" for a
// storey's section.
#include <initializer_list>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/bar_areas/stringhe_ferri.h"
#include "common/comandi.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "modules/columns/reinforcement/pilastri_aggiorna_valori.h"
#include "modules/columns/reinforcement/pilastri_comandi_ferri.h"
#include "modules/columns/window/pilastri.h"
#include "platform/ui/services.h"
#include "runtime/text.h"

namespace dunor {

void Pilastri::crea_comandi() {
    const auto nascondi = [](std::initializer_list<platform::Control*> c) {
        for (platform::Control* x : c) x->SetVisible(false);
    };
    comandi_ = {
        {"Nuovo",
         [this] {
             for (int i = 0; i < Modulo.NumCampi && i < kNumCampiPilastri; ++i) TXT_Dati[i].SetText("");
         }},
        {"Stampa Disegno", [this] { UltimaStampaTavola = tavola_finestra_.Stampa(); }},
        {"DXF",
         [this] {
             Disegno.DisegnoSuSchermo = false;
             tavola_finestra_.Dxf();
             if (Picture1.Visible() && Picture1.usable()) Picture1.SetFocus();
         }},
        {"Chiudi Vista",
         [this, nascondi] {
             nascondi({&Picture1, &HScroll1, &VScroll1});
             const platform::ToolbarButton* relazione = PulsanteBarraStrum(30);
             if (relazione && relazione->Value() == platform::tbrPressed) return;
             SSTab1.SetVisible(true);
             DisattivaZoom();
             AttivaMenuFile();
         }},
        {"Apri Relazione", [this, nascondi] { nascondi({&SSTab1, &Picture1, &HScroll1, &VScroll1}); }},
        {"Chiudi Relazione",
         [this] {
             SSTab1.SetVisible(true);
             RTBox.SetVisible(false);
             DisattivaZoom();
             AttivaMenuFile();
         }},
        {"Disegno", [this] { tavola_finestra_.Mostra(); }},
        {"Mostra Relazione",
         [this] {
             PicTop.SetVisible(true);
             PicLef.SetVisible(true);
         }},
        {"Nascondi Controlli",
         [this, nascondi] {
             NascondiControlliPrincipale();
             nascondi({&Picture1, &HScroll1, &VScroll1, &SSTab1, &RTBox, &PicTop, &PicLef});
             PaginaArmatura.Nascondi();
         }},
        {"Mostra Armatura",
         [this] {
             platform::Screen::SetMousePointer(platform::vbDefault);
             if (!risultati_.Riuscito) return;
             PaginaArmatura.SettaggioVistaArmature();
             PaginaArmatura.VistaSezioni();
             PaginaArmatura.VistaBarraArm();
             if (platform::ToolbarButton* b = PulsanteBarraStrum(29)) b->SetToolTipText("Chiudi Armatura");
             ScriviPannello(5, Mouse.StatoSnap);
             ScriviPannello(6, Mouse.StatoOrtho);
             PaginaArmatura.RidisegnaFerri();
         }},
        {"Chiudi Armatura", [this] { PaginaArmatura.Nascondi(); }},
        {"Mostra Diagrammi", [] {}},
        {"Chiudi Diagrammi", [] {}},
        {"ModificaSez", [this] { modifica_sezione(); }},
    };
    // The zoom words reach the construction sheet while one is current.
    for (const char* z : {"Zoom Piu", "Zoom Meno", "Zoom Finestra", "Zoom Estensione", "Zoom Precedente", "Pan",
                          "Hscroll Cambiato", "Vscroll Cambiato"})
        comandi_[z] = [this, p = std::string(z)] { tavola_finestra_.Zoom(p); };
}

bool Pilastri::tavola_non_disponibile(const std::string& parola) {
    if (tavola_corrente() || !ParolaTavola(parola)) return false;
    if (parola == "Disegno" || parola == "DXF" || parola == "Stampa Disegno")
        tavola_finestra_.AvvisoNonCorrente(tavola_pronta_);
    return true;
}

void Pilastri::CosaFare() {
    const std::string parola = Tag();
    // The tag is emptied first: nothing a word does can leave it to run again.
    SetTag("");
    if (parola.empty() || tavola_non_disponibile(parola)) return;
    if (const auto c = comandi_.find(parola); c != comandi_.end()) {
        c->second();
    } else if (ParolaFerriPilastri(parola)) {
        parola_ferri(parola);
    }
}

void Pilastri::parola_ferri(const std::string& parola) {
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (!risultati_.Riuscito) return;
    const auto& om = OpzioniModulo;
    const ContestoFerriPilastri c{risultati_, PaginaArmatura.Telaio(), dati_.Copriferro,
                                  static_cast<int>(om.FiMinPrinc > 0 ? DiametroMinimoDelProgramma(om.FiMinPrinc) : 12),
                                  static_cast<int>(om.FiMinStaf > 0 ? DiametroMinimoDelProgramma(om.FiMinStaf) : 6), om.PassoMinStaf};
    const EsitoFerriPilastri e = ComandoFerriPilastri(Armature, c, parola);
    ultimo_rifiuto_ = e.messaggio;
    if (!e.messaggio.empty()) ScriviBarraStato(e.messaggio);
    if (parola == "Long_Elimina" || parola == "Long_Duplica" || parola == "Staf_Elimina" || parola == "Staf_Duplica")
        for (int b : {21, 26})
            if (BarraArmature.ButtonCount() >= b) BarraArmature.Buttons(b).SetEnabled(false);
    if (!e.cambiato) return;
    auto& a = Armature;
    if (e.rinfresco == RinfrescoPilastri::Ferro) AggiornaValori(rt::trim(a.Ferri.TipoFerro(a.FerroSel).str()), a.FerroSel);
    if (e.rinfresco == RinfrescoPilastri::Blocco)
        AggiornaValori(rt::trim(a.Staffe.TipoBlocco(a.StaffaSel).str()), a.StaffaSel);
    // The redraw draws the sections again too.
    PaginaArmatura.RidisegnaFerri();
}

void Pilastri::modifica_sezione() {
    platform::Screen::SetMousePointer(platform::vbDefault);
    const int n = PianoSelezioneSezione(Armature.TipoSelezione);
    if (!risultati_.Riuscito || n < 1 || n > risultati_.NumPiani || !DialogoSezione) return;
    double base = risultati_.BaseSez[static_cast<std::size_t>(n)];
    double altezza = risultati_.AltezzaSez[static_cast<std::size_t>(n)];
    if (!DialogoSezione(base, altezza)) return;
    TelaioPilastri t = PaginaArmatura.Telaio();
    const EsitoFerriPilastri e =
        ModificaSezionePilastri(Armature, risultati_, t, dati_.FiloFisso, dati_.Copriferro, n, base, altezza);
    ultimo_rifiuto_ = e.messaggio;
    if (!e.cambiato) {
        platform::MsgBox(e.messaggio, platform::vbExclamation, Caption());
        return;
    }
    PaginaArmatura.AggiornaTelaio(t);
    PaginaArmatura.RidisegnaFerri();
}

}  // namespace dunor
