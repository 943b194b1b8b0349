#pragma once
// The corner cantilever the run tests share: the defaults of the window (span 150, cantilever
// 20, edge beams 30, column 30, floor 24, cover 2.5, G1 350, G2 150, Q 400, C25/30, B450C) as
// box texts, the design constants of its materials and the module options of "Dunor.cfg".
#include <string>

#include "common/materials/materiali.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_calcolo.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_dati.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_input.h"
#include "runtime/format.h"

namespace dunor::prova {

inline DatiSbalzoAng Angolo(int metodo = 0) {
    DatiSbalzoAng d;
    const char* testi[kNumCampiSbalzoAng] = {"300", "97.5", "2600", "6", "18.28", "20.1", "15", "150", "20",
                                             "30",  "50",   "30",   "30", "24",   "4",     "10",  "50", "2.5",
                                             "20",  "350",  "400",  "141.10", "2.98", "11.94", "4500", "3913.04",
                                             "150"};
    for (int i = 0; i < kNumCampiSbalzoAng; ++i) d.TestoDati[static_cast<std::size_t>(i)] = testi[i];
    d.MetodoCalcolo = metodo;
    AcquisisciParametriSbalzoAng(d);
    d.TipoAcciaio = "B450C";
    return d;
}

// One box set to v, its text and value together.
inline void Imposta(DatiSbalzoAng& d, int casella, double v) {
    d.TestoDati[static_cast<std::size_t>(casella)] = rt::format_number(v, "0.########");
    AcquisisciParametriSbalzoAng(d);
}

inline MaterialiCalcolo Materiali(const DatiSbalzoAng& d) {
    DatiMateriali base;
    base.TipoAcciaio = "B450C";
    return CalcolaMateriali(ValoriMaterialiModulo(d, base));
}

inline OpzioniSbalzoAng Opzioni() {
    OpzioniSbalzoAng o;
    o.FiMinPrinc = 12;
    o.FiMinRipart = 8;
    o.FiMinStaf = 8;
    o.PassoMinStaf = 10;
    o.AncorUncino = 10;
    o.Lateriz = 40;
    o.Psi1 = 0.5;
    o.Psi2 = 0.3;
    return o;
}

}  // namespace dunor::prova
