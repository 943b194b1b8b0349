// The stair window's reinforcement page: the four pictures laid out, the designed bars laid out
// as records after a run with "Inserimento automatico armature", the bar view with its outline
// and bars (saved as "_Arm.bmp"), the cross-section of the span, the palette of the kinds the
// flight's direction allows, and the resisting panel switched by a click or by button 6's menu.
#include "modules/stair_slab/window/pagina_armatura_scala.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "common/bars/barra_armature.h"
#include "common/bars/palette.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/stato_metodo.h"
#include "common/stato_opzioni.h"
#include "modules/stair_slab/analysis/scala_resistenti.h"
#include "modules/stair_slab/reinforcement/viste_armatura_scala.h"
#include "modules/stair_slab/window/scala.h"
#include "platform/ui/services.h"
#include "runtime/format.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr double kTwipsPx = 15;

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

}  // namespace

PannelliArmaturaScala DisponiPannelliArm(double W, double H) {
    PannelliArmaturaScala v;
    v.PicArm1 = {0, 0, 0.345 * H - 8, 199};
    v.PicArm2 = {v.PicArm1.height + 5, 0, 0.4585 * H, 199};
    v.PicArm5 = {0, v.PicArm1.width + 5, H * 3 / 11 - 5, W - v.PicArm1.width - 5};
    v.PicArm6 = {v.PicArm5.height + 5, v.PicArm1.width + 5, H * 8 / 11, W - v.PicArm1.width - 5};
    const double w1 = v.PicArm1.width, h1 = v.PicArm1.height, h5 = v.PicArm5.height;
    v.separatori = {{w1, 0, w1 + 2, H - 1}, {w1 + 3, h5, W, h5 + 2}, {0, h1, w1, h1 + 2}};
    return v;
}

void ScalaR::DisponiPannelliArmatura() {
    const PannelliArmaturaScala v = DisponiPannelliArm(client_width_twips() / kTwipsPx, client_height_twips() / kTwipsPx);
    const std::pair<platform::PictureBox*, RiquadroPx> pic[4] = {
        {&PicArm1, v.PicArm1}, {&PicArm2, v.PicArm2}, {&PicArm5, v.PicArm5}, {&PicArm6, v.PicArm6}};
    for (const auto& [p, r] : pic)
        trappa("09-DPA", [&] {
            p->set_auto_redraw(true);
            p->set_back_color(platform::vbWhite);
            p->cls();
            PosizionaPx(*p, r);
        });
    BarraArmature.set_geometry_twips(0, 0, v.PicArm6.width * kTwipsPx, 420);
    // The snap box at the toolbar's right, clear of its buttons.
    constexpr double kLarghezzaSnap = 1500;  // twips
    const double xs = v.PicArm6.width * kTwipsPx - 2 * kLarghezzaSnap;
    chkSnap.SetCaption("Snap");
    chkSnap.set_geometry_twips(xs, 60, 750, 300);
    txt_snap.set_geometry_twips(xs + 780, 45, 600, 315);
}

void ScalaR::AdattaPaginaArmatura() {
    if (!armatura_pronta_ || !Risultati() || !PicArm6.Visible()) return;
    const PannelliArmaturaScala v = DisponiPannelliArm(client_width_twips() / kTwipsPx, client_height_twips() / kTwipsPx);
    const RiquadroPx& q = v.PicArm6;
    if (std::abs(PicArm6.left_twips() - q.left * kTwipsPx) < 1 && std::abs(PicArm6.width_twips() - q.width * kTwipsPx) < 1 &&
        std::abs(PicArm6.top_twips() - q.top * kTwipsPx) < 1 && std::abs(PicArm6.height_twips() - q.height * kTwipsPx) < 1)
        return;
    DisponiPannelliArmatura();
    // The bars keep their coordinates: the view keeps its width in drawing units and origins, and
    // takes the new picture's shape (the bar view zooms out by itself if its lanes then run below).
    if (PicArm6.width_pixels() > 0)
        VistaArm.ScaleHeight = VistaArm.ScaleWidth * PicArm6.height_pixels() / PicArm6.width_pixels();
    trappa("09-VSA ", [&] {
        VistaArm_SagomScala(PicArm2);
        Toolbar1.set_geometry_twips(0, 19 * kTwipsPx, 2940, 3810);
    });
    for (int i = 0; i <= 2; ++i)
        trappa("09-SEPA", [&] { MostraSeparatore(SeparatoreArm[i], v.separatori[static_cast<std::size_t>(i)], BackColor()); });
    DisegnaPicArm5();
    RidisegnaFerri();
}

void ScalaR::AggiornaValori(const std::string& tipo, int indice) {
    if (TipoFerroScala(tipo) && indice >= 1 && indice <= Armature.Ferri.Capacita()) AggiornaValoriScala(Armature.Ferri, indice);
}

void ScalaR::DisegnaArmatura() {
    armatura_pronta_ = false;
    const RisultatiScala* r = Risultati();
    if (!r) return;
    DisponiPannelliArmatura();
    VistaArm = ImpostaVistaArmScala(r->Calcolo.dati, PicArm6.width_pixels(), PicArm6.height_pixels());
    // The view's scale first: the labels are placed by the texts' measures in it. The sheet
    // places them by the same texts' measures on the reference picture.
    VistaArm_FerriScala(PicArm6, *r, VistaArm);
    trappa("09-PF ", [&] {
        Armature.Ferri.Dimensiona(kMaxFerriScala, 6);
        Armature.NumFerri = 0;
        VistaArm.Etichette = MisuraEtichetteScala(PicArm6);
        VistaArm.EtichetteRiferimento = MisureEtichetteRiferimentoScala(r->Calcolo.dati, PicArm6.font());
        if (!Metodo.InserisciArmature) return;
        GeometriaFerriScala g =
            GeometriaFerriDaCalcolo(*r, VistaArm, OpzioniModulo.AncorL, static_cast<int>(OpzioniModulo.FiMinPrinc),
                                    OpzioniModulo.TipoEstremi);
        g.Etichette = VistaArm.Etichette;
        PredisposizioneFerriScala(Armature, *r, VistaArm, g);
    });
    trappa("09-VSA ", [&] {
        VistaArm_SagomScala(PicArm2);
        const std::array<bool, 11> on = PulsantiPaletteScala(r->Calcolo.dati.DislivelloPianerottoli);
        for (int b = 1; b <= 10 && b <= Toolbar1.ButtonCount(); ++b) Toolbar1.Buttons(b).SetEnabled(on[b]);
        Toolbar1.set_geometry_twips(0, 19 * kTwipsPx, 2940, 3810);
    });
    armatura_pronta_ = true;
    trappa("09-AE ", [&] { AvviaEditor(); });
    XSezioneArm = VistaArm.XAppoggioSxArm + r->Calcolo.dati.LuceComplessiva / 2;
    ZonaCursore.clear();
    RidisegnaFerri();
    // The bars as the run leaves them: the question at close compares with them.
    ricorda_armatura();
}

void ScalaR::RidisegnaFerri() {
    const RisultatiScala* r = Risultati();
    if (!r || !armatura_pronta_) return;
    mostra_sezione(XSezioneArm);
    trappa("09-RF ", [&] {
        FerriDisegnati = RidisegnaFerriScala(PicArm6, *r, VistaArm, Armature, ContestoVisteScala());
        const bool ferri = Armature.NumFerri != 0;
        if (BarraArmature.ButtonCount() >= 24) {
            BarraArmature.Buttons(21).SetEnabled(ferri);
            BarraArmature.Buttons(23).SetEnabled(Armature.NumFerri > 0);
            BarraArmature.Buttons(22).SetEnabled(false);
            BarraArmature.Buttons(24).SetEnabled(false);
        }
    });
    DisegnaPicArm5();
}

void ScalaR::DisegnaPicArm5() {
    const RisultatiScala* r = Risultati();
    if (!r) return;
    const ContestoViste c = ContestoVisteScala();
    trappa("09-PA5 ", [&] {
        const ScalaResistente s = ScalaResistenteDa(*r, materiali_analisi_, VistaArm.XAppoggioSxArm);
        if (PannelloMomento(VistaPicArm5))
            ImpArm5 = VistaArm_MomScala(PicArm5, *r, MomentoResistenteScala(s, Armature), c);
        else
            ImpArm5 = VistaArm_TaglioScala(PicArm5, *r, TaglioResistenteScala(s), c);
        if (BarraArmature.ButtonCount() >= 6) BarraArmature.Buttons(6).SetToolTipText(ToolTipAggiornaPicArm5(VistaPicArm5));
    });
}

void ScalaR::PicArm5_Click() {
    if (!ArmaturaPronta()) return;
    platform::Screen::SetMousePointer(platform::vbHourglass);
    ++VistaPicArm5;
    DisegnaPicArm5();
    platform::Screen::SetMousePointer(platform::vbDefault);
}

void ScalaR::MenuPicArm5(bool taglio) {
    if (!ArmaturaPronta()) return;
    VistaPicArm5 = taglio ? 1 : 2;
    DisegnaPicArm5();
}

void ScalaR::MostraArmatura() {
    if (!ArmaturaPronta()) {
        platform::Screen::SetMousePointer(platform::vbDefault);
        nascondi_armatura();
        SSTab1.SetVisible(true);
        return;
    }
    SSTab1.SetVisible(false);
    for (platform::Control* c : std::initializer_list<platform::Control*>{&PicArm1, &PicArm2, &PicArm5, &PicArm6})
        c->SetVisible(true);
    // The window may have changed its size since the run laid the page out.
    AdattaPaginaArmatura();
    const PannelliArmaturaScala v = DisponiPannelliArm(client_width_twips() / kTwipsPx, client_height_twips() / kTwipsPx);
    for (int i = 0; i <= 2; ++i)
        trappa("09-SEPA", [&] { MostraSeparatore(SeparatoreArm[i], v.separatori[static_cast<std::size_t>(i)], BackColor()); });
    if (platform::ToolbarButton* b = PulsanteBarraStrum(29)) b->SetToolTipText("Chiudi Armatura");
    platform::Screen::SetMousePointer(platform::vbDefault);
}

void ScalaR::nascondi_armatura() {
    for (platform::Control* c : std::initializer_list<platform::Control*>{&PicArm1, &PicArm2, &PicArm5, &PicArm6})
        c->SetVisible(false);
    for (int i = 0; i <= 2; ++i) SeparatoreArm[i].SetVisible(false);
}

void ScalaR::collega_armatura() {
    nascondi_armatura();
    for (int i = 0; i <= 2; ++i) SeparatoreArm[i].SetTabStop(false);
    CreaPulsantiPalette(Toolbar1, 4);
    CreaBarraArmature(BarraArmature, {"Momento Resistente", "Taglio Resistente"});
    PicArm5.Click = [this] { PicArm5_Click(); };
    Resize = [this, prima = Resize] {
        if (prima) prima();
        trappa("09-F.R ", [&] { AdattaPaginaArmatura(); });
    };
    PicArm5.MouseMove = [this](int, int, float X, float Y) {
        if (!ArmaturaPronta()) return;
        trappa("09-PA5.MM ", [&] {
            ScriviPannello(7, rt::format_number(X, "0.0") + "; " + rt::format_number(Y, "0.0"));
            PicArm5.SetToolTipText(LetturaPicArm5Scala(ImpArm5, PannelloMomento(VistaPicArm5), X, Y, ContestoVisteScala()));
        });
    };
    BarraArmature.ButtonMenuClick = [this](platform::ButtonMenu& m) {
        if (m.Text() == "Momento Resistente") MenuPicArm5(false);
        else if (m.Text() == "Taglio Resistente") MenuPicArm5(true);
    };
    BarraArmature.ButtonClick = [this](platform::ToolbarButton& b) { BarraArmature_ButtonClick(b.Index()); };
    collega_editor();
}

}  // namespace dunor
