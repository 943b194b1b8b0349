// The vault's sketch: its extents and square scale, the two elevations 200 apart, column feet
// only with a column height, a zero wind drawn as single lines, a zero load as a line 100 above
// the crown, and the element of each box 7 … 12 drawn again in light red.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>
#include <vector>

#include "modules/thin_vault/drawings/volta_anteprima.h"

namespace dunor {
namespace {

DatiVolta Volta(double Lx = 1000, double Ly = 800, double f = 200, double hp = 400, double q = 300, double pv = 80) {
    DatiVolta d;
    d.LuceX = Lx, d.LuceY = Ly, d.AltezzaFalda = f, d.AltezzaPilastri = hp, d.CaricoUniforme = q, d.PressioneVento = pv;
    return d;
}

MisureAnteprimaVolta Disegna(const DatiVolta& d, int casella = -1) {
    platform::Surface pic(300, 300);
    MisureAnteprimaVolta m = DisegnaAnteprimaVolta(pic, d, casella);
    const auto linee = std::count_if(pic.ops().begin(), pic.ops().end(),
                                     [](const platform::DrawOp& o) { return std::holds_alternative<platform::LineOp>(o); });
    EXPECT_EQ(static_cast<std::size_t>(linee), m.tratti.size()) << "the measures are what the surface received";
    if (m.disegnata) {
        EXPECT_DOUBLE_EQ(pic.scale_width(), m.Lato);
        EXPECT_DOUBLE_EQ(pic.scale_height(), m.Lato);
    }
    return m;
}

std::vector<TrattoAnteprimaVolta> DiColore(const MisureAnteprimaVolta& m, int c) {
    std::vector<TrattoAnteprimaVolta> v;
    for (const auto& t : m.tratti)
        if (t.colore == c) v.push_back(t);
    return v;
}

bool Orizzontale(const TrattoAnteprimaVolta& t) { return t.y1 == t.y2; }

TEST(AnteprimaVolta, EstensioniEScalaQuadrata) {
    // E = max(Lx, Ly) + 200 + 2 pv; V = 2 (f + hp + 100 + 0.6 q) + 200.
    struct Caso {
        DatiVolta d;
        double E, V;
    };
    const Caso casi[] = {
        {Volta(), 1000 + 200 + 160, 2 * (200 + 400 + 100 + 180) + 200},
        {Volta(600, 900, 100, 0, 0, 0), 1100, 600},
        {Volta(3000, 500, 300, 300, 500, 100), 3400, 2 * (300 + 300 + 100 + 300) + 200},
    };
    for (const Caso& c : casi) {
        const MisureAnteprimaVolta m = Disegna(c.d);
        ASSERT_TRUE(m.disegnata);
        EXPECT_DOUBLE_EQ(m.E, c.E);
        EXPECT_DOUBLE_EQ(m.V, c.V);
        EXPECT_DOUBLE_EQ(m.Lato, 50 + std::max(c.E, c.V));
        EXPECT_DOUBLE_EQ(m.XOrigine, m.Lato / 2);
        EXPECT_DOUBLE_EQ(m.YOrigine, -m.Lato / 2);
        // From the upper elevation's column feet to the top of the lower one's load block.
        const double piedi_alto = m.CrestaX - c.d.AltezzaFalda - c.d.AltezzaPilastri;
        const double carico_basso = m.CrestaY + 100 + 0.6 * c.d.CaricoUniforme;
        EXPECT_NEAR(piedi_alto - carico_basso, 200, 1e-9);
        // Everything lies inside the square the scale shows (y upward: the surface's -y).
        for (const auto& t : m.tratti)
            for (double x : {t.x1, t.x2}) EXPECT_TRUE(x >= 0 && x <= m.Lato);
    }
}

TEST(AnteprimaVolta, ElementiDiUnProspetto) {
    const DatiVolta d = Volta();
    const MisureAnteprimaVolta m = Disegna(d);
    // Roof: per elevation the crown, 2 × 4 pitch lines and 2 ends.
    EXPECT_EQ(DiColore(m, kColoreVoltaCopertura).size(), 2u * 11);
    // Structure: 2 columns, 2 feet (width 2, 40 long), the tie, the hanger.
    const auto s = DiColore(m, kColoreVoltaStruttura);
    EXPECT_EQ(s.size(), 2u * 6);
    const auto piedi = std::count_if(s.begin(), s.end(), [](const auto& t) { return t.spessore == 2; });
    EXPECT_EQ(piedi, 4);
    for (const auto& t : s)
        if (t.spessore == 2) {
            EXPECT_DOUBLE_EQ(std::fabs(t.x2 - t.x1), 40);
        }
    // The upper tie spans Lx at the crown less the rise.
    const TrattoAnteprimaVolta tirante{m.XOrigine - 500, m.CrestaX - 200, m.XOrigine + 500, m.CrestaX - 200,
                                       kColoreVoltaStruttura, 1};
    EXPECT_NE(std::find(s.begin(), s.end(), tirante), s.end());
    // Loads: block + verticals at 1, 51, … ≤ L − 50 (19 for 1000, 15 for 800); each wind block
    // + horizontals at 1, 51, … ≤ hp + f − 50 (11).
    EXPECT_EQ(DiColore(m, kColoreVoltaCarichi).size(), (4u + 19) + (4u + 15) + 4 * (4u + 11));
}

// The wind lines (beyond a span's ends by more than 50) and the load lines (above its crown) of
// the elevation of span L, crown yc.
std::vector<TrattoAnteprimaVolta> Vento(const MisureAnteprimaVolta& m, double L, double yc, double piede) {
    std::vector<TrattoAnteprimaVolta> v;
    for (const auto& t : DiColore(m, kColoreVoltaCarichi))
        if (std::min(t.y1, t.y2) >= piede - 1e-9 && std::max(t.y1, t.y2) <= yc + 1e-9 &&
            std::fabs(t.x1 - m.XOrigine) > L / 2 + 50 && std::fabs(t.x2 - m.XOrigine) > L / 2 + 50)
            v.push_back(t);
    return v;
}
std::vector<TrattoAnteprimaVolta> Carico(const MisureAnteprimaVolta& m, double L, double yc) {
    std::vector<TrattoAnteprimaVolta> v;
    for (const auto& t : DiColore(m, kColoreVoltaCarichi))
        if (std::min(t.y1, t.y2) >= yc + 50 && std::max(t.y1, t.y2) <= yc + 150 &&
            std::fabs(t.x1 - m.XOrigine) <= L / 2 && std::fabs(t.x2 - m.XOrigine) <= L / 2)
            v.push_back(t);
    return v;
}

TEST(AnteprimaVolta, SenzaPilastriVentoOCarico) {
    // No column height: no feet, columns of no length, wind blocks over the rise alone.
    const MisureAnteprimaVolta m = Disegna(Volta(1000, 800, 200, 0, 300, 80));
    for (const auto& t : DiColore(m, kColoreVoltaStruttura)) EXPECT_EQ(t.spessore, 1);
    EXPECT_EQ(DiColore(m, kColoreVoltaStruttura).size(), 2u * 6 - 2 * 2);
    EXPECT_EQ(Vento(m, 1000, m.CrestaX, m.CrestaX - 200).size(), 2u * (4 + 3));

    // Wind 80: each block 80 wide; no wind: every line of the four blocks is vertical at the
    // block's inner side, 100 beyond the span's end.
    const MisureAnteprimaVolta con = Disegna(Volta(1000, 800, 200, 400, 300, 80));
    for (const auto& t : Vento(con, 1000, con.CrestaX, con.CrestaX - 600))
        if (Orizzontale(t)) {
            EXPECT_DOUBLE_EQ(std::fabs(t.x2 - t.x1), 80);
        }
    const MisureAnteprimaVolta senza = Disegna(Volta(1000, 800, 200, 400, 300, 0));
    const struct {
        double L, yc;
    } prospetti[] = {{1000, senza.CrestaX}, {800, senza.CrestaY}};
    for (const auto& p : prospetti) {
        const auto v = Vento(senza, p.L, p.yc, p.yc - 600);
        EXPECT_EQ(v.size(), 2u * (4 + 11));
        for (const auto& t : v) {
            EXPECT_EQ(t.x1, t.x2);
            EXPECT_DOUBLE_EQ(std::fabs(t.x1 - senza.XOrigine), p.L / 2 + 100);
        }
    }

    // No load: the block is a line 100 above the crown.
    const MisureAnteprimaVolta q = Disegna(Volta(1000, 800, 200, 400, 0, 80));
    for (const auto& p : {std::pair{1000.0, q.CrestaX}, std::pair{800.0, q.CrestaY}}) {
        const double yc = p.second;
        const auto c = Carico(q, p.first, yc);
        EXPECT_EQ(c.size(), p.first == 1000 ? 4u + 19 : 4u + 15);
        for (const auto& t : c) {
            EXPECT_DOUBLE_EQ(t.y1, yc + 100) << "within 50 of it, every load line lies on it";
            EXPECT_DOUBLE_EQ(t.y2, yc + 100);
        }
    }
}

TEST(AnteprimaVolta, ElementoDellaCasellaInRosso) {
    const DatiVolta d = Volta();
    const MisureAnteprimaVolta base = Disegna(d);
    struct Caso {
        int casella;
        std::size_t tratti;
    };
    const Caso casi[] = {{kVoLuceX, 1}, {kVoLuceY, 1}, {kVoAltezzaFalda, 2}, {kVoAltezzaPilastri, 4},
                         {kVoCaricoUniforme, 8}, {kVoPressioneVento, 16}, {kVoRck, 0}, {kVoCoeffOmog, 0}};
    for (const Caso& c : casi) {
        const MisureAnteprimaVolta m = Disegna(d, c.casella);
        const auto rossi = DiColore(m, kColoreVoltaSegnato);
        EXPECT_EQ(rossi.size(), c.tratti) << c.casella;
        EXPECT_EQ(m.tratti.size(), base.tratti.size() + c.tratti) << c.casella;
        for (const auto& t : rossi) {
            EXPECT_EQ(t.spessore, 2);
            // Each is an element of the sketch drawn again.
            auto uguale = t;
            const bool c_ = std::any_of(base.tratti.begin(), base.tratti.end(), [&](const auto& b) {
                uguale.colore = b.colore, uguale.spessore = b.spessore;
                return b == uguale;
            });
            EXPECT_TRUE(c_) << c.casella;
        }
    }
    // Box 7 marks the upper tie (the longer), box 8 the lower.
    const auto x = DiColore(Disegna(d, kVoLuceX), kColoreVoltaSegnato)[0];
    const auto y = DiColore(Disegna(d, kVoLuceY), kColoreVoltaSegnato)[0];
    EXPECT_DOUBLE_EQ(x.x2 - x.x1, 1000);
    EXPECT_DOUBLE_EQ(y.x2 - y.x1, 800);
    EXPECT_GT(x.y1, y.y1);
}

TEST(AnteprimaVolta, ValoriCheNonSiPossonoDisegnare) {
    for (const DatiVolta& d : {Volta(-100), Volta(1000, 800, -5), Volta(1000, 800, 200, 400, 300, NAN)}) {
        const MisureAnteprimaVolta m = Disegna(d);
        EXPECT_FALSE(m.disegnata);
        EXPECT_TRUE(m.tratti.empty());
    }
    // A span far beyond a roof's draws its outline without a hatch of millions of lines.
    const MisureAnteprimaVolta m = Disegna(Volta(1e9, 800, 200, 400, 300, 80));
    EXPECT_TRUE(m.disegnata);
    EXPECT_LT(m.tratti.size(), 500u);
}

}  // namespace
}  // namespace dunor
