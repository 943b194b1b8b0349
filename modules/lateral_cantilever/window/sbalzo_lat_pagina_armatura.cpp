#include "modules/lateral_cantilever/window/sbalzo_lat_pagina_armatura.h"

#include <initializer_list>

#include "common/bars/tabelle_ferri.h"
#include "common/cantilevers/finestra/pagina_sbalzi.h"
#include "common/comandi.h"
#include "common/drawing/sezione_contrappeso.h"
#include "common/drawing/snap.h"
#include "common/stato_mouse.h"
#include "modules/lateral_cantilever/drawings/sbalzo_lat_sezione.h"
#include "platform/ui/constants.h"

namespace dunor {

PaginaArmaturaSbalzoLat::PaginaArmaturaSbalzoLat(FinestraCalcolo& finestra, const ControlliPaginaSbalzo& c,
                                                 platform::Control& SSTab1)
    : w_(finestra), c_(c), SSTab1_(SSTab1) {
    PreparaScrollPaginaSbalzi(*c_.VScroll5, *c_.PicArm[5]);
    PreparaScrollPaginaSbalzi(*c_.VScroll6, *c_.PicArm[6]);
    Nascondi();
}

void PaginaArmaturaSbalzoLat::Collega() {
    c_.VScroll5->Change = [this] { RidisegnaFerri(); };
    c_.VScroll6->Change = [this] { RidisegnaFerri(); };
    c_.PicArm[1]->MouseMove = [this](int b, int s, float x, float y) { PicArm1_MouseMove(b, s, x, y); };
}

void PaginaArmaturaSbalzoLat::DopoCalcolo(const DatiSbalzoLat& d, double Lateriz, double Cordolo,
                                          const RisultatiSbalzoLat& r, const TelaioArmatureSbalzoLat& t) {
    d_ = d, r_ = r, t_ = t, lateriz_ = Lateriz, cordolo_ = Cordolo;
    pronta_ = true;
    VisteFerriSbalzoLat& v = viste_;
    v.B = d.BaseTraveBordo, v.FP = d.FasciaPiena, v.LS = d.LuceSbalzo, v.I = d.InterasseTravetti;
    v.P = r.BaseTraveContrappeso, v.S = d.SpessoreSoletta, v.G = d.AltezzaGradino, v.HS = d.AltezzaSolaio;
    v.HT = d.AltezzaTraveBordo, v.HC = d.AltezzaSbalzo, v.N = d.SpessoreNervatura;
    v.LJ = r.LunghezzaTraveContrappeso, v.Alleggerito = d.SbalzoAlleggerito == 1;
    c_.VScroll5->SetValue(0);
    c_.VScroll6->SetValue(0);
    Mostra();
}

void PaginaArmaturaSbalzoLat::Mostra() {
    if (!pronta_) return;
    SettaggioVistaArmature();
    VistaPianta();
    VistaSezione();
    RidisegnaFerri();
    VistaStaffa();
}

void PaginaArmaturaSbalzoLat::Svuota() {
    pronta_ = false;
    senza_elemento_ = false;
    r_ = {};
    pianta_ = {};
    Nascondi();
    SSTab1_.SetVisible(true);
}

void PaginaArmaturaSbalzoLat::Nascondi() {
    for (int i = 1; i <= 6; ++i) c_.PicArm[i]->SetVisible(false);
    c_.VScroll5->SetVisible(false);
    c_.VScroll6->SetVisible(false);
    if (c_.Separatore)
        for (int i = 0; i < 4; ++i)
            if (c_.Separatore->exists(i)) (*c_.Separatore)[i].SetVisible(false);
}

void PaginaArmaturaSbalzoLat::SettaggioVistaArmature() {
    w_.Cls();
    SSTab1_.SetVisible(false);
    layout_ = DisponiPaginaSbalzo(w_, c_);
    // The snap box in the strip, just past "Aggiorna Calcoli".
    auto* chk = dynamic_cast<platform::CheckBox*>(w_.find("chkSnap"));
    auto* txt = dynamic_cast<platform::TextBox*>(w_.find("txt_snap"));
    if (chk && txt && c_.BarraArmature && c_.BarraArmature->ButtonCount() >= 28) {
        const platform::ToolbarButton& b = c_.BarraArmature->Buttons(28);
        const double x = b.Left() + b.Width() + 240;
        chk->set_geometry_twips(x, 45, 750, 270);
        txt->set_geometry_twips(x + 780, 30, 600, 300);
        chk->SetVisible(true);
        txt->SetVisible(true);
    }
}

void PaginaArmaturaSbalzoLat::VistaPianta() {
    if (!pronta_) return;
    pianta_ = PiantaSbalzoLatDa(IngressoPiantaSbalzoLatDa(d_, lateriz_, cordolo_, r_, Armature, t_.OrigineXFeSbalzo));
    platform::PictureBox& pic = *c_.PicArm[1];
    pic.set_auto_redraw(true);
    scala_pianta_ = VistaPiantaSbalzoLat(pic, pianta_, r_.InterasseContrappeso, layout_.PicArm[1].top);
}

void PaginaArmaturaSbalzoLat::VistaSezione() {
    if (!pronta_) return;
    c_.PicArm[2]->set_auto_redraw(true);
    VistaSezioneContrappeso(*c_.PicArm[2], SezioneContrappesoSbalzoLat(d_, r_, Armature));
}

void PaginaArmaturaSbalzoLat::VistaStaffa() {
    if (!pronta_) return;
    c_.PicArm[4]->set_auto_redraw(true);
    VistaStaffaContrappeso(*c_.PicArm[4], SezioneContrappesoSbalzoLat(d_, r_, Armature));
}

void PaginaArmaturaSbalzoLat::RidisegnaFerri() { RidisegnaFerriSenza({}, 0); }

void PaginaArmaturaSbalzoLat::RidisegnaFerriSenza(std::string_view parte, int indice) {
    if (!pronta_) return;
    viste_.Scorrimento5 = c_.VScroll5->Value();
    viste_.Scorrimento6 = c_.VScroll6->Value();
    scale_ferri_ = RidisegnaFerriSbalzoLat(*c_.PicArm[5], *c_.PicArm[6], t_, viste_, {parte, indice});
    senza_elemento_ = !parte.empty();
}

void PaginaArmaturaSbalzoLat::PicArm1_MouseMove(int, int, float X, float Y) { PuntatorePiantaSbalzi(w_, X, Y, 0.01); }

std::string PaginaArmaturaSbalzoLat::ScriviImmagini(const ContestoViste& c) {
    if (!pronta_) return "";
    if (senza_elemento_ && !c.CartellaImmagini.empty()) RidisegnaFerri();  // a drag the release never ended: the item back in
    return ScriviImmaginiPaginaSbalzi(
        c, *c_.PicArm[1],
        [this](platform::Surface& s) { ImmaginePiantaSbalzoLat(s, pianta_, r_.InterasseContrappeso, layout_.PicArm[1].top); },
        *c_.PicArm[5], *c_.PicArm[6]);
}

}  // namespace dunor
