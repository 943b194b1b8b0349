// The diagrams' face of the slab-opening window: after a good run the slab's load schemes with
// its moment and shear (Pic1) and the four rim beams' diagrams (Pic2 … Pic5), each saved as the
// report's bitmaps; "Mostra Diagrammi" with the separators between the pictures; the loads read
// out under the pointer over Pic1. The views are ../drawings/foro_diagrammi.*; here the pictures
// and the run are handed over.
#include <array>
#include <string>

#include "common/comandi.h"
#include "common/drawing/contesto_viste.h"
#include "common/drawing/separatore.h"
#include "modules/slab_opening/drawings/foro_diagrammi.h"
#include "modules/slab_opening/window/foro.h"
#include "platform/ui/bars.h"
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

ContestoViste Foro::ContestoVisteForo() const {
    ContestoViste c = ContestoVisteCorrente();
    c.Ridimensiona = RidimensionaPx;
    return c;
}

void Foro::DisegnaDiagrammi() {
    diagrammi_pronti_ = false;
    const RisultatiForo* r = Risultati();
    if (!r || !r->Riuscito) return;
    const ContestoViste c = ContestoVisteForo();
    SettaggioVistaDiagrammi();
    for (platform::PictureBox* p : PicDiagrammi) p->set_auto_redraw(true);
    trappa("05-V.CD ", [&] { Vista_CarichiDiagrammi(Pic1, *r, c); });
    const std::array<std::pair<VistaForo, platform::PictureBox*>, 4> travi{
        {{VistaForo::TraveAB, &Pic2}, {VistaForo::TraveDC, &Pic3}, {VistaForo::TraveDA, &Pic4}, {VistaForo::TraveCB, &Pic5}}};
    for (const auto& [v, pic] : travi)
        trappa("05-V.DT ", [&] { Vista_DiagrammiTrave(*pic, *r, v, c); });
    diagrammi_pronti_ = true;
}

void Foro::MostraDiagrammi() {
    // A view asked for before any run, or after a failed one, draws nothing and says nothing.
    DisegnaDiagrammi();
    if (!diagrammi_pronti_) return;
    for (platform::PictureBox* p : PicDiagrammi) p->SetVisible(true);
    const LayoutDiagrammiForo l =
        LayoutDiagrammi(client_width_twips() / kTwipsPx, client_height_twips() / kTwipsPx);
    for (int i = 0; i < 3; ++i) {
        const auto& s = l.Separatori[static_cast<std::size_t>(i)];
        trappa("05-SEP ", [&] { MostraSeparatore(SeparatoreDiagrammi[i], {s[0], s[1], s[2], s[3]}, BackColor()); });
    }
    if (platform::ToolbarButton* b = PulsanteBarraStrum(28)) b->SetToolTipText("Chiudi Diagrammi");
    platform::Screen::SetMousePointer(platform::vbDefault);
}

void Foro::NascondiDiagrammi() {
    for (platform::PictureBox* p : PicDiagrammi) p->SetVisible(false);
    for (int i = 0; i < 3; ++i) SeparatoreDiagrammi[i].SetVisible(false);
}

void Foro::collega_diagrammi() {
    for (int i = 0; i < 3; ++i) {
        SeparatoreDiagrammi[i].SetVisible(false);
        SeparatoreDiagrammi[i].SetTabStop(false);
    }
    Pic1.MouseMove = [this](int, int, float X, float Y) {
        const RisultatiForo* r = Risultati();
        if (!diagrammi_pronti_ || !r) return;
        trappa("05-P1.MM ", [&] {
            const LetturaCarichiForo l = LetturaCarichi(*r, Pic1.width_twips() / kTwipsPx, X, Y, ContestoVisteForo().SI());
            if (l.Blocco >= 0) Pic1.SetToolTipText(l.Suggerimento);
            platform::Screen::SetMousePointer(platform::vbDefault);
        });
    };
}

}  // namespace dunor
