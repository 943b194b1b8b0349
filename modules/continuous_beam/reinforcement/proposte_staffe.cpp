#include "modules/continuous_beam/reinforcement/proposte_staffe.h"

#include <cmath>
#include <cstddef>

#include "modules/continuous_beam/reinforcement/aggiorna_valori.h"
#include "modules/continuous_beam/reinforcement/leggi_ferro.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

int Conta(double lunghezza, double passo) { return NumeroStaffe(lunghezza, passo); }
double Resto(double lunghezza, double passo) {
    return passo > 0 ? lunghezza - passo * (Conta(lunghezza, passo) - 1) : lunghezza;
}

}  // namespace

double LiberoSinistro(const TraveArmature& t, int c) {
    return c == 0 ? t.Copriferro : t.B[static_cast<std::size_t>(c)] / 2;
}

double LiberoDestro(const TraveArmature& t, int c) {
    return c == t.n + 1 ? t.Copriferro : t.B[static_cast<std::size_t>(c + 1)] / 2;
}

std::vector<BloccoProposto> PropostaStaffe(std::string_view richiesta, const TraveArmature& t, int c) {
    const double L = t.L[static_cast<std::size_t>(c)], a = LiberoSinistro(t, c), b = LiberoDestro(t, c);
    std::vector<BloccoProposto> v;
    if (richiesta == "uniforme")
        v = {{"unico", a, L - b, 20}};
    else if (richiesta == "sin_centro")
        v = {{"sinistra", a, L / 4, 15}, {"centro", L / 4, L - b, 20}};
    else if (richiesta == "centro_des")
        v = {{"centro", a, 3 * L / 4, 20}, {"destra", 3 * L / 4, L - b, 15}};
    else if (richiesta == "sin_des")
        v = {{"sinistra", a, L / 4, 15}, {"centro", L / 4, 3 * L / 4, 20}, {"destra", 3 * L / 4, L - b, 15}};
    PrimeStaffe(richiesta, v);
    return v;
}

void PrimeStaffe(std::string_view richiesta, std::vector<BloccoProposto>& v) {
    const auto len = [&](std::size_t k) { return v[k].fine - v[k].inizio; };
    if (richiesta == "uniforme" && v.size() == 1) {
        v[0].prima = Resto(len(0), v[0].passo) / 2;
    } else if (richiesta == "sin_centro" && v.size() == 2) {
        v[0].prima = 0;
        v[1].prima = Resto(len(1), v[1].passo);
    } else if (richiesta == "centro_des" && v.size() == 2) {
        v[0].prima = 0;
        v[1].prima = Resto(len(1), v[1].passo);
    } else if (richiesta == "sin_des" && v.size() == 3) {
        const double r1 = Resto(len(0), v[0].passo), r3 = Resto(len(2), v[2].passo);
        const double s = v[1].passo;
        const int n = s > 0 ? static_cast<int>(rt::fix(len(1) / s)) : 1;
        v[0].prima = 0;
        v[2].prima = r3;
        v[1].prima = ((len(1) + r1 + r3) - (s > 0 ? s : 0) * (n - 1)) / 2 - r1;
    }
}

bool InserisciProposta(StatoArmature& a, EditorTrave& e, const TraveArmature& t,
                       const std::vector<BloccoProposto>& blocchi, int campata) {
    if (a.NumStaffe + static_cast<int>(blocchi.size()) > a.Staffe.Capacita()) return false;
    for (const auto& b : blocchi) {
        const int j = ++a.NumStaffe;
        e.CampataCorrente = campata;
        LeggiFerro(a, e, t, b.tipo, b.inizio, b.fine);
        a.Staffe.PasBloc(j) = b.passo;
        a.Staffe.DistPrimaStaffa(j) = b.prima;
        AggiornaValori(a, t, b.tipo, j);
    }
    return true;
}

}  // namespace dunor
