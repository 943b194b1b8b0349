// The window's wiring of its two pages: the reinforcement page and the result views built on its
// controls and records, the hooks between them, CosaFare's words routed to them, and whether the
// last run's results still stand for the input (every view asks it first).
#include <string>

#include "common/comandi.h"
#include "common/materials/stato_materiali.h"
#include "common/risultati_modulo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_unita.h"
#include "modules/continuous_beam/window/trave_con.h"
#include "platform/ui/services.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

}  // namespace

ControlliArmatura TraveCon::controlli_armatura() {
    return {PicArm1, PicArm2, PicArm3, PicArm4, PicArm5, PicArm6, Separatore, Toolbar1, Toolbar2, Toolbar3,
            BarraArmature, chkSnap, txt_snap, VScroll2, SSTab1};
}

ControlliViste TraveCon::controlli_viste() {
    return {Picture1, HScroll1, VScroll1, RTBox, PicTop, PicLef, Pic1, Pic2, Pic3, picMom, picTag, Combo1,
            PicArm5, PicArm6, BarraArmature, chkSnap, txt_snap};
}

CalcoloCorrente TraveCon::calcolo_corrente() {
    return {[this] { return RisultatiCorrenti(); }, [this] { return rifiuta_risultati_superati(); },
            [this] { return risultati_superati_; }};
}

void TraveCon::collega_pagine() {
    armatura_.Collega();
    viste_.Collega();
    Resize = [this, prima = Resize] {
        if (prima) prima();
        trappa("02-F.R: ", [&] { viste_.ridimensiona_viste(); });
    };
    armatura_.FinestraGrafici = [this](int voce) { viste_.finestra_grafici(voce); };
    armatura_.AggiornaFinestraGrafici = [this] { viste_.aggiorna_finestra_grafici(); };
    armatura_.RiEseguiCalcoli = [this] { viste_.aggiorna_calcoli(); };
    armatura_.DopoRidisegno = [this] {
        viste_.ControllaArmatureCambiate();
        viste_.SeguiArmature();
    };
    armatura_.CursoreMosso = [this] { viste_.SeguiCursore(); };
}

void TraveCon::svuota_armatura() {
    armatura_.Svuota();
    viste_.Svuota();
}

// ---- CosaFare ------------------------------------------------------------------------------

void TraveCon::CosaFare() {
    const std::string parola = Tag();
    platform::Screen::SetMousePointer(platform::vbHourglass);
    trappa("02-CF, case " + parola, [&] {
        if (parola == "Nuovo") {
            svuota_armatura();
            AzzeraValori();
            platform::Screen::SetMousePointer(platform::vbDefault);
        } else if (parola == "Nascondi Controlli") {
            nascondi_controlli();
        } else if (parola == "Mostra Armatura") {
            // The bars stay the user's to see and save; nothing computed from the old input.
            rifiuta_risultati_superati();
            armatura_.MostraArmatura();
        } else if (parola == "Chiudi Armatura") {
            PicArm6.set_auto_redraw(false);
        } else if (parola == "Mostra Diagrammi") {
            if (rifiuta_risultati_superati()) return;
            viste_.MostraDiagrammi();
        } else if (parola == "Mostra Relazione") {
            PicTop.SetVisible(true);
            PicLef.SetVisible(true);
        } else if (parola == "Chiudi Relazione") {
            SSTab1.SetVisible(true);
            RTBox.SetVisible(false);
            DisattivaZoom();
            AttivaMenuFile();
            platform::Screen::SetMousePointer(platform::vbDefault);
        } else if (parola == "Chiudi Vista") {
            const platform::ToolbarButton* relazione = PulsanteBarraStrum(30);
            Picture1.SetVisible(false);
            if (!relazione || relazione->Value() != platform::tbrPressed) {
                SSTab1.SetVisible(true);
                DisattivaZoom();
                AttivaMenuFile();
            }
            HScroll1.SetVisible(false);
            VScroll1.SetVisible(false);
            platform::Screen::SetMousePointer(platform::vbDefault);
        } else if (parola == "Apri Relazione") {
            platform::Screen::SetMousePointer(platform::vbDefault);
        } else if (viste_.comando_disegno(parola)) {
            // the construction drawing
        } else if (armatura_.Comando(parola)) {
            // an edit word, a stirrup arrangement
        }
    });
    if (!viste_.TieniParola()) SetTag("");
}

bool TraveCon::VistaRifiutata(const std::string& parola) {
    if (parola == "Mostra Diagrammi") return rifiuta_risultati_superati();
    if (parola == "Disegno") return viste_.TavolaRifiutata();
    return false;
}

void TraveCon::nascondi_controlli() {
    NascondiControlliPrincipale();
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &Picture1, &HScroll1, &VScroll1, &SSTab1, &RTBox, &PicArm1, &PicArm2, &PicArm3, &PicArm4, &PicArm5, &PicArm6,
             &VScroll2, &Pic1, &Pic2, &Pic3, &PicTop, &PicLef})
        c->SetVisible(false);
    // The cell editors go with their grids: the code list and the check box lie on the window
    // itself, over the tabs, and would stay on show over the page that takes their place.
    cmb_Codice.SetVisible(false);
    chkFavorev.SetVisible(false);
    for (int p = 0; p < kPagineTrave; ++p) txtCella[p].SetVisible(false);
    Cls();
    armatura_.MostraSeparatori({});
}

// ---- results that stand for the input -------------------------------------------------------

TraveCon::IngressoCalcolo TraveCon::ingresso_corrente() {
    // Reading the boxes back sets the program's materials from them: the derived values the
    // run left there stay for the re-check.
    const StatoMateriali materiali = Materiali;
    AcquisisciTutto();
    Materiali = materiali;
    IngressoCalcolo i;
    i.dati = dati_;
    i.opzioni = OpzioniModulo;
    i.acciaio = Materiali.TipoAcciaio;
    i.calcestruzzo = Materiali.ClasseCls;
    i.unita = Unita.SistemaUniMis;
    i.psi0 = Unita.Psi0;
    i.psi1 = Unita.Psi1;
    i.psi2 = Unita.Psi2;
    return i;
}

bool TraveCon::RisultatiCorrenti() {
    if (!risultati_.Riuscito || !ingresso_calcolo_ || risultati_superati_) return false;
    // Compared with what the run took, whichever control, list, switch or option changed it.
    if (ingresso_corrente() == *ingresso_calcolo_) return true;
    segna_risultati_superati();
    return false;
}

// The run's views are emptied and the sheet goes (its report stays readable, marked as not
// current); the results record stays for the bars' editor and its ".arm", but nothing shows it.
void TraveCon::segna_risultati_superati() {
    risultati_superati_ = true;
    viste_.RisultatiSuperati();
    ScriviBarraStato(kRisultatiSuperati);
}

bool TraveCon::rifiuta_risultati_superati() { return RifiutaCalcoloSuperato(*this); }

std::string TraveCon::AvvisoRelazioneNonAggiornata() {
    if (risultati_superati_) return kRisultatiSuperati;
    return FinestraCalcolo::AvvisoRelazioneNonAggiornata();
}

}  // namespace dunor
