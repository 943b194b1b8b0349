// The thin-vault window's command words (CosaFare): "Nuovo", the faces shown and hidden (input
// tabs, drawing view, report), the drawing view's zoom, pan and scroll with its history, the
// sheet's screen pass, its printout and its DXF file, through the windows' shared sheet plumbing
// (common/drawing/finestra_tavola.h) and view words (common/comandi_vista/comandi_vista.h). The
// sheet is that of the last run that stood: without one the drawing words refuse.
#include <initializer_list>

#include "common/comandi.h"
#include "common/comandi_vista/comandi_vista.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_modulo.h"
#include "modules/thin_vault/window/volta.h"
#include "platform/ui/bars.h"
#include "platform/ui/services.h"
#include "runtime/trap.h"

namespace dunor {

OrigineTavolaVolta OrigineDellaTavolaVolta(double larghezza, double altezza, double LuceX, double LuceY) {
    const float mezza_l = static_cast<float>(larghezza / 2), mezza_a = static_cast<float>(altezza / 2);
    return {static_cast<float>(mezza_l - LuceX / 4), static_cast<float>(-mezza_a - LuceY / 2)};
}

void Volta4f::Invia(const std::string& parola) {
    SetTag(parola);
    CosaFare();
}

void Volta4f::Esegui_Dis_e_Dxf() {
    if (TavolaCorrente) TavolaCorrente();
}

bool Volta4f::tavola_disponibile() {
    if (TavolaCorrente) return true;
    tavola_finestra_.AvvisoNonCorrente(false);
    return false;
}

void Volta4f::ImpostaAreaDisegno() {
    Picture1.cls();
    SSTab1.SetVisible(false);
    tavola_finestra_.Settaggio();
    // The file commands stay as they are: the project is saved, renewed or closed from the sheet
    // as from the input.
    tavola_finestra_.Mostra();
}

bool Volta4f::PredisposizioneDisegni() {
    tavola_registrata_ = false;
    if (!TavolaCorrente) return false;
    tavola_finestra_.CollegaMouse([this] { return tavola_registrata_; }, [this](const std::string& p) { Invia(p); });
    tavola_registrata_ = tavola_finestra_.Passo();
    return tavola_registrata_;
}

void Volta4f::esporta_dxf() {
    Disegno.DisegnoSuSchermo = false;
    if (!tavola_disponibile()) return;
    // The file holds the sheet as the screen shows it: the display list of this run.
    if (!tavola_registrata_ && !PredisposizioneDisegni()) return;
    tavola_finestra_.Dxf();
    if (Picture1.Visible() && Picture1.usable()) Picture1.SetFocus();
}

void Volta4f::stampa_tavola() {
    if (!tavola_disponibile()) return;
    ultima_stampa_ = tavola_finestra_.Stampa();
}

void Volta4f::CosaFare() {
    const std::string parola = Tag();
    int puntatore = platform::vbDefault;
    rt::run_trapped("18-CF ", [&](int& passo) {
        ++passo;
        if (parola == "Nuovo") {
            for (int i = 0; i < Modulo.NumCampi && i < kNumCampiVolta; ++i) TXT_Dati[i].SetText("");
        } else if (parola == "Stampa Disegno") {
            stampa_tavola();
        } else if (parola == "DXF") {
            esporta_dxf();
        } else if (ParolaFacce({SSTab1, Picture1, HScroll1, VScroll1, RTBox, &PicTop, &PicLef}, parola)) {
            // "Chiudi Vista", "Apri Relazione", "Chiudi Relazione", "Mostra Relazione".
        } else if (parola == "Disegno") {
            if (!tavola_disponibile()) return;
            ImpostaAreaDisegno();
            // Each "Disegno" records the sheet afresh, its zoom history empty.
            if (!PredisposizioneDisegni()) {
                Picture1.cls();
                return;
            }
        } else if (tavola_finestra_.Zoom(parola)) {
            // The zoom window's cross-hair and the pan's four-way arrow stay for the drag.
            if (parola == "Zoom Finestra" || parola == "Pan") puntatore = -1;
        } else if (parola == "Nascondi Controlli") {
            NascondiControlliPrincipale();
            for (platform::Control* c : std::initializer_list<platform::Control*>{
                     &Picture1, &HScroll1, &VScroll1, &SSTab1, &RTBox, &PicTop, &PicLef})
                c->SetVisible(false);
            Cls();
        }
        // Any other word: nothing.
    });
    if (puntatore >= 0) platform::Screen::SetMousePointer(puntatore);
    // Every word is done once: none stays to run again when the window next comes to the front.
    SetTag("");
}

}  // namespace dunor
