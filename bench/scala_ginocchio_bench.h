#pragma once
// The knee-beam stair the stair's benches share: the shipped stair's box texts, and a run's bars
// laid out by the editor's layout, grown to 30 bars and 20 blocks of ties by copying.
#include <cstddef>
#include <string_view>

#include "modules/stair_knee_beam/analysis/scalag_analisi.h"
#include "modules/stair_knee_beam/analysis/scalag_input.h"
#include "modules/stair_knee_beam/reinforcement/scalag_predisposizione.h"

namespace dunor::bench {

// The texts with the decimal comma: the caller sets the separator before reading them.
inline void TestiScalaGinocchio(DatiScalaG& d) {
    const char* testi[kNumCampiScalaG] = {
        "300", "97,5", "6", "18,28", "20,1", "2600", "141,10", "300", "120", "120", "100", "80", "120", "20", "30",
        "30", "170", "16", "10", "17,00", "30,00", "3", "20,00", "-24,32", "4", "40", "10,00", "50,00", "30", "50",
        "30", "40", "30", "40", "672,3", "500,0", "400", "0", "0", "1000", "200", "500", "300", "0", "0", "0", "0",
        "375", "1025", "520", "1238", "480", "1025", "520", "2,98", "11,94", "4500", "3913,04", "15", "0", "0,0",
        "0,0", "0", "0", "0"};
    for (int i = 0; i < kNumCampiScalaG; ++i) d.TXT_Dati[static_cast<std::size_t>(i)] = testi[i];
}

inline void FerriScalaGinocchio(const RisultatiScalaG& r, const DatiScalaG& d, StatoArmature& a, EditorSG& e,
                                TelaioArmaturaSG& t) {
    OpzioniFerriSG of;
    t = TelaioArmaturaSGDa(r, d, of);
    t.AltezzaTestoPx = 13;
    t.LarghezzaTestoPx = [](std::string_view s) { return 6.0 * static_cast<double>(s.size()); };
    PreparaTabelleSG(a, e);
    PredisposizioneFerriSG(a, e, t, ProgettoFerriSGDa(r.Progetto));
    for (int i = 1; a.NumFerri < 30; ++i) ++a.NumFerri, a.Ferri.CopiaRiga(i, a.NumFerri);
    for (int j = 1; a.NumStaffe < 20; ++j) ++a.NumStaffe, a.Staffe.CopiaRiga(j, a.NumStaffe);
}

}  // namespace dunor::bench
