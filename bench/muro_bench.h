#pragma once
// The retaining wall the wall's run and report benches share: the example cantilever wall with
// water, a spur and both shelves.
#include "common/materials/materiali.h"
#include "modules/retaining_wall/analysis/muro_dati.h"
#include "modules/retaining_wall/analysis/muro_esempio.h"

namespace dunor::bench {

inline DatiMuro MuroMensolaCompleto(int metodo) {
    DatiMuro d = DatiDemo("Muro a mensola");
    d.MetodoCalcolo = d.Normativa = metodo;
    d.Falda = 1;
    d.Sperone = 1;
    // The spur carries the wall's whole sliding force as a cantilever: 80 cm at its root take its
    // shear on the concrete, where 40 cm (the run's own design refuses them by name) do not.
    d.LunghezzaSperone = 50;
    d.SpessoreSperoneIncastro = 80;
    d.SpessoreSperoneEstremita = 60;
    d.PosizioneSperone = 200;
    d.MensolaAereaIn = 1;
    d.PosizioneMensolaAerea = 200;
    d.LunghezzaMensolaAerea = 100;
    d.SpessoreMensolaAereaIncastro = 30;
    d.SpessoreMensolaAereaEstremita = 20;
    d.MensolaAereaEs = 1;
    d.PosizioneMensolaEs = 0;
    d.LunghezzaMensolaEs = 80;
    d.SpessoreMensolaEsIncastro = 25;
    d.SpessoreMensolaEsEstremita = 15;
    return d;
}

// The materials of the wall's own boxes, as the run bench takes them.
inline MaterialiCalcolo MaterialiMuroCompleto(const DatiMuro& d) {
    DatiMateriali m;
    m.Rck = d.Rck;
    m.Fyk = d.Fyk;
    m.Copriferro = d.Copriferro;
    m.CoeffOmog = d.CoeffOmog;
    m.SigmaCAmm = d.SigmaCAmm;
    m.SigmaFeAmm = d.SigmaFeAmm;
    m.TauC0 = d.TauC0;
    m.TauC1 = d.TauC1;
    return CalcolaMateriali(m);
}

}  // namespace dunor::bench
