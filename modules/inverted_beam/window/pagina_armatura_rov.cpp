#include "modules/inverted_beam/window/pagina_armatura_rov.h"

#include <algorithm>

#include "common/bars/impronta_armature.h"
#include "common/drawing/pagina_armature.h"
#include "common/drawing/scorrimento.h"
#include "common/stato_modulo.h"
#include "platform/ui/constants.h"
#include "platform/ui/services.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

constexpr double kTwipsPx = 15;

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

double px(double twips) { return twips / kTwipsPx; }

}  // namespace

void ImmaginiRelazioneRov::Aggiungi(const std::string& file) {
    if (!file.empty() && std::find(NonScritte.begin(), NonScritte.end(), file) == NonScritte.end())
        NonScritte.push_back(file);
}

std::string ImmaginiRelazioneRov::Messaggio() const {
    if (NonScritte.empty()) return "";
    std::string m = NonScritte.size() == 1 ? "Impossibile salvare l'immagine per la relazione:"
                                           : "Impossibile salvare le immagini per la relazione:";
    for (const std::string& f : NonScritte) m += "\r\n" + f;
    return m + "\r\nLa relazione sarà priva " + (NonScritte.size() == 1 ? "di questa immagine." : "di queste immagini.");
}

void ImmaginiRelazioneRov::Segnala(const std::string& titolo) {
    const std::string m = Messaggio();
    NonScritte.clear();
    if (!m.empty()) platform::MsgBox(m, platform::vbExclamation, titolo);
}

PaginaArmaturaRov::PaginaArmaturaRov(FinestraCalcolo& finestra, const RisultatiTraveRov& risultati,
                                     ImmaginiRelazioneRov& immagini, const ControlliArmaturaRov& c)
    : ControlliArmaturaRov(c), w_(finestra), r_(risultati), immagini_(immagini) {
    // A plain scroll bar's width: the editor stays visible beside it.
    VScroll2.set_geometry_twips(0, 0, 255, 3000);
    VScroll2.SetMin(0);
    VScroll2.SetMax(100);
    VScroll2.SetSmallChange(5);
    VScroll2.SetLargeChange(25);
}

void PaginaArmaturaRov::Collega() {
    VScroll2.Change = [this] { VScroll2_Change(); };
    VScroll2.GotFocus = [this] { VScroll2_GotFocus(); };
    w_.Resize = [this, prima = w_.Resize] {
        if (prima) prima();
        trappa("06-F.R", [&] { Ridimensiona(); });
    };
}

ContestoViste PaginaArmaturaRov::contesto() const {
    ContestoViste c = ContestoVisteCorrente();
    c.Ridimensiona = RidimensionaPx;
    return c;
}

void PaginaArmaturaRov::SettaggioVistaArmature() {
    const char* tag = "06-SVA";
    platform::Control* pannello =
        Modulo.FinestraPrincipale ? dynamic_cast<platform::Control*>(Modulo.FinestraPrincipale->find("Picture2")) : nullptr;
    const bool pannello_visibile = pannello && pannello->Visible();
    if (pannello) pannello->SetVisible(false);
    trappa(tag, [&] { w_.Cls(); });
    SSTab1.SetVisible(false);
    const double SW = px(w_.client_width_twips()), SH = px(w_.client_height_twips());
    larghezza_ = SW;
    altezza_ = SH;
    const double barra = BarraArmature ? px(BarraArmature->height_twips()) : 0;
    const PaginaArmature p = LayoutPaginaArmatureRov(SW, SH, barra, px(VScroll2.width_twips()));
    platform::PictureBox* pic[7] = {nullptr, &PicArm1, &PicArm2, &PicArm3, &PicArm4, &PicArm5, &PicArm6};
    for (int i = 1; i <= 6; ++i)
        trappa(tag, [&] {
            pic[i]->cls();
            PosizionaPx(*pic[i], p.PicArm[i]);
        });
    PicArm5.set_auto_redraw(true);
    PicArm6.set_auto_redraw(true);
    if (Toolbar3) {
        static const char* const suggerimenti[4] = {"Disposizione differenziata agli estremi",
                                                    "Disposizione differenziata a sinistra",
                                                    "Disposizione differenziata a destra", "Disposizione uniforme"};
        for (int i = 0; i < 4 && i < Toolbar3->ButtonCount(); ++i) Toolbar3->Buttons(i + 1).SetToolTipText(suggerimenti[i]);
    }
    if (BarraArmature) BarraArmature->set_geometry_twips(0, 0, BarraArmature->width_twips(), BarraArmature->height_twips());
    PosizionaPx(VScroll2, p.VScroll2);
    VScroll2.SetVisible(true);
    if (pannello && pannello_visibile) pannello->SetVisible(true);
    const auto& a = p.PicArm;
    MostraSeparatori(SeparatoriPagina(a[1].width, a[1].height, a[5].height, a[3].top, a[4].top, SW, SH));
}

void PaginaArmaturaRov::MostraSeparatori(const std::vector<SeparatorePx>& separatori) {
    for (int i = 0; i <= 4; ++i) {
        if (!Separatore.exists(i)) continue;
        if (static_cast<std::size_t>(i) < separatori.size())
            trappa("06-SEP", [&] { MostraSeparatore(Separatore[i], separatori[static_cast<std::size_t>(i)], w_.BackColor()); });
        else
            Separatore[i].SetVisible(false);
    }
}

void PaginaArmaturaRov::VistaArm_Sagom() {
    trappa("06-VA.Sa", [&] {
        const double top = IntestazionePalette(PicArm2, kTitoliPaletteRov[0]);
        if (Toolbar1) Toolbar1->Move(0, top);
    });
}
void PaginaArmaturaRov::VistaArm_Par() {
    trappa("06-VA.P", [&] {
        const double top = IntestazionePalette(PicArm3, kTitoliPaletteRov[1]);
        if (Toolbar2) Toolbar2->Move(0, top);
    });
}
void PaginaArmaturaRov::VistaArm_Staf() {
    trappa("06-VA.St", [&] {
        const double top = IntestazionePalette(PicArm4, kTitoliPaletteRov[2]);
        if (Toolbar3) Toolbar3->Move(0, top);
    });
}

void PaginaArmaturaRov::dopo_elevazione(bool salvata, const std::string& file) {
    if (!salvata) immagini_.Aggiungi(file);
    if (trave_armatura) {
        trave_armatura->ScalaPicArm6 = Elevazione.ScalaPicArm6;
        trave_armatura->XA = Elevazione.XAppoggiPicArm6;
        trave_armatura->XAppoggio1PicArm6 = Elevazione.XAppoggio1PicArm6;
        trave_armatura->YOriginePicArm6 = Elevazione.YOriginePicArm6;
        trave_armatura->LarghezzaScala = PicArm6.scale_width();
        trave_armatura->AltezzaScala = PicArm6.scale_height();
        trave_armatura->XOrigine = PicArm6.scale_width() / 2;
    }
    // The editor's toolbar spans the picture; the scroll bar beside it, for its height.
    if (BarraArmature) BarraArmature->set_geometry_twips(0, 0, PicArm6.width_twips(), BarraArmature->height_twips());
    const double barra = BarraArmature ? px(BarraArmature->height_twips()) : 0;
    PosizionaPx(VScroll2, PosizioneVScroll2Rov(px(PicArm1.width_twips()), px(PicArm5.height_twips()),
                                               px(PicArm6.width_twips()), px(PicArm6.height_twips()), barra,
                                               px(VScroll2.width_twips())));
}

void PaginaArmaturaRov::VistaArm_Ferri() {
    if (!r_.Riuscito) return;
    std::string file;
    const bool salvata = dunor::VistaArm_Ferri(PicArm6, r_, 20, SezioneLongSalvata, contesto(), Elevazione, &file);
    dopo_elevazione(salvata, file);
}

void PaginaArmaturaRov::RidisegnaFerri() {
    if (!r_.Riuscito) return;
    // Shown again after the window changed size while hidden: the whole page for the new size.
    if (fuori_misura()) {
        Ridimensiona();
        return;
    }
    ridisegna_ferri();
}

bool PaginaArmaturaRov::fuori_misura() const {
    return !impaginando_ && larghezza_ > 0 && PicArm6.Visible() &&
           (px(w_.client_width_twips()) != larghezza_ || px(w_.client_height_twips()) != altezza_);
}

void PaginaArmaturaRov::Ridimensiona() {
    if (!r_.Riuscito || !fuori_misura()) return;
    // Cleared however the layout ends, so that a later size is laid out again.
    struct Impaginazione {
        bool& b;
        explicit Impaginazione(bool& x) : b(x) { b = true; }
        ~Impaginazione() { b = false; }
    } in_corso(impaginando_);
    SettaggioVistaArmature();
    VistaArm_Sez(campata_sez_, doppia_sez_);
    VistaArm_Sagom();
    VistaArm_Par();
    VistaArm_Staf();
    if (RidisegnaPicArm5) trappa("06-F.R", RidisegnaPicArm5);
    ridisegna_ferri();
}

void PaginaArmaturaRov::LiberaSezioni() {
    auto& f = Armature.Ferri;
    for (long b = f.YSezioneFerro.lbound(1); b <= f.YSezioneFerro.ubound(1); ++b)
        for (long k = f.YSezioneFerro.lbound(2); k <= f.YSezioneFerro.ubound(2); ++k)
            f.XSezioneFerro(b, k) = f.YSezioneFerro(b, k) = 999;
}

void PaginaArmaturaRov::ridisegna_ferri() {
    std::string file;
    PicArm6.set_auto_redraw(true);
    const bool salvata =
        dunor::RidisegnaFerri(PicArm6, r_, 20, SezioneLongSalvata, contesto(), Elevazione, Pulsanti, &file);
    dopo_elevazione(salvata, file);
    if (RidisegnaPicArm5 && ImprontaArmature(Armature) != ImprontaPicArm5) trappa("06-VA.M ", RidisegnaPicArm5);
    if (BarraArmature && BarraArmature->ButtonCount() >= 24) {
        BarraArmature->Buttons(21).SetEnabled(Pulsanti.selezione);
        BarraArmature->Buttons(22).SetEnabled(Pulsanti.staffe);
        BarraArmature->Buttons(23).SetEnabled(Pulsanti.longitudinali);
        BarraArmature->Buttons(24).SetEnabled(Pulsanti.tutto);
    }
}

void PaginaArmaturaRov::VistaArm_Sez(int campata, bool DoppiaPresenza) {
    if (!r_.Riuscito) return;
    campata_sez_ = campata;
    doppia_sez_ = DoppiaPresenza;
    dunor::VistaArm_Sez(PicArm1, r_, Armature, campata, DoppiaPresenza);
}

void PaginaArmaturaRov::VScroll2_Change() {
    trappa("06-VS2", [&] {
        PicArm6.set_scale_top(ScaleTopScorrimento(VScroll2.Value(), PicArm6.scale_height()));
        RidisegnaFerri();
    });
}

void PaginaArmaturaRov::VScroll2_GotFocus() {
    if (PicArm6.Visible()) PicArm6.SetFocus();
}

}  // namespace dunor
