// The slab run at the edges of its input, and the support check at a cantilever thinner than
// the slab.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <utility>
#include <string>

#include "modules/floor_slab/analysis/solaio_fasi.h"
#include "modules/floor_slab/analysis/solaio_file.h"
#include "modules/floor_slab/analysis/solaio_validazione.h"
#include "runtime/numbers.h"
#include "runtime/text_file.h"
#include "tests/modules/floor_slab/analysis/solaio_prova.h"

namespace dunor {
namespace {

using test::SolaioProva;

bool finiti(const RisultatiSolaio& r) {
    const auto& p = r.Progetto;
    for (double x : {p.AltezzaUtile, p.FrecciaRara, p.FrecciaQuasiPermanente, p.FrecciaTA,
                     p.XAsseNeutroAppoggio, p.MomentoUltimoAppoggio, p.VRdAppoggio, p.XAsseNeutroCampata,
                     p.MomentoUltimoCampata, p.SigmaCAppoggio, p.SigmaFAppoggio, p.SigmaCCampata,
                     p.SigmaFCampata, p.MomentoMaxAppoggi, p.MomentoMaxCampate, p.TaglioMax})
        if (!std::isfinite(x)) return false;
    return true;
}

// Values an engineer can type: each run either gives finite numbers or fails with its message
// (an empty message only on success), in both methods.
TEST(SolaioLimiti, EdgeValuesGiveFiniteNumbersOrAMessage) {
    struct Caso {
        const char* nome;
        void (*imposta)(DatiSolaio&);
        bool riesce;
    };
    const Caso casi[] = {
        {"cover equal to the depth", [](DatiSolaio& d) { d.Copriferro = 24; }, false},
        {"cover over the cantilever's depth", [](DatiSolaio& d) { d.AltezzaSbalzoSin = 2; }, false},
        {"no topping", [](DatiSolaio& d) { d.SpessoreSoletta = 0; }, true},
        {"topping as deep as the slab", [](DatiSolaio& d) { d.SpessoreSoletta = 24; }, true},
        {"rib as wide as the spacing", [](DatiSolaio& d) { d.LarghezzaNervatura = 50; }, true},
        {"span of 1 mm", [](DatiSolaio& d) { d.LuceCampata[2] = 0.1; }, true},
        {"span of 10 km", [](DatiSolaio& d) { d.LuceCampata[2] = 1e6; }, false},
        {"cantilever of 0.01 mm", [](DatiSolaio& d) { d.LuceSbalzoSin = 0.001; }, true},
        {"cantilever of 50 m", [](DatiSolaio& d) { d.LuceSbalzoSin = 5000; }, false},
        {"support wider than its spans", [](DatiSolaio& d) { d.BaseAppoggio[2] = 5000; }, true},
        {"no loads at all",
         [](DatiSolaio& d) {
             for (auto* v : {&d.CaricoG1, &d.CaricoG2, &d.CaricoQ})
                 for (double& x : *v) x = 0;
             d.CaricoG1SbalzoSin = d.CaricoG2SbalzoSin = d.CaricoQSbalzoSin = 0;
             d.CaricoG1SbalzoDes = d.CaricoG2SbalzoDes = d.CaricoQSbalzoDes = 0;
         },
         true},
        {"huge variable load", [](DatiSolaio& d) { for (double& x : d.CaricoQ) x = 1e9; }, false},
        {"variable load 1e12", [](DatiSolaio& d) { for (double& x : d.CaricoQ) x = 1e12; }, false},
        {"G1 1e9", [](DatiSolaio& d) { for (double& x : d.CaricoG1) x = 1e9; }, false},
        {"G1 1e12", [](DatiSolaio& d) { for (double& x : d.CaricoG1) x = 1e12; }, false},
        {"cantilever load 1e12", [](DatiSolaio& d) { d.CaricoQSbalzoSin = 1e12; }, false},
        {"Rck 1", [](DatiSolaio& d) { d.Rck = 1; }, true},
        {"Rck 100000", [](DatiSolaio& d) { d.Rck = 1e5; }, true},
        {"solid band of 10 km", [](DatiSolaio& d) { d.FasciaPiena = 1e6; }, true},
        {"cantilever 10 m deep", [](DatiSolaio& d) { d.AltezzaSbalzoSin = 1000; }, true},
    };
    for (int metodo : {0, 1})
        for (const Caso& c : casi) {
            auto d = SolaioProva({400, 500, 400}, 300, 200, 200, 100, 100, true);
            d.MetodoCalcolo = metodo;
            c.imposta(d);
            const auto r = test::Analizza(d);
            EXPECT_EQ(r.Riuscito, c.riesce) << c.nome << " " << metodo << ": " << r.Messaggio;
            EXPECT_EQ(r.Messaggio.empty(), r.Riuscito) << c.nome << " " << metodo;
            EXPECT_TRUE(finiti(r)) << c.nome << " " << metodo;
        }
}

// Fault pinned: the support check at an end support with a cantilever took the slab's depth,
// though the cantilever's bars are designed at the cantilever's own depth and the same moment
// acts on its thinner root. Allowable stresses, left cantilever 250 cm long and 16 cm deep on a
// 24 cm slab: the cracked rectangle of the rib (10 cm) at d = 16 - 2 = 14 cm, n = 15, top bars
// only, by the closed form x = nAs/b (sqrt(1 + 2bd/(nAs)) - 1), σs = M / (As (d - x/3)),
// σc = 2M / (b x (d - x/3)), within 0.5 %.
TEST(SolaioLimiti, SupportCheckAtAThinnerCantileverTakesItsDepth) {
    auto d = SolaioProva({400, 450}, 300, 200, 200, 250, 0);
    d.AltezzaSbalzoSin = 16;
    const auto r = test::Analizza(d);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const auto& p = r.Progetto;
    ASSERT_EQ(p.AppoggioMomentoMax, 1);
    const double M = 100 * p.MomentoMaxAppoggi, As = p.AreaSupAppoggio, b = 10, dd = 14, n = 15;
    ASSERT_GT(As, 0);
    const double x = n * As / b * (std::sqrt(1 + 2 * b * dd / (n * As)) - 1);
    const double z = dd - x / 3;
    EXPECT_NEAR(p.SigmaFAppoggio, M / (As * z), 0.005 * M / (As * z));
    EXPECT_NEAR(p.SigmaCAppoggio, 2 * M / (b * x * z), 0.005 * 2 * M / (b * x * z));

    // Limit states: the top bars yield, so the lever arm of their force lies within the 14 cm
    // effective depth and above 0.75 d: As fyd 0.75 d <= |MRd| <= As fyd d (x/d is 0.55 here, below
    // the 0.64 where B450C stops yielding).
    d.MetodoCalcolo = 1;
    const auto s = test::Analizza(d);
    ASSERT_TRUE(s.Riuscito) << s.Messaggio;
    ASSERT_EQ(s.Progetto.AppoggioMomentoMax, 1);
    const double T = s.Progetto.AreaSupAppoggio * s.Fyd / 100;  // kg·m per cm of lever arm
    EXPECT_LE(std::fabs(s.Progetto.MomentoUltimoAppoggio), T * dd);
    EXPECT_GE(std::fabs(s.Progetto.MomentoUltimoAppoggio), T * 0.75 * dd);
    EXPECT_LT(s.Progetto.XAsseNeutroAppoggio, dd);
}

// Fault pinned: the largest shear left the cantilevers out, so a long cantilever's root shear,
// larger than any span's, was neither reported nor checked. Limit states, two 4 m spans, left
// cantilever 300 cm under G1 300, G2 200, Q 200: by hand (1.3·300 + 1.5·200 + 1.5·200) × 3 =
// 2970 kg per m of width at support 1, above the spans' largest shear.
TEST(SolaioLimiti, CantileverRootShearIsTheLargestShear) {
    auto d = SolaioProva({400, 400}, 300, 200, 200, 300, 0);
    d.MetodoCalcolo = 1;
    const auto r = test::Analizza(d);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    ASSERT_LT(std::max(r.TaglioMaxCampata[1], r.TaglioMaxCampata[2]), 2970);
    EXPECT_NEAR(r.Progetto.TaglioMax, 2970, 1e-6);
    EXPECT_EQ(r.Progetto.AppoggioTaglioMax, 1);
    EXPECT_GT(r.Progetto.VRdAppoggio, 0);

    // The same with a 16 cm cantilever: VRd of the rib without stirrups at its 14 cm root, by the
    // code's formula max(0.18 k (100 ρ fck)^(1/3) / γc, 0.035 k^1.5 fck^0.5) bw d, k = 1 +
    // sqrt(200 / d[mm]) ≤ 2, ρ of the top bars ≤ 0.02, γc 1.5 (1 MPa taken as 10 kg/cm², the
    // program's rule), within 0.5 %.
    d.AltezzaSbalzoSin = 16;
    const auto s = test::Analizza(d);
    ASSERT_TRUE(s.Riuscito) << s.Messaggio;
    const auto& p = s.Progetto;
    ASSERT_EQ(p.AppoggioTaglioMax, 1);
    const double bw = 10, dd = 14, fck = s.Fck / 10;
    const double k = std::min(1 + std::sqrt(20 / dd), 2.0);
    const double rho = std::min(p.AreaSupAppoggioTaglio / (bw * dd), 0.02);
    const double VRd = 10 * bw * dd *
                       std::max(0.18 * k * std::cbrt(100 * rho * fck) / 1.5, 0.035 * std::pow(k, 1.5) * std::sqrt(fck));
    EXPECT_NEAR(p.VRdAppoggio, VRd, 0.005 * VRd);
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

std::string OltreLuceMassima(const std::string& nome, double v) {
    return nome + "=" + rt::number_text(v) + ": Valore non ammesso.\r\nValore massimo: " +
           rt::number_text(kLuceMassimaSolaio);
}

// Projects with a span of 10^8 and 3·10^9 cm (a mistyped length): refused by the input check
// with the span named, on the span grid's tab, and by the run itself before it lays out a value
// per centimetre. Fault pinned: the run took 8 s and 3 GB for the first, and cast the second's
// length to a whole number beyond its range.
TEST(SolaioLimiti, ProgettiConLuceFuoriMisuraRifiutati) {
    for (const auto& [file, luce] : {std::pair{"solaio-luce-1e8.sol", 1e8}, std::pair{"solaio-luce-3e9.sol", 3e9}}) {
        rt::TextFileReader f(std::filesystem::path(DUNOR_FIXTURES_DIR) / "floor_slab" / file);
        f.read_line();
        const DatiSolaio d = LeggiCorpoSolaio(f);
        const auto campata = std::find(d.LuceCampata.begin(), d.LuceCampata.end(), luce) - d.LuceCampata.begin();
        ASSERT_LT(campata, static_cast<std::ptrdiff_t>(d.LuceCampata.size())) << file;
        const std::string atteso = OltreLuceMassima("Luce campata " + std::to_string(campata), luce);
        const EsitoDatiSolaio e = VerificaDatiSolaio(d);
        ASSERT_EQ(e.avvisi.size(), 1u) << file;
        EXPECT_EQ(e.avvisi[0].messaggio, atteso);
        EXPECT_EQ(e.avvisi[0].scheda, 2);
        // The run ends there: no depth-to-span question is asked of a refused span.
        EXPECT_FALSE(e.domanda) << file;
        const RisultatiSolaio r = test::Analizza(d);
        EXPECT_FALSE(r.Riuscito);
        EXPECT_EQ(r.Messaggio, atteso);
    }
}

// Each span and cantilever at the largest length passes the check and the run ends with its
// results or its own message; half a centimetre more is refused, the box or the grid named.
TEST(SolaioLimiti, OgniLuceAppenaDentroEAppenaFuori) {
    const struct {
        const char* nome;
        double DatiSolaio::*sbalzo;
        int campata;
        int casella;
    } casi[] = {
        {"Luce campata 2", nullptr, 2, -1},
        {"Luce sbalzo sinistro", &DatiSolaio::LuceSbalzoSin, 0, kCampoLuceSbalzoSin},
        {"Luce sbalzo destro", &DatiSolaio::LuceSbalzoDes, 0, kCampoLuceSbalzoDes},
    };
    for (const auto& c : casi)
        for (const double luce : {kLuceMassimaSolaio, kLuceMassimaSolaio + 0.5}) {
            auto d = SolaioProva({400, 500, 400}, 300, 200, 200, 100, 100);
            (c.sbalzo ? d.*c.sbalzo : d.LuceCampata[c.campata]) = luce;
            const EsitoDatiSolaio e = VerificaDatiSolaio(d);
            const auto r = test::Analizza(d);
            if (luce <= kLuceMassimaSolaio) {
                EXPECT_TRUE(e.avvisi.empty()) << c.nome;
                EXPECT_EQ(r.Messaggio.empty(), r.Riuscito) << c.nome;
                EXPECT_TRUE(finiti(r)) << c.nome;
                continue;
            }
            ASSERT_EQ(e.avvisi.size(), 1u) << c.nome;
            EXPECT_EQ(e.avvisi[0].messaggio, OltreLuceMassima(c.nome, luce));
            EXPECT_EQ(e.avvisi[0].casella, c.casella) << c.nome;
            EXPECT_EQ(r.Messaggio, OltreLuceMassima(c.nome, luce));
        }
}

}  // namespace
}  // namespace dunor
