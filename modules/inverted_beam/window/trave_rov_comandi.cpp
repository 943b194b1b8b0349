// The inverted-beam window's command words (CosaFare): the project, printing and export of the
// construction drawing, the views shown and hidden, the drawing view's scroll, zoom and pan, and
// the quick edits of the selected bar or block; the scroll bars of the drawing view; the click
// and mouse read-out of the resisting diagrams (PicArm5) and the read-outs of a mouse move over
// the bar editor (cursor line on PicArm5, section at the cursor on PicArm1).
#include <initializer_list>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/comandi_vista/comandi_vista.h"
#include "common/drawing/mouse_disegno.h"
#include "common/drawing/pagina_armature.h"
#include "common/drawing/stato_disegno.h"
#include "common/materials/stato_materiali.h"
#include "common/report/stato_relazione.h"
#include "common/stato_metodo.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "modules/inverted_beam/drawings/comandi_modifica_rov.h"
#include "modules/inverted_beam/drawings/diagrammi_resistenti_rov.h"
#include "modules/inverted_beam/reinforcement/cursore_diagramma_rov.h"
#include "modules/inverted_beam/reinforcement/sezione_puntatore_rov.h"
#include "modules/inverted_beam/window/trave_rov.h"
#include "platform/ui/services.h"
#include "runtime/format.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr double kTwipsPx = 15;

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

void pulsante(int i, const char* suggerimento) {
    if (platform::ToolbarButton* b = PulsanteBarraStrum(i)) b->SetToolTipText(suggerimento);
}

double px(double twips) { return twips / kTwipsPx; }

}  // namespace

void TraveRov::Invia(const std::string& parola) {
    SetTag(parola);
    CosaFare();
}

void TraveRov::collega_comandi() {
    CollegaScrollDisegno(Picture1, HScroll1, VScroll1, 10, 20, [this](const std::string& p) { Invia(p); });
    PicArm5.Click = [this] { trappa("06-PA5.C", [&] { PicArm5_Click(); }); };
    PicArm5.MouseMove = [this](int b, int s, double x, double y) { PicArm5_MouseMove(b, s, x, y); };
    // The pointer over the section at the cursor, in the picture's own units.
    PicArm1.MouseMove = [](int, int, double x, double y) {
        ScriviPannello(7, rt::format_number(x, "0") + "; " + rt::format_number(y, "0"));
    };
}

void TraveRov::HScroll1_Change() { Invia("Hscroll Cambiato"); }
void TraveRov::VScroll1_Change() { Invia("Vscroll Cambiato"); }

// The editor's beam record as the last elevation framed it.
static TraveRovArmature* trave_editor(PaginaArmaturaRov& p) { return p.trave_armatura; }

void TraveRov::CosaFare() {
    const std::string parola = Tag();
    platform::Screen::SetMousePointer(platform::vbHourglass);
    int puntatore = platform::vbDefault;
    trappa("06-CF, case " + parola, [&] {
        // Without a current sheet the drawing words do nothing ("Disegno", "DXF" and
        // "Stampa Disegno" say why).
        if (ParolaTavola(parola) && TavolaNonDisponibile(parola)) return;
        if (parola == "Nuovo") {
            AzzeraValori();
        } else if (parola == "Stampa Disegno") {
            StampaDisegno();
        } else if (parola == "DXF") {
            Disegno.DisegnoSuSchermo = false;
            CreaFileDxf();
        } else if (ParolaFacce({SSTab1, Picture1, HScroll1, VScroll1, RTBox, &PicTop, &PicLef}, parola)) {
            // "Chiudi Vista", "Apri Relazione", "Chiudi Relazione", "Mostra Relazione".
        } else if (tavola_finestra_.Zoom(parola)) {
            // The zoom window's cross and the pan's four-way arrow stay for the drag.
            if (parola == "Zoom Finestra") puntatore = platform::vbCrosshair;
            if (parola == "Pan") puntatore = -1;
        } else if (parola == "Disegno") {
            tavola_finestra_.Mostra();
        } else if (parola == "Mostra Armatura") {
            if (!risultati_.Riuscito) return;
            for (platform::Control* c : std::initializer_list<platform::Control*>{
                     &PicArm1, &PicArm2, &PicArm3, &PicArm4, &PicArm5, &PicArm6, &VScroll2})
                c->SetVisible(true);
            PaginaArmatura.MostraSeparatori(SeparatoriPagina(
                px(PicArm1.width_twips()), px(PicArm1.height_twips()), px(PicArm5.height_twips()),
                px(PicArm3.top_twips()), px(PicArm4.top_twips()), px(client_width_twips()), px(client_height_twips())));
            pulsante(29, "Chiudi Armatura");
            ScriviPannello(5, Mouse.StatoSnap);
            ScriviPannello(6, Mouse.StatoOrtho);
            PicArm6.set_auto_redraw(true);
            PaginaArmatura.RidisegnaFerri();
        } else if (parola == "Chiudi Armatura") {
            PicArm6.set_auto_redraw(false);
        } else if (parola == "Mostra Diagrammi") {
            if (!risultati_.Riuscito) return;
            for (platform::Control* c : std::initializer_list<platform::Control*>{&Pic1, &Pic2, &Pic3, &Pic4})
                c->SetVisible(true);
            VisteRisultati.MostraSeparatori();
            pulsante(28, "Chiudi Diagrammi");
        } else if (parola == "Chiudi Diagrammi") {
        } else if (parola == "Nascondi Controlli") {
            NascondiControlliPrincipale();
            for (platform::Control* c : std::initializer_list<platform::Control*>{
                     &Picture1, &HScroll1, &VScroll1, &SSTab1, &RTBox, &PicArm1, &PicArm2, &PicArm3, &PicArm4, &PicArm5,
                     &PicArm6, &VScroll2, &Pic1, &Pic2, &Pic3, &Pic4, &PicTop, &PicLef})
                c->SetVisible(false);
            Cls();
            PaginaArmatura.MostraSeparatori({});
        } else if (ParolaModifica(parola)) {
            TraveRovArmature* t = trave_editor(PaginaArmatura);
            if (!t) return;
            EditorTraveRov e;
            e.CampataCorrente = Comandi.CampataPopup;
            const auto elimina = [this] {
                const int prima = Armature.NumFerri + Armature.NumStaffe;
                EliminaSel();  // redraws what it deleted
                return Armature.NumFerri + Armature.NumStaffe != prima;
            };
            const EsitoModifica esito =
                EseguiModificaRov(Armature, e, *t, parola, Comandi.XCursorePopup, OpzioniModulo.PassoMinStaf, elimina);
            if (esito == EsitoModifica::Dialogo) {
                if (parola == "Long_Modifica") Invoca_frmFerriLong(Armature.FerroSel);
                if (parola == "Staf_Modifica") Invoca_frmFerriStaf(Armature.StaffaSel);
            } else if (esito == EsitoModifica::Modificata) {
                PaginaArmatura.RidisegnaFerri();
            }
        }
    });
    if (puntatore >= 0) platform::Screen::SetMousePointer(puntatore);
    SetTag("");
}

// ---- the resisting diagrams -----------------------------------------------------------------

void TraveRov::PicArm5_Click() {
    if (!risultati_.Riuscito) return;
    platform::Screen::SetMousePointer(platform::vbHourglass);
    const std::string tip = dunor::PicArm5_Click(PicArm5, risultati_, Armature, ContestoVisteCorrente(),
                                                 Comandi.PicArm5, Comandi.VistaArm_DistintaStaf);
    if (BarraArmature.ButtonCount() >= 6) BarraArmature.Buttons(6).SetToolTipText(tip);
    platform::Screen::SetMousePointer(platform::vbDefault);
}

void TraveRov::PicArm5_MouseMove(int, int, double x, double y) {
    if (!risultati_.Riuscito) return;
    std::string passo = txt_snap.Text();
    const LetturaPicArm5 l = dunor::PicArm5_MouseMove(PicArm5, Comandi.PicArm5, x, y, passo,
                                                       chkSnap.Value() == platform::vbChecked, ContestoVisteCorrente());
    if (passo != txt_snap.Text()) txt_snap.SetText(passo);
    ScriviPannello(7, l.BarraStato);
    const bool mirino = l.SullaTrave && Comandi.PicArm5.VistaPicArm5 % 3 != 2;
    platform::Screen::SetMousePointer(mirino ? platform::vbCrosshair : platform::vbDefault);
    PicArm5.SetToolTipText(l.ToolTip);
}

void TraveRov::LettureCursore(double x, double XCursore, int campata) {
    TraveRovArmature* t = trave_editor(PaginaArmatura);
    if (!risultati_.Riuscito || !t) return;
    const CursoreDiagramma c = CursoreDiagrammaRov(*t, Comandi.PicArm5, XCursore, campata, Metodo.MetodoCalcolo,
                                                   Materiali.TauC0, Materiali.TauC1, Relazione.FontMatematico);
    DisegnaCursoreDiagramma(PicArm5, c);
    PicArm5.SetToolTipText("");
    Comandi.Sezione = SezionePuntatoreRov(Armature, *t, campata, XCursore);
    for (int i : CampateSezionePuntatore(*t, x)) PaginaArmatura.VistaArm_Sez(i, Comandi.Sezione.DoppiaPresenza);
}

}  // namespace dunor
