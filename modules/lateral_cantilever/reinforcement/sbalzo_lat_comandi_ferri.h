#pragma once
// The quick edit words of the lateral cantilever's bar pictures on the selected bar ("Long_…") or
// stirrup block ("Staf_…"): step a diameter or the spacing within bounds, align the "pie_inf" bar
// to the free end, centre a joist bar on its support or an "inf_sup" bar on the edge-beam face,
// align a block to the cover or to the edge-beam face. Plain tables in, what to refresh out.
#include <string_view>

#include "common/bars/tabelle_ferri.h"

namespace dunor {

// What the words read of the window (cm, mm): the two pictures' origins and the geometry.
struct GeometriaComandiSbalzoLat {
    double OrigineXFeSbalzo = 0;                          // X0, the cantilever's free end
    double OrigineXFeContrappeso = 0, OrigineYFeContrappeso = 0;
    double LungContrappeso = 0, DistFerriContrappeso = 0, BaseContrappeso = 0;
    double BaseTraveBordo = 0, FasciaPiena = 0, LuceSbalzo = 0;
    double Copriferro = 0, Lateriz = 0;
    int FiMax = 30, FiMinPrinc = 6, FiMinStaf = 6;
    double PassoMinStaf = 5;
};

enum class EsitoComandoFerri {
    Ignota,        // not one of these words
    Nessuna,       // no bar or block in use is selected: nothing changed
    Barra,         // the bar's row was refreshed: redraw
    Blocco,        // the block's row was refreshed: redraw and the stirrup view
    BloccoPianta,  // as Blocco, and the plan (the spacing changed)
};

// Runs the word on the selection of `a`. A selection that names no row in use (nothing, a label,
// a row a deletion took away) changes nothing; a step past a bound is undone.
EsitoComandoFerri EseguiComandoFerriSbalzoLat(StatoArmature& a, std::string_view parola,
                                              const GeometriaComandiSbalzoLat& g);

}  // namespace dunor
