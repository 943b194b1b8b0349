#include "modules/sections/analysis/riconoscimento.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "modules/sections/analysis/geo_masse.h"
#include "common/outlines/sezioni_tipo.h"

namespace dunor::sez {
namespace {

// The window's sequence: clockwise pass, geometry, then recognition.
DatiRiconoscimento Prepara(Contorno c, std::string tipo = "") {
    DatiRiconoscimento d;
    const auto g0 = GeoMasse(c);
    OrdinaSensoOrario(c, g0.XBaricentro, g0.YBaricentro);
    const auto g = GeoMasse(c);
    d.poligono = c;
    d.XBaricentroSez = g.XBaricentro;
    d.Area = g.Area;
    double ymin = c[0].y, ymax = c[0].y;
    for (const auto& p : c) { ymin = std::min(ymin, p.y); ymax = std::max(ymax, p.y); }
    d.Altezza = ymax - ymin;
    d.TipoSezione = std::move(tipo);
    return d;
}

TEST(Riconoscimento, Rettangolo30x50) {
    auto d = Prepara({{-15, -25}, {-15, 25}, {15, 25}, {15, -25}});
    d.Base = 30;
    const auto r = RiconoscimentoSezione(d);
    EXPECT_TRUE(r.SezioneSimmetrica);
    EXPECT_EQ(r.TipoSezione, "rettangolare");
    EXPECT_DOUBLE_EQ(r.BaseSup, 30);
    EXPECT_DOUBLE_EQ(r.BaseInf, 30);
    EXPECT_EQ(r.TagSezTipo, "30,50,");
    EXPECT_DOUBLE_EQ(r.Profilato.ModuloPlasticoY, 18750);
    EXPECT_DOUBLE_EQ(r.Profilato.ModuloPlasticoZ, 11250);
    EXPECT_DOUBLE_EQ(r.Profilato.AreaProfilo, 1500);
    EXPECT_EQ(r.txtSez[1], "30");
    EXPECT_EQ(r.BarraStato, "Sezione rettangolare");
}

struct CasoT {
    std::string nome;
    int indice;
    double b, h, tf, tw;
};
std::ostream& operator<<(std::ostream& o, const CasoT& c) { return o << c.nome; }

class RiconoscimentoT : public ::testing::TestWithParam<CasoT> {};

// T and inverted T from the standard shapes, whichever vertex the clockwise pass puts first:
// recognised with their dimensions; the plastic modulus about the equal-area axis agrees with
// the outline's own.
TEST_P(RiconoscimentoT, DimensioniEModuli) {
    const auto& caso = GetParam();
    DatiSezioneTipo s;
    s.indice = caso.indice;
    s.dim[1] = caso.b; s.dim[2] = caso.h; s.dim[3] = caso.tf; s.dim[4] = caso.tw;
    const auto a = AssumiSezioneTipo(s, {});
    const auto r = RiconoscimentoSezione(Prepara(a.poligono, a.TipoSezione));
    ASSERT_EQ(r.TipoSezione, a.TipoSezione) << caso.nome;
    EXPECT_EQ(NomeProfilo(r.Profilato), "T") << caso.nome;
    EXPECT_NEAR(r.SpessoreAlaT, caso.tf, 1e-9) << caso.nome;
    EXPECT_FLOAT_EQ(r.Profilato.SpessoreAnima, static_cast<float>(caso.tw)) << caso.nome;
    EXPECT_FLOAT_EQ(r.Profilato.Base, static_cast<float>(caso.b)) << caso.nome;
    EXPECT_NEAR(r.Profilato.ModuloPlasticoY, a.Profilato.ModuloPlasticoY, 1e-3) << caso.nome;
    EXPECT_NEAR(r.Profilato.ModuloPlasticoZ, a.Profilato.ModuloPlasticoZ, 1e-3) << caso.nome;
    const double af = caso.b * caso.tf, aw = caso.tw * (caso.h - caso.tf);
    const double yw = (aw * (caso.h - caso.tf) / 2 + af * (caso.h - caso.tf / 2)) / (af + aw);
    EXPECT_NEAR(PosBaricentroY(r.Profilato), caso.indice == kT ? yw : caso.h - yw, 1e-4) << caso.nome;
}

INSTANTIATE_TEST_SUITE_P(Forme, RiconoscimentoT,
                         ::testing::Values(CasoT{"T_acciaio", kT, 20, 20, 2, 1},
                                           CasoT{"T_asse_nell_anima", kT, 30, 60, 8, 20},
                                           CasoT{"T_rovescia", kTRovescia, 40, 30, 5, 10},
                                           // a web of 0.3 cm: equal at four decimals though single
                                           CasoT{"T_anima_sottile", kT, 10, 10, 1, 0.3}),
                         [](const auto& info) { return info.param.nome; });

TEST(Riconoscimento, TAcciaio196) {
    DatiSezioneTipo s;
    s.indice = kT;
    s.dim[1] = 20; s.dim[2] = 20; s.dim[3] = 2; s.dim[4] = 1;
    const auto a = AssumiSezioneTipo(s, {});
    const auto r = RiconoscimentoSezione(Prepara(a.poligono, a.TipoSezione));
    EXPECT_NEAR(r.Profilato.ModuloPlasticoY, 195.95, 1e-6);
    EXPECT_EQ(r.TagSezTipo, "20,20,2,1,");
}

TEST(Riconoscimento, RomboNonRiconosciuto) {
    // eight vertices, apexes doubled on the axis so that they pair: one top and one bottom
    // position, where the T rule needs two of each
    auto d = Prepara({{0, 10}, {0, 10}, {3, 4}, {5, 0}, {0, -10}, {0, -10}, {-5, 0}, {-3, 4}});
    const auto r = RiconoscimentoSezione(d);
    EXPECT_EQ(r.TipoSezione, "generica");
    EXPECT_EQ(NomeProfilo(r.Profilato), "generica");
    EXPECT_DOUBLE_EQ(r.Profilato.AreaProfilo, d.Area);
}

TEST(Riconoscimento, AsimmetricaTieneIlTipo) {
    auto d = Prepara({{0, 0}, {0, 10}, {2, 10}, {2, 2}, {10, 2}, {10, 0}}, "a L");
    d.Profilato.Base = 10;
    const auto r = RiconoscimentoSezione(d);
    EXPECT_FALSE(r.SezioneSimmetrica);
    EXPECT_EQ(r.TipoSezione, "a L");
    EXPECT_FLOAT_EQ(r.Profilato.Base, 10);
    EXPECT_DOUBLE_EQ(r.Profilato.AreaProfilo, 36);
    EXPECT_EQ(r.txtSez[1], "10");
}

TEST(Riconoscimento, TriangoloConApiceInAlto) {
    const auto r = RiconoscimentoSezione(Prepara({{-10, 0}, {0, 20}, {10, 0}}));
    EXPECT_EQ(r.TipoSezione, "triangolare");
    EXPECT_DOUBLE_EQ(r.BaseInf, 20);
    EXPECT_DOUBLE_EQ(r.BaseSup, 0);
}

TEST(Riconoscimento, BaricentroFuoriAsseNonSimmetrica) {
    auto d = Prepara({{-15, -25}, {-15, 25}, {15, 25}, {15, -25}}, "circolare");
    d.XBaricentroSez = 0.01;
    const auto r = RiconoscimentoSezione(d);
    EXPECT_FALSE(r.SezioneSimmetrica);
    EXPECT_EQ(r.TipoSezione, "circolare");
}

// Symmetry is every vertex having its mirror about the centroidal axis: a vertex on the axis is
// its own, so the standard circle (vertices at 90° and 270°) and a hexagon standing on a corner
// are symmetric; a circle with one vertex nudged, or a hexagon whose apex is off the axis, is not.
TEST(Riconoscimento, SimmetriaConVerticiSullAsse) {
    DatiSezioneTipo s;
    s.indice = kCircolare;
    s.dim[5] = 20;
    const Contorno cerchio = AssumiSezioneTipo(s, {}).poligono;
    ASSERT_EQ(cerchio.size(), 64u);
    Contorno sfalsato, spostato = cerchio;
    for (int k = 0; k < 64; ++k) {
        const double a = 2 * std::numbers::pi * (k + 0.5) / 64;
        sfalsato.push_back({20 * std::cos(a), 20 * std::sin(a)});
    }
    spostato[5].y += 0.01;
    const double r3 = std::sqrt(3.0);
    const Contorno esagono = {{0, 10}, {5 * r3, 5}, {5 * r3, -5}, {0, -10}, {-5 * r3, -5}, {-5 * r3, 5}};
    Contorno esagono_storto = esagono;
    esagono_storto[0].x = 1;
    const struct {
        const char* nome;
        Contorno c;
        bool simmetrica;
    } casi[] = {
        {"cerchio", cerchio, true},
        {"cerchio_senza_vertici_sull_asse", sfalsato, true},
        {"cerchio_con_un_vertice_spostato", spostato, false},
        {"esagono_su_un_vertice", esagono, true},
        {"esagono_con_l_apice_fuori_asse", esagono_storto, false},
    };
    for (const auto& k : casi) {
        const auto d = Prepara(k.c);
        EXPECT_EQ(RiconoscimentoSezione(d).SezioneSimmetrica, k.simmetrica) << k.nome;
    }
}

}  // namespace
}  // namespace dunor::sez
