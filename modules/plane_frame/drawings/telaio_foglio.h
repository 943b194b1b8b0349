#pragma once
// What every piece of the frame's construction sheet reads: the run, its frame in cm, its steel
// (the lengths and weights the labels write), the columns' names, the layout's options.
#include <string>
#include <vector>

#include "modules/plane_frame/analysis/telaio_computo.h"

namespace dunor {

struct FoglioTelaio {
    const RisultatiTelaio* r = nullptr;
    GeometriaTelaioCm g;
    ComputoTelaio Computo;
    std::vector<std::string> Nomi;  // [line]
    ParametriComputoTelaio Ferri;   // cover, lap, end bends
    double AltTitolo = 3, AltTesto = 2.5, AltQuote = 2;
    std::string Unita = "kg";       // of the moment scale: "kg" or "daN"
    char Separatore = ',';          // of the level marks

    const ProgettoTelaio& p() const { return r->Progetto; }
    double B(int i, int n) const { return g.BaseRitto[ix(i)][ix(n)]; }
    double H(int i, int n) const { return g.AltezzaRitto[ix(i)][ix(n)]; }
    double Bt(int i, int b) const { return g.BaseTrave[ix(i)][ix(b)]; }
    double Ht(int i, int b) const { return g.AltezzaTrave[ix(i)][ix(b)]; }
    double L(int b) const { return g.LuceTrave[ix(b)]; }
    double Hp(int i) const { return g.LuceRitto[ix(i)]; }
    static std::string cella(const TabellaTesti& t, int i, int j) {
        return ix(i) < t.size() && ix(j) < t[ix(i)].size() ? t[ix(i)][ix(j)] : std::string{};
    }
    static double valore(const TabellaCalcolo& t, int i, int j) {
        return ix(i) < t.size() && ix(j) < t[ix(i)].size() ? t[ix(i)][ix(j)] : 0;
    }
    static std::size_t ix(int i) { return static_cast<std::size_t>(i); }
};

// The sheet's input from a run that succeeded.
FoglioTelaio FoglioDaRisultati(const RisultatiTelaio& r, const std::vector<std::string>& nomi,
                               const ParametriComputoTelaio& ferri);

}  // namespace dunor
