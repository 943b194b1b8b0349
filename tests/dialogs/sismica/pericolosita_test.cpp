// The hazard values of the site: reference life and return period of the limit states, the
// interpolation between return periods, the zone, the averaging of the four points, checked
// against the averaging and interpolation rules of the code written out here, on the synthetic
// lattice and on the shipped grid.
#include "dialogs/sismica/pericolosita.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/dialogs/sismica/archivio_sintetico_support.h"
#include "runtime/format.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

using namespace dunor::testing;

// D.M. 14/01/2008, Allegato A, (5): the value at the site from the four points around it,
// p = Σ(pi/di) / Σ(1/di), di the distances from the site.
double allegato_a_media(const std::array<double, 4>& p, const std::array<double, 4>& d) {
    double num = 0, den = 0;
    for (int i = 0; i < 4; ++i) num += p[i] / d[i], den += 1 / d[i];
    return num / den;
}
// Allegato A, (6): between two return periods, p = p1 · (p2/p1)^(log(TR/TR1) / log(TR2/TR1)).
double allegato_a_periodo(double p1, double p2, double tr1, double tr2, double tr) {
    return p1 * std::pow(p2 / p1, std::log(tr / tr1) / std::log(tr2 / tr1));
}

TEST(SismicaPericolosita, ReferenceLifeAndReturnPeriodOfTheLimitStates) {
    struct Caso {
        double vn, cu;
        const char* stato;
        double vr;
        int tr;
    } casi[] = {
        {50, 1, "SLO --> Pvr=81%", 50, 30},   {50, 1, "SLD --> Pvr=63%", 50, 50},
        {50, 1, "SLV --> Pvr=10%", 50, 475},  {50, 1, "SLC --> Pvr=5%", 50, 975},
        {100, 2, "SLC --> Pvr=5%", 200, 2475},  // 3899 years, held at the grid's last period
        {5, 1, "SLV --> Pvr=10%", 35, 332},    {50, 1.5, "SLV --> Pvr=10%", 75, 712},
        {50, 1.5, "SLD --> Pvr=63%", 75, 75},  {10, 0.7, "SLO --> Pvr=81%", 35, 30},
        {20000, 2, "SLC --> Pvr=5%", 40000, 2475},
    };
    for (const Caso& c : casi) {
        const double vr = VitaRiferimento(c.vn, c.cu);
        EXPECT_DOUBLE_EQ(vr, c.vr) << c.vn << " " << c.cu;
        EXPECT_EQ(PeriodoRitornoStato(vr, *ProbabilitaSuperamento(c.stato)), c.tr) << c.stato << " " << vr;
    }
    // The unrounded periods of VR = 50.
    EXPECT_NEAR(-50 / std::log(1 - *ProbabilitaSuperamento("SLO")), 30.1, 0.05);
    EXPECT_NEAR(-50 / std::log(1 - *ProbabilitaSuperamento("SLC")), 974.8, 0.05);
    EXPECT_FALSE(ProbabilitaSuperamento("XYZ --> Pvr=1%").has_value());
    EXPECT_EQ(CoeffUsoClasse("III"), 1.5);
    EXPECT_EQ(CoeffUsoClasse("I"), 0.7);
    EXPECT_FALSE(CoeffUsoClasse("V").has_value());
}

TEST(SismicaPericolosita, NominalLifeBetweenTenAndFiftyBecomesFifty) {
    struct Caso {
        const char* testo;
        double vn;
        bool riscrivi;
    } casi[] = {{"30", 50, true}, {"10", 10, false}, {"50", 50, false}, {"5", 5, false},
                {"10.5", 50, true}, {"100", 100, false}, {"abc", 0, false}, {"", 0, false}};
    for (const Caso& c : casi) {
        const VitaNominaleLetta l = LeggiVitaNominale(c.testo);
        EXPECT_EQ(l.VitaNominale, c.vn) << c.testo;
        EXPECT_EQ(l.Riscrivi50, c.riscrivi) << c.testo;
    }
}

TEST(SismicaPericolosita, IntervalsAndZones) {
    const std::pair<int, int> intervalli[] = {{30, 2}, {49, 2}, {50, 3}, {71, 3}, {72, 4}, {474, 7},
                                              {475, 8}, {974, 8}, {975, 9}, {2475, 9}};
    for (auto [tr, i] : intervalli) EXPECT_EQ(IntervalloPeriodo(tr), i) << tr;
    // ag in tenths of g: 0.05 g is zone 4, 0.15 g zone 3; above 0.35 g zone 1.
    const std::pair<double, int> zone[] = {{0.3, 4}, {0.5, 4}, {0.5001, 3}, {1.5, 3}, {1.5001, 2},
                                           {2.5, 2}, {2.5001, 1}, {3.5, 1}, {4.2, 1}};
    for (auto [ag, z] : zone) EXPECT_EQ(ZonaSismicaAg(ag), z) << ag;
}

TEST(SismicaPericolosita, InterpolationFollowsTheLogRuleAndHitsTheTabulatedPeriods) {
    EXPECT_EQ(InterpolaPeriodo(1.2, 1.7, 475, 975, 475), 1.2);
    EXPECT_EQ(InterpolaPeriodo(1.2, 1.7, 475, 975, 975), 1.7);
    for (double tr : {500.0, 712.0, 900.0})
        EXPECT_NEAR(InterpolaPeriodo(1.2, 1.7, 475, 975, tr), allegato_a_periodo(1.2, 1.7, 475, 975, tr), 1e-12);
}

TEST(SismicaPericolosita, SyntheticSiteAveragesByInverseDistanceAndInterpolates) {
    const ArchivioSismico a = ArchivioSismico::Apri(crea_archivio_sintetico(temp_root() / "prog").string());
    ASSERT_TRUE(a.aperto());
    const int r = kR0 + 3, c = kC0 + 1;
    const SitoSismico sito{lon_nodo(r, c) + 0.031, lat_nodo(r, c) - 0.017, 0, -1};
    const EsitoRicerca e = Ricerca4P(a, sito);
    ASSERT_TRUE(e.Valida);
    const ValoriSito v = MediaPunti(e, sito);
    ASSERT_TRUE(v.Validi);
    // The four corners by hand: (r, c), (r, c+1), (r+1, c), (r+1, c+1).
    const int rr[4] = {r, r, r + 1, r + 1}, cc[4] = {c, c + 1, c, c + 1};
    std::array<double, 4> d{};
    for (int k = 0; k < 4; ++k)
        d[k] = std::hypot(sito.Longitudine - lon_nodo(rr[k], cc[k]), sito.Latitudine - lat_nodo(rr[k], cc[k]));
    std::array<double, 27> attesi{};
    for (int j = 0; j < 27; ++j) {
        std::array<double, 4> p{};
        for (int k = 0; k < 4; ++k) p[k] = valore_nodo(rr[k], cc[k], j);
        attesi[j] = allegato_a_media(p, d);
    }
    for (int i = 0; i < kNumPeriodi; ++i) {
        EXPECT_NEAR(v.AgMedia[i], attesi[3 * i], 1e-6) << i;
        EXPECT_NEAR(v.F0Media[i], attesi[3 * i + 1], 1e-6) << i;
        EXPECT_NEAR(v.TcMedia[i], attesi[3 * i + 2], 1e-6) << i;
    }
    EXPECT_EQ(v.Ag50, v.AgMedia[1]);
    EXPECT_EQ(TestiGridMedia(v)[0][0], rt::format_number(v.AgMedia[0], "0.000"));

    // SLV with class III: TR 712, between 475 and 975.
    const ValoriStatoLimite s = ParametriStatoLimite(v, {"SLV --> Pvr=10%", 50, 1.5});
    ASSERT_TRUE(s.Validi);
    EXPECT_EQ(s.PeriodoRitorno, 712);
    EXPECT_NEAR(s.Ag, allegato_a_periodo(v.AgMedia[6], v.AgMedia[7], 475, 975, 712), 1e-12);
    EXPECT_NEAR(s.F0, allegato_a_periodo(v.F0Media[6], v.F0Media[7], 475, 975, 712), 1e-12);
    EXPECT_NEAR(s.TcStar, allegato_a_periodo(v.TcMedia[6], v.TcMedia[7], 475, 975, 712), 1e-12);
    EXPECT_EQ(s.ZonaSismica, ZonaSismicaAg(s.Ag));
    // On a tabulated period: that period's values; at the clamped 2475 the last ones.
    const ValoriStatoLimite slv = ParametriStatoLimite(v, {"SLV --> Pvr=10%", 50, 1});
    EXPECT_EQ(slv.Ag, v.AgMedia[6]);
    EXPECT_EQ(slv.TcStar, v.TcMedia[6]);
    const ValoriStatoLimite slc = ParametriStatoLimite(v, {"SLC --> Pvr=5%", 100, 2});
    EXPECT_EQ(slc.PeriodoRitorno, 2475);
    EXPECT_EQ(slc.F0, v.F0Media[8]);
    const ValoriStatoLimite slo = ParametriStatoLimite(v, {"SLO --> Pvr=81%", 50, 1});
    EXPECT_EQ(slo.Ag, v.AgMedia[0]);

    // An unknown limit state gives no values.
    const ValoriStatoLimite ignoto = ParametriStatoLimite(v, {"XYZ", 50, 1});
    EXPECT_FALSE(ignoto.Validi);
    EXPECT_EQ(ignoto.Ag, 0);
    EXPECT_EQ(ignoto.ZonaSismica, 0);

    // A site on a node takes that node's values, whatever the other three hold.
    const SitoSismico nodo{lon_nodo(r, c), lat_nodo(r, c), 0, -1};
    const ValoriSito vn = MediaPunti(Ricerca4P(a, nodo), nodo);
    for (int i = 0; i < kNumPeriodi; ++i) {
        EXPECT_EQ(vn.AgMedia[i], static_cast<float>(valore_nodo(r, c, 3 * i)));
        EXPECT_EQ(vn.TcMedia[i], static_cast<float>(valore_nodo(r, c, 3 * i + 2)));
    }
}

TEST(SismicaPericolosita, ShippedGridSitesGiveTheirValues) {
    const ArchivioSismico a = ArchivioSismico::ApriDaCartella(std::string(DUNOR_DATA_DIR) + "/");
    ASSERT_TRUE(a.aperto()) << a.errore();
    const SitoSismico sito{10.628, 44.800, 0, -1};
    const ValoriSito v = MediaPunti(Ricerca4P(a, sito), sito);
    ASSERT_TRUE(v.Validi);
    const double ag[] = {0.4241, 0.5316, 0.6114, 0.7054, 0.8022, 0.9376, 1.3774, 1.8336, 2.5708};
    for (int i = 0; i < kNumPeriodi; ++i) EXPECT_NEAR(v.AgMedia[i], ag[i], 5e-5) << i;
    EXPECT_NEAR(v.F0Media[6], 2.4362, 5e-5);
    EXPECT_NEAR(v.TcMedia[6], 0.2877, 5e-5);

    struct Caso {
        const char* stato;
        double cu;
        int tr;
        double ag, f0, tc;
        int zona;
    } casi[] = {{"SLV --> Pvr=10%", 1.5, 712, 1.6180, 2.4309, 0.2934, 2},
                {"SLD --> Pvr=63%", 1.5, 75, 0.6220, 2.5253, 0.2732, 3}};
    for (const Caso& c : casi) {
        const ValoriStatoLimite s = ParametriStatoLimite(v, {c.stato, 50, c.cu});
        ASSERT_TRUE(s.Validi);
        EXPECT_EQ(s.PeriodoRitorno, c.tr);
        EXPECT_NEAR(s.Ag, c.ag, 5e-5) << c.stato;
        EXPECT_NEAR(s.F0, c.f0, 5e-5) << c.stato;
        EXPECT_NEAR(s.TcStar, c.tc, 5e-5) << c.stato;
        EXPECT_EQ(s.ZonaSismica, c.zona) << c.stato;
    }

    const SitoSismico alto{13.400, 42.350, 0, -1};
    const ValoriStatoLimite s = ParametriStatoLimite(MediaPunti(Ricerca4P(a, alto), alto), {"SLV --> Pvr=10%", 50, 1});
    ASSERT_TRUE(s.Validi);
    EXPECT_NEAR(s.Ag, 2.6075, 5e-5);
    EXPECT_NEAR(s.F0, 2.3600, 5e-5);
    EXPECT_NEAR(s.TcStar, 0.3500, 5e-5);
    EXPECT_EQ(s.ZonaSismica, 1);
}

}  // namespace
}  // namespace dunor
