// The reinforcement page as a user works it, headless: a beam typed into the grids and run, a
// bar dragged from the palette and answered in its dialog, snap, ortho, vertex mode, arrows,
// the popup, the toolbar, the ".arm" file and the close.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>
#include <filesystem>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_percorsi.h"
#include "dialogs/frm_ferri_long.h"
#include "modules/continuous_beam/reinforcement/file_armatura.h"
#include "platform/image.h"
#include "platform/pending_pictures.h"
#include "platform/ui/menu.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "tests/modules/continuous_beam/trave_digitata_prova.h"
#include "tests/support/popup_sotto_puntatore.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;

class EditorTraveTest : public TraveDigitataProva {
protected:
    // Three spans of 5 m, a 155 cm left cantilever 40 deep, no right one; 30 × 50, G1 1500.
    void scrivi_trave() {
        scrivi_caselle();
        armature_automatiche();
        const char* luci[4] = {"155", "500", "500", "500"};
        for (int r = 1; r <= 4; ++r) campata(r, luci[r - 1], r == 1 ? "40" : "50");
        for (int r = 1; r <= 4; ++r) cella(1, r, 2, "30");
    }
    void esegui() {
        dunor().BarraStrum.click_button(27);
        ASSERT_TRUE(trave().risultati().Riuscito) << trave().risultati().Messaggio;
        ASSERT_TRUE(trave().Armatura().ArmaturaPronta());
    }
    const TraveArmature& t() { return trave().Armatura().trave_armatura(); }
    // A point of the editor in the picture's units (y downwards) from drawing coordinates.
    void muovi(double x, double y, int tasti = 0) { trave().PicArm6.mouse_move(tasti, 0, static_cast<float>(x), static_cast<float>(-y)); }
    void premi(double x, double y, int tasto = platform::vbLeftButton) {
        muovi(x, y);
        trave().PicArm6.mouse_down(tasto, 0, static_cast<float>(x), static_cast<float>(-y));
    }
    void rilascia(double x, double y, int tasto = platform::vbLeftButton) {
        trave().PicArm6.mouse_up(tasto, 0, static_cast<float>(x), static_cast<float>(-y));
    }
    // A press on palette 1 at (x, y) twips from its corner, as the user drags from it.
    void premi_palette(platform::Toolbar& p, double x_twips, double y_twips) {
        p.mouse_down(platform::vbLeftButton, 0, static_cast<float>(x_twips / p.event_unit_twips_x()),
                     static_cast<float>(y_twips / p.event_unit_twips_y()));
    }
    void rilascia_palette(platform::Toolbar& p) { p.mouse_up(platform::vbLeftButton, 0, 0, 0); }
    // A point on the first segment of bar i where a press picks the bar itself (not a block or
    // a label over it), found as the user finds it: pressing along the bar.
    std::pair<double, double> su_barra(int i) {
        const auto& f = Armature.Ferri;
        const double y = f.YVertice(i, 1);
        const double x1 = f.XVertice(i, 1), x2 = f.XVertice(i, 2);
        // Below the beam nothing lies over the bar: its middle.
        if (y < t().YOrigineArm - 20 - 50 - 10) {
            premi((x1 + x2) / 2, y);
            rilascia((x1 + x2) / 2, y);
            if (Armature.TipoSelezione == "Long" && Armature.FerroSel == i) return {(x1 + x2) / 2, y};
        }
        for (double x = x1 + 1; x < x2; x += 3) {
            premi(x, y);
            rilascia(x, y);
            if (Armature.TipoSelezione == "Long" && Armature.FerroSel == i) return {x, y};
        }
        ADD_FAILURE() << "no press picks bar " << i;
        return {x1, y};
    }
    void scegli_barra(int i, int tasto = platform::vbLeftButton) {
        const auto [x, y] = su_barra(i);
        premi(x, y, tasto);
        rilascia(x, y, tasto);
    }
    platform::ToolbarButton& pulsante(int i) { return trave().BarraArmature.Buttons(i); }
    std::string testo(int i) { return rt::trim(Armature.Ferri.TestoFerro(i).str()); }
    platform::StatusBar& barra() { return dunor().control<platform::StatusBar>("StatusBar1"); }
    fs::path file_arm() { return rt::map_path(trave().Armatura().FileArmatura()); }
};

TEST_F(EditorTraveTest, TheRunShowsThePageAndAFailedRunLeavesNoBars) {
    scrivi_trave();
    esegui();
    EXPECT_TRUE(trave().PicArm6.Visible());
    EXPECT_TRUE(trave().PicArm1.Visible());
    EXPECT_FALSE(trave().SSTab1.Visible());
    // The editor's support 1 at 240, the analysis' at 230.
    EXPECT_EQ(t().XA[1], 240);
    EXPECT_EQ(trave().risultati().XInizioCampata[1], 230);
    EXPECT_GT(Armature.NumFerri, 6);
    EXPECT_GT(Armature.NumStaffe, 3);
    // The delete buttons follow the tables; the resisting views and the re-check are on.
    EXPECT_TRUE(pulsante(21).Enabled());
    EXPECT_TRUE(pulsante(24).Enabled());
    for (int b : {5, 6, 27}) EXPECT_TRUE(pulsante(b).Enabled()) << b;
    EXPECT_TRUE(dunor().BarraStrum.Buttons(29).Enabled());
    // The editor's picture for the report, written for its reader and readable by another (its
    // size in the header).
    const fs::path bmp = rt::map_path(trave().Armatura().FileImmagineArmatura());
    ASSERT_TRUE(platform::write_pending_picture(bmp.string()));
    ASSERT_TRUE(fs::exists(bmp)) << bmp;
    const std::string b = rt::read_file(bmp);
    ASSERT_GT(b.size(), 54u);
    EXPECT_EQ(b.substr(0, 2), "BM");
    const auto le32 = [&](std::size_t o) {
        return static_cast<int>(static_cast<unsigned char>(b[o]) | static_cast<unsigned char>(b[o + 1]) << 8 |
                                static_cast<unsigned char>(b[o + 2]) << 16 | static_cast<unsigned char>(b[o + 3]) << 24);
    };
    EXPECT_EQ(le32(18), trave().PicArm6.width_pixels());
    EXPECT_EQ(std::abs(le32(22)), trave().PicArm6.height_pixels());

    // The five separators between the panes: dark grey outlines, each in a gap between the
    // pictures (overlapping none), the vertical one the window's full height.
    struct Rett {
        double x1, y1, x2, y2;  // pixels, inclusive
    };
    const auto rett = [](const platform::Control& c) {
        return Rett{c.left_twips() / 15, c.top_twips() / 15, (c.left_twips() + c.width_twips()) / 15 - 1,
                    (c.top_twips() + c.height_twips()) / 15 - 1};
    };
    const auto incrocia = [](const Rett& a, const Rett& b) {
        return a.x1 < b.x2 + 0.5 && b.x1 < a.x2 + 0.5 && a.y1 < b.y2 + 0.5 && b.y1 < a.y2 + 0.5;
    };
    const double SH = trave().client_height_twips() / 15;
    for (int k = 0; k <= 4; ++k) {
        platform::PictureBox& sep = trave().Separatore[k];
        ASSERT_TRUE(sep.Visible()) << k;
        const Rett r = rett(sep);
        for (platform::Control* pic : std::initializer_list<platform::Control*>{&trave().PicArm1, &trave().PicArm2, &trave().PicArm3,
                                                                              &trave().PicArm4, &trave().PicArm5, &trave().PicArm6})
            EXPECT_FALSE(incrocia(r, rett(*pic))) << k << " over " << pic->Name();
        ASSERT_EQ(sep.ops().size(), 1u) << k;
        const auto* box = std::get_if<platform::BoxOp>(&sep.ops()[0]);
        ASSERT_NE(box, nullptr) << k;
        EXPECT_EQ(box->color, platform::qb_color(8)) << k;
        EXPECT_FALSE(box->filled) << k;
        EXPECT_NEAR(std::min(r.x2 - r.x1, r.y2 - r.y1), 2, 1e-9) << k;  // two units across
    }
    EXPECT_DOUBLE_EQ(rett(trave().Separatore[0]).y2, SH - 1);
    EXPECT_DOUBLE_EQ(trave().Separatore[0].left_twips(), trave().PicArm1.width_twips());
    EXPECT_DOUBLE_EQ(trave().Separatore[1].top_twips(), trave().PicArm5.height_twips());

    // A run that fails (a load the shallow span cannot carry) leaves no bars or page as current.
    dunor().BarraStrum.click_button(29);
    ASSERT_TRUE(trave().SSTab1.Visible());
    for (int k = 0; k <= 4; ++k) EXPECT_FALSE(trave().Separatore[k].Visible()) << k;
    cella(0, 2, 2, "900000");
    dunor().BarraStrum.click_button(27);
    ASSERT_FALSE(trave().risultati().Riuscito);
    EXPECT_FALSE(trave().Armatura().ArmaturaPronta());
    EXPECT_EQ(Armature.NumFerri, 0);
    EXPECT_FALSE(trave().PicArm6.Visible());
    for (int k = 0; k <= 4; ++k) EXPECT_FALSE(trave().Separatore[k].Visible()) << k;
    EXPECT_FALSE(dunor().BarraStrum.Buttons(29).Enabled());
    for (int b : {5, 6, 27}) EXPECT_FALSE(pulsante(b).Enabled()) << b;
}

TEST_F(EditorTraveTest, AUserSessionOnThePage) {
    scrivi_trave();
    esegui();
    const int prima = Armature.NumFerri;
    const double xa2 = t().XA[2], xa3 = t().XA[3];
    const double y_basso = t().YOrigineArm - 20 - 50 + 8;

    // "dir_inf" dragged from the palette onto span 2: the press shows the drag picture until the
    // release, the next move over the editor builds the bar and opens its dialog.
    premi_palette(trave().Toolbar1, 300, 200);
    EXPECT_EQ(trave().Tag(), "dir_inf");
    EXPECT_EQ(ui.drag_picture(), "TraveCon_Trascina");
    rilascia_palette(trave().Toolbar1);
    EXPECT_EQ(ui.drag_picture(), "");
    EXPECT_EQ(trave().Tag(), "dir_inf");
    ui.on_modal("frmFerriLong", [](platform::Form& f) {
        auto& d = dynamic_cast<FrmFerriLong&>(f);
        d.cmbNumFer.choose("3");
        d.cmbFi.choose("16");
        d.cmdOK.click();
    });
    muovi((xa2 + xa3) / 2, y_basso);
    ASSERT_EQ(Armature.NumFerri, prima + 1);
    const int i = Armature.NumFerri;
    EXPECT_EQ(trave().Tag(), "");
    EXPECT_EQ(rt::trim(Armature.Ferri.TipoFerro(i).str()), "dir_inf");
    EXPECT_EQ(Armature.Ferri.NumFerriGruppo(i), 3);
    EXPECT_EQ(Armature.Ferri.Diametro(i), 16);
    ASSERT_TRUE(testo(i).starts_with("3ø16   L=")) << testo(i);
    // The label agrees with the bar's own length.
    const auto& f = Armature.Ferri;
    double l = f.LancSin(i) + f.LancDes(i);
    for (int k = 2; k <= f.NumVertici(i); ++k) l += std::hypot(f.XVertice(i, k) - f.XVertice(i, k - 1), f.YVertice(i, k) - f.YVertice(i, k - 1));
    l += std::hypot(f.DeltaXSin(i), f.DeltaYSin(i)) + std::hypot(f.DeltaXDes(i), f.DeltaYDes(i));
    EXPECT_EQ(testo(i).substr(testo(i).find("L=") + 2), std::to_string(static_cast<int>(std::lround(l))));

    // A drag with snap 5: the bar lands on the step.
    trave().chkSnap.click();
    EXPECT_EQ(barra().Panels(5).Text(), "SNAP ON");
    trave().txt_snap.SetText("");
    trave().txt_snap.type("5");
    const double x1 = f.XVertice(i, 1), y1 = f.YVertice(i, 1);
    const auto [xv, yv] = su_barra(i);
    premi(xv, yv);
    ASSERT_EQ(Armature.TipoSelezione, "Long");
    ASSERT_EQ(Armature.FerroSel, i);
    // Down out of the beam, where no block or label lies over it.
    muovi(xv + 12.6, yv - 40.4, platform::vbLeftButton);
    rilascia(xv + 12.6, yv - 40.4);
    const double dx = f.XVertice(i, 1) - x1, dy = f.YVertice(i, 1) - y1;
    EXPECT_NEAR(std::fmod(std::fabs(dx), 5.0), 0, 1e-9) << dx;
    EXPECT_NEAR(std::fmod(std::fabs(dy), 5.0), 0, 1e-9) << dy;
    EXPECT_NE(dx, 0);
    EXPECT_LT(dy, -35);

    // With ortho on a move mostly along x keeps y.
    barra().Panels(6).SetText("ORTHO ON");
    const double y_prima = f.YVertice(i, 1);
    const auto [ox, oy] = su_barra(i);
    premi(ox, oy);
    muovi(ox + 20, oy + 10, platform::vbLeftButton);
    rilascia(ox + 20, oy + 10);
    EXPECT_EQ(f.YVertice(i, 1), y_prima);
    barra().Panels(6).SetText("ORTHO OFF");

    // Vertex mode: a double click on vertex 1 fixes it; a drag from vertex 2 moves vertex 2 only.
    const double vx1 = f.XVertice(i, 1), vy1 = f.YVertice(i, 1), vx2 = f.XVertice(i, 2);
    muovi(vx1, vy1);
    trave().PicArm6.double_click_at(static_cast<float>(vx1), static_cast<float>(-vy1));
    premi(vx2, vy1);
    muovi(vx2 + 30, vy1, platform::vbLeftButton);
    rilascia(vx2 + 30, vy1);
    EXPECT_EQ(f.XVertice(i, 1), vx1);
    EXPECT_EQ(f.XVertice(i, 2), vx2 + 30);
    trave().PicArm6.click();

    // Arrows: the selected bar moves one snap step.
    scegli_barra(i);
    ASSERT_EQ(Armature.FerroSel, i);
    const double ax = f.XVertice(i, 1);
    trave().PicArm6.press_key(39);
    EXPECT_EQ(f.XVertice(i, 1), ax + 5);
    trave().PicArm6.press_key(37);
    EXPECT_EQ(f.XVertice(i, 1), ax);

    // The popup of the bar: "Aumenta diametro ferro".
    ui.choose_popup_item("PU_Long_AumentaFi");
    scegli_barra(i, platform::vbRightButton);
    // Under the pointer in the beam's window, not where the main window last saw the mouse.
    {
        const auto [x, y] = su_barra(i);
        EXPECT_TRUE(PopupSottoIlPuntatore(ui, trave().PicArm6, x, -y));
    }
    EXPECT_EQ(f.Diametro(i), 18);
    EXPECT_TRUE(testo(i).starts_with("3ø18")) << testo(i);
    EXPECT_FALSE(dunor().control<platform::Menu>("PU_Long_Copia").Visible());

    // The dialog closed with "Annulla" leaves the bar as it was.
    const double ex1 = f.XVertice(i, 1), ex2 = f.XVertice(i, 2);
    const std::string et = testo(i);
    ui.on_modal("frmFerriLong", [](platform::Form& f) {
        auto& d = dynamic_cast<FrmFerriLong&>(f);
        d.cmbNumFer.choose("5");
        d.cmdAnnulla.click();
    });
    ASSERT_TRUE(pulsante(3).Enabled());
    trave().BarraArmature.click_button(3);
    EXPECT_EQ(f.XVertice(i, 1), ex1);
    EXPECT_EQ(f.XVertice(i, 2), ex2);
    EXPECT_EQ(testo(i), et);

    // Save, change, reload: the saved bars come back; the save leaves the project's own state.
    Modulo.DatiModificati = true;
    trave().BarraArmature.click_button(2);
    EXPECT_TRUE(Modulo.DatiModificati);
    ASSERT_TRUE(fs::exists(file_arm()));
    const std::string salvato = rt::read_file(file_arm());
    const int n_salvati = Armature.NumFerri;

    // Delete removes the selected bar and leaves nothing selected.
    scegli_barra(i);
    trave().PicArm6.press_key(46);
    EXPECT_EQ(Armature.NumFerri, n_salvati - 1);
    EXPECT_EQ(Armature.FerroSel, 0);

    trave().BarraArmature.click_button(1);
    EXPECT_EQ(Armature.NumFerri, n_salvati);
    EXPECT_TRUE(testo(i).starts_with("3ø18")) << testo(i);
    trave().BarraArmature.click_button(2);
    EXPECT_EQ(rt::read_file(file_arm()), salvato);

    // Closing asks for the changed project.
    ui.answer_message(platform::vbNo);
    dunor().ChiudiModulo();
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_NE(ui.messages().back().text.find("Salvare le modifiche"), std::string::npos);
}

// The editor is drawn again at every key, scroll and release of a drag: its picture's file is not
// written at a redraw that nobody reads, and a reader gets it as the last redraw left the editor,
// byte for byte what saving the picture then would have written; the close writes the picture
// that no reader took.
TEST_F(EditorTraveTest, TheEditorsPictureIsWrittenWhenReadAsTheLastRedrawLeftIt) {
    scrivi_trave();
    esegui();
    const fs::path bmp = rt::map_path(trave().Armatura().FileImmagineArmatura());
    // The editor's picture as a save of it writes it now.
    const auto ora = [&] {
        const fs::path f = bmp.parent_path() / "ora.bmp";
        EXPECT_TRUE(trave().PicArm6.save_bmp(f.string()));
        return rt::read_file(f);
    };
    EXPECT_FALSE(fs::exists(bmp)) << "written at the run's redraw";
    const std::string dopo_la_corsa = ora();
    trave().VScroll2.SetValue(25);
    EXPECT_FALSE(fs::exists(bmp)) << "written at a redraw nobody read";
    const std::string scorsa = ora();
    ASSERT_NE(scorsa, dopo_la_corsa);
    platform::Image letta;
    ASSERT_TRUE(letta.load_file(bmp.string()));
    EXPECT_EQ(letta.width(), trave().PicArm6.width_pixels());
    EXPECT_TRUE(rt::read_file(bmp) == scorsa) << "not the picture of the last redraw";
    // Redrawn again and not read: the file stays as it was read until the close.
    trave().VScroll2.SetValue(0);
    const std::string riportata = ora();
    ASSERT_NE(riportata, scorsa);
    EXPECT_TRUE(rt::read_file(bmp) == scorsa);
    Modulo.DatiModificati = false;
    dunor().MNU_File_ChiudiMod.click();
    ASSERT_EQ(Modulo.FormModulo, nullptr);
    EXPECT_TRUE(rt::read_file(bmp) == riportata) << "the close left the picture of an earlier redraw";
}

// The pointer over the editor moves the cursor on the resisting diagram with it; over the shear
// diagram, under allowable stresses, the concrete's shear of the span under the pointer stands
// either side of the axis, where the diagram's own read-out gives that shear.
TEST_F(EditorTraveTest, TheDiagramCursorFollowsThePointer) {
    scrivi_trave();
    esegui();
    ASSERT_EQ(trave().risultati().Parametri.MetodoCalcolo, 0);
    platform::PictureBox& p5 = trave().PicArm5;
    const auto transitorie = [&] {
        std::vector<platform::LineOp> l;
        for (const auto& op : p5.ops())
            if (const auto* o = std::get_if<platform::LineOp>(&op); o && !o->state.persistent) l.push_back(*o);
        return l;
    };
    const double y = t().YOrigineArm - 20 - 50 - 30;  // under the beam, nothing to pick
    const double xa2 = t().XA[2];

    // The moment diagram: the cursor alone, at this move's abscissa (snapped to the step).
    trave().chkSnap.click();
    trave().txt_snap.SetText("");
    trave().txt_snap.type("5");
    muovi(xa2 + 101.7, y);
    auto linee = transitorie();
    ASSERT_EQ(linee.size(), 1u);
    EXPECT_DOUBLE_EQ(linee[0].x1, xa2 + 100);
    EXPECT_EQ(linee[0].color, platform::qb_color(8));
    EXPECT_EQ(linee[0].state.draw_style, platform::DrawStyle::Dot);
    muovi(xa2 + 201.7, y);
    linee = transitorie();
    ASSERT_EQ(linee.size(), 1u);
    EXPECT_DOUBLE_EQ(linee[0].x1, xa2 + 200);

    // The shear diagram from the toolbar's menu.
    trave().BarraArmature.click_button_menu(5, 2);
    ASSERT_EQ(trave().Viste().StatoArm5.VistaPicArm5 % 3, 1);
    const StatoPicArm5& s = trave().Viste().StatoArm5;
    ASSERT_GT(s.ScalaTaglioPicArm5, 0);
    const auto quote = [&](platform::Color colore) {
        std::vector<double> q;
        for (const auto& l : transitorie())
            if (l.color == colore) q.push_back(l.y1);
        return q;
    };
    // Span 2 (30 × 50, cover 3): T0 = 0.9 d b τc0, T1 with τc1, d = 47.
    const double d2 = trave().risultati().AltezzaUtile[2];
    EXPECT_NEAR(d2, 47, 1);
    muovi(xa2 + 250, y);
    const double T0 = 0.9 * d2 * 30 * 6, T1 = 0.9 * d2 * 30 * 18;
    const double asse = -s.YAssePicArm5;
    auto q0 = quote(platform::qb_color(2)), q1 = quote(platform::qb_color(4));
    ASSERT_EQ(q0.size(), 2u);
    ASSERT_EQ(q1.size(), 2u);
    EXPECT_NEAR(q0[0] - asse, T0 / s.ScalaTaglioPicArm5, 1e-9);
    EXPECT_NEAR(asse - q0[1], T0 / s.ScalaTaglioPicArm5, 1e-9);
    EXPECT_NEAR(q1[0] - asse, T1 / s.ScalaTaglioPicArm5, 1e-9);
    for (const auto& l : transitorie()) {
        if (l.color == platform::qb_color(8)) continue;
        EXPECT_NEAR(l.x1, t().XA[0] - 5 * s.ScalaPicArm5, 1e-9);
        EXPECT_NEAR(l.x2, t().XA[4] + t().L[4] + 5 * s.ScalaPicArm5, 1e-9);
    }
    // The diagram's read-out at the height of the upper T1 line gives T1 (the pointer's
    // ordinate goes through a float, hence the tolerance).
    trave().chkSnap.click();
    p5.mouse_move(0, 0, static_cast<float>(xa2 + 250), static_cast<float>(q1[1]));
    std::string letto = p5.ToolTipText();
    ASSERT_GE(letto.size(), 4u) << letto;
    std::replace(letto.begin(), letto.end(), ',', '.');
    EXPECT_NEAR(std::stod(letto.substr(letto.find('[') + 1)), T1, 0.05 * s.ScalaTaglioPicArm5 + 0.1) << letto;

    // Over the 40 deep cantilever its own depth sets the lines: the span under this move.
    const double d0 = trave().risultati().AltezzaUtile[0];
    EXPECT_NEAR(d0, 37, 1);
    muovi(t().XA[0] + 50, y);
    q0 = quote(platform::qb_color(2));
    ASSERT_EQ(q0.size(), 2u);
    EXPECT_NEAR(q0[0] - asse, 0.9 * d0 * 30 * 6 / s.ScalaTaglioPicArm5, 1e-9);
    // Labels "T(τco)" on each of the four lines, transient like the lines.
    int etichette = 0;
    for (const auto& op : p5.ops())
        if (const auto* o = std::get_if<platform::TextOp>(&op); o && !o->state.persistent) etichette += o->text == "T(";
    EXPECT_EQ(etichette, 4);

    // The moment diagram again: the lines go with the next move.
    trave().BarraArmature.click_button_menu(5, 1);
    muovi(xa2 + 250, y);
    EXPECT_EQ(transitorie().size(), 1u);

    // The diagrams' page has its two separators, right of Pic1 and under Pic2.
    dunor().BarraStrum.click_button(28);
    ASSERT_TRUE(trave().Pic2.Visible());
    EXPECT_TRUE(trave().Separatore[0].Visible());
    EXPECT_TRUE(trave().Separatore[1].Visible());
    for (int k = 2; k <= 4; ++k) EXPECT_FALSE(trave().Separatore[k].Visible()) << k;
    EXPECT_DOUBLE_EQ(trave().Separatore[0].left_twips(), trave().Pic1.width_twips());
    EXPECT_DOUBLE_EQ(trave().Separatore[1].top_twips(), trave().Pic2.height_twips());
    EXPECT_GE(trave().Separatore[1].left_twips(), trave().Pic1.width_twips() + 45);
}

TEST_F(EditorTraveTest, BadInput) {
    scrivi_trave();
    esegui();
    // The snap box: letters, minus and a second separator refused; 0 gives "0" and step 1.
    trave().chkSnap.click();
    trave().txt_snap.SetText("");
    trave().txt_snap.type("a-2.5.x");
    EXPECT_EQ(trave().txt_snap.Text(), std::string("2") + rt::decimal_separator() + "5");
    trave().txt_snap.SetText("0");
    muovi(t().XA[2] + 101.3, t().YOrigineArm - 40);
    EXPECT_EQ(trave().txt_snap.Text(), "0");
    EXPECT_EQ(Mouse.PassoSnap, 1);

    // A full bar table: the message, no bar, no dialog.
    const int n = Armature.NumFerri;
    Armature.NumFerri = Armature.Ferri.Capacita();
    premi_palette(trave().Toolbar1, 300, 200);
    rilascia_palette(trave().Toolbar1);
    muovi(t().XA[2] + 100, t().YOrigineArm - 60);
    EXPECT_EQ(messaggi().back(), "Non è possibile inserire ulteriori ferri longitudinali");
    EXPECT_EQ(Armature.NumFerri, Armature.Ferri.Capacita());
    Armature.NumFerri = n;

    // A full block table: the message, no block.
    const int m = Armature.NumStaffe;
    Armature.NumStaffe = Armature.Staffe.Capacita() - 2;
    premi_palette(trave().Toolbar3, 300, 100);
    EXPECT_EQ(trave().Tag(), "sin_des");
    rilascia_palette(trave().Toolbar3);
    muovi(t().XA[2] + 100, t().YOrigineArm - 60);
    EXPECT_EQ(messaggi().back(), "Non è possibile inserire ulteriori blocchi di staffe");
    EXPECT_EQ(Armature.NumStaffe, Armature.Staffe.Capacita() - 2);
    // One block still fits: "uniforme" adds it and opens the dialog (closed with Annulla: the
    // proposed block stays).
    ui.on_modal("frmFerriStaf", [](platform::Form& f) { f.control<platform::CommandButton>("cmdAnnulla").click(); });
    premi_palette(trave().Toolbar3, 300, 1700);
    EXPECT_EQ(trave().Tag(), "uniforme");
    rilascia_palette(trave().Toolbar3);
    muovi(t().XA[2] + 100, t().YOrigineArm - 60);
    ASSERT_EQ(Armature.NumStaffe, Armature.Staffe.Capacita() - 1);
    const int u = Armature.NumStaffe;
    EXPECT_EQ(rt::trim(Armature.Staffe.TipoBlocco(u).str()), "unico");
    EXPECT_EQ(Armature.Staffe.XVerticeBlocco(u, 1), t().XA[2] + 15);
    EXPECT_EQ(Armature.Staffe.PasBloc(u), 20);
    Armature.NumStaffe = m;

    // A press below the last row of a palette picks nothing.
    premi_palette(trave().Toolbar1, 300, 2200);
    EXPECT_EQ(trave().Tag(), "");

    // No ".arm" yet; then one of another window; then a truncated one: the bars stay.
    const int bars = Armature.NumFerri;
    trave().BarraArmature.click_button(1);
    EXPECT_EQ(messaggi().back(), "   Armatura precedente non trovata.          ");
    fs::create_directories(file_arm().parent_path());
    rt::replace_file(file_arm(), "DUNOR 1.0\r\nMuro\r\n*Fe*\r\n0\r\n0\r\n");
    trave().BarraArmature.click_button(1);
    EXPECT_EQ(messaggi().back(), "   Armatura precedente non trovata.          ");
    EXPECT_EQ(Armature.NumFerri, bars);
    trave().BarraArmature.click_button(2);
    std::string pieno = rt::read_file(file_arm());
    rt::replace_file(file_arm(), pieno.substr(0, pieno.size() / 2));
    Armature.NumFerri = bars - 1;
    trave().BarraArmature.click_button(1);
    EXPECT_EQ(Armature.NumFerri, bars - 1);
    Armature.NumFerri = bars;

    // "Eliminare tutte le armature?" answered No changes nothing; Yes empties both tables and
    // the selection, and the edit words then act on nothing.
    ui.answer_message(platform::vbNo);
    trave().BarraArmature.click_button(24);
    EXPECT_EQ(messaggi().back(), "Eliminare tutte le armature?");
    EXPECT_EQ(Armature.NumFerri, bars);
    Armature.TipoSelezione = "Long";
    Armature.FerroSel = 2;
    ui.answer_message(platform::vbYes);
    trave().BarraArmature.click_button(24);
    EXPECT_EQ(Armature.NumFerri, 0);
    EXPECT_EQ(Armature.NumStaffe, 0);
    EXPECT_EQ(Armature.FerroSel, 0);
    EXPECT_FALSE(pulsante(21).Enabled());
    trave().SetTag("Long_AumentaFi");
    trave().CosaFare();
    EXPECT_EQ(Armature.NumFerri, 0);
    // A word no branch runs only clears the tag.
    trave().SetTag("Long_Duplica");
    trave().CosaFare();
    EXPECT_EQ(trave().Tag(), "");
}

}  // namespace
}  // namespace dunor::testing
