// The bar dialog as its callers and users meet it: a test caller follows the calling protocol,
// the script acts as the user in the modal window, the exchange area is read back.
#include "dialogs/frm_ferri_long.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <cmath>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_modulo.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "tests/dialogs/chiamante_support.h"

namespace dunor::testing {
namespace {

using platform::Form;
using platform::vbChecked;
using platform::vbUnchecked;

FrmFerriLong& dlg(Form& f) { return dynamic_cast<FrmFerriLong&>(f); }

// A number's text with the point for a separator, whatever the user's.
std::string punto(std::string t) {
    std::replace(t.begin(), t.end(), ',', '.');
    return t;
}

// The user selects everything in a box and types a new text.
void riscrivi(platform::TextBox& t, const std::string& testo) {
    t.focus();
    t.SetSelStart(0);
    t.SetSelLength(static_cast<int>(t.Text().size()));
    t.type(testo);
}

// A new value in a Dx or Dy cell: the first key on the grid opens the editor, the rest go to it.
void digita_cella(FrmFerriLong& f, int r, int c, const std::string& testo) {
    f.Grid2.click_cell(r, c);
    f.Grid2.type(testo.substr(0, 1));
    if (testo.size() > 1) f.txtCella.type(testo.substr(1));
}

// An L cell opens on a double click with its text; the user clears it and types.
void digita_lunghezza(FrmFerriLong& f, int r, const std::string& testo) {
    f.Grid2.double_click_cell(r, 1);
    f.txtCella.type(std::string(f.txtCella.Text().size(), '\b') + testo);
}

class FerroLongitudinale : public DialogoProva {};

// A bar whose lengths are not whole (an end leg along an inclined flight, a vertex off the grid):
// the boxes show one decimal; OK with nothing touched gives every value back exactly; a box that
// is edited takes the typed value (whole centimetres), the others keep theirs; an edited cell
// (Dx) rebuilds the later vertices from the cells, the origin staying exact.
TEST_F(FerroLongitudinale, UntouchedValuesGoBackExactlyAndEditedOnesAsTyped) {
    BarraProva b;
    b.X = {100.123456789, 400.987654321};
    b.Y = {-30.0000001, -30.0000001};
    b.lanc_sin = 30.4251876168824;
    b.lanc_des = 40;
    b.estrem_sin = 2;  // a leg at 90°: its Y shift counts
    b.dxs = -8.70022185848612, b.dys = 4.9301257198088, b.dxd = -0.04;
    struct Caso {
        const char* nome;
        std::function<void(FrmFerriLong&)> utente;
        double lanc_sin, dys, x2;
    } casi[] = {
        {"nothing", [](FrmFerriLong&) {}, b.lanc_sin, b.dys, b.X[1]},
        {"a box", [](FrmFerriLong& f) { riscrivi(f.txt_deltYsin, "6.4"); }, b.lanc_sin, 6, b.X[1]},
        {"a cell", [](FrmFerriLong& f) {
             f.tabCoord.select_tab(1);
             digita_cella(f, 1, 2, "200");
         }, b.lanc_sin, b.dys, b.X[0] + 200},
    };
    for (const Caso& c : casi) {
        std::vector<std::string> testi;
        const StatoDialogoFerri r = invoca_ferro(b, [&](Form& form) {
            FrmFerriLong& f = dlg(form);
            for (platform::TextBox* t : {&f.txt_LancSin, &f.txt_LancDes, &f.txt_deltXsin, &f.txt_deltYsin, &f.txt_deltXdes})
                testi.push_back(punto(t->Text()));
            c.utente(f);
            f.cmdOK.click();
        });
        EXPECT_EQ(testi, (std::vector<std::string>{"30.4", "40", "-8.7", "4.9", "0"})) << c.nome;
        EXPECT_EQ(r.FeDlg_LancSin, c.lanc_sin) << c.nome;
        EXPECT_EQ(r.FeDlg_LancDes, b.lanc_des) << c.nome;
        EXPECT_EQ(r.FeDlg_DeltXsin, b.dxs) << c.nome;
        EXPECT_EQ(r.FeDlg_DeltYsin, c.dys) << c.nome;
        EXPECT_EQ(r.FeDlg_DeltXdes, b.dxd) << c.nome;
        EXPECT_EQ(r.FeDlg_XVertici(1), b.X[0]) << c.nome;
        EXPECT_EQ(r.FeDlg_YVertici(1), b.Y[0]) << c.nome;
        EXPECT_NEAR(r.FeDlg_XVertici(2), c.x2, 1e-9) << c.nome;
        if (c.x2 == b.X[1]) {
            EXPECT_EQ(r.FeDlg_XVertici(2), b.X[1]) << c.nome;
        }
    }
}

TEST_F(FerroLongitudinale, AnchorageInDiametersRoundsHalvesToEven) {
    BarraProva b;
    const StatoDialogoFerri r = invoca_ferro(b, [](Form& form) {
        FrmFerriLong& f = dlg(form);
        f.chkLcm.click();
        EXPECT_EQ(f.chkLnfi.Value(), vbChecked);
        EXPECT_FALSE(f.txt_LancSin.Enabled());
        f.cmbFi.choose("14");
        f.cmbLungNFiSin.choose("25");
        EXPECT_EQ(f.txt_LancSin.Text(), "35");
        f.cmbLungNFiDes.choose("5");
        f.cmbFi.choose("5");  // the diameter recomputes both boxes: 2,5 and 0,25 diameters
        EXPECT_EQ(f.txt_LancSin.Text(), "12");
        EXPECT_EQ(f.txt_LancDes.Text(), "2");
        f.cmdOK.click();
    });
    EXPECT_EQ(r.FeDlg_LancSin, 12);
    EXPECT_EQ(r.FeDlg_LancDes, 2);
    EXPECT_EQ(r.FeDlg_Fi, 5);
}

TEST_F(FerroLongitudinale, GridShowsLengthsDownwardDyAndAngleFromX) {
    BarraProva b;
    b.X = {0, 100, 100};
    b.Y = {0, 0, -50};
    invoca_ferro(b, [](Form& form) {
        FrmFerriLong& f = dlg(form);
        EXPECT_EQ(f.Grid2.Rows(), 3);
        EXPECT_EQ(f.Grid2.TextMatrix(0, 4), "Angolo [°]");
        // To the right: Angolo 0.
        EXPECT_EQ(f.Grid2.TextMatrix(1, 1), "100,000");
        EXPECT_EQ(f.Grid2.TextMatrix(1, 3), "0,000");
        EXPECT_EQ(f.Grid2.TextMatrix(1, 4), "0,000000");
        // Straight down: a positive Dy and Angolo -90.
        EXPECT_EQ(f.Grid2.TextMatrix(2, 2), "0,000");
        EXPECT_EQ(f.Grid2.TextMatrix(2, 3), "50,000");
        EXPECT_EQ(f.Grid2.TextMatrix(2, 4), "-90,000000");
        EXPECT_EQ(f.txt_Y1.Text(), "0");
        f.cmdAnnulla.click();
    });
}

struct CasoNumero {
    const char* nome;
    const char* tipo;
    const char* voce;
    int atteso;
};
void PrintTo(const CasoNumero& c, std::ostream* os) { *os << c.nome; }

class NumeroFerri : public DialogoProva, public ::testing::WithParamInterface<CasoNumero> {};

TEST_P(NumeroFerri, OkReturnsTheCountTheEntryStandsFor) {
    const CasoNumero& c = GetParam();
    BarraProva b;
    b.tipo = c.tipo;
    if (b.tipo == "dir_par") {
        b.X = {0, 300, 0, 300};
        b.Y = {0, 0, 30, 30};
    }
    const StatoDialogoFerri r = invoca_ferro(b, [&](Form& form) {
        dlg(form).cmbNumFer.choose(c.voce);
        dlg(form).cmdOK.click();
    });
    EXPECT_EQ(r.FeDlg_NumFer, c.atteso) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(Voci, NumeroFerri,
                         ::testing::Values(CasoNumero{"dodici", "dir_inf", "12", 12},
                                           CasoNumero{"tre_per_faccia", "dir_par", "3+3", 3},
                                           CasoNumero{"nove_per_faccia", "dir_par", "9+9", 9}),
                         [](const auto& info) { return std::string(info.param.nome); });

// Dx of row 1 moves every later vertex; L is rewritten with one decimal and OK rebuilds the
// vertices from the shown lengths, so each vertex may move up to 0.05 cm per segment.
TEST_F(FerroLongitudinale, DxEditRewritesLengthWithOneDecimal) {
    BarraProva b;
    b.X = {0, 100, 200};
    b.Y = {0, -30, -30};
    const StatoDialogoFerri r = invoca_ferro(b, [](Form& form) {
        FrmFerriLong& f = dlg(form);
        f.tabCoord.select_tab(1);
        digita_cella(f, 1, 2, "41");
        EXPECT_EQ(f.Grid2.TextMatrix(1, 1), "50,8");  // √(41² + 30²) = 50.80
        EXPECT_EQ(f.XVerticiDlg()[1], 41);
        EXPECT_EQ(f.XVerticiDlg()[2], 141);  // the next segment is translated
        EXPECT_EQ(f.YVerticiDlg()[2], -30);
        EXPECT_EQ(f.Grid2.TextMatrix(1, 4), rt::format_number(std::atan2(-30.0, 41.0) * 180 / std::acos(-1.0), "0.000000"));
        f.cmdOK.click();
    });
    const double esatti[3][2] = {{0, 0}, {41, -30}, {141, -30}};
    for (int i = 1; i <= 3; ++i) {
        const double d = std::hypot(r.FeDlg_XVertici(i) - esatti[i - 1][0], r.FeDlg_YVertici(i) - esatti[i - 1][1]);
        EXPECT_LE(d, 0.05 * (i - 1) + 1e-9) << "vertex " << i;
    }
    EXPECT_GT(std::fabs(r.FeDlg_XVertici(2) - 41), 1e-6);  // it did move: the shown length is rounded
}

struct CasoLunghezza {
    const char* nome;
    const char* tipo;
    std::vector<double> X, Y;  // expected after OK
};
void PrintTo(const CasoLunghezza& c, std::ostream* os) { *os << c.nome; }

class LunghezzaTratto : public DialogoProva, public ::testing::WithParamInterface<CasoLunghezza> {};

// L of row 2 of a four-vertex bar: 50 down becomes 80 down.
TEST_P(LunghezzaTratto, MovesTheVerticesTheKindMoves) {
    const CasoLunghezza& c = GetParam();
    BarraProva b;
    b.tipo = c.tipo;
    b.X = {0, 100, 100, 200};
    b.Y = {0, 0, -50, -50};
    const StatoDialogoFerri r = invoca_ferro(b, [](Form& form) {
        FrmFerriLong& f = dlg(form);
        f.tabCoord.select_tab(1);
        digita_lunghezza(f, 2, "80");
        EXPECT_EQ(f.Grid2.TextMatrix(2, 1), "80");
        f.cmdOK.click();
    });
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(r.FeDlg_XVertici(i), c.X[i - 1], 1e-6) << c.nome << " vertex " << i;
        EXPECT_NEAR(r.FeDlg_YVertici(i), c.Y[i - 1], 1e-6) << c.nome << " vertex " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tipi, LunghezzaTratto,
    ::testing::Values(CasoLunghezza{"diritto", "dir_inf", {0, 100, 100, 200}, {0, 0, -80, -80}},
                      // A stair bar: the start of the edited segment moves, the rest stays.
                      CasoLunghezza{"scala", "sup_pos", {0, 100, 100, 200}, {0, 30, -50, -50}}),
    [](const auto& info) { return std::string(info.param.nome); });

// A wall bar: vertices 3 and 4 are the second face; they stay at the distance vertex 3 had from
// the new vertex 1, straight above vertices 1 and 2.
TEST_F(FerroLongitudinale, WallBarKeepsItsSecondFace) {
    BarraProva b;
    b.tipo = "dir_par";
    b.X = {0, 300, 0, 300};
    b.Y = {0, 0, 30, 30};
    b.num_ferri = 2;
    const StatoDialogoFerri r = invoca_ferro(b, [](Form& form) {
        FrmFerriLong& f = dlg(form);
        EXPECT_EQ(f.Grid2.Rows(), 2);
        EXPECT_FALSE(f.cmbEstremSin.Enabled());
        EXPECT_EQ(f.cmbEstremSin.SelectedItem(), 2);
        EXPECT_EQ(f.cmbEstremDes.SelectedItem(), 3);
        f.tabCoord.select_tab(1);
        riscrivi(f.txt_X1, "20");
        riscrivi(f.txt_Y1, "10");
        f.cmdOK.click();
    });
    EXPECT_DOUBLE_EQ(r.FeDlg_XVertici(1), 20);
    EXPECT_DOUBLE_EQ(r.FeDlg_YVertici(1), -10);
    EXPECT_NEAR(r.FeDlg_XVertici(2), 320, 1e-9);
    EXPECT_NEAR(r.FeDlg_YVertici(2), -10, 1e-9);
    EXPECT_DOUBLE_EQ(r.FeDlg_XVertici(3), 20);
    EXPECT_DOUBLE_EQ(r.FeDlg_YVertici(3), 30);
    EXPECT_NEAR(r.FeDlg_XVertici(4), 320, 1e-9);
    EXPECT_NEAR(r.FeDlg_YVertici(4), 30, 1e-9);
    EXPECT_EQ(r.FeDlg_EstremSin, 2);
    EXPECT_EQ(r.FeDlg_EstremDes, 3);
}

TEST_F(FerroLongitudinale, CellEditorFilter) {
    invoca_ferro(BarraProva{}, [](Form& form) {
        FrmFerriLong& f = dlg(form);
        f.tabCoord.select_tab(1);
        f.Grid2.click_cell(1, 2);
        f.Grid2.type("-");  // refused: the editor keeps the cell's text
        EXPECT_EQ(f.txtCella.Text(), "300,000");
        f.Grid2.type("0");
        f.txtCella.type("0");  // a second leading zero
        EXPECT_EQ(f.txtCella.Text(), "0");
        f.txtCella.type(".");
        EXPECT_EQ(f.txtCella.Text(), "0,");
        f.txtCella.type(",-5");
        EXPECT_EQ(f.txtCella.Text(), "0,5");
        EXPECT_EQ(f.Grid2.TextMatrix(1, 2), "0,5");
        f.cmdAnnulla.click();
    });
}

// Enter in the editor goes to the next row and hides the editor; any edit marks the project as
// changed; focusing an origin box marks vertex 1 on the sketch.
TEST_F(FerroLongitudinale, EditorNavigationAndOriginMark) {
    BarraProva b;
    b.X = {0, 100, 200};
    b.Y = {0, 0, 0};
    invoca_ferro(b, [](Form& form) {
        FrmFerriLong& f = dlg(form);
        f.tabCoord.select_tab(1);
        EXPECT_FALSE(Modulo.DatiModificati);
        digita_cella(f, 1, 2, "80");
        EXPECT_TRUE(f.txtCella.Visible());
        EXPECT_TRUE(Modulo.DatiModificati);
        f.txtCella.press_key(platform::vbKeyReturn);
        EXPECT_EQ(f.Grid2.Row(), 2);
        EXPECT_FALSE(f.txtCella.Visible());
        EXPECT_EQ(f.Grid2.TextMatrix(1, 2), "80");
        const std::size_t prima = f.picFerro.ops().size();
        f.txt_X1.focus();
        ASSERT_EQ(f.picFerro.ops().size(), prima + 1);
        const auto* mark = std::get_if<platform::BoxOp>(&f.picFerro.ops().back());
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->color, 0x0000FFu);
        EXPECT_NEAR((mark->x1 + mark->x2) / 2, f.origine_vista()->XO, 1e-9);
        f.cmdOK.click();
    });
    EXPECT_EQ(DialogoFerri.FeDlg_XVertici(2), 80);
    EXPECT_EQ(DialogoFerri.FeDlg_XVertici(3), 180);
}

struct CasoLprinc {
    const char* nome;
    std::function<void(FrmFerriLong&)> modifica;
    int lprinc, rif;
};
void PrintTo(const CasoLprinc& c, std::ostream* os) { *os << c.nome; }

class ListaLprinc : public DialogoProva, public ::testing::WithParamInterface<CasoLprinc> {};

TEST_P(ListaLprinc, AnyGeometryEditClearsTheMainLength) {
    const CasoLprinc& c = GetParam();
    BarraProva b;
    b.lprinc = 2;
    b.rif_lprinc = 1;
    const StatoDialogoFerri r = invoca_ferro(b, [&](Form& form) {
        FrmFerriLong& f = dlg(form);
        EXPECT_EQ(f.cmbLprinc.ListIndex(), 2);
        f.tabCoord.select_tab(1);
        c.modifica(f);
        f.cmdOK.click();
    });
    EXPECT_EQ(r.FeDlg_Lprinc, c.lprinc) << c.nome;
    EXPECT_EQ(r.FeDlg_RifLprinc, c.rif) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Modifiche, ListaLprinc,
    ::testing::Values(CasoLprinc{"nessuna", [](FrmFerriLong&) {}, 2, 1},
                      CasoLprinc{"cella", [](FrmFerriLong& f) { digita_cella(f, 1, 3, "5"); }, -1, -1},
                      CasoLprinc{"origine_x", [](FrmFerriLong& f) { riscrivi(f.txt_X1, "120"); }, -1, -1},
                      CasoLprinc{"origine_y", [](FrmFerriLong& f) { riscrivi(f.txt_Y1, "35"); }, -1, -1}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(FerroLongitudinale, AnnullaReturnsTheCallersValuesAndReopeningShowsThem) {
    BarraProva b;
    b.X = {0, 100, 200};
    b.Y = {0, -30, -30};
    b.lprinc = 1;
    b.rif_lprinc = 0;
    StiliDiProva(DialogoFerri);
    DialogoFerri.FeDlg_CampataCorrente = 2;
    ui.answer_font_dialog({"Courier New", 12, true});
    ui.answer_color_dialog(0x00FFFF);
    std::string prima;
    const StatoDialogoFerri r = invoca_ferro(b, [&](Form& form) {
        prima = Istantanea(DialogoFerri);
        FrmFerriLong& f = dlg(form);
        f.cmbNumFer.choose("7");
        f.cmbFi.choose("20");
        f.txt_LancSin.type("5");
        f.cmbEstremDes.choose(4);
        f.tabCoord.select_tab(1);
        digita_cella(f, 1, 2, "12");
        riscrivi(f.txt_X1, "50");
        f.tabCoord.select_tab(2);
        f.chkPos.click();
        f.righeStili.cmd_FontFi.click();
        f.righeStili.cmd_ColorFi.click();
        f.cmdAnnulla.click();
    });
    EXPECT_EQ(Istantanea(r), prima);
    invoca_ferro(b, [](Form& form) {
        FrmFerriLong& f = dlg(form);
        EXPECT_EQ(f.Grid2.TextMatrix(1, 2), "100,000");
        EXPECT_EQ(f.txt_X1.Text(), "0");
        EXPECT_EQ(f.cmbNumFer.Text(), "2");
        EXPECT_EQ(f.cmbFi.Text(), "16");
        EXPECT_EQ(f.txt_LancSin.Text(), "40");
        EXPECT_EQ(f.cmbEstremDes.SelectedItem(), 1);
        EXPECT_EQ(f.cmbLprinc.ListIndex(), 1);
        EXPECT_EQ(f.chkPos.Value(), vbChecked);
        EXPECT_EQ(f.righeStili.Lbl_FontFi.Caption(), "9, Times New Roman");
        EXPECT_EQ(f.righeStili.cmd_ColorFi.BackColor(), 0x00FF00u);
        EXPECT_EQ(f.XVerticiDlg()[1], 100);
        f.cmdAnnulla.click();
    });
    ui.verify_script_used();
}

TEST_F(FerroLongitudinale, LabelStylesFromTheChoosers) {
    StiliDiProva(DialogoFerri);
    ui.answer_font_dialog({"Courier New", 12, true, false, true});
    ui.cancel_font_dialog();
    ui.answer_color_dialog(0x00FFFF);
    ui.cancel_color_dialog();
    const StatoDialogoFerri r = invoca_ferro(BarraProva{}, [](Form& form) {
        FrmFerriLong& f = dlg(form);
        f.tabCoord.select_tab(2);
        f.righeStili.cmd_FontFi.click();
        EXPECT_EQ(f.righeStili.Lbl_FontFi.Caption(), "12, Courier New");
        f.righeStili.cmd_FontPos.click();  // cancelled
        EXPECT_EQ(f.righeStili.Lbl_FontPos.Caption(), "8, Arial");
        f.righeStili.cmd_ColorQu.click();
        EXPECT_EQ(f.righeStili.cmd_ColorQu.BackColor(), 0x00FFFFu);
        f.righeStili.cmd_ColorPos.click();  // cancelled
        EXPECT_EQ(f.righeStili.cmd_ColorPos.BackColor(), 0x0000FFu);
        f.cmdOK.click();
    });
    // The count label's chooser opened on its style, the position label's on the bar's.
    ASSERT_EQ(ui.font_dialogs().size(), 2u);
    EXPECT_EQ(ui.font_dialogs()[0].font, (platform::Font{"Times New Roman", 9, false, true, false}));
    EXPECT_EQ(ui.font_dialogs()[1].font, (platform::Font{"Arial", 8, true, false, false}));
    EXPECT_EQ(ui.font_dialogs()[0].flags, platform::cdlCFBoth);
    EXPECT_EQ(r.FeDlg_FontNameFi, "Courier New");
    EXPECT_EQ(r.FeDlg_FontSizeFi, 12);
    EXPECT_TRUE(r.FeDlg_BoldFi);
    EXPECT_FALSE(r.FeDlg_ItalicFi);
    EXPECT_TRUE(r.FeDlg_UnderlineFi);
    EXPECT_EQ(r.FeDlg_ColorFi, 0x00FF00);
    EXPECT_EQ(r.FeDlg_ColorQuo, 0x00FFFF);
    EXPECT_EQ(r.FeDlg_FontNamePos, "Arial");
    EXPECT_EQ(r.FeDlg_ColorPos, 0x0000FF);
    ui.verify_script_used();
}

// An origin that is no number keeps the dialog open with its message and writes nothing.
TEST_F(FerroLongitudinale, OriginNotANumberIsRefused) {
    std::string prima;
    const StatoDialogoFerri r = invoca_ferro(BarraProva{}, [&](Form& form) {
        prima = Istantanea(DialogoFerri);
        FrmFerriLong& f = dlg(form);
        f.tabCoord.select_tab(1);
        riscrivi(f.txt_Y1, "3a");
        f.cmbNumFer.choose("5");
        ui.answer_message(platform::vbOK);
        f.cmdOK.click();
        EXPECT_TRUE(f.shown());
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.messages()[0].text, "La coordinata Y dell'origine non è un numero: correggerla prima di confermare.");
        EXPECT_EQ(Istantanea(DialogoFerri), prima);
        f.cmdAnnulla.click();
    });
    EXPECT_EQ(Istantanea(r), prima);
}

// A cell emptied with Delete takes back its value: OK leaves the vertices as they were (within
// the three decimals of the shown lengths it rebuilds them from).
TEST_F(FerroLongitudinale, CellEmptiedByDeleteKeepsTheVertices) {
    BarraProva b;
    b.X = {0, 100, 200};
    b.Y = {0, -30, -30};
    const StatoDialogoFerri r = invoca_ferro(b, [](Form& form) {
        FrmFerriLong& f = dlg(form);
        f.tabCoord.select_tab(1);
        f.Grid2.click_cell(1, 1);
        f.Grid2.press_key(platform::vbKeyDelete);
        EXPECT_EQ(f.Grid2.TextMatrix(1, 1), "");
        f.cmdOK.click();
    });
    EXPECT_NEAR(r.FeDlg_XVertici(2), 100, 1e-3);
    EXPECT_NEAR(r.FeDlg_YVertici(2), -30, 1e-3);
    EXPECT_NEAR(r.FeDlg_XVertici(3), 200, 1e-3);
    EXPECT_NEAR(r.FeDlg_YVertici(3), -30, 1e-3);
}

TEST_F(FerroLongitudinale, EmptiedCellTakesItsValueBackWhenLeft) {
    invoca_ferro(BarraProva{}, [](Form& form) {
        FrmFerriLong& f = dlg(form);
        f.tabCoord.select_tab(1);
        f.Grid2.click_cell(1, 3);
        f.Grid2.press_key(platform::vbKeyDelete);
        f.Grid2.click_cell(1, 2);
        EXPECT_EQ(f.Grid2.TextMatrix(1, 3), "0,000");
        EXPECT_EQ(f.XVerticiDlg()[1], 400);
        f.cmdAnnulla.click();
    });
}

// The dialog is made once: the anchorage mode and the cantilever lengths the rules read stay
// from one opening to the next, everything else is refilled.
TEST_F(FerroLongitudinale, MadeOnceKeepsTheAnchorageMode) {
    FrmFerriLong* prima = &frmFerriLong();
    invoca_ferro(BarraProva{}, [](Form& form) {
        dlg(form).chkLcm.click();
        dlg(form).cmdAnnulla.click();
    });
    EXPECT_EQ(&frmFerriLong(), prima);
    invoca_ferro(BarraProva{}, [](Form& form) {
        EXPECT_EQ(dlg(form).chkLcm.Value(), vbUnchecked);
        EXPECT_EQ(dlg(form).chkLnfi.Value(), vbChecked);
        dlg(form).cmdAnnulla.click();
    });
}

// ---- the end rules through the calling window's own controls ----

class EstremiDaFinestra : public DialogoProva {
protected:
    // A continuous beam of three spans of 400 after a left cantilever of 100 (heights 50 and 46).
    void trave() {
        FinestraChiamante& w = apri_finestra("TraveCon", 2);
        w.TXT_Dati[0].SetText("3");
        w.Campate({100, 400, 400, 400, 80}, {50, 46, 46, 46, 50});
        Materiali.Copriferro = 3;
        Armature.SezioniVerifica.AltezzaUtileX.redim(0, 1400);
        for (long i = 0; i <= 1400; ++i) Armature.SezioniVerifica.AltezzaUtileX(i) = 43;
        DialogoFerri.FeDlg_XInizioCampata.redim(0, 4);
        for (int k = 1; k <= 4; ++k) DialogoFerri.FeDlg_XInizioCampata(k) = 100 + 400 * (k - 1);
    }
};

TEST_F(EstremiDaFinestra, BeamLeftCantileverLegEndsAtTheCover) {
    trave();
    DialogoFerri.FeDlg_CampataCorrente = 0;
    BarraProva b;
    b.tipo = "dir_sup";
    b.X = {55, 450};
    b.Y = {-5, -5};
    b.estrem_sin = 4;
    b.lanc_sin = 40;
    b.dys = -10;
    const StatoDialogoFerri r = invoca_ferro(b, [](Form& form) {
        FrmFerriLong& f = dlg(form);
        // The entry shape's rule ran at activation, then the stored offsets came back.
        EXPECT_EQ(f.txt_deltYsin.Text(), "-10");
        f.cmbEstremSin.choose(1);
        EXPECT_EQ(f.txt_deltXsin.Text(), "-12");
        EXPECT_TRUE(f.txt_deltXsin.Enabled());
        EXPECT_FALSE(f.txt_deltYsin.Enabled());
        EXPECT_EQ(f.LuceSbalzoSinDlg(), 100);
        f.cmdOK.click();
    });
    EXPECT_EQ(r.FeDlg_EstremSin, 1);
    EXPECT_EQ(r.FeDlg_DeltXsin, -12);
    EXPECT_EQ(r.FeDlg_CampataCorrente, 1);
}

TEST_F(EstremiDaFinestra, RefusedShapeGoesBackToTheEntryShape) {
    trave();
    BarraProva b;
    b.tipo = "dir_inf";
    b.estrem_sin = 5;
    const StatoDialogoFerri r = invoca_ferro(b, [](Form& form) {
        FrmFerriLong& f = dlg(form);
        f.cmbEstremSin.choose(4);  // a lower bar has no leg down at the left
        EXPECT_EQ(f.cmbEstremSin.SelectedItem(), 5);
        f.cmdOK.click();
    });
    EXPECT_EQ(r.FeDlg_EstremSin, 5);
}

// Ten spans: the right end's code test reads the whole support number of "A11D".
TEST_F(EstremiDaFinestra, TenSpansRightEndCode) {
    FinestraChiamante& w = apri_finestra("TraveCon", 2);
    w.TXT_Dati[0].SetText("10");
    std::vector<double> luci(12, 400), altezze(12, 50);
    luci.back() = 80;
    altezze.back() = 31;  // hd = 25
    w.Campate(luci, altezze);
    Materiali.Copriferro = 3;
    Armature.SezioniVerifica.AltezzaUtileX.redim(0, 5000);
    for (long i = 0; i <= 5000; ++i) Armature.SezioniVerifica.AltezzaUtileX(i) = 43;
    DialogoFerri.FeDlg_XInizioCampata.redim(0, 11);
    for (int k = 1; k <= 11; ++k) DialogoFerri.FeDlg_XInizioCampata(k) = 400 * k;
    Armature.CodiciPosFerri.redim(1, 1);
    Armature.CodiciPosFerri(1) = "A11D";
    Armature.FerroSel = 1;
    BarraProva b;
    b.tipo = "dir_sup";
    b.X = {3900, 4300};
    b.Y = {-5, -5};
    const StatoDialogoFerri r = invoca_ferro(b, [](Form& form) {
        FrmFerriLong& f = dlg(form);
        f.cmbEstremDes.choose(4);
        EXPECT_EQ(f.txt_deltYdes.Text(), "-25");
        f.cmdOK.click();
    });
    EXPECT_EQ(r.FeDlg_DeltYdes, -25);
}

TEST_F(EstremiDaFinestra, SlabAndInvertedBeamReadTheirOwnControls) {
    {
        FinestraChiamante& w = apri_finestra("Solaio", 1);
        const std::pair<int, const char*> dati[] = {{7, "100"}, {8, "20"}, {11, "80"}, {12, "24"}, {15, "3"}, {16, "24"}};
        for (auto [i, v] : dati) w.TXT_Dati[i].SetText(v);
        Materiali.Copriferro = 2;
        DialogoFerri.FeDlg_XInizioCampata.redim(0, 4);
        for (int k = 1; k <= 4; ++k) DialogoFerri.FeDlg_XInizioCampata(k) = 100 + 400 * (k - 1);
        DialogoFerri.FeDlg_CampataCorrente = 1;
        BarraProva b;
        b.tipo = "dir_sup";
        b.X = {150, 450};
        const StatoDialogoFerri r = invoca_ferro(b, [](Form& form) {
            FrmFerriLong& f = dlg(form);
            f.cmbEstremSin.choose(2);  // h = 24 - 2·2 = 20
            EXPECT_EQ(f.txt_deltXsin.Text(), "-20");
            EXPECT_EQ(f.txt_deltYsin.Text(), "-20");
            f.cmdOK.click();
        });
        EXPECT_EQ(r.FeDlg_DeltYsin, -20);
    }
    {
        // Position 123 reads as 123 (not 12): its code "A1S" gives both ends the cantilever's leg.
        Armature.CodiciPosFerri.redim(1, 123);
        Armature.CodiciPosFerri(12) = "A2";
        Armature.CodiciPosFerri(123) = "A1S";
        BarraProva b;
        b.tipo = "dir_sup";
        b.posizione = 123;
        b.X = {150, 450};
        invoca_ferro(b, [](Form& form) {
            FrmFerriLong& f = dlg(form);
            f.cmbEstremSin.choose(2);  // hs = 20 - 2·2 = 16
            EXPECT_EQ(f.txt_deltXsin.Text(), "-16");
            EXPECT_EQ(f.txt_deltYsin.Text(), "-16");
            EXPECT_EQ(f.txt_deltXdes.Text(), "16");
            EXPECT_EQ(f.txt_deltYdes.Text(), "-16");
            f.cmdAnnulla.click();
        });
    }
    AzzeraStatoProgramma();
    {
        FinestraChiamante& w = apri_finestra("TraveRov", 6);
        w.TXT_Dati[0].SetText("2");
        w.Campate({0, 500, 500, 0}, {80, 80, 80, 80});
        DialogoFerri.FeDlg_XInizioCampata.redim(0, 3);
        for (int k = 1; k <= 3; ++k) DialogoFerri.FeDlg_XInizioCampata(k) = 500 * (k - 1);
        BarraProva b;
        b.tipo = "mol_sin";
        b.X = {0, 100, 100, 0};
        b.Y = {0, 0, -60, -60};
        const StatoDialogoFerri r = invoca_ferro(b, [](Form& form) {
            FrmFerriLong& f = dlg(form);
            EXPECT_EQ(f.Label_S.Caption(), "Superiore");
            EXPECT_EQ(f.Label7.Caption(), "Inferiore");
            f.cmbEstremSin.choose(5);
            EXPECT_EQ(f.txt_deltXsin.Text(), "0");
            EXPECT_EQ(f.txt_deltYsin.Text(), "-15");
            f.cmdOK.click();
        });
        EXPECT_EQ(r.FeDlg_DeltYsin, -15);
        EXPECT_EQ(r.FeDlg_CampataCorrente, 1);
    }
}

// The stairs, the wall and the footings have no rules: any shape, only the boxes change.
TEST_F(EstremiDaFinestra, ModulesWithoutRulesAcceptAnyShape) {
    apri_finestra("Muro", 12);
    BarraProva b;
    b.tipo = "dir_sin";
    b.dxs = 7;
    b.dys = 9;
    DialogoFerri.FeDlg_CampataCorrente = 3;
    const StatoDialogoFerri r = invoca_ferro(b, [](Form& form) {
        FrmFerriLong& f = dlg(form);
        EXPECT_EQ(f.Label_S.Caption(), "Inferiore");
        EXPECT_EQ(f.Label_D.Caption(), "Superiore");
        EXPECT_FALSE(f.txt_LancSin.Enabled());
        EXPECT_FALSE(f.chkLcm.Enabled());
        f.cmbEstremSin.choose(6);
        EXPECT_TRUE(f.txt_deltXsin.Enabled());
        EXPECT_TRUE(f.txt_deltYsin.Enabled());
        f.cmbEstremSin.choose(4);
        EXPECT_FALSE(f.txt_deltXsin.Enabled());
        f.cmdOK.click();
    });
    EXPECT_EQ(r.FeDlg_EstremSin, 4);
    EXPECT_EQ(r.FeDlg_DeltXsin, 7);
    EXPECT_EQ(r.FeDlg_DeltYsin, 9);
    EXPECT_EQ(r.FeDlg_CampataCorrente, 3);
}

// ---- the sketch ----

TEST_F(FerroLongitudinale, SketchOfAStraightBar) {
    invoca_ferro(BarraProva{}, [](Form& form) {
        FrmFerriLong& f = dlg(form);
        const platform::PictureBox& p = f.picFerro;
        EXPECT_DOUBLE_EQ(p.scale_width(), 430);
        const double meta = p.scale_height() / 2;
        bool barra = false, sin = false, des = false;
        for (const auto& op : p.ops()) {
            const auto* l = std::get_if<platform::LineOp>(&op);
            if (!l) continue;
            if (l->color == 0x0000FF && std::fabs(l->x1 - 65) < 1e-9 && std::fabs(l->x2 - 365) < 1e-9 &&
                std::fabs(l->y1 - meta) < 1e-9 && std::fabs(l->y2 - meta) < 1e-9)
                barra = true;  // the first row is current: its segment is red
            if (l->color == 0x800000 && std::fabs(l->x2 - 25) < 1e-9) sin = true;
            if (l->color == 0x800000 && std::fabs(l->x2 - 415) < 1e-9) des = true;
        }
        EXPECT_TRUE(barra);
        EXPECT_TRUE(sin);
        EXPECT_TRUE(des);
        f.cmdAnnulla.click();
    });
}

TEST_F(FerroLongitudinale, RedSegmentFollowsTheCurrentRow) {
    BarraProva b;
    b.X = {0, 100, 200, 300};
    b.Y = {0, -20, -20, 0};
    invoca_ferro(b, [](Form& form) {
        FrmFerriLong& f = dlg(form);
        f.tabCoord.select_tab(1);
        auto rossi = [&] {
            std::vector<double> v;
            for (const auto& op : f.picFerro.ops())
                if (const auto* l = std::get_if<platform::LineOp>(&op); l && l->color == 0x0000FF) v.push_back(l->x1);
            return v;
        };
        const double XO = f.origine_vista()->XO;
        ASSERT_EQ(rossi().size(), 1u);
        EXPECT_NEAR(rossi()[0], XO, 1e-9);
        f.Grid2.click_cell(2, 2);
        ASSERT_EQ(rossi().size(), 1u);
        EXPECT_NEAR(rossi()[0], XO + 100, 1e-9);
        f.cmdAnnulla.click();
    });
}

}  // namespace
}  // namespace dunor::testing
