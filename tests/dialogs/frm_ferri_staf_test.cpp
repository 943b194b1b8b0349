// The stirrup dialog through a test caller, with one block and with three.
#include "dialogs/frm_ferri_staf.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <numbers>

#include "tests/dialogs/chiamante_support.h"

namespace dunor::testing {
namespace {

using platform::Form;

FrmFerriStaf& dlg(Form& f) { return dynamic_cast<FrmFerriStaf&>(f); }

void riscrivi(platform::TextBox& t, const std::string& testo) {
    t.focus();
    t.SetSelStart(0);
    t.SetSelLength(static_cast<int>(t.Text().size()));
    if (testo.empty())
        t.press_key(platform::vbKeyDelete);
    else
        t.type(testo);
}

StatoDialogoFerri un_blocco() {
    StatoDialogoFerri s;
    StiliDiProva(s);
    s.FeDlg_BloccoUnico = 1;
    s.FeDlg_OrBloc = 20;
    s.FeDlg_Lbloc = 360;
    s.FeDlg_FiBloc = 8;
    s.FeDlg_PasBloc = 15;
    s.FeDlg_BracBloc = 2;
    // The three blocks hold values of an earlier edit, which the single-block frame leaves alone.
    s.FeDlg_OrBlocSin = 1;
    s.FeDlg_LblocSin = 2;
    s.FeDlg_PasBlocSin = 3;
    s.FeDlg_OrBlocCentr = 4;
    s.FeDlg_OrBlocDes = 5;
    s.FeDlg_LancStaf = 12;
    s.FeDlg_ChiusuraStaffa = 135;
    s.FeDlg_MostraNumFe = 1;
    return s;
}

StatoDialogoFerri tre_blocchi() {
    StatoDialogoFerri s = un_blocco();
    s.FeDlg_BloccoUnico = 0;
    s.FeDlg_BloccoSin = s.FeDlg_BloccoCentr = s.FeDlg_BloccoDes = 1;
    s.FeDlg_OrBlocSin = 0;
    s.FeDlg_LblocSin = 100;
    s.FeDlg_FiBlocSin = 8;
    s.FeDlg_PasBlocSin = 10;
    s.FeDlg_BracBlocSin = 2;
    s.FeDlg_OrBlocCentr = 100;
    s.FeDlg_LblocCentr = 200;
    s.FeDlg_FiBlocCentr = 8;
    s.FeDlg_PasBlocCentr = 20;
    s.FeDlg_BracBlocCentr = 2;
    s.FeDlg_OrBlocDes = 300;
    s.FeDlg_LblocDes = 100;
    s.FeDlg_FiBlocDes = 10;
    s.FeDlg_PasBlocDes = 10;
    s.FeDlg_BracBlocDes = 4;
    return s;
}

class Staffe : public DialogoProva {};

TEST_F(Staffe, SingleBlockFrameEditsOnlyItsBlock) {
    const StatoDialogoFerri area = un_blocco();
    const StatoDialogoFerri r = invoca_staffe(area, false, [](Form& form) {
        FrmFerriStaf& f = dlg(form);
        EXPECT_TRUE(f.txt_OrBloc.Enabled());
        EXPECT_TRUE(f.cmbBracBloc.Enabled());
        EXPECT_FALSE(f.txt_OrBlocSin.Enabled());
        EXPECT_FALSE(f.cmbFiBlocCentr.Enabled());
        EXPECT_FALSE(f.txt_PasBlocDes.Enabled());
        EXPECT_EQ(f.txt_OrBlocSin.Text(), "");
        EXPECT_EQ(f.txt_Lbloc.Text(), "360");
        EXPECT_EQ(f.cmbFiBloc.ListIndex(), 2);
        riscrivi(f.txt_PasBloc, "12,5");
        f.cmbFiBloc.choose("10");
        f.cmbBracBloc.choose("4");
        f.cmdOK.click();
    });
    EXPECT_EQ(r.FeDlg_PasBloc, 12.5);
    EXPECT_EQ(r.FeDlg_FiBloc, 10);
    EXPECT_EQ(r.FeDlg_BracBloc, 4);
    EXPECT_EQ(r.FeDlg_OrBloc, 20);
    EXPECT_EQ(r.FeDlg_OrBlocSin, 1);
    EXPECT_EQ(r.FeDlg_LblocSin, 2);
    EXPECT_EQ(r.FeDlg_PasBlocSin, 3);
    EXPECT_EQ(r.FeDlg_OrBlocCentr, 4);
    EXPECT_EQ(r.FeDlg_OrBlocDes, 5);
}

TEST_F(Staffe, ThreeBlocksComeBackAsNumbers) {
    StatoDialogoFerri area = tre_blocchi();
    area.FeDlg_BloccoSin = 0;  // only the central and right blocks
    area.FeDlg_OrBlocSin = 77;
    const StatoDialogoFerri r = invoca_staffe(area, true, [](Form& form) {
        FrmFerriStaf& f = dlg(form);
        EXPECT_FALSE(f.txt_OrBloc.Enabled());
        EXPECT_FALSE(f.txt_OrBlocSin.Enabled());
        EXPECT_EQ(f.txt_OrBlocSin.Text(), "");
        riscrivi(f.txt_OrBlocCentr, "110");
        riscrivi(f.txt_LblocCentr, "190");
        riscrivi(f.txt_PasBlocDes, "7,5");
        f.tabCoord.select_tab(1);
        riscrivi(f.txt_LancStaf, "9");
        f.optStaf_cappello.click();
        f.tabCoord.select_tab(2);
        f.chkLtot.click();
        f.cmdOK.click();
    });
    EXPECT_EQ(r.FeDlg_OrBlocCentr, 110);
    EXPECT_EQ(r.FeDlg_LblocCentr, 190);
    EXPECT_EQ(r.FeDlg_PasBlocDes, 7.5);
    EXPECT_EQ(r.FeDlg_BracBlocDes, 4);
    EXPECT_EQ(r.FeDlg_FiBlocDes, 10);
    EXPECT_EQ(r.FeDlg_OrBlocSin, 77);
    EXPECT_EQ(r.FeDlg_LancStaf, 9);
    EXPECT_EQ(r.FeDlg_ChiusuraStaffa, 90);
    EXPECT_EQ(r.FeDlg_MostraLtot, 1);
    EXPECT_EQ(r.FeDlg_MostraNumFe, 1);
}

struct CasoVoce {
    const char* nome;
    double diametro;
    int bracci;
    int voce_diametro, voce_bracci;
};
void PrintTo(const CasoVoce& c, std::ostream* os) { *os << c.nome; }

class VociBlocco : public DialogoProva, public ::testing::WithParamInterface<CasoVoce> {};

TEST_P(VociBlocco, DiameterAndLegsSelectTheirItem) {
    const CasoVoce& c = GetParam();
    StatoDialogoFerri area = un_blocco();
    area.FeDlg_FiBloc = c.diametro;
    area.FeDlg_BracBloc = c.bracci;
    const StatoDialogoFerri r = invoca_staffe(area, false, [&](Form& form) {
        EXPECT_EQ(dlg(form).cmbFiBloc.ListIndex(), c.voce_diametro) << c.nome;
        EXPECT_EQ(dlg(form).cmbBracBloc.ListIndex(), c.voce_bracci) << c.nome;
        dlg(form).cmdOK.click();
    });
    // A value the list lacks comes back as the caller's own.
    EXPECT_EQ(r.FeDlg_FiBloc, c.diametro) << c.nome;
    EXPECT_EQ(r.FeDlg_BracBloc, c.bracci) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(Voci, VociBlocco,
                         ::testing::Values(CasoVoce{"fi16", 16, 2, 6, 0}, CasoVoce{"fi5", 5, 4, 0, 1},
                                           CasoVoce{"fi30", 30, 2, 13, 0}, CasoVoce{"fi32", 32, 2, -1, 0},
                                           CasoVoce{"sei_bracci", 8, 6, 2, -1}),
                         [](const auto& info) { return std::string(info.param.nome); });

bool ha_arco(const platform::PictureBox& p, double inizio, double fine) {
    for (const auto& op : p.ops())
        if (const auto* c = std::get_if<platform::CircleOp>(&op);
            c && c->arc && std::fabs(c->start - inizio) < 1e-9 && std::fabs(c->end - fine) < 1e-9)
            return true;
    return false;
}

TEST_F(Staffe, HookClosureSelectsItsOptionAndDrawsTheHook) {
    StatoDialogoFerri area = un_blocco();
    area.FeDlg_ChiusuraStaffa = 180;
    const StatoDialogoFerri r = invoca_staffe(area, false, [](Form& form) {
        FrmFerriStaf& f = dlg(form);
        EXPECT_TRUE(f.optStaf_uncino.Value());
        EXPECT_FALSE(f.optStaf_135.Value());
        EXPECT_TRUE(ha_arco(f.PicStaffa, 0, 1.5 * std::numbers::pi));
        f.tabCoord.select_tab(1);
        f.optStaf_135.click();
        EXPECT_TRUE(ha_arco(f.PicStaffa, std::numbers::pi / 4, 1.25 * std::numbers::pi));
        f.optStaf_uncino.click();
        f.cmdOK.click();
    });
    EXPECT_EQ(r.FeDlg_ChiusuraStaffa, 180);
}

// The dimension of each closure: the bend and leg of the hook is 37, the cap's leg 50.
TEST(VistaStaffa, DimensionOfEachClosure) {
    struct Caso {
        int chiusura;
        double lunghezza;
    };
    for (Caso c : {Caso{180, 37}, Caso{90, 50}, Caso{135, 30}}) {
        platform::Surface s(200, 240);
        VistaStaffa(s, c.chiusura);
        EXPECT_DOUBLE_EQ(s.scale_width(), 500);
        EXPECT_DOUBLE_EQ(s.scale_height(), 600);
        bool trovata = false;
        for (const auto& op : s.ops())
            if (const auto* l = std::get_if<platform::LineOp>(&op); l && l->color == platform::qb_color(8))
                trovata = std::fabs(std::hypot(l->x2 - l->x1, l->y2 - l->y1) - c.lunghezza) < 1e-9;
        EXPECT_TRUE(trovata) << c.chiusura;
    }
    platform::Surface vuota(200, 240);
    VistaStaffa(vuota, 0);
    EXPECT_TRUE(vuota.ops().empty());
}

TEST_F(Staffe, CountLabelStyleIsAlsoTheBlocksStyle) {
    ui.answer_font_dialog({"Courier New", 11, true});
    ui.answer_color_dialog(0x00AA00);
    ui.cancel_font_dialog();
    ui.cancel_color_dialog();
    const StatoDialogoFerri r = invoca_staffe(un_blocco(), false, [](Form& form) {
        FrmFerriStaf& f = dlg(form);
        f.tabCoord.select_tab(2);
        f.righeStili.cmd_FontFi.click();
        f.righeStili.cmd_ColorFi.click();
        f.righeStili.cmd_FontQuote.click();  // cancelled
        f.righeStili.cmd_ColorPos.click();   // cancelled
        EXPECT_EQ(f.righeStili.Lbl_FontFi.Caption(), "11, Courier New");
        EXPECT_EQ(f.righeStili.Lbl_FontQuo.Caption(), "7, Courier New");
        EXPECT_EQ(f.righeStili.cmd_ColorPos.BackColor(), 0x0000FFu);
        f.cmdOK.click();
    });
    EXPECT_EQ(r.FeDlg_FontNameFi, "Courier New");
    EXPECT_EQ(r.FeDlg_FontNameStaf, "Courier New");
    EXPECT_EQ(r.FeDlg_FontSizeStaf, 11);
    EXPECT_TRUE(r.FeDlg_BoldStaf);
    EXPECT_FALSE(r.FeDlg_UnderlineStaf);
    EXPECT_EQ(r.FeDlg_ColorFi, 0x00AA00);
    EXPECT_EQ(r.FeDlg_ColorStaf, 0x00AA00);
    EXPECT_EQ(r.FeDlg_FontSizeQuo, 7);
    EXPECT_EQ(r.FeDlg_ColorPos, 0x0000FF);
    ui.verify_script_used();
}

TEST_F(Staffe, AnnullaReturnsEverythingAsTheCallerPutIt) {
    ui.answer_font_dialog({"Courier New", 11});
    ui.answer_color_dialog(0x00AA00);
    const StatoDialogoFerri area = tre_blocchi();
    const StatoDialogoFerri r = invoca_staffe(area, true, [](Form& form) {
        FrmFerriStaf& f = dlg(form);
        riscrivi(f.txt_PasBlocCentr, "99");
        f.cmbFiBlocSin.choose("20");
        f.tabCoord.select_tab(1);
        f.optStaf_cappello.click();
        f.tabCoord.select_tab(2);
        f.chkPos.click();
        f.righeStili.cmd_FontFi.click();
        f.righeStili.cmd_ColorFi.click();
        f.cmdAnnulla.click();
    });
    EXPECT_EQ(Istantanea(r), Istantanea(area));
}

struct CasoErrato {
    const char* nome;
    const char* box;
    const char* testo;
    const char* messaggio;
};
void PrintTo(const CasoErrato& c, std::ostream* os) { *os << c.nome; }

class BloccoErrato : public DialogoProva, public ::testing::WithParamInterface<CasoErrato> {};

// A present block at an origin that is no number, or without extent or spacing, keeps the dialog
// open with its message and writes nothing.
TEST_P(BloccoErrato, OkRefusesItAndWritesNothing) {
    const CasoErrato& c = GetParam();
    const StatoDialogoFerri area = tre_blocchi();
    const StatoDialogoFerri r = invoca_staffe(area, true, [&](Form& form) {
        FrmFerriStaf& f = dlg(form);
        auto& box = f.control<platform::TextBox>(c.box);
        if (std::string(c.box) == "txt_LancStaf") f.tabCoord.select_tab(1);
        riscrivi(box, c.testo);
        f.tabCoord.select_tab(0);
        riscrivi(f.txt_OrBlocSin, "5");
        ui.answer_message(platform::vbOK);
        f.cmdOK.click();
        EXPECT_TRUE(f.shown()) << c.nome;
        ASSERT_EQ(ui.messages().size(), 1u) << c.nome;
        EXPECT_EQ(ui.messages()[0].text, c.messaggio) << c.nome;
        EXPECT_EQ(ui.messages()[0].title, "Armatura Staffe") << c.nome;
        EXPECT_EQ(Istantanea(DialogoFerri), Istantanea(area)) << c.nome;
        f.cmdAnnulla.click();
    });
    EXPECT_EQ(Istantanea(r), Istantanea(area)) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Casi, BloccoErrato,
    ::testing::Values(
        CasoErrato{"origine_lettere", "txt_OrBlocCentr", "abc", "Blocco Centrale: l'origine deve essere un numero."},
        CasoErrato{"ampiezza_vuota", "txt_LblocDes", "", "Blocco Destro: l'ampiezza deve essere un numero maggiore di zero."},
        CasoErrato{"passo_zero", "txt_PasBlocCentr", "0", "Blocco Centrale: il passo deve essere un numero maggiore di zero."},
        CasoErrato{"passo_negativo", "txt_PasBlocDes", "-5", "Blocco Destro: il passo deve essere un numero maggiore di zero."},
        CasoErrato{"ancoraggio", "txt_LancStaf", "x", "L'ancoraggio della staffa deve essere un numero."}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace dunor::testing
