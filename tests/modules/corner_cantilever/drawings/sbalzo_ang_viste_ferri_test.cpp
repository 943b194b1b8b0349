// The two bar views of the corner cantilever after a run and its layout: the beam centred less
// half the scroll bar, its dimension above the top line and its centre line, the scroll bar's
// value as the scrolled top, and each bar on its own view.
#include "modules/corner_cantilever/drawings/sbalzo_ang_viste_ferri.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "common/stato.h"
#include "common/stato_percorsi.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_analisi.h"
#include "modules/corner_cantilever/reinforcement/sbalzo_ang_predisposizione.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/form.h"
#include "runtime/text.h"
#include "tests/modules/corner_cantilever/analysis/sbalzo_ang_prova_calcolo.h"

namespace dunor {
namespace {

class VisteFerri : public ::testing::Test {
protected:
    // The dimension's figures are written in the stroke font of the program folder.
    void SetUp() override {
        AzzeraStatoProgramma();
        Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
        d = prova::Angolo();
        r = AnalisiSbalzoAng(d, prova::Materiali(d), prova::Opzioni());
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        t.LarghezzaVScroll6 = 17;
        ASSERT_EQ(PredisposizioneFerriSbalzoAng(a, t, r, {d.BaseTraveBordo, d.AltezzaSolaio, d.Copriferro, 15, 10}), "");
        pic5.resize(330, 700);
        pic6.resize(330, 700);
        v.L = r.LunghezzaTraveContrappeso;
        v.AltezzaSolaio = d.AltezzaSolaio;
    }
    void TearDown() override { AzzeraStatoProgramma(); }
    bool linea(const platform::Surface& s, double x1, double y1, double x2, double y2) const {
        for (const auto& op : s.ops())
            if (const auto* l = std::get_if<platform::LineOp>(&op))
                if (std::abs(l->x1 - x1) < 1e-6 && std::abs(l->y1 - y1) < 1e-6 && std::abs(l->x2 - x2) < 1e-6 &&
                    std::abs(l->y2 - y2) < 1e-6)
                    return true;
        return false;
    }
    platform::HeadlessBackend ui;
    DatiSbalzoAng d;
    RisultatiSbalzoAng r;
    StatoArmature& a = Armature;
    TelaioArmatureSbalzoAng t;
    VisteFerriSbalzoAng v;
    platform::Form w{"SbalzoAng"};
    platform::PictureBox pic5{w, "PicArm5"}, pic6{w, "PicArm6"};
};

TEST_F(VisteFerri, BeamOutlineDimensionAndCentreLine) {
    RidisegnaFerriSbalzoAng(pic5, pic6, t, v);
    const double L = v.L, X0 = t.XInizioTrave, Yt = t.YSommitaTrave, s = t.ScalaPicArm6;
    EXPECT_NEAR(s, t.ScaleWidth6 / 330, 1e-12);
    EXPECT_NEAR(X0, t.ScaleWidth6 / 2 - L / 2 - 17.0 / 2, 1e-9);
    EXPECT_TRUE(linea(pic6, X0, -Yt, X0 + L, -Yt));
    EXPECT_TRUE(linea(pic6, X0, -(Yt - 24), X0 + L, -(Yt - 24)));
    // The dimension line: the points 20 above the top line, the line 2 s further up, past both ends.
    bool quota = false;
    for (const auto& op : pic6.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op))
            quota |= std::abs(l->y1 + (Yt + 20 + 2 * s)) < 1e-6 && std::abs(l->y2 - l->y1) < 1e-9 &&
                     std::min(l->x1, l->x2) < X0 && std::max(l->x1, l->x2) > X0 + L;
    EXPECT_TRUE(quota);
    // The centre line: dashes on x = X0 + L/2, the last ending 20 pixels under the bottom line.
    double fondo = -1e300;
    int tratti = 0;
    for (const auto& op : pic6.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op); l && std::abs(l->x1 - (X0 + L / 2)) < 1e-9 &&
                                                                  std::abs(l->x2 - l->x1) < 1e-9 &&
                                                                  l->color == platform::qb_color(7)) {
            ++tratti;
            fondo = std::max(fondo, -std::min(l->y1, l->y2));
        }
    EXPECT_GT(tratti, 10);
    EXPECT_NEAR(fondo, Yt - 24 - 20 * s, 2.0 + 1e-9);
}

TEST_F(VisteFerri, ScrollValueIsTheScrolledTopAndBarsKeepTheirPlaces) {
    for (const double valore : {0.0, 50.0, 100.0}) {
        v.Scorrimento6 = v.Scorrimento5 = valore;
        RidisegnaFerriSbalzoAng(pic5, pic6, t, v);
        EXPECT_NEAR(pic6.scale_top(), valore / 100 * pic6.scale_height(), 1e-9);
        EXPECT_NEAR(pic5.scale_top(), valore / 100 * pic5.scale_height(), 1e-9);
        EXPECT_NEAR(pic6.scale_height(), t.ScaleWidth6 * 700 / 330, 1e-9);
        // Each bar on its own view at its table position: the beam's on PicArm6, the U-bars on PicArm5.
        for (int i = 1; i <= a.NumFerri; ++i) {
            const FerriLongTab& f = a.Ferri;
            const bool trave = rt::trim(f.TipoFerro(i).str()).starts_with("dir_");
            const double x1 = f.XVertice(i, 1), y1 = -f.YVertice(i, 1), x2 = f.XVertice(i, 2), y2 = -f.YVertice(i, 2);
            const bool su6 = linea(pic6, x1, y1, x2, y2) || linea(pic6, x2, y2, x1, y1);
            const bool su5 = linea(pic5, x1, y1, x2, y2) || linea(pic5, x2, y2, x1, y1);
            EXPECT_EQ(su6, trave) << i;
            EXPECT_EQ(su5, !trave) << i;
        }
    }
}

}  // namespace
}  // namespace dunor
