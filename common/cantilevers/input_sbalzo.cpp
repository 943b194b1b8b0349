#include "common/cantilevers/input_sbalzo.h"

namespace dunor {

double ValoreCasellaSbalzo(std::string_view testo) { return NumeroEntrambiSeparatori(testo); }

std::string TestoLettoSbalzo(std::string_view riga, char sep) { return TestoCasellaLetto(riga, sep); }

int FiltraTastoSbalzo(int tasto, std::string_view testo, std::string_view selezione, char sep) {
    return FiltraTastoCasella(tasto, testo, selezione, sep);
}

int ProssimaCasellaSbalzo(std::span<const CicloScheda> schede, int ultima, int scheda, int i,
                          const std::function<bool(int)>& usabile) {
    if (scheda < 0 || scheda >= static_cast<int>(schede.size())) return i;
    const CicloScheda c = schede[static_cast<std::size_t>(scheda)];
    if (i >= c.primo && i <= c.ultimo) return ProssimaCasellaCiclo(c, i, usabile);
    for (int j = i + 1; j <= ultima; ++j)
        if (usabile(j)) return j;
    return i;
}

std::optional<int> PrimaCasellaVuota(std::span<const std::string> testi, int ultima) {
    for (int i = 0; i <= ultima && i < static_cast<int>(testi.size()); ++i)
        if (testi[static_cast<std::size_t>(i)].empty()) return i;
    return std::nullopt;
}

int VoceAcciaioSbalzo(double Fyk) { return VoceDellaLista(kAcciaiSbalzo, &AcciaioSbalzo::Fyk, Fyk); }

int VoceClasseSbalzo(double Rck) { return VoceDellaLista(kClassiSbalzo, &ClasseSbalzo::Rck, Rck); }

std::array<std::optional<double>, 4> TensioniAutomaticheSbalzo(double Rck) {
    const std::array<double, 4> t = TensioniAmmissibiliDaRck(Rck);
    std::array<std::optional<double>, 4> r;
    for (std::size_t k = 0; k < t.size(); ++k)
        if (t[k] > 0) r[k] = t[k];
    return r;
}

}  // namespace dunor
