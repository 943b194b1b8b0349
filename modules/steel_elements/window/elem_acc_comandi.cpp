// The joint's command words (the drawing view Picture1 with its scroll bars): "Disegno", the zoom
// words, pan and scroll, "DXF", "Stampa Disegno", closing the view, and the view's mouse.
#include <initializer_list>
#include <string>

#include "common/comandi.h"
#include "common/drawing/display_list.h"
#include "common/drawing/finestra_tavola.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_vista.h"
#include "modules/steel_elements/window/elem_acc.h"
#include "platform/ui/bars.h"
#include "platform/ui/services.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

}  // namespace

void ElemAcc::collega_vista_nodo() {
    tavola_.CollegaMouse([this] { return Picture1.Visible(); }, [this](const std::string& p) { invia(p); });
}

void ElemAcc::invia(const std::string& parola) {
    SetTag(parola);
    CosaFare();
}

void ElemAcc::Esegui_Dis_e_Dxf() {
    // Only the last good run's joint is drawn: without one the view stays empty.
    if (!NodoCorrente) {
        Disegno.PicDisegno = &Picture1;
        Picture1.cls();
        return;
    }
    UltimoDisegnoNodo = DisegnaNodo(*NodoCorrente, Picture1);
    XBaseDisegno = UltimoDisegnoNodo.Sezione ? UltimoDisegnoNodo.XSezione : 10;
    YBaseDisegno = UltimoDisegnoNodo.Sezione ? UltimoDisegnoNodo.YSezione : 10;
}

void ElemAcc::PreparaVistaNodo() {
    Picture1.cls();
    SSTab1.SetVisible(false);
    for (platform::Control* c : std::initializer_list<platform::Control*>{&Picture1, &HScroll1, &VScroll1})
        c->SetVisible(true);
    AttivaZoom();
    // The file commands stay as they are: the project is saved, renewed or closed from the
    // drawing as from the input.
    // The picture over the window's inner area less the scroll bars, the origin at its middle.
    tavola_.Settaggio();
}

void ElemAcc::ApriDisegnoNodo() {
    platform::Screen::SetMousePointer(platform::vbHourglass);
    PreparaVistaNodo();
    Vista.XOrigine = Vista.XOrigineSalv;
    Vista.YOrigine = Vista.YOrigineSalv;
    storia_zoom_.livello = 0;
    Mouse.LivelloZoom = 0;
    bool scritta = false;
    IniziaPassoDisegno(Picture1);
    try {
        Esegui_Dis_e_Dxf();
        scritta = FinePassoDisegno();
    } catch (...) {
        FinePassoDisegno();
        throw;
    }
    // The drawing sets its own window: the printout and the zoom window take it as it is.
    Disegno.ScalaX1 = Picture1.scale_left();
    Disegno.ScalaY1 = Picture1.scale_top();
    Disegno.ScalaX2 = Picture1.scale_left() + Picture1.scale_width();
    Disegno.ScalaY2 = Picture1.scale_top() + Picture1.scale_height();
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (!scritta) platform::MsgBox(messaggio_errore_dis(), platform::vbExclamation, "Disegno");
}

bool ElemAcc::CosaFareNodo(const std::string& parola) {
    const auto nascondi_vista = [this] {
        for (platform::Control* c : std::initializer_list<platform::Control*>{&Picture1, &HScroll1, &VScroll1})
            c->SetVisible(false);
    };
    const auto mostra_schede = [this] {
        if (Modulo.FinestraPrincipale)
            if (auto* c = dynamic_cast<platform::Control*>(Modulo.FinestraPrincipale->find("Picture2")))
                c->SetVisible(false);
        SSTab1.SetVisible(true);
        DisattivaZoom();
        AttivaMenuFile();
    };
    // The words of the drawing do nothing without a good joint run: there is nothing to show.
    const bool disegno = NodoCorrente.has_value();
    bool fatta = true;
    trappa("14-CF, case: " + parola, [&] {
        if (parola == "Nuovo") {
        } else if (parola == "Stampa Disegno") {
            if (disegno) UltimaStampa = tavola_.Stampa();
        } else if (parola == "DXF") {
            if (!disegno) return;
            platform::Screen::SetMousePointer(platform::vbHourglass);
            // The export keeps the view the user has; from the input it opens the drawing first,
            // so that the view it comes back to is the drawing's own.
            if (!Picture1.Visible()) ApriDisegnoNodo();
            tavola_.Dxf();
            if (Picture1.usable()) Picture1.SetFocus();
        } else if (parola == "Chiudi Vista") {
            const platform::ToolbarButton* relazione = PulsanteBarraStrum(30);
            nascondi_vista();
            if (!relazione || relazione->Value() != platform::tbrPressed) mostra_schede();
        } else if (parola == "Apri Relazione") {
            // The report's own word goes on to the report's handling.
            nascondi_vista();
            fatta = false;
        } else if (parola == "Chiudi Armatura" || parola == "Chiudi Diagrammi") {
            mostra_schede();
        } else if (ParolaTavola(parola) && parola != "Disegno" && parola != "DXF") {
            // The zoom words work on the drawing while it shows.
            if (Picture1.Visible()) tavola_.Zoom(parola);
        } else if (parola == "Disegno") {
            if (disegno) ApriDisegnoNodo();
        } else if (parola == "Nascondi Controlli") {
            NascondiControlliPrincipale();
            nascondi_vista();
            for (platform::Control* c : std::initializer_list<platform::Control*>{&SSTab1, &RTBox, &PicTop, &PicLef})
                c->SetVisible(false);
            Cls();
        } else {
            fatta = false;
        }
        Mouse.LivelloZoom = storia_zoom_.livello;
    });
    return fatta;
}

}  // namespace dunor
