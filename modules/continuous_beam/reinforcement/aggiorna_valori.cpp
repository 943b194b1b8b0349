#include "modules/continuous_beam/reinforcement/aggiorna_valori.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "common/log.h"
#include "modules/continuous_beam/reinforcement/leggi_ferro.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::string trim(std::string_view s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    const auto b = s.find_last_not_of(' ');
    return std::string(s.substr(a, b - a + 1));
}

void Ferro(StatoArmature& a, const std::string& k, int i, double* lunghezza) {
    auto& f = a.Ferri;
    double LP = 0, T = 0;
    if (k == "dir_par") {
        LP = f.XVertice(i, 2) - f.XVertice(i, 1);
        T = LP + f.LancSin(i) + f.LancDes(i) + f.DeltaYSin(i) + f.DeltaYDes(i);
    } else {
        for (int v = 2; v <= f.NumVertici(i); ++v)
            LP += std::hypot(f.XVertice(i, v) - f.XVertice(i, v - 1), f.YVertice(i, v) - f.YVertice(i, v - 1));
        T = LP + f.LancSin(i) + f.LancDes(i) + EstensioneSin(f.EstremoSin(i), f.DeltaXSin(i), f.DeltaYSin(i)) +
            EstensioneDes(f.EstremoDes(i), f.DeltaXDes(i), f.DeltaYDes(i));
    }
    f.LunghezzaFerro(i) = LP;
    if (lunghezza) *lunghezza = T;
    const std::string g = TestoNumero(f.NumFerriGruppo(i));
    f.TestoFerro(i) = (k == "dir_par" ? g + "+" + g : g) + std::string(rt::kDiameterSign) + TestoNumero(f.Diametro(i)) +
                      std::string(kMarcatoreLunghezza) + rt::format_number(T, "0");
}

void Blocco(StatoArmature& a, const TraveArmature& t, const std::string& k, int j) {
    auto& s = a.Staffe;
    s.Lbloc(j) = s.XVerticeBlocco(j, 2) - s.XVerticeBlocco(j, 1);
    int N = NumeroStaffe(s.Lbloc(j), s.PasBloc(j));
    // Inside the beam a middle block's end stirrups belong to the blocks beside it.
    if (k == "centro" && s.PasBloc(j) > 0 && t.XA.size() > static_cast<std::size_t>(t.n + 1) &&
        s.XVerticeBlocco(j, 1) >= t.XA[1] && s.XVerticeBlocco(j, 2) <= t.XA[static_cast<std::size_t>(t.n + 1)])
        N -= 1;
    s.TestoBlocco(j) = TestoNumero(N) + " " + std::string(rt::kDiameterSign) + TestoNumero(s.FiBloc(j)) + "/" +
                       TestoNumero(s.PasBloc(j)) + "\"";
}

}  // namespace

void AggiornaValori(StatoArmature& a, const TraveArmature& t, std::string_view tipo, int i, double* lunghezza) {
    const std::string k = trim(tipo);
    try {
        if (TipoBlocco(k))
            Blocco(a, t, k, i);
        else if (TipoFerroBarra(k))
            Ferro(a, k, i, lunghezza);
    } catch (const rt::Error& err) {
        ScriviLogModulo("02-AgV, case " + k);
        ScriviLogModulo("Errore " + std::to_string(err.number()) + ": " + std::string(err.description()));
    }
}

}  // namespace dunor
