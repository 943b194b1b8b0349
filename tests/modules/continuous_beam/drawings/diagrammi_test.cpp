// The moment envelope and the shear diagrams of a run as segments, against closed forms and the
// stiffness solver of the tests; the sheet's scales and notes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/drawing/stato_disegno.h"
#include "modules/continuous_beam/drawings/diagrammi.h"
#include "modules/continuous_beam/analysis/trave_con_fasi.h"
#include "tests/modules/continuous_beam/trave_analisi_prova.h"

namespace dunor::test {
namespace {

RisultatiTrave Esegui(const Trave& t) {
    PreparaMateriali();
    RisultatiTrave r = AnalizzaTrave(t.d, Opzioni());
    EXPECT_TRUE(r.Riuscito) << r.Messaggio;
    return r;
}

bool Verticale(const SegmentoDiagramma& g, double x) {
    return std::fabs(g.x1 - x) < 1e-9 && std::fabs(g.x2 - x) < 1e-9 && g.y1 != g.y2;
}

// The ordinate of a pen at x (the first segment that spans x and is not vertical).
std::optional<double> Ordinata(const std::vector<SegmentoDiagramma>& s, int penna, double x) {
    for (const auto& g : s) {
        if (g.Penna != penna || g.x1 == g.x2) continue;
        const double a = std::min(g.x1, g.x2), b = std::max(g.x1, g.x2);
        if (a <= x && x <= b) return g.y1 + (g.y2 - g.y1) * (x - g.x1) / (g.x2 - g.x1);
    }
    return std::nullopt;
}

struct CasoScala {
    double massimo;
    int SM, SF;
};

TEST(ScaleTavola, MomentiETagli) {
    const CasoScala casi[] = {
        {12345, 150, 150}, {10400, 100, 100}, {10500, 150, 150}, {5300, 50, 50}, {5500, 100, 100},
        {499, 1, 5},       {500, 50, 50},      {5499, 50, 50},    {0, 1, 5},      {-12345, 150, 150},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(ScalaMomentiTavola(c.massimo), c.SM) << c.massimo;
        EXPECT_EQ(ScalaTagliTavola(c.massimo), c.SF) << c.massimo;
    }
    EXPECT_EQ(TestoScalaMomenti(150, "[kg"), "S.M. 1 u = 150 kgm");
    EXPECT_EQ(TestoScalaTagli(50, "[kg"), "S.F. 1 u = 50 kg");
    EXPECT_EQ(TestoScalaMomenti(150, "[daN"), "S.M. 1 u = 150 daNm");
    EXPECT_EQ(TestoScalaTagli(50, "[daN"), "S.F. 1 u = 50 daN");
}

// Three equal spans under a uniform permanent load q, allowable stresses. Closed form (three
// moment equation, e.g. Belluzzi, Scienza delle costruzioni, vol. 1): M at the inner supports
// −0.100 qL², end reactions 0.4 qL, inner ones 0.6 + 0.5 qL.
TEST(DiagrammaMomento, TreCampateUguali) {
    const RisultatiTrave r = Esegui(Trave(3, 500, 30, 50, 1000));
    const double q = r.Trave.campata(1).CaricoG1 + r.Trave.campata(1).CaricoG2, L = 5;
    const int SM = ScalaMomentiTavola(MomentoMassimoDiagramma(r));
    const int SF = ScalaTagliTavola(r.TaglioMax);
    const double xIni = 230, y0 = -40;
    const auto m = SegmentiMomento(r, xIni, y0, SM);
    // The support verticals: 0.100 qL²/SM above the axis inside, nothing at the ends.
    for (int k = 1; k <= 4; ++k) {
        const double x = xIni + 500 * (k - 1);
        const double atteso = (k == 2 || k == 3) ? 0.100 * q * L * L / SM : 0;
        bool trovato = false;
        for (const auto& g : m)
            if (std::fabs(g.x1 - x) < 1e-9 && g.x2 == g.x1 && g.y1 == y0) {
                EXPECT_NEAR(g.y2 - y0, atteso, 0.002 * atteso + 1e-6) << "support " << k;
                trovato = true;
            }
        EXPECT_TRUE(trovato) << "support " << k;
    }
    // The span moment at 0.4 L of span 1 is 0.08 qL², sagging (below the axis); at the middle of
    // span 2 0.025 qL²; the negative pen stands on the axis there.
    EXPECT_NEAR(*Ordinata(m, 1, xIni + 200), y0 - 0.08 * q * L * L / SM, 0.02);
    EXPECT_NEAR(*Ordinata(m, 1, xIni + 750), y0 - 0.025 * q * L * L / SM, 0.02);
    EXPECT_NEAR(*Ordinata(m, 0, xIni + 750), y0, 1e-9);
    // Span 1 changes sign at 0.8 L: the positive pen reaches the axis there, the negative one
    // leaves it.
    EXPECT_NEAR(*Ordinata(m, 1, xIni + 400), y0, 0.01);
    EXPECT_GT(*Ordinata(m, 0, xIni + 450), y0);

    // Shear jumps at the supports: 0.4, 1.1, 1.1, 0.4 qL over SF.
    const auto v = SegmentiTaglio(r, xIni, y0, SF);
    const double salti[] = {0.4, 1.1, 1.1, 0.4};
    for (int k = 1; k <= 4; ++k) {
        const double x = xIni + 500 * (k - 1);
        double piu_lungo = 0;
        for (const auto& g : v)
            if (Verticale(g, x)) piu_lungo = std::max(piu_lungo, std::fabs(g.y2 - g.y1));
        EXPECT_NEAR(piu_lungo, salti[k - 1] * q * L / SF, 0.002 * q * L / SF) << "support " << k;
    }
}

// With load patterns the envelope is the largest of every condition: the stiffness solver of
// the tests gives each condition's support moments, the span moment follows by statics.
TEST(DiagrammaMomento, InviluppoDelleCondizioni) {
    Trave t(3, 500, 30, 50, 800);
    t.campata(2, 620, 30, 50, 800);
    for (int i = 1; i <= 3; ++i) t.distribuito(i, 1200, 1200, 0, i == 2 ? 620 : 500, 2);
    t.pattern();
    const RisultatiTrave r = Esegui(t);
    const double scala = 20;
    const auto m = SegmentiMomento(r, 0, 0, scala);
    double x0 = 0;
    for (int i = 1; i <= 3; ++i) {
        const double L = r.Trave.campata(i).LuceCampata;
        for (double f : {0.25, 0.5, 0.7}) {
            const double x = f * L;
            double mx = -1e30, mn = 1e30;
            for (int h = 1; h <= r.n + 1; ++h) {
                const auto sol = RisolviTelaio(MembriCondizione(r, h));
                const double ML = sol.MomentoAppoggio[z(i - 1)], MR = sol.MomentoAppoggio[z(i)];
                double q = r.Trave.campata(i).CaricoG1;
                if (r.CampataCaricata[z(h)][z(i)]) q += r.Trave.campata(i).CarDistr[0].Iniziale;
                const double M = ML + (MR - ML) * x / L + q * x * (L - x) / 2;
                mx = std::max(mx, M), mn = std::min(mn, M);
            }
            const double X = x0 + 100 * x;
            EXPECT_NEAR(*Ordinata(m, 1, X), -std::max(0.0, mx) / scala, 0.05) << i << " " << f;
            EXPECT_NEAR(*Ordinata(m, 0, X), std::max(0.0, -mn) / scala, 0.05) << i << " " << f;
        }
        x0 += 100 * r.Trave.campata(i).LuceCampata;
    }
}

// A support moment that changes sign within the first centimetre: the negative curve ends at
// xn + Np / (Np + P0), which is the root of the span's moment to a hundredth of a centimetre.
TEST(DiagrammaMomento, CambioDiSegnoNelPrimoCentimetro) {
    Trave t(1, 500, 30, 50, 1000);
    t.d.LuceCampata[0] = 10;
    t.d.CaricoG1[0] = 1000;
    const RisultatiTrave r = Esegui(t);
    double Np = 0, P0 = -1e30;
    for (int h = 1; h <= r.n + 1; ++h) {
        double V;
        Np = std::max(Np, -MomentoX(r, h, 1, 0, V));
        P0 = std::max(P0, MomentoX(r, h, 1, 0.01, V));
    }
    ASSERT_GT(Np, 0);
    ASSERT_GT(P0, 0);
    const double xIni = 100, scala = 10;
    const auto m = SegmentiMomento(r, xIni, 0, scala);
    bool trovato = false;
    for (const auto& g : m)
        if (g.Penna == 0 && g.x1 == xIni && g.y1 > 0 && g.y2 == 0 && g.x2 > xIni) {
            EXPECT_NEAR(g.x2, xIni + Np / (Np + P0), 1e-9);
            EXPECT_NEAR(g.y1, Np / scala, 1e-9);
            // Closed form: M(x) = −M1 + RA x − q x²/2 with M(L) = 0.
            const double q = r.Trave.campata(1).CaricoG1, L = 5, M1 = 1000 * 0.1 * 0.1 / 2;
            const double RA = (M1 + q * L * L / 2) / L;
            const double radice = (RA - std::sqrt(RA * RA - 2 * q * M1)) / q;
            EXPECT_NEAR(g.x2 - xIni, 100 * radice, 0.01);
            trovato = true;
        }
    EXPECT_TRUE(trovato);
    // The cantilever's parabola reaches q·l²/2 at support 1.
    EXPECT_NEAR(*Ordinata(m, 0, xIni - 0.5), 1000 * 0.095 * 0.095 / 2 / scala, 0.01);
}

// A couple 52.6 cm from span 1's left end: the diagram jumps by its value at 52 cm, and the data
// (the caller's record and its working copy) keep 52.6.
TEST(DiagrammaMomento, CoppiaAlCentimetro) {
    Trave t(2, 500, 30, 50, 1000);
    t.coppia(1, 3000, 52.6, 1);
    const RisultatiTrave r = Esegui(t);
    const double scala = 25, xIni = 80;
    const auto m = SegmentiMomento(r, xIni, 0, scala);
    int salti = 0;
    for (const auto& g : m)
        if (Verticale(g, xIni + 52)) {
            EXPECT_NEAR(std::fabs(g.y2 - g.y1), 3000 / scala, 1e-3);
            ++salti;
        }
    EXPECT_EQ(salti, 1);
    for (const auto& g : m) EXPECT_FALSE(Verticale(g, xIni + 52.6));
    EXPECT_DOUBLE_EQ(r.Trave.campata(1).Coppie[0].Distanza, 0.526);
    EXPECT_DOUBLE_EQ(t.d.CoppiaDistanza[1][1], 52.6);
    // A second drawing is the same: nothing was moved by the first.
    EXPECT_EQ(SegmentiMomento(r, xIni, 0, scala).size(), m.size());
}

// Limit states, 5 m span, G1 1000 kg/m, a variable force of 1000 kg at mid-span: the shear
// steps by the design force 1500 and the line runs on from the design end shear, whatever the
// values the caller's record holds (here switched back to characteristic values and cm).
TEST(DiagrammaTaglio, ValoriDiCalcoloAncheFuoriDallaParentesi) {
    Trave t(1, 500, 30, 50, 1000);
    t.sl().forza(1, 1000, 250, 2);
    const RisultatiTrave r = Esegui(t);
    RisultatiTrave caratteristici = r;
    AttivaValoriCaratteristici(caratteristici.Trave);
    TrasformaInCentimetri(caratteristici.Trave);
    const double s = 10, xIni = 0;
    for (const RisultatiTrave* p : {&r, static_cast<const RisultatiTrave*>(&caratteristici)}) {
        const auto v = SegmentiTaglio(*p, xIni, 0, s);
        int passi = 0;
        for (const auto& g : v)
            if (Verticale(g, 250)) {
                EXPECT_NEAR(g.y1 - g.y2, 1500 / s, 1e-6);
                // Just left of the force: the design end shear less 1.3 · 1000 · 2.5.
                EXPECT_NEAR(g.y1, (r.TaglioSinCondizione[1][1] - 1.3 * 1000 * 2.5) / s, 1e-6);
                ++passi;
            }
        EXPECT_EQ(passi, r.n + 1);
        EXPECT_EQ(p->Trave.campata(1).Forze[0].Valore, p == &r ? 1500 : 1000);
    }
}

// With load patterns a permanent force steps the shear of every condition, a variable one only
// the conditions that load its span (two spans: both, span 1, span 2).
TEST(DiagrammaTaglio, LaForzaPermanenteInOgniCondizione) {
    Trave t(2, 500, 30, 50, 1000);
    t.pattern().forza(1, 2000, 250, 1).forza(2, 2000, 250, 2);
    const RisultatiTrave r = Esegui(t);
    const auto v = SegmentiTaglio(r, 0, 0, 10);
    const auto passi = [&](double x) {
        int k = 0;
        for (const auto& g : v)
            if (Verticale(g, x)) {
                EXPECT_NEAR(g.y1 - g.y2, 200, 1e-6);
                ++k;
            }
        return k;
    };
    EXPECT_EQ(passi(250), 3);
    EXPECT_EQ(passi(750), 2);
}

// Without cantilevers the shear's left cantilever has no length and the last support still
// shows its vertical up to the axis; no scale, no segment.
TEST(DiagrammaTaglio, SenzaSbalziESenzaScala) {
    const RisultatiTrave r = Esegui(Trave(2, 400, 30, 50, 1000));
    const auto v = SegmentiTaglio(r, 100, 0, 10);
    EXPECT_EQ(v.front().x1, 100);
    EXPECT_EQ(v.front().x2, 100);
    bool ultimo = false;
    for (const auto& g : v)
        if (Verticale(g, 900) && g.y2 == 0) {
            EXPECT_NEAR(g.y1, -r.TaglioDesMax[2] / 10, 1e-9);
            ultimo = true;
        }
    EXPECT_TRUE(ultimo);
    EXPECT_TRUE(SegmentiTaglio(r, 100, 0, 0).empty());
    EXPECT_TRUE(SegmentiMomento(r, 100, 0, 0).empty());
}

// Through Linea on the drawing picture: pen 1 on the second coordinate set, UsaCoordAss back at
// 0, the shear in DXF colour 4; every segment one line.
TEST(DiagrammaMomento, AttraversoLinea) {
    const RisultatiTrave r = Esegui(Trave(2, 400, 30, 50, 1000));
    platform::Surface s(800, 300);
    s.scale(0, 0, 1000, 375);
    Disegno.PicDisegno = &s;
    Disegno.ColoreDis = 12;
    Disegno.UsaCoordAss = 1;
    Diagramma_Momento(r, 100, -150, 10);
    EXPECT_EQ(Disegno.UsaCoordAss, 0);
    EXPECT_EQ(s.ops().size(), SegmentiMomento(r, 100, -150, 10).size());
    EXPECT_EQ(DiagrammaCorrente().YAsseDiagramma, -150);
    EXPECT_EQ(DiagrammaCorrente().ScalaMomenti, 10);
    Diagramma_Taglio(r, 100, -250, 20);
    EXPECT_EQ(Disegno.ColoreDXF, "     4");
    EXPECT_EQ(s.ops().size(), SegmentiMomento(r, 100, -150, 10).size() + SegmentiTaglio(r, 100, -250, 20).size());
    const auto* l = std::get_if<platform::LineOp>(&s.ops().back());
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->color, platform::qb_color(12));
    Disegno.PicDisegno = nullptr;
}

}  // namespace
}  // namespace dunor::test
