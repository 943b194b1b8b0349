// The section type of a storey: the rows each shape shows, OK with a rectangle (the storey takes
// the new base and height, the outline about its centre), an empty required box (its message and
// the focus on it), and every other shape refused with its reason: the columns design rectangles,
// and a T taken as its bounding rectangle would count far more concrete than it has (checked by
// the shoelace area of its outline).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/outlines/poligono.h"
#include "common/outlines/sezioni_tipo.h"
#include "modules/columns/dialogs/sezione_pilastro.h"

namespace dunor {
namespace {

struct Caselle {
    std::array<std::string, 14> testi{};
    std::array<double, 14> dim{};
    Caselle& con(int k, double v) {
        dim[static_cast<std::size_t>(k)] = v;
        testi[static_cast<std::size_t>(k)] = std::to_string(v);
        return *this;
    }
};

// The shoelace area of a closed outline.
double Shoelace(const sez::Contorno& c) {
    double a = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const sez::Punto& p = c[i];
        const sez::Punto& q = c[(i + 1) % c.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return std::fabs(a) / 2;
}

TEST(SezionePilastro, RigheDelleForme) {
    const std::vector<std::vector<int>> attese = {{1, 2}, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4},
                                                  {1, 2, 3, 4}, {1, 2, 3, 4}, {5}, {5, 6},
                                                  {5, 11, 12}, {1, 2, 6}, {1, 2, 7, 8, 9, 10}, {5, 6, 13}};
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(RigheSezionePilastro(k), attese[static_cast<std::size_t>(k - 1)]) << k;
    EXPECT_TRUE(RigheSezionePilastro(0).empty());
    EXPECT_TRUE(RigheSezionePilastro(13).empty());
    const std::vector<RigaSezionePilastro> l = LayoutSezionePilastro(11);
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0].TopEtichetta, 630);
    EXPECT_EQ(l[0].TopCasella, 575);
    EXPECT_EQ(l[5].Casella, 10);
    EXPECT_EQ(l[5].TopEtichetta, 630 + 5 * 360);
}

// A storey of 30 × 45 given Base 40: it becomes 40 × 45, its outline centred.
TEST(SezionePilastro, RettangoloAccettato) {
    const EsitoOkSezionePilastro e = OkSezionePilastro(sez::kRettangolare, Caselle().con(1, 40).con(2, 45).testi,
                                                       Caselle().con(1, 40).con(2, 45).dim);
    EXPECT_TRUE(e.Chiude);
    EXPECT_EQ(e.Messaggio, "");
    EXPECT_EQ(e.TipoSezione, "Sezione rettangolare");
    EXPECT_DOUBLE_EQ(e.Base, 40);
    EXPECT_DOUBLE_EQ(e.Altezza, 45);
    ASSERT_EQ(e.NumVerticiPoligono, 4);
    ASSERT_EQ(e.Poligono.size(), 4u);
    EXPECT_DOUBLE_EQ(e.Poligono[0].x, -20);
    EXPECT_DOUBLE_EQ(e.Poligono[0].y, -22.5);
    EXPECT_DOUBLE_EQ(e.Poligono[2].x, 20);
    EXPECT_DOUBLE_EQ(e.Poligono[2].y, 22.5);
    EXPECT_DOUBLE_EQ(Shoelace(e.Poligono), 40 * 45);
}

// "Sezione a T" with "Spess. Anima:" empty: the message and the focus there, the dialog open.
TEST(SezionePilastro, CasellaVuotaConIlFuoco) {
    Caselle c;
    c.con(1, 40).con(2, 50).con(3, 10);
    const EsitoOkSezionePilastro e = OkSezionePilastro(sez::kT, c.testi, c.dim);
    EXPECT_FALSE(e.Chiude);
    EXPECT_EQ(e.Messaggio, "Campo dati vuoto non ammesso!");
    EXPECT_EQ(e.Fuoco, 4);
    EXPECT_EQ(e.TipoSezione, "Sezione a T");
    EXPECT_EQ(e.NumVerticiPoligono, 8);
}

// A T 40 × 50, flange 10, web 20 holds 40·10 + 20·40 = 1200 cm², not the 2000 of its bounding
// rectangle: refused with the reason, the storey's base and height left as the boxes hold them;
// a circle, whose base and height are hidden, refused the same way.
TEST(SezionePilastro, AltreFormeRifiutate) {
    Caselle t;
    t.con(1, 40).con(2, 50).con(3, 10).con(4, 20);
    sez::DatiSezioneTipo d;
    d.indice = sez::kT;
    d.dim = t.dim;
    EXPECT_NEAR(Shoelace(sez::ContornoSezioneTipo(d)), 40 * 10 + 20 * (50 - 10), 1e-9);
    const EsitoOkSezionePilastro e = OkSezionePilastro(sez::kT, t.testi, t.dim);
    EXPECT_FALSE(e.Chiude);
    EXPECT_EQ(e.Messaggio, kSoloRettangoliPilastri);
    EXPECT_TRUE(e.Poligono.empty());
    Caselle c;
    c.con(1, 30).con(2, 45).con(5, 20);
    const EsitoOkSezionePilastro k = OkSezionePilastro(sez::kCircolare, c.testi, c.dim);
    EXPECT_FALSE(k.Chiude);
    EXPECT_EQ(k.Messaggio, kSoloRettangoliPilastri);
    EXPECT_EQ(k.NumVerticiPoligono, 64);
}

// The vertex counts of the twelve shapes (the polygon of 2 sides taken as 3), and the annulus
// against π (R² − r²) within the 64 chords' error (the inscribed polygon's area is
// N/2 r² sin(2π/N)).
TEST(SezionePilastro, VerticiDelleDodiciForme) {
    struct Caso {
        int indice;
        Caselle c;
        int vertici;
    };
    const std::vector<Caso> casi = {
        {1, Caselle().con(1, 30).con(2, 45), 4},
        {2, Caselle().con(1, 40).con(2, 50).con(3, 10).con(4, 20), 8},
        {3, Caselle().con(1, 40).con(2, 50).con(3, 10).con(4, 20), 8},
        {4, Caselle().con(1, 40).con(2, 50).con(3, 10).con(4, 20), 12},
        {5, Caselle().con(1, 40).con(2, 50).con(3, 10).con(4, 20), 6},
        {6, Caselle().con(1, 40).con(2, 50).con(3, 10).con(4, 20), 8},
        {7, Caselle().con(5, 20), 64},
        {8, Caselle().con(5, 20).con(6, 5), 130},
        {9, Caselle().con(5, 20).con(11, 8).con(12, 12), 130},
        {9, Caselle().con(5, 20).con(11, 8).con(12, 4), 132},
        {10, Caselle().con(1, 30).con(2, 45).con(6, 5), 10},
        {11, Caselle().con(1, 30).con(2, 45).con(7, 5).con(8, 5).con(9, 5).con(10, 5), 10},
        {12, Caselle().con(5, 20).con(13, 2), 3},
        {12, Caselle().con(5, 20).con(6, 5).con(13, 6), 14},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(OkSezionePilastro(k.indice, k.c.testi, k.c.dim).NumVerticiPoligono, k.vertici) << k.indice;
    sez::DatiSezioneTipo d;
    d.indice = sez::kAnulare;
    d.dim = Caselle().con(5, 20).con(6, 5).dim;
    const double N = 64, esatta = std::numbers::pi * (20.0 * 20 - 15.0 * 15);
    const double inscritta = N / 2 * (20.0 * 20 - 15.0 * 15) * std::sin(2 * std::numbers::pi / N);
    EXPECT_NEAR(Shoelace(sez::ContornoSezioneTipo(d)), inscritta, 1e-3);
    EXPECT_NEAR(Shoelace(sez::ContornoSezioneTipo(d)), esatta, esatta * (1 - std::sin(2 * std::numbers::pi / N) / (2 * std::numbers::pi / N)) + 1e-3);
}

}  // namespace
}  // namespace dunor
