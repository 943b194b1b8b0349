#include "common/drawing/disegna_inviluppo.h"

#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"

namespace dunor {

void DisegnaInviluppo(const std::vector<SegmentoInviluppo>& segmenti, platform::Surface* superficie,
                      bool esecutivo) {
    Disegno.ColoreDis = 3;
    for (const SegmentoInviluppo& g : segmenti) {
        if (esecutivo) {
            if (g.Superiore) {
                Disegno.UsaCoordAss = 0;
                Disegno.X1 = g.x1, Disegno.Y1 = g.y1, Disegno.X2 = g.x2, Disegno.Y2 = g.y2;
            } else {
                Disegno.UsaCoordAss = 1;
                Disegno.X1Ass = g.x1, Disegno.Y1Ass = g.y1, Disegno.X2Ass = g.x2, Disegno.Y2Ass = g.y2;
            }
            Linea();
        } else if (superficie) {
            superficie->line(g.x1, -g.y1, g.x2, -g.y2, platform::qb_color(3));
        }
    }
    Disegno.UsaCoordAss = 0;
}

}  // namespace dunor
