// The drawings a check leaves beside the section, drawn from their records on the view given:
// the neutral axis dash-dot-dot and the diagram solid on that view, the rest of the diagram only
// with "Diagramma delle tensioni", and the section's colours, line type and draw style back
// afterwards (the next primitives of the redraw are the section's).
#include "modules/sections/drawing/disegni_verifica.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "common/drawing/stato_disegno.h"
#include "common/stato.h"
#include "platform/draw/surface.h"

namespace dunor::sez {
namespace {

std::vector<platform::LineOp> Linee(const platform::Surface& v, int colore) {
    std::vector<platform::LineOp> r;
    for (const auto& op : v.ops())
        if (const auto* l = std::get_if<platform::LineOp>(&op); l && l->color == platform::qb_color(colore))
            r.push_back(*l);
    return r;
}

TEST(DisegniVerifica, AsseTrattoPuntoPuntoDiagrammaContinuoEStatoRestituito) {
    DiagrammaSezione g;
    TrattoDiagramma asse;
    asse.x1 = -20, asse.y1 = 5, asse.x2 = 40, asse.y2 = 5;
    asse.Colore = 12;
    asse.ColoreDXF = "     3";
    asse.TipoLineaDXF = "ACAD_ISO12W100";
    asse.stile = StileTratto::TrattoPuntoPunto;
    g.asse.push_back(asse);
    TrattoDiagramma base;
    base.x1 = 20, base.y1 = -25, base.x2 = 20, base.y2 = 25;
    g.tratti = {base, base};
    g.tratti[1].x2 = 30;
    for (const bool con_diagramma : {false, true}) {
        AzzeraStatoProgramma();
        platform::Surface vista{640, 640};
        vista.scale(-64, -64, 64, 64);
        Disegno.TipoLineaDXF = "qualsiasi";
        DisegnaDiagrammaSezione(vista, g, con_diagramma);
        EXPECT_EQ(Disegno.PicDisegno, &vista);
        const auto assi = Linee(vista, 12);
        ASSERT_EQ(assi.size(), 1u) << con_diagramma;
        EXPECT_EQ(assi[0].state.draw_style, platform::DrawStyle::DashDotDot);
        EXPECT_DOUBLE_EQ(assi[0].y1, -5);  // view y is −y
        const auto tratti = Linee(vista, 5);
        ASSERT_EQ(tratti.size(), con_diagramma ? 2u : 0u);
        for (const auto& t : tratti) EXPECT_EQ(t.state.draw_style, platform::DrawStyle::Solid);
        EXPECT_EQ(vista.draw_style(), platform::DrawStyle::Solid);
        EXPECT_EQ(Disegno.ColoreDis, 12);
        EXPECT_EQ(Disegno.ColoreDXF, "     3");
        EXPECT_EQ(Disegno.TipoLineaDXF, "");
    }
}

}  // namespace
}  // namespace dunor::sez
