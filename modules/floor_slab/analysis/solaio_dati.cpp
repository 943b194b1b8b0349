#include "modules/floor_slab/analysis/solaio_dati.h"

namespace dunor {

void DimensionaSolaio(DatiSolaio& d, int num_campate) {
    const auto n = static_cast<std::size_t>(num_campate < 0 ? 2 : num_campate + 2);
    d.NumCampate = num_campate;
    for (auto* v : {&d.LuceCampata, &d.CaricoG1, &d.CaricoG2, &d.CaricoQ, &d.BaseAppoggio,
                    &d.AltezzaAppoggio})
        v->assign(n, 0.0);
    d.NomeAppoggio.assign(n, std::string());
}

}  // namespace dunor
