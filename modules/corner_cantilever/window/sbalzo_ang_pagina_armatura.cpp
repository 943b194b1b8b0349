#include "modules/corner_cantilever/window/sbalzo_ang_pagina_armatura.h"

#include <algorithm>
#include <filesystem>

#include "common/bars/tabelle_ferri.h"
#include "common/cantilevers/finestra/pagina_sbalzi.h"
#include "common/cantilevers/armature/sezione_armature_sbalzi.h"
#include "common/comandi.h"
#include "common/drawing/sezione_contrappeso.h"
#include "common/drawing/snap.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_sezione_cursore.h"
#include "platform/ui/constants.h"
#include "platform/ui/services.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

constexpr double kTwipsPx = 15;

// Set while the page is laid out and drawn (the panel shown again sizes the window), cleared
// however that ends, so that a later size is laid out again.
struct Impaginazione {
    bool& b;
    explicit Impaginazione(bool& x) : b(x) { b = true; }
    ~Impaginazione() { b = false; }
    Impaginazione(const Impaginazione&) = delete;
    Impaginazione& operator=(const Impaginazione&) = delete;
};

}  // namespace

PaginaArmaturaSbalzoAng::PaginaArmaturaSbalzoAng(FinestraCalcolo& finestra, const ControlliArmaturaSbalzoAng& c)
    : ControlliArmaturaSbalzoAng(c), w_(finestra) {
    PreparaScrollPaginaSbalzi(VScroll5, PicArm5);
    PreparaScrollPaginaSbalzi(VScroll6, PicArm6);
    Nascondi();
}

void PaginaArmaturaSbalzoAng::Collega() {
    VScroll5.Change = [this] { VScroll5_Change(); };
    VScroll6.Change = [this] { VScroll6_Change(); };
    PicArm1.MouseMove = [this](int b, int s, float x, float y) { PicArm1_MouseMove(b, s, x, y); };
    w_.Resize = [this, prima = w_.Resize] {
        if (prima) prima();
        Ridimensiona();
    };
}

bool PaginaArmaturaSbalzoAng::FuoriMisura() const {
    return t_ && !impaginando_ && Visibile() &&
           (w_.client_width_twips() / kTwipsPx != larghezza_ || w_.client_height_twips() / kTwipsPx != altezza_);
}

void PaginaArmaturaSbalzoAng::Ridimensiona() {
    if (FuoriMisura()) Mostra();
}

void PaginaArmaturaSbalzoAng::DopoCalcolo(const DatiSbalzoAng& d, double Lateriz, double Cordolo,
                                          const RisultatiSbalzoAng& r, TelaioArmatureSbalzoAng& t) {
    const Impaginazione in_corso(impaginando_);
    d_ = d, r_ = r, lateriz_ = Lateriz, cordolo_ = Cordolo, t_ = &t;
    VScroll5.SetValue(0);
    VScroll6.SetValue(0);
    SettaggioVistaArmature();
    // The beam's scroll bar's width moves the beam's left end; the layout took none.
    t.XInizioTrave = t.XOrigine - r.LunghezzaTraveContrappeso / 2.0 - layout_.VScroll6.width / 2;
    VistaPianta();
    VistaSezione();
    RidisegnaFerri();
    VistaStaffa();
}

void PaginaArmaturaSbalzoAng::Mostra() {
    if (!t_) return;
    const Impaginazione in_corso(impaginando_);
    SettaggioVistaArmature();
    VistaPianta();
    VistaSezione();
    RidisegnaFerri();
    VistaStaffa();
}

void PaginaArmaturaSbalzoAng::Svuota() {
    t_ = nullptr;
    r_ = {};
    pianta_ = {};
    Nascondi();
    SSTab1.SetVisible(true);
}

void PaginaArmaturaSbalzoAng::Nascondi() {
    for (platform::Control* c : std::initializer_list<platform::Control*>{&PicArm1, &PicArm2, &PicArm3, &PicArm4,
                                                                           &PicArm5, &PicArm6, &VScroll5, &VScroll6})
        c->SetVisible(false);
    for (int i = 0; i < 4; ++i)
        if (Separatore.exists(i)) Separatore[i].SetVisible(false);
}

void PaginaArmaturaSbalzoAng::SettaggioVistaArmature() {
    platform::Control* pannello =
        Modulo.FinestraPrincipale ? dynamic_cast<platform::Control*>(Modulo.FinestraPrincipale->find("Picture2")) : nullptr;
    const bool pannello_visibile = pannello && pannello->Visible();
    if (pannello) pannello->SetVisible(false);
    w_.Cls();
    SSTab1.SetVisible(false);
    // Measured with the main window's left panel back in place: the window's inside is what the
    // panel leaves, not what it leaves while hidden.
    if (pannello && pannello_visibile) pannello->SetVisible(true);
    const double W = w_.client_width_twips() / kTwipsPx, H = w_.client_height_twips() / kTwipsPx;
    larghezza_ = W, altezza_ = H;
    layout_ = PaginaSbalzoPx(W, H, VScroll5.width_twips() / kTwipsPx);
    platform::PictureBox* pic[7] = {nullptr, &PicArm1, &PicArm2, &PicArm3, &PicArm4, &PicArm5, &PicArm6};
    for (int i : {3, 1, 2, 4, 5, 6}) {
        PosizionaPx(*pic[i], layout_.PicArm[i]);
        pic[i]->SetBackColor(platform::qb_color(15));
        pic[i]->set_back_color(platform::qb_color(15));
        pic[i]->set_auto_redraw(true);
        pic[i]->cls();
        pic[i]->SetVisible(true);
    }
    PosizionaPx(VScroll5, layout_.VScroll5);
    PosizionaPx(VScroll6, layout_.VScroll6);
    VScroll5.SetVisible(true);
    VScroll6.SetVisible(true);
    if (BarraArmature) {
        BarraArmature->set_geometry_twips(0, 0, platform::Screen::Width(), BarraArmature->height_twips());
        for (int b : {5, 6, 21, 22, 23, 24, 26})
            if (b <= BarraArmature->ButtonCount()) BarraArmature->Buttons(b).SetEnabled(false);
    }
    const auto sep = SeparatoriPaginaSbalzo(layout_, H);
    for (int i = 0; i < 4; ++i)
        if (Separatore.exists(i)) MostraSeparatore(Separatore[i], sep[static_cast<std::size_t>(i)], w_.BackColor());
}

void PaginaArmaturaSbalzoAng::VistaPianta() {
    if (!t_) return;
    ingresso_ = IngressoPiantaSbalzoAngDa(d_, lateriz_, cordolo_, r_, Armature);
    pianta_ = PiantaSbalzoAngDa(ingresso_);
    PicArm1.set_auto_redraw(true);
    adattamento_ = VistaPiantaSbalzoAng(PicArm1, pianta_);
}

namespace {

SezioneContrappeso SezioneDa(const DatiSbalzoAng& d, const RisultatiSbalzoAng& r, const StatoArmature& a) {
    SezioneContrappeso s;
    s.Bt = r.BaseTraveContrappeso, s.h = d.AltezzaSolaio, s.c = d.Copriferro;
    s.r = r.RaggioPiegaStaffe, s.g = r.UncinoStaffe, s.rho = r.RaggioFerroSezione;
    const FerriLongTab& f = a.Ferri;
    for (int i = 1; i <= std::min(a.NumFerri, f.Capacita()); ++i) {
        const std::string k = rt::trim(f.TipoFerro(i).str());
        if (k == "dir_sup" || k == "dir_inf") PuntiFerroSezioneContrappeso(s, a, i);
    }
    StaffaSezioneContrappeso(s, a);
    return s;
}

}  // namespace

void PaginaArmaturaSbalzoAng::VistaSezione() {
    if (!t_) return;
    PicArm2.set_auto_redraw(true);
    VistaSezioneContrappeso(PicArm2, SezioneDa(d_, r_, Armature));
}

void PaginaArmaturaSbalzoAng::VistaStaffa() {
    if (!t_) return;
    PicArm4.set_auto_redraw(true);
    VistaStaffaContrappeso(PicArm4, SezioneDa(d_, r_, Armature));
}

void PaginaArmaturaSbalzoAng::RidisegnaFerri() {
    if (!t_) return;
    VisteFerriSbalzoAng v;
    v.L = r_.LunghezzaTraveContrappeso;
    v.AltezzaSolaio = d_.AltezzaSolaio;
    v.Scorrimento5 = VScroll5.Value();
    v.Scorrimento6 = VScroll6.Value();
    RidisegnaFerriSbalzoAng(PicArm5, PicArm6, *t_, v);
}

void PaginaArmaturaSbalzoAng::VScroll5_Change() { RidisegnaFerri(); }
void PaginaArmaturaSbalzoAng::VScroll6_Change() { RidisegnaFerri(); }

void PaginaArmaturaSbalzoAng::PicArm1_MouseMove(int, int, float X, float Y) {
    // A step of less than a hundredth rounds to nothing in hundredths: this plan takes 1.
    PuntatorePiantaSbalzi(w_, X, Y, 1);
}

std::string PaginaArmaturaSbalzoAng::ScriviImmagini(const ContestoViste& c) {
    if (!t_) return "";
    return ScriviImmaginiPaginaSbalzi(
        c, PicArm1, [this](platform::Surface& s) { ImmaginePiantaSbalzoAng(s, pianta_); }, PicArm5, PicArm6);
}

}  // namespace dunor
