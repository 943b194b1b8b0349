// The bar words on the selected bar of a footing's bar tables.
#include "common/plinto/finestra/plinto_comandi.h"

#include <algorithm>
#include <string>

#include "runtime/text.h"

namespace dunor {

namespace {

void sposta(StatoArmature& a, int i, int da, int fino, double dx) {
    for (int v = da; v <= fino; ++v) a.Ferri.XVertice(i, v) -= dx;
    a.Ferri.XEtichettaFi(i) -= dx;
    a.Ferri.XEtichettaPos(i) -= dx;
}

}  // namespace

bool ParolaFerroPlinto(std::string_view p) {
    for (const char* w : {"Long_CentraAppog", "Long_AumentaFi", "Long_DiminuisceFi", "Long_AumentaNum",
                          "Long_DiminuisceNum"})
        if (p == w) return true;
    return false;
}


EsitoModifica ModificaFerroPlinto(StatoArmature& a, const FerriPlinto& p, std::string_view parola, int fi_min,
                                  int fi_max, std::string* messaggio) {
    if (!ParolaFerroPlinto(parola)) return EsitoModifica::Ignota;
    const int i = a.FerroSel;
    if (i < 1 || i > a.NumFerri || i > a.Ferri.Capacita()) return EsitoModifica::Nessuna;
    auto& F = a.Ferri;
    // A count or a diameter the footing's width cannot hold is refused with its reason.
    const auto non_sta = [&](long n, int fi) {
        const std::string m = ConteggioFuoriMisuraPlinto(p, i <= p.NumFerriDirX, n, fi);
        if (!m.empty() && messaggio) *messaggio = m;
        return !m.empty();
    };
    if (parola == "Long_AumentaFi" || parola == "Long_DiminuisceFi") {
        const int passo = parola == "Long_AumentaFi" ? 2 : -2;
        const int fi = F.Diametro(i) + passo;
        if (fi > fi_max || fi < fi_min) return EsitoModifica::Nessuna;
        if (passo > 0 && non_sta(F.NumFerriGruppo(i), fi)) return EsitoModifica::Nessuna;
        F.Diametro(i) = fi;
        return EsitoModifica::Modificata;
    }
    if (parola == "Long_AumentaNum") {
        if (non_sta(static_cast<long>(F.NumFerriGruppo(i)) + 1, F.Diametro(i))) return EsitoModifica::Nessuna;
        ++F.NumFerriGruppo(i);
        return EsitoModifica::Modificata;
    }
    if (parola == "Long_DiminuisceNum") {
        if (F.NumFerriGruppo(i) <= 1) return EsitoModifica::Nessuna;
        --F.NumFerriGruppo(i);
        return EsitoModifica::Modificata;
    }
    // "Long_CentraAppog": the bar's own view decides its centre line.
    const bool x = i <= p.NumFerriDirX;
    const double centro = x ? p.XPlintoArmX + p.LarghezzaPlinto / 2 : p.XPlintoArmY + p.ProfonditaPlinto / 2;
    const double ecc = x ? p.EccentricitaX : p.EccentricitaY;
    const std::string tipo = rt::trim(F.TipoFerro(i));
    const int nv = std::min(F.NumVertici(i), F.VerticiMax());
    const auto medio = [&](int v1, int v2) { return (F.XVertice(i, v1) + F.XVertice(i, v2)) / 2; };
    if ((tipo == "dir_sup" || tipo == "dir_inf") && nv >= 2) {
        sposta(a, i, 1, 2, medio(1, 2) - centro);
    } else if ((tipo == "pie_inf" || tipo == "pie_med") && nv >= 3) {
        sposta(a, i, 1, nv, medio(2, 3) - (centro + ecc));
    } else if (tipo == "sta_pli" && nv >= 5) {
        sposta(a, i, 1, nv, medio(4, 5) - centro);
    } else {
        return EsitoModifica::Nessuna;
    }
    return EsitoModifica::Modificata;
}

}  // namespace dunor
