// The buckling window's command words (CosaFare), its drawing view (Picture1 with the scroll
// bars) and the view's mouse, zoom window and DXF.
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "common/comandi.h"
#include "common/comandi_vista/comandi_vista.h"
#include "common/log.h"
#include "common/servizi_principale.h"
#include "common/drawing/display_list.h"
#include "common/drawing/mouse_disegno.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/zoom.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/steel_buckling/drawings/dxf_acciaio.h"
#include "modules/steel_buckling/window/acciaio.h"
#include "platform/draw/printer.h"
#include "platform/ui/bars.h"
#include "platform/ui/services.h"
#include "runtime/paths.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

}  // namespace

void Acciaio::collega_vista() {
    AmbienteMouseDisegno a = AmbienteMousePrincipale(Picture1, *this);
    a.sigla_premi = "15-P1.MD ";
    a.sigla_muovi = "15-P1.MM ";
    a.sigla_rilascia = "15-P1.MU ";
    a.sigla_zoom = "15-ZF ";
    CollegaMouseDisegno(Picture1, std::move(a));
    CollegaScrollDisegno(Picture1, HScroll1, VScroll1, 10, 20, [this](const std::string& p) { invia(p); });
}

void Acciaio::invia(const std::string& parola) {
    SetTag(parola);
    CosaFare();
}

void Acciaio::Esegui_Dis_e_Dxf() { DisegnoAcciaio(Picture1); }

void Acciaio::ImpostaVistaDisegno() {
    Picture1.cls();
    SSTab1.SetVisible(false);
    Picture1.SetVisible(true);
    HScroll1.SetVisible(true);
    VScroll1.SetVisible(true);
    AttivaZoom();
    DisattivaMenuFile();
    const double h = client_height_twips() - HScroll1.height_twips();
    const double w = client_width_twips() - VScroll1.width_twips();
    Picture1.set_geometry_twips(0, 0, w, h);
    Picture1.scale(0, 0, w, h);
    HScroll1.set_geometry_twips(0, h, w, HScroll1.height_twips());
    VScroll1.set_geometry_twips(w, 0, VScroll1.width_twips(), h);
}

void Acciaio::ImpostaOrigine() {
    Vista.XOrigineSalv = static_cast<float>(Picture1.scale_width() / 2 - 60);
    Vista.YOrigineSalv = static_cast<float>(-0.5 * Picture1.scale_height());
    Vista.XOrigine = Vista.XOrigineSalv;
    Vista.YOrigine = Vista.YOrigineSalv;
    storia_zoom_.livello = 0;
    Mouse.LivelloZoom = 0;
}

void Acciaio::ApriDisegno() {
    platform::Screen::SetMousePointer(platform::vbHourglass);
    ImpostaVistaDisegno();
    ImpostaOrigine();
    EseguiPassoDisegno(*this, Picture1);
    // The drawing has no extents to fit: the printout takes the view as it is.
    Disegno.ScalaX1 = Picture1.scale_left();
    Disegno.ScalaY1 = Picture1.scale_top();
    Disegno.ScalaX2 = Picture1.scale_left() + Picture1.scale_width();
    Disegno.ScalaY2 = Picture1.scale_top() + Picture1.scale_height();
    platform::Screen::SetMousePointer(platform::vbDefault);
}

void Acciaio::CreaFileDxf() {
    ImpostaVistaDisegno();
    ImpostaOrigine();
    Vista.XOrigine = Vista.XOrigineSalv;
    Vista.YOrigine = Vista.YOrigineSalv;
    CreaFileDxfAcciaio(*this, [](const std::string& s) { ScriviBarraStato(s); });
}

void Acciaio::Form_Resize() {
    if (!Picture1.Visible()) return;
    const double h = Picture1.height_twips(), w = Picture1.width_twips();
    HScroll1.set_geometry_twips(0, h - HScroll1.height_twips(), w - VScroll1.width_twips(), HScroll1.height_twips());
    VScroll1.set_geometry_twips(w - VScroll1.width_twips(), 0, VScroll1.width_twips(), h - HScroll1.height_twips());
}

void Acciaio::CosaFare() {
    const std::string parola = Tag();
    bool tieni = false;
    trappa("15-CF, case: " + parola, [&] {
        if (parola == "Nuovo") {
            for (int i = 0; i < Modulo.NumCampi && i < kNumCampiAcciaio; ++i) TXT_Dati[i].SetText("");
        } else if (parola == "Stampa Disegno") {
            // The drawing holds nothing: no page to print (its command is greyed, a stale
            // shortcut does nothing).
            DisattivaStampaDisegno();
            platform::Screen::SetMousePointer(platform::vbDefault);
        } else if (parola == "DXF") {
            Disegno.DisegnoSuSchermo = false;
            CreaFileDxf();
            if (Picture1.usable()) Picture1.SetFocus();
        } else if (ParolaFacce({SSTab1, Picture1, HScroll1, VScroll1, RTBox}, parola)) {
            // "Chiudi Vista", "Apri Relazione", "Chiudi Relazione" ("Mostra Relazione": no rulers).
        } else if (const std::optional<bool> z = ParolaZoom(Picture1, HScroll1, VScroll1, storia_zoom_, *this, parola)) {
            // "Zoom Precedente" with nothing saved keeps its word in the tag.
            if (parola == "Zoom Precedente") tieni = !*z;
        } else if (parola == "Disegno") {
            ApriDisegno();
            // Showing the drawing turns the print commands on; this one has nothing to print
            // (and the window no report): the print button goes with its drawing's item.
            DisattivaStampa(2);
        } else if (parola == "Nascondi Controlli") {
            NascondiControlliPrincipale();
            for (platform::Control* c : std::initializer_list<platform::Control*>{&Picture1, &HScroll1, &VScroll1, &SSTab1, &RTBox})
                c->SetVisible(false);
            Cls();
        }
        Mouse.LivelloZoom = storia_zoom_.livello;
    });
    if (!tieni) SetTag("");
}

}  // namespace dunor
