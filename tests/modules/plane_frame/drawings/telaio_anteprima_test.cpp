// The frame's sketch: its scale and origins from the sizes, thick members where a section is
// given, load bands whatever the load's size or sign, arrows and arcs by sign only, and the
// current item drawn again in light red.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "modules/plane_frame/drawings/telaio_anteprima.h"

namespace dunor {
namespace {

// n bays of span l, storeys of height h, every section given and no load.
DatiTelaio Telaio(int campate, double l, int piani, double h) {
    DatiTelaio d;
    DimensionaTelaio(d, campate + 1, piani);
    for (int j = 1; j <= campate; ++j) d.LuceTrave[j] = l;
    for (int s = 1; s <= piani; ++s) {
        d.LuceRitto[s] = h;
        for (int j = 1; j <= campate; ++j) d.BaseTrave[s][j] = 30, d.AltezzaTrave[s][j] = 50;
        for (int i = 1; i <= campate + 1; ++i) d.BaseRitto[s][i] = 30, d.AltezzaRitto[s][i] = 40;
    }
    return d;
}

MisureAnteprimaTelaio Disegna(const DatiTelaio& d, const SegnoAnteprimaTelaio& g = {}) {
    platform::Surface pic(300, 300);
    MisureAnteprimaTelaio m = DisegnaAnteprimaTelaio(pic, d, g);
    // What the measures list is what the surface received.
    const auto linee = std::count_if(pic.ops().begin(), pic.ops().end(),
                                     [](const platform::DrawOp& o) { return std::holds_alternative<platform::LineOp>(o); });
    EXPECT_EQ(static_cast<std::size_t>(linee), m.tratti.size());
    return m;
}

std::vector<TrattoAnteprimaTelaio> DiColore(const MisureAnteprimaTelaio& m, int c) {
    std::vector<TrattoAnteprimaTelaio> v;
    for (const auto& t : m.tratti)
        if (t.colore == c) v.push_back(t);
    return v;
}

TEST(AnteprimaTelaio, ScalaEOrigini) {
    // S = max(L + 500, H + 280); x0 = S/2 − L/2; ground = S/2 + (H + 100)/2.
    const MisureAnteprimaTelaio a = Disegna(Telaio(2, 500, 1, 300));
    EXPECT_DOUBLE_EQ(a.S, 1500);
    EXPECT_DOUBLE_EQ(a.XLinee[1], 250);
    EXPECT_DOUBLE_EQ(a.XLinee[2], 750);
    EXPECT_DOUBLE_EQ(a.XLinee[3], 1250);
    EXPECT_DOUBLE_EQ(a.YOrigine, 950);
    // The beams at the storey's top, y = 650, thick.
    const TrattoAnteprimaTelaio trave{250, 650, 750, 650, 2, 3};
    EXPECT_NE(std::find(a.tratti.begin(), a.tratti.end(), trave), a.tratti.end());
    const MisureAnteprimaTelaio b = Disegna(Telaio(1, 400, 2, 500));
    EXPECT_DOUBLE_EQ(b.S, 1280);
    EXPECT_DOUBLE_EQ(b.XOrigine, 440);
    EXPECT_EQ(b.testi[0], " 1");
}

TEST(AnteprimaTelaio, SezioneDataSpessa) {
    DatiTelaio d = Telaio(1, 500, 1, 300);
    d.AltezzaTrave[1][1] = 0;
    d.AltezzaRitto[1][2] = 0.4;  // rounds to 0
    const MisureAnteprimaTelaio m = Disegna(d);
    const double y = m.YOrigine - 300;
    EXPECT_NE(std::find(m.tratti.begin(), m.tratti.end(), TrattoAnteprimaTelaio{m.XLinee[1], y, m.XLinee[2], y, 2, 1}),
              m.tratti.end());
    EXPECT_NE(std::find(m.tratti.begin(), m.tratti.end(),
                        TrattoAnteprimaTelaio{m.XLinee[2], m.YOrigine, m.XLinee[2], y, 2, 1}),
              m.tratti.end());
    EXPECT_NE(std::find(m.tratti.begin(), m.tratti.end(),
                        TrattoAnteprimaTelaio{m.XLinee[1], m.YOrigine, m.XLinee[1], y, 2, 3}),
              m.tratti.end());
}

// The hatch lines of a band, as distances from the beam's left end.
std::vector<double> Tratteggio(const std::vector<TrattoAnteprimaTelaio>& banda, double xl, double l) {
    std::vector<double> v;
    for (const auto& t : banda)
        if (t.x1 == t.x2 && t.x1 > xl + 1e-9) v.push_back(t.x1 - xl);
    (void)l;
    return v;
}

TEST(AnteprimaTelaio, BandeDeiCarichiVerticali) {
    for (double l : {100.0, 110.0}) {
        DatiTelaio d = Telaio(1, l, 1, 300);
        d.CaricoPermTrave[1][1] = 2000;
        const MisureAnteprimaTelaio m = Disegna(d);
        const auto blu = DiColore(m, 1);
        const std::vector<double> attese{20, 40, 60, 80, 100};
        // The right side of a span of 100 is also its last hatch line.
        std::vector<double> h = Tratteggio(blu, m.XLinee[1], l);
        std::sort(h.begin(), h.end());
        h.erase(std::unique(h.begin(), h.end()), h.end());
        if (l == 110) h.erase(std::remove(h.begin(), h.end(), 110.0), h.end());
        EXPECT_EQ(h, attese) << l;
    }
    // A load of −500 draws the same band as +500; the variable band stacks on the permanent one.
    DatiTelaio p = Telaio(1, 500, 1, 300), n = p;
    p.CaricoPermTrave[1][1] = 500;
    n.CaricoPermTrave[1][1] = -500;
    EXPECT_EQ(DiColore(Disegna(p), 1), DiColore(Disegna(n), 1));
    p.CaricoVarTrave[1][1] = 1000;
    const MisureAnteprimaTelaio m = Disegna(p);
    const double y = m.YOrigine - 300;
    double cima = 1e9;
    for (const auto& t : DiColore(m, 5)) cima = std::min({cima, t.y1, t.y2});
    EXPECT_DOUBLE_EQ(cima, y - 180);
    p.CarichiVerticali = 0;
    EXPECT_TRUE(DiColore(Disegna(p), 5).empty());
}

// A span typed as 10⁹ cm (the run refuses it) is sketched at once: at most 500 hatch lines a
// band, evenly over the span, where a hatch every 20 cm would be fifty million.
TEST(AnteprimaTelaio, LuceEnormeTratteggioLimitato) {
    DatiTelaio d = Telaio(1, 1e9, 1, 300);
    d.CaricoPermTrave[1][1] = 2000;
    const MisureAnteprimaTelaio m = Disegna(d);
    std::vector<double> h = Tratteggio(DiColore(m, 1), m.XLinee[1], 1e9);
    std::sort(h.begin(), h.end());
    h.erase(std::unique(h.begin(), h.end()), h.end());
    ASSERT_EQ(h.size(), 500u);
    EXPECT_DOUBLE_EQ(h.front(), 2e6);
    EXPECT_DOUBLE_EQ(h.back(), 1e9);
}

TEST(AnteprimaTelaio, FrecceEArchiSoloPerSegno) {
    DatiTelaio d = Telaio(1, 500, 2, 300);
    d.CarichiOrizzontali = 1;
    d.ForzaOrizzontale[1] = 10;
    d.ForzaOrizzontale[2] = 0;
    DatiTelaio grande = d;
    grande.ForzaOrizzontale[1] = 1e6;
    const MisureAnteprimaTelaio m = Disegna(d);
    EXPECT_EQ(DiColore(m, 9), DiColore(Disegna(grande), 9));
    ASSERT_EQ(DiColore(m, 9).size(), 3u);  // one arrow: storey 2's force is 0
    EXPECT_DOUBLE_EQ(DiColore(m, 9)[1].x2, m.XOrigine - 30);  // pointing right, at the frame
    d.ForzaOrizzontale[1] = -10;
    EXPECT_DOUBLE_EQ(DiColore(Disegna(d), 9)[1].x2, m.XOrigine - 200);

    DatiTelaio n = Telaio(1, 500, 1, 300);
    n.MomentoNodo[1][2] = 500;
    EXPECT_TRUE(Disegna(n).archi.empty());  // switch off
    EXPECT_TRUE(Disegna(n, {4, 1, 1, 2}).archi.empty());
    n.CarichiNodali = 1;
    const MisureAnteprimaTelaio a = Disegna(n);
    ASSERT_EQ(a.archi.size(), 1u);
    EXPECT_DOUBLE_EQ(a.archi[0].raggio, 80);
    // The head at P = (x + σ 70/√2, y + 100/√2).
    const auto testa = DiColore(a, 9);
    EXPECT_NEAR(testa[0].x1, a.XLinee[2] + 70 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(testa[0].x2, testa[0].x1 + 60, 1e-9);
    n.MomentoNodo[1][2] = -1;
    EXPECT_NEAR(DiColore(Disegna(n), 9)[0].x2, a.XLinee[2] - 70 / std::sqrt(2.0) - 60, 1e-9);
}

TEST(AnteprimaTelaio, ElementoCorrenteInRosso) {
    DatiTelaio d = Telaio(2, 500, 2, 300);
    d.CaricoVarTrave[2][2] = 800;
    const MisureAnteprimaTelaio base = Disegna(d);
    const double y2 = base.YOrigine - 600;
    struct Caso {
        SegnoAnteprimaTelaio segno;
        std::vector<TrattoAnteprimaTelaio> attesi;
    } casi[] = {
        {{0, 1, 0, 3}, {{1250, base.YOrigine, 1250, base.YOrigine - 600, 12, 2}}},
        {{1, 2, 2, 1}, {{base.XLinee[1], y2, base.XLinee[2], y2, 12, 3}}},
        {{2, 3, 1, 2}, {{base.XLinee[2], base.YOrigine, base.XLinee[2], base.YOrigine - 300, 12, 3}}},
        {{-1, 1, 0, 0}, {}},
        {{1, 2, 3, 1}, {}},  // storey outside the frame
    };
    for (const Caso& c : casi) EXPECT_EQ(DiColore(Disegna(d, c.segno), 12), c.attesi) << c.segno.pagina;
    // Page 3: column 1 marks the permanent band (none here), columns 2 to 4 the variable one.
    EXPECT_TRUE(DiColore(Disegna(d, {3, 1, 2, 2}), 12).empty());
    EXPECT_EQ(DiColore(Disegna(d, {3, 2, 2, 2}), 12).size(), 4u + 25u);
}

TEST(AnteprimaTelaio, TelaioNonDisegnabile) {
    DatiTelaio d;  // no counts yet
    EXPECT_FALSE(Disegna(d).disegnata);
    // Sizes no square scale can hold: the picture stays empty, nothing is refused by the surface.
    DatiTelaio neg = Telaio(1, -900, 1, -300);
    EXPECT_FALSE(Disegna(neg).disegnata);
}

}  // namespace
}  // namespace dunor
