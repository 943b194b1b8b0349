// The site search: distance, nearest node, the cell of the grid that holds the site (the grid's
// rows are tilted), failed searches, island mode and the texts of the grid of the four points.
#include "dialogs/sismica/ricerca_sito.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "dialogs/sismica/pericolosita.h"
#include "tests/dialogs/sismica/archivio_sintetico_support.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

using namespace dunor::testing;

ArchivioSismico sintetico() {
    ArchivioSismico a = ArchivioSismico::Apri(crea_archivio_sintetico(temp_root() / "prog").string());
    EXPECT_TRUE(a.aperto()) << a.errore();
    return a;
}

const ArchivioSismico& reale() {
    static const ArchivioSismico a = ArchivioSismico::ApriDaCartella(std::string(DUNOR_DATA_DIR) + "/");
    return a;
}

std::vector<int> id_punti(const EsitoRicerca& e) {
    std::vector<int> v;
    for (const auto& p : e.DatiPunti) v.push_back(p.ID);
    return v;
}

int id(int r, int c) { return 222 * r + c; }

// Haversine great-circle distance on the same sphere: an independent form of the same distance.
double haversine_km(double lon1, double lat1, double lon2, double lat2) {
    const double k = std::acos(-1.0) / 180.0;
    const double a = std::pow(std::sin((lat2 - lat1) * k / 2), 2) +
                     std::cos(lat1 * k) * std::cos(lat2 * k) * std::pow(std::sin((lon2 - lon1) * k / 2), 2);
    return 2 * 6378.388 * std::asin(std::sqrt(a));
}

TEST(SismicaRicerca, DistanceAgreesWithHaversineAndIsZeroOnTheSite) {
    const double casi[][4] = {{10.603, 44.8, 10.628, 44.8}, {12.617, 46.682, 12.7, 46.6},
                              {7.0, 45.0, 18.5, 37.0}, {13.4, 42.35, 13.4, 42.351}};
    for (const auto& c : casi) {
        const double h = haversine_km(c[0], c[1], c[2], c[3]);
        EXPECT_NEAR(DistanzaSito(c[0], c[1], c[2], c[3]), h, 1e-6 * h + 1e-6) << c[0] << " " << c[1];
    }
    // On node 7203 the cosine rounds a hair above 1: held at 1, the node is 0 km away.
    EXPECT_EQ(DistanzaSito(12.617, 46.682, 12.617, 46.682), 0.0);
}

TEST(SismicaRicerca, CellAroundTheSiteOnTheSyntheticLattice) {
    const ArchivioSismico a = sintetico();
    struct Caso {
        const char* nome;
        double lon, lat;
        std::vector<int> attesi;  // points 1 … 4
    };
    const int r = kR0 + 2, c = kC0 + 2;
    const double lon = lon_nodo(r, c), lat = lat_nodo(r, c);
    const Caso casi[] = {
        // On a node: that node, its cell to the north-east (zero counts as east and north).
        {"on node", lon, lat, {id(r, c), id(r, c + 1), id(r - 1, c), id(r - 1, c + 1)}},
        {"south-west", lon - 0.02, lat - 0.015, {id(r, c), id(r, c - 1), id(r + 1, c), id(r + 1, c - 1)}},
        // North of the node's latitude but south of its row, which rises eastwards: the cell
        // to the south holds the site, not the one the signs point to.
        {"below the tilted row", lon + 0.02, lat + 0.0005, {id(r, c), id(r, c + 1), id(r + 1, c), id(r + 1, c + 1)}},
    };
    for (const Caso& k : casi) {
        const EsitoRicerca e = Ricerca4P(a, {k.lon, k.lat, 0, -1});
        ASSERT_TRUE(e.Valida) << k.nome;
        EXPECT_EQ(id_punti(e), k.attesi) << k.nome;
        EXPECT_EQ(e.PuntoNonValido, 0);
        EXPECT_TRUE(e.MessaggioErrore.empty());
    }
    const EsitoRicerca sul_nodo = Ricerca4P(a, {lon, lat, 0, -1});
    EXPECT_EQ(sul_nodo.DistanzeKm[0], 0.0);
    const RigheGrid4punti t = TestiGrid4punti(sul_nodo);
    EXPECT_EQ(t[0], (std::array<std::string, 4>{std::to_string(id(r, c)), "10.140", "44.908", "0"}));
}

TEST(SismicaRicerca, NoCellAroundTheSiteFailsAndLeavesNothingCurrent) {
    const ArchivioSismico a = sintetico();
    // East of the last column, and far south of the lattice.
    const double siti[][2] = {{lon_nodo(kR0, kC0 + 5) + 0.02, lat_nodo(kR0 + 2, kC0 + 5)}, {10.1, 40.0}};
    for (const auto& s : siti) {
        const SitoSismico sito{s[0], s[1], 0, -1};
        const EsitoRicerca e = Ricerca4P(a, sito);
        EXPECT_TRUE(e.Eseguita);
        EXPECT_FALSE(e.Valida);
        EXPECT_EQ(e.PuntoNonValido, 1);
        EXPECT_EQ(e.MessaggioErrore, "Coordinate del punto non valide!");
        EXPECT_EQ(TestiGrid4punti(e), RigheGrid4punti{});
        const ValoriSito v = MediaPunti(e, sito);
        EXPECT_FALSE(v.Validi);
        EXPECT_EQ(TestiGridMedia(v), RigheGridMedia{});
        EXPECT_FALSE(ParametriStatoLimite(v, {"SLV --> Pvr=10%", 50, 1}).Validi);
    }
}

TEST(SismicaRicerca, ZeroOrUnreadableCoordinatesStartNoSearch) {
    const ArchivioSismico a = sintetico();
    const char* casi[][2] = {{"abc", "44.9"}, {"10.1", "abc"}, {"0", "44.9"}, {"10.1", ""}};
    for (const auto& c : casi) {
        const EsitoRicerca e = Ricerca4P(a, {LeggiCoordinata(c[0]), LeggiCoordinata(c[1]), 0, -1});
        EXPECT_FALSE(e.Eseguita) << c[0] << " " << c[1];
        EXPECT_EQ(e.PuntoNonValido, 0);
        EXPECT_TRUE(e.MessaggioErrore.empty());
    }
    EXPECT_TRUE(Ricerca4P(a, {LeggiCoordinata("10.1"), LeggiCoordinata("44.9"), 0, -1}).Eseguita);
}

// An island outside the grid has one set of values: the coordinates left in the boxes play no
// part (they used to be searched on the grid, and a seat far from every node gave "Coordinate del
// punto non valide!" and no values). A municipality on an island takes its island's.
TEST(SismicaRicerca, IslandValuesNeedNoGridSearch) {
    const ArchivioSismico a = sintetico();
    const double lon = lon_nodo(kR0 + 1, kC0 + 1) + 0.03, lat = lat_nodo(kR0 + 1, kC0 + 1) - 0.02;
    struct Caso {
        const char* nome;
        SitoSismico sito;
        int isola;  // the row whose values it takes
    } casi[] = {{"island, site on the lattice", {lon, lat, kRicercaIsole, 1}, 2},
                {"island, site off the lattice", {9.11, 39.22, kRicercaIsole, 1}, 2},
                {"island, no coordinates", {0, 0, kRicercaIsole, 0}, 1},
                {"municipality on an island, by name", {9.11, 39.22, 1, -1, 2}, 2},
                {"municipality on an island, by code", {0, 0, 2, 0, 1}, 1}};
    for (const Caso& c : casi) {
        const EsitoRicerca e = Ricerca4P(a, c.sito);
        ASSERT_TRUE(e.Eseguita && e.Valida) << c.nome;
        EXPECT_TRUE(e.Isole) << c.nome;
        EXPECT_EQ(e.PuntoNonValido, 0) << c.nome;
        for (const auto& riga : TestiGrid4punti(e))
            EXPECT_EQ(riga, (std::array<std::string, 4>{"---", "---", "---", "---"})) << c.nome;
        const ValoriSito v = MediaPunti(e, c.sito);
        ASSERT_TRUE(v.Validi) << c.nome;
        EXPECT_FLOAT_EQ(v.AgMedia[6], static_cast<float>(valore_isola(c.isola, 18))) << c.nome;
        EXPECT_FLOAT_EQ(v.F0Media[0], static_cast<float>(valore_isola(c.isola, 1))) << c.nome;
        EXPECT_FLOAT_EQ(v.TcMedia[8], static_cast<float>(valore_isola(c.isola, 26))) << c.nome;
    }
    // An island position without its row: no values, without a message.
    const EsitoRicerca senza = Ricerca4P(a, {lon, lat, kRicercaIsole, 5});
    EXPECT_TRUE(senza.Eseguita);
    EXPECT_FALSE(senza.Valida);
    EXPECT_EQ(senza.PuntoNonValido, 0);
    // Island mode with no island chosen: no search at all.
    EXPECT_FALSE(Ricerca4P(a, {lon, lat, kRicercaIsole, -1}).Eseguita);
    // By coordinates the island of a municipality does not count: the grid decides.
    const EsitoRicerca griglia = Ricerca4P(a, {lon, lat, 0, -1, 2});
    EXPECT_TRUE(griglia.Valida);
    EXPECT_FALSE(griglia.Isole);
}

// Coordinates outside the grid's box, or not numbers at all ("1e999" does not fit a double and
// used to raise error 6), fail the search with their own message and no points.
TEST(SismicaRicerca, CoordinatesOutsideTheGridsBoxAreRefused) {
    const ArchivioSismico a = sintetico();
    EXPECT_TRUE(std::isnan(LeggiCoordinata("1e999")));
    const double casi[][2] = {{LeggiCoordinata("1e999"), 44.9}, {10.1, 99}, {-10.1, 44.9}, {10.1, 34.9},
                              {19.5, 44.9}, {std::numeric_limits<double>::infinity(), 44.9}};
    for (const auto& c : casi) {
        const EsitoRicerca e = Ricerca4P(a, {c[0], c[1], 0, -1});
        EXPECT_TRUE(e.Eseguita) << c[0] << " " << c[1];
        EXPECT_FALSE(e.Valida);
        EXPECT_EQ(e.PuntoNonValido, 1);
        EXPECT_EQ(e.MessaggioErrore, kCoordinateFuoriCampo);
        EXPECT_FALSE(MediaPunti(e, {c[0], c[1], 0, -1}).Validi);
    }
}

TEST(SismicaRicerca, ShippedGridTiltedRowSiteAndSiteOnANode) {
    const ArchivioSismico& a = reale();
    ASSERT_TRUE(a.aperto()) << a.errore();
    // Point 1 is 15388 with ΔLAT = 0, but its row rises to 44.8007 at the site: the cell is the
    // southern one.
    const EsitoRicerca e = Ricerca4P(a, {10.628, 44.800, 0, -1});
    ASSERT_TRUE(e.Valida);
    EXPECT_EQ(id_punti(e), (std::vector<int>{15388, 15389, 15610, 15611}));
    const RigheGrid4punti t = TestiGrid4punti(e);
    // Point 3 is the column neighbour 15610, point 4 the diagonal one 15611.
    const char* metri[] = {"1975", "3562", "5855", "6553"};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(t[k][3], metri[k]) << k;
    EXPECT_EQ(t[1], (std::array<std::string, 4>{"15389", "10.673", "44.802", "3562"}));

    // Typed exactly on node 7203: that node at 0 m, and the site takes its values.
    const SitoSismico su7203{12.617, 46.682, 0, -1};
    const EsitoRicerca n = Ricerca4P(a, su7203);
    ASSERT_TRUE(n.Valida);
    EXPECT_EQ(n.DatiPunti[0].ID, 7203);
    EXPECT_EQ(TestiGrid4punti(n)[0][3], "0");
    EXPECT_FLOAT_EQ(MediaPunti(n, su7203).AgMedia[6], 0.876f);

    // South of the grid's last node there: refused, nothing kept.
    const EsitoRicerca f = Ricerca4P(a, {10.628, 36.000, 0, -1});
    EXPECT_EQ(f.PuntoNonValido, 1);
    EXPECT_FALSE(f.Valida);
}

// Over seeded random sites near the grid's nodes: when a search succeeds its four points enclose
// the site (a convexity test of its own here) and each averaged value lies within the four
// nodes' values.
TEST(SismicaRicerca, RandomSitesAreEnclosedAndAveragesLieBetweenTheNodes) {
    const ArchivioSismico& a = reale();
    ASSERT_TRUE(a.aperto());
    std::mt19937 gen(20080114);
    std::uniform_int_distribution<std::size_t> quale(0, a.DatiSism().size() - 1);
    std::uniform_real_distribution<double> dlon(-0.05, 0.05), dlat(-0.03, 0.03);
    int riuscite = 0;
    for (int k = 0; k < 2000; ++k) {
        const NodoSismico& base = a.DatiSism()[quale(gen)];
        const SitoSismico s{base.LON + dlon(gen), base.LAT + dlat(gen), 0, -1};
        const EsitoRicerca e = Ricerca4P(a, s);
        if (!e.Valida) continue;
        ++riuscite;
        const auto& p = e.DatiPunti;
        const std::array<const NodoSismico*, 4> giro = {&p[0], &p[1], &p[3], &p[2]};
        int positivi = 0, negativi = 0;
        for (int j = 0; j < 4; ++j) {
            const auto& u = *giro[j];
            const auto& w = *giro[(j + 1) % 4];
            const double x = (w.LON - u.LON) * (s.Latitudine - u.LAT) - (w.LAT - u.LAT) * (s.Longitudine - u.LON);
            positivi += x > 1e-12;
            negativi += x < -1e-12;
        }
        ASSERT_TRUE(positivi == 0 || negativi == 0) << s.Longitudine << " " << s.Latitudine;
        const ValoriSito v = MediaPunti(e, s);
        for (int i = 0; i < kNumPeriodi; ++i) {
            const float medie[3] = {v.AgMedia[i], v.F0Media[i], v.TcMedia[i]};
            for (int q = 0; q < 3; ++q) {
                double lo = 1e9, hi = -1e9;
                for (const auto& n : p) lo = std::min(lo, n.Valori[3 * i + q]), hi = std::max(hi, n.Valori[3 * i + q]);
                ASSERT_GE(medie[q], lo * (1 - 1e-6)) << s.Longitudine << " " << s.Latitudine;
                ASSERT_LE(medie[q], hi * (1 + 1e-6)) << s.Longitudine << " " << s.Latitudine;
            }
        }
    }
    EXPECT_GT(riuscite, 1800);
}

}  // namespace
}  // namespace dunor
