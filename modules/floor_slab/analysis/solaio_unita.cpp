// Metres and centimetres of the slab's working copy.
#include "modules/floor_slab/analysis/solaio_unita.h"

namespace dunor {
namespace {

// Divides by 100 (not × 0.01), so that 550 cm is exactly the 5.5 m the user means.
template <class F>
void Scala(SolaioCalcolo& s, F f) {
    for (double* v : {&s.AltezzaSolaio, &s.InterasseTravetti, &s.LarghezzaNervatura,
                      &s.SpessoreSoletta, &s.AltezzaSbalzoSin, &s.AltezzaSbalzoDes})
        *v = f(*v);
    for (double& l : s.LuceCampata) l = f(l);
}

}  // namespace

void TrasformaInMetri(SolaioCalcolo& s) {
    if (s.InMetri) return;
    Scala(s, [](double v) { return v / 100; });
    s.InMetri = true;
}

void TrasformaInCentimetri(SolaioCalcolo& s) {
    if (!s.InMetri) return;
    Scala(s, [](double v) { return v * 100; });
    s.InMetri = false;
}

}  // namespace dunor
