#include "trave_rov_dati.h"

namespace dunor {

void DimensionaTraveRov(DatiTraveRov& d, int num_campate) {
    d.NumCampate = num_campate;
    const auto campate = static_cast<std::size_t>(num_campate + 2);
    const auto appoggi = static_cast<std::size_t>(num_campate + 2);
    for (auto* v : {&d.LuceCampata, &d.PesoProprio, &d.BaseAnima, &d.BaseMaggiore, &d.AltezzaAla,
                    &d.AltezzaTotale})
        v->assign(campate, 0.0);
    d.CodiceCarico.assign(campate, 0);
    d.NomeAppoggio.assign(appoggi, std::string{});
    for (auto* v : {&d.LarghezzaAppoggio, &d.CaricoG1Pilastro, &d.CaricoG2Pilastro,
                    &d.CaricoQPilastro, &d.MomentoPilastro})
        v->assign(appoggi, 0.0);
}

}  // namespace dunor
