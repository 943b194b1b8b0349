// The stair's bar editor driven by synthetic pointer events through the shared machine: drops of
// the kinds where they belong and refused elsewhere, the full table, a drag with snap and ortho.
#include <gtest/gtest.h>

#include <cmath>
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

}  // namespace
}  // namespace dunor
