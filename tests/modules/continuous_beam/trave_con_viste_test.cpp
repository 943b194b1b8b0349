// The whole module as a user works it, headless: the beam typed into the grids and saved, the
// run and its diagrams with their read-outs, the resisting views over the editor, a bar moved
// and another edited, "Aggiorna Calcoli" (sheet and report), the drawing zoomed and panned,
// the DXF twice, the printout, and the project and ".arm" saved, reopened and saved again
// byte for byte. A second run of the same input gives the numbers of the first.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_percorsi.h"
#include "common/tabella_moduli.h"
#include "dialogs/frm_ferri_long.h"
#include "platform/ui/form.h"
#include "modules/continuous_beam/reinforcement/file_armatura.h"
#include "modules/continuous_beam/window/trave_con_aggiorna_calcoli.h"
#include "platform/ui/menu.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "platform/ui/constants.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/modules/continuous_beam/confronto_prova.h"
#include "tests/modules/continuous_beam/trave_digitata_prova.h"

namespace dunor::testing {
namespace {

namespace fs = std::filesystem;

class VisteTraveTest : public TraveDigitataProva {
protected:
    // Three spans of 5 m and a 155 cm left cantilever, 30 × 50, G1 1500, a couple of 400 at
    // 52.6 cm in span 1.
    void scrivi_trave() {
        scrivi_caselle();
        armature_automatiche();
        const char* luci[4] = {"155", "500", "500", "500"};
        for (int r = 1; r <= 4; ++r) campata(r, luci[r - 1]);
        for (int r = 1; r <= 4; ++r) cella(1, r, 2, "30");
        cella(2, 2, 3, "1");
        cella(5, 1, 1, "400");
        cella(5, 1, 2, "52,6");
    }
    void esegui() {
        dunor().BarraStrum.click_button(27);
        ASSERT_TRUE(trave().risultati().Riuscito) << trave().risultati().Messaggio;
        ASSERT_TRUE(trave().Armatura().ArmaturaPronta());
    }
    void invia(const std::string& parola) {
        trave().SetTag(parola);
        trave().CosaFare();
    }
    platform::StatusBar& barra() { return dunor().control<platform::StatusBar>("StatusBar1"); }
    // A uniform stirrup block dragged from the palette into span 2, as the user places one; its
    // dialog closed with Annulla (the proposed block stays). The block's row.
    int aggiungi_blocco() {
        ui.on_modal("frmFerriStaf", [](platform::Form& f) { f.control<platform::CommandButton>("cmdAnnulla").click(); });
        auto& p = trave().Toolbar3;
        p.mouse_down(platform::vbLeftButton, 0, static_cast<float>(300 / p.event_unit_twips_x()),
                     static_cast<float>(1700 / p.event_unit_twips_y()));
        p.mouse_up(platform::vbLeftButton, 0, 0, 0);
        const TraveArmature& t = trave().Armatura().trave_armatura();
        muovi(t.XA[2] + 100, t.YOrigineArm - 60);
        return Armature.NumStaffe;
    }
    platform::ToolbarButton& pulsante(int i) { return trave().BarraArmature.Buttons(i); }
    fs::path doc() { return lavori() / "Doc"; }
    fs::path img() { return lavori() / "Img"; }
    fs::path progetto() { return lavori() / "trave3.trc"; }
    fs::path file_arm() { return rt::map_path(trave().Armatura().FileArmatura()); }
    // The editor's mouse in drawing coordinates (the picture's y is downwards).
    void muovi(double x, double y, int tasti = 0) {
        trave().PicArm6.mouse_move(tasti, 0, static_cast<float>(x), static_cast<float>(-y));
    }
    void premi(double x, double y) {
        muovi(x, y);
        trave().PicArm6.mouse_down(platform::vbLeftButton, 0, static_cast<float>(x), static_cast<float>(-y));
    }
    void rilascia(double x, double y) {
        trave().PicArm6.mouse_up(platform::vbLeftButton, 0, static_cast<float>(x), static_cast<float>(-y));
    }
    // A point of bar i's first segment where a press picks the bar, found by pressing along it.
    std::pair<double, double> su_barra(int i) {
        const auto& f = Armature.Ferri;
        const double y = f.YVertice(i, 1);
        for (double x = f.XVertice(i, 1) + 1; x < f.XVertice(i, 2); x += 3) {
            premi(x, y);
            rilascia(x, y);
            if (Armature.TipoSelezione == "Long" && Armature.FerroSel == i) return {x, y};
        }
        ADD_FAILURE() << "no press picks bar " << i;
        return {f.XVertice(i, 1), y};
    }
    void scegli_barra(int i) {
        const auto [x, y] = su_barra(i);
        premi(x, y);
        rilascia(x, y);
    }
    // The questions "Salvare …" asked since message `da`.
    std::vector<std::string> domande_da(std::size_t da) {
        std::vector<std::string> d;
        for (std::size_t i = da; i < ui.messages().size(); ++i)
            if (ui.messages()[i].text.rfind("Salvare", 0) == 0) d.push_back(ui.messages()[i].text);
        return d;
    }
    // The last bar dragged 10 units to the right with the mouse; its first vertex afterwards.
    double trascina_barra() {
        const int i = Armature.NumFerri;
        const double x_prima = Armature.Ferri.XVertice(i, 1);
        const auto [x, y] = su_barra(i);
        premi(x, y);
        muovi(x + 10, y, platform::vbLeftButton);
        rilascia(x + 10, y);
        EXPECT_NE(Armature.Ferri.XVertice(i, 1), x_prima) << "the drag moved nothing";
        return Armature.Ferri.XVertice(i, 1);
    }
};

TEST_F(VisteTraveTest, TheWholeModuleAsAUserWorksIt) {
    scrivi_trave();
    EXPECT_DOUBLE_EQ(trave().dati().CoppiaDistanza[1][1], 52.6);
    ui.answer_file_dialog(progetto().string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    const std::string primo = rt::read_file(progetto());

    // Before a run the resisting views and the re-check cannot be asked for.
    esegui();
    EXPECT_TRUE(trave().Viste().DiagrammiPronti());
    EXPECT_TRUE(pulsante(5).Enabled());
    EXPECT_TRUE(pulsante(6).Enabled());
    EXPECT_TRUE(pulsante(27).Enabled());
    EXPECT_FALSE(trave().Viste().TavolaPronta());
    // The run drew the diagrams, their report bitmaps and the resisting moment.
    EXPECT_FALSE(trave().Pic2.ops().empty());
    EXPECT_FALSE(trave().Pic3.ops().empty());
    EXPECT_FALSE(trave().Pic1.ops().empty());
    EXPECT_FALSE(trave().PicArm5.ops().empty());
    for (const char* s : {"_DiagMom.bmp", "_DiagTag.bmp", "_MomRes.bmp"})
        EXPECT_TRUE(fs::exists(img() / ("trave3" + std::string(s)))) << s;
    // The couple's distance is kept as typed.
    EXPECT_DOUBLE_EQ(trave().dati().CoppiaDistanza[1][1], 52.6);

    // "Mostra Diagrammi" and the read-outs.
    invia("Nascondi Controlli");
    invia("Mostra Diagrammi");
    EXPECT_TRUE(trave().Pic2.Visible());
    const ImpostazioneDiagramma& m = trave().Viste().ImpPic2;
    ASSERT_GE(m.XAppoggiVista.size(), 3u);
    const double x_mezzo = (m.XAppoggiVista[1] + m.XAppoggiVista[2]) / 2;
    trave().Pic2.mouse_move(0, 0, static_cast<float>(x_mezzo), static_cast<float>(m.ScaleHeight / 2));
    EXPECT_NE(trave().Pic2.ToolTipText().find("M="), std::string::npos) << trave().Pic2.ToolTipText();
    EXPECT_FALSE(barra().Panels(7).Text().empty());
    trave().Pic3.mouse_move(0, 0, static_cast<float>(x_mezzo), static_cast<float>(m.ScaleHeight / 2));
    EXPECT_NE(trave().Pic3.ToolTipText().find("T="), std::string::npos) << trave().Pic3.ToolTipText();

    // The reinforcement page and the three resisting views.
    invia("Nascondi Controlli");
    invia("Mostra Armatura");
    auto& menu5 = pulsante(5);
    trave().BarraArmature.click_button_menu(5, 2);
    EXPECT_EQ(trave().Viste().StatoArm5.VistaPicArm5 % 3, 1);
    EXPECT_EQ(pulsante(6).ToolTipText(), "Aggiorna Taglio Resistente");
    EXPECT_TRUE(fs::exists(img() / "trave3_TagRes.bmp"));
    trave().BarraArmature.click_button_menu(5, 3);
    EXPECT_EQ(trave().Viste().StatoArm5.VistaPicArm5 % 3, 2);
    EXPECT_EQ(pulsante(6).ToolTipText(), "Aggiorna Distinta Staffe");
    trave().PicArm5.click();
    EXPECT_EQ(trave().Viste().StatoArm5.VistaPicArm5 % 3, 0);
    trave().BarraArmature.click_button(6);
    EXPECT_EQ(trave().Viste().StatoArm5.VistaPicArm5 % 3, 0);
    (void)menu5;

    // A bar moved with the mouse, another edited in its dialog (one more bar).
    ASSERT_GT(Armature.NumFerri, 1);
    const auto& f = Armature.Ferri;
    const int mossa = Armature.NumFerri;
    const double x_prima = f.XVertice(mossa, 1);
    const auto [xm, ym] = su_barra(mossa);
    premi(xm, ym);
    muovi(xm + 10, ym, platform::vbLeftButton);
    rilascia(xm + 10, ym);
    EXPECT_NE(f.XVertice(mossa, 1), x_prima);
    scegli_barra(1);
    ASSERT_EQ(Armature.FerroSel, 1);
    const int n1 = f.NumFerriGruppo(1);
    ui.on_modal("frmFerriLong", [n1](platform::Form& d) {
        auto& dlg = dynamic_cast<FrmFerriLong&>(d);
        dlg.cmbNumFer.choose(std::to_string(n1 + 1));
        dlg.cmdOK.click();
    });
    trave().BarraArmature.click_button(3);
    EXPECT_EQ(f.NumFerriGruppo(1), n1 + 1);

    trave().BarraArmature.click_button(27);
    ASSERT_TRUE(trave().Viste().TavolaPronta());
    EXPECT_TRUE(trave().Viste().risultati_verifica().Riuscito);
    EXPECT_GT(Armature.PesoTotaleFerri, 0);
    EXPECT_FALSE(Percorsi.FileRelazione.empty());
    EXPECT_TRUE(fs::exists(doc() / Percorsi.FileRelazione));
    EXPECT_NE(trave().RTBox.Text().find("Armatura ("), std::string::npos);
    EXPECT_TRUE(fs::exists(img() / "trave3.bmp"));

    // The report shown from the main toolbar and printed from the File menu, as the user prints
    // it (no printer chosen: a PDF in "\Doc" named after the report and what it is), then closed again.
    dunor().BarraStrum.click_button(30);
    ASSERT_TRUE(trave().RTBox.Visible());
    EXPECT_NE(trave().RTBox.Text().find("Armatura ("), std::string::npos);
    EXPECT_FALSE(trave().Viste().RelazioneSuperata());
    ASSERT_TRUE(dunor().MNU_File_Stampa_Doc[1].Enabled());
    ui.answer_print_dialog({});
    dunor().MNU_File_Stampa_Doc[1].click();
    const fs::path pdf_relazione = doc() / "trave3 - Relazione.pdf";
    ASSERT_TRUE(fs::exists(pdf_relazione));
    EXPECT_EQ(rt::read_file(pdf_relazione).rfind("%PDF", 0), 0u);
    dunor().BarraStrum.click_button(30);
    EXPECT_FALSE(trave().RTBox.Visible());

    // The drawing, a zoom window, a pan, the zoom history.
    invia("Nascondi Controlli");
    invia("Disegno");
    EXPECT_TRUE(trave().Picture1.Visible());
    EXPECT_FALSE(trave().Picture1.ops().empty());
    const double w0 = trave().Picture1.scale_width(), l0 = trave().Picture1.scale_left();
    invia("Zoom Finestra");
    EXPECT_TRUE(Mouse.ZoomFinestraAttivo);
    auto& p1 = trave().Picture1;
    const float xa = static_cast<float>(l0 + w0 * 0.3), ya = static_cast<float>(p1.scale_top() + p1.scale_height() * 0.3);
    const float xb = static_cast<float>(l0 + w0 * 0.5), yb = static_cast<float>(p1.scale_top() + p1.scale_height() * 0.5);
    p1.mouse_down(platform::vbLeftButton, 0, xa, ya);
    p1.mouse_move(platform::vbLeftButton, 0, xb, yb);
    p1.mouse_up(platform::vbLeftButton, 0, xb, yb);
    EXPECT_FALSE(Mouse.ZoomFinestraAttivo);
    EXPECT_LT(p1.scale_width(), w0 * 0.5);
    EXPECT_FALSE(p1.ops().empty());
    const double wz = p1.scale_width(), lz = p1.scale_left();
    invia("Pan");
    EXPECT_TRUE(Mouse.PanAttivo);
    p1.mouse_down(platform::vbLeftButton, 0, xa, ya);
    p1.mouse_move(platform::vbLeftButton, 0, static_cast<float>(xa + 10), ya);
    p1.mouse_up(platform::vbLeftButton, 0, static_cast<float>(xa + 10), ya);
    EXPECT_NEAR(p1.scale_width(), wz, 1e-6);
    EXPECT_NE(p1.scale_left(), lz);
    Mouse.PanAttivo = false;
    invia("Zoom Precedente");
    EXPECT_NEAR(p1.scale_left(), lz, 1e-3);
    EXPECT_EQ(trave().Tag(), "");
    invia("Zoom Precedente");
    EXPECT_NEAR(p1.scale_width(), w0, 1e-3);
    EXPECT_EQ(trave().Viste().ZoomPicture1.livello, 0);
    // Nothing more saved: the drawing is replayed as it stands and the word stays in the tag.
    const std::size_t ops0 = p1.ops().size();
    invia("Zoom Precedente");
    EXPECT_NEAR(p1.scale_width(), w0, 1e-3);
    EXPECT_EQ(p1.ops().size(), ops0);
    EXPECT_EQ(trave().Viste().ZoomPicture1.livello, 0);
    EXPECT_EQ(trave().Tag(), "Zoom Precedente");

    // DXF twice: the same file, read back by the recovering reader.
    const std::string dati_prima = rt::read_file(progetto());
    invia("DXF");
    const fs::path dxf = doc() / "trave3.dxf";
    ASSERT_TRUE(fs::exists(dxf));
    const std::string dxf1 = rt::read_file(dxf);
    invia("DXF");
    EXPECT_EQ(rt::read_file(dxf), dxf1);
    const auto lettura = drawing_test::leggi_dxf(dxf);
    EXPECT_TRUE(lettura.ok) << lettura.errors;
    EXPECT_GT(lettura.entities.size(), 200u);

    // The printout: one page in "\Doc" while no printer was chosen.
    invia("Stampa Disegno");
    EXPECT_FALSE(trave().Viste().UltimaStampaTavola.empty());
    EXPECT_TRUE(fs::exists(trave().Viste().UltimaStampaTavola)) << trave().Viste().UltimaStampaTavola;

    // The project saved again is the first save, byte for byte: no pass changed the loads.
    ASSERT_TRUE(dunor().MNU_File_Salva_Click());
    EXPECT_EQ(rt::read_file(progetto()), primo);
    (void)dati_prima;
    invia("Nascondi Controlli");
    invia("Mostra Armatura");
    trave().BarraArmature.click_button(2);
    ASSERT_TRUE(fs::exists(file_arm()));
    const std::string arm = rt::read_file(file_arm());

    // Reopened, run, the ".arm" loaded: both save as they were.
    ui.answer_message(platform::vbNo);
    ui.answer_file_dialog(progetto().string());
    dunor().MNU_File_Apri.click();
    esegui();
    EXPECT_FALSE(trave().Viste().TavolaPronta());
    trave().BarraArmature.click_button(1);
    EXPECT_EQ(Armature.Ferri.NumFerriGruppo(1), n1 + 1);
    ASSERT_TRUE(dunor().MNU_File_Salva_Click());
    EXPECT_EQ(rt::read_file(progetto()), primo);
    trave().BarraArmature.click_button(2);
    EXPECT_EQ(rt::read_file(file_arm()), arm);
}

// Before "Aggiorna Calcoli" there is no sheet: the drawing words say so and draw nothing; a run
// that fails afterwards takes the sheet away.
TEST_F(VisteTraveTest, NoSheetBeforeTheRecheckAndNoneAfterAFailedRun) {
    scrivi_trave();
    esegui();
    const std::size_t prima = ui.messages().size();
    invia("DXF");
    ASSERT_EQ(ui.messages().size(), prima + 1);
    EXPECT_NE(ui.messages().back().text.find("Aggiorna Calcoli"), std::string::npos);
    EXPECT_FALSE(fs::exists(doc() / "Senza Nome_trc.dxf"));
    trave().BarraArmature.click_button(27);
    ASSERT_TRUE(trave().Viste().TavolaPronta());
    // A run that fails: nothing of the older one stands.
    dunor().BarraStrum.click_button(29);
    ASSERT_TRUE(trave().SSTab1.Visible());
    cella(0, 2, 2, "900000");
    dunor().BarraStrum.click_button(27);
    EXPECT_FALSE(trave().risultati().Riuscito);
    EXPECT_FALSE(trave().Viste().TavolaPronta());
    EXPECT_FALSE(trave().Viste().DiagrammiPronti());
    EXPECT_FALSE(pulsante(27).Enabled());
    EXPECT_TRUE(trave().Picture1.ops().empty());
}

// Every primitive of the picture within its scale (a pixel of slack for the line ends), texts
// with their width and height.
::testing::AssertionResult DentroLaFigura(platform::PictureBox& p) {
    const double k = p.scale_width() / p.width_pixels();
    const double x0 = p.scale_left() - k, x1 = p.scale_left() + p.scale_width() + k;
    const double y0 = p.scale_top() - k, y1 = p.scale_top() + p.scale_height() + k;
    const platform::Font prima = p.font();
    const auto dentro = [&](double x, double y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
    int n = 0;
    for (const platform::DrawOp& op : p.ops()) {
        ++n;
        bool ok = true;
        std::string cosa;
        if (const auto* l = std::get_if<platform::LineOp>(&op)) {
            ok = dentro(l->x1, l->y1) && dentro(l->x2, l->y2);
            cosa = "line " + std::to_string(l->x1) + "," + std::to_string(l->y1) + " - " + std::to_string(l->x2) +
                   "," + std::to_string(l->y2);
        } else if (const auto* b = std::get_if<platform::BoxOp>(&op)) {
            ok = dentro(b->x1, b->y1) && dentro(b->x2, b->y2);
            cosa = "box";
        } else if (const auto* t = std::get_if<platform::TextOp>(&op)) {
            p.set_font(t->state.font);
            ok = dentro(t->x, t->y) && dentro(t->x + p.text_width(t->text), t->y + p.text_height(t->text));
            cosa = "text \"" + t->text + "\" at " + std::to_string(t->x) + "," + std::to_string(t->y);
        } else if (const auto* c = std::get_if<platform::CircleOp>(&op)) {
            ok = dentro(c->x - c->radius, c->y) && dentro(c->x + c->radius, c->y);
            cosa = "circle";
        } else if (const auto* q = std::get_if<platform::PointOp>(&op)) {
            ok = dentro(q->x, q->y);
            cosa = "point";
        }
        if (!ok) {
            p.set_font(prima);
            return ::testing::AssertionFailure() << p.Name() << ": " << cosa << " outside (" << x0 << "," << y0
                                                 << ")-(" << x1 << "," << y1 << ")";
        }
    }
    p.set_font(prima);
    if (n == 0) return ::testing::AssertionFailure() << p.Name() << " holds no drawing";
    return ::testing::AssertionSuccess();
}

// The diagrams are laid out for the window as it is and again when it changes size: each
// picture inside the window, each view scaled to its picture, nothing drawn outside it; the
// report bitmaps (of fixed size) are not written again.
TEST_F(VisteTraveTest, TheDiagramsFitTheWindowAtEverySize) {
    scrivi_trave();
    esegui();
    // While a result is shown the main window keeps the size it had at the run, a run from the
    // toolbar too (a size never recorded would shrink it to nothing).
    const double W0 = dunor().Width(), H0 = dunor().Height();
    ASSERT_GT(W0, 0);
    dunor().resize(W0 / 2, H0 / 2);
    EXPECT_DOUBLE_EQ(dunor().Width(), W0);
    EXPECT_DOUBLE_EQ(dunor().Height(), H0);
    invia("Nascondi Controlli");
    invia("Mostra Diagrammi");
    const std::string bitmap = rt::read_file(img() / "Senza Nome_trc_DiagTag.bmp");
    struct Caso {
        double larghezza, altezza;  // of the window [twips]
    };
    for (const Caso c : {Caso{733 * 15.0, 520 * 15.0}, Caso{1900 * 15.0, 1150 * 15.0}, Caso{1024 * 15.0, 700 * 15.0}}) {
        trave().resize(c.larghezza, c.altezza);
        const double W = trave().client_width_twips(), H = trave().client_height_twips();
        for (platform::PictureBox* p : {&trave().Pic1, &trave().Pic2, &trave().Pic3}) {
            SCOPED_TRACE(p->Name() + " in a window of " + std::to_string(W / 15) + " x " + std::to_string(H / 15));
            EXPECT_GE(p->left_twips(), 0);
            EXPECT_GE(p->top_twips(), 0);
            EXPECT_LE(p->left_twips() + p->width_twips(), W);
            EXPECT_LE(p->top_twips() + p->height_twips(), H);
            EXPECT_TRUE(DentroLaFigura(*p));
        }
        // Each view's scale is its picture's: the shear picture ends at the window's bottom.
        EXPECT_NEAR(trave().Pic3.top_twips() + trave().Pic3.height_twips(), H, 15);
        EXPECT_NEAR(trave().Viste().ImpPic3.ScaleHeight,
                    trave().Viste().ImpPic3.ScaleWidth * trave().Pic3.height_pixels() / trave().Pic3.width_pixels(), 1e-6);
        EXPECT_NEAR(trave().Pic3.scale_height(), trave().Viste().ImpPic3.ScaleHeight, 1e-6);
        // The read-out reads the picture as it is now.
        const ImpostazioneDiagramma& m = trave().Viste().ImpPic2;
        const double x = (m.XAppoggiVista[1] + m.XAppoggiVista[2]) / 2;
        trave().Pic2.mouse_move(0, 0, static_cast<float>(x), static_cast<float>(-m.YAsse));
        EXPECT_NE(trave().Pic2.ToolTipText().find("M=0,0 ["), std::string::npos) << trave().Pic2.ToolTipText();
    }
    EXPECT_EQ(rt::read_file(img() / "Senza Nome_trc_DiagTag.bmp"), bitmap);
}

// After "Aggiorna Calcoli" the sheet and the report stand for the bars as they were then. A
// click that only selects a bar changes nothing; an edit takes the sheet away (the drawing words
// say why) and the report, still readable, is shown marked as not current until the next
// "Aggiorna Calcoli". A new run does the same to the report.
TEST_F(VisteTraveTest, AnEditOfTheBarsLeavesNoSheetOrReportLookingCurrent) {
    scrivi_trave();
    esegui();
    trave().BarraArmature.click_button(27);
    ASSERT_TRUE(trave().Viste().TavolaPronta());
    scegli_barra(1);
    ASSERT_EQ(Armature.FerroSel, 1);
    EXPECT_TRUE(trave().Viste().TavolaPronta()) << "a selection is no edit";
    EXPECT_FALSE(trave().Viste().RelazioneSuperata());

    // One more bar in the group, through the bar dialog.
    const int n1 = Armature.Ferri.NumFerriGruppo(1);
    ui.on_modal("frmFerriLong", [n1](platform::Form& d) {
        auto& dlg = dynamic_cast<FrmFerriLong&>(d);
        dlg.cmbNumFer.choose(std::to_string(n1 + 1));
        dlg.cmdOK.click();
    });
    trave().BarraArmature.click_button(3);
    ASSERT_EQ(Armature.Ferri.NumFerriGruppo(1), n1 + 1);
    EXPECT_FALSE(trave().Viste().TavolaPronta());
    EXPECT_TRUE(trave().Picture1.ops().empty());
    EXPECT_TRUE(trave().Viste().RelazioneSuperata());
    EXPECT_NE(barra().Panels(4).Text().find("Armature modificate"), std::string::npos) << barra().Panels(4).Text();
    for (const char* parola : {"Disegno", "DXF", "Stampa Disegno"}) {
        const std::size_t prima = ui.messages().size();
        invia(parola);
        ASSERT_EQ(ui.messages().size(), prima + 1) << parola;
        EXPECT_NE(ui.messages().back().text.find("Le armature sono state modificate"), std::string::npos)
            << ui.messages().back().text;
    }
    EXPECT_FALSE(fs::exists(doc() / "Senza Nome_trc.dxf"));
    EXPECT_TRUE(trave().Picture1.ops().empty());

    // The report, from the toolbar and from the menu: shown, tinted, its caption and a message.
    for (int via = 0; via < 2; ++via) {
        const std::size_t prima = ui.messages().size();
        if (via == 0)
            dunor().BarraStrum.click_button(30);
        else
            dunor().MNU_Vista_Relazione.click();
        ASSERT_TRUE(trave().RTBox.Visible()) << via;
        EXPECT_NE(trave().RTBox.Text().find("Armatura ("), std::string::npos);
        EXPECT_NE(dunor().Caption().find("NON AGGIORNATA"), std::string::npos) << dunor().Caption();
        EXPECT_NE(trave().RTBox.BackColor(), platform::vbWhite);
        ASSERT_EQ(ui.messages().size(), prima + 1) << via;
        EXPECT_NE(ui.messages().back().text.find("La relazione non è aggiornata"), std::string::npos);
        if (via == 0)
            dunor().BarraStrum.click_button(30);
        else
            dunor().MNU_Vista_Relazione.click();
    }

    // Printed from neither the File menu nor the toolbar's print menu: the message, no print
    // dialog, no page.
    const fs::path pdf = doc() / "Senza Nome_trc - Relazione.pdf";
    const auto stampa_rifiutata = [&](const char* quando) {
        for (int via = 0; via < 2; ++via) {
            SCOPED_TRACE(std::string(quando) + (via == 0 ? ", File menu" : ", toolbar"));
            const std::size_t prima = ui.messages().size(), dialoghi = ui.print_dialogs().size();
            if (via == 0)
                dunor().MNU_File_Stampa_Doc[1].click();
            else
                dunor().BarraStrum.click_button_menu(7, 1);
            ASSERT_EQ(ui.messages().size(), prima + 1);
            EXPECT_EQ(ui.messages().back().text,
                      "La relazione non è aggiornata: eseguire \"Aggiorna Calcoli\" prima di stamparla.");
            EXPECT_EQ(ui.messages().back().icon(), platform::vbExclamation);
            EXPECT_EQ(ui.print_dialogs().size(), dialoghi);
            EXPECT_FALSE(fs::exists(pdf));
        }
    };
    stampa_rifiutata("bars edited");

    // "Aggiorna Calcoli" again: the sheet and a current report, which prints.
    dunor().BarraStrum.click_button(29);
    if (!trave().PicArm6.Visible()) dunor().BarraStrum.click_button(29);
    trave().BarraArmature.click_button(27);
    EXPECT_TRUE(trave().Viste().TavolaPronta());
    EXPECT_FALSE(trave().Viste().RelazioneSuperata());
    const std::size_t prima = ui.messages().size();
    dunor().BarraStrum.click_button(30);
    EXPECT_EQ(ui.messages().size(), prima);
    EXPECT_EQ(dunor().Caption().find("NON AGGIORNATA"), std::string::npos) << dunor().Caption();
    EXPECT_EQ(trave().RTBox.BackColor(), platform::vbWhite);
    ui.answer_print_dialog({});
    dunor().MNU_File_Stampa_Doc[1].click();
    EXPECT_EQ(ui.messages().size(), prima);
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(rt::read_file(pdf).rfind("%PDF", 0), 0u);
    fs::remove(pdf);
    dunor().BarraStrum.click_button(30);

    // A new run: no sheet, and no report until "Aggiorna Calcoli" (the older one is neither
    // shown nor printed: the print button is off, the report's print commands greyed, with
    // nothing to print). The bars edited above are dropped when the run asks about them.
    ui.answer_message(platform::vbNo);
    esegui();
    EXPECT_FALSE(trave().Viste().TavolaPronta());
    EXPECT_TRUE(trave().Viste().RelazioneSuperata());
    EXPECT_EQ(Percorsi.FileRelazione, "");
    EXPECT_FALSE(dunor().BarraStrum.Buttons(7).Enabled());
    EXPECT_FALSE(dunor().MNU_File_Stampa_Doc[1].Enabled());
    EXPECT_FALSE(dunor().BarraStrum.Buttons(7).ButtonMenus(1).Enabled());
    EXPECT_FALSE(fs::exists(pdf));
}

// Bars edited in the editor live in the ".arm" alone. Every way of closing the window or of
// dropping its bars asks once, after the project's own question, whether to save them, and
// does what the answer says; bars as the run laid them out, or as the ".arm" gave or took
// them, are not asked about.
TEST_F(VisteTraveTest, EditedBarsAreNeverDroppedUnasked) {
    scrivi_trave();
    ui.answer_file_dialog(progetto().string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    const fs::path arm = lavori() / "trave3.arm";
    const std::string domanda = "Salvare le modifiche all'armatura?";
    const std::string domanda_progetto = "Salvare le modifiche in: trave3.trc";
    // The answers the user gives, in order: No to the project's question when it comes, then
    // `risposta` to the bars' one. The questions asked since `da`.
    const auto rispondi = [&](bool progetto, int risposta) {
        if (progetto) ui.answer_message(platform::vbNo);
        ui.answer_message(risposta);
    };
    struct Via {
        const char* nome;
        std::function<void()> chiudi;
        bool domanda_progetto;  // the project's question comes first, whenever it was changed
    };
    const std::vector<Via> vie = {
        {"File > Esci", [&] { dunor().MNU_File_Uscita.click(); }, true},
        {"close box", [&] { dunor().close(); }, true},
        {"Nuovo", [&] { dunor().BarraStrum.click_button(1); }, true},
        {"Apri", [&] { ui.answer_file_dialog(progetto().string()); dunor().MNU_File_Apri.click(); }, true},
        {"another module", [&] { dunor().BarraModuli.click_button(kModuloSezioni); }, true},
        {"Chiudi Modulo", [&] { dunor().MNU_File_ChiudiMod.click(); }, true},
    };

    // Annulla, by every way: the program, the window, its bars and the project as they were.
    casella(1, "4");  // the project changed too (the cover): its question comes first
    esegui();
    const double x_mossa = trascina_barra();
    const int mossa = Armature.NumFerri;
    ASSERT_TRUE(Modulo.DatiModificati);
    TraveCon* finestra = &trave();
    const std::string titolo = trave().Caption();
    const std::string dati = rt::read_file(progetto());
    for (const Via& v : vie) {
        SCOPED_TRACE(v.nome);
        const std::size_t da = ui.messages().size();
        rispondi(v.domanda_progetto, platform::vbCancel);
        v.chiudi();
        const std::vector<std::string> attese =
            v.domanda_progetto ? std::vector<std::string>{domanda_progetto, domanda} : std::vector<std::string>{domanda};
        EXPECT_EQ(domande_da(da), attese);
        const platform::MessageBoxRequest& m = ui.messages().back();
        EXPECT_EQ(m.title, titolo);
        EXPECT_EQ(m.button_set(), platform::vbYesNoCancel);
        EXPECT_EQ(m.icon(), platform::vbQuestion);
        ASSERT_TRUE(dunor().loaded());
        ASSERT_TRUE(Modulo.ModuloAperto);
        ASSERT_EQ(Modulo.FormModulo, finestra);
        EXPECT_EQ(Modulo.IndiceModulo, kModuloTraveContinua);
        EXPECT_TRUE(dunor().MNU_Struttura[kModuloTraveContinua].Checked());
        EXPECT_NE(dunor().BarraModuli.Buttons(kModuloSezioni).Value(), platform::tbrPressed);
        ASSERT_TRUE(trave().Armatura().ArmaturaPronta());
        EXPECT_EQ(Armature.Ferri.XVertice(mossa, 1), x_mossa);
        EXPECT_TRUE(Modulo.DatiModificati);
        EXPECT_EQ(trave().TXT_Dati[1].Text(), "4");
        EXPECT_FALSE(fs::exists(arm));
        EXPECT_EQ(rt::read_file(progetto()), dati);
    }

    // The project opened again and run (no bars to ask about).
    const auto riapri = [&] {
        if (Modulo.ModuloAperto && Modulo.DatiModificati) ui.answer_message(platform::vbNo);
        ui.answer_file_dialog(progetto().string());
        dunor().MNU_File_Apri.click();
        ASSERT_EQ(Modulo.IndiceModulo, kModuloTraveContinua);
        esegui();
    };
    // No: the window goes (for "Nuovo" its bars), nothing is written.
    for (std::size_t k = 2; k < vie.size(); ++k) {
        const Via& v = vie[k];
        SCOPED_TRACE(v.nome);
        if (k > 2) riapri();
        finestra = &trave();
        trascina_barra();
        const std::size_t da = ui.messages().size();
        const bool progetto = v.domanda_progetto && Modulo.DatiModificati;
        rispondi(progetto, platform::vbNo);
        v.chiudi();
        const std::vector<std::string> attese =
            progetto ? std::vector<std::string>{domanda_progetto, domanda} : std::vector<std::string>{domanda};
        EXPECT_EQ(domande_da(da), attese);
        if (k == 2) {
            EXPECT_EQ(Modulo.FormModulo, finestra);
            EXPECT_FALSE(trave().Armatura().ArmaturaPronta());
        } else {
            EXPECT_NE(Modulo.FormModulo, finestra);
        }
        EXPECT_FALSE(fs::exists(arm));
    }

    // Bars as the run laid them out, only selected and pointed at with the mouse, the window
    // resized, are not asked about.
    riapri();
    scegli_barra(1);
    muovi(Armature.Ferri.XVertice(1, 1) + 30, Armature.Ferri.YVertice(1, 1) + 40);
    trave().resize(trave().Width() * 0.8, trave().Height() * 0.8);
    std::size_t da = ui.messages().size();
    dunor().BarraStrum.click_button(1);
    EXPECT_EQ(domande_da(da), std::vector<std::string>{});
    EXPECT_FALSE(trave().Armatura().ArmaturaPronta());

    // Sì: the ".arm" is what the editor's own save writes, and loading it gives the edited bars.
    riapri();
    const double x_salvata = trascina_barra();
    da = ui.messages().size();
    rispondi(false, platform::vbYes);
    dunor().BarraStrum.click_button(1);
    EXPECT_EQ(domande_da(da), std::vector<std::string>{domanda});
    ASSERT_TRUE(fs::exists(arm));
    const std::string salvata = rt::read_file(arm);
    EXPECT_FALSE(trave().Armatura().ArmaturaPronta());
    riapri();
    trave().BarraArmature.click_button(1);
    EXPECT_EQ(Armature.Ferri.XVertice(mossa, 1), x_salvata);
    trave().BarraArmature.click_button(2);
    EXPECT_EQ(rt::read_file(arm), salvata);
    // Loaded and saved again: nothing to ask.
    da = ui.messages().size();
    dunor().BarraStrum.click_button(1);
    EXPECT_EQ(domande_da(da), std::vector<std::string>{});

    // A save that fails keeps the program and the bars; once it can write, Esci saves and ends.
    riapri();
    const double x_esci = trascina_barra();
    fs::remove(arm);
    fs::create_directory(arm);
    rispondi(Modulo.DatiModificati, platform::vbYes);
    dunor().MNU_File_Uscita.click();
    ASSERT_TRUE(dunor().loaded());
    ASSERT_TRUE(Modulo.ModuloAperto);
    EXPECT_EQ(Armature.Ferri.XVertice(mossa, 1), x_esci);
    EXPECT_NE(ui.messages().back().text.find("trave3.arm"), std::string::npos) << ui.messages().back().text;
    fs::remove(arm);
    rispondi(Modulo.DatiModificati, platform::vbYes);
    dunor().MNU_File_Uscita.click();
    EXPECT_FALSE(dunor().loaded());
    ASSERT_TRUE(fs::exists(arm));
    Armature.NumFerri = 0;
    ASSERT_TRUE(CaricaArmaturaTrave(arm).caricato);
    EXPECT_EQ(Armature.Ferri.XVertice(mossa, 1), x_esci);
    ui.verify_script_used();
}

// A new run lays the bars out again from the design. Bars edited and not saved to the ".arm"
// are asked about first, once, by each way of starting a run: Annulla runs nothing and leaves
// the bars, the report and its marks as they were; a save that fails runs nothing either; Sì
// writes the ".arm" as the editor's own button does, then runs; No runs and the design's bars
// take the place of the edited ones. Bars as the run laid them out or as the ".arm" gave them
// are not asked about.
TEST_F(VisteTraveTest, ANewRunNeverReplacesEditedBarsUnasked) {
    scrivi_trave();
    ui.answer_file_dialog(progetto().string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    const fs::path arm = lavori() / "trave3.arm";
    const fs::path diagramma = img() / "trave3_DiagMom.bmp";  // written again by every run
    const std::vector<std::string> domanda = {"Salvare le modifiche all'armatura?"};
    struct Via {
        const char* nome;
        std::function<void()> esegui;
    };
    const std::vector<Via> vie = {
        // The run button, with the input shown as the user shows it (the button is disabled
        // over the bars).
        {"run button",
         [&] {
             if (!dunor().cmdElabora.Enabled()) dunor().BarraStrum.click_button(29);
             dunor().cmdElabora.click();
         }},
        {"toolbar button 27", [&] { dunor().BarraStrum.click_button(27); }},
    };
    // One run by way v, `risposta` given to a question if one comes; the questions asked and
    // whether the run took place.
    const auto avvia = [&](const Via& v, std::optional<int> risposta) {
        std::error_code ec;
        fs::remove(diagramma, ec);
        const std::size_t da = ui.messages().size();
        if (risposta) ui.answer_message(*risposta);
        v.esegui();
        return std::make_pair(domande_da(da), fs::exists(diagramma));
    };

    // Nothing edited: no question, the run as ever.
    esegui();
    // The design's layout, by what a drag changes: the count and the last bar's place.
    const int progettati = Armature.NumFerri;
    const double x_progettata = Armature.Ferri.XVertice(progettati, 1);
    const auto progettate = [&] {
        return Armature.NumFerri == progettati && Armature.Ferri.XVertice(progettati, 1) == x_progettata;
    };
    for (const Via& v : vie) {
        SCOPED_TRACE(v.nome);
        const auto [chieste, eseguito] = avvia(v, std::nullopt);
        EXPECT_EQ(chieste, std::vector<std::string>{});
        EXPECT_TRUE(eseguito);
        EXPECT_TRUE(progettate()) << "not the design's bars";
    }

    // The sheet and report of "Aggiorna Calcoli", then a bar dragged: the report is marked as not
    // current, the sheet gone.
    trave().BarraArmature.click_button(27);
    ASSERT_TRUE(trave().Viste().TavolaPronta());
    const int mossa = Armature.NumFerri;
    const double x_mossa = trascina_barra();
    ASSERT_TRUE(trave().Viste().RelazioneSuperata());
    const std::string modificate = ImprontaArmature(Armature);
    const std::string relazione = trave().RTBox.Text();
    const std::string stato = barra().Panels(4).Text();
    ASSERT_NE(stato.find("Armature modificate"), std::string::npos) << stato;
    const bool dati_modificati = Modulo.DatiModificati;
    const auto nulla_cambiato = [&] {
        ASSERT_TRUE(trave().Armatura().ArmaturaPronta());
        EXPECT_TRUE(ImprontaArmature(Armature) == modificate) << "not the edited bars";
        EXPECT_EQ(Armature.Ferri.XVertice(mossa, 1), x_mossa);
        EXPECT_TRUE(trave().risultati().Riuscito);
        EXPECT_FALSE(trave().Viste().TavolaPronta());
        EXPECT_TRUE(trave().Viste().RelazioneSuperata());
        EXPECT_EQ(trave().RTBox.Text(), relazione);
        EXPECT_EQ(barra().Panels(4).Text(), stato);
        EXPECT_EQ(Modulo.DatiModificati, dati_modificati);
    };

    // Annulla, by each way: the box of the closes, then no run and nothing changed.
    for (const Via& v : vie) {
        SCOPED_TRACE(v.nome);
        const auto [chieste, eseguito] = avvia(v, platform::vbCancel);
        EXPECT_EQ(chieste, domanda);
        const platform::MessageBoxRequest& m = ui.messages().back();
        EXPECT_EQ(m.title, trave().Caption());
        EXPECT_EQ(m.button_set(), platform::vbYesNoCancel);
        EXPECT_EQ(m.icon(), platform::vbQuestion);
        EXPECT_FALSE(eseguito);
        nulla_cambiato();
        EXPECT_FALSE(fs::exists(arm));
    }

    // Sì with a ".arm" that cannot be written (a folder in its place): its message, no run.
    fs::create_directory(arm);
    {
        const auto [chieste, eseguito] = avvia(vie[1], platform::vbYes);
        EXPECT_EQ(chieste, domanda);
        EXPECT_NE(ui.messages().back().text.find("trave3.arm"), std::string::npos) << ui.messages().back().text;
        EXPECT_FALSE(eseguito);
        nulla_cambiato();
    }
    fs::remove(arm);

    // Sì: the ".arm" written, then the run with the design's bars (the report not current).
    {
        const auto [chieste, eseguito] = avvia(vie[0], platform::vbYes);
        EXPECT_EQ(chieste, domanda);
        EXPECT_TRUE(eseguito);
        EXPECT_TRUE(progettate()) << "not the design's bars";
        EXPECT_TRUE(trave().Viste().RelazioneSuperata());
    }
    ASSERT_TRUE(fs::exists(arm));
    const std::string salvata = rt::read_file(arm);
    // The ".arm" gives the dragged bar back, and the editor's own save writes it byte for byte.
    trave().BarraArmature.click_button(1);
    EXPECT_EQ(Armature.Ferri.XVertice(mossa, 1), x_mossa);
    trave().BarraArmature.click_button(2);
    EXPECT_EQ(rt::read_file(arm), salvata);
    // Bars as the ".arm" gave them: no question, the run lays them out again.
    {
        const auto [chieste, eseguito] = avvia(vie[1], std::nullopt);
        EXPECT_EQ(chieste, std::vector<std::string>{});
        EXPECT_TRUE(eseguito);
        EXPECT_TRUE(progettate()) << "not the design's bars";
    }

    // No: the run, the design's bars in place of the edited ones, the ".arm" as it was.
    for (const Via& v : vie) {
        SCOPED_TRACE(v.nome);
        trascina_barra();
        const auto [chieste, eseguito] = avvia(v, platform::vbNo);
        EXPECT_EQ(chieste, domanda);
        EXPECT_TRUE(eseguito);
        EXPECT_TRUE(progettate()) << "not the design's bars";
        EXPECT_EQ(rt::read_file(arm), salvata);
    }
    ui.verify_script_used();
}

// The first run of the session and a second one of the same input; then a block the user
// places after each. The labels the editor places after a run are measured in the editor's
// font whatever scale the picture had before it: before the first run it has none of its own.
TEST_F(VisteTraveTest, ASecondRunGivesTheNumbersOfTheFirst) {
    scrivi_trave();
    esegui();
    const RisultatiTrave r1 = trave().risultati();
    StatoArmature a1 = Armature;
    const std::string impronta1 = ImprontaArmature(Armature);
    const int j1 = aggiungi_blocco();
    ASSERT_EQ(j1, a1.NumStaffe + 1);
    // Its label centred over it, as wide as the picture shows the text at the drawing's scale.
    const StaffeTab& s = Armature.Staffe;
    const double larghezza = trave().PicArm6.text_width("00 f8/00\"");
    EXPECT_NEAR(s.XEtichettaBlocco(j1) + larghezza / 2, s.XVerticeBlocco(j1, 1) + s.Lbloc(j1) / 2, 1e-9);
    StatoArmature b1 = Armature;

    // The bars edited: the run asks to save them first; No lays them out again from the design.
    ui.answer_message(platform::vbNo);
    esegui();
    EXPECT_EQ(DifferenzaRisultati(r1, trave().risultati()), "");
    EXPECT_EQ(DifferenzaArmature(a1, Armature), "");
    EXPECT_TRUE(ImprontaArmature(Armature) == impronta1);
    const int j2 = aggiungi_blocco();
    ASSERT_EQ(j2, j1);
    EXPECT_EQ(DifferenzaArmature(b1, Armature), "");
}

// The ".arm" holds each double in 15 significant digits (single values in 7): the bars loaded
// are those saved to that precision, and every whole number and text as it was.
TEST_F(VisteTraveTest, TheBarsLoadedAreTheBarsSavedToTheFilesDigits) {
    scrivi_trave();
    ui.answer_file_dialog(progetto().string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    esegui();
    StatoArmature salvate = Armature;
    trave().BarraArmature.click_button(2);
    ASSERT_TRUE(fs::exists(file_arm()));
    trave().BarraArmature.click_button(1);
    EXPECT_EQ(DifferenzaArmature(salvate, Armature, 5e-14), "");
    EXPECT_FALSE(trave().Armatura().ArmatureDaSalvare());
}

}  // namespace
}  // namespace dunor::testing
