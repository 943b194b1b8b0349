// The slab window's command words (CosaFare), the faces they show and hide, the result commands
// as the run's results stand, the diagrams' layout, and the mouse and scroll bars of the
// construction drawing (Picture1) with its zoom history.
#include <initializer_list>
#include <string>
#include <utility>

#include "common/comandi.h"
#include "common/risultati_modulo.h"
#include "common/comandi_vista/comandi_vista.h"
#include "common/drawing/mouse_disegno.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "modules/floor_slab/reinforcement/comandi_solaio.h"
#include "modules/floor_slab/window/solaio.h"
#include "modules/floor_slab/window/viste_solaio.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr double kTwipsPx = 15;

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

// The result commands whose faces are not there yet stay off: the report and the construction
// drawing.
void spegni_facce_assenti() {
    for (int b : {30, 31})
        if (platform::ToolbarButton* p = PulsanteBarraStrum(b)) p->SetEnabled(false);
    if (!Modulo.FinestraPrincipale) return;
    for (const char* v : {"MNU_Vista_Relazione", "MNU_Vista_Disegni"})
        if (auto* m = dynamic_cast<platform::Menu*>(Modulo.FinestraPrincipale->find(v))) m->SetEnabled(false);
}

bool parola_zoom(const std::string& p) {
    return p == "Zoom Piu" || p == "Zoom Meno" || p == "Zoom Precedente" || p == "Zoom Estensione" ||
           p == "Zoom Finestra" || p == "Pan" || p == "Hscroll Cambiato" || p == "Vscroll Cambiato";
}

}  // namespace

void Solaio::collega_viste() {
    AmbienteMouseDisegno a = AmbienteMousePrincipale(Picture1, *this);
    a.sigla_premi = "01-P1.MD";
    a.sigla_muovi = "01-P1.MM";
    a.sigla_rilascia = "01-P1.MU";
    a.sigla_zoom = "01-ZF";
    a.separatore = ";  ";
    CollegaMouseDisegno(Picture1, std::move(a));
    CollegaScrollDisegno(Picture1, HScroll1, VScroll1, 10, 20, [this](const std::string& p) { invia(p); });
}

void Solaio::invia(const std::string& parola) {
    SetTag(parola);
    CosaFare();
}

void Solaio::AggiornaValori(const std::string& tipo, int indice) { armatura_.AggiornaValori(tipo, indice); }

bool Solaio::segui_risultati() {
    const bool correnti = Risultati() != nullptr;
    if (risultati_attivi_ && !correnti) {
        risultati_attivi_ = false;
        DisattivaMenuRisultati();
        diagrammi_superati();
        // The drawing goes; its report stays readable, marked as not current.
        invalida_tavola();
        Picture1.cls();
    }
    return correnti;
}

std::string Solaio::AvvisoRelazioneNonAggiornata() {
    if (risultati_ && !Risultati()) return kRisultatiSuperati;
    return FinestraCalcolo::AvvisoRelazioneNonAggiornata();
}

bool Solaio::rifiuta_risultati_superati() {
    if (segui_risultati()) return false;
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (risultati_) platform::MsgBox(kRisultatiSuperati, platform::vbExclamation, Caption());
    // Back on the input: nothing computed from the old input is shown.
    SSTab1.SetVisible(true);
    Check_CdC.SetVisible(true);
    return true;
}

void Solaio::mostra_risultati() {
    DisegnaDiagrammi();
    armatura_.Avvia(dati_analisi_, *risultati_);
    risultati_attivi_ = true;
    AttivaMenuRisultati();
    spegni_facce_assenti();
    invia("Nascondi Controlli");
    armatura_.SettaggioVistaArmature();
    armatura_.VistaArm_Sez(1, false);
    armatura_.VistaArm_Sagom();
    armatura_.DisegnaPicArm5();
    if (platform::ToolbarButton* b = PulsanteBarraStrum(29)) {
        b->SetEnabled(true);
        b->SetValue(platform::tbrPressed);
    }
    invia("Mostra Armatura");
    armatura_.RicordaArmatura();
}

void Solaio::SettaggioVistaDiagrammi() {
    const char* tag = "01-SVD";
    const PannelloSinistroNascosto pannello;
    rt::run_trapped(std::string(tag) + " cl: 1", [&](int&) { Cls(); });
    SSTab1.SetVisible(false);
    Check_CdC.SetVisible(false);
    const VisteDiagrammiSolaio v = LayoutDiagrammiSolaio(client_width_twips() / kTwipsPx, client_height_twips() / kTwipsPx);
    const std::pair<platform::PictureBox*, RiquadroPx> pic[3] = {{&Pic1, v.Pic1}, {&Pic2, v.Pic2}, {&Pic3, v.Pic3}};
    for (const auto& [p, r] : pic)
        rt::run_trapped(std::string(tag) + " cl: 2", [&](int&) {
            p->cls();
            PosizionaPx(*p, r);
        });
}

void Solaio::nascondi_controlli() {
    NascondiControlliPrincipale();
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &Picture1, &HScroll1, &VScroll1, &SSTab1, &Check_CdC, &RTBox, &PicArm1, &PicArm2, &PicArm5, &PicArm6, &VScroll6, &Pic1,
             &Pic2, &Pic3, &PicTop, &PicLef})
        c->SetVisible(false);
    Cls();
    armatura_.MostraSeparatori(false);
}

void Solaio::CosaFare() {
    const std::string parola = Tag();
    bool tieni = false;
    trappa("01-CF, case: " + parola, [&] {
        if (parola == "Nuovo") {
            armatura_.Svuota();
            invalida_tavola();
            AzzeraValori();
        } else if (parola == "DXF") {
            EsportaDXF();
        } else if (parola == "Disegno") {
            MostraDisegno();
        } else if (parola == "Stampa Disegno") {
            StampaTavola();
        } else if (parola == "Nascondi Controlli") {
            nascondi_controlli();
        } else if (parola == "Mostra Armatura") {
            if (rifiuta_risultati_superati() || !armatura_.Pronta()) {
                SSTab1.SetVisible(true);
                Check_CdC.SetVisible(true);
                return;
            }
            armatura_.MostraArmatura();
            if (platform::ToolbarButton* b = PulsanteBarraStrum(29)) b->SetToolTipText("Chiudi Armatura");
            ScriviPannello(5, Mouse.StatoSnap);
            ScriviPannello(6, Mouse.StatoOrtho);
        } else if (parola == "Mostra Diagrammi") {
            MostraDiagrammi();
        } else if (parola == "Chiudi Armatura") {
            PicArm6.set_auto_redraw(false);
        } else if (parola == "Chiudi Vista") {
            const platform::ToolbarButton* relazione = PulsanteBarraStrum(30);
            Picture1.SetVisible(false);
            HScroll1.SetVisible(false);
            VScroll1.SetVisible(false);
            if (!relazione || relazione->Value() != platform::tbrPressed) {
                SSTab1.SetVisible(true);
                Check_CdC.SetVisible(true);
                Check_Falde.SetVisible(false);
                DisattivaZoom();
                AttivaMenuFile();
            }
        } else if (parola == "Apri Relazione") {
            for (platform::Control* c : std::initializer_list<platform::Control*>{&SSTab1, &Check_CdC, &Check_Falde, &Picture1, &HScroll1, &VScroll1})
                c->SetVisible(false);
        } else if (parola == "Chiudi Relazione") {
            SSTab1.SetVisible(true);
            Check_CdC.SetVisible(true);
            Check_Falde.SetVisible(false);
            RTBox.SetVisible(false);
            DisattivaZoom();
            AttivaMenuFile();
        } else if (parola == "Mostra Relazione") {
            PicTop.SetVisible(true);
            PicLef.SetVisible(true);
        } else if (parola_zoom(parola)) {
            StoriaZoom& z = storia_zoom_;
            // The zooms work on the slab's construction drawing and its display list: with no
            // drawing made there is nothing to replay, and no view to step back to.
            ControllaArmatureCambiate();
            if (!DisegnoPronto) {
                tieni = parola == "Zoom Precedente";
                platform::Screen::SetMousePointer(platform::vbDefault);
                return;
            }
            // A replay is the picture's whole content: what an earlier pass drew goes with the cls.
            if (parola != "Zoom Finestra" && parola != "Pan") Picture1.set_auto_redraw(true);
            // "Zoom Precedente" with nothing saved keeps its word in the tag.
            tieni = ParolaZoom(Picture1, HScroll1, VScroll1, z, *this, parola) == false;
            Mouse.LivelloZoom = z.livello;
        } else if (armatura_.Comando(parola)) {
            // a quick bar word
        }
        // Every other word only clears the Tag.
    });
    if (!tieni) SetTag("");
}

}  // namespace dunor
