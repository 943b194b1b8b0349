// Profiled sheets: the worked pitches, and every deck's strip against its mid-line (the area of a
// strip of constant thickness with mitred bends is the thickness times the mid-line's length).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "modules/sections/outlines/profilato.h"
#include "tests/modules/sections/profili/profili_support.h"

namespace dunor::sez {
namespace {

double Shoelace(const Contorno& c) { return -prova::Green(c).A; }  // clockwise positive
double Lunghezza(const Contorno& c) {
    double l = 0;
    for (std::size_t i = 1; i < c.size(); ++i) l += std::hypot(c[i].x - c[i - 1].x, c[i].y - c[i - 1].y);
    return l;
}
ProfiloAcciaio Lamiera(const std::string& nome, float s) {
    ProfiloAcciaio p;
    ImpostaNomeProfilo(p, nome);
    p.SpessoreAnima = s;
    p.Altezza = 1;  // the deck's own dimensions come from its table
    p.Base = 1;
    return p;
}

TEST(Lamiere, A55P600) {
    const EsitoProfilato e = ContornoProfilato(Lamiera("A55/P600", 0.06f), 7850);
    ASSERT_TRUE(e.valido);
    ASSERT_TRUE(e.Lamiera);
    const Contorno& c = e.Poligono;
    ASSERT_EQ(c.size(), 12u);
    EXPECT_EQ(c[0], (Punto{-7.5, 0}));
    EXPECT_NEAR(c[1].x, -4.4771, 5e-5);
    EXPECT_NEAR(c[1].y, 0, 1e-7);
    EXPECT_NEAR(c[2].x, -2.9771, 5e-5);
    EXPECT_NEAR(c[2].y, -5.5, 1e-6);
    EXPECT_NEAR(c[10].x, -4.5229, 5e-5);
    EXPECT_NEAR(c[10].y, -0.06, 1e-6);
    EXPECT_NEAR(c[11].x, -7.5, 1e-6);
    EXPECT_NEAR(c[11].y, -0.06, 1e-6);
    EXPECT_NEAR(Shoelace(c), 1.40411, 5e-6);
    EXPECT_NEAR(e.Profilato.PendenzaAla, 1.5 / 5.5, 1e-6);
    EXPECT_NEAR(e.LamieraDettagli.AngoloAnima, std::atan(1.5 / 5.5), 1e-12);
}

TEST(Lamiere, OgniTipo) {
    struct Caso {
        const char* nome;
        double s;
        std::size_t vertici;
        bool capovolta;
    };
    for (const Caso k : {Caso{"1H53", 0.07, 18, true}, Caso{"2H40", 0.06, 24, false}, Caso{"2H40R", 0.06, 24, true},
                         Caso{"4H95", 0.1, 24, true}, Caso{"AS65", 0.08, 18, false}, Caso{"AS65R", 0.08, 18, true},
                         Caso{"A55/P600", 0.1, 12, false}, Caso{"A75/P570", 0.1, 24, true},
                         Caso{"A70/P850", 0.08, 30, false}}) {
        SCOPED_TRACE(k.nome);
        DatiLamiera d;
        ASSERT_TRUE(LamieraCatalogo(k.nome, k.s, d));
        const EsitoLamiera l = ContornoLamiera(d, k.capovolta);
        ASSERT_TRUE(l.valido);
        EXPECT_EQ(l.punti.size(), k.vertici);
        EXPECT_EQ(l.lineaMedia.size() * 2, k.vertici);
        EXPECT_GT(Shoelace(l.punti), 0);  // clockwise, also after the flip
        EXPECT_TRUE(prova::Semplice(l.punti));
        if (d.nE % 2 == 0) {
            EXPECT_NEAR(Shoelace(l.punti), k.s * Lunghezza(l.lineaMedia), 1e-9);
        }
        double ymin = 1e9, ymax = -1e9;
        for (auto q : l.punti) ymin = std::min(ymin, q.y), ymax = std::max(ymax, q.y);
        if (k.capovolta) {
            EXPECT_NEAR(ymin, 0, 1e-9);
            EXPECT_NEAR(ymax, d.H + k.s, 1e-9);  // the middle flange near +H
        } else {
            EXPECT_NEAR(ymax, 0, d.nE ? 1e-3 : 1e-9);
            EXPECT_NEAR(ymin, -d.H - k.s, 1e-9);
        }
        // Symmetric about x = 0.
        for (auto q : l.punti) {
            bool specchio = false;
            for (auto r : l.punti) specchio |= std::abs(r.x + q.x) < 1e-9 && std::abs(r.y - q.y) < 1e-9;
            EXPECT_TRUE(specchio);
        }
    }
}

TEST(Lamiere, FormeIrrigidimento) {
    DatiLamiera d;
    ASSERT_TRUE(LamieraCatalogo("2H40", 0.08, d));
    d.k = 3;
    d.bfM = 0.4;
    const EsitoLamiera t = ContornoLamiera(d, false);
    ASSERT_TRUE(t.valido);
    EXPECT_EQ(t.punti.size(), 12u + 2 * 4 * 2);  // a trapezoid is four nodes
    EXPECT_NEAR(Shoelace(t.punti), 0.08 * Lunghezza(t.lineaMedia), 1e-9);
    d.k = 1;  // a shape with no drawing
    const EsitoLamiera u = ContornoLamiera(d, false);
    EXPECT_FALSE(u.valido);
    EXPECT_FALSE(u.Messaggio.empty());
}

}  // namespace
}  // namespace dunor::sez
