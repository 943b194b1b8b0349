// The run of the inverted beam from a data record: worked values, combinations, switches,
// failures, and the design of bars, stirrups and extents checked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "common/bar_areas/stringhe_ferri.h"
#include "runtime/numbers.h"
#include "modules/inverted_beam/analysis/trave_rov_progetto.h"
#include "modules/inverted_beam/analysis/trave_rov_verifiche.h"
#include "tests/modules/inverted_beam/input/trave_rov_esempio.h"
#include "trave_rov_fixture.h"

namespace dunor {
namespace {

using test_rov::Materiali;
using test_rov::Opzioni;
using test_rov::Trave;

RisultatiTraveRov Esegui(const DatiTraveRov& d, const OpzioniTraveRov& o = Opzioni()) {
    return AnalisiWinkler(d, Materiali(d), o);
}

// Spans 600, 600, columns 50, 100, 50 t, self weight 1550 kg/m, allowable stresses.
DatiTraveRov Esempio() { return Trave({600, 600}, 0, 0, {50000, 100000, 50000}, {}, 1550); }

TEST(AnalisiWinkler, EsempioDellaTrave) {
    const DatiTraveRov d = Esempio();
    const RisultatiTraveRov r = Esegui(d);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    EXPECT_NEAR(1000 * r.Cedimenti[1][0], 9.04, 0.005);
    EXPECT_NEAR(1000 * r.Cedimenti[2][40], 9.04, 0.005);
    EXPECT_NEAR(1000 * r.Cedimenti[1][40], 4.84, 0.005);
    EXPECT_NEAR(r.Momenti[2][0], 37.32, 0.005);
    EXPECT_NEAR(r.Pressioni[1][0], 1.81, 0.005);
    // The least moment, 2.39 m from each end column (the design set's 40 divisions of 6 m
    // bracket it within 0.15 m; the report set's 10 within 0.6 m).
    int s_min = 0;
    for (int s = 0; s <= 40; ++s)
        if (r.Momenti[1][s] < r.Momenti[1][s_min]) s_min = s;
    EXPECT_NEAR(r.Ascisse[1][s_min], 2.39, 0.08);
    EXPECT_NEAR(r.Momenti[1][s_min], -54.14, 0.3);
    EXPECT_NEAR(r.Momenti[1][s_min], r.Momenti[2][40 - s_min], 1e-9);
    // Geometry of the run: no cantilevers, the first column at 80 cm.
    EXPECT_EQ(r.XInizioCampata[0], 80);
    EXPECT_EQ(r.XInizioCampata[1], 80);
    EXPECT_EQ(r.XInizioCampata[2], 680);
    EXPECT_EQ(r.Trave.AltezzaTotale[0], 0);
    EXPECT_EQ(r.ProfiloAltezzaUtile[80], 76);
    EXPECT_EQ(r.ProfiloAltezzaUtile[1280], 76);
    EXPECT_EQ(r.ProfiloAltezzaUtile[79], 0);
    // The extremes and their positions.
    EXPECT_EQ(r.PosizioneCedimentoMax, "1,0");
    EXPECT_NEAR(r.PressioneMax, 200 * r.CedimentoMax, 1e-12);
    // Back in centimetres and characteristic values, the data untouched.
    EXPECT_FALSE(r.Trave.InMetri);
    EXPECT_FALSE(r.Trave.ValoriDiCalcolo);
    EXPECT_EQ(r.Trave.LuceCampata[1], 600);
    EXPECT_EQ(r.Trave.CaricoG1Pilastro[2], 100000);
    // Twice the same run, the same results.
    const RisultatiTraveRov r2 = Esegui(d);
    EXPECT_EQ(r2.Momenti, r.Momenti);
    EXPECT_EQ(r2.ArmSuperiore, r.ArmSuperiore);
    EXPECT_EQ(r2.Cavallotti, r.Cavallotti);
    EXPECT_EQ(r2.PassoStaffe, r.PassoStaffe);
    EXPECT_EQ(r2.ProlCavallottiDes, r.ProlCavallottiDes);
}

// The springs act both ways: light end columns on cantilevers lift the tips.
TEST(AnalisiWinkler, PuntaDegliSbalziSiSolleva) {
    const RisultatiTraveRov r = Esegui(Trave({600, 600}, 200, 200, {5000, 100000, 5000}, {}, 1550));
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    EXPECT_NEAR(1000 * r.Cedimenti[0][0], -0.39, 0.005);
    EXPECT_NEAR(r.Pressioni[0][0], -0.078, 0.0005);
    EXPECT_NEAR(r.Cedimenti[3][40], r.Cedimenti[0][0], 1e-12);
    EXPECT_EQ(r.XInizioCampata[0], 80);  // 275 rounded up to 280, less the cantilever
}

// Load codes name their use; the combination factors are those of that use's category.
TEST(AnalisiWinkler, CombinazioniPerCategoriaDelCodice) {
    struct Caso {
        int codice;
        double psi1, psi2;
    } casi[] = {{1, 1, 1}, {2, 0.5, 0.3}, {3, 0.7, 0.6}, {4, 0.9, 0.8}, {5, 0.2, 0}, {6, 0.2, 0}};
    for (const Caso& c : casi) {
        DatiTraveRov d = Trave({600}, 0, 0, {40000, 40000});
        d.MetodoCalcolo = 1;
        d.CaricoQPilastro[1] = 20000;
        d.CodiceCarico[1] = c.codice;
        TraveRovCalcolo t = CopiaTraveRov(d);
        t.Psi1 = test_rov::Psi(0);
        t.Psi2 = test_rov::Psi(1);
        CoefficientiMetodoRov(t, 1);
        AttivaValoriDiCalcolo(t);
        SCOPED_TRACE(c.codice);
        const double gq = c.codice == 1 ? 1.3 : 1.5;
        EXPECT_NEAR(t.CaricoSLUPilastro[1], 1.3 * 40000 + gq * 20000, 1e-9);
        EXPECT_NEAR(t.CaricoRaroPilastro[1], 60000, 1e-9);
        EXPECT_NEAR(t.CaricoFreqPilastro[1], 40000 + c.psi1 * 20000, 1e-9);
        EXPECT_NEAR(t.CaricoQPPilastro[1], 40000 + c.psi2 * 20000, 1e-9);
        EXPECT_NEAR(t.RapportoCaricoQP[1], t.CaricoQPPilastro[1] / t.CaricoSLUPilastro[1], 1e-12);
        EXPECT_EQ(t.RapportoCaricoQP[0], t.RapportoCaricoQP[1]);
        // A second switch changes nothing; the way back restores every load exactly.
        AttivaValoriDiCalcolo(t);
        EXPECT_NEAR(t.CaricoPilastro[1], t.CaricoSLUPilastro[1], 1e-9);
        AttivaValoriCaratteristici(t);
        AttivaValoriCaratteristici(t);
        EXPECT_NEAR(t.CaricoQPilastro[1], 20000, 1e-9);
        EXPECT_NEAR(t.CaricoG1Pilastro[1], 40000, 1e-9);
    }
    // Wind on a column of 40 t: quasi-permanent 40 t, ratio 0.488 of the design 82 t.
    DatiTraveRov d = Trave({600}, 0, 0, {40000, 40000});
    d.MetodoCalcolo = 1;
    d.CaricoQPilastro[1] = 20000;
    d.CodiceCarico[1] = 5;
    d.CodiceCarico[2] = 0;
    const RisultatiTraveRov r = Esegui(d);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    EXPECT_NEAR(r.Trave.RapportoCaricoQP[1], 40000.0 / 82000, 1e-12);
    EXPECT_NEAR(r.Trave.CaricoFreqPilastro[1], 44000, 1e-9);
    // A code 0 is taken as 1 and comes back as 1; the data keep theirs until the window asks.
    EXPECT_EQ(r.Trave.CodiceCarico[2], 1);
    EXPECT_EQ(d.CodiceCarico[2], 0);
    CorreggiCodiciCarico(d);
    EXPECT_EQ(d.CodiceCarico[2], 1);
}

TEST(AnalisiWinkler, TrasformaInMetriUnaVolta) {
    TraveRovCalcolo t = CopiaTraveRov(Esempio());
    TrasformaInMetri(t);
    TrasformaInMetri(t);
    EXPECT_EQ(t.LuceCampata[1], 6);
    EXPECT_EQ(t.SporgenzaSottofond, 0.1);
    TrasformaInCentimetri(t);
    TrasformaInCentimetri(t);
    EXPECT_EQ(t.LuceCampata[1], 600);
    EXPECT_EQ(t.LarghezzaAppoggio[2], 40);
}

TEST(AnalisiWinkler, DatiInutilizzabiliDannoUnEsitoFallito) {
    struct Caso {
        const char* nome;
        void (*guasta)(DatiTraveRov&);
    } casi[] = {
        {"terreno 0", [](DatiTraveRov& d) { d.CostanteElastica = 0; }},
        {"Rck 0", [](DatiTraveRov& d) { d.Rck = 0; }},
        {"tensione 0", [](DatiTraveRov& d) { d.SigmaFeAmm = 0; }},
        {"luce 0", [](DatiTraveRov& d) { d.LuceCampata[1] = 0; }},
        {"altezza nel copriferro", [](DatiTraveRov& d) { d.AltezzaTotale[2] = 8; }},
        {"carico non numerico", [](DatiTraveRov& d) { d.CaricoG1Pilastro[2] = NAN; }},
    };
    for (const Caso& c : casi) {
        DatiTraveRov d = Esempio();
        c.guasta(d);
        const RisultatiTraveRov r = Esegui(d);
        SCOPED_TRACE(c.nome);
        EXPECT_FALSE(r.Riuscito);
        EXPECT_FALSE(r.Messaggio.empty());
        EXPECT_TRUE(r.Momenti.empty());
    }
    DatiTraveRov d = Esempio();
    d.CostanteElastica = 0;
    EXPECT_EQ(Esegui(d).Messaggio, "Costante elastica del terreno non valida: deve essere maggiore di 0.");
}

// ---- design -------------------------------------------------------------------------------

TEST(ProgettoArmature, AreeRichiesteEDiametroPrincipale) {
    const RisultatiTraveRov r = Esegui(Esempio());
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const double c = 4, s = 2600;
    // Required steel by hand: 100000 |M| / (σ 0.9 (100 H − c)), raised to the minima.
    const double minimo = std::max(0.26 * r.Fctm / r.Fyk, 0.0013) * 140 * 76;
    const double sup = 100000 * std::fabs(r.MomentoMinCampata[1]) / (s * 0.9 * 76);
    EXPECT_NEAR(r.AreaRichSup[1], std::max(sup, minimo), 1e-9);
    EXPECT_NEAR(r.AreaRichInf[1], r.AreaRichSup[1] / 2, 1e-12);
    EXPECT_NEAR(r.AreaRichAppoggio[2], std::max(100000 * r.Momenti[2][0] / (s * 0.9 * 76), minimo), 1e-9);
    EXPECT_NEAR(r.MomentoMaxAppoggi, 1000 * r.Momenti[2][0], 1e-9);
    EXPECT_EQ(r.AppoggioMomentoMax, 2);
    EXPECT_NEAR(r.AreaAppoggioMax, 100 * r.MomentoMaxAppoggi / (s * 0.9 * 76), 1e-9);
    // Main diameter: As in one layer across b with 3.5 cm clear, even, at least FiMinPrinc.
    const double As = std::max(r.AreaAppoggioMax, r.AreaMomentoMax);
    const double b = r.AreaAppoggioMax >= r.AreaMomentoMax ? 140 : 40;
    const double K = M_PI * (b - 2 * c + 3.5);
    const double fi = (4 * As + std::sqrt(16 * As * As + 16 * As * 3.5 * K)) / (2 * K);
    int dm = static_cast<int>(std::nearbyint(fi * 10));
    if (dm % 2) --dm;
    EXPECT_EQ(r.FiAderenza, std::max(dm, 12));
    EXPECT_EQ(r.DiametriTrave[static_cast<std::size_t>(r.IndiceFiPrinc)], r.FiAderenza);
    EXPECT_EQ(r.IndiceFiSec, r.IndiceFiPrinc + 2);
    // Without cantilevers the end columns get one bar of the main diameter.
    const std::string uno = "1" + r.TestiDiametri[static_cast<std::size_t>(r.IndiceFiPrinc)];
    EXPECT_EQ(r.Cavallotti[1], uno);
    EXPECT_EQ(r.Cavallotti[3], uno);
    EXPECT_TRUE(r.ArmSbalzoSin.empty());
    // The extra bars make up what the bottom bars of both spans leave of the column's moment.
    EXPECT_GE(AreaFerri(r.Cavallotti[2]) + AreaFerri(r.ArmInferiore[1]) + AreaFerri(r.ArmInferiore[2]),
              100000 * r.Momenti[2][0] / (s * 0.9 * 76) - 1e-9);
    EXPECT_EQ(r.FerriInfAppoggio[2], SommaFerri(r.ArmInferiore[2] + "+" + r.ArmInferiore[1], r.Cavallotti[2]));
}

TEST(ProgettoArmature, StringaDeiFerriSuperiori) {
    RisultatiTraveRov r = Esegui(Esempio());
    ASSERT_TRUE(r.Riuscito);
    // φ1 16 (index 6), φ2 20 (index 8): 7.3 cm² starts from 7 \ 2 + 1 = 4 bars.
    r.IndiceFiPrinc = 6;
    r.IndiceFiSec = 8;
    r.FiPrincCm = 1.6;
    r.FiSecCm = 2.0;
    const int n0 = 1 + 7 / 2;
    EXPECT_EQ(RiempiFerriRov(r, 7.3, 40, n0), "4ø16");
    EXPECT_NEAR(AreaFerri("4ø16"), 8.04, 0.005);
    // Four do not fit in 22 cm (22.2 needed): three with one ø20 need 23.8, two with two 24.2,
    // one with two 19.6.
    EXPECT_EQ(RiempiFerriRov(r, 7.3, 22, n0), "1ø16+2ø20");
}

TEST(ProgettoArmature, CampataSenzaMomentoNegativo) {
    // A short, stiff beam under one middle force sags everywhere.
    OpzioniTraveRov o = Opzioni();
    o.FiMinPrinc = 24;  // two ø24 hold half the least area
    const RisultatiTraveRov r = Esegui(Trave({150, 150}, 0, 0, {0, 100000, 0}), o);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    EXPECT_EQ(r.MomentoMinCampata[1], 0);
    const double minimo = std::max(0.26 * r.Fctm / r.Fyk, 0.0013) * 140 * 76;
    EXPECT_NEAR(r.AreaRichSup[1], minimo, 1e-9);
    EXPECT_LE(r.AreaRichInf[1], 2 * AreaFerro(24));
    EXPECT_EQ(r.ArmInferiore[1], "2ø24");
}

TEST(ProgettoArmature, SbalzoPortaIFerriDellaColonna) {
    const RisultatiTraveRov r = Esegui(Trave({600, 600}, 200, 200, {80000, 100000, 80000}, {}, 1550));
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    EXPECT_TRUE(r.Cavallotti[1].empty());
    EXPECT_TRUE(r.Cavallotti[3].empty());
    ASSERT_FALSE(r.ArmSbalzoSin.empty());
    EXPECT_GE(rt::val(r.ArmSbalzoSin), 2);
    EXPECT_EQ(r.ArmSbalzoSin, r.ArmSbalzoDes);
    EXPECT_GE(AreaFerri(r.ArmSbalzoSin), 100000 * std::fabs(r.Momenti[0][40]) / (2600 * 0.9 * 76) - 1e-9);
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// The design's working record of the example section (geometry in metres), ready for the
// stirrup formulas.
RisultatiTraveRov Sezione(double sporgenza, double altezza_ala, int metodo = 0) {
    DatiTraveRov d = Trave({600, 600}, 0, 0, {50000, 100000, 50000}, {}, 1550);
    d.SporgenzaSottofond = sporgenza;
    for (auto& h : d.AltezzaAla) h = altezza_ala;
    d.MetodoCalcolo = metodo;
    RisultatiTraveRov r = IniziaTraveRov(d, Materiali(d), Opzioni());
    RisolviTraveRov(r);
    TabellaDiametriRov(r);
    r.NumBracciStaffe.assign(4, 2);
    r.AltezzaUtile.assign(4, 76);
    r.FiAderenza = 20;
    return r;
}

TEST(ProgettoStaffe, LimiteDellAla) {
    // Web 40, flange 140 × 30, bed 10 (B 1.60, l 0.60), 2.2 kg/cm²: Mf = 3960 kg·m/m; ø10 and
    // fyd 3913 across the flange's own depth 26 cm: 18 cm, not the 53 of the beam's depth.
    RisultatiTraveRov r = Sezione(10, 30, 1);
    ASSERT_NEAR(r.Parametri.SigmaFeAmm, 3913, 1);
    const double Mf = MomentoAlaRov(r, 2.2, 1);
    EXPECT_NEAR(Mf, 3960, 1e-9);
    double Asw = 0;
    EXPECT_EQ(PassoRichiestoStaffe(r, 0, 1, 3, Mf, Asw), 18);
    EXPECT_GE(AreaFerro(10) / 0.18 * r.Parametri.SigmaFeAmm * 0.9 * 0.26, Mf);
    // Capped by 12 main diameters (24), 0.8 d and 30, after the test against the least spacing;
    // a cap that is no whole number is rounded down, never past the limit.
    EXPECT_EQ(PassoLimitato(r, 40, 1), 24);
    r.FiAderenza = 12;
    EXPECT_EQ(PassoLimitato(r, 40, 1), 14);  // 12 × 1.2 = 14.4
    r.AltezzaUtile[1] = 30;
    EXPECT_EQ(PassoLimitato(r, 40, 1), 14);
    r.AltezzaUtile[1] = 16;
    EXPECT_EQ(PassoLimitato(r, 40, 1), 12);  // 0.8 × 16 = 12.8
    r.AltezzaUtile[1] = 50;
    r.FiAderenza = 40;
    EXPECT_EQ(PassoMassimoStaffe(r, 1), 30);
    r.AltezzaUtile[1] = 35;
    EXPECT_EQ(PassoMassimoStaffe(r, 1), 28);  // 0.8 × 35 = 28.000000000000004 or a hair below
    EXPECT_EQ(PassoLimitato(r, 9, 1), 9);
    // A rectangle without bed projection has no flange moment and no flange limit.
    RisultatiTraveRov q = Sezione(0, 0);
    q.Trave.BaseAnima[1] = q.Trave.BaseMaggiore[1];
    EXPECT_EQ(q.TipoSezione[1], 1);
    EXPECT_EQ(MomentoAlaRov(q, 2.2, 1), 0);
    const double s = PassoRichiestoStaffe(q, 0, 1, 3, 0, Asw);
    EXPECT_TRUE(std::isfinite(s));
    EXPECT_NEAR(Asw, 0.015 * 76 + 0.1 * 140, 1e-12);
}

TEST(ProgettoStaffe, PassiEDiametroDellaTrave) {
    const RisultatiTraveRov r = Esegui(Esempio());
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    // FiMinStaf 8: the first diameter tried is 10 mm.
    EXPECT_GE(r.IndiceFiStaffe, 3);
    EXPECT_EQ(r.TestoFiStaffe, r.TestiDiametri[static_cast<std::size_t>(r.IndiceFiStaffe)]);
    // Each end spacing gives at least the area per metre its shear requires (two legs), and
    // passes none of the detailing limits.
    const double Ast = AreaFerro(r.DiametriTrave[static_cast<std::size_t>(r.IndiceFiStaffe)]);
    for (int j = 1; j <= 2; ++j) {
        const std::size_t k = static_cast<std::size_t>(j);
        for (auto [s, Asw] : {std::pair{r.PassoStaffeSin[k], r.AreaStaffeSin[k]}, std::pair{r.PassoStaffeDes[k], r.AreaStaffeDes[k]}}) {
            EXPECT_LE(s, 30);
            EXPECT_LE(s, 0.8 * r.AltezzaUtile[k]);
            EXPECT_LE(s, 12 * r.FiAderenza / 10);
            EXPECT_GE(s, 5);
            EXPECT_EQ(s, std::floor(s));
            EXPECT_GE(100 * 2 * Ast / s, Asw) << "span " << j << ", spacing " << s;
        }
    }
    EXPECT_EQ(r.PassoStaffe, std::min({r.PassoStaffeSin[1], r.PassoStaffeSin[2], r.PassoStaffeDes[1], r.PassoStaffeDes[2]}));
    EXPECT_EQ(r.PiegaStaffe, std::ceil(3.0 * r.DiametriTrave[static_cast<std::size_t>(r.IndiceFiStaffe)] / 10));
    // A least spacing of 32: the spacing the shear and flange require passes it with a larger
    // stirrup, and the caps then lower it.
    OpzioniTraveRov o = Opzioni();
    o.PassoMinStaf = 32;
    const RisultatiTraveRov r32 = Esegui(Esempio(), o);
    ASSERT_TRUE(r32.Riuscito) << r32.Messaggio;
    EXPECT_GT(r32.IndiceFiStaffe, r.IndiceFiStaffe);
    EXPECT_LE(r32.PassoStaffe, 30);
}

TEST(ProgettoStaffe, TaglioInsufficienteFallisceLaCorsa) {
    OpzioniTraveRov o = Opzioni();
    o.NumDiametri = 4;  // up to 12 mm
    o.PassoMinStaf = 20;
    DatiTraveRov d = Trave({600, 600}, 0, 0, {300000, 600000, 300000}, {}, 1550);
    const RisultatiTraveRov r = Esegui(d, o);
    EXPECT_FALSE(r.Riuscito);
    EXPECT_EQ(r.Messaggio, "Sezione insufficiente per verifica a taglio.");
    EXPECT_TRUE(r.ArmSuperiore.empty());
}

// The module options of the shipped "Dunor.cfg" (block ***6).
OpzioniTraveRov OpzioniFornite() {
    OpzioniTraveRov o = Opzioni();
    o.FiMinPrinc = 12, o.FiMinPar = 12, o.FiMinStaf = 8, o.PassoMinStaf = 10, o.TaglioParete = 0;
    return o;
}

// Shear resistance [kg] of one metre of a slab without shear reinforcement, 100 cm wide and d
// deep, its tensioned bars As [cm²] (NTC 2018 §4.1.2.3.5.1 (4.1.23); EN 1992-1-1 §6.2.2 (6.2a/b)):
// VRd,c = max{0.18 k (100 ρl fck)^(1/3) / γc, 0.035 k^1.5 fck^0.5} bw d, k = 1 + (200/d)^0.5 ≤ 2
// (d in mm), ρl = As/(bw d) ≤ 0.02, no axial force; C25/30 (Rck 30 MPa, fck = 0.83 Rck), γc 1.5;
// N·10 taken as kg, as the program's forces are.
double VRdSolettaNonArmata(double d_cm, double As) {
    const double fck = 0.83 * 30, gc = 1.5, bw = 1000, d = 10 * d_cm;
    const double k = std::min(1 + std::sqrt(200 / d), 2.0);
    const double rho = std::min(As / (100 * d_cm), 0.02);
    const double v = std::max(0.18 * k * std::cbrt(100 * rho * fck) / gc, 0.035 * std::pow(k, 1.5) * std::sqrt(fck));
    return v * bw * d / 10;
}

// The shipped beam by limit states. The footing flange (140 × 30, cover 4: d = 26 cm, projecting
// 60 cm from the web over the 160 cm bed) has no shear bars: it stands on its concrete and on its
// tensioned bars, the stirrups' bottom legs, one leg of the stirrup's diameter at its spacing.
// Pinned fault: the stirrups were spaced for the beam's shear and the flange's bending only,
// ø14 at 12 cm, and the flange's own check failed, VRd 13.51 t under VEd 14.10 t.
TEST(ProgettoStaffe, LAlaPortaIlSuoTaglioSulleStaffePosate) {
    const DatiTraveRov d = testing::TraveRovEsempio();
    const RisultatiTraveRov r = Esegui(d, OpzioniFornite());
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const VerificheTraveRov& v = r.Verifiche;
    // VEd: the largest soil pressure over the projection, per metre of beam.
    const double VEd = 10000 * r.PressioneMax * (1.60 - 0.40) / 2;
    EXPECT_NEAR(r.TaglioAla, VEd, 1e-9 * VEd);
    // The flange of the span of the largest settlement, on the closer stirrups of that span.
    const std::size_t sC = static_cast<std::size_t>(CampataPosizione(r.PosizioneCedimentoMax));
    const double s = std::min(r.PassoStaffeSin[sC], r.PassoStaffeDes[sC]);
    const int fi = r.DiametriTrave[static_cast<std::size_t>(r.IndiceFiStaffe)];
    const auto As = [&](double passo) { return 100 * std::numbers::pi * fi * fi / 400 / passo; };
    EXPECT_NEAR(v.AreaFerriAla, As(s), 1e-6 * As(s));
    EXPECT_NEAR(v.VRdAla, VRdSolettaNonArmata(26, As(s)), 0.002 * v.VRdAla);
    EXPECT_GE(VRdSolettaNonArmata(26, As(s)), VEd) << "ø" << fi << " / " << s;
    // Closer by a centimetre at a time: one more and the flange would fail.
    EXPECT_LT(VRdSolettaNonArmata(26, As(s + 1)), VEd) << "ø" << fi << " / " << s + 1;
    // The end of the span under the lower pressure keeps the wider spacing.
    EXPECT_GT(std::max(r.PassoStaffeSin[sC], r.PassoStaffeDes[sC]), s);
    // Its other checks pass on the same bars.
    const MaterialiCalcolo& m = r.MaterialiProgetto;
    EXPECT_GE(v.MuAla, r.MomentoAla);
    EXPECT_LE(v.AsseNeutroAla / 26, m.RapportoAsseNeutroLim);
    EXPECT_LE(v.SigCRaraAla, m.SigCLimRara);
    EXPECT_LE(v.SigSRaraAla, m.SigSLim2);
    EXPECT_LE(v.SigCQPAla, m.SigCLimQP);
    EXPECT_LE(v.SigSQPAla, m.SigSLim);
}

// Where no stirrup of the options lets the flange pass, the run fails, naming the check, where,
// and what may be changed; a least spacing is named only where the options' own bound would do.
TEST(ProgettoStaffe, AlaCheNessunaStaffaVerificaFermaLaCorsa) {
    struct Caso {
        const char* nome;
        double carichi;   // times the shipped column loads
        double passo;     // least stirrup spacing, cm
        int diametri;     // bar diameters on offer
        const char* messaggio;
    };
    const Caso casi[] = {
        {"beyond the bars' ratio", 1.6, 10, 13,
         "Verifica dell'ala \"Resistenza a taglio del cls non armato (VRd)\" non soddisfatta (campata 1): nessuna "
         "staffa fino a \xC3\xB8" "30 al passo minimo di 10 cm la soddisfa.\r\nIncrementare l'altezza dell'ala o la "
         "classe del calcestruzzo."},
        {"closer stirrups would do", 1.5, 12, 11,
         "Verifica dell'ala \"Resistenza a taglio del cls non armato (VRd)\" non soddisfatta (campata 1): nessuna "
         "staffa fino a \xC3\xB8" "26 al passo minimo di 12 cm la soddisfa.\r\nIncrementare l'altezza dell'ala o la "
         "classe del calcestruzzo o ridurre \"Passo minimo delle staffe\" (12 cm) in \"Opzioni Trave Rovescia\"."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        DatiTraveRov d = testing::TraveRovEsempio();
        for (double& g : d.CaricoG1Pilastro) g *= c.carichi;
        OpzioniTraveRov o = OpzioniFornite();
        o.PassoMinStaf = c.passo;
        o.NumDiametri = c.diametri;
        const RisultatiTraveRov r = Esegui(d, o);
        EXPECT_FALSE(r.Riuscito);
        EXPECT_EQ(r.Messaggio, c.messaggio);
        EXPECT_TRUE(r.ArmSuperiore.empty());
        EXPECT_TRUE(r.PassoStaffeSin.empty());
        // As the message says: a thicker flange carries it.
        for (double& h : d.AltezzaAla) h = 40;
        const RisultatiTraveRov r40 = Esegui(d, o);
        ASSERT_TRUE(r40.Riuscito) << r40.Messaggio;
        EXPECT_GE(r40.Verifiche.VRdAla, r40.TaglioAla);
    }
}

TEST(ProgettoArmature, FerriDiParete) {
    // Shear above the concrete's share, side bars asked for a share of it.
    OpzioniTraveRov o = Opzioni();
    o.TaglioParete = 0.2;
    for (double H : {70.0, 50.0}) {
        DatiTraveRov d = Trave({600, 600}, 0, 0, {50000, 100000, 50000}, {}, 1550);
        for (auto& h : d.AltezzaTotale) h = H;
        for (auto& h : d.AltezzaAla) h = 25;
        const RisultatiTraveRov r = Esegui(d, o);
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        SCOPED_TRACE(H);
        const double V = 1000 * std::fabs(r.Tagli[1][40]);
        ASSERT_GT(V, 0.9 * (H - 4) * 40 * 6);
        const double R = V * 0.2 / 2600;
        const std::string& f = r.ArmPareteDx[1];
        const int quanti = static_cast<int>(rt::val(f));
        EXPECT_GT(AreaFerri(f), R);
        if (H == 70) {
            // Four bars before a larger diameter: no two-bar diameter below it would do.
            EXPECT_TRUE(quanti == 2 || quanti == 4);
        } else {
            EXPECT_EQ(quanti, 2);
        }
        EXPECT_EQ(r.ArmPareteDx[1], r.ArmPareteSx[2]);
        EXPECT_NEAR(r.AreaPareteMax, R, 1e-9 * R + 1e-12);
    }
}

TEST(ProgettoArmature, AreaCampataMaxDellaCampataDelMomentoNegativo) {
    // Spans of 100, 80 and 60 cm: the largest negative moment's steel with its own span's height.
    DatiTraveRov d = Trave({600, 600, 600}, 0, 0, {60000, 150000, 150000, 60000}, {}, 1550);
    d.AltezzaTotale[1] = 100;
    d.AltezzaTotale[2] = 80;
    d.AltezzaTotale[3] = 60;
    const RisultatiTraveRov r = Esegui(d);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const int j = r.CampataMomentoNegativo;
    const double H = d.AltezzaTotale[static_cast<std::size_t>(j)];
    EXPECT_NEAR(r.AreaCampataMax, 100000 * std::fabs(r.MomentoMaxNegativo) / (2600 * 0.9 * (H - 4)), 1e-9);
    if (r.AreaRichSup[static_cast<std::size_t>(j)] > std::max(0.26 * r.Fctm / r.Fyk, 0.0013) * 140 * (H - 4)) {
        EXPECT_NEAR(r.AreaCampataMax, r.AreaRichSup[static_cast<std::size_t>(j)], 1e-9);
    }
}

// ---- bar extents --------------------------------------------------------------------------

TEST(EstensioniArmature, LunghezzeMinime) {
    const RisultatiTraveRov r = Esegui(Esempio());
    ASSERT_TRUE(r.Riuscito);
    // Without a left cantilever the extra bars of column 1 run at least the column width.
    EXPECT_GE(r.ProlCavallottiDes[1], 0.4);
    EXPECT_GE(r.ProlCavallottiSin[3], 0.4 - 1e-12);
    EXPECT_GE(r.ProlCavallottiSin[2], 0.2 - 0.04);
    EXPECT_GE(r.ProlCavallottiDes[2], 0.2);
    EXPECT_GE(r.ProlArmInfSin[2], 0.2 - 0.04);
    EXPECT_EQ(r.ProlArmSbalzoDes, 0.4);
    EXPECT_EQ(r.NumGruppiCavallotti[1], 1);
    EXPECT_EQ(r.NumGruppiCavallotti[2], NumeroGruppiFerri(r.Cavallotti[2]));
    // Side bars: half the column width less the cover past each column (cm).
    EXPECT_NEAR(r.ProlPareteSin[1], 16, 1e-12);
    EXPECT_NEAR(r.ProlPareteDes[2], 16, 1e-12);
}

TEST(EstensioniArmature, FerriDelloSbalzoAccantoAUnaColonnaLarga) {
    // The walk ends the left cantilever's bars 0.25 m into span 1 (past a 40 cm column, more
    // than half its width); beside a 60 cm column that is less than half its width, and the
    // bars run the whole width.
    DatiTraveRov d = Trave({600, 600}, 150, 0, {80000, 100000, 50000}, {}, 1550);
    const RisultatiTraveRov r40 = Esegui(d);
    ASSERT_TRUE(r40.Riuscito) << r40.Messaggio;
    EXPECT_NEAR(r40.ProlArmSbalzoSin, 0.25, 1e-9);
    d.LarghezzaAppoggio[1] = 60;
    const RisultatiTraveRov r = Esegui(d);
    EXPECT_NEAR(r.ProlArmSbalzoSin, 0.6, 1e-12);
    // Side bars of span 1 run into the cantilever.
    EXPECT_NEAR(r.ProlPareteSin[1], 150 - 4, 1e-12);
}

}  // namespace
}  // namespace dunor
