// The torsional constants by shape against their sources: Saint-Venant's series for the
// rectangle (Timoshenko & Goodier, Theory of Elasticity, §109), the exact circle and tube,
// Bredt's thin-walled closed sections, the published constants of IPE 200.
#include "modules/sections/analysis/costanti_torsione.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace dunor::sez {
namespace {

constexpr double kPi = std::numbers::pi;

// Saint-Venant: J = a·t³/3 · [1 − 192/π⁵ · (t/a) · Σ_{n odd} tanh(nπa/2t)/n⁵], a ≥ t.
double JSaintVenant(double a, double t) {
    double s = 0;
    for (int n = 1; n < 200; n += 2) s += std::tanh(n * kPi * a / (2 * t)) / std::pow(n, 5);
    return a * t * t * t / 3 * (1 - 192 / std::pow(kPi, 5) * (t / a) * s);
}

DatiCostantiTorsione Forma(const std::string& tipo) {
    DatiCostantiTorsione d;
    d.TipoSezione = tipo;
    return d;
}

// The worked values of the shapes.
TEST(GeoTorsione, ValoriDelleForme) {
    struct Caso {
        const char* nome;
        DatiCostantiTorsione d;
        double J, Wt;
        const char* tipo;
    };
    std::vector<Caso> casi;
    {
        auto d = Forma("rettangolare");
        d.Base = 20;
        d.Altezza = 40;
        casi.push_back({"rettangolo 20 x 40", d, 71917.1, 4102.6, ""});
    }
    {
        auto d = Forma("circolare");
        d.Profilato.RaggioRaccordo = 10;
        casi.push_back({"cerchio R 10", d, 15708.0, 1570.8, ""});
    }
    {
        auto d = Forma("anulare");
        d.Profilato.RaggioRaccordo = 10;
        RaggioBordo(d.Profilato) = 9;
        casi.push_back({"tubo 10/9", d, 5402.0, 540.2, ""});
    }
    {
        auto d = Forma("anulare asimmetrica");
        d.Profilato.RaggioRaccordo = 10;
        RaggioBordo(d.Profilato) = 8;
        d.SpessoreTorsione = 1.5;
        casi.push_back({"anello eccentrico", d, 7634.1, 763.4, ""});
    }
    {
        auto d = Forma("poligonale");
        d.Profilato.RaggioRaccordo = 10;
        RaggioBordo(d.Profilato) = 10;  // a solid polygon: inner apothem = outer (no wall)
        d.Profilato.Base = 14.53f;
        NumLati(d.Profilato) = 5;
        casi.push_back({"pentagono pieno", d, 0, 0, "NonDefinite"});
    }
    for (const auto& k : casi) {
        const auto r = GeoTorsione(k.d);
        ASSERT_TRUE(r.valida) << k.nome;
        EXPECT_NEAR(r.InerziaTorsionale, k.J, 0.06) << k.nome;
        EXPECT_NEAR(r.ModuloTorsionale, k.Wt, 0.06) << k.nome;
        EXPECT_EQ(r.TipoTorsione, k.tipo) << k.nome;
        EXPECT_EQ(r.Ingobbamento, 0) << k.nome;
    }
}

// The rectangle's J within 3 % of Saint-Venant's series over the range of proportions, the
// square included (a⁴/7.1).
TEST(GeoTorsione, RettangoloControSerieDiSaintVenant) {
    for (double rapporto : {1.0, 1.5, 2.0, 3.0, 5.0, 10.0}) {
        auto d = Forma("rettangolare");
        d.Base = 10;
        d.Altezza = 10 * rapporto;
        const double j = GeoTorsione(d).InerziaTorsionale;
        EXPECT_NEAR(j / JSaintVenant(d.Altezza, d.Base), 1, 0.03) << rapporto;
    }
}

// A tube against the exact π/2·(R⁴ − r⁴), a box against Bredt: J = 4·A_m² / ∮ds/t, τ = T/(2·A_m·t_min)
// with the thinner wall (here the flanges, thinner than the webs).
TEST(GeoTorsione, ScatolareConBredtSullaParetePiuSottile) {
    auto d = Forma("scatolare");
    ImpostaNomeProfilo(d.Profilato, "scatolare");
    d.Profilato.Base = 30;
    d.Profilato.Altezza = 50;
    d.Profilato.SpessoreAla = 1;    // tf
    d.Profilato.SpessoreAnima = 2;  // tw
    const auto r = GeoTorsione(d);
    const double bm = 30 - 2, hm = 50 - 1, am = bm * hm;
    EXPECT_NEAR(r.InerziaTorsionale, 4 * am * am / (2 * bm / 1 + 2 * hm / 2), 1e-6);
    EXPECT_NEAR(r.ModuloTorsionale, 2 * am * 1, 1e-6);
}

// IPE 200 (h 20, b 10, tf 0.85, tw 0.56, r 1.2): the rolled formula with its fillet term gives the
// published It = 6.98 cm⁴ and Iw = 12.99·10³ cm⁶ (EN 10365 profile tables); W_t = J / t_max. From
// the catalogue, a record that holds It and Iw keeps them (IPN's tapered flanges included).
TEST(GeoTorsione, LaminatiIEH) {
    auto d = Forma("Profilato IPE 200");
    ImpostaNomeProfilo(d.Profilato, "IPE");
    d.Profilato.Altezza = 20;
    d.Profilato.Base = 10;
    d.Profilato.SpessoreAla = 0.85f;
    d.Profilato.SpessoreAnima = 0.56f;
    d.Profilato.RaggioRaccordo = 1.2f;
    auto r = GeoTorsione(d);
    ASSERT_TRUE(r.valida);
    EXPECT_NEAR(r.InerziaTorsionale, 6.98, 0.01);
    EXPECT_NEAR(r.Ingobbamento, 12990, 5);
    EXPECT_NEAR(r.ModuloTorsionale, r.InerziaTorsionale / 0.85, 1e-4);
    EXPECT_TRUE(r.AggiornaProfilo);

    auto ipn = Forma("Profilato IPN 200");
    ImpostaNomeProfilo(ipn.Profilato, "IPN");
    ipn.ChiaveProfilo = "05-MNU_Profili_IPN";
    ipn.Profilato.SpessoreAla = 1.13f;
    ipn.Profilato.SpessoreAnima = 0.75f;
    ipn.Profilato.CostanteTorsione = 13.5;
    ipn.Profilato.CostanteIngobbamento = 10520;
    r = GeoTorsione(ipn);
    EXPECT_NEAR(r.InerziaTorsionale, 13.5, 1e-9);
    EXPECT_NEAR(r.Ingobbamento, 10520, 1e-9);
    EXPECT_NEAR(r.ModuloTorsionale, 13.5 / 1.13, 1e-5);
    // the families the shape keys missed keep the catalogue's constants too
    for (const char* nome : {"HD", "HL", "HP", "HUB", "HW", "ISE", "HSA", "HSD"}) {
        auto f = ipn;
        ImpostaNomeProfilo(f.Profilato, nome);
        f.TipoSezione = std::string("Profilato ") + nome + " 260";
        EXPECT_NEAR(GeoTorsione(f).InerziaTorsionale, 13.5, 1e-9) << nome;
    }
}

// Open thin-walled shapes: J = Σ b·t³/3 (Timoshenko & Goodier §110), W_t = J / t_max; the
// catalogue channels take the channel row.
TEST(GeoTorsione, ProfiliApertiSottili) {
    auto l = Forma("a L");
    ImpostaNomeProfilo(l.Profilato, "a L");
    l.Profilato.Base = 10;
    l.Profilato.Altezza = 15;
    l.Profilato.SpessoreAla = 1;
    l.Profilato.SpessoreAnima = 1;
    auto r = GeoTorsione(l);
    EXPECT_NEAR(r.InerziaTorsionale, (9 * 1 + 15 * 1) / 3.0, 1e-9);
    EXPECT_NEAR(r.ModuloTorsionale, r.InerziaTorsionale / 1, 1e-9);

    auto u = Forma("Profilato UPN 200");
    ImpostaNomeProfilo(u.Profilato, "UPN");
    u.ChiaveProfilo = "08-MNU_Profili_UPN";
    u.Profilato.Base = 7.5f;
    u.Profilato.Altezza = 20;
    u.Profilato.SpessoreAla = 1.15f;
    u.Profilato.SpessoreAnima = 0.85f;
    r = GeoTorsione(u);
    EXPECT_EQ(r.regola, "canale");
    const double tf = 1.15f, tw = 0.85f;
    EXPECT_NEAR(r.InerziaTorsionale, (2 * 7.5 * std::pow(tf, 3) + (20 - 2 * tf) * std::pow(tw, 3)) / 3, 1e-5);
    EXPECT_GT(r.Ingobbamento, 0);
}

// A shape with no formula (rails, sheets, triangles) gets no constants and leaves the record's
// alone; a torque on it is not checkable, never a zero stress.
TEST(GeoTorsione, FormaSenzaRegola) {
    for (const char* tipo : {"triangolare", "Profilato Rotaia P", "Lamiera Grecata 1H53"}) {
        auto d = Forma(tipo);
        d.Profilato.CostanteTorsione = 99;
        const auto r = GeoTorsione(d);
        EXPECT_EQ(r.InerziaTorsionale, 0) << tipo;
        EXPECT_EQ(r.ModuloTorsionale, 0) << tipo;
        EXPECT_EQ(r.TipoTorsione, "NonDefinite") << tipo;
        EXPECT_FALSE(r.AggiornaProfilo) << tipo;
        EXPECT_FALSE(TauDaModuloTorsionale(10, r.ModuloTorsionale).has_value()) << tipo;
    }
    EXPECT_NEAR(*TauDaModuloTorsionale(-10, 4102.6), 1000 / 4102.6, 1e-12);
}

// The generic section as its equivalent thin-walled hollow section: for a square a × a the wall
// is a/4 and the offset line a square of side a/2.
TEST(GeoTorsione, SezioneGenerica) {
    auto d = Forma("generica");
    d.contorno = {{0, 0}, {0, 20}, {20, 20}, {20, 0}};
    d.Area = 400;
    const auto r = GeoTorsione(d);
    ASSERT_TRUE(r.valida);
    EXPECT_EQ(r.TipoTorsione, "NonDefinite");
    const double tef = 400.0 / 80;
    EXPECT_NEAR(r.PerimetroInterno, 4 * (20 - 2 * tef), 1e-9);
    const double am = std::pow(20 - tef, 2);
    EXPECT_NEAR(r.ModuloTorsionale, 2 * tef * am, 1e-9);
    EXPECT_NEAR(r.InerziaTorsionale, 4 * am * am * tef / r.PerimetroInterno, 1e-6);
    ASSERT_EQ(r.ArretramentoVertice.size(), 4u);
    EXPECT_NEAR(r.ArretramentoVertice[0], tef, 1e-9);
    // a zero thickness is a fault: no value
    auto z = Forma("rettangolare");
    EXPECT_FALSE(GeoTorsione(z).valida);
}

}  // namespace
}  // namespace dunor::sez
