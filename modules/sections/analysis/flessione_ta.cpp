#include "modules/sections/analysis/flessione_ta.h"

#include <cmath>
#include <limits>

namespace dunor::sez {

TensioniFlessione VerificaFlessione(const Contorno& contorno, const std::vector<FerroSezione>& ferri,
                                    bool EscludiFerri, double CoeffOmog, const ProprietaOmogenee& p,
                                    double N, double Mx, double My) {
    TensioniFlessione r;
    if (!p.valida || !(p.Area > 0) || !(p.InerziaXi > 0) || !(p.InerziaEta > 0) || contorno.size() < 3 ||
        !std::isfinite(N) || !std::isfinite(Mx) || !std::isfinite(My)) {
        r.messaggio = kMsgSezioneDegenere;
        return r;
    }
    // Compression-positive p(x, y) = N/A + Mξ·η/Iξ − Mη·ξ/Iη in the principal frame.
    const double a = p.AngoloAssePrinc, ca = std::cos(a), sa = std::sin(a);
    const double Mxi = 100 * (Mx * ca + My * sa), Meta = 100 * (-Mx * sa + My * ca);
    const double kxi = Mxi / p.InerziaXi, keta = -Meta / p.InerziaEta;
    // p = N/A + kxi·η + keta·ξ, ξ = dx·ca + dy·sa, η = −dx·sa + dy·ca
    const double px = -kxi * sa + keta * ca, py = kxi * ca + keta * sa;
    const double pc = N / p.Area - px * p.XBaricentro - py * p.YBaricentro;
    r.tensione = {-px, -py, -pc};
    auto s = [&](double x, double y) { return r.tensione.valore({x, y}); };
    double smin = std::numeric_limits<double>::infinity(), smax = -smin;
    for (const Punto& v : contorno) {
        const double sv = s(v.x, v.y);
        r.TensioneVertice.push_back(sv);
        smin = std::min(smin, sv);
        smax = std::max(smax, sv);
    }
    r.SigmaMax = -smin;
    r.SigmaMin = -smax;
    const double g = std::hypot(px, py);
    r.AsseNeutro = g * 1e6 > std::abs(N / p.Area) + 1e-12 && g > 0;
    if (r.AsseNeutro) r.ProfAsseNeutro = -smin / g;  // from the most compressed fibre to s = 0
    r.ParteTesa = (py >= 0) ? "Dpos" : "Dneg";
    if (!EscludiFerri) {
        double best = 0;
        for (const FerroSezione& f : ferri) {
            const double sf = CoeffOmog * s(f.x, f.y);
            r.TensioneFerro.push_back(sf);
            if (std::abs(sf) > std::abs(best)) best = sf;
        }
        r.SigmaFerroMax = best;
    }
    if (!std::isfinite(r.SigmaMax) || !std::isfinite(r.SigmaMin) || !std::isfinite(r.ProfAsseNeutro)) {
        TensioniFlessione vuota;
        vuota.messaggio = kMsgSezioneDegenere;
        return vuota;
    }
    r.valida = true;
    return r;
}

}  // namespace dunor::sez
