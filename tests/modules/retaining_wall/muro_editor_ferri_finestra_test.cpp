// The wall's bar editor as a user works it, headless, through the window's events: the example
// cantilever wall run with automatic bars, then on the stem and foundation views a drag, a
// stretch, a key, the popup's words, the bar dialog (answered), a duplicate and a deletion; the
// two shape toolbars' drops, the snap box, the scroll bars, the distribution view's label and its
// popup; the ".arm" saved and restored. After every step the table keeps its rules.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "common/bars/editor_mouse.h"
#include "common/bars/tabelle_ferri.h"
#include "common/stato_dialogo_ferri.h"
#include "common/stato_metodo.h"
#include "common/stato_mouse.h"
#include "dialogs/frm_ferri_long.h"
#include "modules/retaining_wall/reinforcement/editor_mouse.h"
#include "modules/retaining_wall/window/muro_comandi.h"
#include "runtime/files.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "tests/modules/retaining_wall/muro_prova.h"

namespace dunor::testing {
namespace {

std::string Tipo(int i) { return rt::trim(Armature.Ferri.TipoFerro(i).str()); }

class EditorFerriFinestraMuro : public FinestraMuro {
protected:
    void SetUp() override {
        FinestraMuro::SetUp();
        apri(2);
        Metodo.InsArmatureAuto = true;
        w().Esegui();
        ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
        w().SetTag("Mostra Armatura");
        w().CosaFare();
        snap(false, "5");
    }
    PannelloArmaturaMuro& p() { return w().Armatura; }
    int nf() { return p().Coda.NumFerriFondazione; }
    platform::PictureBox& vista(int v) { return v == 4 ? p().PicArm4 : v == 5 ? p().PicArm5 : p().PicArm6; }
    // The pointer at (x, y) of a view in drawing units (Y upwards).
    void muovi(int v, double x, double y, int tasti = 0) {
        vista(v).mouse_move(tasti, 0, static_cast<float>(x), static_cast<float>(-y));
    }
    void premi(int v, double x, double y, int tasto = platform::vbLeftButton) {
        muovi(v, x, y);
        vista(v).mouse_down(tasto, 0, static_cast<float>(x), static_cast<float>(-y));
    }
    void rilascia(int v, double x, double y, int tasto = platform::vbLeftButton) {
        vista(v).mouse_up(tasto, 0, static_cast<float>(x), static_cast<float>(-y));
    }
    void trascina(int v, double x0, double y0, double x1, double y1) {
        premi(v, x0, y0);
        muovi(v, (x0 + x1) / 2, (y0 + y1) / 2, platform::vbLeftButton);
        muovi(v, x1, y1, platform::vbLeftButton);
        rilascia(v, x1, y1);
        vista(v).Click();
    }
    void doppio_clic(int v, double x, double y) {
        muovi(v, x, y);
        vista(v).double_click_at(static_cast<float>(x), static_cast<float>(-y));
    }
    void snap(bool si, const std::string& passo) {
        if ((w().chkSnap.Value() == platform::vbChecked) != si) w().chkSnap.click();
        w().txt_snap.SetText(passo);
    }
    // A press on a shape toolbar at (x, y) twips and its release.
    void prendi_sagoma(int toolbar, double x, double y) {
        platform::Toolbar& t = toolbar == 1 ? p().Toolbar1 : p().Toolbar2;
        t.mouse_down(platform::vbLeftButton, 0, static_cast<float>(x / t.event_unit_twips_x()),
                     static_cast<float>(y / t.event_unit_twips_y()));
        t.mouse_up(platform::vbLeftButton, 0, 0, 0);
    }
    // The middle of bar i's first segment.
    static std::pair<double, double> Mezzo(int i) {
        const auto& f = Armature.Ferri;
        return {(f.XVertice(i, 1) + f.XVertice(i, 2)) / 2, (f.YVertice(i, 1) + f.YVertice(i, 2)) / 2};
    }
    // The next bar dialog: its caption kept, then the count chosen with OK, or "Annulla" for 0.
    void Dialogo(std::string& didascalia, int numero) {
        ui.on_modal("frmFerriLong", [&didascalia, numero](platform::Form& form) {
            auto& d = dynamic_cast<FrmFerriLong&>(form);
            didascalia = d.LabelPos.Caption();
            if (numero == 0) {
                d.cmdAnnulla.click();
                return;
            }
            d.cmbNumFer.choose(std::to_string(numero));
            d.cmdOK.click();
        });
    }
    // The rules the views and the file rely on.
    void Controlla(const std::string& passo) {
        SCOPED_TRACE(passo);
        const auto& f = Armature.Ferri;
        ASSERT_LE(nf(), Armature.NumFerri);
        for (int i = 1; i <= Armature.NumFerri; ++i) {
            ASSERT_EQ(f.NumPosizione(i), i);
            const std::string t = Tipo(i);
            EXPECT_EQ(t == "dir_sup" || t == "dir_inf" || t == "fer_den", i <= nf()) << i << " " << t;
            const std::string testo = f.TestoFerro(i).str();
            w().AggiornaValori(t, i);
            EXPECT_EQ(f.TestoFerro(i).str(), testo) << "bar " << i;
        }
    }
};

TEST_F(EditorFerriFinestraMuro, DragStretchKeysPopupDialogDuplicateDelete) {
    auto& f = Armature.Ferri;
    Controlla("after the run");
    const int s = nf() + 1;  // the first stem bar
    ASSERT_LE(s, Armature.NumFerri);

    // A drag on the stem view: the bar and its labels follow, the views are redrawn at the release.
    auto [x, y] = Mezzo(s);
    const double x1 = f.XVertice(s, 1), y1 = f.YVertice(s, 1), xp = f.XEtichettaPos(s);
    trascina(4, x, y, x + 20, y - 6);
    EXPECT_EQ(Armature.TipoSelezione, "Long");
    EXPECT_EQ(Armature.FerroSel, s);
    // The window opens with ortho on: the larger displacement only.
    EXPECT_DOUBLE_EQ(f.XVertice(s, 1), x1 + 20);
    EXPECT_DOUBLE_EQ(f.YVertice(s, 1), y1);
    EXPECT_DOUBLE_EQ(f.XEtichettaPos(s), xp + 20);
    EXPECT_TRUE(p().BarraArmature.Buttons(21).Enabled());
    EXPECT_TRUE(p().BarraArmature.Buttons(26).Enabled());
    EXPECT_FALSE(p().BarraArmature.Buttons(18).Enabled());
    EXPECT_EQ(p().BarraArmature.Buttons(10).ToolTipText(), "Centra...");
    Controlla("after the drag");

    // A stretch: double click on the top vertex, then a drag of the foot vertex lengthens the bar.
    const int nv = f.NumVertici(s);
    const double lunghezza = f.LunghezzaFerro(s);
    doppio_clic(4, f.XVertice(s, nv), f.YVertice(s, nv));
    EXPECT_EQ(p().Editor(4)->VerticeFisso, nv);
    const double xt = f.XVertice(s, nv), yt = f.YVertice(s, nv);
    trascina(4, f.XVertice(s, 1), f.YVertice(s, 1), f.XVertice(s, 1), f.YVertice(s, 1) - 30);
    EXPECT_DOUBLE_EQ(f.XVertice(s, nv), xt);
    EXPECT_DOUBLE_EQ(f.YVertice(s, nv), yt);
    EXPECT_NEAR(f.LunghezzaFerro(s), lunghezza + 30, 1.5);
    Controlla("after the stretch");

    // The right arrow, 1 cm with the snap off, 5 with "5".
    const double xa = f.XVertice(s, 1);
    p().PicArm4.press_key(kTastoDestra);
    EXPECT_DOUBLE_EQ(f.XVertice(s, 1), xa + 1);
    snap(true, "5");
    p().PicArm4.press_key(kTastoDestra);
    EXPECT_DOUBLE_EQ(f.XVertice(s, 1), xa + 6);
    snap(false, "5");

    // The popup of a bar: its captions, then one more bar per metre.
    std::tie(x, y) = Mezzo(s);
    const int numero = f.NumFerriGruppo(s);
    ui.choose_popup_item("PU_Long_AumentaNum");
    premi(4, x, y, platform::vbRightButton);
    rilascia(4, x, y, platform::vbRightButton);
    ASSERT_FALSE(ui.popups().empty());
    EXPECT_EQ(ui.popups().back(), "PopUp_Long");
    EXPECT_EQ(f.NumFerriGruppo(s), numero + 1);
    auto* centra = dynamic_cast<platform::Menu*>(dunor().find("PU_Long_CentraAppog"));
    ASSERT_NE(centra, nullptr);
    EXPECT_EQ(centra->Caption(), "Centra...");
    EXPECT_TRUE(centra->Visible());
    Controlla("after the popup");

    // A double click away from the vertices opens the dialog on the bar: count 12.
    std::string didascalia;
    Dialogo(didascalia, 12);
    std::tie(x, y) = Mezzo(s);
    doppio_clic(4, x, y);
    EXPECT_EQ(didascalia, "Posizione " + std::to_string(s) + "  -  " + f.DescrizioneFerro(s).str());
    EXPECT_EQ(f.NumFerriGruppo(s), 12);
    Controlla("after the dialog");

    // Duplicate from the popup, then Delete on the foundation view.
    const int n = Armature.NumFerri;
    ui.choose_popup_item("PU_Long_Copia");
    premi(4, x, y, platform::vbRightButton);
    rilascia(4, x, y, platform::vbRightButton);
    EXPECT_EQ(Armature.NumFerri, n + 1);
    EXPECT_EQ(Armature.FerroSel, 0);
    EXPECT_FALSE(p().BarraArmature.Buttons(21).Enabled());
    Controlla("after the duplicate");
    const int f0 = nf();
    std::tie(x, y) = Mezzo(1);
    trascina(5, x, y, x, y);
    ASSERT_EQ(Armature.FerroSel, 1);
    p().PicArm5.press_key(kTastoCanc);
    EXPECT_EQ(Armature.NumFerri, n);
    EXPECT_EQ(nf(), f0 - 1);
    Controlla("after the deletion");
    EXPECT_NO_THROW(ui.verify_script_used());
}

TEST_F(EditorFerriFinestraMuro, ShapesSnapScrollDistributionAndFile) {
    auto& f = Armature.Ferri;
    const ArmaturaMuro& m = p().Armatura();
    // "Dritto sx" dragged onto the stem view at X = 150: the dialog opens captioned with its place.
    const int n = Armature.NumFerri;
    prendi_sagoma(2, 500, 300);
    EXPECT_EQ(w().Tag(), "dir_sin");
    EXPECT_EQ(p().Toolbar2.Buttons(1).Value(), platform::tbrPressed);
    std::string didascalia;
    Dialogo(didascalia, 0);
    muovi(4, 150, m.MargineArmMensola + 100);
    ASSERT_EQ(Armature.NumFerri, n + 1);
    EXPECT_EQ(Tipo(n + 1), "dir_sin");
    EXPECT_DOUBLE_EQ(f.XVertice(n + 1, 1), 150);
    EXPECT_EQ(didascalia, "Posizione " + std::to_string(n + 1) + "  -  " + rt::fixed_width("Diritto compresso", 30));
    EXPECT_EQ(w().Tag(), "");
    EXPECT_EQ(p().Toolbar2.Buttons(1).Value(), platform::tbrUnpressed);
    Controlla("after the stem drop");

    // Let go above the wall: nothing, and the button released at the move.
    prendi_sagoma(2, 1500, 300);
    muovi(4, 150, m.MargineArmMensola + m.AltezzaFondValle + m.AltezzaMuro + 20);
    EXPECT_EQ(Armature.NumFerri, n + 1);
    EXPECT_EQ(p().Toolbar2.Buttons(2).Value(), platform::tbrUnpressed);
    EXPECT_EQ(w().Tag(), "");
    // A shape clicked without a drag is not inserted.
    p().Toolbar1.click_button(2);
    EXPECT_EQ(w().Tag(), "");

    // "Dritto inferiore" onto the foundation view: the new bar ends its group.
    const int f0 = nf();
    Dialogo(didascalia, 0);
    prendi_sagoma(1, 300, 1000);
    EXPECT_EQ(w().Tag(), "dir_inf");
    muovi(5, m.MargineArmFondazione + 30, -60);
    EXPECT_EQ(nf(), f0 + 1);
    EXPECT_EQ(Armature.NumFerri, n + 2);
    EXPECT_EQ(Tipo(nf()), "dir_inf");
    EXPECT_EQ(Armature.FerroSel, 0);
    Controlla("after the foundation drop");

    // The snap box: a "0" before a "0" refused; "0,5" halves the pointer.
    snap(true, "0");
    w().txt_snap.SetSelStart(0);
    w().txt_snap.type("0");
    EXPECT_EQ(w().txt_snap.Text(), "0");
    snap(true, "0,5");
    muovi(4, 10.3, 10.2);
    EXPECT_DOUBLE_EQ(Mouse.XCursore, 10.5);
    EXPECT_DOUBLE_EQ(Mouse.YCursore, 10);
    snap(false, "5");

    // Both scroll bars move their view and redraw it.
    p().HScroll2.SetValue(50);
    EXPECT_DOUBLE_EQ(p().PicArm4.scale_left(), 0.5 * p().PicArm4.scale_width());
    p().VScroll5.SetValue(20);
    EXPECT_DOUBLE_EQ(p().PicArm5.scale_top(), 0.2 * p().PicArm5.scale_height());
    p().HScroll2.SetValue(0);
    p().VScroll5.SetValue(0);

    // The foundation group's distribution label on PicArm6, where the view drew it: picked, its
    // zone lit on the section, its buttons, its popup.
    const double h = p().PicArm6.text_height("Pos.0");
    ASSERT_GT(h, 0);
    const auto [xf, yl] = p().PosizioniRipartitori[2];
    const double yf = yl + h / 2;  // within the foundation group's label
    premi(6, xf + 2, -yf);
    rilascia(6, xf + 2, -yf);
    EXPECT_EQ(Armature.TipoSelezione, "LabRipFond");
    EXPECT_EQ(p().ZonaRipartitori, 3);
    // The press redraws the section: the foundation's dots in light red, none of the others.
    int chiari = 0, scuri = 0;
    for (const auto& op : p().PicArm3.ops())
        if (const auto* c = std::get_if<platform::CircleOp>(&op); c && !c->arc) {
            chiari += c->color == platform::qb_color(12);
            scuri += c->color == platform::qb_color(4);
        }
    EXPECT_GT(chiari, 0);
    EXPECT_GT(scuri, 0);
    for (int b : {15, 16, 18, 19}) EXPECT_TRUE(p().BarraArmature.Buttons(b).Enabled()) << b;
    for (int b : {3, 10, 12, 13, 21, 26}) EXPECT_FALSE(p().BarraArmature.Buttons(b).Enabled()) << b;
    const std::string testo = p().Coda.TestiRipartitori[2];
    ASSERT_FALSE(testo.empty());
    ui.choose_popup_item("PU_Long_AumentaPasso");
    premi(6, xf + 2, -yf, platform::vbRightButton);
    rilascia(6, xf + 2, -yf, platform::vbRightButton);
    auto* passo = dynamic_cast<platform::Menu*>(dunor().find("PU_Long_AumentaPasso"));
    ASSERT_NE(passo, nullptr);
    EXPECT_EQ(passo->Caption(), "Aumenta passo ripartitori");
    EXPECT_NE(p().Coda.TestiRipartitori[2], testo);
    EXPECT_EQ(w().Comandi().Ripartitori.TestoRipartitoriFond, p().Coda.TestiRipartitori[2]);
    // A right click on empty space left of the labels, and where an undrawn spur label's place
    // would lie (this wall has no spur), shows no popup.
    const std::size_t mostrati = ui.popups().size();
    for (auto [x, y] : {std::pair{xf / 4, yf}, std::pair{0.0, 0.0}}) {
        premi(6, x, -y, platform::vbRightButton);
        rilascia(6, x, -y, platform::vbRightButton);
        EXPECT_EQ(Armature.TipoSelezione, "Ripart");
    }
    EXPECT_EQ(ui.popups().size(), mostrati);
    // A double click on the distribution view marks nothing and opens no dialog.
    const std::size_t dialoghi = ui.modal_shows().size();
    const FerriLongTab tabella = f;
    doppio_clic(6, xf + 2, -yf);
    EXPECT_EQ(ui.modal_shows().size(), dialoghi);
    EXPECT_EQ(p().Editor(4)->VerticeFisso, 0);
    for (int i = 1; i <= Armature.NumFerri; ++i) EXPECT_EQ(f.TestoFerro(i), tabella.TestoFerro(i)) << i;

    // The ".arm" saved and restored: the same table and distribution texts.
    ASSERT_TRUE(salva("editor.mur"));
    p().Clic(2);
    const FerriLongTab prima = f;
    const int np = Armature.NumFerri, fp = nf();
    const auto testi = p().Coda.TestiRipartitori;
    Armature.NumFerri = 1;
    p().Clic(1);
    ASSERT_EQ(Armature.NumFerri, np);
    EXPECT_EQ(nf(), fp);
    EXPECT_EQ(p().Coda.TestiRipartitori, testi);
    for (int i = 1; i <= np; ++i) {
        EXPECT_EQ(f.TestoFerro(i), prima.TestoFerro(i)) << i;
        EXPECT_EQ(f.TipoFerro(i), prima.TipoFerro(i)) << i;
        EXPECT_NEAR(f.XVertice(i, 1), prima.XVertice(i, 1), 1e-9) << i;
    }
    EXPECT_NO_THROW(ui.verify_script_used());
}

}  // namespace
}  // namespace dunor::testing
