// A profiled sheet with folded webs in class 4, as a user checks it in the section window: the
// deck chosen from "S&ezioni", the member check run, its effective section the one the plain
// function gives for the deck's published dimensions typed here; the sheet's data as the window
// hands them over, and a record that lacks them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include "common/records/stato_sezione.h"
#include "modules/sections/analysis/lamiera_acciaio.h"
#include "modules/sections/window/sezioni.h"
#include "common/steel/classe_sezione.h"
#include "common/steel/sezione_efficace.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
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

// Deck A70/P850 of the catalogue: depth 10, pitch 21.25, middle flange 5.7, end flange 6.5 with
// one V stiffener 2 wide and 0.6 deep, one in the middle flange too; each web has a fold 4 down
// the web, 0.5 long and 0.1 deep.
constexpr double kH = 10, kP = 21.25, kBm = 5.7, kBe = 6.5, kSa = 4, kSsa = 0.5, kHsa = 0.1;

acciaio::DatiLamiera Deck9(double t) {
    const double rf = std::sqrt(kSsa * kSsa - kHsa * kHsa);
    const double phiw = std::atan(((kP - kBm - kBe) / 2 - rf) / (kH - kHsa));
    return {.t = t, .h = kH, .p = kP, .bf1 = kBm, .bf2 = kBe, .nf = 1, .bs = 2, .bs0 = 0, .hs = 0.6, .hsi = 0.6,
            .E = 2.1e6, .fy = 2350, .nw = 1, .sa = kSa, .ssa = kSsa, .hsa = kHsa, .sc = (kH - kHsa) / std::cos(phiw) - kSa,
            .phiw = phiw, .phia = std::atan(rf / kHsa), .gammaM0 = 1.05};
}

class LamieraClasse4 : public testing::SessioneSezioni {
protected:
    void lamiera(const std::string& spessore) {
        w().SSTab2.SetTab(0);
        w().cmbMateriale.choose(1);
        ASSERT_EQ(w().dati().Materiale, "Acciaio");
        w().Option2.click();
        platform::Menu* tipo = Voce(dunor().MNU_Profili_Lamiere_, "Tipo A 70/P 212,5");
        ASSERT_NE(tipo, nullptr);
        platform::Menu* s = Voce(*tipo, spessore);
        ASSERT_NE(s, nullptr);
        s->click();
        ASSERT_EQ(w().dati().TipoSezione.rfind("Lamiera Grecata Tipo A70/P850", 0), 0u) << w().dati().TipoSezione;
    }
    std::string classe(int i) { return w().Risultati().txtRis(i).Text(); }
};

TEST_F(LamieraClasse4, AFoldedWebDeckIsCheckedOnItsEffectiveSection) {
    lamiera("S 0,6");
    const double t = 0.06;
    ASSERT_FLOAT_EQ(w().dati().Profilato.SpessoreAnima, static_cast<float>(t));
    EXPECT_EQ(classe(27), "4");

    // The mid-line: the names in their order, the two webs each the length to the fold, the fold
    // and the length beyond it.
    const auto& nodi = w().LineaMedia;
    const ProfiloAcciaio& p = w().dati().Profilato;
    const std::vector<std::string> nomi = {"irrig_sup", "flangia_sup", "anima", "irrig_anima", "anima",
                                           "flangia_inf", "irrig_inf", "irrig_inf", "flangia_inf", "anima",
                                           "irrig_anima", "anima", "flangia_sup", "irrig_sup"};
    ASSERT_EQ(nodi.size(), nomi.size() + 1);
    for (std::size_t k = 0; k < nomi.size(); ++k) EXPECT_EQ(p.NomiPiatti(int(k) + 1), nomi[k]) << k;
    const acciaio::DatiLamiera ref = Deck9(t);
    auto lung = [&](std::size_t k) { return std::hypot(nodi[k + 1].x - nodi[k].x, nodi[k + 1].y - nodi[k].y); };
    for (const auto& [k, l] : std::vector<std::pair<std::size_t, double>>{
             {2, kSa}, {3, kSsa}, {4, ref.sc}, {9, ref.sc}, {10, kSsa}, {11, kSa}})
        EXPECT_NEAR(lung(k), l, 1e-5) << k;  // the outline is kept at six decimals

    // What the window hands over is the deck's published data.
    acciaio::DatiLamiera l;
    ASSERT_TRUE(sez::DatiLamieraAcciaio(p, l));
    for (const auto& [mio, suo] : std::vector<std::pair<double, double>>{
             {ref.t, l.t}, {ref.h, l.h}, {ref.p, l.p}, {ref.bf1, l.bf1}, {ref.bf2, l.bf2}, {ref.bs, l.bs}, {ref.bs0, l.bs0},
             {ref.hs, l.hs}, {ref.hsi, l.hsi}, {ref.sa, l.sa}, {ref.ssa, l.ssa}, {ref.hsa, l.hsa}, {ref.sc, l.sc},
             {ref.phiw, l.phiw}, {ref.phia, l.phia}, {0.0, l.sb}, {0.0, l.hsb}})
        EXPECT_NEAR(suo, mio, 1e-6);
    EXPECT_EQ(l.nf, 1);
    EXPECT_EQ(l.nw, 1);

    // The run: bending that compresses the upper flange, a little compression.
    w().SSTab2.SetTab(2);
    w().SSTab1.SetTab(1);
    w().txtLoy.SetFocus();
    w().txtLoy.type("100");
    w().txtLoz.SetFocus();
    w().txtLoz.type("100");
    w().SSTab2.SetTab(0);
    dunor().MNU_Verif_SLU_PressoFlessione.click();
    scrivi(12, "200");
    scrivi(10, "20");
    scrivi(11, "0");
    const std::size_t da = ui.messages().size();
    w().Esegui();
    ASSERT_TRUE(w().VerificaEseguita) << ::testing::PrintToString(messaggi_da(da));
    ASSERT_TRUE(w().UltimaRelazione.Salvata) << ::testing::PrintToString(messaggi_da(da));
    for (const auto& m : messaggi_da(da)) EXPECT_EQ(m.find("incompleti"), std::string::npos) << m;

    // The same check again for its record, and the plain function on the deck's data.
    std::vector<std::string> messaggi;
    relazione_sezione::EsitiVerificaSezione esiti;
    ASSERT_TRUE(w().VerStabilita(messaggi, esiti));
    ASSERT_TRUE(esiti.acciaio.has_value());
    const auto& dv = esiti.acciaio->dati;
    acciaio::DatiClasseSez dc;
    dc.TipoSezione = w().dati().TipoSezione;
    dc.Profilato = p;
    dc.Fyk = 2350;
    dc.SforzoNormale = 200;
    const auto cl = acciaio::ClasseSez(dc);
    acciaio::DatiSezioneEfficace e;
    e.TipoSezione = w().dati().TipoSezione;
    e.Profilato = cl.Profilato;
    for (const auto& q : w().dati().Poligono) e.XPoligono.push_back(q.x), e.YPoligono.push_back(q.y);
    for (const auto& q : nodi) e.XLineaMedia.push_back(q.x), e.YLineaMedia.push_back(q.y);
    e.SforzoNormale = 200;
    e.MomentoX = dv.MomentoX;
    e.InerziaXi = dv.InerziaXi;
    e.InerziaEta = dv.InerziaEta;
    e.DistFibraY = dv.YBaricentro - *std::min_element(e.YPoligono.begin(), e.YPoligono.end());
    e.DistFibraZ = dv.XBaricentro - *std::min_element(e.XPoligono.begin(), e.XPoligono.end());
    e.Epsilon = 1;
    e.Lamiera = ref;
    const auto r = acciaio::SezioneEfficace(e);
    ASSERT_EQ(r.Esito, acciaio::EsitoSezioneEfficace::Calcolata);
    ASSERT_TRUE(r.Anima.Calcolate);
    EXPECT_GT(r.Irrigidimenti.SigmaCrMod, 0);  // flange and web stiffeners together
    EXPECT_LT(r.AreaEffN, p.AreaProfilo);
    for (const auto& [mio, suo] : std::vector<std::pair<double, double>>{{r.AreaEffN, dv.AreaEffN},
                                                                         {r.WeffY, dv.WeffY},
                                                                         {r.WeffZ, dv.WeffZ},
                                                                         {r.InerziaEffY, dv.InerziaEffY},
                                                                         {r.SpostamentoAsseY, dv.SpostamentoAsseY}})
        EXPECT_NEAR(suo, mio, 1e-6 * std::max(1.0, std::abs(mio)));
    // The web rule made a difference: the same sheet as plain plates has another modulus.
    auto piane = e;
    piane.Lamiera.nw = 0;
    EXPECT_GT(std::abs(acciaio::SezioneEfficace(piane).WeffY - r.WeffY), 1e-4 * r.WeffY);

    // The report prints the effective area of the run.
    risultati();
    const std::string testo = w().frmRisult().RTBox.Text();
    EXPECT_NE(testo.find(rt::format_number(r.AreaEffN, "0.00")), std::string::npos) << testo;
}

// The mapping of plain records: an upright deck with its folds, one laid upside down, and
// records it cannot use (no sheet, or a sheet without thickness, depth or its folds).
TEST(LamieraAcciaio, ARecordWithoutTheSheetsDataIsRefused) {
    ProfiloAcciaio p;
    ImpostaNomeProfilo(p, "A70/P850");
    p.SpessoreAnima = 0.08f;
    p.Altezza = 10;
    p.Base = 21.25f;
    p.RaggioRaccordo = 5.7f;
    RaggioRaccordoAla(p) = 6.5f;
    LarghezzaIrrigSup(p) = LarghezzaIrrigInf(p) = 2;
    ProfonditaIrrigSup(p) = ProfonditaIrrigInf(p) = 0.6f;
    PosIrrigAnima1(p) = 4;
    LunghezzaIrrigAnima1(p) = 0.5f;
    ProfonditaIrrigAnima1(p) = 0.1f;
    acciaio::DatiLamiera l;
    ASSERT_TRUE(sez::DatiLamieraAcciaio(p, l));
    EXPECT_NEAR(l.sc, Deck9(0.08).sc, 1e-6);
    // A deck laid upside down has its middle flange on top: its stiffeners are the reduced ones.
    ProfiloAcciaio r;
    ImpostaNomeProfilo(r, "2H40R");
    r.SpessoreAnima = 0.07f;
    r.Altezza = 4;
    r.Base = 17.6f;
    r.RaggioRaccordo = 15.1f;
    RaggioRaccordoAla(r) = 1.5f;
    LarghezzaIrrigInf(r) = 1;
    ProfonditaIrrigInf(r) = 0.6f;
    LarghezzaIrrigSup(r) = 3;
    ProfonditaIrrigSup(r) = 0.2f;
    acciaio::DatiLamiera c;
    ASSERT_TRUE(sez::DatiLamieraAcciaio(r, c));
    EXPECT_EQ(c.nf, 2);
    EXPECT_FLOAT_EQ(float(c.bf2), 15.1f);
    EXPECT_FLOAT_EQ(float(c.bf1), 1.5f);
    EXPECT_FLOAT_EQ(float(c.bs), 1);
    EXPECT_FLOAT_EQ(float(c.hs), 0.6f);
    EXPECT_FLOAT_EQ(float(c.hsi), 0.2f);
    EXPECT_EQ(c.nw, 0);

    struct Caso {
        const char* cosa;
        void (*guasta)(ProfiloAcciaio&);
    } casi[] = {
        {"no thickness", [](ProfiloAcciaio& q) { q.SpessoreAnima = 0; }},
        {"no depth", [](ProfiloAcciaio& q) { q.Altezza = 0; }},
        {"no middle flange", [](ProfiloAcciaio& q) { q.RaggioRaccordo = 0; }},
        {"no fold position", [](ProfiloAcciaio& q) { PosIrrigAnima1(q) = 0; }},
        {"no flange stiffener depth", [](ProfiloAcciaio& q) { ProfonditaIrrigSup(q) = 0; }},
        {"not a sheet", [](ProfiloAcciaio& q) { ImpostaNomeProfilo(q, "XYZ"); }},
    };
    for (const auto& c : casi) {
        ProfiloAcciaio q = p;
        c.guasta(q);
        acciaio::DatiLamiera x;
        x.t = 123;
        EXPECT_FALSE(sez::DatiLamieraAcciaio(q, x)) << c.cosa;
        EXPECT_EQ(x.t, 123) << c.cosa;  // untouched
    }
}

}  // namespace
}  // namespace dunor
