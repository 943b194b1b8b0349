// The footing's construction sheet as drawing operations: the bent-bar groups, the bent positions
// of the plan, the distribution strips, the bent reach of a one-group footing, the hoop against
// the test's own polygon of the section inset by the cover, the schedule's totals against a
// hand sum of the legs, the dimensions, dots and labels of the sections, the plan's kerbs and hips.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "common/plinto/drawings/tavola_plinto.h"
#include "common/plinto/analysis/plinto_progetto.h"
#include "platform/draw/surface.h"

namespace dunor {
namespace {

constexpr double kPi = std::numbers::pi;

// 200 × 160 × 60, step 30, column 40 × 30, kerb 10, blinding 10 thick projecting 15, cover 5;
// 8ø16 each way with 3 bent, hoops 2ø16, hooks of 10.
DatiTavolaPlinto Tavola() {
    DatiTavolaPlinto t;
    DatiPlinto& d = t.Dati;
    d.LarghezzaPlinto = 200;
    d.ProfonditaPlinto = 160;
    d.AltezzaPlinto = 60;
    d.AltezzaRisega = 30;
    d.LarghezzaPilastro = 40;
    d.ProfonditaPilastro = 30;
    d.CordoloReggiCassero = 10;
    d.AltezzaMagrone = 10;
    d.SporgenzaMagrone = 15;
    d.Copriferro = 5;
    t.Geometria = GeometriaPlinto(d);
    t.AltezzaRisega = 30;
    t.LunghezzaUncino = 10;
    for (FerriDirezioneTavola* f : {&t.X, &t.Y}) {
        f->n = 8, f->m = 3, f->Staffe = 2;
        f->TestoPrincipali = TestoFerriPlinto(8, 16);
        f->TestoPiegati = TestoFerriPlinto(3, 16);
        f->TestoStaffe = TestoStaffePlinto(2, 16);
    }
    return t;
}

void Ricalcola(DatiTavolaPlinto& t) { t.Geometria = GeometriaPlinto(t.Dati); }

// The inner polygon at distance c from the edges of a convex polygon given counter-clockwise.
std::vector<std::pair<double, double>> Rientro(const std::vector<std::pair<double, double>>& p, double c) {
    const std::size_t n = p.size();
    struct Retta {
        double px, py, dx, dy;
    };
    std::vector<Retta> r;
    for (std::size_t i = 0; i < n; ++i) {
        const auto [x1, y1] = p[i];
        const auto [x2, y2] = p[(i + 1) % n];
        const double l = std::hypot(x2 - x1, y2 - y1), dx = (x2 - x1) / l, dy = (y2 - y1) / l;
        r.push_back({x1 - dy * c, y1 + dx * c, dx, dy});  // the left normal points inside
    }
    std::vector<std::pair<double, double>> q;
    for (std::size_t i = 0; i < n; ++i) {
        const Retta& a = r[(i + n - 1) % n];
        const Retta& b = r[i];
        const double det = a.dx * (-b.dy) - a.dy * (-b.dx);
        const double t = ((b.px - a.px) * (-b.dy) - (b.py - a.py) * (-b.dx)) / det;
        q.push_back({a.px + t * a.dx, a.py + t * a.dy});
    }
    return q;
}

bool HaPunto(const std::vector<std::pair<double, double>>& v, std::pair<double, double> p) {
    for (const auto& q : v)
        if (std::fabs(q.first - p.first) < 1e-6 && std::fabs(q.second - p.second) < 1e-6) return true;
    return false;
}

TEST(TavolaPlinto, BentGroupsDealtFromTheLastGroup) {
    struct Caso {
        int m;
        bool oltre;
        std::vector<int> gruppi;
    };
    const Caso casi[] = {
        {11, false, {2, 3, 3, 3}},  // groups 4, 3 and 2 get the extra bars
        {5, false, {1, 2, 2}},      // group 1 gets one
        {7, false, {2, 2, 3}},
        {4, false, {2, 2}},
        // One bar is one group of one and none no group: the sheet draws only bars that exist.
        {1, false, {1}},
        {0, false, {}},
        {6, true, {6}},  // a step above the overhang: one group holds them all
    };
    for (const Caso& c : casi) EXPECT_EQ(GruppiPiegatiPlinto(c.m, c.oltre), c.gruppi) << c.m;
}

TEST(TavolaPlinto, BentPositionsSpreadAmongEightBars) {
    struct Caso {
        int m;
        std::vector<int> piegate;
    };
    const Caso casi[] = {{2, {3, 6}}, {3, {2, 5, 7}}, {6, {1, 3, 4, 5, 6, 8}}, {8, {1, 2, 3, 4, 5, 6, 7, 8}}, {0, {}}};
    for (const Caso& c : casi) {
        const std::vector<bool> p = PosizioniPiegatePlinto(8, c.m);
        ASSERT_EQ(p.size(), 10u);
        std::vector<int> v;
        for (int i = 0; i < 10; ++i)
            if (p[static_cast<std::size_t>(i)]) v.push_back(i);
        EXPECT_EQ(v, c.piegate) << c.m;
    }
    // More bent bars than positions: every inner position, never the two ends.
    const std::vector<bool> p = PosizioniPiegatePlinto(2, 5);
    EXPECT_EQ(p, (std::vector<bool>{false, true, true, false}));
}

TEST(TavolaPlinto, DistributionStrips) {
    struct Caso {
        double l;
        int k;
        double passo;
    };
    // A strip of 1e12 cm (a typed size past any footing) lays nothing rather than 5e10 bars.
    const Caso casi[] = {{50, 2, 25}, {70, 4, 17.5}, {10, 1, 10}, {0, 0, 0}, {-5, 0, 0}, {1e12, 0, 0}};
    for (const Caso& c : casi) {
        const StrisciaRipartitori s = RipartitoriPlinto(c.l);
        EXPECT_EQ(s.k, c.k) << c.l;
        EXPECT_DOUBLE_EQ(s.passo, c.passo) << c.l;
    }
}

// Footing 120 × 120, column 40 × 40 (overhang 40), H 60, step 50, no kerb: one group, whose
// spacing q = (s2 − cS)/(J − 1) would divide by zero. Every bent bar takes the first one's reach.
TEST(TavolaPlinto, OneGroupFootingReachesWithoutDividingByZero) {
    DatiTavolaPlinto t = Tavola();
    DatiPlinto& d = t.Dati;
    d.LarghezzaPlinto = d.ProfonditaPlinto = 120;
    d.LarghezzaPilastro = d.ProfonditaPilastro = 40;
    d.AltezzaPlinto = 60;
    d.AltezzaRisega = t.AltezzaRisega = 50;
    d.CordoloReggiCassero = 0;
    Ricalcola(t);
    const std::vector<double> r = SporgenzePiegatiPlinto(50, 5, 0.3, 0, 0, 40, 1);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(std::isfinite(r[0]));
    const EsitoTavolaPlinto e = TavolaPlinto(t, 0, 0);
    EXPECT_EQ(e.SezioneA.Gruppi, (std::vector<int>{3}));
    for (const OpTavolaPlinto& o : e.Op)
        ASSERT_TRUE(std::isfinite(o.x1) && std::isfinite(o.y1) && std::isfinite(o.x2) && std::isfinite(o.y2));
    // The three bent lines of X reach as far as each other on each side.
    std::vector<double> sin;
    for (std::size_t i = 0; i < e.PrincipaliX.size(); ++i)
        if (e.PiegatiX[i]) sin.push_back(e.PrincipaliX[i].x1);
    ASSERT_EQ(sin.size(), 3u);
    EXPECT_DOUBLE_EQ(sin[0], sin[1]);
    EXPECT_DOUBLE_EQ(sin[1], sin[2]);
}

TEST(TavolaPlinto, HoopIsTheSectionInsetByTheCover) {
    for (double Hr : {30.0, 60.0}) {
        DatiTavolaPlinto t = Tavola();
        t.AltezzaRisega = t.Dati.AltezzaRisega = Hr;
        Ricalcola(t);
        const SezioneTavolaPlinto s = SezioneTavola(t, DirezionePlinto::X);
        std::vector<OpTavolaPlinto> op;
        const double Xrif = 0, Yrif = 0;
        const EsitoSezionePlinto e = SezPlinto(s, Xrif, Yrif, op);
        // The section below the kerb level, counter-clockwise from the lower left corner.
        const double x0 = Xrif - 20, yT = Yrif - 20, yB = yT - 60;
        const double xKL = -40 - 10, xKR = 10, xEL = x0 - 100, xER = x0 + 100;
        std::vector<std::pair<double, double>> p = {{xEL, yB}, {xER, yB}, {xER, yB + Hr}, {xKR, yT}, {xKL, yT},
                                                    {xEL, yB + Hr}};
        if (Hr == 60) p = {{xEL, yB}, {xER, yB}, {xER, yT}, {xEL, yT}};
        const auto q = Rientro(p, 5);
        if (Hr < 60) {
            ASSERT_EQ(e.Staffa.size(), q.size());
            for (const auto& v : q) EXPECT_TRUE(HaPunto(e.Staffa, v)) << Hr << ": " << v.first << ", " << v.second;
        } else {
            // Flat top: both angles 0 and the top leg between the kerb edges at yT − c.
            EXPECT_EQ(s.ThetaL, 0);
            EXPECT_EQ(s.ThetaR, 0);
            EXPECT_EQ(e.Staffa[0], std::make_pair(xKL, yT - 5));
            EXPECT_EQ(e.Staffa[1], std::make_pair(xKR, yT - 5));
            for (const auto& v : q) EXPECT_TRUE(HaPunto(e.Staffa, v)) << v.first << ", " << v.second;
            // Schedule of the flat hoop by hand: top kerb to kerb (doubled), the two top runs
            // beyond the kerbs, the two sides, the bottom, and two hooks of 10 + 2π → 16.
            const double top = 60, run = 100 - 20 - 10 - 5, lati = 2 * 50, fondo = 190;
            EXPECT_DOUBLE_EQ(e.StaffaSchema.L, 2 * top + 2 * run + lati + fondo + 2 * 16);
        }
    }
}

TEST(TavolaPlinto, ScheduleTotalsAndLabels) {
    DatiTavolaPlinto t = Tavola();
    t.X.m = 7;
    t.X.TestoPiegati = TestoFerriPlinto(7, 8);
    const SezioneTavolaPlinto s = SezioneTavola(t, DirezionePlinto::X);
    std::vector<OpTavolaPlinto> op;
    const EsitoSezionePlinto e = SezPlinto(s, 0, 0, op);
    ASSERT_EQ(e.PiegatiSchema.size(), 3u);
    // A one-digit diameter: the group's count, ø and 8, nothing of the total count.
    EXPECT_EQ(e.PiegatiSchema[0].Etichetta, "2\u00F88");
    EXPECT_EQ(e.PiegatiSchema[2].Etichetta, "3\u00F88");
    const auto somma = [](const SagomaPlinto& g) {
        double v = 0;
        for (double x : g.Gambe) v += x;
        return v;
    };
    // Every total is its written legs plus two hooks of Lu + 2π, to the whole centimetre.
    for (const SagomaPlinto& g : e.PiegatiSchema) EXPECT_DOUBLE_EQ(g.L, somma(g) + 2 * 16);
    EXPECT_DOUBLE_EQ(e.PrincipaliSchema.L, 200 - 10 - 4 + 2 * 16);
    EXPECT_EQ(e.PrincipaliSchema.Etichetta, "8\u00F816");
    // Each total is written as "L=" on the sheet, after its shape's figures: its legs and its two
    // hooks, which add up to it as a bender reads them (the hoop's top run written once). The
    // hooks' figures were missing: every shape came out 32 short. With a mid-height bar too.
    for (const int medi : {0, 2}) {
        SCOPED_TRACE(medi);
        t.X.Medi = medi;
        t.X.TestoMedi = medi > 0 ? TestoFerriPlinto(medi, 16) : "";
        std::vector<OpTavolaPlinto> ops;
        const EsitoSezionePlinto es = SezPlinto(SezioneTavola(t, DirezionePlinto::X), 0, 0, ops);
        std::vector<std::pair<long, long>> figure_e_totali;  // each shape's figures summed, its "L="
        long cifre = 0;
        int uncini = 0;
        for (const OpTavolaPlinto& o : ops) {
            if (o.tipo != OpTavolaPlinto::Tipo::Testo) continue;
            if (o.testo.rfind("L=", 0) == 0) {
                figure_e_totali.push_back({cifre, std::stol(o.testo.substr(2))});
                cifre = 0;
            } else if (o.dxf == "     3") {
                cifre += std::stol(o.testo);
                uncini += o.testo == "16";
            }
        }
        const std::size_t sagome = 1u + (medi > 0) + 3 + 1;
        ASSERT_EQ(figure_e_totali.size(), sagome);
        EXPECT_EQ(figure_e_totali[0].first + static_cast<long>(es.StaffaSchema.Gambe[0]), figure_e_totali[0].second);
        for (std::size_t k = 1; k < figure_e_totali.size(); ++k)
            EXPECT_EQ(figure_e_totali[k].first, figure_e_totali[k].second) << k;
        EXPECT_GE(uncini, static_cast<int>(2 * sagome));
    }
}

TEST(TavolaPlinto, BentBarsDrawnAreTheRecordsBars) {
    struct Caso {
        int m;
        int gruppi, piegati;  // groups scheduled, legs drawn in the section (two sides)
    };
    // One bent bar: one group of one, not two of one; none: no bent bar at all.
    const Caso casi[] = {{1, 1, 2}, {0, 0, 0}, {3, 2, 4}};
    for (const Caso& c : casi) {
        DatiTavolaPlinto t = Tavola();
        t.X.m = c.m;
        t.X.TestoPiegati = c.m > 0 ? TestoFerriPlinto(c.m, 16) : "";
        std::vector<OpTavolaPlinto> op;
        const EsitoSezionePlinto e = SezPlinto(SezioneTavola(t, DirezionePlinto::X), 0, 0, op);
        EXPECT_EQ(static_cast<int>(e.PiegatiSchema.size()), c.gruppi) << c.m;
        EXPECT_EQ(e.PiegatiSezione, c.piegati) << c.m;
        if (c.m == 1) {
            EXPECT_EQ(e.PiegatiSchema[0].Etichetta, "1\u00F816");
        }
    }
}

TEST(TavolaPlinto, OffsetDimensionDotsAndKerbs) {
    struct Caso {
        double ex;
        int sinistra;  // EccSinistra
        bool quota;
    };
    const Caso casi[] = {{0, 0, false}, {20, 0, false}, {20, 1, true}};
    for (const Caso& c : casi) {
        DatiTavolaPlinto t = Tavola();
        t.Dati.EccentricitaX = c.ex;
        t.Dati.EccSinistra = c.sinistra;
        Ricalcola(t);
        std::vector<OpTavolaPlinto> op;
        const EsitoSezionePlinto e = SezPlinto(SezioneTavola(t, DirezionePlinto::X), 0, 0, op);
        EXPECT_EQ(e.QuotaEccentricita, c.quota) << c.ex << " " << c.sinistra;
    }
    // Centred: the section is symmetric about the footing's axis; the end dots of the main row
    // are half the inner ones.
    DatiTavolaPlinto t = Tavola();
    std::vector<OpTavolaPlinto> op;
    const EsitoSezionePlinto e = SezPlinto(SezioneTavola(t, DirezionePlinto::X), 0, 0, op);
    const double x0 = -20;
    for (std::size_t i = 0; i < e.Staffa.size(); ++i) {
        const auto [x, y] = e.Staffa[i];
        EXPECT_TRUE(HaPunto(e.Staffa, {2 * x0 - x, y})) << x << ", " << y;
    }
    std::vector<double> raggi;
    for (const OpTavolaPlinto& o : op)
        if (o.tipo == OpTavolaPlinto::Tipo::Punto && o.raggio >= 0.5 && raggi.size() < 10) raggi.push_back(o.raggio);
    ASSERT_EQ(e.PuntiPrincipali, 10);
    EXPECT_EQ(raggi.front(), 0.5);
    EXPECT_EQ(raggi[9], 0.5);
    for (std::size_t i = 1; i < 9; ++i) EXPECT_EQ(raggi[i], 1);

    // Offset to the left with "Escludi cordolo per plinto zoppo": no left kerb in A-A nor in
    // the plan.
    t.Dati.EccentricitaX = 20;
    t.Dati.EccSinistra = 1;
    t.Dati.EscludiCordolo = 1;
    Ricalcola(t);
    const SezioneTavolaPlinto s = SezioneTavola(t, DirezionePlinto::X);
    EXPECT_EQ(s.kL, 0);
    EXPECT_EQ(s.kR, 10);
    const EsitoTavolaPlinto p = TavolaPlinto(t, 0, 0);
    EXPECT_DOUBLE_EQ(p.Pianta.Cordolo.x1, p.Pianta.Pilastro.x1);
    EXPECT_DOUBLE_EQ(p.Pianta.Cordolo.x2, p.Pianta.Pilastro.x2 + 10);
}

TEST(TavolaPlinto, PlanBarsHipsAndStrips) {
    DatiTavolaPlinto t = Tavola();
    EsitoTavolaPlinto e = TavolaPlinto(t, 0, 0);
    EXPECT_TRUE(e.Spigoli);
    // Every position of both directions, the bent ones as the pattern says, bent lines shorter
    // than the straight ones and reaching past the kerb edge.
    ASSERT_EQ(e.PrincipaliX.size(), 10u);
    ASSERT_EQ(e.PrincipaliY.size(), 10u);
    const double dritto = 200 - 10 + 2;
    for (std::size_t i = 0; i < 10; ++i) {
        const SegmentoPlinto& s = e.PrincipaliX[i];
        if (e.PiegatiX[i]) {
            EXPECT_LT(s.x2 - s.x1, dritto);
            EXPECT_LT(s.x1, e.Pianta.Cordolo.x1);
            EXPECT_GT(s.x2, e.Pianta.Cordolo.x2);
        } else {
            EXPECT_DOUBLE_EQ(s.x2 - s.x1, dritto);
        }
    }
    // The first bent bar's reach by the hand formula: d2 = Hr − c − c tan(π/4 − θ/2),
    // s2 = overhang + e − k − c − d2, reach d2 + s2 tanθ/(1 + tanθ).
    const double th = t.Geometria.InclinazioneSin;
    const double d2 = 30 - 5 - 5 * std::tan(kPi / 4 - th / 2), s2 = 80 - 10 - 5 - d2;
    std::size_t primo = 0;
    while (!e.PiegatiX[primo]) ++primo;
    EXPECT_NEAR(e.Pianta.Cordolo.x1 - e.PrincipaliX[primo].x1, d2 + s2 * std::tan(th) / (1 + std::tan(th)), 1e-9);
    // Strips: X strips of 80 − 5 = 75 → 4 lines each side; Y strips of 65 − 5 = 60 → 3.
    EXPECT_EQ(e.RipartitoriY.size(), 8u);
    EXPECT_EQ(e.RipartitoriX.size(), 6u);
    // A step that fills the height: no hips on the sheet's plan.
    t.AltezzaRisega = t.Dati.AltezzaRisega = 60;
    Ricalcola(t);
    e = TavolaPlinto(t, 0, 0);
    EXPECT_FALSE(e.Spigoli);
    int tratti = 0;
    for (const OpTavolaPlinto& o : e.Op) tratti += o.tipo == OpTavolaPlinto::Tipo::Tratteggio;
    EXPECT_EQ(tratti, 8);  // column and kerb sides only
}

// A column flush with an edge: strips and dimensions of zero length are skipped, nothing
// divides by zero.
TEST(TavolaPlinto, ColumnFlushWithAnEdge) {
    DatiTavolaPlinto t = Tavola();
    t.Dati.EccentricitaX = 80;
    t.Dati.EccSinistra = 0;
    Ricalcola(t);
    const EsitoTavolaPlinto e = TavolaPlinto(t, 0, 0);
    for (const OpTavolaPlinto& o : e.Op)
        ASSERT_TRUE(std::isfinite(o.x1) && std::isfinite(o.y1) && std::isfinite(o.x2) && std::isfinite(o.y2) &&
                    std::isfinite(o.raggio));
    // The left strip 80 − 5 + 80 = 155 long gets 8 lines; the right one, −5 long, none.
    EXPECT_EQ(e.RipartitoriY.size(), 8u);
    // And the whole sheet goes through the primitives onto a picture.
    platform::Surface pic{1200, 800};
    const EsitoTavolaPlinto d = Esegui_Dis_e_Dxf(t, pic);
    EXPECT_EQ(d.Op.size(), e.Op.size());
    EXPECT_GT(pic.ops().size(), e.Op.size());
}

}  // namespace
}  // namespace dunor
