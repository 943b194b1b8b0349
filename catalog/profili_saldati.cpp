// The doubly symmetric welded I families (ISE, HSA, HSE, HSH, HSL, HSU): the weld leg a between
// web and flanges is kept as the root radius and enters the constants as a fillet would.
#include "catalog/catalogo_profili.h"

namespace dunor {

void RiempiSaldato(ProfiloAcciaio& p, const RigaProfilo& r) {
    p.Altezza = r.Altezza;
    p.Base = r.Base;
    p.SpessoreAnima = r.SpessoreAnima;
    p.SpessoreAla = r.SpessoreAla;
    p.RaggioRaccordo = r.Raggio;
    const CostantiProfilo c = CostantiProfiloI(p.Altezza, p.Base, p.SpessoreAnima, p.SpessoreAla, p.RaggioRaccordo);
    p.AreaProfilo = c.Area;
    p.ModuloPlasticoY = c.ModuloPlasticoY;
    p.ModuloPlasticoZ = c.ModuloPlasticoZ;
    p.CostanteTorsione = c.CostanteTorsione;
    p.CostanteIngobbamento = c.CostanteIngobbamento;
}

}  // namespace dunor
