// The reinforcement face of the slab window (pagina_armatura_solaio.h).
#include "modules/floor_slab/window/pagina_armatura_solaio.h"

#include <cstdio>
#include <initializer_list>
#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/separatore.h"
#include "common/file_progetto.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "modules/floor_slab/reinforcement/aggiorna_valori.h"
#include "modules/floor_slab/reinforcement/da_risultati.h"
#include "common/drawing/scorrimento.h"
#include "modules/floor_slab/reinforcement/predisposizione_ferri.h"
#include "modules/floor_slab/reinforcement/sezione_puntatore.h"
#include "modules/floor_slab/reinforcement/viste_armatura.h"
#include "modules/floor_slab/window/solaio_dialogo_ferri.h"
#include "modules/floor_slab/window/viste_solaio.h"
#include "platform/ui/services.h"
#include "runtime/paths.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr double kTwipsPx = 15;

template <class F>
void trappa_passo(const std::string& tag, int passo, F f) {
    rt::run_trapped(tag + " cl: " + std::to_string(passo), [&](int&) { f(); });
}

struct PulsantePaletta {
    const char* tipo;
    const char* suggerimento;
};
// The eight kinds of the palette, with the pictures of the bar shapes.
constexpr PulsantePaletta kPaletta[8] = {
    {"dir_inf", "Dritto inferiore"}, {"dir_sup", "Dritto superiore"}, {"pie_inf", "Piegato"},
    {"pie_sup", "Piegato"},          {"sup_inf", "Piegato"},          {"inf_sup", "Piegato"},
    {"mol_sin", "Molla sbalzo sinistro"}, {"mol_des", "Molla sbalzo destro"}};

// The module's options the bar records read, with the defaults where the options leave none.
OpzioniArmatureSolaio opzioni_armature() {
    OpzioniArmatureSolaio o;
    const auto scegli = [](double v, double opz, double def) { return v > 0 ? v : (opz > 0 ? opz : def); };
    o.AncorDiritto = scegli(OpzioniModulo.AncorDiritto, OpzioniModulo.OpzAncorDiritto, 40);
    o.AncorL = scegli(OpzioniModulo.AncorL, OpzioniModulo.OpzAncorL, 10);
    const int tipo = OpzioniModulo.TipoEstremi > 0 ? OpzioniModulo.TipoEstremi : OpzioniModulo.OpzTipoEstremi;
    o.TipoEstremi = tipo >= 1 && tipo <= 4 ? tipo : 1;
    o.FiMinPrinc = static_cast<int>(DiametroMinimoDelProgramma(scegli(OpzioniModulo.FiMinPrinc, OpzioniModulo.OpzFiMinPrinc, 8)));
    return o;
}

}  // namespace

PannelloSinistroNascosto::PannelloSinistroNascosto() {
    if (Modulo.FinestraPrincipale) pannello_ = dynamic_cast<platform::Control*>(Modulo.FinestraPrincipale->find("Picture2"));
    visibile_ = pannello_ && pannello_->Visible();
    if (pannello_) pannello_->SetVisible(false);
}

PannelloSinistroNascosto::~PannelloSinistroNascosto() {
    if (pannello_ && visibile_) pannello_->SetVisible(true);
}

PaginaArmaturaSolaio::PaginaArmaturaSolaio(FinestraCalcolo& finestra, const ControlliArmaturaSolaio& c)
    : ControlliArmaturaSolaio(c), w_(finestra) {}

void PaginaArmaturaSolaio::Crea() {
    for (platform::Control* c : std::initializer_list<platform::Control*>{&PicArm1, &PicArm2, &PicArm5, &PicArm6, &VScroll6})
        c->SetVisible(false);
    for (int i = 0; i <= 2; ++i) {
        Separatore[i].SetVisible(false);
        Separatore[i].SetTabStop(false);
    }
    for (int i = 0; i < 8; ++i) {
        char chiave[32];
        std::snprintf(chiave, sizeof chiave, "TraveCon_ImageList1_%02d", i + 1);
        auto& b = Toolbar1.add_button(chiave, "", platform::tbrCheck);
        b.SetToolTipText(kPaletta[i].suggerimento);
        b.SetTag(kPaletta[i].tipo);
        b.SetWidth(1470);
    }
    // Two columns of 525-twip rows.
    Toolbar1.set_geometry_twips(0, 0, 2940, 2115);
    CreaBarraArmature();
    BarraArmature.set_geometry_twips(0, 0, 820 * kTwipsPx, 420);
    VScroll6.set_geometry_twips(0, 0, 255, 3000);
    VScroll6.SetMin(0);
    VScroll6.SetMax(100);
    VScroll6.SetSmallChange(5);
    VScroll6.SetLargeChange(25);
}

void PaginaArmaturaSolaio::Collega() {
    CollegaEditor();
    CollegaBarraArmature();
    // The toolbar's button 5 (its menu) and button 6 act on the resisting diagrams over the editor.
    SceltaGrafici = [this](bool taglio) { MenuPicArm5(taglio); };
    AggiornaGrafici = [this] { RidisegnaPicArm5(); };
}

std::string PaginaArmaturaSolaio::FileImmagineArmatura() const {
    return NelPercorso(Percorsi.PercorsoLavori, std::string("Img")) +
           (Percorsi.PercorsoLavori.find('\\') != std::string::npos ? "\\" : "/") + Percorsi.NomeFileBase + "_Arm.bmp";
}

void PaginaArmaturaSolaio::Avvia(const DatiSolaio& d, const RisultatiSolaio& r) {
    SolaioArmature s = SolaioArmatureDa(d, r, opzioni_armature());
    const bool nuova = Metodo.InserisciArmature || !pronta_ || s.N != s_.N;
    // Bars kept from the last layout keep its reference for the sheet, and the files it wrote.
    if (!nuova) s.RiferimentoTavola = std::move(s_.RiferimentoTavola);
    else scritte_.clear();
    s_ = std::move(s);
    MisureTestoPicArm6(s_, PicArm6);
    if (Metodo.InserisciArmature) {
        const RiquadroPx editor = layout().PicArm6;
        PredisposizioneFerri(Armature, e_, s_, editor.width, editor.height);
    }
    else if (nuova)
        PreparaTabelleSolaio(Armature, e_, s_.N);
    // The editor's abscissas as the layout (or a redraw) sets them: a slab whose bars were kept
    // has them from the background.
    if (s_.XA.empty()) s_.XA = AscisseAppoggiSolaio(s_.L);
    Mouse.TollSelezione = 6;
    AvviaEditor();
    pronta_ = true;
    // The run shows the section of span 1 at its middle, with the bars that cross it there.
    const double xm = s_.X(1) + s_.Luce(1) / 2;
    sezione_ = {xm, xm, 1, false};
    SezionePuntatoreSolaio(Armature, s_, 1, xm);
}

void PaginaArmaturaSolaio::Svuota() {
    pronta_ = false;
    ricordata_.Dimentica();
    mouse_.reset();
    Armature.NumFerri = 0;
    Armature.TipoSelezione.clear();
    Armature.FerroSel = 0;
    for (platform::PictureBox* p : {&PicArm1, &PicArm2, &PicArm5, &PicArm6}) p->cls();
    MostraSeparatori(false);
}

VisteArmatureSolaio PaginaArmaturaSolaio::layout() const {
    return LayoutArmatureSolaio(w_.client_width_twips() / kTwipsPx, w_.client_height_twips() / kTwipsPx,
                                BarraArmature.height_twips() / kTwipsPx, VScroll6.width_twips() / kTwipsPx);
}

void PaginaArmaturaSolaio::SettaggioVistaArmature() {
    const char* tag = "01-SVA";
    const PannelloSinistroNascosto pannello;
    trappa_passo(tag, 1, [&] { w_.Cls(); });
    SSTab1.SetVisible(false);
    const VisteArmatureSolaio v = layout();
    const std::pair<platform::PictureBox*, RiquadroPx> pic[4] = {
        {&PicArm1, v.PicArm1}, {&PicArm2, v.PicArm2}, {&PicArm5, v.PicArm5}, {&PicArm6, v.PicArm6}};
    for (const auto& [p, r] : pic)
        trappa_passo(tag, 2, [&] {
            p->cls();
            PosizionaPx(*p, r);
        });
    PicArm5.set_auto_redraw(true);
    PicArm6.set_auto_redraw(true);
    trappa_passo(tag, 3, [&] {
        PosizionaPx(VScroll6, v.VScroll6);
        VScroll6.SetVisible(true);
        BarraArmature.set_geometry_twips(0, 0, PicArm6.width_twips(), BarraArmature.height_twips());
    });
    PosizionaSnap();
}

void PaginaArmaturaSolaio::MostraSeparatori(bool mostra) {
    if (!mostra) {
        for (int i = 0; i <= 2; ++i) Separatore[i].SetVisible(false);
        return;
    }
    const VisteArmatureSolaio v = layout();
    for (int i = 0; i <= 2; ++i)
        trappa_passo("01-SEP", i, [&] { MostraSeparatore(Separatore[i], v.separatori[static_cast<std::size_t>(i)], w_.BackColor()); });
}

void PaginaArmaturaSolaio::MostraArmatura() {
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (!pronta_) return;
    for (platform::Control* c : std::initializer_list<platform::Control*>{&PicArm1, &PicArm2, &PicArm5, &PicArm6, &VScroll6})
        c->SetVisible(true);
    MostraSeparatori(true);
    PicArm6.set_auto_redraw(true);
    RidisegnaFerri();
}

void PaginaArmaturaSolaio::RidisegnaFerri() {
    if (!pronta_) return;
    PicArm6.set_auto_redraw(true);
    dunor::RidisegnaFerri(PicArm6, s_, e_, rt::map_path(FileImmagineArmatura()).string());
    BarraArmature.set_geometry_twips(0, 0, PicArm6.width_twips(), BarraArmature.height_twips());
    AbilitaBarraArmature();
    aggiorna_sezione();
    SeguiArmaturePicArm5();
    if (DopoRidisegno) DopoRidisegno();
}

void PaginaArmaturaSolaio::SezionePuntatore(double x_cursore, double x) {
    if (!pronta_) return;
    sezione_ = {x_cursore, x, e_.CampataCorrente, true};
    aggiorna_sezione();
}

void PaginaArmaturaSolaio::aggiorna_sezione() {
    const SezioneFerriSolaio r = SezionePuntatoreSolaio(Armature, s_, sezione_.campata, sezione_.x_cursore);
    if (!sezione_.puntatore) {
        dunor::VistaArm_Sez(PicArm1, Armature, s_, sezione_.campata, false);
        return;
    }
    const PartiSezione p = PartiSezioneSolaio(s_, sezione_.x);
    for (int k = 0; k < p.n; ++k) dunor::VistaArm_Sez(PicArm1, Armature, s_, p.parte[k], r.Molla);
}

void PaginaArmaturaSolaio::VistaArm_Sez(int parte, bool doppia) {
    if (!pronta_) return;
    dunor::VistaArm_Sez(PicArm1, Armature, s_, parte, doppia);
}

void PaginaArmaturaSolaio::VistaArm_Sagom() {
    const double top = dunor::VistaArm_Sagom(PicArm2);
    Toolbar1.Move(0, top);
}

void PaginaArmaturaSolaio::AggiornaValori(const std::string& tipo, int indice) {
    if (!pronta_) return;
    dunor::AggiornaValori(Armature, e_, tipo, indice);
}

bool PaginaArmaturaSolaio::Comando(const std::string& parola) {
    if (!parola.starts_with("Long_")) return false;
    if (!pronta_) return true;
    switch (EseguiComandoFerro(Armature, e_, s_, parola)) {
        case EsitoComandoFerro::Modificata:
            RidisegnaFerri();
            break;
        case EsitoComandoFerro::Ignota:
            return false;
        case EsitoComandoFerro::Elimina:
            EliminaSel();
            break;
        case EsitoComandoFerro::Nessuna:
            break;
        case EsitoComandoFerro::Dialogo:
            ApriDialogoFerroSolaio(*this, Armature.FerroSel);
            break;
    }
    platform::Screen::SetMousePointer(platform::vbDefault);
    return true;
}

}  // namespace dunor
