// The resisting diagrams over the inverted beam's bar editor on a recording surface: the frame
// (scale, columns where the editor has them, axis), the diagram scale against the design and the
// resisting maxima with the second pass, and the click cycle through the stirrup schedule, whose
// frame is left for the pointer's read-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/inverted_beam/drawings/diagrammi_resistenti_rov.h"
#include "modules/inverted_beam/drawings/viste_armatura.h"
#include "modules/inverted_beam/reinforcement/da_risultati.h"
#include "modules/inverted_beam/reinforcement/predisposizione_ferri.h"
#include "platform/draw/surface.h"
#include "tests/modules/inverted_beam/diagrams/corsa_rov_prova.h"
#include "tests/modules/inverted_beam/diagrams/trave_rov_esempio.h"

namespace dunor::test {
namespace {

std::vector<std::string> Testi(const platform::Surface& s) {
    std::vector<std::string> t;
    for (const auto& o : s.ops())
        if (const auto* p = std::get_if<platform::TextOp>(&o)) t.push_back(p->text);
    return t;
}

bool Scritto(const platform::Surface& s, const std::string& testo) {
    const auto t = Testi(s);
    return std::find(t.begin(), t.end(), testo) != t.end();
}

int LineeDiColore(const platform::Surface& s, int qb) {
    int n = 0;
    for (const auto& o : s.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&o)) n += l->color == platform::qb_color(qb);
    return n;
}

StatoArmature& Vuote() {
    Armature.NumFerri = 0;
    Armature.NumStaffe = 0;
    return Armature;
}

// The bars and blocks the run lays out, as the editor has them.
void Disponi(const RisultatiTraveRov& r, TraveRovArmature& t) {
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    EditorTraveRov e;
    t = TraveRovArmatureDa(r, OpzioniArmatureRov{});
    PreparaTabelleRov(Armature, e, r.n);
    ASSERT_EQ(PredisposizioneFerri(Armature, e, t, r), "");
    ASSERT_GT(Armature.NumFerri, 0);
    ASSERT_GT(Armature.NumStaffe, 0);
}

// The frame of the picture: ScaleWidth the beam + 170, equal units both ways, column 1 where the
// editor puts it (85 + the left cantilever brought down to a multiple of 10), the axis 9 pixels
// below the middle of the picture.
TEST(DiagrammiResistentiRov, FrameMatchesTheEditorsColumns) {
    struct Caso {
        std::vector<double> L;
        std::vector<double> colonne;
    };
    const Caso casi[] = {
        {{0, 500, 500, 0}, {80, 80, 580, 1080}},   // no cantilevers: 85 → 80
        {{155, 400, 0}, {85, 240, 640}},           // 155 + 85 = 240
        {{97, 300, 300, 60}, {83, 180, 480, 780}},  // 182 → 180
    };
    for (const Caso& c : casi) {
        const RisultatiTraveRov r = Corsa(c.L);
        platform::Surface pic(996, 240);
        StatoPicArm5 s;
        VistaArm_Mom(pic, r, Vuote(), ContestoViste{}, s);
        const double trave = r.LunghezzaTotale + r.LuceSbalzoSin + r.LuceSbalzoDes;
        EXPECT_DOUBLE_EQ(s.ScaleWidth, trave + 170);
        EXPECT_NEAR(s.ScaleHeight, (trave + 170) * 240 / 996, 1e-9);
        EXPECT_NEAR(s.ScalaPicArm5, (trave + 170) / 996, 1e-12);
        EXPECT_EQ(s.XAppoggiVista, c.colonne);
        EXPECT_DOUBLE_EQ(s.XPrimoAppoggioVista, XPrimoAppoggioRov(r.LuceSbalzoSin));
        EXPECT_NEAR(s.YAssePicArm5, -(120 + 9) * s.ScalaPicArm5, 1e-9);
        EXPECT_NEAR(pic.scale_width(), s.ScaleWidth, 1e-9);
    }
    // The two spans of 500: 1.174699 units a pixel.
    StatoPicArm5 s;
    platform::Surface pic(996, 240);
    VistaArm_Mom(pic, Corsa({0, 500, 500, 0}), Vuote(), ContestoViste{}, s);
    EXPECT_NEAR(s.ScalaPicArm5, 1.174699, 1e-6);
}

// The scale: 2 × 1.02 × the governing maximum over the height under the title band (the picture
// less 19 pixels); the shear takes the size of a negative design maximum; no maximum at all
// leaves scale 1 and a flat diagram.
TEST(DiagrammiResistentiRov, ScaleOfTheDesignMaxima) {
    struct Caso {
        double momento, taglio;
        double scala_momento, scala_taglio;  // per pixel of the useful height, then × 2.04
    };
    const Caso casi[] = {{20000, -30000, 20000, 30000}, {15000, 25000, 15000, 25000}, {0, 0, 0, 0}};
    for (const Caso& c : casi) {
        RisultatiTraveRov r = Corsa({0, 500, 500, 0});
        r.MomentoMaxDiagramma = c.momento;
        r.TaglioMaxDiagramma = c.taglio;
        if (c.momento == 0)
            for (auto* m : {&r.Momenti, &r.Tagli})
                for (auto& riga : *m) std::fill(riga.begin(), riga.end(), 0.0);
        platform::Surface pic(996, 240);
        StatoPicArm5 s;
        const std::string tip = MostraVistaPicArm5(pic, r, Vuote(), ContestoViste{}, s, {});
        EXPECT_EQ(tip, "Aggiorna Momento Resistente");
        const double utile = s.ScaleHeight - 19 * s.ScalaPicArm5;
        EXPECT_NEAR(s.ScalaMomentoPicArm5, c.momento > 0 ? 2 * 1.02 * c.scala_momento / utile : 1, 1e-9);
        ++s.VistaPicArm5;
        EXPECT_EQ(MostraVistaPicArm5(pic, r, Vuote(), ContestoViste{}, s, {}), "Aggiorna Taglio Resistente");
        EXPECT_NEAR(s.ScalaTaglioPicArm5, c.taglio != 0 ? 2 * 1.02 * c.scala_taglio / utile : 1, 1e-9);
        for (const auto& o : pic.ops()) {
            if (const auto* l = std::get_if<platform::LineOp>(&o)) {
                ASSERT_TRUE(std::isfinite(l->y1) && std::isfinite(l->y2));
            }
        }
    }
}

// The bars laid out for a real run resist more than the design asks: the view is drawn again on
// the resisting maximum, which then fits the picture; the resisting line is drawn in colour 3 over
// the design diagram in 12.
TEST(DiagrammiResistentiRov, ResistingMaximumRescalesTheView) {
    const RisultatiTraveRov r = CorsaTraveRovEsempio(2, 150, 120);
    TraveRovArmature t;
    ASSERT_NO_FATAL_FAILURE(Disponi(r, t));
    platform::Surface pic(1076, 265);
    StatoPicArm5 s;
    MostraVistaPicArm5(pic, r, Armature, ContestoViste{}, s, {});
    const double utile = s.ScaleHeight - 19 * s.ScalaPicArm5;
    ASSERT_GT(s.MomentoResistenteMax, r.MomentoMaxDiagramma);
    EXPECT_NEAR(s.ScalaMomentoPicArm5, 2 * 1.02 * s.MomentoResistenteMax / utile, 1e-9);
    EXPECT_GT(LineeDiColore(pic, 12), 20);
    EXPECT_GT(LineeDiColore(pic, 3), 4);
    EXPECT_TRUE(Scritto(pic, "Momento Resistente Ultimo (M"));
    // Every line within the picture's height (the title band above the largest value).
    for (const auto& o : pic.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&o)) {
            EXPECT_GE(std::min(l->y1, l->y2), -1e-6);
            EXPECT_LE(std::max(l->y1, l->y2), s.ScaleHeight + 1e-6);
        }
}

// Clicks cycle moment, shear, schedule, moment; the schedule leaves its own frame (the same
// columns) and the block governing each span with its legs.
TEST(DiagrammiResistentiRov, ClicksCycleThroughTheStirrupSchedule) {
    const RisultatiTraveRov r = CorsaTraveRovEsempio(2, 150, 120);
    TraveRovArmature t;
    ASSERT_NO_FATAL_FAILURE(Disponi(r, t));
    platform::Surface pic(1076, 265);
    StatoPicArm5 s;
    std::vector<int> bracci(static_cast<std::size_t>(r.n + 2), 2), blocchi(static_cast<std::size_t>(r.n + 2), 0);
    const auto distinta = [&] { VistaArm_DistintaPicArm5(pic, t, Armature, s, bracci, blocchi); };
    MostraVistaPicArm5(pic, r, Armature, ContestoViste{}, s, distinta);
    const std::vector<double> colonne = s.XAppoggiVista;
    const char* attesi[4][2] = {{"Aggiorna Taglio Resistente", "Taglio Resistente SLU (V"},
                                {"Aggiorna Distinta Staffe", "Distinta Staffe "},
                                {"Aggiorna Momento Resistente", "Momento Resistente Ultimo (M"},
                                {"Aggiorna Taglio Resistente", "Taglio Resistente SLU (V"}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(PicArm5_Click(pic, r, Armature, ContestoViste{}, s, distinta), attesi[k][0]);
        EXPECT_TRUE(Scritto(pic, attesi[k][1])) << k;
        EXPECT_EQ(s.XAppoggiVista, colonne) << k;
        if (k == 1) {
            // Every span but the absent ones has a block at its middle.
            for (int i = 0; i <= r.n + 1; ++i) EXPECT_GT(blocchi[static_cast<std::size_t>(i)], 0) << i;
            EXPECT_NEAR(s.ScalaPicArm5, s.ScaleWidth / 1076, 1e-12);
            EXPECT_GT(LineeDiColore(pic, 4), 8);  // the sketches
        }
    }
    EXPECT_EQ(s.VistaPicArm5, 4);
}

}  // namespace
}  // namespace dunor::test
