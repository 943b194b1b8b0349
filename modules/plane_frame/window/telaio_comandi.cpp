// The frame window's command words (CosaFare): the faces shown and hidden (input, construction
// sheet, report), the zoom words of the sheet, "DXF" and "Stampa Disegno", through the windows'
// shared sheet plumbing (common/drawing/finestra_tavola.h) and view words
// (common/comandi_vista/comandi_vista.h). The sheet is that of the last run
// that succeeded, drawn once when the run ends; without one the drawing words refuse.
#include <initializer_list>
#include <string>

#include "common/comandi.h"
#include "common/comandi_vista/comandi_vista.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_unita.h"
#include "common/stato_vista.h"
#include "modules/plane_frame/window/telaio.h"
#include "platform/ui/bars.h"
#include "platform/ui/constants.h"
#include "platform/ui/services.h"
#include "runtime/numbers.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

void pulsante(int i, const char* suggerimento) {
    if (platform::ToolbarButton* b = PulsanteBarraStrum(i)) b->SetToolTipText(suggerimento);
}

void mostra(std::initializer_list<platform::Control*> c, bool si) {
    for (platform::Control* x : c) x->SetVisible(si);
}

}  // namespace

void TelPia::Invia(const std::string& parola) {
    SetTag(parola);
    CosaFare();
}

void TelPia::Esegui_Dis_e_Dxf() {
    if (!tavola_pronta_ || !risultati_.Riuscito) return;
    ultima_tavola_ = Esegui_Dis_e_DxfTelaio(foglio_, Picture1, Vista.YOrigineSalv);
}

void TelPia::scarta_tavola() {
    tavola_pronta_ = false;
    ultima_tavola_ = {};
    foglio_ = {};
    zoom_.livello = 0;
    Picture1.cls();
    DisattivaMenuRisultati();
}

void TelPia::prepara_tavola() {
    std::vector<std::string> nomi(static_cast<std::size_t>(dati_.NumPilastri) + 1);
    for (int n = 1; n <= dati_.NumPilastri && static_cast<std::size_t>(n) < dati_.NomePilastro.size(); ++n)
        if (const ValoreTelaio& v = dati_.NomePilastro[static_cast<std::size_t>(n)]) nomi[static_cast<std::size_t>(n)] = rt::number_text(*v);
    const auto& o = OpzioniModulo;
    ParametriComputoTelaio k;
    k.Copriferro = dati_.Copriferro;
    if (o.AncorDiritto > 0) k.AncorDiritto = o.AncorDiritto;
    if (o.AncorL > 0) k.AncorL = o.AncorL;
    foglio_ = FoglioDaRisultati(risultati_, nomi, k);
    if (o.AltTitolo > 0) foglio_.AltTitolo = o.AltTitolo;
    if (o.AltTesto > 0) foglio_.AltTesto = o.AltTesto;
    if (o.AltQuote > 0) foglio_.AltQuote = o.AltQuote;
    const std::string& um = Unita.UMForza.empty() ? std::string("[kg") : Unita.UMForza;
    foglio_.Unita = um.substr(1);
    foglio_.Separatore = rt::decimal_separator();
    tavola_finestra_.CollegaMouse([this] { return tavola_pronta_; }, [this](const std::string& p) { Invia(p); });
    tavola_pronta_ = true;
    if (!tavola_finestra_.Passo()) tavola_pronta_ = false;
    if (tavola_pronta_) AttivaMenuRisultati();
}

bool TelPia::VistaRifiutata(const std::string& parola) {
    if (parola != "Disegno" || tavola_pronta_) return false;
    tavola_finestra_.AvvisoNonCorrente(false);
    return true;
}

void TelPia::CosaFare() {
    const std::string parola = Tag();
    // The tag is emptied first: nothing a word does can leave it to run again.
    SetTag("");
    if (parola.empty()) return;
    int puntatore = platform::vbDefault;
    rt::run_trapped("16-CF, case " + parola, [&](int&) {
        if (ParolaTavola(parola) && !tavola_pronta_) {
            if (parola == "Disegno" || parola == "DXF" || parola == "Stampa Disegno")
                tavola_finestra_.AvvisoNonCorrente(false);
            return;
        }
        if (parola == "Nuovo") {
            for (int i = 0; i < Modulo.NumCampi && i < kNumCampiTelaio; ++i) TXT_Dati[i].SetText("");
        } else if (parola == "Stampa Disegno") {
            Disegno.DisegnoSuSchermo = false;
            UltimaStampaTavola = tavola_finestra_.Stampa();
        } else if (parola == "DXF") {
            Disegno.DisegnoSuSchermo = false;
            tavola_finestra_.Dxf();
            if (Picture1.Visible() && Picture1.usable()) Picture1.SetFocus();
        } else if (ParolaFacce({SSTab1, Picture1, HScroll1, VScroll1, RTBox, &PicTop, &PicLef}, parola)) {
            // "Chiudi Vista", "Apri Relazione", "Chiudi Relazione", "Mostra Relazione".
        } else if (ParolaZoomTavola(tavola_finestra_, parola, puntatore)) {
            // The sheet's zoom words.
        } else if (parola == "Disegno") {
            // The file commands stay as they are: the project is saved, renewed or closed from
            // the sheet as from the input.
            SSTab1.SetVisible(false);
            tavola_finestra_.Mostra();
        } else if (parola == "Nascondi Controlli") {
            pulsante(28, "Mostra Diagrammi");
            pulsante(29, "Mostra Armatura");
            pulsante(30, "Mostra Relazione");
            pulsante(31, "Mostra Esecutivi");
            NascondiControlliPrincipale();
            mostra({&Picture1, &HScroll1, &VScroll1, &SSTab1, &RTBox, &PicTop, &PicLef}, false);
            Cls();
        }
    });
    if (puntatore >= 0) platform::Screen::SetMousePointer(puntatore);
}

}  // namespace dunor
