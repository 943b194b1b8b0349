#include "common/cantilevers/finestra/viste_sbalzi.h"

#include <initializer_list>
#include <utility>

#include "common/comandi.h"
#include "common/report/pagina_relazione.h"
#include "common/stato_mouse.h"
#include "platform/ui/bars.h"
#include "platform/ui/constants.h"
#include "platform/ui/services.h"

namespace dunor {
namespace {

constexpr const char* kParoleViste[] = {"Chiudi Vista",      "Apri Relazione",     "Chiudi Relazione",
                                        "Mostra Relazione",  "Nascondi Controlli", "Mostra Armatura",
                                        "Chiudi Armatura",   "Mostra Diagrammi",   "Chiudi Diagrammi"};

void nascondi(std::initializer_list<platform::Control*> controlli) {
    for (platform::Control* c : controlli) c->SetVisible(false);
}

bool premuto(int pulsante) {
    const platform::ToolbarButton* b = PulsanteBarraStrum(pulsante);
    return b && b->Value() == platform::tbrPressed;
}

// Back to the input: the tabs shown, the zoom off, the file commands on.
void torna_ai_dati(const VisteSbalzi& v) {
    v.SSTab1->SetVisible(true);
    DisattivaZoom();
    AttivaMenuFile();
}

void mostra_relazione(const VisteSbalzi& v) {
    if (v.DisponiRelazione) v.DisponiRelazione();
    ControlliPerNome& c = *v.Controlli;
    c.PicTop.SetVisible(true);
    c.PicLef.SetVisible(true);
}

}  // namespace

bool ParolaVistaSbalzi(const std::string& parola) {
    for (const char* p : kParoleViste)
        if (parola == p) return true;
    return false;
}

bool ComandoVistaSbalzi(const std::string& parola, const VisteSbalzi& v) {
    if (!ParolaVistaSbalzi(parola)) return false;
    ControlliPerNome& c = *v.Controlli;
    if (parola == "Chiudi Vista") {
        nascondi({&c.Picture1, &c.HScroll1, &c.VScroll1});
        // Under the report view the report stays; otherwise the input comes back.
        if (!premuto(30)) torna_ai_dati(v);
    } else if (parola == "Apri Relazione") {
        nascondi({v.SSTab1, &c.Picture1, &c.HScroll1, &c.VScroll1});
        mostra_relazione(v);
    } else if (parola == "Mostra Relazione") {
        mostra_relazione(v);
    } else if (parola == "Chiudi Relazione") {
        nascondi({&c.RTBox, &c.PicTop, &c.PicLef});
        if (!(v.RelazioneSottoDisegno && premuto(31))) torna_ai_dati(v);
    } else if (parola == "Nascondi Controlli") {
        NascondiControlliPrincipale();
        v.NascondiPagina();
        nascondi({&c.Picture1, &c.HScroll1, &c.VScroll1, v.SSTab1, &c.RTBox, &c.PicTop, &c.PicLef});
        v.Finestra->Cls();
    } else if (parola == "Mostra Armatura") {
        platform::Screen::SetMousePointer(platform::vbDefault);
        // Only the page of a run that stands for the input: the pictures, the separators, the bars.
        if (!v.CalcoloEseguito()) return true;
        v.MostraPagina();
        if (platform::ToolbarButton* b = PulsanteBarraStrum(29)) b->SetToolTipText("Chiudi Armatura");
        ScriviPannello(5, Mouse.StatoSnap);
        ScriviPannello(6, Mouse.StatoOrtho);
        v.PicArm6->set_auto_redraw(true);
    } else if (parola == "Chiudi Armatura") {
        v.PicArm6->set_auto_redraw(false);
        v.NascondiPagina();
        v.SSTab1->SetVisible(true);
    }
    // "Mostra Diagrammi" and "Chiudi Diagrammi": neither window has diagrams.
    return true;
}

void DisponiRelazioneSbalzi(platform::Form& finestra, ControlliPerNome& c) {
    // In the window's pixels.
    const ReportLayout l = report_layout(finestra.Width(), finestra.client_height_twips() / 15);
    for (const auto& [k, q] : {std::pair<platform::Control*, ReportRect>{&c.RTBox, l.RTBox}, {&c.PicTop, l.PicTop},
                               {&c.PicLef, l.PicLef}})
        k->set_geometry_twips(q.Left * 15, q.Top * 15, q.Width * 15, q.Height * 15);
}

}  // namespace dunor
