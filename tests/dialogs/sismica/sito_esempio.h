#pragma once
// The worked site of the tests: 13.400 E, 42.350 N, soil C, T1, SLV, VN 50, class II (TR 475
// years), and its figures as computed by hand from the code's formulas.
#include "dialogs/sismica/spettri.h"
#include "tests/dialogs/sismica/ntc_2018.h"

namespace dunor::esempio {

inline constexpr double kAg = 2.6075, kF0 = 2.36, kTc = 0.35;  // at 475 years

inline constexpr double kPeriodi[] = {0, 0.1, 0.3, 0.6, 1.2, 2.7, 4.0};
inline constexpr const char* kSe[] = {"0.34700", "0.61945", "0.81893", "0.70927",
                                      "0.35463", "0.15429", "0.07030"};

inline void ControllaAmplificazione(const AmplificazioneSito& a) {
    ntc::vicino("1.3308", a.Ss, "Ss");
    ntc::vicino("1.4847", a.Cc, "Cc");
    ntc::vicino("0.1732", a.TB, "TB");
    ntc::vicino("0.5197", a.TC, "TC");
    ntc::vicino("2.6430", a.TD, "TD");
    ntc::vicino("3.4700", a.Amax, "Amax");
}

}  // namespace dunor::esempio
