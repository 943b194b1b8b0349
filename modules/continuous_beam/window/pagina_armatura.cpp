// The reinforcement page (pagina_armatura.h): its controls, its layout after a run, the views
// (drawn by reinforcement/viste_armatura), the bar editor's mouse and keys (through the editor's
// state machine), the palettes, the reinforcement toolbar, the bar and stirrup dialogs and the
// ".arm" file. The rules are plain functions of reinforcement/ and drawings/.
#include "modules/continuous_beam/window/pagina_armatura.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/bars/barra_armature.h"
#include "common/bars/disegna_ferro.h"
#include "common/bars/menu_ferri.h"
#include "common/bars/seleziona_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/file_progetto.h"
#include "common/finestra_calcolo.h"
#include "common/log.h"
#include "common/report/stato_relazione.h"
#include "common/stato_dialogo_ferri.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "dialogs/frm_ferri_long.h"
#include "dialogs/frm_ferri_staf.h"
#include "modules/continuous_beam/drawings/comandi_modifica.h"
#include "modules/continuous_beam/reinforcement/aggiorna_valori.h"
#include "modules/continuous_beam/reinforcement/cursore_diagramma.h"
#include "modules/continuous_beam/reinforcement/da_risultati.h"
#include "modules/continuous_beam/reinforcement/eliminazione.h"
#include "modules/continuous_beam/reinforcement/file_armatura.h"
#include "common/bars/palette.h"
#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"
#include "modules/continuous_beam/reinforcement/scambio_ferro.h"
#include "common/bars/scambio_staffe.h"
#include "modules/continuous_beam/reinforcement/scambio_staffe.h"
#include "modules/continuous_beam/reinforcement/sezione_puntatore.h"
#include "common/drawing/snap.h"
#include "modules/continuous_beam/reinforcement/viste_armatura.h"
#include "modules/continuous_beam/window/trave_con_aggiorna_calcoli.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr double kTwipsPx = 15;

template <class F>
void trappa_passo(const std::string& tag, int passo, F f) {
    rt::run_trapped(tag + " cl: " + std::to_string(passo), [&](int&) { f(); });
}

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

// The drag picture the pointer carries from a palette to the editor.
constexpr const char* kImmagineTrascina = "TraveCon_Trascina";

platform::Menu* voce_principale(const char* nome) {
    if (!Modulo.FinestraPrincipale) return nullptr;
    return dynamic_cast<platform::Menu*>(Modulo.FinestraPrincipale->find(nome));
}

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

}  // namespace

PaginaArmatura::PaginaArmatura(FinestraCalcolo& finestra, const DatiTrave& dati, const RisultatiTrave& risultati,
                               const ControlliArmatura& c)
    : ControlliArmatura(c), w_(finestra), dati_(dati), risultati_(risultati) {}

void PaginaArmatura::Crea() {
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &PicArm1, &PicArm2, &PicArm3, &PicArm4, &PicArm5, &PicArm6, &VScroll2})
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

    CreaBarraArmature(BarraArmature, {"Momento Resistente", "Taglio Resistente", "Distinta Staffe"});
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

std::string PaginaArmatura::FileImmagineArmatura() const {
    return NelPercorso(Percorsi.PercorsoLavori, std::string("Img")) + (Percorsi.PercorsoLavori.find('\\') != std::string::npos ? "\\" : "/") +
           Percorsi.NomeFileBase + "_Arm.bmp";
}

std::string PaginaArmatura::FileArmatura() const { return NelPercorso(Percorsi.PercorsoLavori, Percorsi.NomeFileBase + ".arm"); }

void PaginaArmatura::SettaggioVistaArmature() {
    const char* tag = "02-SVA";
    platform::Control* pannello = Modulo.FinestraPrincipale ? dynamic_cast<platform::Control*>(Modulo.FinestraPrincipale->find("Picture2")) : nullptr;
    const bool pannello_visibile = pannello && pannello->Visible();
    if (pannello) pannello->SetVisible(false);
    trappa_passo(tag, 1, [&] { w_.Cls(); });
    SSTab1.SetVisible(false);
    const double SW = w_.client_width_twips() / kTwipsPx, SH = w_.client_height_twips() / kTwipsPx;
    const PaginaArmature p = LayoutPaginaArmature(SW, SH, BarraArmature.height_twips() / kTwipsPx, VScroll2.width_twips() / kTwipsPx);
    platform::PictureBox* pic[7] = {nullptr, &PicArm1, &PicArm2, &PicArm3, &PicArm4, &PicArm5, &PicArm6};
    for (int i = 1; i <= 6; ++i)
        trappa_passo(tag, 2, [&] {
            pic[i]->cls();
            PosizionaPx(*pic[i], p.PicArm[i]);
        });
    PicArm5.set_auto_redraw(true);
    PicArm6.set_auto_redraw(true);
    BarraArmature.set_geometry_twips(0, 0, BarraArmature.width_twips(), BarraArmature.height_twips());
    for (int i = 0; i < 4; ++i) Toolbar3.Buttons(i + 1).SetToolTipText(kPaletta3[i].suggerimento);
    PosizionaPx(VScroll2, p.VScroll2);
    VScroll2.SetVisible(true);
    if (pannello && pannello_visibile) pannello->SetVisible(true);
}

void PaginaArmatura::VistaArm_Sagom() {
    trappa_passo("02-VA.Sa", 1, [&] {
        const double top = IntestazionePalette(PicArm2, "Armature Longitudinali");
        Toolbar1.Move(0, top);
    });
}
void PaginaArmatura::VistaArm_Par() {
    trappa_passo("02-VA.P", 1, [&] {
        const double top = IntestazionePalette(PicArm3, "Ferri di Parete");
        Toolbar2.Move(0, top);
    });
}
void PaginaArmatura::VistaArm_Staf() {
    trappa_passo("02-VA.St", 1, [&] {
        const double top = IntestazionePalette(PicArm4, "Staffe");
        Toolbar3.Move(0, top);
    });
}

void PaginaArmatura::VistaArm_Ferri() {
    if (!armatura_pronta_) return;
    dunor::VistaArm_Ferri(PicArm6, trave_arm_, dati_.NomeAppoggio);
    // The toolbar as wide as the picture, the scroll bar beside it again.
    BarraArmature.set_geometry_twips(0, 0, PicArm6.width_twips(), BarraArmature.height_twips());
    chkSnap.set_geometry_twips(BarraArmature.width_twips() - 2 * kLarghezzaSnap, 60, 750, 300);
    txt_snap.set_geometry_twips(BarraArmature.width_twips() - 2 * kLarghezzaSnap + 780, 45, 600, 315);
}

void PaginaArmatura::RidisegnaFerri() {
    if (!armatura_pronta_) return;
    PicArm6.set_auto_redraw(true);
    dunor::RidisegnaFerri(PicArm6, trave_arm_, dati_.NomeAppoggio, rt::map_path(FileImmagineArmatura()).string());
    BarraArmature.set_geometry_twips(0, 0, PicArm6.width_twips(), BarraArmature.height_twips());
    const PulsantiElimina p = StatoPulsantiElimina(Armature);
    BarraArmature.Buttons(21).SetEnabled(p.selezione);
    BarraArmature.Buttons(22).SetEnabled(p.staffe);
    BarraArmature.Buttons(23).SetEnabled(p.longitudinali);
    BarraArmature.Buttons(24).SetEnabled(p.tutto);
    if (DopoRidisegno) DopoRidisegno();
}

void PaginaArmatura::VistaArm_Sez(int campata, bool DoppiaPresenza) {
    if (!armatura_pronta_) return;
    dunor::VistaArm_Sez(PicArm1, Armature, trave_arm_, campata, DoppiaPresenza);
}

void PaginaArmatura::AbilitaPulsantiGrafici() {
    BarraArmature.Buttons(5).SetEnabled(static_cast<bool>(FinestraGrafici));
    BarraArmature.Buttons(6).SetEnabled(static_cast<bool>(AggiornaFinestraGrafici));
    BarraArmature.Buttons(27).SetEnabled(static_cast<bool>(RiEseguiCalcoli));
}

// After a good run: the beam as the editor sees it, the layout when the run asks for it, and
// the page.
void PaginaArmatura::Avvia() {
    OpzioniArmature o;
    o.AncorDiritto = OpzioniModulo.AncorDiritto;
    o.AncorL = OpzioniModulo.AncorL;
    o.AncStaf = OpzioniModulo.AncStaf;
    if (OpzioniModulo.TipoEstremi >= 1 && OpzioniModulo.TipoEstremi <= 3) o.TipoEstremi = OpzioniModulo.TipoEstremi;
    o.FiMinPrinc = static_cast<int>(DiametroMinimoDelProgramma(OpzioniModulo.FiMinPrinc > 0 ? OpzioniModulo.FiMinPrinc : OpzioniModulo.OpzFiMinPrinc));
    o.FiMinPar = static_cast<int>(DiametroMinimoDelProgramma(OpzioniModulo.FiMinPar > 0 ? OpzioniModulo.FiMinPar : OpzioniModulo.OpzFiMinPar));
    o.FiMinStaf = static_cast<int>(DiametroMinimoDelProgramma(OpzioniModulo.FiMinStaf > 0 ? OpzioniModulo.FiMinStaf : OpzioniModulo.OpzFiMinStaf));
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
    // The bars are laid out from the design only when the user asks for it ("Inserimento
    // automatico armature"); otherwise the editor starts from the tables as they are (empty
    // for a new beam), on the scale and supports the layout would use.
    if (Metodo.InserisciArmature) {
        PredisposizioneFerri(Armature, editor_, trave_arm_, risultati_);
    } else {
        const double sw = trave_arm_.LunghezzaTotale() + trave_arm_.LuceSbalzoSin() + trave_arm_.LuceSbalzoDes() + 170;
        trave_arm_.ScalaPicArm6 = sw / kLarghezzaPicArm6;
        trave_arm_.XA = AscisseAppoggi(trave_arm_, sw);
        trave_arm_.YOrigineArm = -60 * trave_arm_.ScalaPicArm6;
    }
    Mouse.TollSelezione = 6;
    mouse_ = std::make_unique<EditorMouse>(
        Armature, editor_, trave_arm_,
        [this] {
            Mouse.XCursore = editor_.XCursore;
            Mouse.YCursore = editor_.YCursore;
            SelezionaFerro(PicArm6, Mouse.TollSelezione * trave_arm_.ScalaPicArm6, 1, Armature.NumFerri, 1, Armature.NumStaffe);
        },
        [this](const std::string& parola) {
            invia(parola);
        });
    mouse_->messaggio = [this](const std::string& m) { platform::MsgBox(m, platform::vbOKOnly, w_.Caption()); };
    armatura_pronta_ = true;
}

void PaginaArmatura::Svuota() {
    armatura_pronta_ = false;
    impronta_file_.clear();
    for (int b : {5, 6, 27}) BarraArmature.Buttons(b).SetEnabled(false);
    mouse_.reset();
    Armature.NumFerri = Armature.NumStaffe = 0;
    Armature.TipoSelezione.clear();
    Armature.FerroSel = Armature.StaffaSel = 0;
    for (platform::PictureBox* p : {&PicArm1, &PicArm2, &PicArm3, &PicArm4, &PicArm5, &PicArm6}) p->cls();
    MostraSeparatori({});
}

void PaginaArmatura::MostraPagina() {
    SettaggioVistaArmature();
    VistaArm_Sez(1, false);
    VistaArm_Sagom();
    VistaArm_Par();
    VistaArm_Staf();
    VistaArm_Ferri();
    w_.Cls();
    invia("Nascondi Controlli");
    if (platform::ToolbarButton* b = PulsanteBarraStrum(29)) {
        b->SetEnabled(true);
        b->SetValue(platform::tbrPressed);
    }
    if (Modulo.FinestraPrincipale)
        if (auto* m = dynamic_cast<platform::Menu*>(Modulo.FinestraPrincipale->find("MNU_Vista_Arm"))) m->SetEnabled(true);
    invia("Mostra Armatura");
}

void PaginaArmatura::MostraArmatura() {
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (!armatura_pronta_) return;
    for (platform::Control* c : std::initializer_list<platform::Control*>{&PicArm1, &PicArm2, &PicArm3, &PicArm4, &PicArm5, &PicArm6, &VScroll2})
        c->SetVisible(true);
    const double SW = w_.client_width_twips() / kTwipsPx, SH = w_.client_height_twips() / kTwipsPx;
    const auto px = [](double twips) { return twips / kTwipsPx; };
    MostraSeparatori(SeparatoriPagina(px(PicArm1.width_twips()), px(PicArm1.height_twips()), px(PicArm5.height_twips()),
                                       px(PicArm3.top_twips()), px(PicArm4.top_twips()), SW, SH));
    if (platform::ToolbarButton* b = PulsanteBarraStrum(29)) b->SetToolTipText("Chiudi Armatura");
    ScriviPannello(5, Mouse.StatoSnap);
    ScriviPannello(6, Mouse.StatoOrtho);
    PicArm6.set_auto_redraw(true);
    RidisegnaFerri();
}

void PaginaArmatura::MostraSeparatori(const std::vector<SeparatorePx>& separatori) {
    for (int i = 0; i <= 4; ++i) {
        if (static_cast<std::size_t>(i) < separatori.size())
            trappa_passo("02-SEP", i, [&] { MostraSeparatore(Separatore[i], separatori[static_cast<std::size_t>(i)], w_.BackColor()); });
        else
            Separatore[i].SetVisible(false);
    }
}



void PaginaArmatura::invia(const std::string& parola) {
    w_.SetTag(parola);
    w_.CosaFare();
}

bool PaginaArmatura::Comando(const std::string& parola) {
    if (esegui_modifica(parola)) return true;
    if (BlocchiRichiesta(parola) == 0) return false;
    Invoca_frmFerriStaf(parola, Armature.NumStaffe - BlocchiRichiesta(parola) + 1);
    return true;
}

bool PaginaArmatura::esegui_modifica(const std::string& parola) {
    if (!parola.starts_with("Long_") && !parola.starts_with("Staf_") && !parola.starts_with("Rip_")) return false;
    if (!armatura_pronta_) return true;
    LimitiModifica lim;
    lim.passo_min = OpzioniModulo.PassoMinStaf > 0 ? OpzioniModulo.PassoMinStaf : OpzioniModulo.OpzPassoMinStaf;
    if (Armature.NumDiametri >= 1) {
        lim.fi_min = Armature.Diametri(1);
        lim.fi_max = Armature.Diametri(Armature.NumDiametri);
    }
    const double x = mouse_ ? mouse_->XCursoreRilascio : editor_.XCursore;
    switch (EseguiModifica(Armature, editor_, trave_arm_, parola, x, lim)) {
        case EsitoModifica::Modificata:
        case EsitoModifica::Eliminata: RidisegnaFerri(); break;
        case EsitoModifica::Dialogo:
            if (parola == "Long_Modifica") Invoca_frmFerriLong(Armature.FerroSel);
            else Invoca_frmFerriStaf("", Armature.StaffaSel);
            break;
        default: break;
    }
    platform::Screen::SetMousePointer(platform::vbDefault);
    return true;
}

// ---- dialogs -------------------------------------------------------------------------------

bool PaginaArmatura::Invoca_frmFerriLong(int i) {
    if (i < 1 || i > Armature.NumFerri) return false;
    auto& f = Armature.Ferri;
    const int c = editor_.CampataCorrente;
    FrmFerriLong& dlg = frmFerriLong();
    dlg.LabelPos.SetCaption(DidascaliaPosizione(Armature, i));
    const std::string tipo = rt::trim(f.TipoFerro(i).str());
    dlg.SetTag(tipo);
    const RitornoFerro in = IngressoFerro(Armature, trave_arm_, i, c);
    StatoDialogoFerri& x = DialogoFerri;
    FerroVersoDialogo(f, i, in, x);
    CampateVersoDialogo(x, Armature, c, trave_arm_.XA, trave_arm_.n, editor_.CodiciPosizione);
    dlg.Show(platform::vbModal);
    dlg.SetTag("");
    const bool ok = dlg.ChiusoConOK();
    // After Annulla the bar stays as it was (a bar just dropped stays too).
    if (RitornoDialogoFerro(Armature, trave_arm_, i, c, RitornoDaDialogo(x, f.NumVertici(i)), ok))
        StiliDaDialogo(x, f, i);
    RidisegnaFerri();
    return ok;
}

bool PaginaArmatura::Invoca_frmFerriStaf(const std::string& richiesta, int primo) {
    if (primo < 1 || primo > Armature.NumStaffe) return false;
    const int c = editor_.CampataCorrente;
    FrmFerriStaf& dlg = frmFerriStaf();
    dlg.SetCaption("Armatura Staffe - Campata " + std::to_string(c));
    dlg.Frm1Bloc.SetVisible(false);
    dlg.Frm3Bloc.SetVisible(false);
    IngressoStaffe(Armature, trave_arm_, richiesta, primo, c, DialogoFerri);
    (richiesta.empty() ? dlg.Frm1Bloc : dlg.Frm3Bloc).SetVisible(true);
    dlg.Show(platform::vbModal);
    const bool ok = dlg.ChiusoConOK();
    // After Annulla a modified block keeps its values and new blocks their proposal; the cut
    // lengths are worked out either way.
    if (ok) RitornoStaffe(Armature, trave_arm_, richiesta, primo, c, DialogoFerri);
    else TagliStaffe(Armature, trave_arm_, primo, richiesta.empty() ? primo : Armature.NumStaffe, c);
    PicArm6.set_auto_redraw(true);
    RidisegnaFerri();
    return ok;
}

// ---- label values, deletion, file body -------------------------------------------------------

void PaginaArmatura::AggiornaValori(const std::string& tipo, int indice) {
    trappa("02-AgV, case " + tipo, [&] { dunor::AggiornaValori(Armature, trave_arm_, tipo, indice, &editor_.LunghezzaFerro); });
}

void PaginaArmatura::EliminaSel() {
    trappa("02-ES ", [&] {
        if (dunor::EliminaSel(Armature, editor_)) RidisegnaFerri();
    });
}

void PaginaArmatura::SalvaConfigFerri(rt::TextFileWriter& f) {
    trappa("02-SCF ", [&] { dunor::SalvaConfigFerri(f); });
}

bool PaginaArmatura::SalvaArmatura() {
    // Only the reinforcement is written: the beam's data keep their own unsaved state.
    if (!SalvaFile(Percorsi.NomeFile, "Armatura")) return false;
    BarraArmature.Buttons(1).SetEnabled(true);
    impronta_file_ = ImprontaArmature(Armature);
    return true;
}

bool PaginaArmatura::ArmatureDaSalvare() { return armatura_pronta_ && ImprontaArmature(Armature) != impronta_file_; }

bool PaginaArmatura::ChiediSalvataggio() {
    if (!ArmatureDaSalvare()) return true;
    return ChiediSalvataggioArmatura(w_, [this] { return SalvaArmatura(); });
}

void PaginaArmatura::CaricaArmatura() {
    const EsitoCaricaArmatura e = CaricaArmaturaTrave(rt::map_path(FileArmatura()));
    if (!e.messaggio.empty())
        platform::MsgBox(e.messaggio, e.messaggio == kArmaturaNonTrovata ? platform::vbInformation : platform::vbExclamation,
                         w_.Caption());
    if (e.caricato) {
        // The zone codes follow the loaded bars.
        for (int i = 1; i <= Armature.NumFerri && i < static_cast<int>(editor_.CodiciPosizione.size()); ++i) {
            const auto& f = Armature.Ferri;
            const double x = f.XVertice(i, 1);
            int p = 0;
            for (int k = 0; k <= trave_arm_.n + 1; ++k)
                if (trave_arm_.L[static_cast<std::size_t>(k)] > 0 && trave_arm_.XA[static_cast<std::size_t>(k)] <= x) p = k;
            editor_.CodiciPosizione[static_cast<std::size_t>(i)] = CodicePosizione(trave_arm_, p, x);
        }
        RidisegnaFerri();
        impronta_file_ = ImprontaArmature(Armature);
    }
}

void PaginaArmatura::EliminaTutte(int indice) {
    const CosaEliminare cosa = indice == 22 ? CosaEliminare::Staffe : indice == 23 ? CosaEliminare::Longitudinali : CosaEliminare::Tutto;
    if (platform::MsgBox(DomandaEliminaTutto(cosa), platform::vbYesNo + platform::vbExclamation, w_.Caption()) != platform::vbYes) return;
    EliminaTutto(Armature, cosa);
    RidisegnaFerri();
}

// ---- the reinforcement toolbar -----------------------------------------------------------------

void PaginaArmatura::BarraArmature_ButtonClick(int indice) {
    if (!armatura_pronta_) return;
    if (mouse_) editor_.CampataCorrente = mouse_->CampataPicArm6;
    platform::Screen::SetMousePointer(platform::vbHourglass);
    const std::string& s = Armature.TipoSelezione;
    const bool barra = s == "Long", blocco = s == "Staf";
    trappa("02-BA.BC:  cl: " + std::to_string(indice), [&] {
        switch (indice) {
            case 1: CaricaArmatura(); break;
            case 2: SalvaArmatura(); break;
            case 3:
                if (barra) invia("Long_Modifica");
                else if (blocco) invia("Staf_Modifica");
                break;
            case 5: break;  // the button itself does nothing: its menu chooses the view
            case 6:
                if (AggiornaFinestraGrafici) AggiornaFinestraGrafici();
                break;
            case 8:
                if (blocco) invia("Staf_AllineaCopriFe");
                break;
            case 9:
                if (barra) invia("Long_AllineaAssiPil");
                else if (blocco) invia("Staf_AllineaFiloPil");
                break;
            case 10:
                if (barra) invia("Long_CentraAppog");
                break;
            case 12:
                if (barra) invia("Long_AumentaNum");
                break;
            case 13:
                if (barra) invia("Long_DiminuisceNum");
                break;
            case 15:
                if (barra) invia("Long_AumentaFi");
                else if (blocco) invia("Staf_AumentaFi");
                break;
            case 16:
                if (barra) invia("Long_DiminuisceFi");
                else if (blocco) invia("Staf_DiminuisceFi");
                break;
            case 18:
                if (blocco) invia("Staf_AumentaPasso");
                break;
            case 19:
                if (blocco) invia("Staf_DiminuiscePasso");
                break;
            case 21: EliminaSel(); break;
            case 22:
            case 23:
            case 24: EliminaTutte(indice); break;
            case 27:
                if (RiEseguiCalcoli) RiEseguiCalcoli();
                break;
            default: break;
        }
    });
    PicArm6.set_auto_redraw(false);
    PicArm6.set_draw_width(1);
    evidenzia_selezione();
    platform::Screen::SetMousePointer(platform::vbDefault);
}

void PaginaArmatura::evidenzia_selezione() {
    const std::string& s = Armature.TipoSelezione;
    if ((s == "Long" && Armature.FerroSel >= 1 && Armature.FerroSel <= Armature.NumFerri) ||
        (s == "Staf" && Armature.StaffaSel >= 1 && Armature.StaffaSel <= Armature.NumStaffe))
        EvidenziaVertici(PicArm6, s, trave_arm_.ScalaPicArm6);
}

void PaginaArmatura::abilita_pulsanti_selezione() {
    for (int b : {3, 8, 9, 10, 12, 13, 15, 16, 18, 19}) BarraArmature.Buttons(b).SetEnabled(false);
    const std::string& s = Armature.TipoSelezione;
    if (s == "Long")
        for (int b : {3, 9, 10, 12, 13, 15, 16}) BarraArmature.Buttons(b).SetEnabled(true);
    else if (s == "Staf")
        for (int b : {3, 8, 9, 15, 16, 18, 19}) BarraArmature.Buttons(b).SetEnabled(true);
}

// ---- the snap box ------------------------------------------------------------------------------

void PaginaArmatura::chkSnap_Click() {
    const bool on = chkSnap.Value() == platform::vbChecked;
    txt_snap.SetEnabled(on);
    txt_snap.SetBackColor(on ? w_.BackColor() : platform::RGB(224, 224, 224));
    Mouse.StatoSnap = on ? "SNAP ON" : "SNAP OFF";
    ScriviPannello(5, Mouse.StatoSnap);
}

// ---- the mouse and keys of the editor ------------------------------------------------------------

void PaginaArmatura::PicArm6_MouseMove(int Button, int /*Shift*/, float X, float Y) {
    if (!armatura_pronta_ || !mouse_) return;
    ScriviPannello(7, rt::format_number(editor_.XCursore, "0.0") + "; " + rt::format_number(-editor_.YCursore, "0.0"));
    Mouse.SnapAttivo = TestoPannello(5) == "SNAP ON";
    Vista.PicArmatura = &PicArm6;
    std::string testo = txt_snap.Text();
    Mouse.PassoSnap = PassoSnapDaTesto(testo, chkSnap.Value() == platform::vbChecked);
    if (testo != txt_snap.Text()) txt_snap.SetText(testo);
    mouse_->impostazioni.snap = chkSnap.Value() == platform::vbChecked;
    mouse_->impostazioni.passo = Mouse.PassoSnap;
    mouse_->impostazioni.ortho = TestoPannello(6) == "ORTHO ON";
    mouse_->impostazioni.toll = Mouse.TollSelezione > 0 ? Mouse.TollSelezione : 6;
    // The pointer and the span under it first: the diagram's cursor and the section show this
    // move's position.
    mouse_->segui_puntatore(X, Y);
    if (CursoreMosso) CursoreMosso();
    // The palette's kind waiting for this move.
    mouse_->Tag = w_.Tag();
    trascinamento_palette_ = false;
    const bool sinistro = (Button & platform::vbLeftButton) != 0 && Button == platform::vbLeftButton;
    mouse_->mouse_move(X, Y, sinistro);
    // The cross-section at the pointer, of the span under the raw abscissa.
    const int cc = editor_.CampataCorrente;
    const SezioneFerri sez = SezionePuntatore(Armature, trave_arm_, cc, X);
    VistaArm_Sez(cc, sez.DoppiaPresenza);
    // The dragged item as a transient drawing; the picture keeps its image until the release.
    if (mouse_->stato() == FaseMouse::Trascina) {
        PicArm6.set_auto_redraw(false);
        PicArm6.refresh();
        const std::string& s = Armature.TipoSelezione;
        if ((s == "Long" || s == "LabFer" || s == "LabPos") && Armature.FerroSel >= 1 && Armature.FerroSel <= Armature.NumFerri)
            DisegnaFerro(rt::trim(Armature.Ferri.TipoFerro(Armature.FerroSel).str()), Armature.FerroSel, "Long", trave_arm_.ScalaPicArm6);
        else if (Armature.StaffaSel >= 1 && Armature.StaffaSel <= Armature.NumStaffe)
            DisegnaFerro(rt::trim(Armature.Staffe.TipoBlocco(Armature.StaffaSel).str()), Armature.StaffaSel, "Staf", trave_arm_.ScalaPicArm6);
    }
    rilascia_palette();
    w_.SetTag("");
    imposta_puntatore();
}

void PaginaArmatura::PicArm6_MouseDown(int Button, int /*Shift*/, float /*X*/, float /*Y*/) {
    if (!armatura_pronta_ || !mouse_) return;
    mouse_->mouse_down(Button == platform::vbLeftButton);
    if (Button == platform::vbLeftButton && !Armature.TipoSelezione.empty()) platform::Screen::SetMousePointer(15);
    abilita_pulsanti_selezione();
}

void PaginaArmatura::PicArm6_MouseUp(int Button, int /*Shift*/, float /*X*/, float /*Y*/) {
    if (!armatura_pronta_ || !mouse_) return;
    platform::Screen::SetMousePointer(platform::vbDefault);
    const int prima = mouse_->ridisegni;
    mouse_->mouse_up(Button == platform::vbLeftButton);
    if (mouse_->ridisegni != prima) RidisegnaFerri();
    if (Button == platform::vbRightButton) popup_selezione();
}

void PaginaArmatura::popup_selezione() {
    if (!Modulo.FinestraPrincipale) return;
    platform::Menu* menu = nullptr;
    if (Armature.TipoSelezione == "Long" && Armature.FerroSel > 0) {
        NascondiPopupLong();
        const bool molla = rt::trim(Armature.Ferri.TipoFerro(Armature.FerroSel).str()).starts_with("mol_");
        for (const char* v : {"PU_Long_AumentaFi", "PU_Long_DiminuisceFi", "PU_Long_AumentaNum", "PU_Long_DiminuisceNum",
                              "PU_Long_Elimina", "PU_Long_Modifica", "PU_Long_AllineaAssiPil", "PU_Long_separa1",
                              "PU_Long_separa2", "PU_Long_separa3", "PU_Long_separa4", "PU_Long_separa5"})
            if (platform::Menu* m = voce_principale(v)) m->SetVisible(true);
        // Words no branch of this window runs are not offered.
        for (const char* v : {"PU_Long_AllineaRampa", "PU_Long_Copia", "PU_Long_Ridistribuisci", "PU_Long_AumentaPasso",
                              "PU_Long_RiduciPasso", "PU_Long_separa6"})
            if (platform::Menu* m = voce_principale(v)) m->SetVisible(false);
        if (platform::Menu* m = voce_principale("PU_Long_CentraAppog")) m->SetVisible(!molla);
        if (platform::Menu* m = voce_principale("PU_Long_AllineaAssiPil"))
            m->SetCaption(molla ? "Allinea allo sbalzo..." : "Allinea agli assi dei pilastri...");
        menu = voce_principale("PopUp_Long");
        PicArm6.set_auto_redraw(false);
    } else if (Armature.TipoSelezione == "Staf" && Armature.StaffaSel > 0) {
        if (platform::Menu* m = voce_principale("PU_Staf_Duplica")) m->SetVisible(false);
        menu = voce_principale("PopUp_Staffe");
    }
    // Shown from this window, where PicArm6's events left the pointer; the main window's own
    // remembered position is wherever its last mouse event fell, usually its corner.
    if (menu) w_.PopupMenu(*menu);
}

void PaginaArmatura::PicArm6_DblClick() {
    if (!armatura_pronta_ || !mouse_) return;
    mouse_->double_click_at();
    if (mouse_->VerticeFisso > 0) evidenzia_selezione();
}

void PaginaArmatura::PicArm6_KeyDown(int& KeyCode, int /*Shift*/) {
    if (!armatura_pronta_ || !mouse_) return;
    const double s6 = trave_arm_.ScalaPicArm6;
    const double fs = PicArm6.font().size;
    const double h = BarraArmature.height_twips() / 15.0 * s6;
    const double x_min = PicArm6.scale_left(), x_max = PicArm6.scale_left() + PicArm6.scale_width() - 6 * fs * s6;
    const double y_max = -PicArm6.scale_top() - h, y_min = -2 * PicArm6.scale_height() + 2 * fs * s6;
    std::string testo = txt_snap.Text();
    mouse_->impostazioni.snap = chkSnap.Value() == platform::vbChecked;
    mouse_->impostazioni.passo = PassoSnapDaTesto(testo, mouse_->impostazioni.snap);
    mouse_->press_key(KeyCode, x_min, x_max, y_min, y_max);
    if (!Armature.TipoSelezione.empty()) PicArm6.set_auto_redraw(false);
    RidisegnaFerri();
    PicArm6.set_draw_width(1);
    evidenzia_selezione();
}

void PaginaArmatura::imposta_puntatore() {
    if (!trascinamento_palette_) platform::Screen::SetDragPicture("");
}

// ---- palettes --------------------------------------------------------------------------------

platform::Toolbar* PaginaArmatura::palette(int i) {
    return i == 1 ? &Toolbar1 : i == 2 ? &Toolbar2 : i == 3 ? &Toolbar3 : nullptr;
}

void PaginaArmatura::rilascia_palette(int tranne) {
    for (int p = 1; p <= 3; ++p) {
        if (p == tranne) continue;
        platform::Toolbar* t = palette(p);
        for (int b = 1; b <= t->ButtonCount(); ++b) t->Buttons(b).SetValue(platform::tbrUnpressed);
        t->SetTag("");
    }
}

void PaginaArmatura::Palette_MouseDown(int p, float X, float Y) {
    platform::Toolbar* t = palette(p);
    // The press in twips from the toolbar's corner.
    const double xt = X * t->event_unit_twips_x(), yt = Y * t->event_unit_twips_y();
    const std::string tipo = PulsantePalette(p, xt, yt);
    if (tipo.empty()) return;
    t->SetTag(tipo);
    for (int b = 1; b <= t->ButtonCount(); ++b)
        t->Buttons(b).SetValue(t->Buttons(b).Tag() == tipo ? platform::tbrPressed : platform::tbrUnpressed);
    trascinamento_palette_ = true;
    platform::Screen::SetDragPicture(kImmagineTrascina);
    rilascia_palette(p);
    w_.SetTag(tipo);
}

void PaginaArmatura::Palette_ButtonClick() {
    rilascia_palette();
    w_.SetTag("");
    trascinamento_palette_ = false;
    platform::Screen::SetDragPicture("");
}

// ---- wiring ------------------------------------------------------------------------------------

void PaginaArmatura::Collega() {
    PicArm6.MouseMove = [this](int b, int s, float x, float y) { PicArm6_MouseMove(b, s, x, y); };
    PicArm6.MouseDown = [this](int b, int s, float x, float y) { PicArm6_MouseDown(b, s, x, y); };
    PicArm6.MouseUp = [this](int b, int s, float x, float y) { PicArm6_MouseUp(b, s, x, y); };
    PicArm6.Click = [this] {
        if (mouse_) mouse_->click();
    };
    PicArm6.DblClick = [this] { PicArm6_DblClick(); };
    PicArm6.KeyDown = [this](int& k, int s) { PicArm6_KeyDown(k, s); };
    PicArm1.MouseMove = [](int, int, float x, float y) {
        ScriviPannello(7, rt::format_number(x, "0") + "; " + rt::format_number(y, "0"));
    };
    for (int p = 1; p <= 3; ++p) {
        platform::Toolbar* t = palette(p);
        const std::string n = std::to_string(p);
        t->MouseDown = [this, p, n](int, int, float x, float y) {
            trappa("02-T" + n + ".MD, case " + rt::format_number(y, "0"), [&] { Palette_MouseDown(p, x, y); });
        };
        t->MouseUp = [this](int, int, float, float) {
            // The pointer gives the drag picture back at the release; the kind waits for the
            // next move over the editor.
            trascinamento_palette_ = false;
            platform::Screen::SetDragPicture("");
        };
        t->MouseMove = [t, n](int, int, float x, float y) {
            trappa("02-T" + n + ".MM", [&] {
                int premuti = 0;
                for (int b = 1; b <= t->ButtonCount(); ++b) premuti += t->Buttons(b).Value() == platform::tbrPressed;
                if (premuti > 1)
                    for (int b = 1; b <= t->ButtonCount(); ++b) t->Buttons(b).SetValue(platform::tbrUnpressed);
                ScriviPannello(7, rt::format_number(x, "0.0") + "; " + rt::format_number(y, "0.0"));
            });
        };
        t->ButtonClick = [this, n](platform::ToolbarButton&) { trappa("02-T" + n + ".BC", [&] { Palette_ButtonClick(); }); };
    }
    BarraArmature.ButtonClick = [this](platform::ToolbarButton& b) { BarraArmature_ButtonClick(b.Index()); };
    BarraArmature.ButtonMenuClick = [this](platform::ButtonMenu& m) {
        if (FinestraGrafici) FinestraGrafici(m.Index());
    };
    chkSnap.Click = [this] { chkSnap_Click(); };
    txt_snap.KeyPress = [this](int& k) {
        const int tasto = k;
        trappa("02-T.S.KP, case " + std::to_string(tasto), [&] {
            k = FiltroTastoSnap(txt_snap.Text(), txt_snap.SelStart(), tasto, rt::decimal_separator());
        });
    };
    VScroll2.Change = [this] {
        PicArm6.set_scale_top(ScaleTopScorrimento(VScroll2.Value(), PicArm6.scale_height()));
        RidisegnaFerri();
    };
    VScroll2.GotFocus = [this] {
        if (PicArm6.Visible()) PicArm6.SetFocus();
    };
}

}  // namespace dunor
