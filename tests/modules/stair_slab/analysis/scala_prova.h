#pragma once
// The stair of the shipped defaults as a record: landings 120 and 120, flight 300 rising 170 in
// 10 steps, width 120, beams 30 x 40, slab 16, cover 2.5, blocks 40 on a top slab of 4.
#include <string>

#include "modules/stair_slab/analysis/scala_dati.h"
#include "modules/stair_slab/analysis/scala_input.h"

namespace dunor::testing {

inline DatiScala ScalaTipo() {
    DatiScala d;
    const char* testi[kNumCampiScala] = {"300", "97,5", "6", "18,28", "20,1", "2600", "141,10", "300", "120", "120",
                                         "0", "0", "120", "30", "40", "30", "40", "170", "10", "17,00", "30,00",
                                         "2,5", "16", "4", "40", "13,33", "53,33", "672,3", "400,0", "400", "0",
                                         "0", "0", "0", "0", "0", "0", "0", "2,98", "11,94", "4500", "3913,04",
                                         "15", "185,7", "147,0", "0", "0"};
    for (int i = 0; i < kNumCampiScala; ++i) d.TestoDati[i] = testi[i];
    ConvertiDati(d);
    GeoLuce(d);
    return d;
}

}  // namespace dunor::testing
