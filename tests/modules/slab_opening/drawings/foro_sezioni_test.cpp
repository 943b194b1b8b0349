// The rim beams' cross-section at the pointer and their stirrup shape, read from the views'
// element lists: the strip, blocks and edge beam beside the beam, the profile, the stirrup with
// its hooks and the bars the cut meets; the stirrup's inside dimensions and label, against
// values worked by hand here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "common/drawing/stato_disegno.h"
#include "modules/slab_opening/drawings/foro_sezioni.h"
#include "modules/slab_opening/drawings/foro_viste_armatura.h"
#include "platform/ui/constants.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

using Tipo = ElementoSezioneForo::Tipo;
const platform::Color kLaterizio = platform::RGB(250, 100, 30);
const platform::Color kCls = platform::RGB(227, 227, 227);

// Beams 30 × 40 (net 30) in a slab with blocks 40 deep (strips 20), topping 4, cover 3; edge beams
// 30 × 50; the opening 20 from every edge beam.
DatiSezioniForo Dati() {
    DatiSezioniForo d;
    d.Lateriz = 40;
    d.SpessoreSoletta = 4;
    d.Copriferro = 3;
    d.AltezzaSolaio = 24;
    d.LunghezzaUncino = 8;
    d.AncStaf = 10;
    for (TraveSezioneForo& t : d.Travi) {
        t.B = 30, t.H = 40, t.Bb = 30, t.Hb = 50, t.D = 20, t.e = 5, t.LarghezzaNetta = 30;
        t.b = 10, t.h = 20, t.tf = 0.85, t.tw = 0.56, t.NomeProfilo = "IPE 200";
    }
    return d;
}

class Sezioni : public ::testing::Test {
protected:
    void SetUp() override {
        a.Ferri.Dimensiona(20, 6);
        a.Staffe.Dimensiona(10);
        for (int j = 1; j <= 4; ++j) {
            a.Staffe.BracBloc(j) = 2;
            a.Staffe.FiBloc(j) = 8;
            a.Staffe.PasBloc(j) = 15;
            a.Staffe.LunghezzaStaffa(j) = 112.4;
        }
    }
    // A row of n bars at the given places.
    int riga(const char* tipo, const std::vector<std::pair<double, double>>& posti, int colore = 0) {
        const int i = ++a.NumFerri;
        a.Ferri.TipoFerro(i) = tipo;
        a.Ferri.NumPosizione(i) = i;
        a.Ferri.NumFerriGruppo(i) = static_cast<int>(posti.size());
        a.Ferri.ColoreFerro(i) = colore;
        for (int k = 0; k <= 20; ++k) a.Ferri.XSezioneFerro(i, k) = a.Ferri.YSezioneFerro(i, k) = 999;
        for (std::size_t k = 0; k < posti.size(); ++k) {
            a.Ferri.XSezioneFerro(i, static_cast<int>(k) + 1) = posti[k].first;
            a.Ferri.YSezioneFerro(i, static_cast<int>(k) + 1) = posti[k].second;
        }
        return i;
    }
    VistaSezioneForo sezione(const DatiSezioniForo& d, int t, double B = 30, double H = 40) {
        return SezioneTraveForo(pic, d, t, B, H, 1, a.NumFerri, a);
    }
    static std::vector<ElementoSezioneForo> di(const VistaSezioneForo& v, Tipo tipo) {
        std::vector<ElementoSezioneForo> e;
        for (const auto& x : v.Elementi)
            if (x.tipo == tipo) e.push_back(x);
        return e;
    }
    static std::vector<std::string> testi(const VistaSezioneForo& v) {
        std::vector<std::string> t;
        for (const auto& x : di(v, Tipo::Testo)) t.push_back(x.testo);
        return t;
    }
    static bool ha_riempimento(const VistaSezioneForo& v, double x1, double x2, platform::Color c) {
        for (const auto& x : di(v, Tipo::Riempimento))
            if (x.colore == c && std::abs(x.x1 - x1) < 1e-9 && std::abs(x.x2 - x2) < 1e-9) return true;
        return false;
    }
    static int conta(const VistaSezioneForo& v, platform::Color c) {
        int n = 0;
        for (const auto& x : v.Elementi) n += x.colore == c;
        return n;
    }

    StatoArmature a;
    platform::Surface pic{350, 205};
};

TEST_F(Sezioni, AtTheSlabsEdgeOnlyTheLeftBeamIsRaised) {
    DatiSezioniForo d = Dati();
    for (TraveSezioneForo& t : d.Travi) t.D = 0, t.DiBordo = true;
    for (int t = 0; t < 4; ++t) {
        const VistaSezioneForo v = sezione(d, t);
        const double centro = -(205.0 / 2) * v.k;
        EXPECT_NEAR(v.y0, t == kTraveSinForo ? centro + 11 * v.k : centro - 9 * v.k, 1e-9) << t;
        EXPECT_FALSE(ha_riempimento(v, v.x0 - 30 + 0, v.x0, kCls)) << "not combined: no strip";
        EXPECT_EQ(conta(v, kLaterizio), 0) << t << ": D = 0 leaves no block beside";
    }
    // The scale: the edge beam's depth + 20 governs (D < B), 70 on 205 pixels, above the width
    // 30 + 40 + 30 on 350 would give it; a taller picture takes that width.
    EXPECT_NEAR(sezione(d, 0).AltezzaScala, 70, 1e-12);
    EXPECT_NEAR(sezione(d, 0).LarghezzaScala, 70.0 * 350 / 205, 1e-12);
    pic.resize(350, 300);
    EXPECT_NEAR(sezione(d, 0).LarghezzaScala, 100, 1e-12);
}

TEST_F(Sezioni, ACombinedBeamShowsTheStripAndTheEdgeBeam) {
    DatiSezioniForo d = Dati();
    for (TraveSezioneForo& t : d.Travi) t.DiBordo = true, t.B = 50, t.LarghezzaNetta = 20, t.D = 20;
    for (int t = 0; t < 4; ++t) {
        const VistaSezioneForo v = sezione(d, t, 50, 40);
        const double x0 = v.x0;
        const bool destra = t == kTraveSupForo || t == kTraveDesForo;
        // D equal to the net width: no strip beside the left, lower and right beams; the upper one
        // keeps it (20 ≥ Pe 20).
        const bool striscia = t == kTraveSupForo;
        EXPECT_EQ(conta(v, kLaterizio) > 0, striscia) << t;
        const double S = striscia ? 20 : 0;
        if (destra) {
            EXPECT_TRUE(ha_riempimento(v, x0 - 25, x0 - 5 + S, kCls)) << t << ": the strip left of the edge beam";
        } else {
            EXPECT_TRUE(ha_riempimento(v, x0 + 5, x0 + 25, kCls)) << t << ": the strip right of the edge beam";
            EXPECT_TRUE(ha_riempimento(v, x0 - 25, x0 + 5, kCls)) << t << ": the edge beam on the left";
        }
        const std::vector<std::string> tt = testi(v);
        EXPECT_NE(std::find(tt.begin(), tt.end(), rt::number_text(50 + S)), tt.end()) << t << ": Bb + D";
        EXPECT_EQ(v.ColoreDis, 4);
    }
}

TEST_F(Sezioni, SteelProfileOnlyWhereItFits) {
    DatiSezioniForo d = Dati();
    d.MaterialeCA = 0;
    d.MaterialeAcciaio = 1;
    const platform::Color c12 = platform::qb_color(12);
    VistaSezioneForo v = sezione(d, kTraveSupForo, 20, 24);
    EXPECT_EQ(conta(v, c12), 13) << "twelve sides and the name";
    EXPECT_EQ(v.ColoreDis, 8);
    EXPECT_EQ(testi(v).back(), "IPE 200");
    d.Travi[kTraveSupForo].b = 25;  // wider than D = 20
    v = sezione(d, kTraveSupForo, 35, 24);
    EXPECT_EQ(conta(v, c12), 0);
    const std::vector<std::string> tt = testi(v);
    EXPECT_EQ(std::find(tt.begin(), tt.end(), "IPE 200"), tt.end());
    EXPECT_TRUE(di(v, Tipo::Ferro).empty());
}

TEST_F(Sezioni, BarsTheirFillAndTheirNumbers) {
    DatiSezioniForo d = Dati();
    riga("dir_sup", {{999, 999}, {999, 999}});
    const int sup = riga("dir_sup", {{1, -1}, {23, -1}});
    const int inf = riga("dir_inf", {{1, -33}});
    const int par = riga("dir_par", {{0, -17}}, 2);
    a.FerroSel = sup;
    const VistaSezioneForo v = sezione(d, kTraveSupForo);
    const std::vector<ElementoSezioneForo> f = di(v, Tipo::Ferro);
    ASSERT_EQ(f.size(), 4u) << "the row all at 999 draws nothing";
    const double top = v.y0 + 20, xl = v.x0 - 15;
    EXPECT_NEAR(f[0].x1, xl + 3 + 1, 1e-9);
    EXPECT_NEAR(f[0].y1, top - 3 - 1, 1e-9);
    EXPECT_EQ(f[0].riempimento, platform::qb_color(12)) << "the selected bar";
    EXPECT_EQ(f[0].colore, platform::qb_color(4));
    EXPECT_EQ(f[2].riempimento, platform::qb_color(4));
    EXPECT_EQ(f[3].colore, platform::qb_color(2)) << "a side bar in its own colour";
    // Numbers towards the inside: below a bar of the upper half, above one of the lower half.
    for (const auto& e : di(v, Tipo::Testo)) {
        if (e.testo == std::to_string(sup)) {
            EXPECT_NEAR(e.y1, top - 4 - 3, 1e-9);
        }
        if (e.testo == std::to_string(inf)) {
            EXPECT_NEAR(e.y1, top - 36 + 6, 1e-9);
        }
    }
    (void)par;
}

TEST_F(Sezioni, FourLegsAddInnerLegsAtTheThirds) {
    DatiSezioniForo d = Dati();
    a.Staffe.BracBloc(1) = 4;
    const VistaSezioneForo v = sezione(d, kTraveSupForo);
    const double xl = v.x0 - 15, bottom = v.y0 - 20, top = v.y0 + 20;
    const double x3 = xl + 3 + 24.0 / 3, x23 = xl + 3 + 48.0 / 3;
    bool uno = false, due = false;
    for (const auto& e : di(v, Tipo::Linea)) {
        if (std::abs(e.x1 - x3) < 1e-9 && std::abs(e.y1 - (bottom + 3)) < 1e-9 && std::abs(e.y2 - (top - 4)) < 1e-9) uno = true;
        if (std::abs(e.x1 - x23) < 1e-9 && std::abs(e.y1 - (bottom + 3)) < 1e-9 && std::abs(e.y2 - (top - 3)) < 1e-9) due = true;
    }
    EXPECT_TRUE(uno);
    EXPECT_TRUE(due);
    EXPECT_EQ(di(v, Tipo::Arco).size(), 2u);
}

TEST_F(Sezioni, StirrupByHand) {
    // A block ø10/12, developed length 130.6, in a beam 30 × 44 with cover 3: inside 24 × 38.
    DatiSezioniForo d = Dati();
    a.Staffe.FiBloc(1) = 10;
    a.Staffe.PasBloc(1) = 12;
    a.Staffe.LunghezzaStaffa(1) = 130.6;
    Disegno.ColoreDis = 12;  // the plan's colour, left before the view
    platform::Surface p4(350, 187);
    const VistaSezioneForo v = StaffaTraveForo(p4, d, kTraveSupForo, 30, 44, a);
    EXPECT_EQ(v.Titolo, "Staffe trave superiore foro");
    EXPECT_DOUBLE_EQ(v.AltezzaStaffa, 38);
    const std::vector<std::string> t = testi(v);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], "Staffa " + std::string(rt::kDiameterSign) + "10/12 cm   L=131");
    EXPECT_EQ(t[1], "24");
    EXPECT_EQ(t[2], "38");
    for (const auto& e : di(v, Tipo::Linea)) EXPECT_EQ(e.colore, platform::qb_color(4)) << "red whatever came before";
    for (const auto& e : di(v, Tipo::Arco)) EXPECT_EQ(e.indice, 4);
    // The hooks are AncStaf long at 45 degrees.
    const auto linee = di(v, Tipo::Linea);
    const ElementoSezioneForo& g = linee[4];
    EXPECT_NEAR(std::hypot(g.x2 - g.x1, g.y2 - g.y1), 10, 1e-9);
    DisegnaVistaSezioneForo(p4, v);
    EXPECT_EQ(Disegno.ColoreDis, 4);
}

TEST_F(Sezioni, StirrupEdgeCases) {
    DatiSezioniForo d = Dati();
    platform::Surface p4(350, 187);
    // B or H 0: no width or depth text.
    EXPECT_EQ(testi(StaffaTraveForo(p4, d, 0, 0, 40, a)).size(), 2u);
    EXPECT_EQ(testi(StaffaTraveForo(p4, d, 0, 30, 0, a)).size(), 2u);
    // Combined: B − Bb − 2c wide, moved right by Bb / 2.
    d.Travi[kTraveSinForo].DiBordo = true;
    const VistaSezioneForo c = StaffaTraveForo(p4, d, kTraveSinForo, 60, 40, a);
    EXPECT_EQ(testi(c)[1], "24");
    EXPECT_NEAR(di(c, Tipo::Linea)[0].x1, c.x0 - 30 + 3 + 15, 1e-9);
    // Four legs: "Staffe", twice the length, whole-number widths of 2W/3.
    a.Staffe.BracBloc(1) = 4;
    const VistaSezioneForo q = StaffaTraveForo(p4, d, 0, 31, 40, a);
    const std::vector<std::string> t = testi(q);
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[2], "Staffe " + std::string(rt::kDiameterSign) + "8/15 cm   L=225");
    EXPECT_EQ(t[0], "17") << "2 × 25 / 3 = 16.7";
    EXPECT_EQ(t[3], "17");
    // A deep section widens the scale to H + 20.
    const VistaSezioneForo alta = StaffaTraveForo(p4, d, 0, 30, 200, a);
    EXPECT_NEAR(alta.AltezzaScala, 220, 1e-9);
    EXPECT_NEAR(alta.LarghezzaScala, 220.0 * 350 / 187, 1e-9);
    // Steel: the band without a title, the stirrup drawn all the same.
    d.MaterialeCA = 0;
    d.MaterialeAcciaio = 1;
    const VistaSezioneForo s = StaffaTraveForo(p4, d, 0, 30, 40, a);
    EXPECT_TRUE(s.Titolo.empty());
    EXPECT_FALSE(di(s, Tipo::Linea).empty());
}

TEST_F(Sezioni, EveryDotInsideItsStirrup) {
    std::mt19937 g(1220);
    std::uniform_real_distribution<double> u(0, 1);
    for (int prova = 0; prova < 300; ++prova) {
        a.NumFerri = 0;
        DatiSezioniForo d = Dati();
        const int t = static_cast<int>(4 * u(g)) % 4;
        TraveSezioneForo& tr = d.Travi[t];
        const bool combinata = u(g) < 0.5;
        tr.B = 20 + std::floor(60 * u(g));
        tr.H = 25 + std::floor(40 * u(g));
        tr.Bb = combinata ? std::floor(tr.B / 2) : 30;
        tr.DiBordo = combinata;
        tr.Spigolo = combinata;
        tr.LarghezzaNetta = combinata ? tr.B - tr.Bb : tr.B;
        tr.D = combinata ? tr.LarghezzaNetta : 20;
        d.Copriferro = 2 + std::floor(3 * u(g));
        const int righe = 1 + static_cast<int>(5 * u(g));
        for (int i = 0; i < righe; ++i) {
            const int n = 1 + static_cast<int>(4 * u(g));
            const int r = ++a.NumFerri;
            a.Ferri.TipoFerro(r) = u(g) < 0.5 ? "dir_sup" : "dir_inf";
            a.Ferri.NumFerriGruppo(r) = n;
            a.Ferri.NumVertici(r) = 2;
            const double x1 = 200 * u(g);
            a.Ferri.XVertice(r, 1) = x1;
            a.Ferri.XVertice(r, 2) = x1 + 50 + 200 * u(g);
        }
        SezioneAlCursoreForo(a, 1, a.NumFerri, 250 * u(g), CursoreDellaTraveForo(d, t));
        const VistaSezioneForo v = SezioneTraveForo(pic, d, t, tr.B, tr.H, 1, a.NumFerri, a);
        const double xl = v.x0 - tr.B / 2 + (combinata ? tr.Bb / 2 : 0), c = d.Copriferro;
        const double Wi = tr.B - 2 * c - (combinata ? tr.Bb : 0);
        const double top = v.y0 + tr.H / 2, bottom = v.y0 - tr.H / 2;
        for (const auto& f : di(v, Tipo::Ferro)) {
            ASSERT_GE(f.x1, xl + c - 1e-9) << prova;
            ASSERT_LE(f.x1, xl + c + Wi + 1e-9) << prova << " B " << tr.B << " Bb " << tr.Bb;
            ASSERT_LE(f.y1, top - c + 1e-9) << prova;
            ASSERT_GE(f.y1, bottom + c - 1e-9) << prova;
        }
    }
}

}  // namespace
}  // namespace dunor
