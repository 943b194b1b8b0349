// The wall's moment, shear and pressure diagrams: the scale rule and legends, the shelf parabola
// and the base pressure against closed forms worked here, the read-out at points placed from the
// scale, zero-force walls (no division by a zero scale) and a real run of the example walls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <variant>

#include "common/materials/materiali.h"
#include "modules/retaining_wall/analysis/muro_analisi.h"
#include "modules/retaining_wall/analysis/muro_esempio.h"
#include "modules/retaining_wall/drawings/diagramma_momenti.h"
#include "modules/retaining_wall/drawings/diagramma_pressioni.h"
#include "platform/draw/surface.h"

namespace dunor {
namespace {

constexpr int kW = 600, kH = 700;

// A cantilever wall with hand-set results: 9 stem sections, 5 toe and 10 heel sections.
struct Caso {
    DatiMuro d = DatiDemo("Muro a mensola");
    RisultatiMuro r;
    Caso() {
        r.NumSezioniParamento = 9;
        r.NumSezioniValle = 5;
        r.NumSezioniMonte = 10;
        r.NumSezioniFondazione = 10;
        r.MomentiParamento.assign(10, 0);
        r.TagliParamento.assign(10, 0);
        for (int j = 0; j <= 9; ++j) {
            r.MomentiParamento[j] = 300.0 * j * j;  // 24300 at the foot
            r.TagliParamento[j] = 600.0 * j;
        }
        r.MomentiValle.assign(6, 0);
        r.TagliValle.assign(6, 0);
        for (int j = 0; j <= 5; ++j) r.MomentiValle[j] = -1000.0 * j, r.TagliValle[j] = -800.0 * j;
        r.MomentiMonte.assign(11, 0);
        r.TagliMonte.assign(11, 0);
        for (int j = 0; j <= 10; ++j) r.MomentiMonte[j] = -1500.0 * j, r.TagliMonte[j] = 700.0 * j;
    }
};

std::vector<platform::LineOp> linee(const platform::Surface& s) {
    std::vector<platform::LineOp> v;
    for (const auto& op : s.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op)) v.push_back(*l);
    return v;
}

bool tutto_finito(const platform::Surface& s) {
    for (const auto& l : linee(s))
        if (!std::isfinite(l.x1) || !std::isfinite(l.y1) || !std::isfinite(l.x2) || !std::isfinite(l.y2)) return false;
    return true;
}

// Every point of the pressure diagram between the toe and the heel, measured along the base's
// reference line.
::testing::AssertionResult DentroLaBase(const DiagrammaPressioniMuro& q) {
    const double dx = q.RiferimentoFine.x - q.RiferimentoInizio.x, dy = q.RiferimentoFine.y - q.RiferimentoInizio.y;
    const double l2 = dx * dx + dy * dy;
    for (const TrattoDiagrammaMuro& t : q.Pressioni)
        for (const PuntoMuro& p : {t.a, t.b}) {
            const double u = ((p.x - q.RiferimentoInizio.x) * dx + (p.y - q.RiferimentoInizio.y) * dy) / l2;
            if (u < -1e-9 || u > 1 + 1e-9)
                return ::testing::AssertionFailure() << "a point " << (u < 0 ? -u : u - 1) * std::sqrt(l2) / q.Scena.k
                                                     << " px beyond the " << (u < 0 ? "toe" : "heel");
        }
    return ::testing::AssertionSuccess();
}

TEST(DiagrammiMuro, RegolaDellaScala) {
    const struct { double s, atteso; } casi[] = {{4.3, 10}, {9.9, 20}, {57, 50}, {3.2, 8},
                                                 {7.01, 16}, {23.9, 20}, {20, 20}, {0, 0}};
    for (const auto& c : casi) EXPECT_DOUBLE_EQ(ScalaDiagrammaMuro(c.s), c.atteso) << c.s;
    EXPECT_EQ(ScalaDiagrammaMuro(std::nan("")), 0);
}

// The legend: 10000 while 10000/s fits in a quarter of |y0|, down to 500; the shear legend stops
// at 1000 and the pressure one at 1.
TEST(DiagrammiMuro, Legende) {
    Caso c;
    const auto g0 = MisuraDiagrammaMomentiMuro(c.d, c.r, kW, kH);
    const double quarto = std::fabs(g0.Scena.y0) / 4;
    const auto legenda = [&](double s) {
        double v = 10000;
        for (double w : {5000.0, 1000.0, 500.0})
            if (v / s > quarto) v = w;
        return v;
    };
    // Foot moments giving a scale from a few units to thousands.
    for (double Mn : {50.0, 2000.0, 24300.0, 3e5, 5e6}) {
        Caso k;
        k.r.MomentiParamento[9] = Mn;
        const auto g = MisuraDiagrammaMomentiMuro(k.d, k.r, kW, kH);
        ASSERT_GT(g.Scala, 0);
        EXPECT_EQ(g.Legenda, legenda(g.Scala)) << Mn;
        if (10000 / g.Scala <= quarto) {
            EXPECT_EQ(g.Legenda, 10000);
        }
        if (1000 / g.Scala > quarto) {
            EXPECT_EQ(g.Legenda, 500);
        }
    }
    // A tiny shear and pressure give the shortest bars, never below 1000 and 1; large ones the
    // longest.
    Caso k;
    for (auto& v : k.r.TagliParamento) v *= 1e-3;
    k.r.TagliValle.assign(6, 0);
    k.r.TagliMonte.assign(11, 0);
    k.r.PressioneMax[0] = 0.2;
    k.r.PressioneMin[0] = 0.2;
    const auto p = MisuraDiagrammaPressioniMuro(k.d, k.r, kW, kH);
    ASSERT_GT(p.ScalaTagli, 0);
    ASSERT_GT(p.ScalaPressioni, 0);
    EXPECT_EQ(p.LegendaTagli, 1000);
    EXPECT_EQ(p.LegendaPressioni, 1);
    k.r.TagliParamento[9] = 1e7;
    k.r.PressioneMax[0] = 500;
    const auto q = MisuraDiagrammaPressioniMuro(k.d, k.r, kW, kH);
    EXPECT_EQ(q.LegendaTagli, 10000);
    EXPECT_EQ(q.LegendaPressioni, 10);
}

// The stem ordinates are M(j)/s perpendicular to the axis; the shelf's are the cantilever
// parabola q/2·x² with q = 2·Mr/L² (x = j·L/4, in metres), reaching Mr at the root.
TEST(DiagrammiMuro, OrdinateParamentoEMensola) {
    Caso c;
    c.d.MensolaAereaIn = 1;
    c.d.LunghezzaMensolaAerea = 120;
    c.d.PosizioneMensolaAerea = 100;
    c.d.SpessoreMensolaAereaIncastro = 40;
    c.d.SpessoreMensolaAereaEstremita = 20;
    c.r.MomentoMensolaAereaCalcolo = 3600;
    const auto g = MisuraDiagrammaMomentiMuro(c.d, c.r, kW, kH);
    ASSERT_GT(g.Scala, 0);
    // Stem: every ordinate (even entries) has length |M(j)|/s.
    ASSERT_EQ(g.Paramento.size(), 1u + 2 * 9);
    for (int j = 0; j <= 9; ++j) {
        const auto& t = g.Paramento[j == 0 ? 0 : 2 * j - 1];
        EXPECT_NEAR(std::hypot(t.b.x - t.a.x, t.b.y - t.a.y), c.r.MomentiParamento[j] / g.Scala, 1e-9) << j;
        EXPECT_NEAR(t.a.y, g.Scena.yt - 600.0 * j / 9, 1e-9);  // H/9 in height each
    }
    const double L = 1.2, Mr = 3600, q = 2 * Mr / (L * L);
    ASSERT_EQ(g.PuntiMensola.size(), 5u);
    for (int j = 1; j <= 4; ++j) {
        const double x = j * L / 4;
        EXPECT_NEAR((g.PuntiMensola[j].y - g.Scena.EstremoMensola.y) * g.Scala, q / 2 * x * x, 1e-9) << j;
        EXPECT_NEAR(g.PuntiMensola[j].x, g.Scena.EstremoMensola.x - 100 * x, 1e-9);
    }
    EXPECT_NEAR((g.PuntiMensola[4].y - g.Scena.EstremoMensola.y) * g.Scala, Mr, 1e-9);

    // A shelf of length 0: its axis, no diagram; no shelf: neither.
    c.d.LunghezzaMensolaAerea = 0;
    const auto z = MisuraDiagrammaMomentiMuro(c.d, c.r, kW, kH);
    EXPECT_TRUE(z.Scena.AsseMensola);
    EXPECT_TRUE(z.Mensola.empty());
    c.d.MensolaAereaIn = 0;
    const auto n = MisuraDiagrammaMomentiMuro(c.d, c.r, kW, kH);
    EXPECT_FALSE(n.Scena.AsseMensola);
    EXPECT_TRUE(n.Mensola.empty());
}

// With a spur the foundation axis is level at hv/2 and the pressure hangs from a level line hv/2
// below the base, whatever the sliding plane's inclination.
TEST(DiagrammiMuro, SperoneAssiLivellati) {
    Caso c;
    c.d.Sperone = 1;
    c.d.AltezzaFondMonte = 90;
    c.r.InclinazioneBase = 0.4;
    c.r.PressioneMax[0] = 2;
    c.r.PressioneMin[0] = 1;
    const auto g = MisuraDiagrammaPressioniMuro(c.d, c.r, kW, kH);
    const double hv = c.d.AltezzaFondValle;
    EXPECT_EQ(g.Scena.Alfa, 0);
    EXPECT_DOUBLE_EQ(g.Scena.InizioAsseFondazione.y, g.Scena.y0 + hv / 2);
    EXPECT_DOUBLE_EQ(g.Scena.FineAsseFondazione.y, g.Scena.y0 + hv / 2);
    EXPECT_DOUBLE_EQ(g.Scena.FineAsseParamento.y, g.Scena.y0 + hv / 2);
    EXPECT_DOUBLE_EQ(g.RiferimentoInizio.y, g.Scena.y0 - hv / 2);
    EXPECT_DOUBLE_EQ(g.RiferimentoFine.y, g.Scena.y0 - hv / 2);
}

// Fully compressed: a trapezoid whose end ordinates are σmax and σmin over the scale, all solid.
// Partly compressed (3u < B): solid to the zero point at 3u from the compressed edge, 0 and
// dotted beyond (the base out of contact carries nothing); from the toe or from the heel.
TEST(DiagrammiMuro, PressioneSottoLaBase) {
    Caso c;
    const double B = c.d.LarghezzaFondazione;
    c.r.PressioneMax[0] = 2.5;
    c.r.PressioneMin[0] = 0.7;
    c.r.SforzoNormaleBase[0] = 30000;
    c.r.MomentoBase[0] = 2000;
    auto g = MisuraDiagrammaPressioniMuro(c.d, c.r, kW, kH);
    ASSERT_GT(g.ScalaPressioni, 0);
    const auto ordinata = [&](int j) { return (g.RiferimentoInizio.y - g.PuntiPressione[j].y) * g.ScalaPressioni; };
    EXPECT_NEAR(ordinata(0), 2.5, 1e-9);
    EXPECT_NEAR(ordinata(10), 0.7, 1e-9);
    EXPECT_NEAR(g.PuntiPressione[10].x, g.RiferimentoInizio.x + B, 1e-9);
    EXPECT_FALSE(g.Parzializzata);
    for (const auto& t : g.Pressioni) EXPECT_FALSE(t.Punteggiato);

    // Partial compression: σ = 2·N/(3u) at the toe, 0 from 3u to the heel end.
    const double N = 30000, u = 85;  // cm from the toe
    ASSERT_LT(3 * u, B);
    const double e = (B / 2 - u) / 100;  // m
    const double smax = 2 * N / (3 * u * 100);
    c.r.SforzoNormaleBase[0] = N;
    c.r.MomentoBase[0] = N * e;
    c.r.PressioneMax[0] = smax;
    c.r.PressioneMin[0] = 0;
    c.r.CompressioneBase[0] = 3 * u / B;
    g = MisuraDiagrammaPressioniMuro(c.d, c.r, kW, kH);
    EXPECT_NEAR(g.DistanzaRisultante, u, 1e-9);
    ASSERT_TRUE(g.Parzializzata);
    EXPECT_NEAR(g.ChiusuraA.x - g.RiferimentoInizio.x, 3 * u, 1e-9);
    EXPECT_NEAR(g.ChiusuraA.y, g.RiferimentoInizio.y, 1e-9);
    for (int j = 1; j <= 10; ++j) {
        const double x = j * B / 10;
        const double sigma = std::max(0.0, smax * (1 - x / (3 * u)));
        EXPECT_NEAR(ordinata(j), sigma, 1e-9);
    }
    // The closing line starts at the last positive ordinate (station 5 of 10, before 3u).
    ASSERT_EQ(B, 450);
    EXPECT_NEAR(g.ChiusuraDa.x, g.PuntiPressione[5].x, 1e-9);
    int punteggiati = 0;
    for (const auto& t : g.Pressioni)
        if (t.Punteggiato) {
            ++punteggiati;
            EXPECT_GT(std::max(t.a.x, t.b.x), g.RiferimentoInizio.x + 3 * u);
        }
    EXPECT_EQ(punteggiati, 2 * 5);  // stations 6 … 10, ordinate and outline each

    // The mirror: the resultant toward the heel compresses 3u from the heel end; the scale
    // comes from the heel's pressure.
    c.r.PressioneMax[0] = 0;
    c.r.PressioneMin[0] = smax;
    c.r.MomentoBase[0] = -N * e;
    g = MisuraDiagrammaPressioniMuro(c.d, c.r, kW, kH);
    ASSERT_GT(g.ScalaPressioni, 0);
    ASSERT_TRUE(g.Parzializzata);
    EXPECT_NEAR(g.ChiusuraDa.x - g.RiferimentoInizio.x, B - 3 * u, 1e-9);
    for (int j = 0; j <= 10; ++j) {
        const double x = j * B / 10;
        EXPECT_NEAR(ordinata(j), std::max(0.0, smax * (1 - (B - x) / (3 * u))), 1e-9) << j;
    }
}

// The read-out at points placed from the scale: the stem foot gives M(n), the heel root MM(nm),
// Y is the depth from the top; left of the stem axis only a basement wall reads.
TEST(DiagrammiMuro, LetturaSottoIlPuntatore) {
    Caso c;
    const auto g = MisuraDiagrammaMomentiMuro(c.d, c.r, kW, kH);
    const auto& sc = g.Scena;
    const double B = c.d.LarghezzaFondazione, Bm = c.d.LarghezzaSbalzoMonte, hv = c.d.AltezzaFondValle;
    const double H = c.d.AltezzaMuro, hm = c.d.AltezzaFondMonte;
    const double xf = sc.x0 + B - Bm - c.d.SpessorePiede / 2;
    // The stem foot: h = 0, the point M(n)/s right of the axis (cos β·ΔX·s = M).
    const double Mn = c.r.MomentiParamento[9];
    // (A hair above the foot: at the foot itself the heel's band, tried later, takes it.)
    const double h0 = 1e-3;
    const auto al_piede = [&](double M, double s, double beta) {
        return xf + (M / s - std::sin(beta) * h0) / std::cos(beta);
    };
    EXPECT_EQ(LetturaMomentiMuro(c.d, c.r, g, al_piede(Mn, g.Scala, sc.Beta), -(sc.y0 + hv) - h0, false),
              "Y=600 [cm]  M=24300 [kg·m]");
    // At the top (h = H) Y reads 0.
    EXPECT_EQ(LetturaMomentiMuro(c.d, c.r, g, xf + std::tan(sc.Beta) * -H + 1000 / g.Scala / std::cos(sc.Beta) +
                                                  std::tan(sc.Beta) * H * 0,
                                 -(sc.y0 + hv + H), true)
                  .substr(0, 4),
              "Y=0 ");
    // The heel root (X = x0 + B − Bm): MM(nm)/s above the heel axis.
    const double Ym = -(sc.y0 + hv - hm / 2), Mm = c.r.MomentiMonte[10];
    const double Xr = sc.x0 + B - Bm;
    const double Yr = Ym - std::tan(sc.Alfa) * Bm - Mm / g.Scala;
    // A negative root moment lies below the axis: outside the heel band that reads above it.
    EXPECT_EQ(LetturaMomentiMuro(c.d, c.r, g, Xr, Yr, false), "");
    c.r.MomentiMonte[10] = 2400;
    const auto g2 = MisuraDiagrammaMomentiMuro(c.d, c.r, kW, kH);
    const double Y2 = Ym - std::tan(g2.Scena.Alfa) * Bm - 2400 / g2.Scala;
    ASSERT_GE(Y2, Ym - hv / 2);
    EXPECT_EQ(LetturaMomentiMuro(c.d, c.r, g2, Xr, Y2, false), "X=" + std::to_string(int(Bm)) + " [cm]  M=2400 [kg·m]");
    // Left of the stem axis, half-way up.
    const double Xs = xf - std::tan(sc.Beta) * H / 2 - 30, Ys = -(sc.y0 + hv) - H / 2;
    EXPECT_EQ(LetturaMomentiMuro(c.d, c.r, g, Xs, Ys, false), "");
    c.d.TipoMuro = "Muro di cantina";
    const std::string t = LetturaMomentiMuro(c.d, c.r, g, Xs, Ys, false);
    ASSERT_NE(t.find("M=-"), std::string::npos) << t;
}

// A wall with no thrust and no loads: zero foot moment and shear. The scales are 0, no diagram
// is drawn, every coordinate on the surface is finite, the bitmaps are written and the read-out
// gives the results' own values.
TEST(DiagrammiMuro, ForzeNulleNessunaDivisione) {
    Caso c;
    for (auto* v : {&c.r.MomentiParamento, &c.r.TagliParamento, &c.r.MomentiValle, &c.r.TagliValle,
                    &c.r.MomentiMonte, &c.r.TagliMonte})
        std::fill(v->begin(), v->end(), 0.0);
    c.r.PressioneMax[0] = 0.5;  // the pressure still has its diagram when only the shear is 0
    c.r.PressioneMin[0] = 0.5;
    c.r.SforzoNormaleBase[0] = 1000;
    const auto dir = std::filesystem::temp_directory_path() / "dunor_diagrammi_muro";
    std::filesystem::create_directories(dir);
    ContestoViste ctx;
    ctx.CartellaImmagini = dir.string();
    ctx.NomeFileBase = "zero";
    platform::Surface p1(kW, kH), p2(kW, kH);
    const auto g = Vista_DiagrammaMomenti(p1, c.d, c.r, ctx);
    const auto q = Vista_DiagrammaPressioni(p2, c.d, c.r, ctx);
    EXPECT_EQ(g.Scala, 0);
    EXPECT_TRUE(g.Paramento.empty() && g.Valle.empty() && g.Monte.empty());
    EXPECT_EQ(q.ScalaTagli, 0);
    EXPECT_TRUE(q.Paramento.empty());
    EXPECT_FALSE(q.Pressioni.empty());
    EXPECT_TRUE(tutto_finito(p1));
    EXPECT_TRUE(tutto_finito(p2));
    EXPECT_TRUE(std::filesystem::exists(dir / "zero_DiagMom.bmp"));
    EXPECT_TRUE(std::filesystem::exists(dir / "zero_Pres_Tag.bmp"));
    const double xf = g.Scena.x0 + c.d.LarghezzaFondazione - c.d.LarghezzaSbalzoMonte - c.d.SpessorePiede / 2;
    EXPECT_EQ(LetturaMomentiMuro(c.d, c.r, g, xf + 20, -(g.Scena.y0 + c.d.AltezzaFondValle), false),
              "Y=600 [cm]  M=0 [kg·m]");
    // And no pressure either: no pressure diagram, the read-out from the results.
    c.r.PressioneMax[0] = 0;
    c.r.PressioneMin[0] = 0;
    platform::Surface p3(kW, kH);
    const auto z = Vista_DiagrammaPressioni(p3, c.d, c.r, ctx);
    EXPECT_EQ(z.ScalaPressioni, 0);
    EXPECT_TRUE(z.Pressioni.empty());
    EXPECT_TRUE(tutto_finito(p3));
    std::filesystem::remove_all(dir);
}

// A gravity wall that leans on its soil: a battered front face puts the stem's weight behind
// each section, and with little thrust every stem moment is negative, the foot's too. A scale
// taken with the foot moment's sign was negative: every ordinate crossed to the other side of the
// axis (the tension side of the opposite moment), the legend bar pointed up. The scale is a size:
// each ordinate points its own moment's way, |M|/s long, and the read-out left of the axis gives
// the negative moment back.
TEST(DiagrammiMuro, MomentiNegativiDiUnMuroAGravita) {
    DatiMuro d = DatiDemo("Muro a gravità");
    RisultatiMuro r;
    r.NumSezioniParamento = 9;
    r.MomentiParamento.assign(10, 0);
    for (int j = 0; j <= 9; ++j) r.MomentiParamento[j] = -150.0 * j * j;  // -12150 at the foot
    const auto g = MisuraDiagrammaMomentiMuro(d, r, kW, kH);
    const auto& sc = g.Scena;
    const double utile = sc.ScaleHeight / 2 - 28 * sc.k;
    EXPECT_DOUBLE_EQ(g.Scala, ScalaDiagrammaMuro(2 * 12150 / utile));
    ASSERT_GT(g.Scala, 0);
    EXPECT_GT(g.Legenda, 0);
    ASSERT_EQ(g.Paramento.size(), 1u + 2 * 9);
    for (int j = 1; j <= 9; ++j) {
        const TrattoDiagrammaMuro& o = g.Paramento[static_cast<std::size_t>(2 * j - 1)];  // section j's ordinate
        const double lungo = (o.b.x - o.a.x) * std::cos(sc.Beta) + (o.b.y - o.a.y) * std::sin(sc.Beta);
        EXPECT_NEAR(lungo, -150.0 * j * j / g.Scala, 1e-9) << j;
    }
    // The pointer on the foot ordinate's end, left of the axis.
    const double xf = sc.x0 + d.LarghezzaFondazione - d.LarghezzaSbalzoMonte - d.SpessorePiede / 2, h0 = 1e-3;
    const double X = xf + (-12150 / g.Scala - std::sin(sc.Beta) * h0) / std::cos(sc.Beta);
    EXPECT_LT(X, xf);
    EXPECT_EQ(LetturaMomentiMuro(d, r, g, X, -(sc.y0 + d.AltezzaFondValle) - h0, false), "Y=300 [cm]  M=-12150 [kg·m]");
}

// The example walls of each kind, run: the foot moment and the heel root read back under the
// pointer, both bitmaps written.
TEST(DiagrammiMuro, EsempiEseguiti) {
    for (const char* tipo : {"Muro a gravità", "Muro a mensola", "Muro di cantina"}) {
        SCOPED_TRACE(tipo);
        const DatiMuro d = DatiDemo(tipo);
        DatiMateriali dm;
        dm.Rck = d.Rck > 0 ? d.Rck : 300;
        dm.Fyk = d.Fyk > 0 ? d.Fyk : 4500;
        dm.Copriferro = d.Copriferro > 0 ? d.Copriferro : 5;
        dm.CoeffOmog = d.CoeffOmog > 0 ? d.CoeffOmog : 15;
        dm.SigmaCAmm = d.SigmaCAmm > 0 ? d.SigmaCAmm : 97.5;
        dm.SigmaFeAmm = d.SigmaFeAmm > 0 ? d.SigmaFeAmm : 2600;
        dm.TauC0 = d.TauC0 > 0 ? d.TauC0 : 6;
        dm.TauC1 = d.TauC1 > 0 ? d.TauC1 : 18;
        const RisultatiMuro r = AnalizzaMuro(d, CalcolaMateriali(dm), OpzioniMuro{});
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        platform::Surface p1(kW, kH), p2(kW, kH);
        ContestoViste ctx;
        const auto g = Vista_DiagrammaMomenti(p1, d, r, ctx);
        const auto q = Vista_DiagrammaPressioni(p2, d, r, ctx);
        EXPECT_TRUE(tutto_finito(p1));
        EXPECT_TRUE(tutto_finito(p2));
        // The pressure diagram under the base, from the toe to the heel and no further (measured
        // along the base: its ordinates stand square to it).
        EXPECT_TRUE(DentroLaBase(q));
        // Every line and text of the view inside the picture: the pressure legend of a small wall
        // stood past its left edge.
        for (const auto& op : p2.ops()) {
            if (const auto* l = std::get_if<platform::LineOp>(&op)) { EXPECT_GE(std::min(l->x1, l->x2), 0); }
            if (const auto* t = std::get_if<platform::TextOp>(&op)) { EXPECT_GE(t->x, 0) << t->text; }
        }
        if (g.Scala == 0) continue;
        const auto& sc = g.Scena;
        const double xf = sc.x0 + d.LarghezzaFondazione - d.LarghezzaSbalzoMonte - d.SpessorePiede / 2;
        const double M = r.MomentiParamento[r.NumSezioniParamento];
        EXPECT_NEAR(r.MomentoPiede, M, 1e-6 * std::fabs(M));
        // The foot ordinate points the moment's own way, |M|/s long.
        EXPECT_GT(g.Scala, 0);
        ASSERT_GE(g.Paramento.size(), 2u);
        const TrattoDiagrammaMuro& piede = g.Paramento[g.Paramento.size() - 2];
        const double lungo = (piede.b.x - piede.a.x) * std::cos(sc.Beta) + (piede.b.y - piede.a.y) * std::sin(sc.Beta);
        EXPECT_EQ(std::signbit(lungo), std::signbit(M));
        EXPECT_NEAR(std::fabs(lungo), std::fabs(M) / g.Scala, 1e-9);
        EXPECT_GT(g.Legenda, 0);
        const double h0 = 1e-3;
        const double X = xf + (M / g.Scala - std::sin(sc.Beta) * h0) / std::cos(sc.Beta);
        const std::string t = LetturaMomentiMuro(d, r, g, X, -(sc.y0 + d.AltezzaFondValle) - h0, false);
        const std::string atteso = "M=" + std::to_string(static_cast<long long>(std::round(M))) + " [kg·m]";
        EXPECT_NE(t.find(atteso), std::string::npos) << t << " / " << atteso;
        (void)q;
        if (const char* out = std::getenv("DUNOR_PNG_MURO")) {
            p1.save_png(std::string(out) + "/mom_" + std::string(d.TipoMuro.substr(d.TipoMuro.rfind(' ') + 1) == "gravità" ? "gravita" : d.TipoMuro.substr(d.TipoMuro.rfind(' ') + 1)) + ".png");
            p2.save_png(std::string(out) + "/pres_" + std::string(d.TipoMuro.substr(d.TipoMuro.rfind(' ') + 1) == "gravità" ? "gravita" : d.TipoMuro.substr(d.TipoMuro.rfind(' ') + 1)) + ".png");
        }
    }
}

// A run whose base is partly compressed: the example cantilever wall on a base of 350 with a
// 250 heel leans on its toe. The soil diagram under the base falls from the toe's pressure to 0
// at 3u = (compressed share)·B and stays 0 to the heel end; nothing below the base line.
TEST(DiagrammiMuro, BaseParzializzataDiUnaCorsa) {
    DatiMuro d = DatiDemo("Muro a mensola");
    d.LarghezzaSbalzoMonte = 250;
    d.LarghezzaFondazione = 350;
    DatiMateriali dm;
    dm.Rck = 300, dm.Fyk = 4500, dm.Copriferro = 5, dm.CoeffOmog = 15;
    dm.SigmaCAmm = 97.5, dm.SigmaFeAmm = 2600, dm.TauC0 = 6, dm.TauC1 = 18;
    const RisultatiMuro r = AnalizzaMuro(d, CalcolaMateriali(dm), OpzioniMuro{});
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const double q = r.CompressioneBase[0], B = d.LarghezzaFondazione;
    ASSERT_GT(q, 0.5);
    ASSERT_LT(q, 1);
    EXPECT_EQ(r.PressioneMin[0], 0);
    // The toe's pressure of the triangle that balances N of the governing combination (the one
    // slot 0 repeats) at the resultant: 2N/(3u·100).
    int g0 = 0;
    for (int k = 1; k <= 7; ++k)
        if (r.EccentricitaFond[k] == r.EccentricitaFond[0] && r.PressioneMax[k] == r.PressioneMax[0]) g0 = k;
    ASSERT_GT(g0, 0);
    const double u = q * B / 3;
    EXPECT_NEAR(r.PressioneMax[0], 2 * r.NormaleBaseComb[g0] / (3 * u * 100), 1e-9);
    platform::Surface p(kW, kH);
    const auto g = Vista_DiagrammaPressioni(p, d, r, ContestoViste{});
    ASSERT_GT(g.ScalaPressioni, 0);
    ASSERT_TRUE(g.Parzializzata);
    EXPECT_NEAR(g.ChiusuraA.x - g.RiferimentoInizio.x, q * B, 1e-9);
    const int N = r.NumSezioniFondazione;
    ASSERT_EQ(static_cast<int>(g.PuntiPressione.size()), N + 1);
    for (int j = 0; j <= N; ++j) {
        const double x = j * B / N;
        const double ordinata = (g.RiferimentoInizio.y - g.PuntiPressione[j].y) * g.ScalaPressioni;
        EXPECT_NEAR(ordinata, std::max(0.0, r.PressioneMax[0] * (1 - x / (q * B))), 1e-9) << j;
    }
    if (const char* out = std::getenv("DUNOR_PNG_MURO")) p.save_png(std::string(out) + "/pres_parzializzata.png");
}

}  // namespace
}  // namespace dunor
