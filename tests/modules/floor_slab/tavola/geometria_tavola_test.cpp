// The geometry of the slab's construction drawing, part by part: the moment scale, the title,
// the block layout (computed here on its own), the plan's block rows, the section A-A (dots,
// bars, outline) and the cross-section C-C.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/stato_materiali.h"
#include "modules/floor_slab/drawings/geometria_tavola_solaio.h"
#include "runtime/text.h"
#include "tests/modules/floor_slab/reinforcement/solaio_prova.h"

namespace {

using namespace dunor;
using Tipo = OpTavola::Tipo;

const std::string kD(rt::kDiameterSign);

GeometriaTavolaSolaio Geometria(const std::vector<double>& campate, prova::Sbalzo sin = {}, prova::Sbalzo des = {}) {
    OpzioniTavolaSolaio o;
    o.LuceRipart = 450;
    o.Lateriz = 25;
    o.Cordolo = 10;
    return GeometriaTavolaDa(prova::Solaio(campate, sin, des), 15, kD + "8/25 cm", o);
}

TEST(ScalaMomentiSolaio, WorkedValues) {
    struct Caso {
        double Mmax;
        int s;
        double H;
    } casi[] = {{109.4, 1, 109.4}, {0, 1, 0}, {1234, 15, 1234.0 / 15}, {1650, 15, 110}, {549, 5, 549.0 / 5}};
    for (const Caso& c : casi) {
        const ScalaMomentiTavolaSolaio s = ScalaMomentiSolaio(c.Mmax);
        EXPECT_EQ(s.s, c.s) << c.Mmax;
        EXPECT_NEAR(s.H, c.H, 1e-9) << c.Mmax;
    }
    EXPECT_NEAR(ScalaMomentiSolaio(1234).H, 82.3, 0.05);
}

TEST(TitoloTavolaSolaio, ScaleTextAndPlace) {
    ParteTavola p = TitoloTavolaSolaio(100, -400, 0, 1, 20, "[kg");
    auto t = p.di_tipo(Tipo::Testo);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0]->testo, "SOLAIO IN LATERO-CEMENTO ");
    EXPECT_DOUBLE_EQ(t[0]->x1, 150);
    EXPECT_DOUBLE_EQ(t[0]->y1, -300);  // 100 above the axis without a support moment
    EXPECT_EQ(t[1]->testo, "S.L. 1 u = 100 cm");
    EXPECT_DOUBLE_EQ(t[1]->y1, -330);
    EXPECT_EQ(t[2]->testo, "S.M. 1 u = 1 kgm");
    p = TitoloTavolaSolaio(100, -400, 600, 15, 20, "[daN");
    t = p.di_tipo(Tipo::Testo);
    EXPECT_EQ(t[2]->testo, "S.M. 1 u = 15 daNm");
    EXPECT_DOUBLE_EQ(t[0]->y1, -400 + 2 * 600.0 / 15);
}

// The layout of a span computed here from its own reading of the rules.
struct Atteso {
    double T, R, e, w, T1, T2;
};
Atteso LayoutAtteso(double L, double B, double FP, double Lb, bool nervatura) {
    const auto pari = [](double v) { return std::nearbyint(v); };  // halves to even (default rounding mode)
    const auto div = [&](double a, double b) { return std::trunc(pari(a) / pari(b)); };
    const double Lc = L - B;
    Atteso a{};
    if (!nervatura) {
        a.T = div(Lc - 2 * FP, Lb) * Lb;
        a.R = Lc - 2 * FP - a.T;
        a.e = FP + a.R / 2;
        return a;
    }
    const double A = Lc - 2 * FP - 10;
    a.T = div(A, Lb) * Lb;
    a.R = A - a.T;
    a.w = a.R >= 5 ? 15 : 10;
    a.e = FP + (a.R + 10 - a.w) / 2;
    a.T1 = div(a.T / 2, Lb) * Lb;
    a.T2 = a.T - a.T1;
    return a;
}

TEST(LayoutLateriziCampata, SpanOf500BetweenBeamsOf30) {
    // Without a rib: T 425, R 15, bands 22.5, 17 blocks a row.
    LayoutCampata c = LayoutLateriziCampata(500, 30, 30, 15, 25, 600, 1000);
    Atteso a = LayoutAtteso(500, 30, 15, 25, false);
    EXPECT_FALSE(c.Nervatura);
    EXPECT_DOUBLE_EQ(c.T, a.T);
    EXPECT_DOUBLE_EQ(c.T, 425);
    EXPECT_DOUBLE_EQ(c.R, 15);
    EXPECT_DOUBLE_EQ(c.e, 22.5);
    EXPECT_DOUBLE_EQ(c.Blocchi, 17);
    ASSERT_EQ(c.Gruppi.size(), 1u);
    EXPECT_DOUBLE_EQ(c.Gruppi[0].xa, 1022.5);
    EXPECT_DOUBLE_EQ(c.Gruppi[0].xb, 1447.5);
    // With a rib: A 430, T 425, R 5, w 15, bands 15, T1 200 (212.5 rounds to 212), T2 225.
    c = LayoutLateriziCampata(500, 30, 30, 15, 25, 450, 1000);
    a = LayoutAtteso(500, 30, 15, 25, true);
    EXPECT_TRUE(c.Nervatura);
    EXPECT_DOUBLE_EQ(c.A, 430);
    EXPECT_DOUBLE_EQ(c.T, a.T);
    EXPECT_DOUBLE_EQ(c.R, 5);
    EXPECT_DOUBLE_EQ(c.w, 15);
    EXPECT_DOUBLE_EQ(c.e, 15);
    EXPECT_DOUBLE_EQ(c.T1, 200);
    EXPECT_DOUBLE_EQ(c.T1, a.T1);
    EXPECT_DOUBLE_EQ(c.T2, 225);
    EXPECT_DOUBLE_EQ(c.e + c.T1 + c.w + c.T2 + c.e, 470);
    ASSERT_EQ(c.Gruppi.size(), 2u);
    EXPECT_DOUBLE_EQ(c.Gruppi[1].xa - c.Gruppi[0].xb, 15);
    EXPECT_DOUBLE_EQ(c.Gruppi[1].xb + c.e, 1470);
    // A span of exactly the rib's span gets one; the rest decides its width.
    struct Caso {
        double L, w;
    } casi[] = {{450, 15}, {524.9, 10}, {525, 15}, {520, 10}, {530, 15}};
    for (const Caso& k : casi) {
        const LayoutCampata l = LayoutLateriziCampata(k.L, 30, 30, 15, 25, 450, 0);
        const Atteso e = LayoutAtteso(k.L, 30, 15, 25, true);
        EXPECT_TRUE(l.Nervatura) << k.L;
        EXPECT_DOUBLE_EQ(l.w, e.w) << k.L;
        EXPECT_DOUBLE_EQ(l.w, k.w) << k.L << " R " << l.R;
    }
    // Lb 25, T 400: 16 blocks a row.
    EXPECT_DOUBLE_EQ(LayoutLateriziCampata(460, 30, 30, 15, 25, 600, 0).Blocchi, 16);
}

TEST(LayoutLateriziSbalzo, BlocksBandAndMirror) {
    // S 120, B 30, FP 15, Cd 10: A 80, T 75, R 5: tip band Cd + 5.
    LayoutSbalzo s = LayoutLateriziSbalzo(120, 30, 15, 25, 10, 0, true);
    EXPECT_TRUE(s.ConBlocchi);
    EXPECT_DOUBLE_EQ(s.T, 75);
    EXPECT_DOUBLE_EQ(s.e, 15);
    EXPECT_DOUBLE_EQ(s.Gruppo.xa, 15);
    EXPECT_DOUBLE_EQ(s.Gruppo.xb, 90);
    s = LayoutLateriziSbalzo(120, 30, 15, 25, 10, 500, false);
    EXPECT_DOUBLE_EQ(s.Gruppo.xb, 485);
    EXPECT_DOUBLE_EQ(s.Gruppo.xa, 410);
    // Shorter than Lb + B/2 + FP + Cd: no blocks.
    EXPECT_FALSE(LayoutLateriziSbalzo(64.9, 30, 15, 25, 10, 0, true).ConBlocchi);
    EXPECT_TRUE(LayoutLateriziSbalzo(65, 30, 15, 25, 10, 0, true).ConBlocchi);
}

TEST(GruppoPianta, RowsOfTheStrip) {
    // i 50, bw 10: five rows, the fifth from Yb + 210 without its upper edge.
    const ParteTavola p = GruppoPianta(0, 100, 0, 10, 50);
    int orizzontali = 0;
    double ultima = 0;
    std::vector<const OpTavola*> verticali;
    for (const OpTavola* o : p.di_tipo(Tipo::Linea)) {
        if (o->y1 == o->y2) {
            ++orizzontali;
            ultima = o->y1;
            EXPECT_LE(o->y1, 220);
        } else if (o->x1 == 0) {
            verticali.push_back(o);
        }
    }
    EXPECT_EQ(orizzontali, 9);
    EXPECT_DOUBLE_EQ(ultima, 210);
    ASSERT_EQ(verticali.size(), 5u);
    EXPECT_DOUBLE_EQ(verticali.back()->y1, 210);
    EXPECT_DOUBLE_EQ(verticali.back()->y2, 220);
    // A spacing above 220 leaves one row.
    EXPECT_EQ(GruppoPianta(0, 100, 0, 10, 230).di_tipo(Tipo::Linea).size(), 1u + 2u);
}

TEST(SezioneAA, DistributionDots) {
    // One span of 500 between beams of 30, ø8/25: 19 span dots, each one bar of 100 cm.
    GeometriaTavolaSolaio g = Geometria({500});
    std::vector<PuntoFerro> v = PuntiRipartitoriAA(g, 100, 0);
    ASSERT_EQ(v.size(), 19u);
    EXPECT_DOUBLE_EQ(v.front().x, 100 + 15 + 0.5);
    EXPECT_DOUBLE_EQ(v.back().x - v.front().x, 18 * 25);
    EXPECT_DOUBLE_EQ(v.front().y, 50 - 24 + 2 + 20 + 0.5);  // yS + c + hn + 0.5
    // A cantilever shorter than B/2 + c + 2 gets only the dot at the beam face, then its tips.
    g = Geometria({500}, {18, 20});
    v = PuntiRipartitoriAA(g, 100, 0);
    ASSERT_EQ(v.size(), 1u + 2u + 19u);
    EXPECT_DOUBLE_EQ(v[0].x, 100 - 15);
    EXPECT_TRUE(v[0].pesato);
    EXPECT_FALSE(v[1].pesato);
    EXPECT_DOUBLE_EQ(v[1].x, 100 - 18 + 2 + 0.75);
    // Without a spacing no distribution dot at all, and no division by it.
    g.ArmRipartizione = kD + "8";
    v = PuntiRipartitoriAA(g, 100, 0);
    EXPECT_EQ(v.size(), 2u);
    g.ArmRipartizione = kD + "8/ cm";
    EXPECT_EQ(PuntiRipartitoriAA(g, 100, 0).size(), 2u);
    EXPECT_EQ(NoteSezioneAA(g, 100, 0).di_tipo(Tipo::Testo).size(), 1u);  // the left edge bars only
}

TEST(SezioneAA, DistributionLeadersOfAShortSlab) {
    GeometriaTavolaSolaio g = Geometria({190});
    ParteTavola p = NoteSezioneAA(g, 100, 0);
    auto l = p.di_tipo(Tipo::Linea);
    ASSERT_GE(l.size(), 3u);
    EXPECT_DOUBLE_EQ(l[0]->x1, 100 + 15 + 1);  // the first dot's abscissa, not three spacings on
    EXPECT_DOUBLE_EQ(l[1]->x1, 100 + 15 + 1 + 25);
    g = Geometria({500});
    p = NoteSezioneAA(g, 100, 0);
    EXPECT_DOUBLE_EQ(p.di_tipo(Tipo::Linea)[0]->x1, 100 + 15 + 1 + 75);
    EXPECT_EQ(p.di_tipo(Tipo::Testo)[0]->testo, "Ripartitori " + kD + "8/25 cm");
}

TEST(SezioneAA, OutlineWithoutAndWithCantilevers) {
    GeometriaTavolaSolaio g = Geometria({400, 300});
    auto c = ContornoSezioneAA(g, 100, 0);
    ASSERT_EQ(c.size(), 3u);
    ASSERT_EQ(c[0].size(), 2u);  // straight up the end beam
    EXPECT_EQ(c[0][1], (std::pair{85.0, 50.0}));
    EXPECT_EQ(c[1][1], (std::pair{100 + 700 + 15.0, 50.0}));
    EXPECT_EQ(c[2].back(), (std::pair{815.0, 50.0}));
    EXPECT_EQ(c[2][2], (std::pair{115.0, 26.0}));  // the soffit of span 1
    g = Geometria({400}, {120, 20}, {100, 18});
    c = ContornoSezioneAA(g, 200, 0);
    EXPECT_EQ(c[0][2], (std::pair{80.0, 26.0}));   // the left tip's soffit
    EXPECT_EQ(c[0][3], (std::pair{80.0, 46.0}));   // up by its thickness
    const auto& s = c[2];
    EXPECT_EQ(s[s.size() - 3], (std::pair{700.0, 44.0}));  // the right tip, up by 18
    EXPECT_EQ(s.back(), (std::pair{615.0, 50.0}));
}

TEST(SezioneAA, BarsByKindEndsAndLevels) {
    // Ten spans with both cantilevers; three "dir_sup" bars: at support 1, 11 and 10.
    std::vector<double> luci(10, 300);
    GeometriaTavolaSolaio g = Geometria(luci, {120, 18}, {100, 16});
    StatoArmature a;
    a.Ferri.Dimensiona(4, 6);
    std::vector<std::string> codici(5);
    const char* cod[] = {"", "A1S", "A11D", "A10S", "C1"};
    for (int i = 1; i <= 4; ++i) {
        a.Ferri.TipoFerro(i) = i == 4 ? "dir_inf" : "dir_sup";
        a.Ferri.XVertice(i, 1) = 100;
        a.Ferri.XVertice(i, 2) = 300;
        codici[static_cast<std::size_t>(i)] = cod[i];
    }
    a.Ferri.EstremoSin(1) = 2700;
    a.Ferri.DeltaXSin(1) = 10;
    a.Ferri.DeltaYSin(1) = -15;
    a.Ferri.EstremoSin(2) = 900;
    a.Ferri.DeltaXSin(2) = 10;
    a.Ferri.DeltaYSin(2) = -15;
    a.Ferri.LunghezzaFerro(4) = 200;
    const double yT = 50;
    const ParteTavola p = FerriSezioneAA(g, a.Ferri, 4, codici, yT);
    auto l = p.di_tipo(Tipo::Linea);
    for (const OpTavola* o : l) EXPECT_TRUE(o->assolute);
    // Each bar: its run, its left end (two legs for code 2700 on "dir_sup"), its right end.
    ASSERT_EQ(l.size(), 4u + 3u + 3u + 3u);
    EXPECT_DOUBLE_EQ(l[0]->y1, yT - 2 - 24 + 18);  // at the left cantilever's level
    EXPECT_EQ((std::array{l[1]->x1, l[1]->y1, l[1]->x2, l[1]->y2}), (std::array{100.0, l[0]->y1, 100.0, l[0]->y1 - 15}));
    EXPECT_EQ((std::array{l[2]->x1, l[2]->y1, l[2]->x2, l[2]->y2}), (std::array{100.0, l[0]->y1 - 15, 110.0, l[0]->y1 - 15}));
    EXPECT_DOUBLE_EQ(l[4]->y1, yT - 2 - 24 + 16);   // support 11: the right cantilever's
    EXPECT_DOUBLE_EQ(l[5]->x2, 110);                 // one slanted leg for any other code
    EXPECT_DOUBLE_EQ(l[5]->y2, l[4]->y1 - 15);
    EXPECT_DOUBLE_EQ(l[7]->y1, yT - 2);              // support 10: the slab's
    // The bottom bar at the depth at its middle, read through the two origins.
    EXPECT_DOUBLE_EQ(l[10]->y1, yT - g.D(200));
    EXPECT_DOUBLE_EQ(g.D(200), 22);
}

TEST(SezioneCC, WidthTextsCellsAndBreakLines) {
    GeometriaTavolaSolaio g = Geometria({400});  // i 50, bw 10, h 24, topping 4
    g.h = 20;                                      // hb 16
    const ParteTavola p = SezioneCC(g, 1000, 0);
    double xmin = 1e9, xmax = -1e9;
    for (const OpTavola* o : p.di_tipo(Tipo::Linea)) {
        xmin = std::min({xmin, o->x1, o->x2});
        xmax = std::max({xmax, o->x1, o->x2});
    }
    EXPECT_DOUBLE_EQ(xmin, 1000 - 180);
    EXPECT_DOUBLE_EQ(xmax, 1000 + 180);
    const auto t = p.di_tipo(Tipo::Tratteggio);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_DOUBLE_EQ(t[0]->y1, -10);
    EXPECT_DOUBLE_EQ(t[0]->y2, 20 * 2.5 + 10);
    const auto q = p.di_tipo(Tipo::Quota);
    ASSERT_EQ(q.size(), 7u);
    EXPECT_EQ(*q[0]->valore, "10");
    EXPECT_EQ(*q[1]->valore, "40");
    EXPECT_EQ(*q[3]->valore, "50");
    EXPECT_EQ(*q[4]->valore, "16");
    EXPECT_EQ(TestoLarghezzaNervatura(9.5), "09.5");
    EXPECT_EQ(TestoLarghezzaNervatura(10), "10");
    // Cell (1, 1) of block 1: u from 3 to 11.75, v from 1 to 5 (rows 4 high, columns 8.75 wide).
    const double XL = 1000 - 180;
    bool trovata = false;
    for (const OpTavola* o : p.di_tipo(Tipo::Linea))
        if (std::fabs(o->x1 - (XL + 2.5 * 3)) < 1e-9 && std::fabs(o->y1 - 2.5) < 1e-9 &&
            std::fabs(o->x2 - (XL + 2.5 * 11.75)) < 1e-9 && std::fabs(o->y2 - 2.5) < 1e-9)
            trovata = true;
    EXPECT_TRUE(trovata);
    // Six bar dots of radius 2.5.
    const auto d = p.di_tipo(Tipo::Punto);
    ASSERT_EQ(d.size(), 6u);
    for (const OpTavola* o : d) EXPECT_DOUBLE_EQ(o->a, 2.5);
}

TEST(SezioneBB, DotsRibDetailAndWeight) {
    Materiali.PesoSpecAcciaio = 0.007845;
    // One span of 500 between beams of 30 with a rib, no cantilevers, ø8/25.
    GeometriaTavolaSolaio g = Geometria({500});
    ConteggiCarpenteria c;
    const ParteTavola p = SezioneBB(g, 100, 0, c);
    EXPECT_EQ(c.NumRipartitoriSezB, 19);
    // Five ø8 stirrups of 2 (hn + w − 2c) + 10 and four ø10 of 100 for the rib.
    const double a8 = M_PI * 0.64 / 4, a10 = M_PI * 1.0 / 4;
    const double ls = 2 * (20 + 15 - 4) + 10;
    const double atteso = (5 * a8 * ls + 4 * a10 * 100) * 0.007845;
    EXPECT_NEAR(p.Peso, atteso, 1e-6 * atteso);
    int testi = 0;
    for (const OpTavola* o : p.di_tipo(Tipo::Testo))
        testi += o->testo == "st." + kD + "8/20 cm" || o->testo == "4" + kD + "10";
    EXPECT_EQ(testi, 2);
    // Without cantilevers: no tip bars; the drop dimensions of the ends (50 > 24) and the two
    // thickness ones.
    EXPECT_EQ(p.di_tipo(Tipo::Punto).size(), 19u + 4u);
    EXPECT_EQ(p.di_tipo(Tipo::Quota).size(), 1u + 4u);
}

TEST(PiantaCarpenteria, WithoutCantileversAndCounts) {
    GeometriaTavolaSolaio g = Geometria({500, 460});
    g.o.LuceRipart = 600;
    ConteggiCarpenteria c;
    const ParteTavola p = PiantaCarpenteria(g, 100, 0, c);
    const double X0 = 100 + 960 + 150;
    // The slab end solid at the outer face of support 1, no dashed outer face.
    bool fine = false, faccia_esterna = false;
    for (const OpTavola& o : p.op) {
        if (o.tipo == Tipo::Linea && o.x1 == X0 - 15 && o.x2 == X0 - 15) fine = true;
        if (o.tipo == Tipo::Tratteggio && o.x1 == X0 - 15 && o.x2 == X0 - 15) faccia_esterna = true;
    }
    EXPECT_TRUE(fine);
    EXPECT_FALSE(faccia_esterna);
    // The overall dimension from the slab end to the first axis: B1/2.
    bool mezza = false;
    for (const OpTavola* q : p.di_tipo(Tipo::Quota))
        if (q->a == -60 && q->x1 == X0 - 15 && q->x2 == X0) mezza = true;
    EXPECT_TRUE(mezza);
    // 17 + 16 blocks a row, × 100 / 50.
    EXPECT_DOUBLE_EQ(c.NumLateriziCampate, (17 + 16) * 2);
    EXPECT_DOUBLE_EQ(c.NumLateriziSbalzoSin, 0);
    EXPECT_EQ(c.NumNervRip10 + c.NumNervRip15, 0);
}

}  // namespace
