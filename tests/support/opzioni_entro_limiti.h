#pragma once
// The stored module options of a test whose window keeps no options block of its own, within
// the bounds of common/util/limiti_opzioni.h, as the settings' blocks of the modules hold them,
// so that the options dialog's OK takes a page as it opens.
#include "common/stato_metodo.h"
#include "common/stato_opzioni.h"

namespace dunor::testing {

inline void OpzioniEntroLimiti() {
    StatoOpzioniModulo& o = OpzioniModulo;
    o.OpzFiMinPrinc = o.OpzFiMinPar = o.OpzFiMinRipart = o.OpzFiMinStaf = o.OpzFiLegatura = 8;
    o.OpzPassoMinStaf = 10;
    o.OpzNumSez = 10;
    o.OpzTipoEstremi = 1;
    o.OpzLateriz = 25;
    o.OpzAncorDiritto = 40;
    o.OpzAltTitolo = 5;
    o.OpzAltTesto = 3;
    o.OpzAltQuote = 2.5;
    Metodo.TipoCaricoFiniture = 1;
}

}  // namespace dunor::testing
