// The stair window's diagram face: the three panels laid out (Pic1 300 wide at the left, Pic2
// over Pic3 beside it), drawn with their report bitmaps after a good run, shown by "Mostra
// Diagrammi" only while that run stands, and the read-outs of the mouse.
#include <string>

#include "common/comandi.h"
#include "common/drawing/separatore.h"
#include "modules/stair_knee_beam/window/scalag.h"
#include "platform/ui/bars.h"
#include "platform/ui/services.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr double kTwipsPx = 15;
constexpr const char* kRisultatiSuperatiScalaG =
    "I dati sono stati modificati dopo l'ultimo calcolo. Rieseguire i calcoli prima di procedere.";

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

struct PannelliScalaG {
    RiquadroPx Pic1, Pic2, Pic3;
    SeparatorePx sep[2];
};

PannelliScalaG pannelli(double W, double H) {
    PannelliScalaG v;
    v.Pic1 = {0, 0, H, 300};
    v.Pic2 = {0, v.Pic1.width + 4, H / 2 - 2, W - v.Pic1.width - 6};
    v.Pic3 = {v.Pic2.height + 4, v.Pic1.width + 4, H / 2 - 1, W - v.Pic1.width - 6};
    v.sep[0] = {v.Pic1.width, 0, v.Pic1.width + 2, H - 1};
    v.sep[1] = {v.Pic1.width + 3, v.Pic2.height, W, v.Pic2.height + 2};
    return v;
}

}  // namespace

ContestoViste ScalaG::ContestoVisteScalaG() const {
    ContestoViste c = ContestoVisteCorrente();
    c.Ridimensiona = RidimensionaPx;
    return c;
}

void ScalaG::DisponiPannelliDiagrammi() {
    const PannelliScalaG v = pannelli(client_width_twips() / kTwipsPx, client_height_twips() / kTwipsPx);
    const std::pair<platform::PictureBox*, RiquadroPx> pic[3] = {{&Pic1, v.Pic1}, {&Pic2, v.Pic2}, {&Pic3, v.Pic3}};
    for (const auto& [p, r] : pic)
        trappa("10-DPD", [&] {
            p->set_auto_redraw(true);
            // White, so that the bitmap's title and reference bar wiped in white leave nothing.
            p->set_back_color(platform::vbWhite);
            p->cls();
            PosizionaPx(*p, r);
        });
}

void ScalaG::DisegnaDiagrammi() {
    diagrammi_pronti_ = false;
    ImmaginiNonSalvate.clear();
    if (!Risultati.riuscito) return;
    const ContestoViste c = ContestoVisteScalaG();
    DisponiPannelliDiagrammi();
    trappa("10-V.C ", [&] {
        SchemiCarico = DisegnaSchemiCarico(Pic1, Risultati, c);
        ScriviPannello(7, SchemiCarico.BarraStato);
    });
    trappa("10-V.M ", [&] { DiagrammaMomento = DisegnaDiagrammaMomento(Pic2, Risultati, c); });
    trappa("10-V.T ", [&] { DiagrammaTaglio = DisegnaDiagrammaTaglio(Pic3, Risultati, c); });
    // A bitmap that could not be written: the diagram stands, the report will miss its picture.
    for (const std::string* f :
         {&SchemiCarico.ImmagineNonSalvata, &DiagrammaMomento.ImmagineNonSalvata, &DiagrammaTaglio.ImmagineNonSalvata})
        if (!f->empty()) ImmaginiNonSalvate.push_back(*f);
    if (!ImmaginiNonSalvate.empty()) ScriviPannello(4, "Immagine non salvata: " + ImmaginiNonSalvate.front());
    diagrammi_pronti_ = true;
}

void ScalaG::MostraDiagrammi() {
    if (!DiagrammiPronti()) {
        // Nothing computed from other input is shown: back on the input.
        platform::Screen::SetMousePointer(platform::vbDefault);
        if (Risultati.riuscito) platform::MsgBox(kRisultatiSuperatiScalaG, platform::vbExclamation, Caption());
        nascondi_diagrammi();
        SSTab1.SetVisible(true);
        return;
    }
    SSTab1.SetVisible(false);
    for (platform::PictureBox* p : {&Pic1, &Pic2, &Pic3}) p->SetVisible(true);
    const PannelliScalaG v = pannelli(client_width_twips() / kTwipsPx, client_height_twips() / kTwipsPx);
    for (int i = 0; i <= 1; ++i) trappa("10-SEP", [&] { MostraSeparatore(Separatore[i], v.sep[i], BackColor()); });
    if (platform::ToolbarButton* b = PulsanteBarraStrum(28)) b->SetToolTipText("Chiudi Diagrammi");
    platform::Screen::SetMousePointer(platform::vbDefault);
}

void ScalaG::nascondi_diagrammi() {
    for (platform::PictureBox* p : {&Pic1, &Pic2, &Pic3}) p->SetVisible(false);
    for (int i = 0; i <= 1; ++i) Separatore[i].SetVisible(false);
}

void ScalaG::collega_diagrammi() {
    nascondi_diagrammi();
    for (int i = 0; i <= 1; ++i) Separatore[i].SetTabStop(false);
    Pic1.MouseMove = [this](int, int, float X, float Y) {
        if (!DiagrammiPronti()) return;
        trappa("10-P1.MM ", [&] {
            const LetturaDiagrammaScalaG l = MouseMoveSchemiScalaG(Pic1, SchemiCarico, Risultati, X, Y, ContestoVisteScalaG());
            ScriviPannello(7, l.BarraStato);
            Pic1.SetToolTipText(l.ToolTip);
        });
    };
    const auto diagramma = [this](bool momento, float X, float Y) {
        if (!DiagrammiPronti()) return;
        trappa(momento ? "10-P2.MM " : "10-P3.MM ", [&] {
            platform::PictureBox& su = momento ? Pic2 : Pic3;
            platform::PictureBox& altra = momento ? Pic3 : Pic2;
            const LetturaDiagrammaScalaG l =
                MouseMoveDiagrammaScalaG(su, &altra, Risultati, momento, X, Y, ContestoVisteScalaG());
            ScriviPannello(7, l.BarraStato);
            su.SetToolTipText(l.ToolTip);
            platform::Screen::SetMousePointer(l.SullaTrave ? platform::vbCrosshair : platform::vbDefault);
        });
    };
    Pic2.MouseMove = [diagramma](int, int, float X, float Y) { diagramma(true, X, Y); };
    Pic3.MouseMove = [diagramma](int, int, float X, float Y) { diagramma(false, X, Y); };
}

}  // namespace dunor
