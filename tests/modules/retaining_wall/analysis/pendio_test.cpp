// The global-stability check: slices, Bishop's factor and the grid search, against Bishop's
// simplified method written here over vertical columns 0.1 cm wide (Bishop, "The use of the slip
// circle in the stability analysis of slopes", Géotechnique 5, 1955: F = Σ[c'b + (W − ub)tan φ'] /
// m_α / ΣW sin α, m_α = cos α (1 + tan φ' tan α / F)), with the wall's own polygons.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "modules/retaining_wall/analysis/pendio_bishop.h"
#include "modules/retaining_wall/analysis/pendio_ricerca.h"
#include "modules/retaining_wall/analysis/pendio_strisce.h"

namespace dunor {
namespace {

constexpr double kPi = std::numbers::pi;

// H 400, stem 40 with vertical faces, foundation 300 with a 200 heel, heights 60, D 100, wall
// 2500, one layer γ 1900 φ' 30° c' 0, level unloaded ground, no water, γφ 1.25, γR 1.1.
DatiPendio Fissa() {
    DatiPendio d;
    d.AltezzaMuro = 400;
    d.SpessoreTesta = 40;
    d.SpessorePiede = 40;
    d.LarghezzaFondazione = 300;
    d.LarghezzaSbalzoMonte = 200;
    d.AltezzaFondValle = d.AltezzaFondCentro = d.AltezzaFondMonte = 60;
    d.ProfonditaPosa = 100;
    d.PesoSpecificoMuro = 2500;
    d.Strati = {{500, 1900, 2000, 30, 0}};
    d.Profilo = {{1000, 0, 0}};
    d.GammaTanPhi = d.GammaCoesione = 1.25;
    d.GammaR = 1.1;
    d.AmpiezzaStrisce = 1;
    return d;
}

// ---- The independent method: columns of the fixture's level-ground wall. ----------------

struct Colonna {
    double b, W, alfa, d, tanPhi, c;
};

struct Strati2 {  // layers by depth below y = 0 (the last unbounded)
    std::vector<double> fondo;  // bottoms of all but the last
    std::vector<double> phi, c;
};

Strati2 StratiDi(const DatiPendio& f) {
    Strati2 s;
    double z = 0;
    for (std::size_t i = 0; i < f.Strati.size(); ++i) {
        if (i + 1 < f.Strati.size()) s.fondo.push_back(z += f.Strati[i].AltezzaStrato);
        s.phi.push_back(f.Strati[i].AngoloAttrito);
        s.c.push_back(f.Strati[i].Coesione);
    }
    return s;
}

// The columns between the valley exit and Q for a level profile at y = 0 and vertical faces.
std::vector<Colonna> Colonne(const DatiPendio& f, double xc, double yc, double r, double passo = 0.1) {
    const double h = f.AltezzaMuro, st = f.SpessoreTesta;
    const double xHeel = st + f.LarghezzaSbalzoMonte, xToe = xHeel - f.LarghezzaFondazione;
    const double yBase = -(h + f.AltezzaFondCentro), yV = yBase + f.ProfonditaPosa;
    const double xq = xc + std::sqrt(r * r - yc * yc);
    const double xv = xc - std::sqrt(r * r - (yc - yV) * (yc - yV));
    const Strati2 s = StratiDi(f);
    std::vector<Colonna> out;
    for (double x0 = xv; x0 < xq; x0 += passo) {
        const double b = std::min(passo, xq - x0), xm = x0 + b / 2;
        const double yb = yc - std::sqrt(r * r - (xm - xc) * (xm - xc));
        const double top = xm < 0 ? yV : 0;
        if (top <= yb) continue;
        double wall = 0;
        if (xm >= 0 && xm <= st) wall += 0 - std::max(yb, -h);
        if (xm >= xToe && xm <= xHeel && yb < -h) wall += -h - std::max(yb, yBase);
        const double soil = (top - yb) - wall;
        int l = 0;
        while (l < static_cast<int>(s.fondo.size()) && -yb > s.fondo[static_cast<std::size_t>(l)]) ++l;
        const double gSoil = f.Strati[static_cast<std::size_t>(l)].PesoSpecifico;
        Colonna c;
        c.b = b;
        c.W = (soil * gSoil + wall * f.PesoSpecificoMuro) * b / 10000;
        c.alfa = std::asin((xm - xc) / r);
        c.d = yc - (yb + top) / 2;
        c.tanPhi = std::tan(s.phi[static_cast<std::size_t>(l)] * kPi / 180) / f.GammaTanPhi;
        c.c = s.c[static_cast<std::size_t>(l)] / f.GammaCoesione;
        out.push_back(c);
    }
    return out;
}

struct Cond {
    double fV = 1, kh = 0;
    bool sism = false;
};

double G(const std::vector<Colonna>& cs, double F, double gR, double r, Cond k) {
    double res = 0, drv = 0;
    for (const Colonna& c : cs) {
        res += (100 * c.c * c.b + k.fV * c.W * c.tanPhi) / (std::cos(c.alfa) * (1 + c.tanPhi * std::tan(c.alfa) / F));
        drv += k.sism ? c.W * (k.fV * std::sin(c.alfa) + k.kh * c.d / r) : c.W * std::sin(c.alfa);
    }
    return res / gR / drv;
}

double Bishop(const std::vector<Colonna>& cs, double gR, double r, Cond k = {}) {
    double F = 1;
    for (int i = 0; i < 1000; ++i) {
        const double n = G(cs, F, gR, r, k);
        if (std::abs(n - F) < 1e-9) return n;
        F = n;
    }
    return F;
}

double R0(double xc, double yc) { return std::hypot(240 - xc, -460 - yc); }

// ---- The module's circle. ------------------------------------------------------------------

CerchioPendio Cerchio(const DatiPendio& d, double xc, double yc, double r) {
    const GeometriaPendio g(d);
    return ValoriStrip(g, xc, yc, r, PuntoQ(g, xc, yc, r));
}

EsitoBishop FattoreModulo(const DatiPendio& d, CerchioPendio& c, double r, int cond = 0) {
    ParametriBishop p;
    p.Strati = ResistenzeStrati(d);
    p.GammaR = d.GammaR;
    p.Raggio = r;
    p.Sismica = cond != 0;
    p.F = cond == 1 ? 1 + d.KvSito : cond == 2 ? 1 - d.KvSito : 1;
    p.Kh = cond ? d.KhSito : 0;
    return FattoreBishop(c.Strisce, p);
}

double PesoTotale(const CerchioPendio& c) {
    double w = 0;
    for (std::size_t i = 1; i < c.Strisce.size(); ++i) w += c.Strisce[i].Peso;
    return w;
}

TEST(PendioBishop, FissaControIlMetodoDelleColonne) {
    // The stated values of the fixture, the columns' own result and the module with 1 cm slices.
    struct Caso {
        double dr, c, kh, kv;
        int cond;
        double atteso;
    };
    const Caso casi[] = {
        {0, 0, 0, 0, 0, 1.4713},     {20, 0, 0, 0, 0, 1.5556},   {40, 0, 0, 0, 0, 1.6404},
        {0, 0.1, 0, 0, 0, 2.0603},   {0, 0, 0.1, 0.05, 1, 1.2195}, {0, 0, 0.1, 0.05, 2, 1.1976},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(testing::Message() << "dr " << k.dr << " c " << k.c << " cond " << k.cond);
        DatiPendio d = Fissa();
        d.Strati[0].Coesione = k.c;
        d.KhSito = k.kh;
        d.KvSito = k.kv;
        const double r = R0(-100, 100) + k.dr;
        const Cond cond{k.cond == 1 ? 1 + k.kv : k.cond == 2 ? 1 - k.kv : 1, k.kh, k.cond != 0};
        const double fCol = Bishop(Colonne(d, -100, 100, r), d.GammaR, r, cond);
        EXPECT_NEAR(fCol, k.atteso, 0.0006);
        CerchioPendio c = Cerchio(d, -100, 100, r);
        ASSERT_EQ(c.Stato, CerchioPendio::Esito::Valido);
        const EsitoBishop e = FattoreModulo(d, c, r, k.cond);
        ASSERT_TRUE(e.Valido);
        EXPECT_NEAR(e.Fs / fCol, 1, 0.005);
    }
}

TEST(PendioStrisce, MassaEPesoDellaFissa) {
    DatiPendio d = Fissa();
    const double r = R0(-100, 100);
    EXPECT_NEAR(r, 655.13, 0.005);
    const CerchioPendio c = Cerchio(d, -100, 100, r);
    double wCol = 0;
    for (const Colonna& k : Colonne(d, -100, 100, r)) wCol += k.W;
    EXPECT_NEAR(wCol, 58770.8, 5);
    EXPECT_NEAR(PesoTotale(c) / wCol, 1, 0.005);
    // The mass by area: soil and wall at one unit weight of 10000 give the area in cm².
    d.Strati[0].PesoSpecifico = d.PesoSpecificoMuro = 10000;
    EXPECT_NEAR(PesoTotale(Cerchio(d, -100, 100, r)), 298580, 300);
    // The wall alone: 3.4 m².
    d.Strati[0].PesoSpecifico = 0;
    EXPECT_NEAR(PesoTotale(Cerchio(d, -100, 100, r)), 34000, 1);
}

}  // namespace
}  // namespace dunor
