#include "modules/sections/analysis/tabella_kmod.h"

#include <cmath>
#include <cstdlib>

namespace dunor::sez {

namespace {

std::optional<double> Numero(std::string t) {
    while (!t.empty() && t.front() == ' ') t.erase(t.begin());
    while (!t.empty() && t.back() == ' ') t.pop_back();
    if (t.empty()) return std::nullopt;
    for (char& c : t)
        if (c == ',') c = '.';
    char* fine = nullptr;
    const double v = std::strtod(t.c_str(), &fine);
    if (fine == t.c_str() || *fine != '\0' || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

std::optional<double> KmodTabella(int riga, int classe) {
    if (riga < 0 || riga >= static_cast<int>(kTabellaKmod.size()) || classe < 1 || classe > 3) return std::nullopt;
    return Numero(std::string(kTabellaKmod[riga].Valori[classe - 1]));
}

SceltaKmod ConfermaKmod(int riga, int classe, const std::string& testo, double prima) {
    SceltaKmod s;
    const auto v = Numero(testo);
    s.Kmod = v ? *v : prima;
    if (riga >= 0 && riga < static_cast<int>(kTabellaKmod.size())) s.ClasseDurataCarico = kTabellaKmod[riga].Classe;
    if (classe >= 1 && classe <= 3) s.ClasseServizio = classe;
    return s;
}

double LeggiKmod(const std::string& testo, double prima) {
    if (testo.empty()) return 0;
    const auto v = Numero(testo);
    return v ? *v : prima;
}

}  // namespace dunor::sez
