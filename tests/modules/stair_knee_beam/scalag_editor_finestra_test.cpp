// The stair's bar editor as the user works it, headless, through the window's own events: kinds
// pressed on the three palettes and dropped on the next move over the editor (refused where they
// do not belong), a bar picked and dragged by the snapped amount with snap 5 and 2,5 and with
// ortho, nudged by the keys and deleted, the popups of a bar and of a block and their words, the
// toolbar's words on each kind, the bars saved, deleted, loaded and checked again after a drag,
// and a save that cannot be written.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "dialogs/frm_ferri_staf.h"
#include "platform/ui/menu.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "tests/modules/stair_knee_beam/scalag_prova.h"

namespace dunor::testing {
namespace {

// The nearest multiple of p (no half steps are used here), worked apart from the editor's snap.
double vicino(double v, double p) { return std::round(v / p) * p; }

class EditorScalaG : public FinestraScalaG {
protected:
    void esegui() {
        apri();
        scrivi(kSgLuceSbalzoSx, "100", 1);
        scrivi(kSgLuceSbalzoDx, "80", 1);
        if (dunor().Check_InsArmature.Value() != platform::vbChecked) dunor().Check_InsArmature.click();
        ASSERT_TRUE(salva("editor.scg"));
        dunor().BarraStrum.click_button(27);
        ASSERT_TRUE(w().Risultati.riuscito) << w().Risultati.messaggio;
        w().Invia("Mostra Armatura");
        ASSERT_TRUE(p().Visibile());
        ASSERT_NE(w().Editore(), nullptr);
    }
    PaginaArmaturaSG& p() { return w().PaginaArmatura; }
    double O(int k) { return p().Telaio.OrigineArm[static_cast<std::size_t>(k)]; }
    // A level within the knee beam's depth on the view.
    double quota() { return p().Telaio.YOrigineArm - p().Telaio.MargineDis - 30; }
    void svuota() {
        const int b = Armature.NumFerri > 0 && Armature.NumStaffe > 0 ? 24 : Armature.NumFerri > 0 ? 23 : 22;
        ui.answer_message(platform::vbYes);
        w().BarraArmature.click_button(b);
        ASSERT_EQ(Armature.NumFerri + Armature.NumStaffe, 0);
    }
    void annulla_ferro() {
        ui.on_modal("frmFerriLong", [](platform::Form& d) { d.control<platform::CommandButton>("cmdAnnulla").click(); });
    }
    void ok_staffe() {
        ui.on_modal("frmFerriStaf", [](platform::Form& d) { d.control<platform::CommandButton>("cmdOK").click(); });
    }
    // The pointer over the editor at (x, Y) of the view (Y upwards).
    void vai(double x, double Y, int bottone = 0) {
        p().PicArm6.mouse_move(bottone, 0, static_cast<float>(x), static_cast<float>(-Y));
    }
    void premi(double x, double Y, int bottone = platform::vbLeftButton) {
        vai(x, Y);
        p().PicArm6.mouse_down(bottone, 0, static_cast<float>(x), static_cast<float>(-Y));
    }
    void rilascia(double x, double Y, int bottone = platform::vbLeftButton) {
        p().PicArm6.mouse_up(bottone, 0, static_cast<float>(x), static_cast<float>(-Y));
    }
    void clic(double x, double Y) {
        vai(x, Y);
        p().PicArm6.click_at(static_cast<float>(x), static_cast<float>(-Y));
    }
    // A press on palette k's button at (xt, yt) twips from its corner.
    void palette(int k, double xt, double yt) {
        platform::Toolbar& t = k == 1 ? p().Toolbar1 : k == 2 ? p().Toolbar2 : p().Toolbar3;
        t.mouse_down(platform::vbLeftButton, 0, static_cast<float>(xt / t.event_unit_twips_x()),
                     static_cast<float>(yt / t.event_unit_twips_y()));
    }
    // Toolbar1's cell of the n-th kind (1 … 10: two columns, five rows of 765 twips).
    void palette1(int n) { palette(1, (n % 2 == 1) ? 700 : 2200, 765 * ((n - 1) / 2) + 380); }
    int premuti() {
        int n = 0;
        for (platform::Toolbar* t : {&p().Toolbar1, &p().Toolbar2, &p().Toolbar3})
            for (int b = 1; b <= t->ButtonCount(); ++b) n += t->Buttons(b).Value() == platform::tbrPressed;
        return n;
    }
    std::string tipo(int i) { return rt::trim(Armature.Ferri.TipoFerro(i).str()); }
    // A top piece dropped over the left landing, its dialog closed by "Annulla": the one bar.
    int spezzone() {
        annulla_ferro();
        palette1(2);
        vai(O(1) + 60, quota());
        EXPECT_EQ(tipo(Armature.NumFerri), "app_inf");
        return Armature.NumFerri;
    }
    struct Posto {
        std::vector<double> x, y;
        double xf, yf, xp, yp;
    };
    Posto posto(int i) {
        const auto& f = Armature.Ferri;
        Posto q{{}, {}, f.XEtichettaFi(i), f.YEtichettaFi(i), f.XEtichettaPos(i), f.YEtichettaPos(i)};
        for (int v = 1; v <= f.NumVertici(i); ++v) q.x.push_back(f.XVertice(i, v)), q.y.push_back(f.YVertice(i, v));
        return q;
    }
    // Every vertex and both labels of bar i moved by (dx, dy) from q.
    void spostato(int i, const Posto& q, double dx, double dy) {
        const auto& f = Armature.Ferri;
        for (int v = 1; v <= f.NumVertici(i); ++v) {
            EXPECT_NEAR(f.XVertice(i, v), q.x[static_cast<std::size_t>(v - 1)] + dx, 1e-9) << "vertex " << v;
            EXPECT_NEAR(f.YVertice(i, v), q.y[static_cast<std::size_t>(v - 1)] + dy, 1e-9) << "vertex " << v;
        }
        EXPECT_NEAR(f.XEtichettaFi(i), q.xf + dx, 1e-9);
        EXPECT_NEAR(f.YEtichettaFi(i), q.yf + dy, 1e-9);
        EXPECT_NEAR(f.XEtichettaPos(i), q.xp + dx, 1e-9);
        EXPECT_NEAR(f.YEtichettaPos(i), q.yp + dy, 1e-9);
    }
};

TEST_F(EditorScalaG, EachPaletteDropsItsKindWhereItBelongs) {
    esegui();
    svuota();
    auto& barra = w().BarraArmature;
    // The delete buttons follow the tables at every redraw: nothing to delete, none usable.
    for (int b : {21, 22, 23, 24}) EXPECT_FALSE(barra.Buttons(b).Enabled()) << b;
    std::size_t aperti = ui.modal_shows().size();
    // A left hairpin over the span: nothing, no dialog, the button up again after the move.
    palette1(9);
    EXPECT_EQ(w().TipoPalette, "mol_sin");
    EXPECT_EQ(premuti(), 1);
    vai(O(1) + 270, quota());
    EXPECT_EQ(Armature.NumFerri, 0);
    EXPECT_EQ(ui.modal_shows().size(), aperti);
    EXPECT_EQ(premuti(), 0);
    EXPECT_TRUE(w().TipoPalette.empty());
    // The falling flight's bent bar is off for a rising flight: its press picks nothing.
    palette1(4);
    EXPECT_TRUE(w().TipoPalette.empty());
    // Over the left cantilever the hairpin is built and its dialog opens.
    palette1(9);
    annulla_ferro();
    vai(O(0) + 40, quota());
    ASSERT_EQ(Armature.NumFerri, 1);
    EXPECT_EQ(tipo(1), "mol_sin");
    EXPECT_EQ(ui.modal_shows().size(), ++aperti);
    EXPECT_TRUE(barra.Buttons(21).Enabled());
    EXPECT_TRUE(barra.Buttons(23).Enabled());
    EXPECT_FALSE(barra.Buttons(24).Enabled());
    // The side bar over the span.
    palette(2, 700, 260);
    annulla_ferro();
    vai(O(1) + 270, quota());
    ASSERT_EQ(Armature.NumFerri, 2);
    EXPECT_EQ(tipo(2), "dir_par");
    EXPECT_EQ(ui.modal_shows().size(), ++aperti);
    // The span's three blocks, then one block over the right cantilever; none of a cantilever's
    // over the span.
    palette(3, 1400, 260);
    ok_staffe();
    vai(O(1) + 270, quota());
    EXPECT_EQ(Armature.NumStaffe, 3);
    EXPECT_EQ(ui.modal_shows().size(), ++aperti);
    palette(3, 1400, 800);
    vai(O(1) + 270, quota());
    EXPECT_EQ(Armature.NumStaffe, 3);
    EXPECT_EQ(ui.modal_shows().size(), aperti);
    palette(3, 1400, 800);
    ok_staffe();
    vai(O(2) + 40, quota());
    EXPECT_EQ(Armature.NumStaffe, 4);
    EXPECT_EQ(rt::trim(Armature.Staffe.TipoBlocco(4).str()), "unico");
    EXPECT_EQ(ui.modal_shows().size(), ++aperti);
    // A click on a palette button takes the kind back before any move.
    palette1(1);
    p().Toolbar1.click_button(1);
    vai(O(1) + 60, quota());
    EXPECT_EQ(Armature.NumFerri, 2);
    // Every block of the table can be picked, the last one dropped too.
    for (int j = 1; j <= Armature.NumStaffe; ++j) {
        const auto& s = Armature.Staffe;
        double xc = 0, yc = 0;
        for (int v = 1; v <= 4; ++v) xc += s.XVerticeBlocco(j, v) / 4, yc += s.YVerticeBlocco(j, v) / 4;
        clic(xc, yc);
        EXPECT_EQ(Armature.TipoSelezione, "Staf") << j;
        EXPECT_EQ(Armature.StaffaSel, j);
    }
}

TEST_F(EditorScalaG, ABarDraggedBySnappedStepsAndAlongOneAxisWithOrtho) {
    esegui();
    svuota();
    const int i = spezzone();
    const auto& f = Armature.Ferri;
    // Snap 5 (the box ticked as the window opens): a press on the bar at a multiple of 5, released
    // 12.3 right and 3.1 up.
    ASSERT_EQ(w().chkSnap.Value(), platform::vbChecked);
    const double y = f.YVertice(i, 1);
    double x0 = vicino((f.XVertice(i, 1) + f.XVertice(i, 2)) / 2, 5);
    // Panel 7 lags one move: it shows the snapped place of the move before.
    vai(x0, vicino(y, 5));
    vai(x0 + 20, vicino(y, 5));
    EXPECT_EQ(TestoPannello(7), rt::format_number(x0, "0.0") + "; " + rt::format_number(-vicino(y, 5), "0.0"));
    Posto q = posto(i);
    premi(x0, y);
    ASSERT_EQ(Armature.TipoSelezione, "Long");
    ASSERT_EQ(Armature.FerroSel, i);
    vai(x0 + 12.3, y + 3.1, platform::vbLeftButton);
    // The panel above follows with its cursor line at the snapped abscissa.
    bool linea = false;
    for (const auto& op : p().PicArm5.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op))
            linea = linea || (l->x1 == x0 + 10 && l->x2 == x0 + 10 && l->y1 != l->y2);
    EXPECT_TRUE(linea);
    rilascia(x0 + 12.3, y + 3.1);
    spostato(i, q, 10, vicino(y + 3.1, 5) - vicino(y, 5));

    // Snap 2,5 typed into the box.
    w().txt_snap.SetFocus();
    w().txt_snap.SetSelStart(0);
    w().txt_snap.SetSelLength(static_cast<int>(w().txt_snap.Text().size()));
    w().txt_snap.type("2.5");
    EXPECT_EQ(w().txt_snap.Text(), "2,5");
    q = posto(i);
    x0 = vicino((f.XVertice(i, 1) + f.XVertice(i, 2)) / 2, 2.5);
    const double y1 = f.YVertice(i, 1);
    premi(x0, y1);
    vai(x0 + 6.1, y1 - 1.4, platform::vbLeftButton);
    rilascia(x0 + 6.1, y1 - 1.4);
    spostato(i, q, vicino(x0 + 6.1, 2.5) - vicino(x0, 2.5), vicino(y1 - 1.4, 2.5) - vicino(y1, 2.5));

    // Ortho from the status bar, the snap off: (10, 3) moves along x only, then (10, 30) along y
    // only with the abscissae back where they were.
    w().chkSnap.click();
    ASSERT_EQ(Mouse.StatoSnap, "SNAP OFF");
    dunor().StatusBar1.double_click_panel(6);
    ASSERT_EQ(TestoPannello(6), "ORTHO ON");
    q = posto(i);
    const double xa = (f.XVertice(i, 1) + f.XVertice(i, 2)) / 2, ya = f.YVertice(i, 1);
    premi(xa, ya);
    vai(xa + 10, ya + 3, platform::vbLeftButton);
    spostato(i, q, 10, 0);
    vai(xa + 10, ya + 30, platform::vbLeftButton);
    spostato(i, q, 0, 30);
    rilascia(xa + 10, ya + 30);
    dunor().StatusBar1.double_click_panel(6);
    ASSERT_EQ(TestoPannello(6), "ORTHO OFF");

    // A vertex fixed by a double click on vertex 1, then vertex 2 dragged: vertex 1 stays.
    q = posto(i);
    const double x1 = f.XVertice(i, 1), yv = f.YVertice(i, 1), x2 = f.XVertice(i, 2);
    vai(x1, yv);
    p().PicArm6.double_click_at(static_cast<float>(x1), static_cast<float>(-yv));
    ASSERT_EQ(w().Editore()->VerticeFisso, 1);
    premi(x2, yv);
    vai(x2 + 17, yv, platform::vbLeftButton);
    rilascia(x2 + 17, yv);
    EXPECT_DOUBLE_EQ(f.XVertice(i, 1), x1);
    EXPECT_DOUBLE_EQ(f.XVertice(i, 2), x2 + 17);
    EXPECT_EQ(w().TrattoSelezione, 1);
    // A single click clears it: the next drag moves the whole bar.
    clic((x1 + x2) / 2, yv);
    EXPECT_EQ(w().Editore()->VerticeFisso, 0);
    // A drag released past the beam's tip keeps the stretch and abscissa of the last release.
    const double xs = w().XSelezione;
    premi((x1 + x2) / 2, yv);
    const double fuori = O(2) + p().Telaio.LuceTratti[2] + 50;
    vai(fuori, yv, platform::vbLeftButton);
    rilascia(fuori, yv);
    EXPECT_EQ(w().TrattoSelezione, 1);
    EXPECT_EQ(w().XSelezione, xs);
}

TEST_F(EditorScalaG, KeysNudgeByTheSnapStepAndDeleteTakesTheBar) {
    esegui();
    svuota();
    const int i = spezzone();
    const auto& f = Armature.Ferri;
    clic((f.XVertice(i, 1) + f.XVertice(i, 2)) / 2, f.YVertice(i, 1));
    ASSERT_EQ(Armature.FerroSel, i);
    Posto q = posto(i);
    p().PicArm6.press_key(platform::vbKeyRight);
    spostato(i, q, 5, 0);  // the box's 5
    w().chkSnap.click();   // off: 1 cm
    q = posto(i);
    p().PicArm6.press_key(platform::vbKeyUp);
    spostato(i, q, 0, 1);
    p().PicArm6.press_key(platform::vbKeyLeft);
    spostato(i, q, -1, 1);
    p().PicArm6.press_key(platform::vbKeyDelete);
    EXPECT_EQ(Armature.NumFerri, 0);
    EXPECT_TRUE(Armature.TipoSelezione.empty());
    // An arrow with nothing selected only redraws.
    p().PicArm6.press_key(platform::vbKeyRight);
    EXPECT_EQ(Armature.NumFerri, 0);
}

TEST_F(EditorScalaG, PopupsAndToolbarWordsActOnTheirKind) {
    esegui();
    auto& f = Armature.Ferri;
    auto& s = Armature.Staffe;
    auto& barra = w().BarraArmature;
    // A straight bar: the last of them, the picker letting a later row win.
    int i = 0, k = 0;
    for (int r = 1; r <= Armature.NumFerri; ++r) {
        if (tipo(r).starts_with("app_")) i = r;
        if (tipo(r).starts_with("pie_")) k = r;
    }
    ASSERT_GT(i, 0);
    ASSERT_GT(k, 0);
    const double xm = (f.XVertice(i, 1) + f.XVertice(i, 2)) / 2, ym = f.YVertice(i, 1);
    const int n = f.NumFerriGruppo(i);
    ui.choose_popup_item("PU_Long_AumentaNum");
    premi(xm, ym, platform::vbRightButton);
    rilascia(xm, ym, platform::vbRightButton);
    ASSERT_FALSE(ui.popups().empty());
    EXPECT_EQ(ui.popups().back(), "PopUp_Long");
    EXPECT_EQ(Armature.FerroSel, i);
    EXPECT_EQ(f.NumFerriGruppo(i), n + 1);
    auto& principale = dunor();
    EXPECT_EQ(principale.control<platform::Menu>("PU_Long_AllineaRampa").Caption(), "Allinea orizzontalmente...");
    EXPECT_EQ(principale.control<platform::Menu>("PU_Long_AllineaAssiPil").Caption(), "Allinea verticalmente...");
    EXPECT_FALSE(principale.control<platform::Menu>("PU_Long_CentraAppog").Visible());
    EXPECT_FALSE(principale.control<platform::Menu>("PU_Long_Copia").Visible());
    // Moved off, then "Allinea verticalmente" from the popup: back on the support's face and knee.
    for (int v = 1; v <= 2; ++v) f.XVertice(i, v) += 11;
    ui.choose_popup_item("PU_Long_AllineaAssiPil");
    premi(xm + 11, ym, platform::vbRightButton);
    rilascia(xm + 11, ym, platform::vbRightButton);
    const auto& t = p().Telaio;
    const bool sinistra = xm < O(1) + 270;
    if (sinistra) {
        EXPECT_NEAR(f.XVertice(i, 1), O(1) - t.SporgenzaSx + t.Copriferro, 1e-9);
    } else {
        EXPECT_NEAR(f.XVertice(i, 2), O(1) + t.LuceTratti[1] + t.SporgenzaDx - t.Copriferro, 1e-9);
    }
    // A bent bar's popup aligns "alla rampa".
    ui.choose_popup_item("PU_Long_DiminuisceFi");
    const int fi = f.Diametro(k);
    const double xk = (f.XVertice(k, 2) + f.XVertice(k, 3)) / 2;
    const double yk = f.YVertice(k, 2) + (f.YVertice(k, 3) - f.YVertice(k, 2)) * (xk - f.XVertice(k, 2)) /
                                              (f.XVertice(k, 3) - f.XVertice(k, 2));
    premi(xk, yk, platform::vbRightButton);
    rilascia(xk, yk, platform::vbRightButton);
    ASSERT_EQ(Armature.FerroSel, k);
    EXPECT_EQ(principale.control<platform::Menu>("PU_Long_AllineaRampa").Caption(), "Allinea alla rampa...");
    EXPECT_EQ(f.Diametro(k), fi - 2);

    // A block: the right cantilever's, the last one; its popup and the toolbar's pitch words.
    const int j = Armature.NumStaffe;
    const double xb = (s.XVerticeBlocco(j, 1) + s.XVerticeBlocco(j, 2)) / 2;
    const double yb = (s.YVerticeBlocco(j, 1) + s.YVerticeBlocco(j, 3)) / 2;
    const double passo = s.PasBloc(j);
    ui.choose_popup_item("PU_Staf_AumentaPasso");
    premi(xb, yb, platform::vbRightButton);
    rilascia(xb, yb, platform::vbRightButton);
    EXPECT_EQ(ui.popups().back(), "PopUp_Staffe");
    ASSERT_EQ(Armature.StaffaSel, j);
    EXPECT_DOUBLE_EQ(s.PasBloc(j), passo + 1);
    EXPECT_TRUE(barra.Buttons(18).Enabled());
    EXPECT_FALSE(barra.Buttons(12).Enabled()) << "a bar's word with a block selected";
    barra.click_button(19);
    barra.click_button(19);
    EXPECT_DOUBLE_EQ(s.PasBloc(j), passo - 1);
    // Button 9 stretches it between the right column's face and the cantilever's cover.
    barra.click_button(9);
    EXPECT_NEAR(s.XVerticeBlocco(j, 1), O(2) + t.LarghezzaPilastroDx / 2, 1e-9);
    EXPECT_NEAR(s.XVerticeBlocco(j, 2), O(2) + t.LuceTratti[2] - t.Copriferro, 1e-9);
    // Button 21 deletes the selection once; the second press finds nothing.
    const int nb = Armature.NumStaffe, nf = Armature.NumFerri;
    barra.click_button(21);
    EXPECT_EQ(Armature.NumStaffe, nb - 1);
    barra.click_button(21);
    EXPECT_EQ(Armature.NumStaffe, nb - 1);
    EXPECT_EQ(Armature.NumFerri, nf);
}

TEST_F(EditorScalaG, ADraggedBarSavedDeletedLoadedAndCheckedAgain) {
    esegui();
    svuota();
    const int i = spezzone();
    const auto& f = Armature.Ferri;
    const double xm = vicino((f.XVertice(i, 1) + f.XVertice(i, 2)) / 2, 5), ym = f.YVertice(i, 1);
    premi(xm, ym);
    vai(xm + 20, ym, platform::vbLeftButton);
    rilascia(xm + 20, ym);
    const Posto q = posto(i);
    auto& barra = w().BarraArmature;
    const auto arm = lavori() / "editor.arm";
    std::filesystem::remove(arm);
    barra.click_button(2);
    ASSERT_TRUE(std::filesystem::exists(arm));
    svuota();
    barra.click_button(1);
    ASSERT_EQ(Armature.NumFerri, 1);
    spostato(i, q, 0, 0);
    barra.click_button(27);
    EXPECT_TRUE(w().Riesame.has_value());
    EXPECT_TRUE(w().TavolaCorrente());
    // Dragged again, the sheet no longer shows the bars.
    premi(xm + 20, ym);
    vai(xm + 40, ym, platform::vbLeftButton);
    rilascia(xm + 40, ym);
    EXPECT_FALSE(w().TavolaCorrente());

    // A file that cannot be written: the writer's message, the status line, nothing else changed.
    const std::string prima = byte(arm);
    std::filesystem::remove(arm);
    std::filesystem::create_directory(arm);  // the rename onto it fails, as on a read-only folder
    const std::size_t m = messaggi().size();
    Modulo.DatiModificati = true;
    const Posto q2 = posto(i);
    EXPECT_FALSE(w().SalvaArmatura());
    EXPECT_EQ(messaggi().size(), m + 1);
    EXPECT_EQ(TestoPannello(4), "Il file di armatura non è stato salvato.");
    EXPECT_TRUE(Modulo.DatiModificati);
    EXPECT_TRUE(std::filesystem::is_directory(arm));
    spostato(i, q2, 0, 0);
    std::filesystem::remove(arm);
    EXPECT_FALSE(prima.empty());
    // With the project saved, saving the bars leaves nothing to ask at the close.
    Modulo.DatiModificati = false;
    barra.click_button(2);
    EXPECT_FALSE(Modulo.DatiModificati);
    const std::size_t m2 = messaggi().size();
    dunor().MNU_File_ChiudiMod.click();
    EXPECT_EQ(messaggi().size(), m2);
    EXPECT_EQ(Modulo.FormModulo, nullptr);
}

// Bars edited after the run and not saved: the close asks with the words and the buttons of the
// other bar editors; Annulla keeps the window and the bars, No closes without writing them. The
// bars as the run left them ask nothing.
TEST_F(EditorScalaG, BarreModificateChiestoDiSalvarleAllaChiusura) {
    esegui();
    EXPECT_FALSE(w().ArmatureDaSalvare());
    // "Aggiorna Calcoli" draws the sheet, which brings the labels up to date: no edit of the user's.
    w().BarraArmature.click_button(27);
    ASSERT_TRUE(w().TavolaCorrente());
    EXPECT_FALSE(w().ArmatureDaSalvare());
    Armature.TipoSelezione = "Long";
    Armature.FerroSel = 1;
    const double fi = Armature.Ferri.Diametro(1);
    w().Invia("Long_AumentaFi");
    ASSERT_GT(Armature.Ferri.Diametro(1), fi);
    EXPECT_TRUE(w().ArmatureDaSalvare());
    const auto arm = lavori() / "editor.arm";
    std::filesystem::remove(arm);
    Modulo.DatiModificati = false;
    const std::size_t n = ui.messages().size();
    ui.answer_message(platform::vbCancel);
    dunor().MNU_File_ChiudiMod.click();
    ASSERT_EQ(ui.messages().size(), n + 1);
    EXPECT_EQ(ui.messages().back().text, "Salvare le modifiche all'armatura?");
    EXPECT_EQ(ui.messages().back().button_set(), platform::vbYesNoCancel);
    EXPECT_EQ(ui.messages().back().title, w().Caption());
    ASSERT_NE(dynamic_cast<ScalaG*>(Modulo.FormModulo), nullptr);
    EXPECT_GT(Armature.Ferri.Diametro(1), fi);
    ui.answer_message(platform::vbNo);
    dunor().MNU_File_ChiudiMod.click();
    EXPECT_EQ(Modulo.FormModulo, nullptr);
    EXPECT_FALSE(std::filesystem::exists(arm));
}

// A block's side dragged past its other side (vertex 1 fixed by a double click) used to leave a
// block of negative length, counted as fewer than no stirrups; it stops on the fixed side.
TEST_F(EditorScalaG, ABlockSideStopsOnTheFixedOne) {
    esegui();
    const auto& s = Armature.Staffe;
    const int j = Armature.NumStaffe;  // the right cantilever's
    const double x1 = s.XVerticeBlocco(j, 1), y1 = s.YVerticeBlocco(j, 1), x2 = s.XVerticeBlocco(j, 2);
    vai(x1, y1);
    p().PicArm6.double_click_at(static_cast<float>(x1), static_cast<float>(-y1));
    ASSERT_EQ(Armature.StaffaSel, j);
    ASSERT_EQ(w().Editore()->VerticeFisso, 1);
    premi(x2, y1);
    vai(x2 - 300, y1, platform::vbLeftButton);
    rilascia(x2 - 300, y1);
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(j, 2), x1);
    EXPECT_DOUBLE_EQ(s.XVerticeBlocco(j, 4), x1);
    EXPECT_DOUBLE_EQ(s.Lbloc(j), 0);
    EXPECT_TRUE(s.TestoBlocco(j).str().starts_with("1 ")) << s.TestoBlocco(j).str();
}

// Every item of the two popups reaches its word: chosen on a fresh selection of a straight bar or
// of the right cantilever's block, each changes what its word changes (the dialogs' items open
// their dialog).
TEST_F(EditorScalaG, EveryPopupItemDoesItsWord) {
    esegui();
    auto& f = Armature.Ferri;
    auto& s = Armature.Staffe;
    const auto& t = p().Telaio;
    int i = 0;
    for (int r = 1; r <= Armature.NumFerri; ++r)
        if (tipo(r).starts_with("app_")) i = r;
    ASSERT_GT(i, 0);
    const int j = Armature.NumStaffe;
    const double xm = (f.XVertice(i, 1) + f.XVertice(i, 2)) / 2, ym = f.YVertice(i, 1);
    const double xb = (s.XVerticeBlocco(j, 1) + s.XVerticeBlocco(j, 2)) / 2;
    const double yb = (s.YVerticeBlocco(j, 1) + s.YVerticeBlocco(j, 3)) / 2;
    const double yT = t.YOrigineArm - t.MargineDis - t.Copriferro;
    f.Diametro(i) = 14, f.NumFerriGruppo(i) = 3, s.FiBloc(j) = 10, s.PasBloc(j) = 15;
    f.YVertice(i, 2) += 4;  // so that squaring it shows
    struct Caso {
        const char* voce;
        bool blocco;
        std::function<bool()> fatto;
    };
    const int nf = Armature.NumFerri, nb = Armature.NumStaffe;
    const std::size_t dialoghi = ui.modal_shows().size();
    const Caso casi[] = {
        {"PU_Long_AumentaFi", false, [&] { return f.Diametro(i) == 16; }},
        {"PU_Long_DiminuisceFi", false, [&] { return f.Diametro(i) == 14; }},
        {"PU_Long_AumentaNum", false, [&] { return f.NumFerriGruppo(i) == 4; }},
        {"PU_Long_DiminuisceNum", false, [&] { return f.NumFerriGruppo(i) == 3; }},
        {"PU_Long_AllineaRampa", false, [&] { return f.YVertice(i, 2) == f.YVertice(i, 1); }},
        {"PU_Long_Modifica", false, [&] { return ui.modal_shows().size() == dialoghi + 1; }},
        {"PU_Staf_AumentaFi", true, [&] { return s.FiBloc(j) == 12; }},
        {"PU_Staf_DiminuisceFi", true, [&] { return s.FiBloc(j) == 10; }},
        {"PU_Staf_AumentaPasso", true, [&] { return s.PasBloc(j) == 16; }},
        {"PU_Staf_RiduciPasso", true, [&] { return s.PasBloc(j) == 15; }},
        {"PU_Staf_AllineaFiloPil", true,
         [&] { return std::fabs(s.XVerticeBlocco(j, 1) - (O(2) + t.LarghezzaPilastroDx / 2)) < 1e-9; }},
        {"PU_Staf_AllineaCopriFe", true, [&] { return std::fabs(s.YVerticeBlocco(j, 1) - yT) < 1e-9; }},
        {"PU_Staf_Modifica", true, [&] { return ui.modal_shows().size() == dialoghi + 2; }},
        {"PU_Staf_Elimina", true, [&] { return Armature.NumStaffe == nb - 1; }},
        {"PU_Long_Elimina", false, [&] { return Armature.NumFerri == nf - 1; }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.voce);
        if (std::string(c.voce) == "PU_Long_Modifica") annulla_ferro();
        if (std::string(c.voce) == "PU_Staf_Modifica")
            ui.on_modal("frmFerriStaf", [](platform::Form& d) { d.control<platform::CommandButton>("cmdAnnulla").click(); });
        // The block off its cover line and its faces first, so that an alignment has to show.
        if (c.blocco)
            for (int v = 1; v <= 4; ++v) s.XVerticeBlocco(j, v) += 2, s.YVerticeBlocco(j, v) += 3;
        const double x = c.blocco ? xb : xm, y = c.blocco ? yb : ym;
        ui.choose_popup_item(c.voce);
        premi(x, y, platform::vbRightButton);
        rilascia(x, y, platform::vbRightButton);
        EXPECT_EQ(ui.popups().back(), c.blocco ? "PopUp_Staffe" : "PopUp_Long");
        EXPECT_TRUE(c.fatto());
    }
}

// The toolbar's questions and the missing file, as the user reads them: "No" keeps the tables,
// a load without a saved file says so with its blanks and changes nothing.
TEST_F(EditorScalaG, ToolbarQuestionsAndTheMissingFile) {
    esegui();
    auto& barra = w().BarraArmature;
    const int nf = Armature.NumFerri, ns = Armature.NumStaffe;
    ASSERT_GT(nf, 0);
    ASSERT_GT(ns, 0);
    struct Caso {
        int pulsante;
        const char* domanda;
    } casi[] = {{22, "Eliminare tutte le staffe?"},
                {23, "Eliminare tutte le armature longitudinali?"},
                {24, "Eliminare tutte le armature?"}};
    for (const Caso& c : casi) {
        const std::size_t m = messaggi().size();
        ui.answer_message(platform::vbNo);
        barra.click_button(c.pulsante);
        ASSERT_EQ(messaggi().size(), m + 1) << c.pulsante;
        EXPECT_EQ(messaggi().back(), c.domanda);
        EXPECT_EQ(Armature.NumFerri, nf);
        EXPECT_EQ(Armature.NumStaffe, ns);
    }
    std::filesystem::remove(lavori() / "editor.arm");
    const std::size_t m = messaggi().size();
    barra.click_button(1);
    ASSERT_EQ(messaggi().size(), m + 1);
    EXPECT_EQ(messaggi().back(), "   Armatura precedente non trovata.          ");
    EXPECT_EQ(Armature.NumFerri, nf);
    EXPECT_EQ(Armature.NumStaffe, ns);
}

}  // namespace
}  // namespace dunor::testing
