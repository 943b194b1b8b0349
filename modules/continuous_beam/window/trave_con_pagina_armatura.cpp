// The reinforcement page of the window: its controls, its layout after a run, the views (drawn by
// reinforcement/viste_armatura), and the view words of CosaFare.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "common/bars/seleziona_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "platform/ui/menu.h"
#include "common/comandi.h"
#include "common/file_progetto.h"
#include "common/log.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/continuous_beam/drawings/comandi_modifica.h"
#include "modules/continuous_beam/reinforcement/aggiorna_valori.h"
#include "modules/continuous_beam/reinforcement/da_risultati.h"
#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"
#include "modules/continuous_beam/reinforcement/sezione_puntatore.h"
#include "modules/continuous_beam/reinforcement/viste_armatura.h"
#include "modules/continuous_beam/window/trave_con.h"
#include "modules/continuous_beam/window/trave_con_aggiorna_calcoli.h"
#include "platform/ui/services.h"
#include "runtime/paths.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr double kTwipsPx = 15;

void posiziona(platform::Control& c, const RiquadroPx& r) {
    c.set_geometry_twips(r.left * kTwipsPx, r.top * kTwipsPx, r.width * kTwipsPx, r.height * kTwipsPx);
}

template <class F>
void trappa_passo(const std::string& tag, int passo, F f) {
    rt::run_trapped(tag + " cl: " + std::to_string(passo), [&](int&) { f(); });
}

struct PulsanteBarra {
    const char* chiave;
    int stile;
    const char* suggerimento;
};

// The reinforcement toolbar: 28 buttons, the pictures 1 … 19 of ImageList2 on its real ones.
constexpr PulsanteBarra kBarraArmature[28] = {
    {"", platform::tbrDefault, "Carica armatura ultimo salvataggio"},
    {"", platform::tbrDefault, "Salva armatura corrente"},
    {"", platform::tbrDefault, "Proprietà"},
    {"", platform::tbrSeparator, ""},
    {"", platform::tbrDropdown, "Finestra grafici"},
    {"", platform::tbrDefault, "Aggiorna finestra grafici"},
    {"", platform::tbrSeparator, ""},
    {"", platform::tbrDefault, "Allinea al copriferro"},
    {"", platform::tbrDefault, "Allinea ai pilastri"},
    {"", platform::tbrDefault, "Centra sull'appoggio"},
    {"", platform::tbrSeparator, ""},
    {"", platform::tbrDefault, "Aumenta numero ferri"},
    {"", platform::tbrDefault, "Riduci numero ferri"},
    {"", platform::tbrSeparator, ""},
    {"", platform::tbrDefault, "Aumenta diametro"},
    {"", platform::tbrDefault, "Riduci diametro"},
    {"", platform::tbrSeparator, ""},
    {"", platform::tbrDefault, "Aumenta passo staffe"},
    {"", platform::tbrDefault, "Riduci passo staffe"},
    {"", platform::tbrSeparator, ""},
    {"", platform::tbrDefault, "Elimina selezione"},
    {"", platform::tbrDefault, "Elimina Staffe"},
    {"", platform::tbrDefault, "Elimina Longitudinali"},
    {"", platform::tbrDefault, "Elimina Tutto"},
    {"", platform::tbrSeparator, ""},
    {"", platform::tbrPlaceholder, ""},
    {"", platform::tbrDefault, "Aggiorna Calcoli"},
    {"", platform::tbrSeparator, ""},
};

struct PulsantePalettaDef {
    const char* tipo;
    const char* suggerimento;
};
constexpr PulsantePalettaDef kPaletta1[8] = {
    {"dir_inf", "Dritto inferiore"}, {"dir_sup", "Dritto superiore"}, {"pie_inf", "Piegato"},
    {"pie_sup", "Piegato"},          {"sup_inf", "Piegato"},          {"inf_sup", "Piegato"},
    {"mol_sin", "Molla sbalzo sinistro"}, {"mol_des", "Molla sbalzo destro"}};
constexpr PulsantePalettaDef kPaletta3[4] = {{"sin_des", "Disposizione differenziata agli estremi"},
                                             {"sin_centro", "Disposizione differenziata a sinistra"},
                                             {"centro_des", "Disposizione differenziata a destra"},
                                             {"uniforme", "Disposizione uniforme"}};

// The placeholder of the snap controls [twips].
constexpr double kLarghezzaSnap = 1500;

}  // namespace

void TraveCon::crea_pagina_armatura() {
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &PicArm1, &PicArm2, &PicArm3, &PicArm4, &PicArm5, &PicArm6, &VScroll2, &Pic1, &Pic2, &Pic3, &picMom, &picTag})
        c->SetVisible(false);
    for (int i = 0; i <= 4; ++i) {
        Separatore[i].SetVisible(false);
        Separatore[i].SetTabStop(false);
    }
    // Palettes: ImageList1 for the bars and the side bar, ImageList3 for the stirrups.
    for (int i = 0; i < 8; ++i) {
        char chiave[32];
        std::snprintf(chiave, sizeof chiave, "TraveCon_ImageList1_%02d", i + 1);
        auto& b = Toolbar1.add_button(chiave, "", platform::tbrCheck);
        b.SetToolTipText(kPaletta1[i].suggerimento);
        b.SetTag(kPaletta1[i].tipo);
        b.SetWidth(1470);
    }
    {
        auto& b = Toolbar2.add_button("TraveCon_ImageList1_09", "", platform::tbrCheck);
        b.SetToolTipText("Dritto di parete");
        b.SetTag("dir_par");
        b.SetWidth(1470);
    }
    for (int i = 0; i < 4; ++i) {
        char chiave[32];
        std::snprintf(chiave, sizeof chiave, "TraveCon_ImageList3_%02d", i + 1);
        auto& b = Toolbar3.add_button(chiave, "", platform::tbrCheck);
        b.SetTag(kPaletta3[i].tipo);
        b.SetWidth(2955);
    }
    // Two columns of 525-twip rows for the bars, one column for the stirrups.
    Toolbar1.set_geometry_twips(0, 0, 2940, 2115);
    Toolbar2.set_geometry_twips(0, 0, 2940, 525);
    Toolbar3.set_geometry_twips(0, 0, 2955, 2115);

    int immagine = 0;
    for (int i = 0; i < 28; ++i) {
        const auto& d = kBarraArmature[i];
        std::string chiave;
        if (d.stile != platform::tbrSeparator && d.stile != platform::tbrPlaceholder) {
            char k[32];
            std::snprintf(k, sizeof k, "TraveCon_ImageList2_%02d", ++immagine);
            chiave = k;
        }
        auto& b = BarraArmature.add_button(chiave, "", d.stile);
        b.SetToolTipText(d.suggerimento);
        if (d.stile == platform::tbrPlaceholder) b.SetWidth(kLarghezzaSnap);
    }
    auto& grafici = BarraArmature.Buttons(5);
    grafici.add_button_menu("", "Momento Resistente");
    grafici.add_button_menu("", "Taglio Resistente");
    grafici.add_button_menu("", "Distinta Staffe");
    BarraArmature.set_geometry_twips(0, 0, 820 * kTwipsPx, 420);
    chkSnap.SetCaption("Snap");
    txt_snap.SetText("1");
    txt_snap.SetEnabled(false);
    txt_snap.SetBackColor(platform::RGB(224, 224, 224));
    VScroll2.set_geometry_twips(0, 0, 255, 3000);
    VScroll2.SetMin(0);
    VScroll2.SetMax(100);
    VScroll2.SetSmallChange(5);
    VScroll2.SetLargeChange(25);
    for (int b : {3, 5, 6, 8, 9, 10, 12, 13, 15, 16, 18, 19, 21, 22, 23, 24, 27}) BarraArmature.Buttons(b).SetEnabled(false);
}

std::string TraveCon::FileImmagineArmatura() const {
    return NelPercorso(Percorsi.PercorsoLavori, std::string("Img")) + (Percorsi.PercorsoLavori.find('\\') != std::string::npos ? "\\" : "/") +
           Percorsi.NomeFileBase + "_Arm.bmp";
}

std::string TraveCon::FileArmatura() const { return NelPercorso(Percorsi.PercorsoLavori, Percorsi.NomeFileBase + ".arm"); }

void TraveCon::SettaggioVistaArmature() {
    const char* tag = "02-SVA";
    platform::Control* pannello = Modulo.FinestraPrincipale ? dynamic_cast<platform::Control*>(Modulo.FinestraPrincipale->find("Picture2")) : nullptr;
    const bool pannello_visibile = pannello && pannello->Visible();
    if (pannello) pannello->SetVisible(false);
    trappa_passo(tag, 1, [&] { Cls(); });
    SSTab1.SetVisible(false);
    const double SW = client_width_twips() / kTwipsPx, SH = client_height_twips() / kTwipsPx;
    const PaginaArmature p = LayoutPaginaArmature(SW, SH, BarraArmature.height_twips() / kTwipsPx, VScroll2.width_twips() / kTwipsPx);
    platform::PictureBox* pic[7] = {nullptr, &PicArm1, &PicArm2, &PicArm3, &PicArm4, &PicArm5, &PicArm6};
    for (int i = 1; i <= 6; ++i)
        trappa_passo(tag, 2, [&] {
            pic[i]->cls();
            posiziona(*pic[i], p.PicArm[i]);
        });
    PicArm5.set_auto_redraw(true);
    PicArm6.set_auto_redraw(true);
    BarraArmature.set_geometry_twips(0, 0, BarraArmature.width_twips(), BarraArmature.height_twips());
    for (int i = 0; i < 4; ++i) Toolbar3.Buttons(i + 1).SetToolTipText(kPaletta3[i].suggerimento);
    posiziona(VScroll2, p.VScroll2);
    VScroll2.SetVisible(true);
    if (pannello && pannello_visibile) pannello->SetVisible(true);
}

void TraveCon::VistaArm_Sagom() {
    trappa_passo("02-VA.Sa", 1, [&] {
        const double top = IntestazionePalette(PicArm2, "Armature Longitudinali");
        Toolbar1.Move(0, top);
    });
}
void TraveCon::VistaArm_Par() {
    trappa_passo("02-VA.P", 1, [&] {
        const double top = IntestazionePalette(PicArm3, "Ferri di Parete");
        Toolbar2.Move(0, top);
    });
}
void TraveCon::VistaArm_Staf() {
    trappa_passo("02-VA.St", 1, [&] {
        const double top = IntestazionePalette(PicArm4, "Staffe");
        Toolbar3.Move(0, top);
    });
}

void TraveCon::VistaArm_Ferri() {
    if (!armatura_pronta_) return;
    dunor::VistaArm_Ferri(PicArm6, trave_arm_, dati_.NomeAppoggio);
    // The toolbar as wide as the picture, the scroll bar beside it again.
    BarraArmature.set_geometry_twips(0, 0, PicArm6.width_twips(), BarraArmature.height_twips());
    chkSnap.set_geometry_twips(BarraArmature.width_twips() - 2 * kLarghezzaSnap, 60, 750, 300);
    txt_snap.set_geometry_twips(BarraArmature.width_twips() - 2 * kLarghezzaSnap + 780, 45, 600, 315);
}

void TraveCon::RidisegnaFerri() {
    if (!armatura_pronta_) return;
    PicArm6.set_auto_redraw(true);
    dunor::RidisegnaFerri(PicArm6, trave_arm_, dati_.NomeAppoggio, rt::map_path(FileImmagineArmatura()).string());
    BarraArmature.set_geometry_twips(0, 0, PicArm6.width_twips(), BarraArmature.height_twips());
    const PulsantiElimina p = StatoPulsantiElimina(Armature);
    BarraArmature.Buttons(21).SetEnabled(p.selezione);
    BarraArmature.Buttons(22).SetEnabled(p.staffe);
    BarraArmature.Buttons(23).SetEnabled(p.longitudinali);
    BarraArmature.Buttons(24).SetEnabled(p.tutto);
    ControllaArmatureCambiate();
    // The resisting view follows the bars as they now stand.
    if (!impronta_arm5_.empty() && ImprontaArmature(Armature) != impronta_arm5_) disegna_arm5(StatoArm5.VistaPicArm5);
}

void TraveCon::VistaArm_Sez(int campata, bool DoppiaPresenza) {
    if (!armatura_pronta_) return;
    dunor::VistaArm_Sez(PicArm1, Armature, trave_arm_, campata, DoppiaPresenza);
}

void TraveCon::AbilitaPulsantiGrafici() {
    BarraArmature.Buttons(5).SetEnabled(static_cast<bool>(FinestraGrafici));
    BarraArmature.Buttons(6).SetEnabled(static_cast<bool>(AggiornaFinestraGrafici));
    BarraArmature.Buttons(27).SetEnabled(static_cast<bool>(RiEseguiCalcoli));
}

// After a good run: the beam as the editor sees it, the layout when the run asks for it, and
// the page.
void TraveCon::avvia_armatura() {
    OpzioniArmature o;
    o.AncorDiritto = OpzioniModulo.AncorDiritto;
    o.AncorL = OpzioniModulo.AncorL;
    o.AncStaf = OpzioniModulo.AncStaf;
    if (OpzioniModulo.TipoEstremi >= 1 && OpzioniModulo.TipoEstremi <= 3) o.TipoEstremi = OpzioniModulo.TipoEstremi;
    o.FiMinPrinc = static_cast<int>(OpzioniModulo.FiMinPrinc > 0 ? OpzioniModulo.FiMinPrinc : OpzioniModulo.OpzFiMinPrinc);
    o.FiMinPar = static_cast<int>(OpzioniModulo.FiMinPar > 0 ? OpzioniModulo.FiMinPar : OpzioniModulo.OpzFiMinPar);
    o.FiMinStaf = static_cast<int>(OpzioniModulo.FiMinStaf > 0 ? OpzioniModulo.FiMinStaf : OpzioniModulo.OpzFiMinStaf);
    o.MargineDis = 20;
    o.UltimoImpalcato = Metodo.UltimoImpalcato;
    TraveArmature t = TraveArmatureDa(dati_, risultati_, o);
    t.AltezzaTestoPx = 0;
    // A label's width in pixels of the editor's font, whatever scale the picture has when it is
    // measured: the default one before the first run, the one an earlier run drew with, a zoom.
    t.LarghezzaTestoPx = [this](std::string_view s) {
        return std::fabs(PicArm6.scale_x(PicArm6.text_width(s), platform::ScaleMode::User, platform::ScaleMode::Pixels));
    };
    const bool nuova = Metodo.InserisciArmature || trave_arm_.n != t.n || !armatura_pronta_;
    trave_arm_ = std::move(t);
    PicArm6.set_font_size(8.25);
    if (nuova) {
        PreparaTabelle(Armature, editor_, trave_arm_.n);
        // The layout measures its labels in the editor's font at its own scale.
        const double sw = trave_arm_.LunghezzaTotale() + trave_arm_.LuceSbalzoSin() + trave_arm_.LuceSbalzoDes() + 170;
        trave_arm_.ScalaPicArm6 = sw / kLarghezzaPicArm6;
    }
    // "Pos.0" in the editor's font, in pixels.
    trave_arm_.AltezzaTestoPx =
        std::fabs(PicArm6.scale_y(PicArm6.text_height("Pos.0"), platform::ScaleMode::User, platform::ScaleMode::Pixels));
    if (nuova) PredisposizioneFerri(Armature, editor_, trave_arm_, risultati_);
    Mouse.TollSelezione = 6;
    mouse_ = std::make_unique<EditorMouse>(
        Armature, editor_, trave_arm_,
        [this] {
            Mouse.XCursore = editor_.XCursore;
            Mouse.YCursore = editor_.YCursore;
            SelezionaFerro(PicArm6, Mouse.TollSelezione * trave_arm_.ScalaPicArm6, 1, Armature.NumFerri, 1, Armature.NumStaffe);
        },
        [this](const std::string& parola) {
            SetTag(parola);
            CosaFare();
        });
    mouse_->messaggio = [this](const std::string& m) { platform::MsgBox(m, platform::vbOKOnly, Caption()); };
    armatura_pronta_ = true;
}

void TraveCon::svuota_armatura() {
    armatura_pronta_ = false;
    impronta_file_.clear();
    impronta_arm5_.clear();
    diagrammi_pronti_ = false;
    invalida_tavola();
    StatoArm5 = StatoPicArm5{};
    for (int b : {5, 6, 27}) BarraArmature.Buttons(b).SetEnabled(false);
    for (platform::PictureBox* p : {&Pic1, &Pic2, &Pic3, &picMom, &picTag}) p->cls();
    mouse_.reset();
    Armature.NumFerri = Armature.NumStaffe = 0;
    Armature.TipoSelezione.clear();
    Armature.FerroSel = Armature.StaffaSel = 0;
    for (platform::PictureBox* p : {&PicArm1, &PicArm2, &PicArm3, &PicArm4, &PicArm5, &PicArm6}) p->cls();
    mostra_separatori({});
}

void TraveCon::mostra_pagina_armatura() {
    SettaggioVistaArmature();
    VistaArm_Sez(1, false);
    VistaArm_Sagom();
    VistaArm_Par();
    VistaArm_Staf();
    VistaArm_Ferri();
    Cls();
    SetTag("Nascondi Controlli");
    CosaFare();
    if (platform::ToolbarButton* b = PulsanteBarraStrum(29)) {
        b->SetEnabled(true);
        b->SetValue(platform::tbrPressed);
    }
    if (Modulo.FinestraPrincipale)
        if (auto* m = dynamic_cast<platform::Menu*>(Modulo.FinestraPrincipale->find("MNU_Vista_Arm"))) m->SetEnabled(true);
    SetTag("Mostra Armatura");
    CosaFare();
}

namespace {
platform::StatusBar* barra_stato() {
    if (!Modulo.FinestraPrincipale) return nullptr;
    return dynamic_cast<platform::StatusBar*>(Modulo.FinestraPrincipale->find("StatusBar1"));
}
void pannello(int i, const std::string& testo) {
    if (platform::StatusBar* b = barra_stato(); b && i <= b->PanelCount()) b->Panels(i).SetText(testo);
}
}  // namespace


void TraveCon::mostra_armatura() {
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (!armatura_pronta_) return;
    for (platform::Control* c : std::initializer_list<platform::Control*>{&PicArm1, &PicArm2, &PicArm3, &PicArm4, &PicArm5, &PicArm6, &VScroll2})
        c->SetVisible(true);
    const double SW = client_width_twips() / kTwipsPx, SH = client_height_twips() / kTwipsPx;
    const auto px = [](double twips) { return twips / kTwipsPx; };
    mostra_separatori(SeparatoriPagina(px(PicArm1.width_twips()), px(PicArm1.height_twips()), px(PicArm5.height_twips()),
                                       px(PicArm3.top_twips()), px(PicArm4.top_twips()), SW, SH));
    if (platform::ToolbarButton* b = PulsanteBarraStrum(29)) b->SetToolTipText("Chiudi Armatura");
    pannello(5, Mouse.StatoSnap);
    pannello(6, Mouse.StatoOrtho);
    PicArm6.set_auto_redraw(true);
    RidisegnaFerri();
}

void TraveCon::nascondi_controlli() {
    const char* testi[4] = {"Mostra Diagrammi", "Mostra Armatura", "Mostra Relazione", "Mostra Esecutivi"};
    for (int i = 0; i < 4; ++i)
        if (platform::ToolbarButton* b = PulsanteBarraStrum(28 + i)) b->SetToolTipText(testi[i]);
    pannello(5, "");
    pannello(6, "");
    if (Modulo.FinestraPrincipale) {
        if (auto* c = dynamic_cast<platform::Control*>(Modulo.FinestraPrincipale->find("cmdElabora"))) c->SetEnabled(false);
        if (auto* c = dynamic_cast<platform::Control*>(Modulo.FinestraPrincipale->find("Picture2"))) c->SetVisible(false);
    }
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &Picture1, &HScroll1, &VScroll1, &SSTab1, &RTBox, &PicArm1, &PicArm2, &PicArm3, &PicArm4, &PicArm5, &PicArm6,
             &VScroll2, &Pic1, &Pic2, &Pic3, &PicTop, &PicLef})
        c->SetVisible(false);
    Cls();
    mostra_separatori({});
}

void TraveCon::mostra_separatori(const std::vector<SeparatorePx>& separatori) {
    for (int i = 0; i <= 4; ++i) {
        if (static_cast<std::size_t>(i) < separatori.size())
            trappa_passo("02-SEP", i, [&] { MostraSeparatore(Separatore[i], separatori[static_cast<std::size_t>(i)], BackColor()); });
        else
            Separatore[i].SetVisible(false);
    }
}

}  // namespace dunor
