// The checks of the section window run as a user runs them, headless: an item of "Verifiche",
// the actions typed, the run, the result boxes and captions read back; the shear warnings
// answered; the M-N domain window with its design point closed by "&Chiudi"; the kmod dialog;
// and the bad input refused with a message and no result.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/avvio.h"
#include "app/dunor.h"
#include "common/records/stato_sezione.h"
#include "common/stato.h"
#include "common/stato_modulo.h"
#include "modules/sections/checks/taglio_torsione_slu.h"
#include "modules/sections/checks/verifica_sezione.h"
#include "modules/sections/window/sezioni.h"
#include "platform/headless/headless_backend.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

class VerificheSezione : public ::testing::Test {
protected:
    void SetUp() override {
        AzzeraStatoProgramma();
        ImpostaCartellaProgramma(DUNOR_DATA_DIR);
        ui.set_decimal_separator(',');
        ui.accept_ok_only_messages(true);
        Main();
        rt::set_decimal_separator(',');
        programma().dunor->MNU_Struttura[19].click();
        ASSERT_NE(dynamic_cast<Sezioni*>(Modulo.FormModulo), nullptr);
    }
    void TearDown() override {
        TerminaProgramma();
        AzzeraStatoProgramma();
        rt::set_decimal_separator('.');
    }
    Dunor& dunor() { return *programma().dunor; }
    Sezioni& w() { return dynamic_cast<Sezioni&>(*Modulo.FormModulo); }
    void scrivi(int i, const std::string& t) {
        w().TXT_Dati[i].SetFocus();
        w().TXT_Dati[i].SetSelStart(0);
        w().TXT_Dati[i].SetSelLength(static_cast<int>(w().TXT_Dati[i].Text().size()));
        w().TXT_Dati[i].type(t);
    }
    std::string casella(int i) { return w().Risultati().txtRis(i).Text(); }
    double numero(int i) { return rt::to_number(casella(i), ','); }
    std::vector<std::string> messaggi_da(std::size_t da) const {
        std::vector<std::string> m;
        for (std::size_t i = da; i < ui.messages().size(); ++i) m.push_back(ui.messages()[i].text);
        return m;
    }
    platform::HeadlessBackend ui;
};

// The shipped section: 30 × 50, 2ø16 at 3 cm from top and bottom, n = 15. The cracked
// rectangle with both layers: b·x²/2 + n·As'·(x − d') = n·As·(d − x), σc = M·x / J.
TEST_F(VerificheSezione, AllowableStressBendingFillsItsFrameWithTheCrackedRectangle) {
    dunor().MNU_Verif_TA_PressoFlessione.click();
    scrivi(10, "8000");
    w().chkParziale.SetValue(platform::vbChecked);
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita);
    ASSERT_EQ(w().Risultati().visibile(), sez::QuadroRis::TA_PresFles);
    EXPECT_EQ(w().Risultati().quadro(sez::QuadroRis::TA_PresFles).Caption(), "TA - verifica a presso-flessione");
    EXPECT_EQ(w().Risultati().LB_Ris(0).Caption(), "σc max");
    const double b = 30, d = 47, dp = 3, n = 15, As = 2 * M_PI * 0.64, M = 8000 * 100;
    // n·As·(d − x) − n·As·(x − d') − b·x²/2 = 0
    const double A = b / 2, B = 2 * n * As, C = -n * As * (d + dp);
    const double x = (-B + std::sqrt(B * B - 4 * A * C)) / (2 * A);
    const double J = b * x * x * x / 3 + n * As * (d - x) * (d - x) + n * As * (x - dp) * (x - dp);
    EXPECT_NEAR(numero(3), x, 0.02 * x);
    EXPECT_NEAR(numero(0), M * x / J, 0.02 * M * x / J);
    EXPECT_NEAR(numero(2), n * M * (d - x) / J, 0.02 * n * M * (d - x) / J);
}

TEST_F(VerificheSezione, AllowableStressShearFillsItsFrameWithJourawskisStress) {
    dunor().MNU_Verif_TA_FlesTag.click();
    scrivi(10, "8000");
    scrivi(13, "10000");
    w().chkParziale.SetValue(platform::vbChecked);
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita);
    ASSERT_EQ(w().Risultati().visibile(), sez::QuadroRis::FlesTag);
    for (int i : {10, 11, 12, 13}) EXPECT_FALSE(casella(i).empty()) << i;
    // τ = V / (b·z) with the lever arm of the cracked rectangle, z = d − x/3 (both layers
    // change z by well under the tolerance here).
    const double x = numero(13), z = 47 - x / 3;
    EXPECT_NEAR(numero(11), 10000 / (30 * z), 0.05 * 10000 / (30 * z));
}

TEST_F(VerificheSezione, EachLimitStateItemShowsItsFrameAndCaptions) {
    w().Option2.click();
    dunor().MNU_Verif_SLU_PressoFlessione.click();
    scrivi(10, "5000");
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita);
    EXPECT_EQ(w().Risultati().visibile(), sez::QuadroRis::SLU_CA_PresFles);
    for (int i : {6, 7, 8, 9}) EXPECT_FALSE(casella(i).empty()) << i;
    EXPECT_FALSE(w().Risultati().LB_Ris(9).Caption().empty());
    EXPECT_GT(numero(9), 1);  // 5000 kg·m is well inside a 30 × 50 with 2ø16

    // Shear without stirrups: the warnings come one box each and are answered.
    dunor().MNU_Verif_SLU_TaglioTorsione.click();
    scrivi(13, "20000");
    const std::size_t prima = ui.messages().size();
    w().Esegui();
    EXPECT_GE(ui.messages().size(), prima + 1);
    EXPECT_EQ(w().Risultati().visibile(), sez::QuadroRis::CA_TagTor);
    EXPECT_EQ(w().Risultati().quadro(sez::QuadroRis::CA_TagTor).Caption(), "SLU - verifica a taglio");
    EXPECT_EQ(w().Risultati().LB_Ris(17).Caption(), "VRd cls [kg]");
    for (int i : {17, 18, 19}) EXPECT_FALSE(casella(i).empty()) << i;

    // V = T = 0: the message, and no number of the run before.
    w().TXT_Dati[13].SetText("");
    const std::size_t p2 = ui.messages().size();
    w().Esegui();
    EXPECT_FALSE(w().VerificaEseguita);
    ASSERT_FALSE(messaggi_da(p2).empty());
    EXPECT_EQ(messaggi_da(p2).back(), sez::kMsgNessunTaglio);
    for (int i : {17, 18, 19}) EXPECT_TRUE(casella(i).empty()) << i;

    dunor().MNU_Verif_SLE_Esercizio.click();
    scrivi(10, "5000");
    w().Esegui();
    EXPECT_EQ(w().Risultati().visibile(), sez::QuadroRis::CA_SLE);
    EXPECT_FALSE(casella(20).empty());
    EXPECT_FALSE(w().Risultati().txtRis(23).Visible());
    const std::string esito = w().Risultati().Esito(sez::QuadroRis::CA_SLE).Caption();
    EXPECT_TRUE(esito == "Sezine verificata" || esito == "Sezine non verificata!") << esito;

    dunor().MNU_Verif_SLE_Fessur.click();
    w().Esegui();
    EXPECT_EQ(w().Risultati().visibile(), sez::QuadroRis::CA_SLE);
    EXPECT_TRUE(w().Risultati().txtRis(23).Visible());
    EXPECT_FALSE(casella(22).empty());
}

TEST_F(VerificheSezione, TheDomainWindowShowsTheDesignPointAndClosesWithChiudi) {
    w().Option2.click();
    dunor().MNU_Verif_SLU_Dominio.click();
    scrivi(10, "6000");
    scrivi(12, "20000");
    bool aperta = false;
    ui.on_modal("Dominio", [&](platform::Form& f) {
        auto& d = dynamic_cast<sez::Dominio&>(f);
        aperta = true;
        EXPECT_EQ(d.Caption(), "Dominio M-N");
        const sez::GrigliaDominio& g = d.griglia();
        // 6000 kg·m ≥ 1000: tonnes; the point at x0 + 20, y0 − 6.
        EXPECT_EQ(g.scala.UMMomento, "[tm]");
        EXPECT_NEAR(d.XPunto(), g.X0 + 20, 1e-9);
        EXPECT_NEAR(d.YPunto(), g.Y0 - 6, 1e-9);
        EXPECT_GT(d.XPunto(), g.MargineSx);
        EXPECT_LT(d.XPunto(), g.MargineSx + g.EstensioneN);
        EXPECT_EQ(d.Lb1.Caption().rfind("Sezione rett. omogenea", 0), 0u) << d.Lb1.Caption();
        EXPECT_EQ(d.Lb2.Caption(), "Af sup = 4,02 cm²");
        d.Picture1.MouseMove(0, 0, static_cast<float>(g.X0), static_cast<float>(g.Y0));
        EXPECT_EQ(d.Picture1.ToolTipText(), "0,00 [t]; 0,00[tm]");
        d.cmdChiudi.click();
    });
    w().Esegui();
    EXPECT_TRUE(aperta);
    EXPECT_TRUE(w().VerificaEseguita);
}

TEST_F(VerificheSezione, BadInputIsRefusedWithAMessageAndNoResult) {
    dunor().MNU_Verif_TA_PressoFlessione.click();
    scrivi(10, "8000");
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita);
    ASSERT_FALSE(casella(0).empty());
    // No check type.
    SezioneVerifica.TipoVerifica.clear();
    std::size_t p = ui.messages().size();
    w().Esegui();
    EXPECT_FALSE(w().VerificaEseguita);
    ASSERT_EQ(messaggi_da(p).size(), 1u);
    EXPECT_EQ(messaggi_da(p)[0], sez::kMsgSceltaVerifica);
    for (int i : {0, 1, 2, 3}) EXPECT_TRUE(casella(i).empty());
    // A bar outside the concrete.
    dunor().MNU_Verif_TA_PressoFlessione.click();
    SezioneVerifica.FerriInf.OrdinataFerro(1) = -500;
    p = ui.messages().size();
    w().Verifica();
    EXPECT_FALSE(w().VerificaEseguita);
    ASSERT_FALSE(messaggi_da(p).empty());
    EXPECT_EQ(messaggi_da(p)[0], sez::kMsgFerriEsterni);
    for (int i : {0, 1, 2, 3}) EXPECT_TRUE(casella(i).empty());
    // A vertex dragged across: a self-crossing outline (a bow tie).
    const double bx[5] = {0, -15, 15, 15, -15}, by[5] = {0, -25, 25, -25, 25};
    for (int i = 1; i <= 4; ++i) SezioneVerifica.XPoligono(i) = bx[i], SezioneVerifica.YPoligono(i) = by[i];
    p = ui.messages().size();
    w().Verifica();
    EXPECT_FALSE(w().VerificaEseguita);
    ASSERT_EQ(messaggi_da(p).size(), 1u);
    EXPECT_EQ(messaggi_da(p)[0], sez::kMsgContornoIntrecciato);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(SezioneVerifica.XPoligono(i), bx[i]) << i;
    // An outline of two vertices.
    SezioneVerifica.NumVerticiPoligono = 2;
    p = ui.messages().size();
    w().Verifica();
    EXPECT_FALSE(w().VerificaEseguita);
    EXPECT_EQ(messaggi_da(p).size(), 1u);
    EXPECT_EQ(SezioneVerifica.NumVerticiPoligono, 2);
}

TEST_F(VerificheSezione, ASteelLimitStateRunWithoutItsStabilityCheckClaimsNothing) {
    w().Option2.click();
    dunor().MNU_Verif_SLU_FlesTag.click();  // switches the section to steel
    ASSERT_EQ(w().cmbMateriale.Text(), "Acciaio");
    scrivi(10, "3000");
    const std::size_t p = ui.messages().size();
    w().Esegui();
    EXPECT_FALSE(w().VerificaEseguita);
    ASSERT_FALSE(messaggi_da(p).empty());
    EXPECT_NE(messaggi_da(p).back().find("non ancora disponibile"), std::string::npos);
    for (int i : {10, 11, 12, 13}) EXPECT_TRUE(casella(i).empty()) << i;
}

TEST_F(VerificheSezione, TheKmodDialogGivesTheCellItsClasses) {
    w().SSTab2.SetTab(0);
    w().cmbMateriale.choose(2);
    w().SSTab2.SetTab(3);
    ui.on_modal("frmKmod", [](platform::Form& f) {
        auto& k = dynamic_cast<sez::FrmKmod&>(f);
        EXPECT_EQ(k.Caption(), "Valori di Kmod per legno massiccio, lamellare ed LVL");
        k.Grid1.click_cell(5, 3);  // "Media durata", service class 2
        EXPECT_EQ(k.txtCella1.Text(), "0,80");
        k.cmdOK.click();
    });
    w().cmd_Kmod.click();
    EXPECT_EQ(w().txtKmod.Text(), "0,8");
    EXPECT_DOUBLE_EQ(SezioneVerifica.Kmod, 0.8);
    // Annulla changes nothing.
    ui.on_modal("frmKmod", [](platform::Form& f) {
        auto& k = dynamic_cast<sez::FrmKmod&>(f);
        k.Grid1.click_cell(7, 4);
        k.cmdAnnulla.click();
    });
    w().cmd_Kmod.click();
    EXPECT_EQ(w().txtKmod.Text(), "0,8");
}

}  // namespace
}  // namespace dunor
