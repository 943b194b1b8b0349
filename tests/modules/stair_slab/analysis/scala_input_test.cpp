// The stair's input rules: box texts as numbers, the derived steps, joists and inertia, the
// keys, where Enter goes, the abscissa limits, the lists and the automatic stresses.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/stair_slab/analysis/scala_input.h"
#include "tests/modules/stair_slab/analysis/scala_prova.h"

namespace dunor {
namespace {

TEST(InputScala, TestiComeNumeriEGeometriaDerivata) {
    // "", "," and "-" alone are 0; either separator is a decimal; letters stop the number.
    struct Caso {
        const char* testo;
        double valore;
    } casi[] = {{"", 0}, {",", 0}, {"-", 0}, {"abc", 0}, {"18,5", 18.5}, {"18.5", 18.5}, {"-12,5", -12.5}, {"16cm", 16}};
    for (const Caso& c : casi) EXPECT_DOUBLE_EQ(ValoreCasellaScala(c.testo), c.valore) << c.testo;

    DatiScala d = testing::ScalaTipo();
    EXPECT_DOUBLE_EQ(d.LuceComplessiva, 540);
    GradinoScala g = GeoGradino(d);
    EXPECT_DOUBLE_EQ(g.alzata, 17);
    EXPECT_DOUBLE_EQ(g.pedata, 30);
    d.DislivelloPianerottoli = -170;  // a descending flight has the same steps
    EXPECT_DOUBLE_EQ(GeoGradino(d).alzata, 17);
    d.NumGradini = 0;
    g = GeoGradino(d);
    EXPECT_EQ(g.alzata, 0);
    EXPECT_EQ(g.pedata, 0);

    // Width 120 and blocks 40: 3 joists 13.33 at 53.33; blocks 150: one joist 120 at 270.
    d.LarghezzaPignatte = 40;
    TravettiScala t = GeoTravetto(d);
    EXPECT_EQ(t.numero, 3);
    EXPECT_EQ(TestoCasellaScala(kScLarghezzaTravetto, t.larghezza, '.'), "13.33");
    EXPECT_EQ(TestoCasellaScala(kScInterasseTravetti, t.interasse, ','), "53,33");
    d.LarghezzaPignatte = 150;
    t = GeoTravetto(d);
    EXPECT_EQ(t.numero, 1);
    EXPECT_DOUBLE_EQ(t.larghezza, 120);
    EXPECT_DOUBLE_EQ(t.interasse, 270);
}

TEST(InputScala, MomentoDInerziaDellaSezione) {
    // The joist's T: H 20, top slab 4, web 13.333 at 53.333. By hand about the top: flange
    // 40 x 4 at 2, web 13.333 x 20 at 10: A = 426.667, y = (160·2 + 266.667·10) / 426.667 = 7;
    // I = 40·4³/3 + 13.333·20³/3 − 426.667·7² = 853.333 + 35555.556 − 20906.667 = 15502.22 cm⁴.
    DatiScala d;
    d.SolaioAlleggerito = 1;
    d.AltezzaSolaio = 20;
    d.SpessoreSoletta = 4;
    d.LarghezzaTravetto = 40.0 / 3;
    d.InterasseTravetti = 40 + 40.0 / 3;
    EXPECT_NEAR(MomentoInerziaScala(d), 15502.22, 0.005);
    // Solid: a strip a metre wide, 100·20³/12; ConvertiDati gives m⁴.
    d.SolaioAlleggerito = 0;
    EXPECT_NEAR(MomentoInerziaScala(d), 66666.667, 0.001);
    d.TestoDati[kScAltezzaSolaio] = "20";
    ConvertiDati(d);
    EXPECT_NEAR(d.MomentoInerzia, 100.0 * 20 * 20 * 20 / 12 / 1e8, 1e-15);
}

TEST(InputScala, TastiEInvio) {
    // The minus only in the height difference and the concentrated actions, once, at the start.
    for (int i = 0; i < kNumCampiScala; ++i)
        EXPECT_EQ(FiltraTastoScala(i, '-', "", "", ',') != 0, i == 17 || (i >= 30 && i <= 37)) << i;
    EXPECT_EQ(FiltraTastoScala(17, '-', "-5", "", ','), 0);
    EXPECT_EQ(FiltraTastoScala(17, '-', "-5", "-5", ','), '-') << "the selection is replaced";
    EXPECT_EQ(FiltraTastoScala(22, 'a', "1", "", ','), 0);
    EXPECT_EQ(FiltraTastoScala(22, '.', "1", "", ','), ',');
    EXPECT_EQ(FiltraTastoScala(22, ',', "1,5", "", ','), 0);
    EXPECT_EQ(FiltraTastoScala(22, '7', "1", "", ','), '7');
    // Enter wraps within the tab's range: 6 to 0, 37 to 7, 46 to 38; a box that cannot take the
    // focus is passed over.
    const auto tutte = [](int) { return true; };
    EXPECT_EQ(ProssimaCasellaScala(0, 6, tutte), 0);
    EXPECT_EQ(ProssimaCasellaScala(0, 2, tutte), 3);
    EXPECT_EQ(ProssimaCasellaScala(1, 37, tutte), 7);
    EXPECT_EQ(ProssimaCasellaScala(2, 46, tutte), 38);
    EXPECT_EQ(ProssimaCasellaScala(1, 18, [](int j) { return j != 19 && j != 20; }), 21);
    EXPECT_EQ(ProssimaCasellaScala(2, 44, [](int j) { return j < 45; }), 38);
    EXPECT_EQ(ProssimaCasellaScala(0, 3, [](int) { return false; }), 3);
}

TEST(InputScala, AscisseEntroLaScala) {
    DatiScala d = testing::ScalaTipo();
    d.LuceSbalzoSx = 120;
    d.LuceSbalzoDx = 60;
    EXPECT_EQ(AscissaLimitata(d, -1000), -120);
    EXPECT_EQ(AscissaLimitata(d, 1000), 540 + 60);
    EXPECT_FALSE(AscissaLimitata(d, -120));
    EXPECT_FALSE(AscissaLimitata(d, 300));
    EXPECT_TRUE(CasellaAscissa(31) && CasellaAscissa(33) && CasellaAscissa(35) && CasellaAscissa(37));
    EXPECT_FALSE(CasellaAscissa(30));
}

TEST(InputScala, ListeETensioniAutomatiche) {
    EXPECT_EQ(kAcciaiScala[VoceAcciaioScala(4300)].num_diametri, 11);  // "Fe B44k"
    EXPECT_EQ(kAcciaiScala[VoceAcciaioScala(3750)].num_diametri, 13);  // "Fe B38k"
    EXPECT_EQ(VoceAcciaioScala(4000), -1);
    EXPECT_GE(VoceClasseScala(600), kPrimaClasseSperimentaleScala);  // "C50/60" warns
    EXPECT_LT(VoceClasseScala(550), kPrimaClasseSperimentaleScala);  // "C45/55" does not
    EXPECT_EQ(VoceClasseScala(1050), 15);
    // Rck 150: 60, 4, 14, 15.4; Rck 250: 85, 5.33 (5.3333 cut), 16.85 (16.857 cut), 1.1 x 16.85 =
    // 18.535 cut to 18.53.
    struct Caso {
        double Rck;
        double atteso[4];
    } casi[] = {{150, {60, 4, 14, 15.4}}, {250, {85, 5.33, 16.85, 18.53}}};
    for (const Caso& c : casi) {
        const auto t = TensioniAmmissibiliScala(c.Rck);
        for (int k = 0; k < 4; ++k) {
            ASSERT_TRUE(t[k]) << c.Rck;
            EXPECT_NEAR(*t[k], c.atteso[k], 1e-9) << c.Rck << " " << k;
        }
    }
    // A class so low that the concrete stress is not above 0 writes nothing there.
    EXPECT_FALSE(TensioniAmmissibiliScala(-90)[0]);
}

}  // namespace
}  // namespace dunor
