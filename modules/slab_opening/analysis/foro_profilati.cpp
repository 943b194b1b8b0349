#include "modules/slab_opening/analysis/foro_profilati.h"

#include <cmath>

namespace dunor {

double WplRichiestoForo(double MEd, double fy, double gammaM0) {
    return 10 * gammaM0 * std::abs(MEd) / fy;
}

void ResistenzeProfiloForo(TraveForo& t, const ProfiloForo& p, double fy, double gammaM0) {
    t.Profilo = p;
    t.VRdProfilo = fy * p.AreaTaglio / (10 * std::sqrt(3.0) * gammaM0);
    t.RapportoTaglio = t.VRdProfilo > 0 ? (std::abs(t.TMax) / 100) / t.VRdProfilo : 0;
    t.MRdProfilo = fy * p.ModuloPlasticoY / (1000 * gammaM0);
    if (t.RapportoTaglio < 0.5) {
        t.MVRdProfilo = t.MRdProfilo;
    } else {
        const double rho = (2 * t.RapportoTaglio - 1) * (2 * t.RapportoTaglio - 1);
        t.MVRdProfilo = fy * (p.ModuloPlasticoY - rho * p.AreaTaglio * p.AreaTaglio / (4 * p.SpessoreAnima)) /
                        (1000 * gammaM0);
    }
}

std::string ProfilatoTraveForo(TraveForo& t, double fy, double gammaM0, std::string_view scelto,
                               std::string_view nome_trave) {
    const auto azzera = [&] {
        t.Profilo = {};
        t.VRdProfilo = t.MRdProfilo = t.MVRdProfilo = t.RapportoTaglio = 0;
    };
    t.WplRichiesto = WplRichiestoForo(t.MEd, fy, gammaM0);
    int pos = 0;
    if (scelto.empty()) {
        // Adequate: the modulus above the need, and shear and bending within the resistances,
        // the moment against the one reduced by a high shear.
        const double V = std::abs(t.TMax) / 100, M = std::abs(t.MEd) / 100;
        for (int i = 1; i <= kNumProfiliForo && pos == 0; ++i) {
            const ProfiloForo p = *TabellaAcciaio(i);
            if (!(p.ModuloPlasticoY > t.WplRichiesto)) continue;
            TraveForo prova = t;
            ResistenzeProfiloForo(prova, p, fy, gammaM0);
            const double mrd = prova.RapportoTaglio < 0.5 ? prova.MRdProfilo : prova.MVRdProfilo;
            if (V <= prova.VRdProfilo && M <= mrd) pos = i;
        }
        if (pos == 0) {
            azzera();
            return "Nessun profilato del catalogo è sufficiente per la trave " + std::string(nome_trave) + ".";
        }
    } else {
        pos = PosizioneProfiloForo(scelto);
        if (pos == 0) {
            azzera();
            return "Profilato non trovato nel catalogo.";
        }
    }
    ResistenzeProfiloForo(t, *TabellaAcciaio(pos), fy, gammaM0);
    return "";
}

}  // namespace dunor
