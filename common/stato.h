#pragma once
// The program-wide state: the one shared memory through which windows that never call each
// other pass values (the options dialog fills the options the open module reads, a dialog leaves
// its result in an exchange area for its caller, a section check leaves its results for the
// module that called it).
//
// It is kept in groups, one struct per group, each in its own header common/stato_<gruppo>.h
// (or beside the routines that own it), with the system's Italian names as members and their
// starting values as default member initialisers. Each group has one global instance:
//
//     struct StatoMateriali { double Rck = 0; double GammaC = 1.5; ... };
//     inline StatoMateriali Materiali;
//     inline const bool registrato_Materiali = registra_azzeramento([] { Materiali = {}; });
//
// and code reads `Materiali.Rck`. One thread only: no locking.
#include <functional>
#include <vector>

namespace dunor {

// Every group registers how it goes back to its starting values; tests call
// AzzeraStatoProgramma() to start from a program that has just been started.
inline std::vector<std::function<void()>>& azzeramenti_registrati() {
    static std::vector<std::function<void()>> v;
    return v;
}

inline bool registra_azzeramento(std::function<void()> f) {
    azzeramenti_registrati().push_back(std::move(f));
    return true;
}

inline void AzzeraStatoProgramma() {
    for (auto& f : azzeramenti_registrati()) f();
}

}  // namespace dunor
