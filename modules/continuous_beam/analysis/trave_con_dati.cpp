#include "modules/continuous_beam/analysis/trave_con_dati.h"

#include <algorithm>

namespace dunor {

namespace {

template <class T>
void righe(std::vector<std::vector<T>>& a, int campate, int righe_max) {
    a.resize(campate);
    for (auto& r : a) r.resize(righe_max + 1);
}

int massimo(const std::vector<int>& v) {
    int m = 0;
    for (int x : v) m = std::max(m, x);
    return m;
}

}  // namespace

void DimensionaTrave(DatiTrave& d, int num_campate) {
    DatiTrave vuoto;
    const auto n = static_cast<std::size_t>(num_campate + 2);
    d.NumCampate = num_campate;
    for (auto* v : {&d.LuceCampata, &d.CaricoG1, &d.CaricoG2, &d.BaseAnima, &d.BaseMaggiore,
                    &d.AltezzaAla, &d.AltezzaTotale, &d.LarghezzaAppoggio})
        v->assign(n, 0.0);
    for (auto* v : {&d.NumCarDistr, &d.NumForzeConc, &d.NumCoppie}) v->assign(n, 0);
    d.NomeAppoggio.assign(n, std::string());
    for (auto* a : {&d.CarDistrIniziale, &d.CarDistrFinale, &d.CarDistrDistanza,
                    &d.CarDistrAmpiezza, &d.ForzaConc, &d.ForzaDistanza, &d.CoppiaConc,
                    &d.CoppiaDistanza})
        a->assign(n, std::vector<double>(1, 0.0));
    for (auto* a : {&d.CarDistrCodice, &d.ForzaCodice, &d.CoppiaCodice})
        a->assign(n, std::vector<int>(1, 0));
    for (auto* a : {&d.CarDistrFavorevole, &d.ForzaFavorevole, &d.CoppiaFavorevole})
        a->assign(n, std::vector<std::string>(1));
}

void DimensionaCarichi(DatiTrave& d) {
    const int n = static_cast<int>(d.LuceCampata.size());
    const int nd = massimo(d.NumCarDistr), nf = massimo(d.NumForzeConc), nc = massimo(d.NumCoppie);
    righe(d.CarDistrIniziale, n, nd);
    righe(d.CarDistrFinale, n, nd);
    righe(d.CarDistrDistanza, n, nd);
    righe(d.CarDistrAmpiezza, n, nd);
    righe(d.CarDistrCodice, n, nd);
    righe(d.CarDistrFavorevole, n, nd);
    righe(d.ForzaConc, n, nf);
    righe(d.ForzaDistanza, n, nf);
    righe(d.ForzaCodice, n, nf);
    righe(d.ForzaFavorevole, n, nf);
    righe(d.CoppiaConc, n, nc);
    righe(d.CoppiaDistanza, n, nc);
    righe(d.CoppiaCodice, n, nc);
    righe(d.CoppiaFavorevole, n, nc);
}

}  // namespace dunor
