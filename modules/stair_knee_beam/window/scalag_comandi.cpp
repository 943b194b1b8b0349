// The knee-beam stair window's command words (CosaFare): the project, the output of the
// construction sheet, the views shown and hidden, the sheet's zoom, pan and scroll, and the edits
// of the selected stirrup block. The word is taken from the Tag and the Tag emptied before it
// runs, so that an event fired while it runs (activation, focus) never runs it again.
#include <initializer_list>
#include <string>

#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_mouse.h"
#include "modules/stair_knee_beam/window/scalag.h"
#include "platform/ui/bars.h"
#include "platform/ui/services.h"

namespace dunor {

namespace {

void suggerimento(int i, const char* testo) {
    if (platform::ToolbarButton* b = PulsanteBarraStrum(i)) b->SetToolTipText(testo);
}

}  // namespace

void ScalaG::Invia(const std::string& parola) {
    SetTag(parola);
    CosaFare();
}

bool ScalaG::TavolaCorrente() const {
    // An empty fingerprint: the last re-check's sheet was not made.
    return Riesame && Risultati.riuscito && !ImprontaTavola.empty() && ImprontaArmature(Armature) == ImprontaTavola;
}

void ScalaG::CosaFare() {
    const std::string parola = Tag();
    SetTag("");
    // Without the sheet of a re-check that still shows the bars, the sheet's words do nothing;
    // "Disegno", "DXF" and "Stampa Disegno" say why.
    if (ParolaTavola(parola) && !TavolaCorrente()) {
        if (parola == "Disegno" || parola == "DXF" || parola == "Stampa Disegno") TavolaNonDisponibile();
        return;
    }
    const auto vedi = [](std::initializer_list<platform::Control*> l, bool v) {
        for (platform::Control* c : l) c->SetVisible(v);
    };
    if (parola == "Nuovo") {
        // The bars of the project before belong to it (the close of it has asked about them).
        ImprontaFileArmatura.clear();
        ImprontaInAttesa = false;
        // The boxes' change handling knows the word while they are emptied.
        SetTag(parola);
        for (int i = 0; i < kNumCampiScalaG; ++i) TXT_Dati[i].SetText("");
        SetTag("");
        // The emptied project shown as an open shows it: the boxes worked out from others
        // filled, so that its file reads back as written.
        MostraDati();
    } else if (parola == "Stampa Disegno") {
        StampaDisegno();
    } else if (parola == "DXF") {
        Disegno.DisegnoSuSchermo = false;
        CreaFileDxf();
    } else if (parola == "Chiudi Vista") {
        // Sent also after a DXF export from another face: that face stays as it is, the input
        // tabs are not drawn over it.
        if (!Picture1.Visible() && (PaginaArmatura.Visibile() || Pic1.Visible() || RTBox.Visible())) return;
        const platform::ToolbarButton* relazione = PulsanteBarraStrum(30);
        if (!relazione || relazione->Value() != platform::tbrPressed) {
            vedi({&SSTab1, &Lb_note}, true);
            DisattivaZoom();
            AttivaMenuFile();
        }
        vedi({&Picture1, &HScroll1, &VScroll1}, false);
    } else if (parola == "Apri Relazione") {
        vedi({&SSTab1, &Picture1, &HScroll1, &VScroll1}, false);
    } else if (parola == "Chiudi Relazione") {
        const platform::ToolbarButton* esecutivi = PulsanteBarraStrum(31);
        if (esecutivi && esecutivi->Value() == platform::tbrPressed) {
            RTBox.SetVisible(false);
        } else {
            vedi({&SSTab1, &Lb_note}, true);
            RTBox.SetVisible(false);
            DisattivaZoom();
            AttivaMenuFile();
        }
    } else if (tavola_finestra_.Zoom(parola)) {
        // The sheet's zoom, pan and scroll words.
    } else if (parola == "Disegno") {
        tavola_finestra_.Mostra();
        platform::Screen::SetMousePointer(platform::vbDefault);
    } else if (parola == "Mostra Armatura") {
        platform::Screen::SetMousePointer(platform::vbDefault);
        if (!PaginaArmatura.Visibile() && !Risultati.riuscito) return;
        suggerimento(29, "Chiudi Armatura");
        ScriviPannello(5, Mouse.StatoSnap);
        ScriviPannello(6, Mouse.StatoOrtho);
        PaginaArmatura.PicArm6.set_auto_redraw(true);
        ComandoArmatura(parola);
    } else if (parola == "Chiudi Armatura") {
        PaginaArmatura.PicArm6.set_auto_redraw(false);
        ComandoArmatura(parola);
    } else if (parola == "Mostra Diagrammi") {
        MostraDiagrammi();
        platform::Screen::SetMousePointer(platform::vbDefault);
    } else if (parola == "Chiudi Diagrammi") {
    } else if (parola == "Mostra Relazione") {
        vedi({&PicTop, &PicLef}, true);
    } else if (parola == "Nascondi Controlli") {
        ComandoArmatura(parola);
        vedi({&Lb_note, &Pic1, &Pic2, &Pic3}, false);
        // The construction sheet stays in Picture1: "Disegno" shows it again as it was drawn.
        nascondi_diagrammi();
    } else {
        ComandoFerri(parola);
    }
}

}  // namespace dunor
