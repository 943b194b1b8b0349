#pragma once
// The steel grades and concrete classes the modules' material lists offer, in list order: one
// table for every module.
#include <array>
#include <cstddef>

namespace dunor {

struct VoceAcciaio {
    const char* testo;  // the list text
    const char* tipo;   // TipoAcciaio
    double sigma_fe;    // allowable steel stress [kg/cm²]
    double Fyk;         // characteristic yield strength [kg/cm²]
};
inline constexpr std::array<VoceAcciaio, 5> kTabellaAcciai = {{
    {"B450C", "B450C", 2600, 4500},
    {"Fe B44k", "FeB44k", 2600, 4300},
    {"Fe B38k", "FeB38k", 2200, 3750},
    {"Fe B32k", "FeB32k", 1600, 3150},
    {"Fe B22k", "FeB22k", 1200, 2150},
}};

// The grades as the windows' steel lists offer them, each with the count of bar diameters
// (NumDiametri) its windows offer: 11 for the current grades (B450C, FeB44k), 13 for the others.
struct VoceAcciaioDiametri {
    const char* testo;  // the list text
    const char* tipo;   // TipoAcciaio
    double sigma_fe;    // allowable steel stress [kg/cm²]
    double Fyk;         // characteristic yield strength [kg/cm²]
    int num_diametri;
};
inline constexpr std::array<VoceAcciaioDiametri, kTabellaAcciai.size()> kTabellaAcciaiDiametri = [] {
    std::array<VoceAcciaioDiametri, kTabellaAcciai.size()> a{};
    for (std::size_t i = 0; i < a.size(); ++i) {
        const VoceAcciaio& v = kTabellaAcciai[i];
        a[i] = {v.testo, v.tipo, v.sigma_fe, v.Fyk, i < 2 ? 11 : 13};
    }
    return a;
}();

struct VoceClasse {
    const char* testo;  // ClasseCls
    double Rck;         // [kg/cm²]
};
inline constexpr std::array<VoceClasse, 16> kTabellaClassi = {{
    {"C8/10", 100},  {"C12/15", 150}, {"C16/20", 200}, {"C20/25", 250}, {"C25/30", 300},  {"C28/35", 350},
    {"C32/40", 400}, {"C35/45", 450}, {"C40/50", 500}, {"C45/55", 550}, {"C50/60", 600},  {"C55/67", 670},
    {"C60/75", 750}, {"C70/85", 850}, {"C80/95", 950}, {"C90/105", 1050},
}};
// From this class on ("C50/60") the main window warns that the materials must be tested first.
inline constexpr int kPrimaClasseDaSperimentare = 10;

// The entry of a grade by Fyk and of a class by Rck; -1 when none matches.
constexpr int VoceAcciaioDaFyk(double Fyk) {
    for (int i = 0; i < static_cast<int>(kTabellaAcciai.size()); ++i)
        if (kTabellaAcciai[i].Fyk == Fyk) return i;
    return -1;
}
constexpr int VoceClasseDaRck(double Rck) {
    for (int i = 0; i < static_cast<int>(kTabellaClassi.size()); ++i)
        if (kTabellaClassi[i].Rck == Rck) return i;
    return -1;
}

}  // namespace dunor
