#include "common/drawing/segmenti_diagramma.h"

#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"

namespace dunor {

void TracciaSegmentiDiagramma(const std::vector<SegmentoDiagramma>& segmenti) {
    auto& d = Disegno;
    for (const SegmentoDiagramma& g : segmenti) {
        if (g.Penna == 1) {
            d.UsaCoordAss = 1;
            d.X1Ass = g.x1, d.Y1Ass = g.y1, d.X2Ass = g.x2, d.Y2Ass = g.y2;
        } else {
            d.UsaCoordAss = 0;
            d.X1 = g.x1, d.Y1 = g.y1, d.X2 = g.x2, d.Y2 = g.y2;
        }
        Linea();
    }
    d.UsaCoordAss = 0;
}

}  // namespace dunor
