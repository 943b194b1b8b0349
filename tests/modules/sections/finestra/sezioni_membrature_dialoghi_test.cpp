// The steel member dialogs of the section window as a user has them: an IPE from the catalogue,
// "Irrigiditori longitudinali" from the "..." beside the stiffeners' box and "Instabilità
// flesso-torsionale" from the "..." of the moment factors, values typed, OK and Annulla, then the
// member check run on the factors the dialog gave; a slender welded I shows its ineffective
// zones on the picture and its listing in the hidden box.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "common/steel/irrigidenti.h"
#include "modules/sections/dialogs/frm_fattori_alfa.h"
#include "modules/sections/dialogs/frm_irrigidenti.h"
#include "modules/sections/window/sezioni.h"
#include "platform/draw/surface.h"
#include "runtime/format.h"
#include "tests/modules/sections/finestra/sessione_sezioni.h"

namespace dunor {
namespace {

platform::Menu* Voce(platform::Menu& m, const std::string& didascalia) {
    for (platform::Menu* v : m.items()) {
        if (v->Caption() == didascalia) return v;
        if (platform::Menu* f = Voce(*v, didascalia)) return f;
    }
    return nullptr;
}

std::string f3(double v) { return rt::format_number(v, "0.000"); }

class MembratureDialoghi : public testing::SessioneSezioni {
protected:
    void profilo(platform::Menu& menu, const std::string& nome) {
        w().SSTab2.SetTab(0);
        w().cmbMateriale.choose(1);
        w().Option2.click();
        platform::Menu* v = Voce(menu, nome);
        ASSERT_NE(v, nullptr) << nome;
        v->click();
        ASSERT_EQ(w().dati().Materiale, "Acciaio");
    }
    void scrivi_in(platform::TextBox& t, const std::string& testo) {
        t.SetFocus();
        t.SetSelStart(0);
        t.SetSelLength(static_cast<int>(t.Text().size()));
        t.type(testo);
    }
    void lunghezze(const char* loy, const char* loz) {
        w().SSTab2.SetTab(2);
        w().SSTab1.SetTab(1);
        scrivi_in(w().txtLoy, loy);
        scrivi_in(w().txtLoz, loz);
    }
};

TEST_F(MembratureDialoghi, StiffenerDialogComputesIslSetsTheOptionAndKeepsItsInputs) {
    profilo(dunor().MNU_Profili_I, "IPE 300");
    w().SSTab2.SetTab(2);
    w().SSTab1.SetTab(3);
    w().chkIrrigiditoriLong.click();
    const double t = w().dati().Profilato.SpessoreAnima, fy = w().dati().ValoriDati[26];
    ASSERT_GT(fy, 0);
    // Type 1, a raised to b: the box shows the thickness used.
    ui.on_modal("frmIrrigidenti", [&](platform::Form& f) {
        auto& d = dynamic_cast<sez::FrmIrrigidenti&>(f);
        EXPECT_EQ(d.cmbIrrigid.ComboItemCount(), 9);
        EXPECT_EQ(d.cmbIrrigid.images().size(), 9u);
        EXPECT_FALSE(d.txtIrrig[3].Enabled());
        d.txtIrrig[0].SetFocus();
        d.txtIrrig[0].type("5");
        d.txtIrrig[1].SetFocus();
        d.txtIrrig[1].type("8");
        d.txtIrrig[2].SetFocus();
        d.txtIrrig[2].type("x,-30");  // letters and the minus sign are refused
        EXPECT_EQ(d.txtIrrig[2].Text(), ",30");
        d.txtIrrig[2].SetSelStart(0);
        d.txtIrrig[2].SetSelLength(3);
        d.txtIrrig[2].type("30");
        d.cmdOK.click();
        EXPECT_EQ(d.txtIrrig[0].Text(), "8");
    });
    w().cmdMInerziaIrrig.click();
    const acciaio::MomentoIrrigidenti atteso = acciaio::MomentoInerziaIrrigidenti(1, 8, 8, 30, 0, t, fy);
    EXPECT_EQ(w().txtMInerziaIrrig.Text(), rt::format_number(atteso.Isl, "0.0"));
    EXPECT_NEAR(w().MInerziaIrrig, atteso.Isl, 0.05);
    EXPECT_TRUE(w().txtMInerziaIrrig.focused());
    EXPECT_TRUE(w().opzIrrigiditoriLong[0].Value());

    // Type 6 chosen, then Annulla: the option it set stays, Isl does not change; the next
    // opening finds the arrangement and the values as they were.
    const std::string isl = w().txtMInerziaIrrig.Text();
    ui.on_modal("frmIrrigidenti", [](platform::Form& f) {
        auto& d = dynamic_cast<sez::FrmIrrigidenti&>(f);
        EXPECT_EQ(d.txtIrrig[1].Text(), "8");
        d.cmbIrrigid.choose(6);
        EXPECT_TRUE(d.txtIrrig[3].Enabled());
        d.cmdAnnulla.click();
    });
    w().cmdMInerziaIrrig.click();
    EXPECT_EQ(w().txtMInerziaIrrig.Text(), isl);
    EXPECT_TRUE(w().opzIrrigiditoriLong[1].Value());
    ui.on_modal("frmIrrigidenti", [](platform::Form& f) {
        auto& d = dynamic_cast<sez::FrmIrrigidenti&>(f);
        EXPECT_EQ(d.cmbIrrigid.SelectedItem(), 6);
        d.cmbIrrigid.choose(3);
        d.cmdAnnulla.click();
    });
    w().cmdMInerziaIrrig.click();
    EXPECT_TRUE(w().opzIrrigiditoriLong[0].Value());  // type 3: "Uno o due"

    // A lone comma counts 0; with no yield strength OK says why and stays open.
    w().SSTab2.SetTab(2);
    w().SSTab1.SetTab(0);
    scrivi(26, "0");
    w().SSTab1.SetTab(3);
    const std::size_t da = ui.messages().size();
    ui.on_modal("frmIrrigidenti", [](platform::Form& f) {
        auto& d = dynamic_cast<sez::FrmIrrigidenti&>(f);
        d.txtIrrig[0].SetFocus();
        d.txtIrrig[0].SetSelStart(0);
        d.txtIrrig[0].SetSelLength(static_cast<int>(d.txtIrrig[0].Text().size()));
        d.txtIrrig[0].type(",");
        EXPECT_EQ(d.ValoriIrrig[0], 0);
        d.cmdOK.click();
        EXPECT_TRUE(d.Visible());
        d.cmdAnnulla.click();
    });
    w().cmdMInerziaIrrig.click();
    ASSERT_EQ(messaggi_da(da).size(), 1u);
    EXPECT_EQ(messaggi_da(da)[0], "Inserire la tensione di snervamento dell'acciaio (fyk).");
    EXPECT_EQ(w().txtMInerziaIrrig.Text(), isl);
}

TEST_F(MembratureDialoghi, MomentFactorDialogFillsTheLabelsAndTheMemberCheckUsesThem) {
    profilo(dunor().MNU_Profili_I, "IPE 300");
    w().SSTab2.SetTab(2);
    w().SSTab1.SetTab(1);
    // Uniform moment, the safe side, until the dialog is used.
    EXPECT_EQ(w().Lb_alfa_my.Caption(), f3(1));
    EXPECT_EQ(w().Lb_alfa_mz.Caption(), f3(1));
    EXPECT_EQ(w().Lb_alfa_mLT.Caption(), f3(1));

    // Annulla at the first opening gives the labels back as they were.
    ui.on_modal("frmFattoriAlfa", [](platform::Form& f) {
        auto& d = dynamic_cast<sez::FrmFattoriAlfa&>(f);
        EXPECT_EQ(d.cmbFattoriAlfa_y.SelectedItem(), 1);
        EXPECT_FALSE(d.txtMmez_Alfa_y.Enabled());
        d.cmdAnnulla.click();
    });
    w().cmdFattoriAlfam.click();
    EXPECT_EQ(w().Lb_alfa_my.Caption(), f3(1));
    EXPECT_EQ(w().AlfaMy, 1);

    // y: a simply supported beam under uniform load; z: a linear diagram, 50 and 100.
    ui.on_modal("frmFattoriAlfa", [this](platform::Form& f) {
        auto& d = dynamic_cast<sez::FrmFattoriAlfa&>(f);
        d.cmbFattoriAlfa_y.choose(4);
        EXPECT_TRUE(d.txtMmez_Alfa_y.Enabled());
        d.txtMmez_Alfa_y.SetFocus();
        d.txtMmez_Alfa_y.type("100");
        EXPECT_EQ(w().Lb_alfa_my.Caption(), f3(0.95));
        d.txtMsx_Alfa_z.SetFocus();
        d.txtMsx_Alfa_z.type("50");
        d.txtMdx_Alfa_z.SetFocus();
        d.txtMdx_Alfa_z.type("100");
        EXPECT_EQ(d.MmezZ, 75);
        d.cmdOK.click();
    });
    w().cmdFattoriAlfam.click();
    EXPECT_EQ(w().Lb_alfa_my.Caption(), f3(0.95));
    EXPECT_EQ(w().Lb_alfa_mz.Caption(), f3(0.8));
    EXPECT_EQ(w().Lb_alfa_mLT.Caption(), f3(0.95));
    EXPECT_NEAR(w().AlfaMy, 0.95, 1e-12);
    EXPECT_NEAR(w().AlfaMz, 0.8, 1e-12);
    EXPECT_NEAR(w().AlfaMLT, 0.95, 1e-12);

    // Changed and cancelled: the captions of the opening come back; a lone minus counts 0.
    ui.on_modal("frmFattoriAlfa", [this](platform::Form& f) {
        auto& d = dynamic_cast<sez::FrmFattoriAlfa&>(f);
        EXPECT_EQ(d.cmbFattoriAlfa_y.SelectedItem(), 4);
        d.txtMmez_Alfa_y.SetFocus();
        d.txtMmez_Alfa_y.type("-");
        EXPECT_EQ(d.MmezY, 0);
        EXPECT_EQ(w().Lb_alfa_my.Caption(), f3(0.4));
        d.cmdAnnulla.click();
    });
    w().cmdFattoriAlfam.click();
    EXPECT_EQ(w().Lb_alfa_my.Caption(), f3(0.95));
    EXPECT_NEAR(w().AlfaMy, 0.95, 1e-12);

    // The member check by method B runs on these factors.
    lunghezze("400", "400");
    w().SSTab2.SetTab(0);
    dunor().MNU_Verif_SLU_PressoFlessione.click();
    scrivi(12, "20000");
    scrivi(10, "3000");
    scrivi(11, "200");
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita);
    std::vector<std::string> messaggi;
    relazione_sezione::EsitiVerificaSezione esiti;
    ASSERT_TRUE(w().VerStabilita(messaggi, esiti));
    ASSERT_TRUE(esiti.acciaio.has_value());
    EXPECT_NEAR(esiti.acciaio->dati.AlfaMy, 0.95, 1e-12);
    EXPECT_NEAR(esiti.acciaio->dati.AlfaMz, 0.8, 1e-12);
    EXPECT_NEAR(esiti.acciaio->esito.AlfaMLT, 0.95, 1e-12);
    EXPECT_TRUE(esiti.acciaio->esito.VerificaStabilitaEseguita);
    // The hidden listing, one line per value.
    const std::string lista = w().txtProva.Text();
    EXPECT_EQ(lista.rfind("ClasseSez_M = 1\r\n", 0), 0u) << lista;
    EXPECT_NE(lista.find("Lo_y = " + rt::format_number(400.0, "0.00")), std::string::npos) << lista;
    EXPECT_NE(lista.find("Stabilità flesso-torsionale 'B'= "), std::string::npos);
}

int Grigi(const platform::Surface& s) {
    int n = 0;
    for (const platform::DrawOp& op : s.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op); l && l->color == platform::qb_color(8)) ++n;
    return n;
}

TEST_F(MembratureDialoghi, ASlenderWeldedIShowsItsIneffectiveZones) {
    profilo(dunor().MNU_Profili_DoppioT_Sald, "HSD 1000/155");
    lunghezze("300", "300");
    w().SSTab2.SetTab(0);
    dunor().MNU_Verif_SLU_PressoFlessione.click();
    scrivi(12, "50000");
    scrivi(10, "0");
    scrivi(11, "0");
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita) << ::testing::PrintToString(messaggi_da(0));
    ASSERT_FALSE(w().disegno_verifica().zone.empty());
    const int grigi = Grigi(w().Picture1);
    EXPECT_GT(grigi, 0);
    // Each zone's outline in black, round its corners.
    const sez::ZonaDisegno& z = w().disegno_verifica().zone.front();
    bool contorno = false;
    for (const platform::DrawOp& op : w().Picture1.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op))
            contorno |= l->color == 0 && l->x1 == z.x[0] && l->y1 == -z.y[0] && l->x2 == z.x[1] && l->y2 == -z.y[1];
    EXPECT_TRUE(contorno);
    // No flood fill for them: the section's own fill is the only one.
    int riempimenti = 0;
    for (const platform::DrawOp& op : w().Picture1.ops()) riempimenti += std::holds_alternative<platform::FloodFillOp>(op);
    EXPECT_LE(riempimenti, 2);
    // The section's input changed: the zones of the run before go.
    scrivi(12, "1000");
    w().DisegnoSez();
    EXPECT_EQ(Grigi(w().Picture1), 0);
}

}  // namespace
}  // namespace dunor
