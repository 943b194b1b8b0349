#pragma once
// The double click on a rim-beam bar view (upper 5, left 6, lower 7, right 8), as a plain
// function over the bar and stirrup tables: a vertex under the cursor is armed for the next drag
// and marked with filled squares; away from every vertex the picked bar or block gets its edit
// word. Only the view's own bars and its own stirrup block are searched (the four views' frames
// overlap), and the armed vertex is kept with its item, so that a drag reshapes that item alone.
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/slab_opening/analysis/foro_dati.h"  // PuntoForo
#include "modules/slab_opening/reinforcement/foro_file_armatura.h"
#include "modules/slab_opening/reinforcement/foro_selezione.h"

namespace dunor {

struct EsitoDoppioClickForo {
    // The vertex number of the last hit (0 none) and its item: "Long" and the bar row, or "Staf"
    // and the block.
    int VerticeSelezionato = 0;
    std::string TipoArmato;
    int RigaArmata = 0;
    // The points to mark with filled squares, in the order they are found.
    std::vector<PuntoForo> Quadrati;
    // "Long_Modifica", "Staf_Modifica" or "" (a vertex hit, or nothing picked).
    std::string Comando;
};

// The double click on view `vista` with the cursor (xc, yc) in drawing units (Y upwards) and
// the hit half-width `toll` (drawing units): the view's bar rows (RigheVistaForoDi, whatever the
// material), then every stirrup block (all views share them), each vertex within the box around
// the cursor, bounds included.
EsitoDoppioClickForo DoppioClickForo(const StatoArmature& a, int vista, const ConteggiFerriForo& c, double xc,
                                     double yc, double toll);

}  // namespace dunor
