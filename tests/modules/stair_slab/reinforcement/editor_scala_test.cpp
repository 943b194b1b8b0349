// The stair's bar editor driven by synthetic pointer events through the shared machine: drops of
// the kinds where they belong and refused elsewhere, the full table, a drag with snap and ortho.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "common/bars/editor_mouse.h"
#include "modules/stair_slab/analysis/scala_armature.h"
#include "modules/stair_slab/reinforcement/editor_scala.h"
#include "modules/stair_slab/reinforcement/predisposizione_ferri_scala.h"
#include "runtime/text.h"

namespace dunor {
namespace {

// Landings 120 and 150, flight 300 rising 170, beams 30, H 16, cover 2.5, a left cantilever of 100.
RisultatiScala Stair() {
    RisultatiScala r;
    DatiScala& d = r.Calcolo.dati;
    d.LucePianerottoloSx = 120, d.LuceRampa = 300, d.LucePianerottoloDx = 150, d.LuceComplessiva = 570;
    d.LuceSbalzoSx = 100, d.LuceSbalzoDx = 0;
    d.BaseTraveAppoggioSx = d.BaseTraveAppoggioDx = 30;
    d.AltezzaSolaio = 16, d.Copriferro = 2.5, d.DislivelloPianerottoli = 170;
    GeometriaArmature(d, r.Progetto);
    r.Riuscito = true;
    return r;
}

struct EditorMouseScala : ::testing::Test {
    RisultatiScala r = Stair();
    VistaArmScala v = ImpostaVistaArmScala(r.Calcolo.dati);
    GeometriaFerriScala g = GeometriaFerriDaCalcolo(r, v, 10, 12, 1);
    StatoArmature a;
    EditorScala e;
    std::vector<std::string> comandi, messaggi;
    std::unique_ptr<EditorMouse> m;
    void SetUp() override {
        a.Ferri.Dimensiona(kMaxFerriScala, 6);
        ImpostaEditorScala(e, g);
        // A plain picker: the bar with a vertex within 6 units.
        m = std::make_unique<EditorMouse>(
            a, e, g,
            [this] {
                for (int i = 1; i <= a.NumFerri; ++i)
                    for (int k = 1; k <= a.Ferri.NumVertici(i); ++k)
                        if (std::hypot(a.Ferri.XVertice(i, k) - e.XCursore, a.Ferri.YVertice(i, k) - e.YCursore) < 6) {
                            a.TipoSelezione = "Long";
                            a.FerroSel = i;
                        }
            },
            [this](const std::string& c) { comandi.push_back(c); });
        m->messaggio = [this](const std::string& t) { messaggi.push_back(t); };
    }
    void Rilascia(const std::string& tipo, double x, double y) {
        m->Tag = tipo;
        m->mouse_move(x, -y, false);
    }
    double O(int t) const { return g.OrigineArm[static_cast<std::size_t>(t)]; }
};

TEST_F(EditorMouseScala, EachKindIsBuiltWhereItBelongsAndRefusedElsewhere) {
    struct Caso {
        const char* tipo;
        double x;
        bool costruito;
    };
    const Caso casi[] = {
        {"mol_sin", O(1) + 200, false}, {"mol_sin", O(0) + 50, true},   // its cantilever only
        {"mol_des", O(0) + 50, false},  {"mol_des", O(2) + 40, false},  // no right cantilever
        {"app_sup", O(1) + 200, false}, {"app_sup", O(1) + 5, true},    // "A1", not the flight
        {"app_inf", O(2) - 10, true},   {"sup_pos", O(1) + 200, true},
        {"inf_pos", O(1) + 100, true},  {"pie_pos", O(1) + 200, true},
        {"sup_pos", O(0) + 50, false},  {"pie_pos", O(0) + 50, false},  // not beyond the beam
        {"inf_pos", O(0) + 50, false},
        {"dir_inf", O(1) + 200, false},                                   // no stair kind
    };
    for (const Caso& c : casi) {
        const int n = a.NumFerri;
        comandi.clear();
        Rilascia(c.tipo, c.x, -60);
        EXPECT_EQ(a.NumFerri, n + (c.costruito ? 1 : 0)) << c.tipo << " " << c.x;
        EXPECT_EQ(m->Tag, "") << "the move consumes the kind";
        if (c.costruito) {
            EXPECT_EQ(rt::trim(a.Ferri.TipoFerro(a.NumFerri).str()), c.tipo);
            EXPECT_EQ(a.FerroSel, a.NumFerri);
            ASSERT_EQ(comandi.size(), 1u) << c.tipo;
            EXPECT_EQ(comandi[0], "Long_Modifica");
            EXPECT_NEAR(a.Ferri.LunghezzaFerro(a.NumFerri), LunghezzaFerroScala(a.Ferri, a.NumFerri), 1e-9);
        } else {
            EXPECT_TRUE(comandi.empty()) << c.tipo;
        }
    }
    // "app_sup" over the landing: from the overhang's end plus cover ("A1").
    EXPECT_DOUBLE_EQ(a.Ferri.XVertice(2, 1), std::round(O(1)) - g.SporgenzaSx + 2.5);
}

TEST_F(EditorMouseScala, AFullTableGivesTheMessageAndNothingChanges) {
    while (a.NumFerri < kMaxFerriScala) Rilascia("sup_pos", O(1) + 200, -60);
    ASSERT_EQ(a.NumFerri, 30);
    a.TipoSelezione = "Long";
    a.FerroSel = 5;
    Rilascia("inf_pos", O(1) + 100, -90);
    EXPECT_EQ(a.NumFerri, 30);
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_EQ(messaggi[0], kFerriEsauriti);
}

TEST_F(EditorMouseScala, ADragWithSnapAndOrthoMovesTheWholeBar) {
    Rilascia("app_sup", O(1) + 5, -60);
    ASSERT_EQ(a.NumFerri, 1);
    auto& f = a.Ferri;
    const double x1 = f.XVertice(1, 1), y1 = f.YVertice(1, 1), x2 = f.XVertice(1, 2);
    m->impostazioni.snap = true;
    m->impostazioni.passo = 5;
    m->impostazioni.ortho = true;
    // Grab the first vertex, move 23 right and 4 down: ortho keeps the larger component, snap
    // the pointer to 5.
    const double xs = std::round(x1 / 5) * 5, ys = std::round(y1 / 5) * 5;
    m->mouse_move(xs, -ys, false);
    m->mouse_down(true);
    m->mouse_move(xs + 12, -(ys - 2), true);
    m->mouse_move(xs + 23, -(ys - 4), true);
    m->mouse_up(true);
    EXPECT_NEAR(f.XVertice(1, 1) - x1, 25, 1e-9);
    EXPECT_NEAR(f.YVertice(1, 1), y1, 1e-9);
    EXPECT_NEAR(f.XVertice(1, 2) - x2, 25, 1e-9);
}

// A shaped bar of four vertices with vertex 2 fixed by a double click and vertex 4 grabbed: 3
// and 4 move, 1 and 2 stay.
TEST_F(EditorMouseScala, AFixedVertexLeavesTheLegsBeforeIt) {
    Rilascia("pie_pos", O(1) + 200, -60);
    ASSERT_EQ(a.NumFerri, 1);
    auto& f = a.Ferri;
    ASSERT_EQ(f.NumVertici(1), 4);
    double x[5], y[5];
    for (int k = 1; k <= 4; ++k) x[k] = f.XVertice(1, k), y[k] = f.YVertice(1, k);
    m->mouse_move(x[2], -y[2], false);
    m->click();
    m->double_click_at();
    ASSERT_EQ(m->VerticeFisso, 2);
    m->mouse_move(x[4], -y[4], false);
    m->mouse_down(true);
    ASSERT_EQ(m->VerticeAfferrato, 4);
    m->mouse_move(x[4] + 10, -(y[4] + 3), true);
    m->mouse_up(true);
    for (int k = 1; k <= 4; ++k) {
        const double d = k >= 3 ? 1 : 0;
        EXPECT_NEAR(f.XVertice(1, k), x[k] + 10 * d, 1e-9) << k;
        EXPECT_NEAR(f.YVertice(1, k), y[k] + 3 * d, 1e-9) << k;
    }
}

// A bar of kind `tipo` and `c` members through the given vertices, as a row of the table.
void Barra(StatoArmature& a, const char* tipo, int c, std::initializer_list<std::pair<double, double>> v) {
    const int n = ++a.NumFerri;
    a.Ferri.TipoFerro(n) = tipo;
    a.Ferri.NumFerriGruppo(n) = c;
    a.Ferri.NumVertici(n) = static_cast<int>(v.size());
    int k = 0;
    for (const auto& [x, y] : v) ++k, a.Ferri.XVertice(n, k) = x, a.Ferri.YVertice(n, k) = y;
}

struct SezioneCursore : ::testing::Test {
    StatoArmature a;
    GeometriaFerriScala g;
    StrisciaSezioneScala pieno{false, 120, 0, 0};
    void SetUp() override {
        a.Ferri.Dimensiona(kMaxFerriScala, 6);
        g.DistanzaArmature = 11;
        g.AngoloRampa = std::atan2(170.0, 300.0);
    }
};

// The solid slab 120 wide, one bottom support bar and two top ones: the pitch is W / 2 and the
// first two of each layer sit at the strip's sides (0 and W − 4), the bottom one at 0.
TEST_F(SezioneCursore, TheSidesAndThePitchOfASolidSlab) {
    Barra(a, "app_sup", 1, {{0, 0}, {100, 0}});
    Barra(a, "app_inf", 1, {{0, -11}, {100, -11}});
    Barra(a, "app_sup", 1, {{20, 0}, {150, 0}});
    Barra(a, "sup_pos", 2, {{200, 0}, {300, 0}});  // away from the section
    const SezioneCursoreScala s = PosizioniSezioneCursore(a, g, pieno, 50);
    EXPECT_EQ(s.NumFerriSupSez, 2);
    EXPECT_EQ(s.NumFerriInfSez, 1);
    EXPECT_EQ(s.NumFerriInclSez, 0);
    EXPECT_DOUBLE_EQ(s.Passo, 60);
    EXPECT_FALSE(s.Molla);
    auto& f = a.Ferri;
    EXPECT_EQ(f.XSezioneFerro(1, 1), 0);
    EXPECT_EQ(f.YSezioneFerro(1, 1), 0);
    EXPECT_EQ(f.XSezioneFerro(2, 1), 0);
    EXPECT_EQ(f.YSezioneFerro(2, 1), -11);
    EXPECT_EQ(f.XSezioneFerro(3, 1), 116);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(f.YSezioneFerro(4, k), 999);
        EXPECT_EQ(f.XSezioneFerro(4, k), 999);
    }
}

// A third top bar of a group goes to the pitch (W − 4) / (T − 1) from the side; a lightened slab
// sets the places within the joist's web, from (i − W) / 2 to (W + i) / 2 − 4.
TEST_F(SezioneCursore, FurtherBarsTakeThePitchAndAJoistItsWeb) {
    Barra(a, "sup_pos", 3, {{0, 0}, {100, 0}});
    const SezioneCursoreScala s = PosizioniSezioneCursore(a, g, pieno, 50);
    EXPECT_DOUBLE_EQ(s.Passo, 58);
    EXPECT_EQ(a.Ferri.XSezioneFerro(1, 1), 0);
    EXPECT_EQ(a.Ferri.XSezioneFerro(1, 2), 116);
    EXPECT_DOUBLE_EQ(a.Ferri.XSezioneFerro(1, 3), 58);
    const StrisciaSezioneScala travetto{true, 120, 10, 50};
    PosizioniSezioneCursore(a, g, travetto, 50);
    EXPECT_DOUBLE_EQ(a.Ferri.XSezioneFerro(1, 1), 20);
    EXPECT_DOUBLE_EQ(a.Ferri.XSezioneFerro(1, 2), 26);
}

// The shaped bar's legs: the bottom one on the bottom layer, the flight's from −D at its foot up
// to the top at its head (tan α × (X − head) bounded by −D), the top one at 0; the legs counted on
// their layers. A hairpin's two legs mark the section's second leg.
TEST_F(SezioneCursore, ShapedBarsAndHairpinsByLeg) {
    const double ta = 170.0 / 300.0;
    Barra(a, "pie_pos", 2, {{0, -11}, {100, -11}, {400, 159}, {500, 159}});
    struct Caso {
        double X, y;
        int sup, inf, incl;
    };
    const Caso casi[] = {
        {50, -11, 0, 2, 0},
        {390, ta * (390 - 400), 0, 0, 2},
        {120, -11, 0, 0, 2},  // 280 below the head: deeper than D
        {450, 0, 2, 0, 0},
    };
    for (const Caso& c : casi) {
        const SezioneCursoreScala s = PosizioniSezioneCursore(a, g, pieno, c.X);
        EXPECT_NEAR(a.Ferri.YSezioneFerro(1, 1), c.y, 1e-9) << c.X;
        EXPECT_EQ(a.Ferri.YSezioneFerro(1, 2), a.Ferri.YSezioneFerro(1, 1));
        EXPECT_EQ(s.NumFerriSupSez, c.sup) << c.X;
        EXPECT_EQ(s.NumFerriInfSez, c.inf) << c.X;
        EXPECT_EQ(s.NumFerriInclSez, c.incl) << c.X;
        // Both members of one shared group: the first at the side, the second a pitch on.
        EXPECT_EQ(a.Ferri.XSezioneFerro(1, 1), 0);
        EXPECT_DOUBLE_EQ(a.Ferri.XSezioneFerro(1, 2), 116);
    }
    // A shared vertex counts for both legs: the later leg's place stands.
    EXPECT_EQ(PosizioniSezioneCursore(a, g, pieno, 100).NumFerriInclSez, 2);
    Barra(a, "mol_sin", 1, {{-80, 0}, {-10, 0}, {-10, -11}, {-80, -11}});
    const SezioneCursoreScala m = PosizioniSezioneCursore(a, g, pieno, -40);
    EXPECT_TRUE(m.Molla);
    EXPECT_EQ(m.NumFerriSupSez, 1);
    EXPECT_EQ(m.NumFerriInfSez, 1);
    EXPECT_EQ(a.Ferri.YSezioneFerro(1, 1), 999);
}

}  // namespace
}  // namespace dunor
