#include "modules/slab_opening/window/pagina_armatura_foro.h"

#include <algorithm>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/scorrimento.h"
#include "common/drawing/separatore.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

constexpr double kTwipsPx = 15;

double px(double twips) { return twips / kTwipsPx; }

template <class F>
void trappa(const char* tag, int n, F f) {
    rt::run_trapped(tag, [&](int& cl) {
        cl = n;
        f();
    });
}

}  // namespace

std::array<int, 8> StratiFerriForo(const RisultatiForo& r) {
    return {r.Sup.NumFerriSup, r.Sup.NumFerriInf, r.Sin.NumFerriSup, r.Sin.NumFerriInf,
            r.Inf.NumFerriSup, r.Inf.NumFerriInf, r.Des.NumFerriSup, r.Des.NumFerriInf};
}

PaginaArmaturaForo::PaginaArmaturaForo(FinestraCalcolo& finestra, const ControlliArmaturaForo& controlli,
                                       std::function<DatiVisteForo()> dati_viste,
                                       std::function<DatiSezioniForo()> dati_sezioni, std::function<bool()> con_run)
    : ControlliArmaturaForo(controlli),
      w_(finestra),
      dati_viste_(std::move(dati_viste)),
      dati_sezioni_(std::move(dati_sezioni)),
      con_run_(std::move(con_run)) {
    for (int n = 5; n <= 8; ++n) {
        platform::VScrollBar& v = Scorrimento(n);
        v.set_geometry_twips(0, 0, kLarghezzaScrollForo * kTwipsPx, 3000);
        v.SetMin(0);
        v.SetMax(100);
        v.SetSmallChange(5);
        v.SetLargeChange(20);
        v.SetTabStop(false);
    }
    for (int i = 0; i <= 3; ++i)
        if (Separatore.exists(i)) Separatore[i].SetVisible(false);
}

platform::PictureBox& PaginaArmaturaForo::Vista(int n) const {
    switch (n) {
        case 5: return PicArm5;
        case 6: return PicArm6;
        case 7: return PicArm7;
        default: return PicArm8;
    }
}

platform::VScrollBar& PaginaArmaturaForo::Scorrimento(int n) const {
    switch (n) {
        case 5: return VScroll5;
        case 6: return VScroll6;
        case 7: return VScroll7;
        default: return VScroll8;
    }
}

void PaginaArmaturaForo::Collega() {
    for (int n = 5; n <= 8; ++n) {
        Scorrimento(n).Change = [this, n] { VScroll_Change(n); };
        Scorrimento(n).GotFocus = [this, n] { VScroll_GotFocus(n); };
        // The section follows the pointer along the beam (the rest of the pointer's work on the
        // views, the read-out, the snap and the drags, is the bar editor's).
        Vista(n).MouseMove = [this, n](int, int, float X, float) { SezioneAlPuntatore(n, X); };
    }
}

void PaginaArmaturaForo::DopoRun(const std::array<int, 8>& strati) {
    NumFerriStrati = strati;
    SettaggioVistaArmature();
    Vista_BarraArm();
    SezioneAlPuntatore(5, 100);
}

void PaginaArmaturaForo::SezioneAlPuntatore(int n, double x) {
    if (!con_run_ || !con_run_() || !dati_sezioni_) return;
    trappa("05-MM ", 4, [&] {
        if (StratiCorrenti) NumFerriStrati = StratiCorrenti();
        PicArm2.set_auto_redraw(true);
        PicArm4.set_auto_redraw(true);
        SezioneAlPuntatoreForo(PicArm2, PicArm4, dati_sezioni_(), std::clamp(n, 5, 8), x, NumFerriStrati, Armature);
    });
}

void PaginaArmaturaForo::Vista_Staffa(int n) {
    if (!con_run_ || !con_run_() || !dati_sezioni_) return;
    trappa("05-V.St ", 1, [&] {
        const DatiSezioniForo d = dati_sezioni_();
        const int t = std::clamp(n, 5, 8) - 5;
        PicArm4.set_auto_redraw(true);
        DisegnaVistaSezioneForo(PicArm4, StaffaTraveForo(PicArm4, d, t, d.Travi[t].B, d.Travi[t].H, Armature));
    });
}

void PaginaArmaturaForo::SettaggioVistaArmature() {
    const char* tag = "05-SVA ";
    platform::Control* pannello =
        Modulo.FinestraPrincipale ? dynamic_cast<platform::Control*>(Modulo.FinestraPrincipale->find("Picture2")) : nullptr;
    const bool pannello_visibile = pannello && pannello->Visible();
    trappa(tag, 1, [&] {
        if (pannello) pannello->SetVisible(false);
    });
    trappa(tag, 1, [&] { w_.Cls(); });
    trappa(tag, 1, [&] { SSTab1.SetVisible(false); });
    const double W = px(w_.client_width_twips()), H = px(w_.client_height_twips());
    layout_ = LayoutArmatureForo(W, H, px(VScroll5.width_twips()));
    platform::PictureBox* pic[9] = {nullptr, &PicArm1, &PicArm2, &PicArm3, &PicArm4,
                                    &PicArm5, &PicArm6, &PicArm7, &PicArm8};
    for (int i = 1; i <= 8; ++i)
        trappa(tag, i + 1, [&] {
            pic[i]->cls();
            PosizionaPx(*pic[i], layout_.PicArm[static_cast<std::size_t>(i)]);
            if (i >= 5) pic[i]->set_auto_redraw(true);
        });
    trappa(tag, 8, [&] {
        if (!BarraArmature) return;
        // Across the strip and no taller than it.
        BarraArmature->set_geometry_twips(0, 0, W * kTwipsPx, std::min(BarraArmature->height_twips(), PicArm3.height_twips()));
        for (int b : {5, 6, 21, 22, 23, 24, 26})
            if (b <= BarraArmature->ButtonCount()) BarraArmature->Buttons(b).SetEnabled(false);
    });
    for (int n = 5; n <= 8; ++n)
        trappa(tag, n + 4, [&] {
            PosizionaPx(Scorrimento(n), layout_.VScroll[static_cast<std::size_t>(n - 5)]);
            Scorrimento(n).SetVisible(true);
        });
    trappa(tag, 12, [&] {
        if (pannello && pannello_visibile) pannello->SetVisible(true);
    });
    for (int i = 0; i <= 3; ++i)
        trappa(tag, 13, [&] {
            if (Separatore.exists(i))
                MostraSeparatore(Separatore[i], layout_.Separatori[static_cast<std::size_t>(i)], w_.BackColor());
        });
}

void PaginaArmaturaForo::MostraSeparatori(bool si) {
    for (int i = 0; i <= 3; ++i)
        if (Separatore.exists(i)) Separatore[i].SetVisible(si);
}

void PaginaArmaturaForo::Mostra() {
    MostraSeparatori(true);
    PicArm6.set_auto_redraw(true);
    RidisegnaFerri();
}

void PaginaArmaturaForo::Vista_BarraArm() {
    trappa("05-V.BA ", 1, [&] {
        PicArm3.cls();
        const double sw = PicArm3.scale_width();
        const double pw = std::max(1, PicArm3.width_pixels()), ph = std::max(1, PicArm3.height_pixels());
        PicArm3.scale(0, 0, sw, sw * ph / pw);
    });
}

void PaginaArmaturaForo::RidisegnaFerri() {
    if (!con_run_ || !con_run_() || !dati_viste_) return;
    trappa("05-RF ", 1, [&] {
        const DatiVisteForo d = dati_viste_();
        if (StratiCorrenti) NumFerriStrati = StratiCorrenti();
        non_scritte_ = RidisegnaFerriForo({&PicArm5, &PicArm6, &PicArm7, &PicArm8}, d, NumFerriStrati, Cornici,
                                          ContestoVisteCorrente(), px(VScroll5.width_twips()));
    });
}

void PaginaArmaturaForo::VScroll_Change(int n) {
    platform::PictureBox& p = Vista(n);
    p.set_scale_top(ScaleTopScorrimento(Scorrimento(n).Value(), p.scale_height()));
    RidisegnaFerri();
}

void PaginaArmaturaForo::VScroll_GotFocus(int n) {
    if (Vista(n).Visible()) Vista(n).SetFocus();
}

}  // namespace dunor
