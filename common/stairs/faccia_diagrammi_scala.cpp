#include "common/stairs/faccia_diagrammi_scala.h"

#include <cmath>
#include <utility>

#include "common/comandi.h"
#include "common/drawing/area_visibile.h"
#include "common/risultati_modulo.h"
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

PannelliDiagrammiScala LayoutDiagrammiScala(double W, double H) {
    PannelliDiagrammiScala v;
    // Whole pixels, the shear's pane down to the window's last row (half an odd height, rounded,
    // with half the height less one, ended a row or two past it, under the status bar).
    const double meta = std::floor(H / 2);
    v.Pic1 = {0, 0, H, 300};
    v.Pic2 = {0, v.Pic1.width + 4, meta - 2, W - v.Pic1.width - 6};
    v.Pic3 = {meta + 2, v.Pic1.width + 4, H - (meta + 2), W - v.Pic1.width - 6};
    v.sep[0] = {v.Pic1.width, 0, v.Pic1.width + 2, H - 1};
    v.sep[1] = {v.Pic1.width + 3, v.Pic2.height, W, v.Pic2.height + 2};
    return v;
}

FacciaDiagrammiScala::FacciaDiagrammiScala(platform::Form& finestra, platform::Control& schede,
                                           platform::PictureBox& Pic1, platform::PictureBox& Pic2,
                                           platform::PictureBox& Pic3,
                                           platform::ControlArray<platform::PictureBox>& Separatore,
                                           std::string modulo)
    : finestra_(finestra), schede_(schede), Pic1_(Pic1), Pic2_(Pic2), Pic3_(Pic3), Separatore_(Separatore),
      modulo_(std::move(modulo)) {}

// A maximised window may reach under the main window's bars: the panes go where it shows.
RiquadroPx FacciaDiagrammiScala::area() const { return AreaVisibilePx(finestra_); }

PannelliDiagrammiScala FacciaDiagrammiScala::pannelli() const {
    const RiquadroPx a = area();
    return LayoutDiagrammiScala(a.width, a.height);
}

void FacciaDiagrammiScala::Disponi() {
    const PannelliDiagrammiScala v = pannelli();
    const RiquadroPx a = area();
    disposti_larghezza_ = a.width, disposti_altezza_ = a.height;
    const std::pair<platform::PictureBox*, RiquadroPx> pic[3] = {{&Pic1_, v.Pic1}, {&Pic2_, v.Pic2}, {&Pic3_, v.Pic3}};
    for (const auto& [p, r] : pic)
        trappa(modulo_ + "-DPD", [&] {
            p->set_auto_redraw(true);
            p->set_back_color(platform::vbWhite);
            p->cls();
            PosizionaPx(*p, r);
        });
}

void FacciaDiagrammiScala::Disegna(const std::function<std::string()>& schemi, const std::function<void()>& momento,
                                   const std::function<void()>& taglio) {
    Disponi();
    trappa(modulo_ + "-V.C ", [&] {
        const std::string barra = schemi();
        ScriviPannello(7, barra);
    });
    trappa(modulo_ + "-V.M ", [&] { momento(); });
    trappa(modulo_ + "-V.T ", [&] { taglio(); });
}

bool FacciaDiagrammiScala::Mostra(bool pronti, bool superati) {
    if (!pronti) {
        platform::Screen::SetMousePointer(platform::vbDefault);
        if (superati) platform::MsgBox(kRisultatiSuperati, platform::vbExclamation, finestra_.Caption());
        Nascondi();
        schede_.SetVisible(true);
        return false;
    }
    schede_.SetVisible(false);
    for (platform::PictureBox* p : {&Pic1_, &Pic2_, &Pic3_}) p->SetVisible(true);
    adatta();
    const PannelliDiagrammiScala v = pannelli();
    for (int i = 0; i <= 1; ++i)
        trappa(modulo_ + "-SEP", [&] { MostraSeparatore(Separatore_[i], v.sep[i], finestra_.BackColor()); });
    if (platform::ToolbarButton* b = PulsanteBarraStrum(28)) b->SetToolTipText("Chiudi Diagrammi");
    platform::Screen::SetMousePointer(platform::vbDefault);
    return true;
}

void FacciaDiagrammiScala::Nascondi() {
    for (platform::PictureBox* p : {&Pic1_, &Pic2_, &Pic3_}) p->SetVisible(false);
    for (int i = 0; i <= 1; ++i) Separatore_[i].SetVisible(false);
}

void FacciaDiagrammiScala::Collega(Lettore leggi) {
    Nascondi();
    for (int i = 0; i <= 1; ++i) Separatore_[i].SetTabStop(false);
    leggi_ = std::move(leggi);
    Pic1_.MouseMove = [this](int, int, float X, float Y) { lettura(1, Pic1_, nullptr, X, Y); };
    Pic2_.MouseMove = [this](int, int, float X, float Y) { lettura(2, Pic2_, &Pic3_, X, Y); };
    Pic3_.MouseMove = [this](int, int, float X, float Y) { lettura(3, Pic3_, &Pic2_, X, Y); };
}

void FacciaDiagrammiScala::Segui(std::function<void()> schermo) {
    schermo_ = std::move(schermo);
    finestra_.Resize = [this, prima = finestra_.Resize] {
        if (prima) prima();
        if (!Pic2_.Visible()) return;
        adatta();
        const PannelliDiagrammiScala v = pannelli();
        for (int i = 0; i <= 1; ++i)
            trappa(modulo_ + "-SEP", [&] { MostraSeparatore(Separatore_[i], v.sep[i], finestra_.BackColor()); });
    };
}

void FacciaDiagrammiScala::adatta() {
    const RiquadroPx a = area();
    if (!schermo_ || (a.width == disposti_larghezza_ && a.height == disposti_altezza_)) return;
    Disponi();
    trappa(modulo_ + "-F.R ", [&] { schermo_(); });
}

void FacciaDiagrammiScala::lettura(int pannello, platform::PictureBox& su, platform::PictureBox* altra, float X,
                                   float Y) {
    trappa(modulo_ + "-P" + std::to_string(pannello) + ".MM ", [&] {
        const std::optional<LetturaFacciaScala> l = leggi_ ? leggi_(pannello, su, altra, X, Y) : std::nullopt;
        if (!l) return;
        ScriviPannello(7, l->BarraStato);
        su.SetToolTipText(l->ToolTip);
        // Over the diagrams the pointer tells whether it is on the stair.
        if (pannello != 1) platform::Screen::SetMousePointer(l->SullaScala ? platform::vbCrosshair : platform::vbDefault);
    });
}

}  // namespace dunor
