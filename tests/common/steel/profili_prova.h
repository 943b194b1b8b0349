#pragma once
// Catalogue profiles of the tests (dimensions of the rolled sections' tables, cm).
#include <algorithm>
#include <string>

#include "common/records/profilo_acciaio.h"

namespace dunor::acciaio::prova {

inline ProfiloAcciaio Laminato(const char* nome, double h, double b, double tw, double tf, double r, double A,
                               double wply = 0, double wplz = 0) {
    ProfiloAcciaio p;
    ImpostaNomeProfilo(p, nome);
    p.Altezza = static_cast<float>(h);
    p.Base = static_cast<float>(b);
    p.SpessoreAnima = static_cast<float>(tw);
    p.SpessoreAla = static_cast<float>(tf);
    p.RaggioRaccordo = static_cast<float>(r);
    p.AreaProfilo = A;
    p.ModuloPlasticoY = wply;
    p.ModuloPlasticoZ = wplz;
    return p;
}

inline ProfiloAcciaio Ipe300() { return Laminato("IPE", 30, 15, 0.71, 1.07, 1.5, 53.81, 628.4, 125.2); }
inline ProfiloAcciaio Heb200() { return Laminato("HEB", 20, 20, 0.9, 1.5, 1.8, 78.08, 642.5, 305.8); }

// A welded double-T: flanges bs × ts above, bi × ti below, web tw, fillet welds of leg r.
inline ProfiloAcciaio Saldato(double h, double bs, double ts, double bi, double ti, double tw, double r) {
    ProfiloAcciaio p;
    ImpostaNomeProfilo(p, "HSD");
    p.Altezza = static_cast<float>(h);
    p.BaseAlaSup = static_cast<float>(bs);
    p.SpessoreAlaSup = static_cast<float>(ts);
    p.BaseAlaInf = static_cast<float>(bi);
    p.SpessoreAlaInf = static_cast<float>(ti);
    p.SpessoreAnima = static_cast<float>(tw);
    p.RaggioRaccordo = static_cast<float>(r);
    p.Base = static_cast<float>(std::max(bs, bi));
    p.SpessoreAla = static_cast<float>(std::max(ts, ti));
    p.AreaProfilo = bs * ts + bi * ti + (h - ts - ti) * tw + 2 * r * r;
    return p;
}

}  // namespace dunor::acciaio::prova
