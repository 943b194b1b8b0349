// The diagrams' face of the slab window: after a good run the load scheme (Pic1), the moment
// envelope (Pic2) and the shear diagrams (Pic3) with the report's bitmaps of the three (the
// envelopes drawn again on picMom and picTag); "Mostra Diagrammi"; the read-outs of the mouse over
// the three pictures; and nothing of them left on show once the run no longer stands for the
// input. The views are ../drawings/viste_diagrammi.*; here the pictures and the run are handed
// over and the read-outs shown.
#include <initializer_list>
#include <string>

#include "common/comandi.h"
#include "common/drawing/separatore.h"
#include "modules/floor_slab/window/solaio.h"
#include "modules/floor_slab/window/viste_solaio.h"
#include "platform/ui/services.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr double kTwipsPx = 15;

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

}  // namespace

std::array<double, 2> Solaio::dimensioni_finestra() const {
    return {client_width_twips() / kTwipsPx, client_height_twips() / kTwipsPx};
}

ContestoViste Solaio::ContestoVisteSolaio() {
    ContestoViste c = ContestoVisteCorrente();
    c.Ridimensiona = RidimensionaPx;
    return c;
}

void Solaio::DisegnaDiagrammi() {
    const RisultatiSolaio* r = Risultati();
    if (!r) return;
    const ContestoViste c = ContestoVisteSolaio();
    // Laid out, like the face is shown, without the main window's left panel.
    const PannelloSinistroNascosto pannello;
    SettaggioVistaDiagrammi();
    dimensioni_diagrammi_ = dimensioni_finestra();
    for (platform::PictureBox* p : {&Pic1, &Pic2, &Pic3, &picMom, &picTag}) p->set_auto_redraw(true);
    const bool tutte = r->Solaio.AnalisiTutteCdC;
    trappa("01-V.C ", [&] { ScriviPannello(7, Vista_CondizioniCarico(Pic1, *r, tutte, SchemaCarichi, c).BarraStato); });
    trappa("01-V.M ", [&] { ImpPic2 = Vista_Momento(Pic2, *r, c); });
    trappa("01-V.PM ", [&] { Vista_PicMomento(picMom, *r, c); });
    trappa("01-V.T ", [&] { ImpPic3 = Vista_Taglio(Pic3, *r, c); });
    trappa("01-V.PT ", [&] { Vista_PicTaglio(picTag, *r, c); });
    diagrammi_pronti_ = true;
}

void Solaio::MostraDiagrammi() {
    if (rifiuta_risultati_superati() || !diagrammi_pronti_) {
        SSTab1.SetVisible(true);
        Check_CdC.SetVisible(true);
        return;
    }
    // A window of another size since the run: the pictures laid out and drawn again for it.
    if (dimensioni_finestra() != dimensioni_diagrammi_) DisegnaDiagrammi();
    for (platform::Control* c : std::initializer_list<platform::Control*>{&Pic1, &Pic2, &Pic3}) c->SetVisible(true);
    const VisteDiagrammiSolaio v = LayoutDiagrammiSolaio(dimensioni_diagrammi_[0], dimensioni_diagrammi_[1]);
    for (int i = 0; i <= 2; ++i)
        trappa("01-SEP cl: " + std::to_string(i), [&] {
            if (static_cast<std::size_t>(i) < v.separatori.size())
                MostraSeparatore(Separatore[i], v.separatori[static_cast<std::size_t>(i)], BackColor());
            else
                Separatore[i].SetVisible(false);
        });
    if (platform::ToolbarButton* b = PulsanteBarraStrum(28)) b->SetToolTipText("Chiudi Diagrammi");
    platform::Screen::SetMousePointer(platform::vbDefault);
}

void Solaio::diagrammi_superati() {
    diagrammi_pronti_ = false;
    for (platform::PictureBox* p : {&Pic1, &Pic2, &Pic3, &picMom, &picTag}) {
        p->set_auto_redraw(true);
        p->cls();
        p->SetToolTipText("");
    }
    armatura_.SvuotaPicArm5();
}

void Solaio::collega_diagrammi() {
    for (platform::PictureBox* p : {&Pic1, &Pic2, &Pic3, &picMom, &picTag}) p->SetVisible(false);
    armatura_.RisultatiCorrenti = [this] { return Risultati(); };
    armatura_.Contesto = [this] { return ContestoVisteSolaio(); };
    armatura_.CollegaPicArm5(Txt_Snap, chkSnap);

    Pic1.MouseMove = [this](int, int, float X, float Y) {
        const RisultatiSolaio* r = Risultati();
        if (!diagrammi_pronti_ || !r) return;
        trappa("01-P1.MM ", [&] {
            const LetturaDiagrammaSolaio l =
                MouseMoveCarichiSolaio(Pic1, *r, r->Solaio.AnalisiTutteCdC, SchemaCarichi, X, Y, ContestoVisteSolaio());
            ScriviPannello(7, l.BarraStato);
            Pic1.SetToolTipText(l.ToolTip);
            platform::Screen::SetMousePointer(platform::vbDefault);
        });
    };
    const auto inviluppo = [this](bool momento, float X, float Y) {
        const RisultatiSolaio* r = Risultati();
        if (!diagrammi_pronti_ || !r) return;
        trappa(momento ? "01-P2.MM " : "01-P3.MM ", [&] {
            platform::PictureBox& su = momento ? Pic2 : Pic3;
            platform::PictureBox& altra = momento ? Pic3 : Pic2;
            const LetturaDiagrammaSolaio l = MouseMoveDiagrammaSolaio(su, &altra, *r, momento, X, Y, ContestoVisteSolaio());
            ScriviPannello(7, l.BarraStato);
            su.SetToolTipText(l.ToolTip);
            platform::Screen::SetMousePointer(l.SulSolaio ? platform::vbCrosshair : platform::vbDefault);
        });
    };
    Pic2.MouseMove = [inviluppo](int, int, float X, float Y) { inviluppo(true, X, Y); };
    Pic3.MouseMove = [inviluppo](int, int, float X, float Y) { inviluppo(false, X, Y); };
}

}  // namespace dunor
