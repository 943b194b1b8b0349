// What each truss report prints inside the frame: the tables' member lists of every kind and
// layout the reports know, the titles and own data lines with their formats.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "modules/steel_elements/analysis/elem_acc_dati.h"
#include "modules/steel_elements/analysis/traliccio_solutori.h"
#include "common/report/cornice_relazione.h"
#include "modules/steel_elements/report/contenuti_traliccio.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

using Liste = std::vector<std::vector<int>>;

Liste ListeDi(const ContenutiTraliccio& c) {
    Liste l;
    for (const TabellaAsteTraliccio& t : c.Tabelle) l.push_back(t.Aste);
    return l;
}

std::string Punto(std::string s) {
    for (char& ch : s)
        if (ch == rt::decimal_separator()) ch = '.';
    return s;
}

TEST(ContenutiTraliccio, LeTabelleDelleAstePerTipoEDisposizione) {
    struct Caso {
        int tipo;
        ValoriTraliccio v;
        Liste liste;
    };
    const Liste mohnie4{{2, 6, 10, 14}, {4, 8, 12, 16}, {3, 7, 11, 15}, {1, 5, 9, 13, 17}};
    const Caso casi[] = {
        {kShed, {3, 150, 50, 100, 1000}, {{2, 6, 10}, {4, 8, 12}, {3, 7, 11}, {1, 5, 9, 13}}},
        {kShed, {3, 150, 0, 100, 1000}, {{1, 4, 8}, {2, 6, 10}, {5, 9}, {3, 7, 11}}},
        {kShed, {1, 150, 0, 100, 1000}, {{1}, {2}, {}, {3}}},  // a table that picks nothing
        {kInglese, {4, 150, 0, 200, 1000}, {{1, 4, 8, 12}, {2, 6, 10, 13}, {5, 9}, {3, 7, 11}}},
        {kInglese, {4, 150, 80, 200, 1000}, mohnie4},
        {kMohnie, {4, 150, 0, 0, 1000}, mohnie4},
        {kNeville, {3, 150, 0, 0, 1000}, {{2, 6, 10}, {4, 8}, {1, 3, 5, 7, 9, 11}}},  // no verticals
        {kCapriata, {0, 1000, 300, 0, 500}, {{1, 2, 3, 4, 5, 6, 7, 8, 9}}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(::testing::Message() << "kind " << k.tipo << " n " << k.v.Tratti << " h1 " << k.v.Altezza1);
        const RisultatiTraliccio r = RisolviTraliccio(k.tipo, k.v);
        ASSERT_TRUE(r.Riuscito);
        const ContenutiTraliccio c = ContenutiRelazioneTraliccio(r);
        EXPECT_EQ(ListeDi(c), k.liste);
        ASSERT_FALSE(c.Tabelle.empty());
        EXPECT_EQ(c.Tabelle[0].Didascalia, " - Aste del corrente inferiore");
        if (c.Tabelle.size() == 4) {
            EXPECT_EQ(c.Tabelle[3].Didascalia, " - Aste verticali");
        }
    }
}

TEST(ContenutiTraliccio, TitoliERigheDeiDati) {
    // The shed of 4 panels of 150, heights 300.25 and 300: a whole value without decimals, any
    // other with one; the top chord's slope atan(−0.25 / 600) in degrees, as a magnitude.
    const RisultatiTraliccio s = RisolviTraliccio(kShed, {4, 150, 300.25, 300, 1000});
    const ContenutiTraliccio c = ContenutiRelazioneTraliccio(s);
    EXPECT_EQ(c.Titolo, " TRAVE RETICOLARE A SHED ");
    ASSERT_EQ(c.Righe.size(), 6u);
    EXPECT_EQ(Punto(c.Righe[0].Valore), "300.3");
    EXPECT_EQ(c.Righe[1].Valore, "300");
    EXPECT_EQ(c.Righe[2].Udm, "");
    EXPECT_EQ(c.Righe[4].Valore, "600");
    EXPECT_EQ(c.Righe[5].Udm, "[\xC2\xB0] ");
    EXPECT_NEAR(std::stod(Punto(c.Righe[5].Valore)), std::atan(0.25 / 600) * 180 / std::numbers::pi, 5e-5);
    // The Neville truss of panels of 150: its depth 150 √3 / 2 is not whole, so the panel prints
    // "150.0" in its format.
    const ContenutiTraliccio n = ContenutiRelazioneTraliccio(RisolviTraliccio(kNeville, {3, 150, 0, 0, 1000}));
    EXPECT_EQ(n.Titolo, " TRAVE RETICOLARE NEVILLE ");
    ASSERT_EQ(n.Righe.size(), 4u);
    EXPECT_EQ(Punto(n.Righe[1].Valore), "129.9");
    EXPECT_EQ(Punto(n.Righe[2].Valore), "150.0");
    EXPECT_EQ(n.Righe[3].Valore, "450");
    // The simple truss: no count of panels among its lines.
    const ContenutiTraliccio k = ContenutiRelazioneTraliccio(RisolviTraliccio(kCapriata, {0, 1000, 300, 0, 500}));
    EXPECT_EQ(k.Titolo, " CAPRIATA SEMPLICE ");
    for (const RigaDatiTraliccio& r : k.Righe) EXPECT_NE(r.Etichetta, "Numero di tratti");
    EXPECT_NEAR(std::stod(Punto(k.Righe[2].Valore)), std::atan(600.0 / 1000) * 180 / std::numbers::pi, 5e-5);
    EXPECT_EQ(ContenutiRelazioneTraliccio(RisolviTraliccio(kMohnie, {4, 150, 0, 0, 1000})).Titolo,
              " TRAVE RETICOLARE MOHNIE ");
}

// The load line names the nodes that carry the load and what each carries: P on interior top
// nodes, P/2 on the two ends of the top chord. A truss with no interior node (the shed of one
// panel: its two top nodes stand over the supports; the Neville truss of two: both top nodes are
// ends) prints P/2 on its ends; the one-panel Neville truss its single top node, P/2.
TEST(ContenutiTraliccio, TheLoadLineSaysWhichNodesCarryWhat) {
    struct Caso {
        int tipo;
        ValoriTraliccio v;
        const char* etichetta;
        const char* valore;
    };
    for (const Caso& k : {Caso{kNeville, {1, 300, 0, 0, 1000}, "Carico concentrato sul nodo superiore", "500"},
                          Caso{kNeville, {2, 300, 0, 0, 1000}, "Carico concentrato sui nodi di estremit\xC3\xA0", "500"},
                          Caso{kNeville, {3, 300, 0, 0, 1000}, "Carico concentrato sui nodi interni", "1000"},
                          Caso{kShed, {1, 150, 80, 160, -700}, "Carico concentrato sui nodi di estremit\xC3\xA0", "-350"},
                          Caso{kShed, {2, 150, 80, 160, -700}, "Carico concentrato sui nodi interni", "-700"},
                          Caso{kMohnie, {2, 150, 0, 0, 600}, "Carico concentrato sui nodi interni", "600"},
                          Caso{kInglese, {2, 150, 0, 200, 600}, "Carico concentrato sui nodi interni", "600"},
                          Caso{kCapriata, {0, 1000, 300, 0, 500}, "Carico concentrato sui nodi interni", "500"}}) {
        const ContenutiTraliccio c = ContenutiRelazioneTraliccio(RisolviTraliccio(k.tipo, k.v));
        EXPECT_EQ(c.EtichettaCarico, k.etichetta) << k.tipo << " n " << k.v.Tratti;
        EXPECT_EQ(relazione::ScrittoreRelazione::W(c.CaricoNodo), k.valore) << k.tipo << " n " << k.v.Tratti;
    }
}

}  // namespace
}  // namespace dunor
