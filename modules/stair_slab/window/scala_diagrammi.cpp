// The stair window's diagram face: the three panels laid out (Pic1 300 wide at the left, Pic2
// over Pic3 beside it), drawn with their report bitmaps after a good run, shown by "Mostra
// Diagrammi" only while the run stands for the input, and the read-outs of the mouse.
#include <initializer_list>
#include <string>

#include "common/comandi.h"
#include "common/drawing/separatore.h"
#include "modules/stair_slab/window/scala.h"
#include "platform/ui/bars.h"
#include "platform/ui/services.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr double kTwipsPx = 15;
constexpr const char* kRisultatiSuperatiScala =
    "I dati sono stati modificati dopo l'ultimo calcolo. Rieseguire i calcoli prima di procedere.";

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

struct PannelliScala {
    RiquadroPx Pic1, Pic2, Pic3;
    SeparatorePx sep[2];
};

PannelliScala Pannelli(double W, double H) {
    PannelliScala v;
    v.Pic1 = {0, 0, H, 300};
    v.Pic2 = {0, v.Pic1.width + 4, H / 2 - 2, W - v.Pic1.width - 6};
    v.Pic3 = {v.Pic2.height + 4, v.Pic1.width + 4, H / 2 - 1, W - v.Pic1.width - 6};
    v.sep[0] = {v.Pic1.width, 0, v.Pic1.width + 2, H - 1};
    v.sep[1] = {v.Pic1.width + 3, v.Pic2.height, W, v.Pic2.height + 2};
    return v;
}

}  // namespace

ContestoViste ScalaR::ContestoVisteScala() const {
    ContestoViste c = ContestoVisteCorrente();
    c.Ridimensiona = RidimensionaPx;
    return c;
}

void ScalaR::DisponiPannelliDiagrammi() {
    const PannelliScala v = Pannelli(client_width_twips() / kTwipsPx, client_height_twips() / kTwipsPx);
    const std::pair<platform::PictureBox*, RiquadroPx> pic[3] = {{&Pic1, v.Pic1}, {&Pic2, v.Pic2}, {&Pic3, v.Pic3}};
    for (const auto& [p, r] : pic)
        trappa("09-DPD", [&] {
            p->set_auto_redraw(true);
            // White, so that the bitmap's title and scale bar wiped in white leave nothing.
            p->set_back_color(platform::vbWhite);
            p->cls();
            PosizionaPx(*p, r);
        });
}

void ScalaR::DisegnaDiagrammi() {
    diagrammi_pronti_ = false;
    const RisultatiScala* r = Risultati();
    if (!r) return;
    const ContestoViste c = ContestoVisteScala();
    DisponiPannelliDiagrammi();
    trappa("09-V.C ", [&] {
        SchemaCarichi = DiagrammaCarichi(Pic1, *r, c);
        ScriviPannello(7, SchemaCarichi.BarraStato);
    });
    trappa("09-V.M ", [&] { ImpPic2 = DiagrammaInviluppoMomenti(Pic2, *r, c); });
    trappa("09-V.T ", [&] { ImpPic3 = DiagrammaInviluppoTagli(Pic3, *r, c); });
    diagrammi_pronti_ = true;
}

bool ScalaR::rifiuta_risultati_superati() {
    if (DiagrammiPronti()) return false;
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (risultati_) platform::MsgBox(kRisultatiSuperatiScala, platform::vbExclamation, Caption());
    // Back on the input: nothing computed from other input is shown.
    nascondi_diagrammi();
    SSTab1.SetVisible(true);
    return true;
}

void ScalaR::MostraDiagrammi() {
    if (rifiuta_risultati_superati()) return;
    SSTab1.SetVisible(false);
    for (platform::PictureBox* p : {&Pic1, &Pic2, &Pic3}) p->SetVisible(true);
    const PannelliScala v = Pannelli(client_width_twips() / kTwipsPx, client_height_twips() / kTwipsPx);
    for (int i = 0; i <= 1; ++i) trappa("09-SEP", [&] { MostraSeparatore(Separatore[i], v.sep[i], BackColor()); });
    if (platform::ToolbarButton* b = PulsanteBarraStrum(28)) b->SetToolTipText("Chiudi Diagrammi");
    platform::Screen::SetMousePointer(platform::vbDefault);
}

void ScalaR::nascondi_diagrammi() {
    for (platform::PictureBox* p : {&Pic1, &Pic2, &Pic3}) p->SetVisible(false);
    for (int i = 0; i <= 1; ++i) Separatore[i].SetVisible(false);
}

void ScalaR::collega_diagrammi() {
    nascondi_diagrammi();
    for (int i = 0; i <= 1; ++i) Separatore[i].SetTabStop(false);
    Pic1.MouseMove = [this](int, int, float X, float Y) {
        const RisultatiScala* r = Risultati();
        if (!DiagrammiPronti() || !r) return;
        trappa("09-P1.MM ", [&] {
            const LetturaDiagrammaScala l = MouseMoveCarichiScala(Pic1, SchemaCarichi, *r, X, Y, ContestoVisteScala());
            ScriviPannello(7, l.BarraStato);
            Pic1.SetToolTipText(l.ToolTip);
        });
    };
    const auto diagramma = [this](bool momento, float X, float Y) {
        const RisultatiScala* r = Risultati();
        if (!DiagrammiPronti() || !r) return;
        trappa(momento ? "09-P2.MM " : "09-P3.MM ", [&] {
            platform::PictureBox& su = momento ? Pic2 : Pic3;
            platform::PictureBox& altra = momento ? Pic3 : Pic2;
            const LetturaDiagrammaScala l = MouseMoveDiagrammaScala(su, &altra, *r, momento, X, Y, ContestoVisteScala());
            ScriviPannello(7, l.BarraStato);
            su.SetToolTipText(l.ToolTip);
            platform::Screen::SetMousePointer(l.SullaScala ? platform::vbCrosshair : platform::vbDefault);
        });
    };
    Pic2.MouseMove = [diagramma](int, int, float X, float Y) { diagramma(true, X, Y); };
    Pic3.MouseMove = [diagramma](int, int, float X, float Y) { diagramma(false, X, Y); };
}

}  // namespace dunor
