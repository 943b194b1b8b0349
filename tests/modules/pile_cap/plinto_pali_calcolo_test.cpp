// The pile cap's run from toolbar button 27 as a user drives it, headless: the footing's shared
// run on the window's boxes and its options block, by limit states and allowable stresses, the
// stops, the effective sides from the resultant and the compressibility of an undrained clay.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

#include "common/plinto/analysis/plinto_geometria.h"
#include "common/impostazioni.h"
#include "common/stato_metodo.h"
#include "common/stato_opzioni.h"
#include "runtime/format.h"
#include "tests/modules/pile_cap/plinto_pali_prova.h"

namespace dunor {
namespace {

constexpr double kPi = std::numbers::pi;
double rad(double g) { return g * kPi / 180; }

class CalcoloPlintoPali : public testing::SessionePlintoPali {
public:
    // For the cases' own preparations.
    using testing::SessionePlintoPali::scrivi;
    using testing::SessionePlintoPali::w;
    using testing::SessionePlintoPali::ai_dati;

protected:
    void esegui() {
        segno_ = ui.messages().size();
        dunor().BarraStrum.click_button(27);
    }
    // The messages of the last run.
    std::vector<std::string> richieste() const {
        std::vector<std::string> m;
        for (std::size_t i = segno_; i < ui.messages().size(); ++i) m.push_back(ui.messages()[i].text);
        return m;
    }
    // A good run asks nothing and opens its result screen.
    void esegui_bene() {
        esegui();
        ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
        ASSERT_TRUE(richieste().empty()) << richieste().front();
        EXPECT_TRUE(w().Pagina.Impaginata());
    }
    std::size_t segno_ = 0;
};

// Vesic for a sand with psi 1 and no inclination, written out here: Nq, Ngamma = 2 (Nq + 1)
// tan phi, De Beer's shape factors.
double QlimSabbia(double B, double L, double fi, double qD, double gB) {
    const double t = std::tan(rad(fi));
    const double nq = std::exp(kPi * t) * std::pow(std::tan(rad(45 + fi / 2)), 2);
    const double r = B / L;
    return qD * nq * (1 + r * t) + 0.5 * B * gB * 2 * (nq + 1) * t * (1 - 0.4 * r);
}

// Limit states, then allowable stresses, with water at 60, both moments and horizontal forces
// pointing opposite ways: the loads factored in the run's copy, the moments of the horizontal
// forces at the lever H + hm, the water in the overburden, the boxes as typed.
TEST_F(CalcoloPlintoPali, StatiLimiteETensioniAmmissibili) {
    apri();
    w().SSTab1.select_tab(2);
    w().CheckFalda.click();
    scrivi(kPlProfonditaFalda, "60");
    scrivi(kPlMomentoXG1, "3000");
    scrivi(kPlMomentoYG1, "-2000");
    scrivi(kPlForzaOrizXG1, "2500");
    scrivi(kPlForzaOrizYG1, "-1500");
    const DatiPlinto d = w().dati();
    const auto g = GeometriaPlinto(d);

    ASSERT_EQ(Metodo.MetodoCalcolo, 1);
    esegui_bene();
    const RisultatiPlinto& r = w().risultati();
    const double N = 1.3 * (50000 + g.PesoPlintoEsatto) + 1.5 * g.PesoTerrenoEsatto;
    EXPECT_NEAR(r.Risultante.N, N, 1e-6);
    const double leva = d.AltezzaPlinto + d.AltezzaMagrone;
    EXPECT_NEAR(r.Risultante.eX, 1.3 * (3000 * 100 + 2500 * leva) / N, 1e-9);
    EXPECT_NEAR(r.Risultante.eY, 1.3 * (-2000 * 100 - 1500 * leva) / N, 1e-9);
    EXPECT_NEAR(r.Risultante.H, 1.3 * std::hypot(2500, 1500), 1e-9);
    EXPECT_NEAR(r.Portanza.qD, 1e-6 * (1800 * 60 + 1000 * 40), 1e-12);
    EXPECT_NEAR(r.Portanza.u, 0.04, 1e-12);
    EXPECT_GT(r.Portanza.Dimezzamenti, 0);
    EXPECT_NEAR(r.Ed, N / (r.Risultante.BEfficace * r.Risultante.LEfficace), 1e-9);
    EXPECT_NEAR(r.Rd, r.Portanza.QLimite / 2.3, 1e-12);
    EXPECT_TRUE(r.Progetto.Riuscito);
    EXPECT_EQ(box(kPlCaricoLimite), "0");
    EXPECT_EQ(box(kPlForzaVertG1), "50000");

    ai_dati();
    dunor().OpzTA.click();
    esegui_bene();
    const RisultatiPlinto& t = w().risultati();
    EXPECT_NEAR(t.Risultante.N, 50000 + g.PesoPlintoEsatto + g.PesoTerrenoEsatto, 1e-6);
    EXPECT_NEAR(t.TensioneRifTerreno, t.Portanza.QLimite / 3, 1e-12);
    EXPECT_EQ(t.VerificaTA, t.Pressioni.Massima <= t.TensioneRifTerreno);
    EXPECT_TRUE(t.Progetto.Riuscito);
}

// A run the base cannot bear, or an input check that fails, stops with its one message and
// leaves no result; the good run before it is not current any more. Each case is typed on the
// shipped project after a good run.
TEST_F(CalcoloPlintoPali, CalcoliRifiutatiNonLascianoRisultati) {
    const std::string stop = "Il calcolo non può essere eseguito.\r\n";
    struct Caso {
        const char* nome;
        void (*prepara)(CalcoloPlintoPali&);
        std::string messaggio;
    };
    const Caso casi[] = {
        {"beyond the footing", [](CalcoloPlintoPali& t) { t.scrivi(kPlMomentoYG1, "-70000"); },
         stop + "La risultante è esterna alla base del plinto."},
        {"H above N",
         [](CalcoloPlintoPali& t) {
             t.scrivi(kPlForzaOrizXG1, "80000");
             t.scrivi(kPlMomentoXG1, "-56000");  // the force's moment at the base cancelled
         },
         stop + "Il carico orizzontale supera il carico verticale sulla fondazione."},
        {"G1 0, favourable G2 in S.L.",
         [](CalcoloPlintoPali& t) {
             t.scrivi(kPlForzaVertG1, "0");
             t.scrivi(kPlForzaVertG2, "20000");
             t.w().chkFav[kFavFv_g2].click();
         },
         stop + "Il carico verticale sulla fondazione non è positivo."},
        {"angle 55", [](CalcoloPlintoPali& t) { t.scrivi(kPlFiTerreno, "55"); },
         "Angolo di attrito interno=55: Valore non ammesso."},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        apri();
        esegui_bene();
        k.prepara(*this);
        esegui();
        ASSERT_EQ(richieste().size(), 1u);
        EXPECT_EQ(richieste().front(), k.messaggio);
        EXPECT_FALSE(w().risultati().Riuscito);
        EXPECT_EQ(w().risultati().Portanza.QLimite, 0);
        chiudi();
    }
}

// An undrained clay without a modulus (Eo 0) gives a finite bearing capacity, psi 1 as outside
// the tables: c (pi + 2)(1 + (B'/L')/(pi + 2)) + qD on the shipped 220 x 220 blinding.
TEST_F(CalcoloPlintoPali, ArgillaSenzaModulo) {
    apri();
    w().SSTab1.select_tab(2);
    w().ComboBox1.choose(0);  // "Argilla"
    w().OpNonDren.click();
    scrivi(kPlFiTerreno, "0");
    scrivi(kPlCoesioneTerreno, "1");
    scrivi(kPlModuloEo, "0");
    esegui_bene();
    const RisultatiPlinto& r = w().risultati();
    EXPECT_EQ(r.Portanza.PsiC, 1);
    const double B = r.Risultante.BEfficace, L = r.Risultante.LEfficace;
    EXPECT_NEAR(r.Portanza.QLimite, (kPi + 2) * (1 + B / L / (kPi + 2)) + r.Portanza.qD, 1e-4);
}

// The effective sides come from the resultant, not from the column's offset: 240 x 240 on a
// 260 x 260 blinding, the column 30 to the left, G1 60000, sand phi 32, D 110, allowable
// stresses with FS 3. Sides taken from the offset (B' 260, L' 320) gave qlim 11.69; the
// resultant's 23.93 cm gives B' 212.15, L' 260 and qlim 10.82.
TEST_F(CalcoloPlintoPali, LatiEfficaciDallaRisultante) {
    apri();
    dunor().OpzTA.click();
    for (int i : {kPlLarghezzaPlinto, kPlProfonditaPlinto}) scrivi(i, "240");
    scrivi(kPlSporgenzaMagrone, "10");
    scrivi(kPlEccentricitaX, "30");
    w().OpEccSinL.click();
    scrivi(kPlForzaVertG1, "60000");
    scrivi(kPlFiTerreno, "32");
    scrivi(kPlProfonditaPosa, "110");
    esegui_bene();
    const RisultatiPlinto& r = w().risultati();
    const double e = 130 - r.Risultante.BEfficace / 2;
    EXPECT_NEAR(e, 23.93, 0.01);
    EXPECT_NEAR(r.Risultante.BEfficace, 212.15, 0.01);
    EXPECT_NEAR(r.Risultante.LEfficace, 260, 1e-9);
    ASSERT_EQ(r.Portanza.PsiQ, 1);
    const double q = QlimSabbia(r.Risultante.BEfficace, 260, 32, 1800e-6 * 110, 1800e-6);
    EXPECT_NEAR(r.Portanza.QLimite, q, 1e-6);
    // The figures as worked by hand to two decimals.
    EXPECT_NEAR(r.Portanza.QLimite, 10.82, 0.01);
    EXPECT_NEAR(r.TensioneRifTerreno, 3.61, 0.01);
}

// An undrained clay (phi 0 typed) below its critical rigidity index takes the cohesion's own
// factor, Vesic's 0.32 + 0.12 B'/L' + 0.60 log10 Ir written here: c 0.5, B' 150 x L' 300, Eo 6
// (Ir 4) gives 0.741 and qlim 2.271, where the tables at phi 0 gave 1 and 3.001.
TEST_F(CalcoloPlintoPali, ArgillaNonDrenataCompressibile) {
    apri();
    dunor().OpzTA.click();
    scrivi(kPlLarghezzaPlinto, "130");
    scrivi(kPlProfonditaPlinto, "280");
    scrivi(kPlSporgenzaMagrone, "10");
    scrivi(kPlForzaVertG1, "20000");
    w().SSTab1.select_tab(2);
    w().ComboBox1.choose(0);  // "Argilla"
    w().OpNonDren.click();
    scrivi(kPlFiTerreno, "0");
    scrivi(kPlCoesioneTerreno, "0,5");
    scrivi(kPlModuloEo, "6");
    scrivi(kPlProfonditaPosa, "100");
    esegui_bene();
    const RisultatiPlinto& r = w().risultati();
    ASSERT_NEAR(r.Risultante.BEfficace, 150, 1e-6);
    ASSERT_NEAR(r.Risultante.LEfficace, 300, 1e-6);
    EXPECT_NEAR(r.Portanza.Ir, 4, 1e-6);
    EXPECT_NEAR(r.Portanza.PsiC, 0.32 + 0.12 * 0.5 + 0.60 * std::log10(r.Portanza.Ir), 1e-12);
    EXPECT_EQ(r.Portanza.PsiQ, 1);
    EXPECT_NEAR(r.Portanza.QLimite, 2.271, 0.001);
}

// The water table below the foundation level: the overburden dry, no water pressure, the weight
// of the Ngamma term submerged at the base and whole from D + B' down, linear between. A table
// a quarter of B' below the base takes a quarter of the way from the submerged to the whole.
TEST_F(CalcoloPlintoPali, FaldaSottoIlPianoDiPosa) {
    apri();
    dunor().OpzTA.click();
    w().SSTab1.select_tab(2);
    w().CheckFalda.click();
    scrivi(kPlProfonditaFalda, "1000");
    esegui_bene();
    const double B = w().risultati().Risultante.BEfficace;
    const DatiPlinto d0 = w().dati();
    const double D = d0.ProfonditaPosa, g = d0.PesoTerreno, gs = d0.PesoTerrenoSaturo - 1000;
    ASSERT_GT(g, gs);
    for (const double quota : {0.0, 0.25, 1.0}) {
        SCOPED_TRACE(quota);
        scrivi(kPlProfonditaFalda, rt::format_number(D + quota * B, "0.00"));
        esegui_bene();
        const auto& p = w().risultati().Portanza;
        EXPECT_NEAR(p.qD, 1e-6 * g * D, 1e-12);
        EXPECT_EQ(p.u, 0);
        EXPECT_NEAR(p.GammaB, 1e-6 * (gs + (g - gs) * quota), 1e-9);
    }
}

// A clay without cohesion (c 0, phi 25) with a modulus and B'/L' between the strip's 0.2 and
// the square's 1 takes its compressibility factors from both tables by B'/L' (they are not
// skipped for c 0), psi_gamma equal to psi_q and psi_c from psi_q by Vesic's relation
// psi_q - (1 - psi_q)/(Nc tan phi).
TEST_F(CalcoloPlintoPali, SenzaCoesioneCompressibileTraStrisciaEQuadrato) {
    apri();
    dunor().OpzTA.click();
    scrivi(kPlLarghezzaPlinto, "130");
    scrivi(kPlProfonditaPlinto, "280");
    scrivi(kPlSporgenzaMagrone, "10");
    scrivi(kPlForzaVertG1, "20000");
    w().SSTab1.select_tab(2);
    w().ComboBox1.choose(0);  // "Argilla"
    w().OpNonDren.click();
    scrivi(kPlFiTerreno, "25");
    scrivi(kPlCoesioneTerreno, "0");
    scrivi(kPlModuloEo, "5");
    esegui_bene();
    const RisultatiPlinto& r = w().risultati();
    const double rapporto = r.Risultante.BEfficace / r.Risultante.LEfficace;
    ASSERT_GT(rapporto, 0.2);
    ASSERT_LT(rapporto, 1);
    const auto& p = r.Portanza;
    ASSERT_LT(p.Ir, p.IrCrit) << "a compressible soil";
    EXPECT_LT(p.PsiQ, 1);
    EXPECT_GT(p.PsiQ, 0);
    EXPECT_EQ(p.PsiGamma, p.PsiQ);
    EXPECT_NEAR(p.PsiC, p.PsiQ - (1 - p.PsiQ) / (p.Nc * std::tan(rad(25))), 1e-12);
}

// The overhangs are loaded by the whole load on the footing (column, footing and soil over it)
// with its contact pressure, less the weight over the overhang: each face's force and moment
// against the test's own midpoint integration of that pressure, within the kern and with
// partial contact, by allowable stresses on the centred column.
TEST_F(CalcoloPlintoPali, AzioniDegliSbalziDallaPressioneDiContatto) {
    // Linear within the kern, else the triangle over 3c from the pressed end (x from the centre).
    const auto pressione = [](double Nt, double e, double L, double W, double x) {
        if (std::fabs(e) <= L / 6) return Nt / (L * W) + Nt * e * x / (W * L * L * L / 12);
        const double c = L / 2 - std::fabs(e), picco = 2 * Nt / (3 * c * W);
        const double dist = e > 0 ? L / 2 - x : x + L / 2;
        return std::max(0.0, picco * (1 - dist / (3 * c)));
    };
    const auto integra = [&](double Nt, double e, double L, double W, double peso, double xf, double xe, double& F,
                             double& M) {
        const int n = 20000;
        const double h = (xe - xf) / n;
        F = M = 0;
        for (int i = 0; i < n; ++i) {
            const double x = xf + (i + 0.5) * h;
            const double q = (pressione(Nt, e, L, W, x) - peso / (L * W)) * W * std::fabs(h);
            F += q;
            M += q * std::fabs(x - xf);
        }
    };
    apri();
    dunor().OpzTA.click();
    scrivi(kPlSporgenzaMagrone, "0");
    scrivi(kPlEccentricitaX, "0");
    scrivi(kPlEccentricitaY, "0");
    for (const char* mx : {"8000", "18000"}) {
        SCOPED_TRACE(mx);
        scrivi(kPlMomentoXG1, mx);
        esegui_bene();
        const RisultatiPlinto& r = w().risultati();
        const DatiPlinto& d = w().dati();
        const double L = d.LarghezzaPlinto, W = d.ProfonditaPlinto, Nt = r.Risultante.N;
        const double e = std::stod(mx) * 100 / Nt, peso = Nt - d.ForzaVertG1 - d.ForzaVertG2 - d.ForzaVertQ;
        const double f = d.LarghezzaPilastro / 2;
        double F, M;
        integra(Nt, e, L, W, peso, f, L / 2, F, M);
        EXPECT_NEAR(r.Progetto.Xp.Forza, F, 1e-4 * Nt);
        EXPECT_NEAR(r.Progetto.Xp.Momento, M, 1e-4 * Nt * L);
        integra(Nt, e, L, W, peso, -f, -L / 2, F, M);
        EXPECT_NEAR(r.Progetto.Xm.Forza, F, 1e-4 * Nt);
        EXPECT_NEAR(r.Progetto.Xm.Momento, M, 1e-4 * Nt * L);
    }
}

// A new pile cap takes the options of its own block ***8 of "Dunor.cfg", not the footing's ***7,
// and its run uses them: the least main diameter saved as 20 there and 26 in the footing's block
// gives bars of 20.
TEST_F(CalcoloPlintoPali, IlBloccoDelleOpzioniProprio) {
    apri();
    // A block is written from the working values.
    for (const auto& [blocco, fi] : {std::pair{"7", 26}, std::pair{"8", 20}}) {
        OpzioniModulo.OpzFiMinPrinc = OpzioniModulo.FiMinPrinc = fi;
        ASSERT_TRUE(SalvaConfig(blocco));
    }
    OpzioniModulo.OpzFiMinPrinc = OpzioniModulo.FiMinPrinc = 12;
    apri();
    esegui_bene();
    EXPECT_EQ(OpzioniModulo.FiMinPrinc, 20);
    EXPECT_EQ(w().risultati().Progetto.Diametro, 20);
}

}  // namespace
}  // namespace dunor
