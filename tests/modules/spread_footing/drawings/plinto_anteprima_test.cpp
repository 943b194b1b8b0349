// The footing's sketch: the quantity each box marks, the loads marked only when not 0, and the
// sketch within its picture whichever side the column is offset to.
#include <gtest/gtest.h>

#include <variant>

#include "common/plinto/drawings/plinto_anteprima.h"

namespace dunor {
namespace {

DatiPlinto Plinto250() {
    DatiPlinto d;
    d.LarghezzaPlinto = 250;
    d.ProfonditaPlinto = 220;
    d.AltezzaPlinto = 60;
    d.AltezzaRisega = 30;
    d.LarghezzaPilastro = 40;
    d.ProfonditaPilastro = 50;
    d.CordoloReggiCassero = 10;
    d.AltezzaMagrone = 10;
    d.SporgenzaMagrone = 15;
    d.Copriferro = 4;
    d.EccentricitaX = 60;
    d.EccentricitaY = 20;
    d.ForzaVertG1 = 50000;
    d.MomentoXQ = -300;
    return d;
}

// Each dimension box marks its own segment, measured from the sketch's levels and axes.
TEST(AnteprimaPlinto, SegmentoDiOgniCasella) {
    const DatiPlinto d = Plinto250();
    const auto m0 = MisuraAnteprimaPlinto(d);
    const double sx = m0.Xf - 125, sotto = m0.Ybot - 10 - 10;
    struct Caso {
        int casella;
        SegmentoAnteprima atteso;
    } casi[] = {
        {kPlAltezzaPlinto, {sx - 10, m0.Ytop, sx - 10, m0.Ybot}},
        {kPlAltezzaRisega, {sx - 10, m0.Ybot, sx - 10, m0.Ybot + 30}},
        {kPlProfonditaPlinto, {sx - 10, m0.Yf + 110, sx - 10, m0.Yf - 110}},
        {kPlLarghezzaPlinto, {sx, sotto, sx + 250, sotto}},
        {kPlCopriferro, {sx, m0.Ybot + 4, sx + 4, m0.Ybot + 4}},
        {kPlAltezzaMagrone, {sx - 15 - 10, m0.Ybot, sx - 25, m0.Ybot - 10}},
        {kPlSporgenzaMagrone, {sx - 15, sotto, sx, sotto}},
        {kPlEccentricitaX, {m0.Xc, sotto, m0.Xf, sotto}},
        {kPlEccentricitaY, {sx - 25, m0.Yc, sx - 25, m0.Yf}},
        {kPlLarghezzaPilastro, {m0.XR, m0.Yc + 25, m0.XL, m0.Yc + 25}},
    };
    for (const Caso& c : casi) {
        const auto m = MisuraAnteprimaPlinto(d, c.casella);
        ASSERT_EQ(m.evidenziati.size(), 1u) << c.casella;
        EXPECT_EQ(m.evidenziati[0], c.atteso) << c.casella;
        EXPECT_TRUE(m.carico_evidenziato.empty());
    }
    EXPECT_DOUBLE_EQ(m0.Xc - m0.Xf, 60) << "offset to \"Destra\"";
    EXPECT_DOUBLE_EQ(m0.Yc - m0.Yf, -20) << "offset to \"Basso\"";
    EXPECT_DOUBLE_EQ(m0.Ytop - m0.Ystep, 30);
    struct Carico {
        int casella;
        const char* simbolo;
    } carichi[] = {{kPlForzaVertQ, "Fv"}, {kPlMomentoXG1, "Mx"}, {kPlForzaOrizXG1, ""}, {kPlMomentoYQ, ""},
                   {kPlRck, ""}};
    for (const Carico& c : carichi) EXPECT_EQ(MisuraAnteprimaPlinto(d, c.casella).carico_evidenziato, c.simbolo) << c.casella;
}

// Drawn on a surface: every line within the square picture for either offset side and the
// largest offset of a wide, shallow footing (shifting the footing by the offset, as the sketch
// once did, put its edge beyond the picture); the marked dimension in light red, two pixels wide.
TEST(AnteprimaPlinto, DentroIlQuadroEEvidenziatoInRosso) {
    for (int sinistra : {0, 1}) {
        DatiPlinto d = Plinto250();
        d.EccSinistra = sinistra;
        d.EccAlto = sinistra;
        d.LarghezzaPlinto = 400;
        d.ProfonditaPlinto = 100;
        d.EccentricitaX = 180;
        d.EccentricitaY = 25;
        platform::Surface pic(400, 400);
        const auto m = DisegnaAnteprimaPlinto(pic, d, kPlLarghezzaPlinto);
        int rosse = 0;
        for (const platform::DrawOp& op : pic.ops()) {
            const auto* l = std::get_if<platform::LineOp>(&op);
            if (!l) continue;
            for (double v : {l->x1, l->x2, l->y1, l->y2}) {
                EXPECT_GE(v, -1e-9) << sinistra;
                EXPECT_LE(v, m.lato + 1e-9) << sinistra;
            }
            if (l->color == platform::qb_color(12)) {
                ++rosse;
                EXPECT_EQ(l->state.draw_width, 2);
                EXPECT_DOUBLE_EQ(l->x2 - l->x1, 400);
            }
        }
        EXPECT_EQ(rosse, 1) << sinistra;
    }
}

}  // namespace
}  // namespace dunor
