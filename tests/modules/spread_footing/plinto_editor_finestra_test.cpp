// The footing's bar editor as a user works it, headless: a run from toolbar button 27, then bars
// picked, dragged, reshaped about a fixed vertex, opened in the bar dialog, dropped from the
// palette, duplicated and deleted on the two reinforcement views, the records checked after each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <array>
#include <filesystem>

#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/stato_modulo.h"
#include "runtime/paths.h"
#include "common/stato_mouse.h"
#include "dialogs/frm_ferri_long.h"
#include "platform/ui/constants.h"
#include "runtime/text.h"
#include "tests/modules/spread_footing/plinto_prova.h"
#include "tests/support/popup_sotto_puntatore.h"

namespace dunor {
namespace {

using platform::vbLeftButton;
using platform::vbRightButton;

class EditorPlintoFinestra : public testing::FinestraPlinto {
protected:
    void esegui() {
        apri();
        dunor().BarraStrum.click_button(27);
        ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
        ASSERT_GE(nx(), 2);
        ASSERT_GT(Armature.NumFerri, nx());
        // The snap box on the reinforcement toolbar's strip: off, so that the moves are exact.
        ASSERT_TRUE(w().chkSnap.Visible());
        w().chkSnap.click();
        ASSERT_EQ(w().chkSnap.Value(), platform::vbUnchecked);
        EXPECT_EQ(TestoPannello(5), "SNAP OFF");
        EXPECT_FALSE(w().txt_snap.Enabled());
    }
    int nx() { return w().Pagina.Ferri().NumFerriDirX; }
    platform::PictureBox& pic(bool x) { return x ? w().Pagina.PicArm5 : w().Pagina.PicArm6; }
    // Points in drawing units (Y upwards); the pictures' events take −Y.
    void muovi(bool x, double X, double Y, int tasti = 0) {
        pic(x).mouse_move(tasti, 0, static_cast<float>(X), static_cast<float>(-Y));
    }
    void premi(bool x, double X, double Y, int tasto = vbLeftButton) {
        muovi(x, X, Y);
        pic(x).mouse_down(tasto, 0, static_cast<float>(X), static_cast<float>(-Y));
    }
    void rilascia(bool x, double X, double Y, int tasto = vbLeftButton) {
        pic(x).mouse_up(tasto, 0, static_cast<float>(X), static_cast<float>(-Y));
    }
    void clic(bool x, double X, double Y) {
        muovi(x, X, Y);
        pic(x).click_at(static_cast<float>(X), static_cast<float>(-Y));
    }
    void doppio_clic(bool x, double X, double Y) {
        muovi(x, X, Y);
        pic(x).double_click_at(static_cast<float>(X), static_cast<float>(-Y));
    }
    double toll(bool x) {
        const auto& v = w().Pagina.Ferri().Viste;
        return 6 * (x ? v.UnitaPixelArmX : v.UnitaPixelArmY);
    }
    // A point of bar i, away from its vertices, where a click picks the bar itself.
    std::pair<double, double> su_barra(bool x, int i) {
        const auto& f = Armature.Ferri;
        const double portata = std::max(toll(x), Mouse.TollSelezione) + 2;
        for (int k = 2; k <= f.NumVertici(i); ++k) {
            const double xa = f.XVertice(i, k - 1), ya = f.YVertice(i, k - 1), xb = f.XVertice(i, k), yb = f.YVertice(i, k);
            const double l = std::hypot(xb - xa, yb - ya);
            for (double d = portata; d < l - portata; d += 2) {
                const double X = xa + (xb - xa) * d / l, Y = ya + (yb - ya) * d / l;
                clic(x, X, Y);
                if (Armature.TipoSelezione == "Long" && Armature.FerroSel == i) return {X, Y};
            }
        }
        ADD_FAILURE() << "no click picks bar " << i;
        return {f.XVertice(i, 1), f.YVertice(i, 1)};
    }
    int barra_di(const std::string& tipo, int da, int a) {
        for (int i = da; i <= a; ++i)
            if (rt::trim(Armature.Ferri.TipoFerro(i).str()) == tipo) return i;
        return 0;
    }
    std::vector<std::pair<double, double>> vertici(int i) {
        std::vector<std::pair<double, double>> v;
        for (int k = 1; k <= Armature.Ferri.NumVertici(i); ++k)
            v.emplace_back(Armature.Ferri.XVertice(i, k), Armature.Ferri.YVertice(i, k));
        return v;
    }
};

// Picks stay in their view; a drag with ortho on moves the larger component only, labels with
// the bar; a label dragged alone; a vertex fixed by a double click turns one side of a bent bar.
TEST_F(EditorPlintoFinestra, PickDragAndReshape) {
    esegui();
    auto& f = Armature.Ferri;
    ASSERT_EQ(TestoPannello(6), "ORTHO ON");
    const int i = barra_di("dir_inf", 1, nx());
    ASSERT_GT(i, 0);
    const auto [x, y] = su_barra(true, i);

    // The same point on the Y view never picks an X bar.
    clic(false, x, y);
    EXPECT_TRUE(Armature.FerroSel == 0 || Armature.FerroSel > nx()) << Armature.FerroSel;

    // Ortho: (30, 10) moves 30 across; (10, 10) moves 10 up.
    for (const auto& [dx, dy, mx, my] : {std::array<double, 4>{30, 10, 30, 0}, std::array<double, 4>{10, 10, 0, 10}}) {
        const auto [px, py] = su_barra(true, i);
        const auto prima = vertici(i);
        const double ex = f.XEtichettaFi(i), ey = f.YEtichettaFi(i), qx = f.XEtichettaPos(i), qy = f.YEtichettaPos(i);
        premi(true, px, py);
        ASSERT_EQ(Armature.FerroSel, i);
        muovi(true, px + dx / 2, py + dy / 2, vbLeftButton);
        muovi(true, px + dx, py + dy, vbLeftButton);
        rilascia(true, px + dx, py + dy);
        const auto dopo = vertici(i);
        for (std::size_t k = 0; k < prima.size(); ++k) {
            EXPECT_DOUBLE_EQ(dopo[k].first, prima[k].first + mx) << dx << "," << dy << " vertex " << k + 1;
            EXPECT_DOUBLE_EQ(dopo[k].second, prima[k].second + my) << dx << "," << dy << " vertex " << k + 1;
        }
        EXPECT_DOUBLE_EQ(f.XEtichettaFi(i), ex + mx);
        EXPECT_DOUBLE_EQ(f.YEtichettaFi(i), ey + my);
        EXPECT_DOUBLE_EQ(f.XEtichettaPos(i), qx + mx);
        EXPECT_DOUBLE_EQ(f.YEtichettaPos(i), qy + my);
    }

    // A bent bar: vertex 2 fixed, vertex 4 dragged 12 down: 3 and 4 follow, 1 and 2 stay.
    const int b = barra_di("pie_inf", 1, nx());
    ASSERT_GT(b, 0);
    su_barra(true, b);
    const auto prima = vertici(b);
    doppio_clic(true, prima[1].first, prima[1].second);
    rilascia(true, prima[1].first, prima[1].second);
    EXPECT_EQ(w().MouseVista(true).VerticeFisso, 2);
    premi(true, prima[3].first, prima[3].second);
    muovi(true, prima[3].first, prima[3].second - 12, vbLeftButton);
    rilascia(true, prima[3].first, prima[3].second - 12);
    const auto dopo = vertici(b);
    for (int k : {0, 1}) EXPECT_EQ(dopo[k], prima[k]) << "vertex " << k + 1;
    for (int k : {2, 3}) {
        EXPECT_DOUBLE_EQ(dopo[k].first, prima[k].first) << "vertex " << k + 1;
        EXPECT_DOUBLE_EQ(dopo[k].second, prima[k].second - 12) << "vertex " << k + 1;
    }
}

// A double click on a bar opens the dialog: OK with a change comes back, "Annulla" keeps the bar;
// a dropped "Staffone" on the Y view stays last and selected, a "dir_inf" on the X view joins the
// X bars; a drop left of the footing makes nothing.
TEST_F(EditorPlintoFinestra, DialogAndDrops) {
    esegui();
    auto& f = Armature.Ferri;
    const int i = barra_di("dir_inf", nx() + 1, Armature.NumFerri);
    ASSERT_GT(i, 0);
    const auto [x, y] = su_barra(false, i);
    ui.on_modal("frmFerriLong", [](platform::Form& d) {
        auto& b = dynamic_cast<FrmFerriLong&>(d);
        b.cmbNumFer.choose("12");
        b.cmbFi.choose("20");
        b.cmdOK.click();
    });
    doppio_clic(false, x, y);
    rilascia(false, x, y);
    ASSERT_EQ(ui.modal_shows().back(), "frmFerriLong");
    EXPECT_EQ(f.NumFerriGruppo(i), 12);
    EXPECT_EQ(f.Diametro(i), 20);
    ui.on_modal("frmFerriLong", [](platform::Form& d) {
        auto& b = dynamic_cast<FrmFerriLong&>(d);
        b.cmbFi.choose("24");
        b.cmdAnnulla.click();
    });
    clic(false, x, y);
    doppio_clic(false, x, y);
    rilascia(false, x, y);
    EXPECT_EQ(f.NumFerriGruppo(i), 12);
    EXPECT_EQ(f.Diametro(i), 20);

    const auto& p = w().Pagina.Ferri();
    const int n = Armature.NumFerri, k = nx();
    ui.on_modal("frmFerriLong", [](platform::Form& d) { dynamic_cast<FrmFerriLong&>(d).cmdOK.click(); });
    w().Comandi.TipoTrascinato = "sta_pli";
    muovi(false, p.XPlintoArmY + p.ProfonditaPlinto / 2, -40);
    ASSERT_EQ(Armature.NumFerri, n + 1);
    EXPECT_EQ(rt::trim(f.TipoFerro(n + 1).str()), "sta_pli");
    EXPECT_EQ(Armature.FerroSel, n + 1);
    EXPECT_EQ(nx(), k);

    w().Comandi.TipoTrascinato = "dir_inf";
    muovi(true, p.XPlintoArmX - 1, -40);  // left of the footing: nothing
    EXPECT_EQ(Armature.NumFerri, n + 1);
    ui.on_modal("frmFerriLong", [](platform::Form& d) { dynamic_cast<FrmFerriLong&>(d).cmdAnnulla.click(); });
    w().Comandi.TipoTrascinato = "dir_inf";
    muovi(true, p.XPlintoArmX + 10, -333);
    ASSERT_EQ(Armature.NumFerri, n + 2);
    EXPECT_EQ(nx(), k + 1);
    EXPECT_EQ(rt::trim(f.TipoFerro(k + 1).str()), "dir_inf");
    EXPECT_DOUBLE_EQ(f.YVertice(k + 1, 1), -333);
    EXPECT_EQ(rt::trim(f.TipoFerro(n + 2).str()), "sta_pli");
    EXPECT_EQ(Armature.FerroSel, 0);
    for (int r = 1; r <= Armature.NumFerri; ++r) EXPECT_EQ(f.NumPosizione(r), r);
}

// The bar menu only on a bar; duplication and Delete through the window's words and keys.
TEST_F(EditorPlintoFinestra, MenuDuplicateAndDelete) {
    esegui();
    auto& f = Armature.Ferri;
    const int i = barra_di("dir_inf", 1, nx());
    const auto [x, y] = su_barra(true, i);
    const std::size_t menu = ui.popups().size();
    premi(true, x, y, vbRightButton);
    rilascia(true, x, y, vbRightButton);
    ASSERT_EQ(ui.popups().size(), menu + 1);
    EXPECT_EQ(ui.popups().back(), "PopUp_Long");
    // Under the pointer in the footing's window, not where the main window last saw the mouse.
    EXPECT_TRUE(testing::PopupSottoIlPuntatore(ui, pic(true), x, -y));
    EXPECT_EQ(dunor().control<platform::Menu>("PU_Long_CentraAppog").Caption(), "Centra...");
    EXPECT_FALSE(dunor().control<platform::Menu>("PU_Long_AllineaAssiPil").Visible());
    EXPECT_TRUE(dunor().control<platform::Menu>("PU_Long_Copia").Visible());
    // On the label: no menu.
    premi(true, f.XEtichettaFi(i) + 1, f.YEtichettaFi(i) - 1, vbRightButton);
    rilascia(true, f.XEtichettaFi(i) + 1, f.YEtichettaFi(i) - 1, vbRightButton);
    if (Armature.TipoSelezione != "Long") {
        EXPECT_EQ(ui.popups().size(), menu + 1);
    }

    const int n = Armature.NumFerri, k = nx();
    const std::string tipo = rt::trim(f.TipoFerro(i).str());
    su_barra(true, i);
    w().Invia("Long_Duplica");
    ASSERT_EQ(Armature.NumFerri, n + 1);
    EXPECT_EQ(nx(), k + 1);
    EXPECT_EQ(rt::trim(f.TipoFerro(i + 1).str()), tipo);
    EXPECT_EQ(Armature.FerroSel, 0);

    su_barra(true, i + 1);
    int tasto = 46;
    w().Pagina.PicArm5.KeyDown(tasto, 0);
    EXPECT_EQ(Armature.NumFerri, n);
    EXPECT_EQ(nx(), k);
    tasto = 46;
    w().Pagina.PicArm5.KeyDown(tasto, 0);  // nothing selected: nothing goes
    EXPECT_EQ(Armature.NumFerri, n);
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

class FileArmaturaPlinto : public EditorPlintoFinestra {
protected:
    void pulsante(int b) { w().Pagina.BarraArmature.click_button(b); }
    void segna_messaggi() { segno_ = ui.messages().size(); }
    std::size_t segno_ = 0;
    std::filesystem::path arm() { return rt::map_path(w().FileArmatura()); }
    std::vector<std::string> barre() {
        std::vector<std::string> v;
        const auto& f = Armature.Ferri;
        for (int i = 1; i <= Armature.NumFerri; ++i) {
            std::string r = rt::trim(f.TipoFerro(i).str()) + " " + std::to_string(f.NumFerriGruppo(i)) + "x" +
                            std::to_string(f.Diametro(i)) + " " + rt::trim(f.TestoFerro(i).str()) + " " +
                            std::to_string(f.FontFiDim(i));
            for (int k = 1; k <= f.NumVertici(i); ++k)
                r += " (" + std::to_string(f.XVertice(i, k)) + "," + std::to_string(f.YVertice(i, k)) + ")";
            v.push_back(r);
        }
        v.push_back("X " + std::to_string(nx()));
        return v;
    }
};

// Saved right after a run: at most eight bars, one block, the X count last; a round trip gives
// the same records and split; the project keeps its own unsaved state, and edited bars ask.
TEST_F(FileArmaturaPlinto, SaveAndReload) {
    esegui();
    ASSERT_TRUE(salva("arm.pls"));
    scrivi(kPlCopriferro, "7", 1);  // an unsaved edit of the project
    ASSERT_TRUE(Modulo.DatiModificati);
    w().Invia("Nascondi Controlli");
    w().Invia("Mostra Armatura");
    const std::vector<std::string> prima = barre();
    pulsante(2);
    ASSERT_TRUE(std::filesystem::exists(arm()));
    // Fault pinned: saving the bars marked the project saved, and a close then lost the edit.
    EXPECT_TRUE(Modulo.DatiModificati);
    const auto r = righe(arm());
    ASSERT_GE(r.size(), 5u);
    EXPECT_EQ(rt::trim(r[1]), "PlintoDir");
    EXPECT_EQ(rt::trim(r[2]), "*Fe*");
    EXPECT_EQ(std::stoi(r[3]), Armature.NumFerri);
    EXPECT_EQ(std::stoi(r.back()), nx());

    // Edited bars, then the file back: the same records, nothing selected.
    const int i = barra_di("dir_inf", 1, nx());
    su_barra(true, i);
    w().Invia("Long_Duplica");
    su_barra(true, 1);
    w().Invia("Long_AumentaFi");
    EXPECT_TRUE(w().ArmatureDaSalvare());
    ui.answer_message(platform::vbCancel);
    EXPECT_FALSE(w().ChiediSalvataggioFinestra());
    EXPECT_EQ(ui.messages().back().text, "Salvare le modifiche all'armatura?");
    su_barra(true, 1);
    pulsante(1);
    EXPECT_EQ(barre(), prima);
    EXPECT_EQ(Armature.FerroSel, 0);
    EXPECT_FALSE(w().ArmatureDaSalvare());
}

// Files the window does not write: refused with the reader's message, the bars as they were. A
// bar count below none or past what lies across the footing is one of them: it would be laid out
// bar by bar on the sheet.
TEST_F(FileArmaturaPlinto, BadFilesChangeNothing) {
    esegui();
    ASSERT_TRUE(salva("armbad.pls"));
    w().Invia("Nascondi Controlli");
    w().Invia("Mostra Armatura");
    pulsante(2);
    const auto buono = righe(arm());
    const std::vector<std::string> prima = barre();
    const int n = std::stoi(buono[3]);
    struct Caso {
        const char* cosa;
        std::vector<std::string> file;
        std::string dettaglio;
    };
    auto con = [&](std::size_t riga, const std::string& v) {
        auto f = buono;
        f[riga] = v;
        return f;
    };
    auto corto = buono;
    corto.resize(buono.size() - 3);
    // Bar 1, an X bar, lies across the footing's Y side: at most (side − 2 covers) / diameter of
    // its diameter side by side. Its count is line 33 of its rows.
    const DatiPlinto& d = w().dati();
    const int fi1 = Armature.Ferri.Diametro(1);
    const long stanno = static_cast<long>(std::floor((d.ProfonditaPlinto - 2 * d.Copriferro) / (fi1 / 10.0)));
    const std::string fi = std::string(rt::kDiameterSign) + std::to_string(fi1);
    const std::vector<Caso> casi = {
        {"a billion bars", con(4 + 32, " 1000000000 "),
         "Il ferro 1 conta 1000000000 ferri " + fi + ": nella larghezza del plinto ne stanno affiancati al massimo " +
             std::to_string(stanno) + "."},
        {"one bar past the width", con(4 + 32, " " + std::to_string(stanno + 1) + " "),
         "Il ferro 1 conta " + std::to_string(stanno + 1) + " ferri " + fi + ": nella larghezza"},
        {"bars below none", con(4 + 32, " -3 "), "Il ferro 1 conta -3 ferri: il numero non può essere negativo."},
        {"a count not finite", con(4 + 32, " inf "), ""},
        {"too many bars", con(3, " 120 "), ""},
        {"split past the bars", con(buono.size() - 1, " " + std::to_string(n + 2) + " "),
         "I ferri in direzione X sono " + std::to_string(n + 2) + ": possono essere da 0 a " + std::to_string(n) + "."},
        {"nine vertices", con(4 + 33, " 9 "), "Il ferro 1 ha 9 vertici: ne può avere da 2 a 8."},
        {"letters", con(4, " 1a2 "), ""},
        {"cut short", corto, "Il file è incompleto."},
    };
    for (const Caso& c : casi) {
        scrivi_file(arm(), c.file);
        su_barra(true, 1);
        segna_messaggi();
        pulsante(1);
        ASSERT_EQ(ui.messages().size(), segno_ + 1) << c.cosa;
        const std::string m = ui.messages().back().text;
        EXPECT_TRUE(m.starts_with("Il file delle armature non è valido.")) << c.cosa << ": " << m;
        if (!c.dettaglio.empty()) {
            EXPECT_NE(m.find(c.dettaglio), std::string::npos) << c.cosa << ": " << m;
        }
        EXPECT_EQ(barre(), prima) << c.cosa;
        EXPECT_EQ(Armature.FerroSel, 1) << c.cosa << ": the selection stays";
    }
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// The palette by the height of a press in twips, a click that cancels, a palette drop on the X
// view; a scroll value of 50 moves the view's top down half its height.
TEST_F(EditorPlintoFinestra, PaletteAndScroll) {
    esegui();
    auto& t = w().Pagina.Toolbar1;
    const auto premi_palette = [&](double y) {
        t.mouse_down(vbLeftButton, 0, 10, static_cast<float>(y / t.event_unit_twips_y()));
        t.mouse_up(vbLeftButton, 0, 10, static_cast<float>(y / t.event_unit_twips_y()));
    };
    premi_palette(1130);
    EXPECT_EQ(w().Comandi.TipoTrascinato, "pie_med");
    EXPECT_EQ(t.Buttons(1).Value(), platform::tbrPressed);
    premi_palette(1131);
    EXPECT_EQ(w().Comandi.TipoTrascinato, "pie_inf");
    EXPECT_EQ(t.Buttons(1).Value(), platform::tbrUnpressed);
    premi_palette(4546);
    EXPECT_EQ(w().Comandi.TipoTrascinato, "pie_inf") << "below the buttons nothing changes";
    t.ButtonClick(t.Buttons(2));
    EXPECT_EQ(w().Comandi.TipoTrascinato, "");
    for (int b = 1; b <= 4; ++b) EXPECT_EQ(t.Buttons(b).Value(), platform::tbrUnpressed);

    premi_palette(3000);
    ASSERT_EQ(w().Comandi.TipoTrascinato, "dir_inf");
    const int n = Armature.NumFerri, k = nx();
    ui.on_modal("frmFerriLong", [](platform::Form& d) { dynamic_cast<FrmFerriLong&>(d).cmdOK.click(); });
    const auto& p = w().Pagina.Ferri();
    muovi(true, p.XPlintoArmX + p.LarghezzaPlinto / 2, -300);
    EXPECT_EQ(Armature.NumFerri, n + 1);
    EXPECT_EQ(nx(), k + 1);
    EXPECT_EQ(rt::trim(Armature.Ferri.TipoFerro(k + 1).str()), "dir_inf");
    EXPECT_EQ(w().Comandi.TipoTrascinato, "");
    EXPECT_EQ(t.Buttons(3).Value(), platform::tbrUnpressed);

    auto& pic5 = w().Pagina.PicArm5;
    const double top = pic5.scale_top(), h = pic5.scale_height();
    w().Pagina.VScroll5.SetValue(50);
    EXPECT_NEAR(pic5.scale_top(), top + h / 2, 1e-9);
    EXPECT_NEAR(pic5.scale_height(), h, 1e-9);

    // Snap on, step 5: the pointer goes to the nearest multiple; a step of 0 reads as 1 and the
    // box says "0"; snap off stores the raw position.
    w().chkSnap.click();
    EXPECT_EQ(TestoPannello(5), "SNAP ON");
    struct Caso {
        const char* passo;
        double x, y, xs, ys;
    };
    for (const Caso c : {Caso{"5", 12.3, -12.6, 10, -15}, Caso{"5", 12.5, -12.5, 15, -10}, Caso{"2,5", 3.7, 0, 2.5, 0},
                         Caso{"0", 3.7, -1.2, 4, -1}}) {
        w().txt_snap.SetText(c.passo);
        muovi(true, c.x, c.y);
        EXPECT_DOUBLE_EQ(w().EditorX.XCursore, c.xs) << c.passo << " " << c.x;
        EXPECT_DOUBLE_EQ(w().EditorX.YCursore, c.ys) << c.passo << " " << c.y;
    }
    EXPECT_EQ(w().txt_snap.Text(), "0");
    w().chkSnap.click();
    muovi(true, 3.75, -1.25);
    EXPECT_DOUBLE_EQ(w().EditorX.XCursore, 3.75);
}

}  // namespace
}  // namespace dunor

#include <random>

namespace dunor {
namespace {

// A seeded sequence of drops, drags, duplications, deletions, saves and loads through the window,
// checked after each step against the test's own list of the bars: the X bars are records
// 1 … NumFerriDirX, each record's position number is its row, and its polyline length is the
// one of its vertices (Pythagoras on each leg).
TEST_F(FileArmaturaPlinto, ASeededSequenceOfEditsKeepsTheRecordsInOrder) {
    esegui();
    ASSERT_TRUE(salva("sequenza.pls"));
    w().Invia("Nascondi Controlli");
    w().Invia("Mostra Armatura");
    auto& f = Armature.Ferri;
    struct Barra {
        std::string tipo;
        bool x;
    };
    std::vector<Barra> modello;
    for (int i = 1; i <= Armature.NumFerri; ++i) modello.push_back({rt::trim(f.TipoFerro(i).str()), i <= nx()});
    std::vector<Barra> salvato;
    std::mt19937 caso(7);
    const auto scelta = [&](int n) { return static_cast<int>(caso() % static_cast<unsigned>(n)); };
    const char* tipi[] = {"pie_med", "pie_inf", "dir_inf", "sta_pli"};
    ui.on_modal("frmFerriLong", [](platform::Form& d) { dynamic_cast<FrmFerriLong&>(d).cmdOK.click(); });
    int con_estremi = 0;  // rows whose length has anchorages or end legs beyond the polyline
    for (int passo = 0; passo < 30; ++passo) {
        const int azione = scelta(6);
        const int n = Armature.NumFerri;
        std::string cosa;
        if (azione == 0 || n < 3) {
            const bool x = scelta(2) == 0;
            const std::string tipo = tipi[scelta(4)];
            const auto& p = w().Pagina.Ferri();
            const double x0 = x ? p.XPlintoArmX : p.XPlintoArmY, L = x ? p.LarghezzaPlinto : p.ProfonditaPlinto;
            w().Comandi.TipoTrascinato = tipo;
            ui.on_modal("frmFerriLong", [](platform::Form& d) { dynamic_cast<FrmFerriLong&>(d).cmdOK.click(); });
            muovi(x, x0 + L * (0.2 + 0.6 * scelta(100) / 100.0), -300 - 80.0 * scelta(10));
            if (x)
                modello.insert(modello.begin() + std::count_if(modello.begin(), modello.end(), [](const Barra& b) { return b.x; }),
                               Barra{tipo, true});
            else
                modello.push_back({tipo, false});
            cosa = "drop " + tipo + (x ? " X" : " Y");
        } else {
            const int i = 1 + scelta(n);
            const bool x = i <= nx();
            su_barra(x, i);
            ASSERT_EQ(Armature.FerroSel, i) << passo;
            if (azione == 1) {
                w().Invia("Long_Duplica");
                modello.insert(modello.begin() + i, modello[static_cast<std::size_t>(i - 1)]);
                cosa = "duplicate " + std::to_string(i);
            } else if (azione == 2) {
                int tasto = 46;
                pic(x).KeyDown(tasto, 0);
                modello.erase(modello.begin() + (i - 1));
                cosa = "delete " + std::to_string(i);
            } else if (azione == 3) {
                const auto [bx, by] = su_barra(x, i);
                premi(x, bx, by);
                muovi(x, bx + 7, by - 3, vbLeftButton);
                rilascia(x, bx + 7, by - 3);
                cosa = "drag " + std::to_string(i);
            } else if (azione == 4) {
                pulsante(2);
                salvato = modello;
                cosa = "save";
            } else if (!salvato.empty()) {
                pulsante(1);
                modello = salvato;
                cosa = "load";
            }
        }
        ASSERT_EQ(Armature.NumFerri, static_cast<int>(modello.size())) << passo << " " << cosa;
        const int k = static_cast<int>(std::count_if(modello.begin(), modello.end(), [](const Barra& b) { return b.x; }));
        ASSERT_EQ(nx(), k) << passo << " " << cosa;
        for (int r = 1; r <= Armature.NumFerri; ++r) {
            const Barra& b = modello[static_cast<std::size_t>(r - 1)];
            EXPECT_EQ(b.x, r <= k) << passo << " " << cosa << " row " << r;
            EXPECT_EQ(rt::trim(f.TipoFerro(r).str()), b.tipo) << passo << " " << cosa << " row " << r;
            EXPECT_EQ(f.NumPosizione(r), r) << passo << " " << cosa;
            double l = 0;
            for (int v = 2; v <= f.NumVertici(r); ++v)
                l += std::hypot(f.XVertice(r, v) - f.XVertice(r, v - 1), f.YVertice(r, v) - f.YVertice(r, v - 1));
            EXPECT_NEAR(f.LunghezzaFerro(r), l, 1e-6) << passo << " " << cosa << " row " << r;
            // The schedule's length: the polyline, both anchorages and each end's leg by its code
            // (a hoop: its two vertical extensions), in whole centimetres.
            double tot = l + f.LancSin(r) + f.LancDes(r);
            const double dxs = std::abs(f.DeltaXSin(r)), dys = std::abs(f.DeltaYSin(r));
            const double dxd = std::abs(f.DeltaXDes(r)), dyd = std::abs(f.DeltaYDes(r));
            if (b.tipo == "sta_pli") {
                tot += dys + dyd;
            } else {
                const int es = static_cast<int>(f.EstremoSin(r)), ed = static_cast<int>(f.EstremoDes(r));
                tot += es == 180 ? dxs : es == 90 || es == 270 ? dys : es == 135 || es == 225 ? std::hypot(dxs, dys)
                       : es == 900 || es == 2700 ? dxs + dys : 0;
                tot += ed == 0 ? dxd : ed == 90 || ed == 270 ? dyd : ed == 45 || ed == 315 ? std::hypot(dxd, dyd)
                       : ed == 90180 || ed == 270180 ? dxd + dyd : 0;
            }
            // A bar whose shape on the sheet gave its cut length keeps that length through every
            // edit, save and load.
            if (f.RiservaFerro6(r) > 0) tot = f.RiservaFerro6(r);
            const std::string testo = f.TestoFerro(r).str();
            const auto uguale = testo.find('=');
            ASSERT_NE(uguale, std::string::npos) << testo;
            if (tot > l + 1) ++con_estremi;
            EXPECT_NEAR(std::stod(testo.substr(uguale + 1)), tot, 0.5 + 1e-9) << passo << " " << cosa << " row " << r << ": " << testo;
        }
    }
    EXPECT_GT(con_estremi, 0) << "no length checked beyond its polyline";
}

}  // namespace
}  // namespace dunor

#include "common/stato_opzioni.h"
#include "platform/draw/surface.h"

namespace dunor {
namespace {

// The arrow keys on PicArm5: one step (1 with snap off, the box's 5 with snap on) for the bar, its
// vertices and both labels; a key is ignored while the point it starts from lies beyond the view's
// edge in its direction (vertex 1 of a bar, or its count label; a label picked alone by its own
// place), and the other keys still move it.
TEST_F(EditorPlintoFinestra, ArrowKeysWithinTheViewsLimits) {
    esegui();
    auto& f = Armature.Ferri;
    const int i = barra_di("dir_inf", 1, nx());
    ASSERT_GT(i, 0);
    platform::PictureBox& p5 = pic(true);
    const double S = w().Pagina.Ferri().Viste.UnitaPixelArmX, F = p5.font().size;
    // The view's edges in drawing units (Y upwards): left, right less six characters, the top,
    // twice the height down less two characters.
    const double x_min = p5.scale_left(), x_max = p5.scale_left() + p5.scale_width() - 6 * F * S;
    const double y_max = -p5.scale_top(), y_min = 2 * F * S - 2 * p5.scale_height();
    struct Stato {
        std::vector<std::pair<double, double>> v;
        double ex, ey, px, py;
        bool operator==(const Stato&) const = default;
    };
    const auto stato = [&] {
        return Stato{vertici(i), f.XEtichettaFi(i), f.YEtichettaFi(i), f.XEtichettaPos(i), f.YEtichettaPos(i)};
    };
    const auto tasto = [&](int k) {
        int c = k;
        p5.KeyDown(c, 0);
        return c;
    };
    const auto mosso_di = [&](const Stato& a, const Stato& b, double dx, double dy, bool barra) {
        for (std::size_t k = 0; k < a.v.size(); ++k) {
            EXPECT_DOUBLE_EQ(b.v[k].first, a.v[k].first + (barra ? dx : 0)) << "vertex " << k + 1;
            EXPECT_DOUBLE_EQ(b.v[k].second, a.v[k].second + (barra ? dy : 0)) << "vertex " << k + 1;
        }
        EXPECT_DOUBLE_EQ(b.ex, a.ex + dx);
        EXPECT_DOUBLE_EQ(b.ey, a.ey + dy);
        EXPECT_DOUBLE_EQ(b.px, a.px + (barra ? dx : 0));
        EXPECT_DOUBLE_EQ(b.py, a.py + (barra ? dy : 0));
    };

    su_barra(true, i);
    Stato s = stato();
    EXPECT_EQ(tasto(39), 39);
    mosso_di(s, stato(), 1, 0, true);
    w().chkSnap.click();
    w().txt_snap.SetText("5");
    s = stato();
    tasto(40);
    mosso_di(s, stato(), 0, -5, true);
    EXPECT_EQ(Armature.FerroSel, i) << "the bar stays selected";
    w().chkSnap.click();

    const Stato base = stato();
    const auto rimetti = [&] {
        for (std::size_t k = 0; k < base.v.size(); ++k) {
            f.XVertice(i, static_cast<int>(k) + 1) = base.v[k].first;
            f.YVertice(i, static_cast<int>(k) + 1) = base.v[k].second;
        }
        f.XEtichettaFi(i) = base.ex, f.YEtichettaFi(i) = base.ey;
        f.XEtichettaPos(i) = base.px, f.YEtichettaPos(i) = base.py;
    };
    enum Punto { Vertice, Etichetta };
    struct Caso {
        int tasto;
        Punto dove;
        bool asse_x;
        double valore;
        bool muove;
    };
    const double e = 0.5;
    const std::vector<Caso> casi = {
        {37, Vertice, true, x_min - e, false},   {37, Vertice, true, x_min + e, true},
        {39, Vertice, true, x_max + e, false},   {39, Vertice, true, x_max - e, true},
        {38, Vertice, false, y_max + e, false},  {38, Vertice, false, y_max - e, true},
        {40, Vertice, false, y_min - e, false},  {40, Vertice, false, y_min + e, true},
        {38, Etichetta, false, y_max + e, false}, {40, Etichetta, false, y_min - e, false},
        {37, Etichetta, true, x_min - e, false},
    };
    const int opposto[] = {39, 40, 37, 38};  // of 37, 38, 39, 40
    for (const std::string& sel : {std::string("Long"), std::string("LabFer")}) {
        for (const Caso& c : casi) {
            // A label picked alone tests its own place only: its vertex cases do not apply.
            if (sel == "LabFer" && c.dove == Vertice) continue;
            rimetti();
            (c.dove == Vertice ? (c.asse_x ? f.XVertice(i, 1) : f.YVertice(i, 1))
                               : (c.asse_x ? f.XEtichettaFi(i) : f.YEtichettaFi(i))) = c.valore;
            Armature.TipoSelezione = sel;
            Armature.FerroSel = i;
            const std::string cosa = sel + " key " + std::to_string(c.tasto) + (c.dove == Vertice ? " vertex " : " label ") +
                                     std::to_string(c.valore);
            const Stato prima = stato();
            const int resta = tasto(c.tasto);
            const double dx = c.tasto == 37 ? -1 : c.tasto == 39 ? 1 : 0, dy = c.tasto == 38 ? 1 : c.tasto == 40 ? -1 : 0;
            if (c.muove) {
                SCOPED_TRACE(cosa);
                EXPECT_EQ(resta, c.tasto);
                mosso_di(prima, stato(), dx, dy, sel == "Long");
            } else {
                EXPECT_EQ(resta, 0) << cosa << ": a cancelled key counts as none";
                EXPECT_EQ(stato(), prima) << cosa;
                // The opposite direction starts inside: it moves.
                const Stato ora = stato();
                tasto(opposto[c.tasto - 37]);
                SCOPED_TRACE(cosa + ", then the opposite key");
                mosso_di(ora, stato(), -dx, -dy, sel == "Long");
            }
        }
    }
    rimetti();
}

// The toolbar's buttons 3 to 16 and 22 to 24 on a selected X bar, then with nothing selected: each
// does what its tooltip says within the limits, or nothing; 22 to 24 stay disabled and do nothing.
TEST_F(FileArmaturaPlinto, ToolbarButtonsOnTheSelection) {
    esegui();
    auto& f = Armature.Ferri;
    auto& t = w().Pagina.BarraArmature;
    const auto& p = w().Pagina.Ferri();
    const int i = barra_di("dir_inf", 1, nx());
    ASSERT_GT(i, 0);
    const auto clic_pulsante = [&](int b) {
        // A disabled button cannot be clicked: its handler is called as the toolbar would.
        if (t.Buttons(b).Enabled())
            pulsante(b);
        else
            t.ButtonClick(t.Buttons(b));
    };
    su_barra(true, i);
    for (int b : {3, 10, 12, 13, 15, 16}) EXPECT_TRUE(t.Buttons(b).Enabled()) << b;
    for (int b : {5, 6, 8, 9, 22, 23, 24}) EXPECT_FALSE(t.Buttons(b).Enabled()) << b;
    EXPECT_EQ(t.Buttons(10).ToolTipText(), "Centra...");

    // 3: the bar dialog on the selection.
    const std::size_t finestre = ui.modal_shows().size();
    ui.on_modal("frmFerriLong", [](platform::Form& d) { dynamic_cast<FrmFerriLong&>(d).cmdAnnulla.click(); });
    pulsante(3);
    ASSERT_EQ(ui.modal_shows().size(), finestre + 1);
    EXPECT_EQ(ui.modal_shows().back(), "frmFerriLong");

    // 5, 6, 8, 9, 22, 23, 24: nothing in the footing.
    su_barra(true, i);
    std::vector<std::string> prima = barre();
    for (int b : {5, 6, 8, 9, 22, 23, 24}) {
        clic_pulsante(b);
        EXPECT_EQ(barre(), prima) << "button " << b;
    }

    // 10: the bar moved 13 off centre comes back across the footing's middle, its length kept.
    for (int k = 1; k <= f.NumVertici(i); ++k) f.XVertice(i, k) += 13;
    const double lunga = f.XVertice(i, 2) - f.XVertice(i, 1);
    su_barra(true, i);
    pulsante(10);
    EXPECT_NEAR((f.XVertice(i, 1) + f.XVertice(i, 2)) / 2, p.XPlintoArmX + p.LarghezzaPlinto / 2, 1e-9);
    EXPECT_NEAR(f.XVertice(i, 2) - f.XVertice(i, 1), lunga, 1e-9);

    // 12, 13: one bar more, one fewer, never below 1; the schedule text follows.
    const int n = f.NumFerriGruppo(i);
    pulsante(12);
    EXPECT_EQ(f.NumFerriGruppo(i), n + 1);
    EXPECT_TRUE(rt::trim(f.TestoFerro(i).str()).starts_with(std::to_string(n + 1) + std::string(rt::kDiameterSign)))
        << f.TestoFerro(i).str();
    f.NumFerriGruppo(i) = 2;
    pulsante(13);
    EXPECT_EQ(f.NumFerriGruppo(i), 1);
    pulsante(13);
    EXPECT_EQ(f.NumFerriGruppo(i), 1);

    // 15, 16: 2 mm up to 30, down to the module's least main diameter.
    f.Diametro(i) = 26;
    pulsante(15);
    EXPECT_EQ(f.Diametro(i), 28);
    f.Diametro(i) = 30;
    pulsante(15);
    EXPECT_EQ(f.Diametro(i), 30);
    pulsante(16);
    EXPECT_EQ(f.Diametro(i), 28);
    const int fi_min = OpzioniModulo.FiMinPrinc > 0 ? static_cast<int>(OpzioniModulo.FiMinPrinc) : 12;
    f.Diametro(i) = fi_min;
    pulsante(16);
    EXPECT_EQ(f.Diametro(i), fi_min);

    // Nothing selected: the selection's buttons wait, and their handlers change nothing.
    muovi(true, p.XPlintoArmX - 40, 40);
    clic(true, p.XPlintoArmX - 40, 40);
    ASSERT_EQ(Armature.FerroSel, 0);
    premi(true, p.XPlintoArmX - 40, 40);
    rilascia(true, p.XPlintoArmX - 40, 40);
    for (int b : {3, 10, 12, 13, 15, 16}) EXPECT_FALSE(t.Buttons(b).Enabled()) << b;
    prima = barre();
    for (int b = 3; b <= 24; ++b) {
        if (b == 4 || b == 7 || b == 11 || b == 14 || b == 17 || b == 20 || b == 21) continue;
        clic_pulsante(b);
        EXPECT_EQ(barre(), prima) << "button " << b;
    }
    EXPECT_EQ(ui.modal_shows().size(), finestre + 1) << "no dialog without a selection";
}

// Fault pinned: the "+" of the count (button 12) had no bound. On the selected X bar it stops at
// the most bars of its diameter that lie side by side across the footing's Y side inside the
// covers, says so, and leaves the bar, its text and the file's bars as they were; the "+" of the
// diameter (button 15) stops where the count no longer fits.
TEST_F(FileArmaturaPlinto, PlusStopsAtWhatTheFootingHolds) {
    esegui();
    ASSERT_TRUE(salva("piu.pls"));
    w().Invia("Nascondi Controlli");
    w().Invia("Mostra Armatura");
    auto& f = Armature.Ferri;
    const DatiPlinto& d = w().dati();
    const int i = barra_di("dir_inf", 1, nx());
    ASSERT_GT(i, 0);
    const int fi = f.Diametro(i);
    const int stanno = static_cast<int>(std::floor((d.ProfonditaPlinto - 2 * d.Copriferro) / (fi / 10.0)));
    f.NumFerriGruppo(i) = stanno - 1;
    su_barra(true, i);
    pulsante(12);
    ASSERT_EQ(f.NumFerriGruppo(i), stanno);
    const std::string testo = f.TestoFerro(i).str();
    EXPECT_TRUE(rt::trim(testo).starts_with(std::to_string(stanno) + std::string(rt::kDiameterSign))) << testo;
    su_barra(true, i);
    segna_messaggi();
    pulsante(12);
    EXPECT_EQ(f.NumFerriGruppo(i), stanno);
    EXPECT_EQ(f.TestoFerro(i).str(), testo);
    ASSERT_EQ(ui.messages().size(), segno_ + 1);
    EXPECT_EQ(ui.messages().back().text, "Nella larghezza del plinto stanno affiancati al massimo " +
                                             std::to_string(stanno) + " ferri " + std::string(rt::kDiameterSign) +
                                             std::to_string(fi) + ": non " + std::to_string(stanno + 1) + ".");
    su_barra(true, i);
    segna_messaggi();
    pulsante(15);
    EXPECT_EQ(f.Diametro(i), fi);
    EXPECT_EQ(ui.messages().size(), segno_ + 1);
    // A count at the bound is one the file keeps and reads back.
    pulsante(2);
    f.NumFerriGruppo(i) = 1;
    segna_messaggi();
    pulsante(1);
    EXPECT_EQ(ui.messages().size(), segno_);
    EXPECT_EQ(f.NumFerriGruppo(i), stanno);
}

// The bar dialog's count and diameter within the same bound: on a footing 60 deep, inside covers
// of 4, lie (60 − 8) / 3 = 17 bars of 30 across its Y side; 20 of them, chosen for an X bar, are
// refused with the reason and the bar keeps its record, while 16 of them are taken.
TEST_F(EditorPlintoFinestra, DialogCountPastTheWidthKeepsTheBar) {
    apri();
    scrivi(kPlProfonditaPlinto, "60", 1);
    esegui();
    auto& f = Armature.Ferri;
    ASSERT_EQ(w().dati().Copriferro, 4);
    const int i = barra_di("dir_inf", 1, nx());
    ASSERT_GT(i, 0);
    const int n = f.NumFerriGruppo(i), fi = f.Diametro(i);
    const auto scegli = [&](const char* numero) {
        ui.on_modal("frmFerriLong", [numero](platform::Form& d) {
            auto& b = dynamic_cast<FrmFerriLong&>(d);
            b.cmbNumFer.choose(numero);
            b.cmbFi.choose("30");
            b.cmdOK.click();
        });
        const auto [x, y] = su_barra(true, i);
        doppio_clic(true, x, y);
        rilascia(true, x, y);
    };
    const std::size_t messaggi_prima = ui.messages().size();
    scegli("20");
    ASSERT_EQ(ui.messages().size(), messaggi_prima + 1);
    EXPECT_EQ(ui.messages().back().text, "Nella larghezza del plinto stanno affiancati al massimo 17 ferri " +
                                             std::string(rt::kDiameterSign) + "30: non 20.");
    EXPECT_EQ(f.NumFerriGruppo(i), n);
    EXPECT_EQ(f.Diametro(i), fi);
    scegli("16");
    EXPECT_EQ(f.NumFerriGruppo(i), 16);
    EXPECT_EQ(f.Diametro(i), 30);
}

// A press on a bar redraws both sections at once, the picked bar in light red: its polyline in its
// own direction's section, its dots in the other; a press on no bar takes the red away again.
TEST_F(EditorPlintoFinestra, APressRedrawsTheSections) {
    esegui();
    auto& p = w().Pagina;
    const auto rossi = [](platform::PictureBox& s) {
        const platform::Image im = s.image();
        // The palette's 0x00BBGGRR as the image's 0xAARRGGBB.
        const std::uint32_t c = platform::qb_color(12);
        const std::uint32_t rosso = 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
        return std::count(im.pixels().begin(), im.pixels().end(), rosso);
    };
    ASSERT_TRUE(p.PicArm3.Visible());
    ASSERT_EQ(Armature.FerroSel, 0);
    ASSERT_EQ(rossi(p.PicArm3), 0);
    ASSERT_EQ(rossi(p.PicArm4), 0);

    const int ix = barra_di("dir_inf", 1, nx()), iy = barra_di("dir_inf", nx() + 1, Armature.NumFerri);
    ASSERT_GT(ix, 0);
    ASSERT_GT(iy, 0);
    for (const auto& [x, i] : {std::pair{true, ix}, std::pair{false, iy}}) {
        const auto [bx, by] = su_barra(x, i);
        // The press alone, the release not yet come.
        premi(x, bx, by);
        ASSERT_EQ(Armature.FerroSel, i);
        platform::PictureBox& propria = x ? p.PicArm3 : p.PicArm4;
        platform::PictureBox& altra = x ? p.PicArm4 : p.PicArm3;
        const auto linea = rossi(propria), punti = rossi(altra);
        EXPECT_GT(linea, 0) << (x ? "X" : "Y") << " bar: its section draws it red";
        EXPECT_GT(punti, 0) << (x ? "X" : "Y") << " bar: its dots red in the other section";
        EXPECT_GT(linea, punti) << "a polyline across the section against a row of dots";
        rilascia(x, bx, by);
        const auto& fp = w().Pagina.Ferri();
        const double vx = (x ? fp.XPlintoArmX : fp.XPlintoArmY) - 40;
        premi(x, vx, 40);
        EXPECT_EQ(Armature.FerroSel, 0);
        EXPECT_EQ(rossi(p.PicArm3), 0);
        EXPECT_EQ(rossi(p.PicArm4), 0);
        rilascia(x, vx, 40);
    }
}

}  // namespace
}  // namespace dunor
