#include "common/plinto/finestra/pagina_risultati_plinto.h"

#include <algorithm>
#include <cmath>

#include "common/bars/disegna_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/contesto_viste.h"
#include "common/drawing/pagina_armature.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_modulo.h"
#include "common/stato_vista.h"
#include "common/plinto/analysis/plinto_geometria.h"
#include "common/plinto/drawings/tavola_plinto.h"
#include "common/plinto/reinforcement/aggiorna_valori_plinto.h"
#include "platform/ui/constants.h"
#include "platform/ui/form.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr double kTwipsPx = 15;
double px(double twips) { return twips / kTwipsPx; }

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

}  // namespace

RiquadriRisultatiPlinto LayoutRisultatiPlinto(double W, double Hf, double barra, double pianta, double scroll) {
    RiquadriRisultatiPlinto r;
    r.Pic1 = {0, 0, Hf, W / 2 - 2};
    r.Pic2 = {0, r.Pic1.width + 5, Hf, W / 2 - 2};
    auto& a = r.PicArm;
    const double resto = Hf - barra;
    // The two columns, 5 px after the plan and 5 px apart, whole pixels wide, end within the
    // window's right edge: the second view's scroll bar whole inside it.
    const double colonna = std::floor((W - pianta) / 2 - 5);
    a[0] = {0, 0, barra, W};
    a[1] = {barra, 0, 0.44 * resto - 8, pianta};
    a[2] = {barra + a[1].height + 5, 0, 0.56 * resto, pianta};
    a[3] = {barra, pianta + 5, 0.5 * resto, colonna};
    a[4] = {barra, pianta + a[3].width + 10, 0.5 * resto, colonna};
    a[5] = {barra + 0.5 * resto, pianta + 5, 0.5 * resto, colonna};
    a[6] = {barra + 0.5 * resto, pianta + a[5].width + 10, 0.5 * resto, colonna};
    // Each view's scroll bar inside its right edge, under its title band.
    auto scorrimento = [&](const RiquadroPx& p) {
        return RiquadroPx{p.top + 22, p.left + p.width - scroll - 3, p.height - 23, scroll};
    };
    r.VScroll5 = scorrimento(a[5]);
    r.VScroll6 = scorrimento(a[6]);
    const double W1 = a[1].width, H1 = a[1].height, W5 = a[5].width, T4 = a[4].top;
    r.Separatori = {{W1 + 1, 0, W1 + 3, Hf - 1},
                    {W1 + W5 + 6, 0, W1 + W5 + 8, Hf - 1},
                    {0, H1 + barra, W1, H1 + barra + 2},
                    {0, T4 - 4, W1, T4 - 2}};
    return r;
}

ScalaSezionePlinto CalcolaScalaSezionePlinto(const DatiPlinto& d, double larghezza, double altezza) {
    ScalaSezionePlinto s;
    const double w = larghezza > 0 ? larghezza : 1, h = altezza > 0 ? altezza : 1;
    s.Larghezza = std::max(d.LarghezzaPlinto, d.ProfonditaPlinto) + 2 * d.SporgenzaMagrone + 50;
    s.Altezza = s.Larghezza * h / w;
    // A footing taller than the picture's proportion allows is scaled on its height, so that it
    // stays whole in view.
    const double alto = d.AltezzaPlinto + d.AltezzaMagrone + 120;
    if (alto > s.Altezza) {
        s.Altezza = alto;
        s.Larghezza = s.Altezza * w / h;
    }
    return s;
}

void ApplicaScalaSezionePlinto(platform::Surface& pic, const DatiPlinto& d, bool alto_zero) {
    const ScalaSezionePlinto s = CalcolaScalaSezionePlinto(d, pic.width_pixels(), pic.height_pixels());
    const double top = alto_zero ? 0 : pic.scale_top();
    pic.scale(0, top, s.Larghezza, top + s.Altezza);
}

double PassoPixel(const platform::Surface& pic) { return pic.scale_width() / std::max(1, pic.width_pixels()); }

void BandaTitoloPlinto(platform::Surface& pic, const std::string& titolo, bool grassetto) {
    const double p = PassoPixel(pic), L = pic.scale_left(), T = pic.scale_top(), W = pic.scale_width();
    pic.box(L, T, W, T + 18 * p, platform::RGB(120, 120, 120), true);
    pic.box(L, T, W - p, T + 18 * p, platform::RGB(147, 147, 147));
    pic.set_font_name("Arial");
    pic.set_font_size(8.25);
    pic.set_font_bold(grassetto);
    pic.set_fore_color(platform::RGB(255, 255, 255));
    pic.set_current_x(L + 15 * p);
    pic.set_current_y(T + 2 * p);
    pic.print(titolo, false);
    pic.set_fore_color(platform::RGB(0, 0, 0));
}

PaginaRisultatiPlinto::PaginaRisultatiPlinto(FinestraCalcolo& w, platform::Control& SSTab1)
    : Pic1(w, "Pic1"),
      Pic2(w, "Pic2"),
      PicArm0(w, "PicArm0"),
      PicArm1(w, "PicArm1"),
      PicArm2(w, "PicArm2"),
      PicArm3(w, "PicArm3"),
      PicArm4(w, "PicArm4"),
      PicArm5(w, "PicArm5"),
      PicArm6(w, "PicArm6"),
      Pic0(w, "Pic0"),
      BarraArmature(PicArm0, "BarraArmature"),
      Toolbar1(PicArm2, "Toolbar1"),
      VScroll5(w, "VScroll5"),
      VScroll6(w, "VScroll6"),
      Separatore(w, "Separatore", 0, 3),
      w_(w),
      SSTab1_(SSTab1) {
    // Nothing of the result screen shows before a run lays it out.
    for (platform::Control* c : {static_cast<platform::Control*>(&Pic1), static_cast<platform::Control*>(&Pic2),
                                 static_cast<platform::Control*>(&PicArm0), static_cast<platform::Control*>(&PicArm1),
                                 static_cast<platform::Control*>(&PicArm2), static_cast<platform::Control*>(&PicArm3),
                                 static_cast<platform::Control*>(&PicArm4), static_cast<platform::Control*>(&PicArm5),
                                 static_cast<platform::Control*>(&PicArm6), static_cast<platform::Control*>(&Pic0),
                                 static_cast<platform::Control*>(&VScroll5), static_cast<platform::Control*>(&VScroll6)})
        c->SetVisible(false);
    for (int i = 0; i <= 3; ++i) Separatore[i].SetVisible(false);
    // A scroll bar's own width (17 pixels): the layout puts each inside its view's right edge by
    // that width, and a control's default width would leave an empty band before the bar.
    for (platform::VScrollBar* v : {&VScroll5, &VScroll6}) v->set_geometry_twips(0, 0, 255, 3000);
}

namespace {

// The main window's side panel gives way to every result screen: the screen was laid out for
// the room it leaves.
void NascondiPannello() {
    if (!Modulo.FinestraPrincipale) return;
    if (auto* c = dynamic_cast<platform::Control*>(Modulo.FinestraPrincipale->find("Picture2"))) c->SetVisible(false);
}

}  // namespace

PaginaRisultatiPlinto::~PaginaRisultatiPlinto() {
    for (platform::PictureBox* p : {&Pic1, &Pic2, &PicArm0, &PicArm1, &PicArm2, &PicArm3, &PicArm4, &PicArm5, &PicArm6,
                                    &Pic0}) {
        if (Disegno.PicDisegno == p) Disegno.PicDisegno = nullptr;
        if (Vista.PicArmatura == p) Vista.PicArmatura = nullptr;
    }
}

void PaginaRisultatiPlinto::MostraArmatura() {
    if (!impaginata_) return;
    NascondiPannello();
    Pic1.SetVisible(false);
    Pic2.SetVisible(false);
    for (platform::PictureBox* p : {&PicArm0, &PicArm1, &PicArm2, &PicArm3, &PicArm4, &PicArm5, &PicArm6})
        p->SetVisible(true);
    VScroll5.SetVisible(true);
    VScroll6.SetVisible(true);
    for (int i = 0; i <= 3; ++i) Separatore[i].SetVisible(true);
}

void PaginaRisultatiPlinto::MostraDiagrammi() {
    if (!impaginata_) return;
    NascondiPannello();
    for (platform::PictureBox* p : {&PicArm0, &PicArm1, &PicArm2, &PicArm3, &PicArm4, &PicArm5, &PicArm6})
        p->SetVisible(false);
    VScroll5.SetVisible(false);
    VScroll6.SetVisible(false);
    for (int i = 0; i <= 3; ++i) Separatore[i].SetVisible(false);
    Pic1.SetVisible(true);
    Pic2.SetVisible(true);
}

void PaginaRisultatiPlinto::SettaggioViste() {
    const char* tag = "07-SV";
    platform::Control* pannello = Modulo.FinestraPrincipale
                                      ? dynamic_cast<platform::Control*>(Modulo.FinestraPrincipale->find("Picture2"))
                                      : nullptr;
    const bool pannello_visibile = pannello && pannello->Visible();
    if (pannello) pannello->SetVisible(false);
    trappa(tag, [&] { w_.Cls(); });
    SSTab1_.SetVisible(false);
    w_.SetScaleTop(0);
    w_.SetScaleLeft(0);

    const double W = px(w_.client_width_twips()), Hf = px(w_.client_height_twips());
    const RiquadriRisultatiPlinto r = LayoutRisultatiPlinto(W, Hf, 26, 255, px(VScroll5.width_twips()));
    trappa(tag, [&] {
        Pic1.cls();
        PosizionaPx(Pic1, r.Pic1);
        Pic2.cls();
        PosizionaPx(Pic2, r.Pic2);
    });
    platform::PictureBox* pic[7] = {&PicArm0, &PicArm1, &PicArm2, &PicArm3, &PicArm4, &PicArm5, &PicArm6};
    for (int i = 0; i <= 6; ++i)
        trappa(tag, [&] {
            pic[i]->cls();
            PosizionaPx(*pic[i], r.PicArm[i]);
        });
    PicArm2.SetBackColor(platform::vbButtonFace);
    Toolbar1.set_geometry_twips(0, Toolbar1.top_twips(), Toolbar1.width_twips(), Toolbar1.height_twips());

    PicArm5.set_auto_redraw(true);
    PicArm6.set_auto_redraw(true);
    PosizionaPx(VScroll5, r.VScroll5);
    PosizionaPx(VScroll6, r.VScroll6);
    VScroll5.SetVisible(true);
    VScroll6.SetVisible(true);

    BarraArmature.set_geometry_twips(0, 0, platform::Screen::Width(), BarraArmature.height_twips());
    // No bar is selected after a run: delete, duplicate and the selection's tools wait for one.
    for (int b : {5, 6, 21, 22, 23, 24, 26})
        if (b <= BarraArmature.ButtonCount()) BarraArmature.Buttons(b).SetEnabled(false);

    if (pannello && pannello_visibile) pannello->SetVisible(true);
    for (int i = 0; i <= 3; ++i)
        trappa("07-SEP", [&] {
            MostraSeparatore(Separatore[i], r.Separatori[static_cast<std::size_t>(i)], w_.BackColor());
        });
    impaginata_ = true;
}

void PaginaRisultatiPlinto::Vista_BarraArm() {
    trappa("07-VBA", [&] {
        PicArm0.cls();
        const double sw = PicArm0.scale_width();
        PicArm0.scale(0, 0, sw, sw * PicArm0.height_pixels() / std::max(1, PicArm0.width_pixels()));
    });
}

void PaginaRisultatiPlinto::Vista_Sagom() {
    trappa("07-VSa", [&] {
        const double top = IntestazionePalette(PicArm2, "Armature disponibili");
        Toolbar1.Move(0, top);
    });
}

void PaginaRisultatiPlinto::Vista_ArmXX() {
    if (!dati_) return;
    trappa("07-VAX", [&] {
        PicArm5.cls();
        // ScaleTop is the view's scroll position: kept.
        ApplicaScalaSezionePlinto(PicArm5, *dati_, false);
        ferri_.Viste.UnitaPixelArmX = PassoPixel(PicArm5);
        BandaTitoloPlinto(PicArm5, "Armatura Sez. X-X", true);
        Disegno.PicDisegno = &PicArm5;
    });
}

void PaginaRisultatiPlinto::Vista_ArmYY() {
    if (!dati_) return;
    trappa("07-VAY", [&] {
        PicArm6.cls();
        ApplicaScalaSezionePlinto(PicArm6, *dati_, false);
        ferri_.Viste.UnitaPixelArmY = PassoPixel(PicArm6);
        BandaTitoloPlinto(PicArm6, "Armatura Sez. Y-Y", true);
        Disegno.PicDisegno = &PicArm6;
        Vista.XOrigine = PicArm6.scale_width() / 2;
        ferri_.XPlintoArmY = Vista.XOrigine - dati_->ProfonditaPlinto / 2;
        PicArm6.set_font_size(8.25);
        Vista.YOrigine = -(px(PicArm6.top_twips()) + 30);
        ferri_.YPlintoArmY = Vista.YOrigine - 20;
        Disegno.ColoreDis = 8;
        PicArm6.set_draw_width(1);
    });
}

void PaginaRisultatiPlinto::CollegaScorrimento(platform::HScrollBar& HScroll1, platform::VScrollBar& VScroll1,
                                               platform::PictureBox& Picture1) {
    auto parola = [this](const char* p) {
        return [this, p] {
            w_.SetTag(p);
            w_.CosaFare();
        };
    };
    HScroll1.Change = parola("Hscroll Cambiato");
    VScroll1.Change = parola("Vscroll Cambiato");
    auto fuoco = [&Picture1] {
        if (Picture1.Visible()) Picture1.SetFocus();
    };
    HScroll1.GotFocus = fuoco;
    VScroll1.GotFocus = fuoco;
}

void PaginaRisultatiPlinto::AggiornaValori(const std::string& tipo, int indice) {
    trappa("07-AgV, case " + tipo, [&] { AggiornaValoriPlinto(Armature, tipo, indice, &ferri_.LunghezzaFerro); });
}

void PaginaRisultatiPlinto::RidisegnaFerri() {
    if (!dati_) return;
    PicArm5.set_auto_redraw(true);
    Vista_ArmXX();
    PicArm6.set_auto_redraw(true);
    Vista_ArmYY();
    auto& a = Armature;
    const int nx = std::clamp(ferri_.NumFerriDirX, 0, a.NumFerri);
    auto gruppo = [&](platform::PictureBox& pic, int da, int fino, double scala) {
        Vista.PicArmatura = &pic;
        for (int i = da; i <= fino; ++i)
            trappa("07-RF", [&] { DisegnaFerro(rt::trim(a.Ferri.TipoFerro(i).str()), i, "Long", scala); });
    };
    gruppo(PicArm5, 1, nx, ferri_.Viste.UnitaPixelArmX);
    gruppo(PicArm6, nx + 1, a.NumFerri, ferri_.Viste.UnitaPixelArmY);
    // The scroll bar reaches the lowest record of its view (a value of 100 scrolls one view
    // height), never less than the two heights the editor always had to drop bars in.
    auto portata = [&](platform::PictureBox& pic, platform::VScrollBar& s, int da, int fino) {
        double fondo = 0;
        for (int i = da; i <= fino; ++i) {
            for (int k = 1; k <= a.Ferri.NumVertici(i); ++k) fondo = std::min(fondo, a.Ferri.YVertice(i, k));
            fondo = std::min({fondo, a.Ferri.YEtichettaPos(i), a.Ferri.YEtichettaFi(i)});
        }
        const double h = pic.scale_height();
        if (!(h > 0)) return;
        const double serve = 100 * (-fondo + 30 * PassoPixel(pic) - h) / h;
        const int massimo = std::max({100, s.Value(), static_cast<int>(std::ceil(std::min(serve, 1e6)))});
        if (massimo != s.Max()) s.SetMax(massimo);
    };
    portata(PicArm5, VScroll5, 1, nx);
    portata(PicArm6, VScroll6, nx + 1, a.NumFerri);

    non_scritte_.clear();
    const ContestoViste c = ContestoVisteCorrente();
    if (c.CartellaImmagini.empty()) return;
    const std::pair<platform::PictureBox*, const char*> immagini[4] = {
        {&PicArm3, "_SezX.bmp"}, {&PicArm4, "_SezY.bmp"}, {&PicArm5, "_ArmX.bmp"}, {&PicArm6, "_ArmY.bmp"}};
    // Drawn again at every edit: written when something reads them.
    for (const auto& [pic, suffisso] : immagini)
        if (!SalvaImmagineVista(*pic, c, suffisso, "07-RF", ScritturaImmagine::QuandoLetta))
            non_scritte_.push_back(c.Immagine(suffisso));
}

void PaginaRisultatiPlinto::prepara_ferri(const DatiPlinto& d, const RisultatiPlinto& r,
                                          const OpzioniFerriPlinto& o) {
    PreparaTabellePlinto(Armature);
    VisteFerriPlinto v;
    PicArm5.set_font_name("Arial");
    PicArm6.set_font_name("Arial");
    PicArm5.set_font_size(8.25);
    PicArm6.set_font_size(8.25);
    v.LarghezzaScalaArmY = PicArm6.scale_width();
    v.AltoArmY = px(PicArm6.top_twips());
    v.UnitaPixelArmX = ferri_.Viste.UnitaPixelArmX;
    v.UnitaPixelArmY = ferri_.Viste.UnitaPixelArmY;
    auto misura = [](platform::PictureBox& pic) {
        return MisuraTestoPlinto{[&pic](std::string_view t) { return pic.text_height(t); },
                                 [&pic](std::string_view t) { return pic.text_width(t); }};
    };
    v.TestoX = misura(PicArm5);
    v.TestoY = misura(PicArm6);
    ferri_ = FerriPlintoDa(d, GeometriaPlinto(d), r, o, v);
    PredisposizioneFerri(Armature, ferri_, r);
    // Each bar's length from its shape, the one the sheet will draw.
    if (r.Riuscito && r.Progetto.Riuscito)
        LunghezzeDalleSagomePlinto(Armature, ferri_, DatiTavolaPlintoDa(d, r, Armature, ferri_.NumFerriDirX));
}

void PaginaRisultatiPlinto::MostraRisultati(const DatiPlinto& d, const RisultatiPlinto& r,
                                            const OpzioniFerriPlinto& o, bool inserisci) {
    // A run opens both bar views at their origin: the scroll bars back at their top first, their
    // Change redrawing nothing while no record is shown.
    dati_ = nullptr;
    for (platform::VScrollBar* s : {&VScroll5, &VScroll6})
        if (s->Value() != s->Min()) s->SetValue(s->Min());
    PicArm5.set_scale_top(0);
    PicArm6.set_scale_top(0);
    dati_ = &d;
    ferri_ = FerriPlinto{};
    ferri_.NumFerriDirX = 0;
    auto vista = [](const std::function<void()>& f, const char* tag) {
        if (f) trappa(tag, f);
    };
    SettaggioViste();
    vista(Vista_Pianta, "07-VP");
    Vista_BarraArm();
    Vista_ArmXX();
    Vista_ArmYY();
    Vista_Sagom();
    vista(Vista_PressioniXX, "07-VPX");
    vista(Vista_PressioniYY, "07-VPY");
    trappa("07-SV", [&] { w_.Cls(); });
    if (inserisci) {
        prepara_ferri(d, r, o);
    } else {
        PreparaTabellePlinto(Armature);
    }
    vista(Vista_SezioneXX, "07-VSX");
    vista(Vista_SezioneYY, "07-VSY");
    RidisegnaFerri();
}

}  // namespace dunor
