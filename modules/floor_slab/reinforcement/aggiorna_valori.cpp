#include "modules/floor_slab/reinforcement/aggiorna_valori.h"

#include <cmath>

#include "common/bars/lunghezza_ferro.h"
#include "modules/floor_slab/reinforcement/leggi_ferro.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

double Poligonale(const FerriLongTab& f, int i) {
    double l = 0;
    for (int v = 2; v <= f.NumVertici(i); ++v)
        l += std::hypot(f.XVertice(i, v) - f.XVertice(i, v - 1), f.YVertice(i, v) - f.YVertice(i, v - 1));
    return l;
}

}  // namespace

double LunghezzaTotaleFerro(const FerriLongTab& f, int i) {
    return Poligonale(f, i) + f.LancSin(i) + f.LancDes(i) + EstensioneSin(f.EstremoSin(i), f.DeltaXSin(i), f.DeltaYSin(i)) +
           EstensioneDes(f.EstremoDes(i), f.DeltaXDes(i), f.DeltaYDes(i));
}

void AggiornaValori(StatoArmature& a, EditorSolaio& e, std::string_view tipo, int i) {
    if (!TipoFerroSolaio(tipo)) return;
    rt::run_trapped("01-AV", [&](int& cl) {
        auto& f = a.Ferri;
        cl = 1;
        f.LunghezzaFerro(i) = Poligonale(f, i);
        cl = 2;
        e.LunghezzaFerro = LunghezzaTotaleFerro(f, i);
        cl = 3;
        f.TestoFerro(i) = TestoFerroLunghezza(f.NumFerriGruppo(i), f.Diametro(i), e.LunghezzaFerro);
    });
}

}  // namespace dunor
