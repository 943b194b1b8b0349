// The joist's cross-section under the editor's pointer: heights by kind and segment, places
// across the rib, the parts whose section is drawn; invariants over laid-out slabs and random
// tables of bars.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/bars/righe_ferri.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/floor_slab/reinforcement/predisposizione_ferri.h"
#include "modules/floor_slab/reinforcement/sezione_puntatore.h"
#include "tests/modules/floor_slab/reinforcement/solaio_prova.h"

namespace dunor {
namespace {

using prova::Ferri;
using prova::Sbalzo;

// Spans 400, 500, 400 (supports at 70, 470, 970, 1370), depth 24, cover 2 (net 20), spacing 60,
// rib 12: the rib's left face e0 = 24, its usable right corner (I + b) / 2 − 4 = 32. With
// `sbalzi` a left cantilever of 120 × 20 (net 16) and a right one of 100 × 30: supports at 190,
// 590, 1090, 1490, the free ends at 70 and 1590.
SolaioArmature Solaio60(bool sbalzi = false) {
    SolaioArmature s = sbalzi ? prova::Solaio({400, 500, 400}, {120, 20}, {100, 30}) : prova::Solaio({400, 500, 400});
    s.InterasseTravetti = 60;
    s.LarghezzaNervatura = 12;
    return s;
}

struct Barra {
    const char* tipo;
    int n;
    std::vector<std::pair<double, double>> v;
};

StatoArmature Tabella(const std::vector<Barra>& barre) {
    StatoArmature a;
    a.Ferri.Dimensiona(static_cast<int>(barre.size()) + 1, 6);
    for (const Barra& b : barre) {
        const int i = ++a.NumFerri;
        a.Ferri.TipoFerro(i) = b.tipo;
        a.Ferri.NumFerriGruppo(i) = b.n;
        a.Ferri.NumVertici(i) = static_cast<int>(b.v.size());
        for (std::size_t k = 0; k < b.v.size(); ++k) {
            a.Ferri.XVertice(i, static_cast<int>(k) + 1) = b.v[k].first;
            a.Ferri.YVertice(i, static_cast<int>(k) + 1) = b.v[k].second;
        }
        // Leftovers of an earlier section: every one must be cleared or rewritten.
        for (int j = 0; j <= 20; ++j) a.Ferri.XSezioneFerro(i, j) = a.Ferri.YSezioneFerro(i, j) = -7;
    }
    return a;
}

// The "pie_inf" of span 2 as the editor builds it at Y = −200: bends 585 → 605 and 835 → 855.
const std::vector<std::pair<double, double>> kPiegato = {{470, -200}, {585, -200}, {605, -220},
                                                         {835, -220}, {855, -200}, {970, -200}};

constexpr double F = 999;  // not in the section

struct Caso {
    const char* nome;
    std::vector<Barra> barre;
    int parte;
    double x;
    // Per bar: (height, place) of each member of its group.
    std::vector<std::vector<std::pair<double, double>>> atteso;
    bool molla = false;
    bool sbalzi = false;
};

TEST(SezionePuntatore, HeightsAndPlacesOfTheWorkedCases) {
    const SolaioArmature piatto = Solaio60(), sbalzi = Solaio60(true);
    const std::vector<Caso> casi = {
        {"two straight bottom bars and one top bar at mid-span",
         {{"dir_inf", 2, {{470, -560}, {970, -560}}}, {"dir_sup", 1, {{470, -170}, {970, -170}}}},
         2, 720,
         {{{-20, 24}, {-20, 32}}, {{0, 24}}}},
        {"three straight bottom bars: the third in the middle slot (spacing 4)",
         {{"dir_inf", 3, {{470, -560}, {970, -560}}}}, 2, 720, {{{-20, 24}, {-20, 32}, {-20, 28}}}},
        {"pie_inf on its descending bend, a quarter along it",
         {{"pie_inf", 1, kPiegato}}, 2, 590, {{{-5, 24}}}},
        {"pie_inf on its rising bend, a quarter along it", {{"pie_inf", 1, kPiegato}}, 2, 840, {{{-15, 24}}}},
        {"pie_inf on its bottom run and on its top ends",
         {{"pie_inf", 1, kPiegato}, {"pie_inf", 1, kPiegato}}, 2, 700, {{{-20, 24}}, {{-20, 32}}}},
        {"pie_inf at a bend's top vertex takes the bend (the later segment)",
         {{"pie_inf", 2, kPiegato}}, 2, 585, {{{0, 24}, {0, 24 + 8.0 / 3}}}},
        {"pie_sup: bottom ends, rising and falling bends, top run",
         {{"pie_sup", 1, {{470, -220}, {585, -220}, {605, -200}, {835, -200}, {855, -220}, {970, -220}}},
          {"pie_sup", 1, {{470, -220}, {585, -220}, {605, -200}, {835, -200}, {855, -220}, {970, -220}}},
          {"pie_sup", 1, {{470, -220}, {585, -220}, {605, -200}, {835, -200}, {855, -220}, {970, -220}}}},
         2, 600, {{{-5, 24}}, {{-5, 28}}, {{-5, 32}}}},
        {"sup_inf and inf_sup on their bends",
         {{"sup_inf", 1, {{470, -200}, {835, -200}, {855, -220}, {970, -220}}},
          {"inf_sup", 1, {{470, -220}, {835, -220}, {855, -200}, {970, -200}}}},
         2, 850, {{{-15, 24}}, {{-5, 32}}}},
        {"a straight bar and a bent one: the corner is the straight bar's, whichever comes first",
         {{"pie_inf", 1, kPiegato}, {"dir_inf", 1, {{470, -560}, {970, -560}}}}, 2, 700,
         {{{-20, 32}}, {{-20, 24}}}},
        {"left cantilever hairpin: top run, then its bottom run at the cantilever's net depth",
         {{"mol_sin", 1, {{290, -170}, {72, -170}, {72, -186}, {190, -186}}}}, 0, 150, {{{-16, 24}}}, true, true},
        {"a top bar past the corners leaves the bottom row's slots free for the bottom bars",
         {{"dir_sup", 2, {{470, -170}, {970, -170}}}, {"dir_sup", 1, {{470, -205}, {970, -205}}}, {"pie_inf", 1, kPiegato},
          {"dir_inf", 3, {{470, -560}, {970, -560}}}},
         2, 700, {{{0, 24}, {0, 32}}, {{0, 24 + 8.0 / 3}}, {{-20, 24 + 16.0 / 3}}, {{-20, 24}, {-20, 32}, {-20, 24 + 8.0 / 3}}}},
        {"hairpin on its top run only, in span 1",
         {{"mol_sin", 2, {{290, -170}, {72, -170}, {72, -186}, {190, -186}}}}, 1, 220, {{{0, 24}, {0, 32}}}, true, true},
        {"hairpin at its hook: the hook gives no height, the bottom run (the later segment) does",
         {{"mol_sin", 1, {{290, -170}, {72, -170}, {72, -186}, {190, -186}}}}, 0, 72, {{{-16, 24}}}, true, true},
        {"right cantilever hairpin's bottom run at that cantilever's net depth",
         {{"mol_des", 1, {{1390, -170}, {1588, -170}, {1588, -196}, {1490, -196}}}}, 4, 1550, {{{-26, 24}}}, true, true},
        {"the bottom run of a hairpin in a span takes the slab's net depth",
         {{"mol_sin", 1, {{290, -170}, {72, -170}, {72, -186}, {250, -186}}}}, 1, 220, {{{-20, 24}}}, true, true},
        {"a kind the slab does not know gets nothing",
         {{"dir_par", 1, {{470, -300}, {970, -300}}}, {"dir_inf", 1, {{470, -560}, {970, -560}}}}, 2, 700,
         {{{F, F}}, {{-20, 24}}}},
        {"pointer outside every bar", {{"dir_inf", 2, {{470, -560}, {970, -560}}}, {"pie_inf", 1, kPiegato}},
         3, 1100, {{{F, F}, {F, F}}, {{F, F}}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        StatoArmature a = Tabella(c.barre);
        const SezioneFerriSolaio r = SezionePuntatoreSolaio(a, c.sbalzi ? sbalzi : piatto, c.parte, c.x);
        EXPECT_EQ(r.Molla, c.molla);
        for (int i = 1; i <= a.NumFerri; ++i) {
            const auto& g = c.atteso[static_cast<std::size_t>(i) - 1];
            for (int j = 0; j <= 20; ++j) {
                const bool membro = j >= 1 && j <= static_cast<int>(g.size());
                const double y = membro ? g[static_cast<std::size_t>(j) - 1].first : F;
                const double x = membro ? g[static_cast<std::size_t>(j) - 1].second : F;
                EXPECT_NEAR(a.Ferri.YSezioneFerro(i, j), y, 1e-9) << "bar " << i << " member " << j;
                EXPECT_NEAR(a.Ferri.XSezioneFerro(i, j), x, 1e-9) << "bar " << i << " member " << j;
            }
        }
    }
}

TEST(SezionePuntatore, RowCountsAndSpacing) {
    const SolaioArmature s = Solaio60();
    // Three straight bottom bars: spacing (b − 4) / 2.
    StatoArmature a = Tabella({{"dir_inf", 3, {{470, -560}, {970, -560}}}});
    SezioneFerriSolaio r = SezionePuntatoreSolaio(a, s, 2, 720);
    EXPECT_EQ(r.NumInf, 3);
    EXPECT_EQ(r.NumSup, 0);
    EXPECT_DOUBLE_EQ(r.Passo, 4);
    // One bottom bar alone: half the rib.
    a = Tabella({{"dir_inf", 1, {{470, -560}, {970, -560}}}});
    EXPECT_DOUBLE_EQ(SezionePuntatoreSolaio(a, s, 2, 720).Passo, 6);
    // A bar counted once per segment it meets: a pie_inf at a vertex counts twice on each row.
    a = Tabella({{"pie_inf", 2, kPiegato}});
    r = SezionePuntatoreSolaio(a, s, 2, 605);
    EXPECT_EQ(r.NumSup, 4);
    EXPECT_EQ(r.NumInf, 4);
    // A vertical bend under the pointer is never divided by: the bar keeps the bottom run's height.
    a = Tabella({{"pie_inf", 1, {{470, -200}, {595, -200}, {595, -220}, {835, -220}, {855, -200}, {970, -200}}}});
    SezionePuntatoreSolaio(a, s, 2, 595);
    EXPECT_DOUBLE_EQ(a.Ferri.YSezioneFerro(1, 1), -20);
    EXPECT_TRUE(std::isfinite(a.Ferri.XSezioneFerro(1, 1)));
    // A table emptied: nothing to place, nothing fails.
    a = Tabella({});
    r = SezionePuntatoreSolaio(a, s, 2, 720);
    EXPECT_EQ(r.NumSup + r.NumInf, 0);
}

TEST(SezionePuntatore, PartsWhoseSectionIsDrawn) {
    const SolaioArmature s = Solaio60(true);
    struct {
        double x;
        int n, p0, p1;
    } casi[] = {{80, 1, 0, -1}, {190, 2, 0, 1}, {300, 1, 1, -1}, {590, 2, 1, 2}, {1490, 2, 3, 4},
                {1590, 1, 4, -1}, {1591, 0, -1, -1}, {69, 0, -1, -1}};
    for (const auto& c : casi) {
        const PartiSezione p = PartiSezioneSolaio(s, c.x);
        EXPECT_EQ(p.n, c.n) << c.x;
        EXPECT_EQ(p.parte[0], c.p0) << c.x;
        EXPECT_EQ(p.parte[1], c.p1) << c.x;
    }
    // Without cantilevers the ends belong to the spans only.
    const SolaioArmature t = prova::Solaio({400});
    EXPECT_EQ(PartiSezioneSolaio(t, t.X(1)).n, 1);
    EXPECT_EQ(PartiSezioneSolaio(t, t.X(1)).parte[0], 1);
}

// Every placed bar inside the rib's usable width, its height between the two layers (the
// cantilever's own depth for a hairpin there), and no two bars of the section on one place.
void ControllaSezione(const StatoArmature& a, const SolaioArmature& s, int parte, double x, const std::string& dove) {
    const auto& f = a.Ferri;
    const double e0 = (s.InterasseTravetti - s.LarghezzaNervatura) / 2, destra = e0 + s.LarghezzaNervatura - 4;
    const double fondo = std::max({s.AltezzaNettaFerri(), s.AltezzaNettaSbalzoSin(), s.AltezzaNettaSbalzoDes()});
    std::vector<std::pair<double, double>> posti;
    for (int i = 1; i <= a.NumFerri; ++i)
        for (int j = 1; j <= f.NumFerriGruppo(i); ++j) {
            const double y = f.YSezioneFerro(i, j), xs = f.XSezioneFerro(i, j);
            if (y == 999) {
                EXPECT_EQ(xs, 999) << dove;
                continue;
            }
            EXPECT_GE(xs, e0 - 1e-9) << dove << " bar " << i;
            EXPECT_LE(xs, destra + 1e-9) << dove << " bar " << i;
            EXPECT_LE(y, 1e-9) << dove << " bar " << i;
            EXPECT_GE(y, -fondo - 1e-9) << dove << " bar " << i;
            for (const auto& [py, px] : posti)
                EXPECT_FALSE(std::fabs(py - y) < 1e-6 && std::fabs(px - xs) < 1e-6)
                    << dove << ": bar " << i << " member " << j << " on another at " << xs << ", " << y;
            posti.emplace_back(y, xs);
        }
    (void)parte;
    (void)x;
}

TEST(SezionePuntatore, LaidOutSlabsKeepEveryBarInTheRibAndApart) {
    std::mt19937 g(4321);
    for (int caso = 0; caso < 12; ++caso) {
        std::uniform_int_distribution<int> campate(1, 5), diam(0, 3), num(1, 3), si(0, 1);
        std::vector<double> L;
        const int n = campate(g);
        for (int i = 0; i < n; ++i) L.push_back(300 + 50 * (g() % 7));
        SolaioArmature s = prova::Solaio(L, {si(g) ? 120.0 : 0.0, 24}, {si(g) ? 90.0 : 0.0, 20});
        s.InterasseTravetti = 50 + 10 * (g() % 2);
        s.LarghezzaNervatura = 10 + 2 * (g() % 2);
        const auto testo = [&] {
            const std::string t = Ferri(num(g), 8 + 2 * diam(g));
            return si(g) && si(g) ? t + "+" + Ferri(1, 8 + 2 * diam(g)) : t;
        };
        auto& P = s.Progetto;
        for (int i = 1; i <= n; ++i) {
            P.ArmInferiore[i] = testo();
            P.AncorInfSin[i] = P.AncorInfDes[i] = 30;
            if (si(g)) {
                P.ArmPiegata[i] = testo();
                P.XInizioPiegato[i] = L[i - 1] / 400, P.XFinePiegato[i] = 3 * L[i - 1] / 400;
                P.LPiegataSin[i] = P.LPiegataDes[i] = 0.6;
            }
            if (si(g)) {
                P.ArmSuperiore[i] = testo();
                P.LArmSupSin[i] = P.LArmSupDes[i] = 0.5;
            }
        }
        for (int j = 1; j <= n + 1; ++j) {
            P.Cavallotti[j] = testo();
            P.LCavallottoSin[j] = P.LCavallottoDes[j] = 0.5;
        }
        if (s.Luce(0) > 0) P.ArmSbalzoSin = testo(), P.LArmSbalzoSin = 1;
        if (s.Luce(n + 1) > 0) P.ArmSbalzoDes = testo(), P.LArmSbalzoDes = 0.8;
        StatoArmature a;
        EditorSolaio e;
        ASSERT_GT(PredisposizioneFerri(a, e, s), 0);
        // Every whole centimetre of the editor, over the part under it.
        for (int p = 0; p <= n + 1; ++p)
            for (double x = s.X(p); x <= s.X(p) + s.Luce(p); x += 1) {
                SezionePuntatoreSolaio(a, s, p, x);
                ControllaSezione(a, s, p, x, "case " + std::to_string(caso) + " part " + std::to_string(p) + " x " + std::to_string(x));
                if (::testing::Test::HasFailure()) return;
            }
    }
}

// Random tables of every kind in every order, straight, bent and hairpins overlapping.
TEST(SezionePuntatore, RandomTablesKeepEveryBarInTheRibAndApart) {
    std::mt19937 g(77);
    const SolaioArmature s = Solaio60();
    const char* tipi[] = {"dir_inf", "dir_sup", "pie_inf", "pie_sup", "sup_inf", "inf_sup"};
    for (int caso = 0; caso < 300; ++caso) {
        std::vector<Barra> barre;
        const int quante = 1 + static_cast<int>(g() % 8);
        for (int b = 0; b < quante; ++b) {
            const char* t = tipi[g() % 6];
            const int n = 1 + static_cast<int>(g() % 4);
            const double x0 = 470 + 10.0 * (g() % 10), x1 = 970 - 10.0 * (g() % 10);
            const std::string k = t;
            if (k == "dir_inf" || k == "dir_sup") {
                barre.push_back({t, n, {{x0, -300}, {x1, -300}}});
            } else if (k == "pie_inf" || k == "pie_sup") {
                const double sg = k == "pie_inf" ? 1 : -1;
                barre.push_back({t, n, {{x0, -200}, {585, -200}, {605, -200 - 20 * sg}, {835, -200 - 20 * sg}, {855, -200}, {x1, -200}}});
            } else {
                const double sg = k == "sup_inf" ? 1 : -1;
                barre.push_back({t, n, {{x0, -200}, {710, -200}, {730, -200 - 20 * sg}, {x1, -200 - 20 * sg}}});
            }
        }
        StatoArmature a = Tabella(barre);
        for (double x : {475.0, 500.0, 590.0, 600.0, 605.0, 720.0, 730.0, 840.0, 900.0, 965.0}) {
            SezionePuntatoreSolaio(a, s, 2, x);
            ControllaSezione(a, s, 2, x, "case " + std::to_string(caso) + " x " + std::to_string(x));
            if (::testing::Test::HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace dunor
