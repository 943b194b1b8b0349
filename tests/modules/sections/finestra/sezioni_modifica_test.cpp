// Editing the section of the section window as a user does, headless: the coordinates dialog
// (typing, copy and paste, the refused tables), the mouse on the view (a freehand outline, a
// vertex, a bar and the whole outline dragged, a zoom window and a pan that leave the section
// alone).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/avvio.h"
#include "app/dunor.h"
#include "common/records/stato_sezione.h"
#include "common/stato.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "modules/sections/analysis/proprieta_omogenee.h"
#include "modules/sections/window/file_sezione.h"
#include "modules/sections/window/sezioni.h"
#include "platform/headless/headless_backend.h"
#include "runtime/numbers.h"
#include "runtime/trap.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

std::vector<sez::Punto> poligono() {
    std::vector<sez::Punto> p;
    for (int i = 1; i <= SezioneVerifica.NumVerticiPoligono; ++i) p.push_back({SezioneVerifica.XPoligono(i), SezioneVerifica.YPoligono(i)});
    return p;
}

struct Ferro {
    double x, y;
    int d;
};
std::vector<Ferro> ferri(const StratoFerri& s) {
    std::vector<Ferro> f;
    for (int i = 1; i <= s.NumeroFerri(); ++i) f.push_back({s.AscissaFerro(i), s.OrdinataFerro(i), s.DiametroFerro(i)});
    return f;
}

void stessi(const std::vector<sez::Punto>& a, const std::vector<sez::Punto>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].x, b[i].x, 1e-9) << i;
        EXPECT_NEAR(a[i].y, b[i].y, 1e-9) << i;
    }
}

class ModificaSezione : public ::testing::Test {
protected:
    void SetUp() override {
        AzzeraStatoProgramma();
        ImpostaCartellaProgramma(DUNOR_DATA_DIR);
        ui.set_decimal_separator(',');
        ui.accept_ok_only_messages(true);
        Main();
        rt::set_decimal_separator(',');
        dunor().MNU_Struttura[19].click();
        ASSERT_NE(dynamic_cast<Sezioni*>(Modulo.FormModulo), nullptr);
    }
    void TearDown() override {
        TerminaProgramma();
        AzzeraStatoProgramma();
        rt::set_log_sink({});
        rt::set_decimal_separator('.');
    }
    Dunor& dunor() { return *programma().dunor; }
    Sezioni& w() { return dynamic_cast<Sezioni&>(*Modulo.FormModulo); }
    std::vector<std::string> messaggi() const {
        std::vector<std::string> m;
        for (const auto& r : ui.messages()) m.push_back(r.text);
        return m;
    }
    // A cell typed as a user types it: the cell chosen, the first key opens the editor, the
    // rest goes into the editor, Enter confirms.
    static void scrivi(platform::Grid& g, platform::TextBox& e, int r, int c, const std::string& t) {
        g.click_cell(r, c);
        g.type(t.substr(0, 1));
        if (t.size() > 1) e.type(t.substr(1));
        e.press_key(13);
    }
    void coordinate(std::function<void(sez::FrmCoord&)> azioni, platform::Menu& voce) {
        ui.on_modal("frmCoord", [azioni](platform::Form& f) {
            auto& d = dynamic_cast<sez::FrmCoord&>(f);
            azioni(d);
            if (d.shown()) d.cmdAnnulla.click();
        });
        voce.click();
    }
    // The view's point of section point p (the view has y downwards).
    void premi(sez::Punto p, int pulsante = platform::vbLeftButton) {
        w().Picture1.mouse_move(0, 0, static_cast<float>(p.x), static_cast<float>(-p.y));
        w().Picture1.mouse_down(pulsante, 0, static_cast<float>(p.x), static_cast<float>(-p.y));
    }
    void trascina(sez::Punto da, sez::Punto a) {
        premi(da);
        const sez::Punto m{(da.x + a.x) / 2, (da.y + a.y) / 2};
        w().Picture1.mouse_move(platform::vbLeftButton, 0, static_cast<float>(m.x), static_cast<float>(-m.y));
        w().Picture1.mouse_move(platform::vbLeftButton, 0, static_cast<float>(a.x), static_cast<float>(-a.y));
        w().Picture1.mouse_up(platform::vbLeftButton, 0, static_cast<float>(a.x), static_cast<float>(-a.y));
    }
    platform::HeadlessBackend ui;
};

TEST_F(ModificaSezione, AVertexTableTypedInTheGridBecomesTheSectionAndItsBars) {
    coordinate(
        [&](sez::FrmCoord& d) {
            EXPECT_EQ(d.Caption(), "Coordinate");
            EXPECT_EQ(d.tabCoord.Tab(), 0);
            // The grid opens on the section as it is: the 30 × 50 rectangle, one empty row below.
            ASSERT_EQ(d.GridCoordSez.Rows(), 6);
            EXPECT_EQ(d.GridCoordSez.TextMatrix(0, 1), "X [cm]");
            EXPECT_EQ(d.GridCoordSez.TextMatrix(5, 1), "");
            const char* tabella[5][2] = {{"-20", "10"}, {"20", "10"}, {"20", "-10"}, {"-20", "-10"}, {"", ""}};
            for (int r = 0; r < 5; ++r)
                for (int c = 0; c < 2; ++c) {
                    if (*tabella[r][c])
                        scrivi(d.GridCoordSez, d.txtCella1, r + 1, c + 1, tabella[r][c]);
                }
            // A decimal typed with a point shows a comma; "-00" cannot be typed.
            scrivi(d.GridCoordSez, d.txtCella1, 1, 2, "10.5");
            EXPECT_EQ(d.GridCoordSez.TextMatrix(1, 2), "10,5");
            scrivi(d.GridCoordSez, d.txtCella1, 2, 2, "-00");
            EXPECT_EQ(d.GridCoordSez.TextMatrix(2, 2), "-0");
            scrivi(d.GridCoordSez, d.txtCella1, 2, 2, "10,5");
            // Rows after the first empty one are not read.
            scrivi(d.GridCoordSez, d.txtCella1, 6, 1, "99");
            scrivi(d.GridCoordSez, d.txtCella1, 6, 2, "99");
            // The bars: the first upper bar moved and given a new diameter.
            d.tabCoord.SetTab(2);
            ASSERT_GE(d.GridCoordArm.Rows(), 5);
            EXPECT_EQ(d.GridCoordArm.TextMatrix(1, 3), "16");
            scrivi(d.GridCoordArm, d.txtCella2, 1, 1, "-12");
            scrivi(d.GridCoordArm, d.txtCella2, 1, 2, "5");
            scrivi(d.GridCoordArm, d.txtCella2, 1, 3, "20");
            d.cmdOK.click();
            EXPECT_FALSE(d.shown());
        },
        dunor().MNU_Modifica_coordVert);
    stessi(poligono(), {{-20, 10.5}, {20, 10.5}, {20, -10}, {-20, -10}});
    EXPECT_TRUE(Modulo.DatiModificati);
    EXPECT_EQ(w().PoligonoIniziato, 1);
    // The typed bar stays where it was put (locked) through the redraw; its diameter is taken.
    const auto sup = ferri(SezioneVerifica.FerriSup);
    ASSERT_EQ(sup.size(), 2u);
    EXPECT_NEAR(sup[0].x, -12, 1e-9);
    EXPECT_NEAR(sup[0].y, 5, 1e-9);
    EXPECT_EQ(sup[0].d, 20);
    // The other bars are placed afresh inside the new outline.
    for (const auto& f : ferri(SezioneVerifica.FerriInf)) EXPECT_GT(f.y, -10);
}

// A pentagon typed in the vertex grid: its centroid's distances from the lowest and the leftmost
// vertex go into the profile record at the geometry pass, into the file's profile-constants
// block, and come back when the project is opened again. By hand (a 30 × 40 rectangle and a
// triangle 30 wide and 15 high on it, apex at x = 12): A = 1425, y_G = (1200·10 + 225·35)/1425
// = 13.9474, x_G = (1200·17 + 225·15.333)/1425 = 16.7368; so 23.9474 above y = −10 and 14.7368
// right of x = 2.
TEST_F(ModificaSezione, ATypedPentagonKeepsItsCentroidDistancesThroughSaveAndOpen) {
    coordinate(
        [&](sez::FrmCoord& d) {
            const char* tabella[5][2] = {{"2", "-10"}, {"2", "30"}, {"12", "45"}, {"32", "30"}, {"32", "-10"}};
            for (int r = 0; r < 5; ++r)
                for (int c = 0; c < 2; ++c) scrivi(d.GridCoordSez, d.txtCella1, r + 1, c + 1, tabella[r][c]);
            d.cmdOK.click();
        },
        dunor().MNU_Modifica_coordVert);
    ASSERT_EQ(poligono().size(), 5u);
    const double pos_y = 23.9474, pos_z = 14.7368;
    EXPECT_NEAR(PosBaricentroY(w().dati().Profilato), pos_y, 1e-9);
    EXPECT_NEAR(PosBaricentroZ(w().dati().Profilato), pos_z, 1e-9);
    const std::filesystem::path file = testing::temp_root() / "Dunor" / "Lavori" / "pentagono.sez";
    ui.answer_file_dialog(file.string());
    ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
    // The block after its mark: the name, five single-precision members, then area, the two
    // plastic moduli, torsion and warping constants, and the two distances.
    std::vector<std::string> righe;
    {
        std::ifstream f(file, std::ios::binary);
        for (std::string r; std::getline(f, r);) righe.push_back(r.substr(0, r.find('\r')));
    }
    const auto marca = std::find(righe.begin(), righe.end(), sez::kMarcaCostanti);
    ASSERT_NE(marca, righe.end());
    ASSERT_GT(righe.end() - marca, 13);
    EXPECT_NEAR(rt::to_number(*(marca + 12), ','), pos_y, 1e-9) << *(marca + 12);
    EXPECT_NEAR(rt::to_number(*(marca + 13), ','), pos_z, 1e-9) << *(marca + 13);
    dunor().MNU_File_ChiudiMod.click();
    ui.answer_file_dialog(file.string());
    dunor().MNU_File_Apri.click();
    ASSERT_NE(dynamic_cast<Sezioni*>(Modulo.FormModulo), nullptr);
    ASSERT_EQ(poligono().size(), 5u);
    EXPECT_NEAR(PosBaricentroY(w().dati().Profilato), pos_y, 1e-9);
    EXPECT_NEAR(PosBaricentroZ(w().dati().Profilato), pos_z, 1e-9);
}

TEST_F(ModificaSezione, CopiedRowsPasteBelowAndAnnullaLeavesTheSection) {
    const auto prima = poligono();
    coordinate(
        [&](sez::FrmCoord& d) {
            auto& g = d.GridCoordSez;
            g.select_cells(2, 1, 3, 2);
            ui.choose_popup_item("mnuCopia");
            g.mouse_up(platform::vbRightButton, 0, 100, 100);
            std::string atteso;
            for (int r = 2; r <= 3; ++r) atteso += g.TextMatrix(r, 1) + "\t" + g.TextMatrix(r, 2) + "\t\r";
            EXPECT_EQ(d.TestoAppunti(), atteso);
            EXPECT_EQ(platform::Clipboard::GetText().value_or(""), atteso.substr(0, atteso.find('\r')) + "\r\n" +
                                                                       atteso.substr(atteso.find('\r') + 1, atteso.size() - atteso.find('\r') - 2) + "\r\n");
            g.click_cell(5, 1);
            ui.choose_popup_item("mnuIncolla");
            g.mouse_up(platform::vbRightButton, 0, 100, 100);
            EXPECT_EQ(g.TextMatrix(5, 1), g.TextMatrix(2, 1));
            EXPECT_EQ(g.TextMatrix(6, 2), g.TextMatrix(3, 2));
            EXPECT_GE(g.Rows(), 8);  // an empty row stays below the pasted ones
            // "Elimina" empties the copy: "Incolla" is then greyed.
            g.click_cell(6, 1);
            ui.choose_popup_item("mnuElimina");
            g.mouse_up(platform::vbRightButton, 0, 100, 100);
            EXPECT_EQ(g.TextMatrix(6, 1), "");
            EXPECT_TRUE(d.TestoAppunti().empty());
            ui.dismiss_popup();
            g.mouse_up(platform::vbRightButton, 0, 100, 100);
            EXPECT_FALSE(d.mnuIncolla.Enabled());
            d.cmdAnnulla.click();
        },
        dunor().MNU_Modifica_coordVert);
    stessi(poligono(), prima);
}

TEST_F(ModificaSezione, ARefusedTableNamesItsFaultAndKeepsPolygonAndBars) {
    const auto prima = poligono();
    const auto sup = ferri(SezioneVerifica.FerriSup);
    coordinate(
        [&](sez::FrmCoord& d) {
            auto& g = d.GridCoordSez;
            // "Elimina" on the X cell of vertex 3: two complete rows only.
            g.click_cell(3, 1);
            ui.choose_popup_item("mnuElimina");
            g.mouse_up(platform::vbRightButton, 0, 100, 100);
            d.cmdOK.click();
            EXPECT_TRUE(d.shown());
            EXPECT_EQ(messaggi().back(), "Numero di vertici insufficiente!");
            // A lone "-" confirmed as a coordinate.
            scrivi(g, d.txtCella1, 3, 1, "15");
            scrivi(g, d.txtCella1, 2, 2, "-");
            d.cmdApplica.click();
            EXPECT_NE(messaggi().back().find("vertice 2"), std::string::npos) << messaggi().back();
            // A bar without its diameter.
            scrivi(g, d.txtCella1, 2, 2, "25");
            d.tabCoord.SetTab(2);
            d.GridCoordArm.click_cell(1, 3);
            d.GridCoordArm.press_key(46);
            d.cmdOK.click();
            EXPECT_NE(messaggi().back().find("ferro 1"), std::string::npos) << messaggi().back();
            EXPECT_TRUE(d.shown());
        },
        dunor().MNU_Modifica_coordVert);
    stessi(poligono(), prima);
    const auto dopo = ferri(SezioneVerifica.FerriSup);
    ASSERT_EQ(dopo.size(), sup.size());
    for (std::size_t i = 0; i < sup.size(); ++i) {
        EXPECT_NEAR(dopo[i].x, sup[i].x, 1e-9);
        EXPECT_EQ(dopo[i].d, sup[i].d);
    }
    EXPECT_EQ(w().PoligonoIniziato, 1);
}

TEST_F(ModificaSezione, AFreehandOutlineClosesWithTheRightButton) {
    w().SetTag("Nuovo");
    w().CosaFare();
    EXPECT_EQ(w().Tag(), "DisSez");
    w().chkSnap.SetValue(platform::vbChecked);
    w().txtSnap.SetText("5");
    // Clicks off the grid snap to it; the right button on the second vertex adds one.
    premi({0.4, 0.3});
    premi({30.2, 1});
    premi({29, 19.6}, platform::vbRightButton);
    EXPECT_EQ(w().Tag(), "DisSez");
    premi({1, 21});
    premi({2, 2}, platform::vbRightButton);
    EXPECT_EQ(w().Tag(), "");
    stessi(poligono(), {{0, 0}, {30, 0}, {30, 20}, {0, 20}});
    EXPECT_EQ(w().PoligonoIniziato, 1);
    EXPECT_TRUE(w().disegno().riempita);
}

// An outline begun with one or two clicks and saved opens as it was: a bare save writes the
// same file (the one vertex and its count were dropped), the drawing goes on from its last
// vertex, and the run refuses an outline of fewer than three vertices.
TEST_F(ModificaSezione, AnOutlineBegunKeepsItsVerticesThroughOpenAndSave) {
    const std::filesystem::path file = testing::temp_root() / "Dunor" / "Lavori" / "iniziata.sez";
    const auto righe = [&file] {
        std::vector<std::string> v;
        std::ifstream f(file, std::ios::binary);
        for (std::string r; std::getline(f, r);) v.push_back(r);
        return v;
    };
    const std::vector<sez::Punto> clic = {{10, 0}, {40, 0}};
    for (std::size_t n = 1; n <= clic.size(); ++n) {
        SCOPED_TRACE(n);
        w().SetTag("Nuovo");
        w().CosaFare();
        for (std::size_t i = 0; i < n; ++i) premi(clic[i]);
        const std::vector<sez::Punto> attesi(clic.begin(), clic.begin() + static_cast<std::ptrdiff_t>(n));
        stessi(poligono(), attesi);
        ui.answer_file_dialog(file.string());
        ASSERT_TRUE(dunor().MNU_File_SalvaCome_Click());
        const std::vector<std::string> salvate = righe();
        dunor().MNU_File_ChiudiMod.click();
        ui.answer_file_dialog(file.string());
        dunor().MNU_File_Apri.click();
        ASSERT_NE(dynamic_cast<Sezioni*>(Modulo.FormModulo), nullptr);
        stessi(poligono(), attesi);
        EXPECT_EQ(w().Tag(), "DisSez");
        Modulo.DatiModificati = true;
        ASSERT_TRUE(dunor().MNU_File_Salva_Click());
        EXPECT_EQ(righe(), salvate);
        dunor().MNU_Verif_TA_PressoFlessione.click();
        w().Esegui();
        EXPECT_FALSE(w().VerificaEseguita);
        ASSERT_FALSE(messaggi().empty());
        EXPECT_EQ(messaggi().back(), sez::kMsgVerticiInsufficienti);
    }
    // The drawing goes on from the vertices read: two more, and the right button on the first
    // closes it.
    premi({40, 30});
    premi({10, 30});
    premi({10, 0}, platform::vbRightButton);
    EXPECT_EQ(w().Tag(), "");
    stessi(poligono(), {{10, 0}, {40, 0}, {40, 30}, {10, 30}});
}

TEST_F(ModificaSezione, DragsMoveAVertexABarOrTheOutlineAndViewGesturesMoveNothing) {
    const auto prima = poligono();  // the 30 × 50 rectangle
    // A zoom window dragged over the section: the view changes, the section does not.
    w().SetTag("Zoom Finestra");
    w().CosaFare();
    EXPECT_TRUE(Mouse.ZoomFinestraAttivo);
    const double larghezza = w().Picture1.scale_width();
    trascina({-10, 10}, {10, -10});
    EXPECT_FALSE(Mouse.ZoomFinestraAttivo);
    EXPECT_LT(w().Picture1.scale_width(), larghezza / 2);
    stessi(poligono(), prima);
    // A pan armed: a drag on a bar moves the view only.
    w().SetTag("Pan");
    w().CosaFare();
    const auto sup0 = ferri(SezioneVerifica.FerriSup);
    const double sinistra = w().Picture1.scale_left();
    // One move: the view follows the cursor, so the grabbed point stays under it.
    premi({sup0[0].x, sup0[0].y});
    w().Picture1.mouse_move(platform::vbLeftButton, 0, static_cast<float>(sup0[0].x + 4), static_cast<float>(-sup0[0].y));
    w().Picture1.mouse_up(platform::vbLeftButton, 0, static_cast<float>(sup0[0].x + 4), static_cast<float>(-sup0[0].y));
    EXPECT_NEAR(w().Picture1.scale_left(), sinistra - 4, 1e-6);
    stessi(poligono(), prima);
    EXPECT_NEAR(ferri(SezioneVerifica.FerriSup)[0].x, sup0[0].x, 1e-9);
    Mouse.PanAttivo = false;
    w().SetTag("");
    // A bar dragged (snap off: the cursor is the mouse) stays where it is dropped, locked.
    trascina({sup0[0].x, sup0[0].y}, {-5, 10});
    auto sup = ferri(SezioneVerifica.FerriSup);
    EXPECT_NEAR(sup[0].x, -5, 1e-9);
    EXPECT_NEAR(sup[0].y, 10, 1e-9);
    stessi(poligono(), prima);
    // A vertex dragged: the section is no longer the named rectangle.
    const sez::Punto v = prima[0];
    trascina(v, {v.x - 5, v.y});
    auto p = poligono();
    EXPECT_NEAR(p[0].x, v.x - 5, 1e-9);
    for (std::size_t i = 1; i < p.size(); ++i) EXPECT_NEAR(p[i].x, prima[i].x, 1e-9) << i;
    EXPECT_EQ(SezioneVerifica.TipoSezione, "generica");  // recognised again: no longer a rectangle
    // The whole outline dragged from an empty point by (10, 0): the locked bar follows.
    trascina({0, 0}, {10, 0});
    const auto dopo = poligono();
    for (std::size_t i = 0; i < p.size(); ++i) EXPECT_NEAR(dopo[i].x, p[i].x + 10, 1e-9);
    sup = ferri(SezioneVerifica.FerriSup);
    EXPECT_NEAR(sup[0].x, 5, 1e-9);
    EXPECT_NEAR(sup[0].y, 10, 1e-9);
}

TEST_F(ModificaSezione, ADxfOutlineChosenInTheOpenDialogBecomesTheSectionARefusedOneChangesNothing) {
    const std::string cartella = std::string(DUNOR_FIXTURES_DIR) + "/dxf/";
    // Refused files: only circles, an open outline, a file cut in half.
    const auto prima = poligono();
    for (const char* nome : {"cerchi.dxf", "aperto.dxf", "troncato.dxf"}) {
        ui.answer_file_dialog(cartella + nome);
        w().Toolbar1.click_button(2);
        EXPECT_EQ(messaggi().back(), "File DXF non valido.") << nome;
        stessi(poligono(), prima);
    }
    // The T of the fixture: eight vertices, moved so that its centroid is at the origin.
    ui.answer_file_dialog(cartella + "t.dxf");
    w().Toolbar1.click_button(2);
    const auto p = poligono();
    ASSERT_EQ(p.size(), 8u);
    double a = 0, sx = 0, sy = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& u = p[i];
        const auto& v = p[(i + 1) % p.size()];
        const double c = u.x * v.y - v.x * u.y;
        a += c;
        sx += (u.x + v.x) * c;
        sy += (u.y + v.y) * c;
    }
    EXPECT_LT(a, 0);  // clockwise
    EXPECT_NEAR(sx / (3 * a), 0, 1e-4);
    EXPECT_NEAR(sy / (3 * a), 0, 1e-4);
    EXPECT_EQ(SezioneVerifica.TipoSezione, "a T");  // recognised from the new outline
    EXPECT_GT(w().disegno().Altezza, 0);
}

}  // namespace
}  // namespace dunor
