// The result views of a wall run: the wall-and-soil bitmap, the moment diagrams on Pic1 and the
// shear and soil-pressure diagrams on Pic2, side by side under the toolbar; the tooltips read
// the diagrams' own measures.
#include <algorithm>

#include "common/comandi.h"
#include "common/drawing/contesto_viste.h"
#include "modules/retaining_wall/drawings/sezione_terreno.h"
#include "modules/retaining_wall/window/muro.h"
#include "runtime/trap.h"

namespace dunor {

void Muro::collega_diagrammi() {
    for (platform::PictureBox* p : {&Pic0, &Armatura.Pic1, &Armatura.Pic2}) p->SetVisible(false);
    // The status bar reads the value under the pointer, in its units, as the tooltip does; the
    // picture's own coordinates mean nothing to the user and show only off every member.
    Armatura.Pic1.MouseMove = [this](int, int, float X, float Y) {
        if (!risultati_.Riuscito) return;
        const std::string xy = MirinoDiagrammaMuro(Armatura.Pic1, diag_momenti_.Scena.k, X, Y);
        const std::string l = LetturaMomentiMuro(dati_, risultati_, diag_momenti_, X, Y, ContestoVisteCorrente().SI());
        ScriviPannello(7, l.empty() ? xy : l);
        Armatura.Pic1.SetToolTipText(l);
    };
    Armatura.Pic2.MouseMove = [this](int, int, float X, float Y) {
        if (!risultati_.Riuscito) return;
        const std::string xy = MirinoDiagrammaMuro(Armatura.Pic2, diag_pressioni_.Scena.k, X, Y);
        const std::string l = LetturaPressioniMuro(dati_, risultati_, diag_pressioni_, X, Y, ContestoVisteCorrente().SI());
        ScriviPannello(7, l.empty() ? xy : l);
        Armatura.Pic2.SetToolTipText(l);
    };
}

void Muro::ScartaVisteRisultati() {
    for (platform::PictureBox* p : {&Pic0, &Armatura.Pic1, &Armatura.Pic2}) {
        p->set_auto_redraw(true);
        p->cls();
        p->SetToolTipText("");
    }
    for (platform::PictureBox* p : {&Armatura.Pic1, &Armatura.Pic2}) p->SetVisible(false);
    diag_momenti_ = {};
    diag_pressioni_ = {};
}

void Muro::DisegnaVisteRisultati() {
    const ContestoViste c = ContestoVisteCorrente();
    // Two pictures of equal size filling the window's client area.
    const double w = std::max(3000.0, static_cast<double>(client_width_twips())) / 2;
    const double h = std::max(3000.0, static_cast<double>(client_height_twips()));
    // A gravity wall has no reinforcement page to lay the pictures out.
    if (Armatura.Pic1.width_pixels() < 100 || Armatura.Pic1.height_pixels() < 100) {
        Armatura.Pic1.set_geometry_twips(0, 0, w - 60, h);
        Armatura.Pic2.set_geometry_twips(w, 0, w, h);
    }
    Pic0.set_geometry_twips(0, 0, 400 * 15, 250 * 15);
    // A view that fails is logged and the others are drawn all the same.
    rt::run_trapped("Vista_Muro", [&](int&) { Vista_Muro(Pic0, EMuroGravita(dati_) ? nullptr : &Armatura.PicArm1, dati_, risultati_, c); });
    rt::run_trapped("Muro.Vista_DiagrammaMomenti",
                    [&](int&) { diag_momenti_ = Vista_DiagrammaMomenti(Armatura.Pic1, dati_, risultati_, c); });
    rt::run_trapped("Muro.Vista_DiagrammaPressioni",
                    [&](int&) { diag_pressioni_ = Vista_DiagrammaPressioni(Armatura.Pic2, dati_, risultati_, c); });
    Armatura.Pic1.SetToolTipText("");
    Armatura.Pic2.SetToolTipText("");
}

}  // namespace dunor
