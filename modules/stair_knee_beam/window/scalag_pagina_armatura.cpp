#include "modules/stair_knee_beam/window/scalag_pagina_armatura.h"

#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/bars/palette.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/drawing/separatore.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_opzioni.h"
#include "modules/stair_knee_beam/reinforcement/scalag_predisposizione.h"
#include "modules/stair_knee_beam/reinforcement/scalag_sezione_cursore.h"
#include "runtime/trap.h"

namespace dunor {
namespace {
constexpr double kTwipsPx = 15;
double px(double twips) { return twips / kTwipsPx; }
}  // namespace

PaginaArmaturaSG::PaginaArmaturaSG(FinestraCalcolo& f)
    : PicArm1(f, "PicArm1"),
      PicArm2(f, "PicArm2"),
      PicArm3(f, "PicArm3"),
      PicArm4(f, "PicArm4"),
      PicArm5(f, "PicArm5"),
      PicArm6(f, "PicArm6"),
      VScroll2(f, "VScroll2"),
      Toolbar1(PicArm2, "Toolbar1"),
      Toolbar2(PicArm3, "Toolbar2"),
      Toolbar3(PicArm4, "Toolbar3"),
      w_(f) {
    CreaPulsantiPalette(Toolbar1, 4);
    // The captions short enough for two buttons a row, the hit cells' grid; the names in the tips.
    for (int b = 1; b <= 10 && b <= Toolbar1.ButtonCount(); ++b) Toolbar1.Buttons(b).SetToolTipText(kPulsantiSagomatiSG[b - 1]);
    CreaPulsantiPalette(Toolbar2, 2);
    CreaPulsantiPalette(Toolbar3, 5);
    for (platform::Control* c : std::initializer_list<platform::Control*>{&PicArm1, &PicArm2, &PicArm3, &PicArm4,
                                                                           &PicArm5, &PicArm6, &VScroll2})
        c->SetVisible(false);
    VScroll2.set_geometry_twips(0, 0, 255, 3000);
    VScroll2.SetMin(0);
    VScroll2.SetMax(100);
    VScroll2.Change = [this] {
        PicArm6.set_scale_top(VScroll2.Value() / 100.0 * PicArm6.scale_height());
        RidisegnaFerri();
    };
    PicArm5.Click = [this] { PicArm5_Click(); };
    w_.Resize = [this, prima = w_.Resize] {
        if (prima) prima();
        rt::run_trapped("10-F.R", [&](int&) {
            if (Adatta()) RidisegnaFerri();
        });
    };
    PicArm5.MouseMove = [this](int, int, float x, float y) { PicArm5_MouseMove(x, y); };
    PicArm6.MouseMove = [this](int, int, float x, float y) { PicArm6_MouseMove(x, y); };
}

std::string PaginaArmaturaSG::DopoCalcolo(const RisultatiScalaG& r, const DatiScalaG& d, bool inserisci) {
    r_ = nullptr;
    Nascondi();
    PreparaTabelleSG(Armature, Editor);
    LiberaSezioniSG(Armature);
    if (!r.riuscito) return "";
    r_ = &r;
    const auto& o = OpzioniModulo;
    OpzioniFerriSG of;
    of.Copriferro = d.Copriferro;
    if (o.AncorL > 0) of.AncorL = o.AncorL;
    if (o.AncStaf > 0) of.AncStaf = o.AncStaf;
    if (o.TipoEstremi >= 1 && o.TipoEstremi <= 4) of.TipoEstremi = o.TipoEstremi;
    if (o.FiMinPrinc > 0) of.FiMinPrinc = static_cast<int>(DiametroMinimoDelProgramma(o.FiMinPrinc));
    if (o.FiMinPar > 0) of.FiMinPar = static_cast<int>(DiametroMinimoDelProgramma(o.FiMinPar));
    if (o.FiMinStaf > 0) of.FiMinStaf = static_cast<int>(DiametroMinimoDelProgramma(o.FiMinStaf));
    Telaio = TelaioArmaturaSGDa(r, d, of);
    disponi();
    // The frame for the editor's own size, before any bar is laid out on it.
    if (PicArm6.width_pixels() > 0 && PicArm6.height_pixels() > 0) {
        Telaio.LarghezzaPx = PicArm6.width_pixels(), Telaio.AltezzaPx = PicArm6.height_pixels();
        TelaioPicArm6SG(Telaio);
        PicArm6.scale(0, 0, Telaio.LarghezzaScala, Telaio.AltezzaScala);
    }
    PicArm6.set_font_size(8.25);
    Telaio.AltezzaTestoPx =
        std::fabs(PicArm6.scale_y(PicArm6.text_height("Pos.0"), platform::ScaleMode::User, platform::ScaleMode::Pixels));
    Telaio.LarghezzaTestoPx = [this](std::string_view s) {
        return std::fabs(PicArm6.scale_x(PicArm6.text_width(s), platform::ScaleMode::User, platform::ScaleMode::Pixels));
    };
    // The texts as the layout measures them, and on the reference picture: the sheet places the
    // builder's labels by them.
    TelaiFoglio = TelaiEtichetteSGDa(Telaio, PicArm6.font());
    std::string m;
    if (inserisci) m = PredisposizioneFerriSG(Armature, Editor, Telaio, ProgettoFerriSGDa(r.Progetto));
    Parametri.MetodoCalcolo = r.Calcolo.MetodoCalcolo == 1 ? 1 : 0;
    Parametri.Sigma = r.Calcolo.SigmaFeAmm;
    Parametri.AltezzaUtile = r.Progetto.Flessione.AltezzaUtile > 0 ? r.Progetto.Flessione.AltezzaUtile
                                                                   : d.AltezzaTraveGinocchio - d.Copriferro;
    Parametri.TaglioParete = o.TaglioParete;
    Parametri.TaglioSagomati = o.TaglioSagomati;
    Parametri.Materiali = Materiali;
    Stato5.MomentoResistenteMax = Stato5.TaglioResistenteMax = 0;
    // The palettes' bands, the section of the span, the moment frame and the outline, as the run draws them.
    for (int i = 0; i < 3; ++i) {
        platform::PictureBox* p[3] = {&PicArm2, &PicArm3, &PicArm4};
        IntestazionePalette(*p[i], kTitoliPaletteSG[i]);
        platform::Toolbar* t[3] = {&Toolbar1, &Toolbar2, &Toolbar3};
        t[i]->set_geometry_twips(0, 19 * kTwipsPx, t[i]->width_twips(), t[i]->height_twips());
    }
    // The bent and top/bottom kinds of the flight's own direction.
    const std::array<bool, 10> usabili = PulsantiSagomatiSG(d.DislivelloPianerottoli);
    for (int b = 1; b <= 10 && b <= Toolbar1.ButtonCount(); ++b) Toolbar1.Buttons(b).SetEnabled(usabili[static_cast<std::size_t>(b - 1)]);
    VistaArm_SezSG(PicArm1, Telaio, Armature, 1, false);
    VistaArm_MomSG(PicArm5, r, Telaio, Armature, Parametri, ContestoVisteCorrente(), Stato5);
    VistaArm_FerriSG(PicArm6, Telaio);
    return m;
}

void PaginaArmaturaSG::disponi() {
    const double SW = px(w_.client_width_twips()), SH = px(w_.client_height_twips());
    const PaginaArmature p = LayoutPaginaArmatureSG(SW, SH, 0, px(VScroll2.width_twips()));
    platform::PictureBox* pic[7] = {nullptr, &PicArm1, &PicArm2, &PicArm3, &PicArm4, &PicArm5, &PicArm6};
    for (int i = 1; i <= 6; ++i) {
        pic[i]->cls();
        PosizionaPx(*pic[i], p.PicArm[i]);
    }
    PosizionaPx(VScroll2, p.VScroll2);
    PicArm5.set_auto_redraw(true);
    PicArm6.set_auto_redraw(true);
}

bool PaginaArmaturaSG::Mostra() {
    if (!r_) return false;
    for (platform::Control* c : std::initializer_list<platform::Control*>{&PicArm1, &PicArm2, &PicArm3, &PicArm4,
                                                                           &PicArm5, &PicArm6, &VScroll2})
        c->SetVisible(true);
    // The window may have changed its size since the run laid the page out.
    Adatta();
    RidisegnaFerri();
    return true;
}

bool PaginaArmaturaSG::Adatta() {
    if (!r_ || !PicArm6.Visible()) return false;
    const double SW = px(w_.client_width_twips()), SH = px(w_.client_height_twips());
    const RiquadroPx q = LayoutPaginaArmatureSG(SW, SH, 0, px(VScroll2.width_twips())).PicArm[6];
    if (std::abs(PicArm6.left_twips() - q.left * kTwipsPx) < 1 && std::abs(PicArm6.width_twips() - q.width * kTwipsPx) < 1 &&
        std::abs(PicArm6.top_twips() - q.top * kTwipsPx) < 1 && std::abs(PicArm6.height_twips() - q.height * kTwipsPx) < 1)
        return false;
    disponi();
    if (PicArm6.width_pixels() > 0 && PicArm6.height_pixels() > 0) {
        Telaio.LarghezzaPx = PicArm6.width_pixels(), Telaio.AltezzaPx = PicArm6.height_pixels();
        Telaio.AltezzaScala = Telaio.LarghezzaScala * Telaio.AltezzaPx / Telaio.LarghezzaPx;
    }
    platform::PictureBox* p[3] = {&PicArm2, &PicArm3, &PicArm4};
    platform::Toolbar* t[3] = {&Toolbar1, &Toolbar2, &Toolbar3};
    for (int i = 0; i < 3; ++i) {
        IntestazionePalette(*p[i], kTitoliPaletteSG[i]);
        t[i]->set_geometry_twips(0, 19 * kTwipsPx, t[i]->width_twips(), t[i]->height_twips());
    }
    VistaArm_SezSG(PicArm1, Telaio, Armature, 1, false);
    RidisegnaPicArm5();
    return true;
}

void PaginaArmaturaSG::Nascondi() {
    for (platform::Control* c : std::initializer_list<platform::Control*>{&PicArm1, &PicArm2, &PicArm3, &PicArm4,
                                                                           &PicArm5, &PicArm6, &VScroll2})
        c->SetVisible(false);
}

void PaginaArmaturaSG::RidisegnaFerri() {
    if (!r_) return;
    UltimoRidisegno = RidisegnaFerriSG(PicArm6, Telaio, Armature, Editor, ContestoVisteCorrente());
    if (!UltimoRidisegno.salvata) ScriviBarraStato("Immagine non salvata: " + ContestoVisteCorrente().Immagine("_Arm.bmp"));
    if (DopoRidisegno) DopoRidisegno();
}

void PaginaArmaturaSG::RidisegnaPicArm5() {
    if (!r_) return;
    const ContestoViste c = ContestoVisteCorrente();
    AvvisoPicArm5.clear();
    switch (Stato5.VistaPicArm5 % 3) {
        case 0:
            Tooltip6 = "Aggiorna Momento Resistente";
            VistaArm_MomSG(PicArm5, *r_, Telaio, Armature, Parametri, c, Stato5);
            break;
        case 1:
            Tooltip6 = "Aggiorna Taglio Resistente";
            AvvisoPicArm5 = VistaArm_TaglioSG(PicArm5, *r_, Telaio, Armature, Parametri, c, Stato5).Avviso;
            break;
        default:
            AvvisoPicArm5 = VistaArm_DistintaStafSG(PicArm5, Telaio, Armature, Stato5, BracciTratto, BloccoTratto);
            Tooltip6 = "Aggiorna Distinta Staffe";
            break;
    }
    if (!AvvisoPicArm5.empty()) ScriviBarraStato(AvvisoPicArm5);
}

void PaginaArmaturaSG::PicArm5_Click() {
    ++Stato5.VistaPicArm5;
    RidisegnaPicArm5();
}

void PaginaArmaturaSG::MenuPicArm5(const std::string& voce) {
    if (voce == "Momento Resistente") Stato5.VistaPicArm5 = 3;
    else if (voce == "Taglio Resistente") Stato5.VistaPicArm5 = 1;
    else if (voce == "Distinta Staffe") Stato5.VistaPicArm5 = 2;
    else return;
    RidisegnaPicArm5();
}

LetturaPicArm5 PaginaArmaturaSG::PicArm5_MouseMove(double x, double y) {
    std::string snap = "5";
    LetturaPicArm5 l = dunor::PicArm5_MouseMove(PicArm5, Stato5, x, y, snap, false, ContestoVisteCorrente());
    PicArm5.SetToolTipText(l.ToolTip);
    return l;
}

void PaginaArmaturaSG::PicArm6_MouseMove(double x, double y) {
    if (!r_) return;
    // The picture draws (x, −y): the view's ordinates run upwards.
    Editor.XCursore = x, Editor.YCursore = -y;
    const auto& O = Telaio.OrigineArm;
    Editor.TrattoCorrente = 1;
    if (Telaio.LuceSbalzoSx > 0 && x < O[1]) Editor.TrattoCorrente = 0;
    if (Telaio.LuceSbalzoDx > 0 && x > O[2]) Editor.TrattoCorrente = 2;
    SezioneAl(x);
}

void PaginaArmaturaSG::SezioneAl(double x) {
    if (!r_) return;
    // Every movement: the bars crossing the pointer's abscissa, drawn in each stretch that holds it.
    Sezione = SezioneCursoreSGCalcola(Armature, Telaio, x, x);
    for (int tratto : Sezione.Tratti) {
        TrattoSezione = tratto;
        VistaArm_SezSG(PicArm1, Telaio, Armature, tratto, Sezione.DoppiaPresenza);
    }
    if (!Sezione.avviso.empty()) ScriviPannello(4, Sezione.avviso);
}

}  // namespace dunor
