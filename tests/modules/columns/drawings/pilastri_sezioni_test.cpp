// The storeys' sections: the dots of each storey's records where the section puts them, the
// mid-height pair and its chevron ties, the straight ties on their dots, the tie lengths by hand,
// the stirrup label, and what the drawing records per storey.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <variant>

#include "modules/columns/drawings/pilastri_sezioni.h"
#include "runtime/text.h"

namespace dunor {
namespace {

constexpr double kC = 3, kA = 10, kR = 1.25;

// One storey's section B × H with n bars, its single bar group and one stirrup block across
// its mid-height.
struct Sezione {
    DatiPilastri d;
    StatoPilastrata s;
    TelaioPilastri t;
    StatoArmature a;
    Sezione(double B, double H, int n, int piani = 1) {
        d.NumPiani = piani;
        d.QuotaPrimoPiano = d.Interpiano = 300;
        s = PilastrataVuota(d);
        s.RaggioPiegaStaffe = 1.5;
        for (int i = 1; i <= piani; ++i) {
            s.QuotaPiano[static_cast<std::size_t>(i + 1)] = 300.0 * i;
            s.BaseSez[static_cast<std::size_t>(i)] = B;
            s.AltezzaSez[static_cast<std::size_t>(i)] = H;
        }
        t = TelaioPilastrata(s, 0);
        a.Ferri.Dimensiona(piani + 2, 6);
        a.Staffe.Dimensiona(piani + 2);
        for (int i = 1; i <= piani; ++i) {
            a.NumFerri = i;
            a.Ferri.NumVertici(i) = 2;
            a.Ferri.NumFerriGruppo(i) = n;
            a.Ferri.YVertice(i, 1) = t.Piede[static_cast<std::size_t>(i)];
            a.Ferri.YVertice(i, 2) = t.Piede[static_cast<std::size_t>(i)] + 360;
            a.NumStaffe = i;
            a.Staffe.YVerticeBlocco(i, 1) = t.Piede[static_cast<std::size_t>(i)] + 60;
            a.Staffe.YVerticeBlocco(i, 2) = t.Piede[static_cast<std::size_t>(i)] + 200;
            a.Staffe.BracBloc(i) = 2;
            a.Staffe.FiBloc(i) = 8;
            a.Staffe.PasBloc(i) = 15;
            a.Staffe.LunghezzaStaffa(i) = 2 * (B - 6) + 2 * (H - 6) + 20;
        }
    }
    SezioniPilastri disegna(platform::Surface& pic, const std::vector<int>& prima = {}) const {
        OpzioniSezioniPilastri o;
        o.Copriferro = kC;
        o.AncStaf = kA;
        return DisegnaSezioniPilastri(pic, s, t, a, o, prima);
    }
};

// The filled dots (full circles) drawn, centres in drawing coordinates (y upwards).
struct Pallino {
    double x, y;
    platform::Color fill;
};
std::vector<Pallino> Pallini(const platform::Surface& pic) {
    std::vector<Pallino> v;
    for (const auto& op : pic.ops())
        if (const auto* c = std::get_if<platform::CircleOp>(&op); c && !c->arc) v.push_back({c->x, -c->y, c->state.fill_color});
    return v;
}
std::vector<platform::LineOp> Linee(const platform::Surface& pic) {
    std::vector<platform::LineOp> v;
    for (const auto& op : pic.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op)) v.push_back(*l);
    return v;
}

// The worked sections: dot places relative to the section's centre, ties and the pair.
TEST(SezioniPilastri, PalliniLegatureECoppia) {
    struct Caso {
        double B, H;
        int n;
        int legature, interne;
        std::vector<std::pair<double, double>> pallini;  // from the centre
    };
    // x0 = −B/2 + c + e, rows at ±(H/2 − c − e).
    const Caso casi[] = {
        {30, 30, 4, 0, 0, {{-11, -11}, {11, -11}, {-11, 11}, {11, 11}}},
        // w = 22, s' = 22 < 52, H > 30: corners in both rows, the pair at mid-height.
        {30, 60, 6, 0, 2, {{-11, -26}, {11, -26}, {-11, 0}, {-11, 26}, {11, 26}, {11, 0}}},
        // w = 32, s' = 16: three dots a row and the pair.
        {40, 40, 8, 0, 2, {{-16, -16}, {0, -16}, {16, -16}, {-16, 0}, {-16, 16}, {0, 16}, {16, 16}, {16, 0}}},
        // H not above 30: no pair, four a row at w / 3, ties at k = 2 and 3.
        {30, 30, 8, 2, 0, {{-11, -11}, {-11 + 22.0 / 3, -11}, {11 - 22.0 / 3, -11}, {11, -11},
                           {-11, 11}, {-11 + 22.0 / 3, 11}, {11 - 22.0 / 3, 11}, {11, 11}}},
    };
    for (const Caso& c : casi) {
        const Sezione z(c.B, c.H, c.n);
        platform::Surface pic(450, 700);
        const SezioniPilastri r = z.disegna(pic);
        EXPECT_EQ(r.NumFerriLiv[1], c.n) << c.B << "x" << c.H << " " << c.n;
        EXPECT_EQ(r.NumGruppiFerriLiv[1], 1);
        EXPECT_EQ(r.LivelloFerro[1], 1);
        EXPECT_EQ(r.NumLegature[1], c.legature) << c.n;
        EXPECT_EQ(r.NumStaffeInterne[1], c.interne) << c.n;
        const auto p = Pallini(pic);
        ASSERT_EQ(p.size(), c.pallini.size()) << c.n;
        const double xc = r.XSezioni - c.B / 2, yc = r.YSezioneLiv[1];
        for (std::size_t k = 0; k < p.size(); ++k) {
            EXPECT_NEAR(p[k].x - xc, c.pallini[k].first, 1e-9) << c.n << " dot " << k + 1;
            EXPECT_NEAR(p[k].y - yc, c.pallini[k].second, 1e-9) << c.n << " dot " << k + 1;
        }
        // Drawn again: the same counts, not added up.
        const SezioniPilastri again = z.disegna(pic);
        EXPECT_EQ(again.NumLegature[1], c.legature);
        EXPECT_EQ(again.NumStaffeInterne[1], c.interne);
    }
}

// The tie lengths by hand: (H − 2c) + 2A, and the chevron ⌊2 √(s² + (H/2 − c)²) + 1.25 π 5/4⌋ + 2A.
TEST(SezioniPilastri, LunghezzeLegature) {
    platform::Surface pic(450, 700);
    const SezioniPilastri r = Sezione(30, 60, 6).disegna(pic);
    EXPECT_DOUBLE_EQ(r.LungLegatura[1], 54 + 20);
    // s = 22: 2 √(484 + 729) = 69.66, + 4.91 = 74.57 → 74, + 20.
    EXPECT_DOUBLE_EQ(r.LungStaffaInterna[1], 94);
    const SezioniPilastri q = Sezione(40, 40, 8).disegna(pic);
    // s = 16: 2 √(256 + 289) = 46.69, + 4.91 = 51.6 → 51, + 20.
    EXPECT_DOUBLE_EQ(q.LungStaffaInterna[1], 71);
}

// Every straight tie runs between its two dots, each end r from a dot's centre; every chevron
// run keeps r off the line of the centres it joins.
TEST(SezioniPilastri, LegatureSuiPallini) {
    {
        platform::Surface pic(450, 700);
        const Sezione z(30, 30, 8);
        z.disegna(pic);
        const auto p = Pallini(pic);
        int sui_pallini = 0;
        for (const auto& l : Linee(pic)) {
            const double y1 = -l.y1, y2 = -l.y2;
            for (int k : {1, 2}) {  // dots 2, 3 with 6, 7
                const Pallino& b = p[static_cast<std::size_t>(k)];
                const Pallino& t = p[static_cast<std::size_t>(k + 4)];
                if (std::abs(std::hypot(l.x1 - b.x, y1 - b.y) - kR) < 1e-9 &&
                    std::abs(std::hypot(l.x2 - t.x, y2 - t.y) - kR) < 1e-9)
                    ++sui_pallini;
            }
        }
        EXPECT_EQ(sui_pallini, 2);
    }
    platform::Surface pic(450, 700);
    const Sezione z(40, 40, 8);
    z.disegna(pic);
    const auto p = Pallini(pic);
    // Bottom dot 2, the left mid dot 4, top dot 2 (the 6th); the right mid dot the 8th.
    const auto distanza = [](double px, double py, const Pallino& a, const Pallino& b) {
        const double dx = b.x - a.x, dy = b.y - a.y;
        return std::abs((px - a.x) * dy - (py - a.y) * dx) / std::hypot(dx, dy);
    };
    int corse = 0;
    for (const auto& l : Linee(pic)) {
        for (const auto& [a, b] : {std::pair{1, 3}, {3, 5}, {1, 7}, {7, 5}}) {
            const Pallino& A = p[static_cast<std::size_t>(a)];
            const Pallino& B = p[static_cast<std::size_t>(b)];
            const bool vicino = std::hypot(l.x1 - A.x, -l.y1 - A.y) < 2 * kR && std::hypot(l.x2 - B.x, -l.y2 - B.y) < 2 * kR;
            if (vicino && std::abs(distanza(l.x1, -l.y1, A, B) - kR) < 1e-9 && std::abs(distanza(l.x2, -l.y2, A, B) - kR) < 1e-9)
                ++corse;
        }
    }
    EXPECT_EQ(corse, 4) << "two runs of each chevron";
}

// The stirrup label: the block across the storey's mid-height; none gives "Staffe assenti".
TEST(SezioniPilastri, EtichettaStaffa) {
    platform::Surface pic(450, 700);
    Sezione z(30, 30, 4, 2);
    SezioniPilastri r = z.disegna(pic);
    EXPECT_EQ(r.TestoStaffa[1], "Staffa ø8/15 cm   L=" + std::to_string(2 * 24 + 2 * 24 + 20));
    EXPECT_EQ(r.BloccoStaffa[2], 2);
    z.a.Staffe.YVerticeBlocco(2, 2) = z.t.Piede[2] + 100;  // below storey 2's mid-height
    r = z.disegna(pic);
    EXPECT_EQ(r.BloccoStaffa[2], 0);
    EXPECT_EQ(r.TestoStaffa[2], kStaffeAssentiPilastri);
    bool scritto = false;
    for (const auto& op : pic.ops())
        if (const auto* t = std::get_if<platform::TextOp>(&op)) scritto = scritto || t->text == kStaffeAssentiPilastri;
    EXPECT_TRUE(scritto);
}

// Records by storey: a group moved 10 cm is still drawn in its section; one above the stack
// keeps the storey it had; the selected record's dots are light red; an odd count puts the
// extra bar in the bottom row.
TEST(SezioniPilastri, RecordDeiPiani) {
    platform::Surface pic(450, 700);
    Sezione z(30, 30, 4, 2);
    z.a.Ferri.YVertice(2, 1) += 10;
    z.a.Ferri.YVertice(2, 2) += 10;
    SezioniPilastri r = z.disegna(pic);
    EXPECT_EQ(r.NumFerriLiv[2], 4);
    EXPECT_EQ(r.LivelloFerro[2], 2);
    z.a.Ferri.YVertice(2, 1) += 1000;
    z.a.Ferri.YVertice(2, 2) += 1000;
    r = z.disegna(pic, r.LivelloFerro);
    EXPECT_EQ(r.NumFerriLiv[2], 0);
    EXPECT_EQ(r.LivelloFerro[2], 2) << "kept from the last drawing";
    z.a.FerroSel = 1;
    z.disegna(pic);
    for (const auto& d : Pallini(pic)) EXPECT_EQ(d.fill, platform::qb_color(12));

    Sezione dispari(30, 30, 5);
    dispari.disegna(pic);
    const auto p = Pallini(pic);
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[2].y, p[0].y) << "three below";
    EXPECT_GT(p[3].y, p[0].y) << "two above";
}

// More than 100 bars in a section: at most 100 dots drawn and no tie past them.
TEST(SezioniPilastri, PiuDiCentoPallini) {
    platform::Surface pic(450, 700);
    const SezioniPilastri r = Sezione(300, 300, 120).disegna(pic);
    EXPECT_EQ(r.NumFerriLiv[1], 120);
    EXPECT_EQ(Pallini(pic).size(), 100u);
    EXPECT_EQ(r.NumLegature[1], 0);
}

}  // namespace
}  // namespace dunor
