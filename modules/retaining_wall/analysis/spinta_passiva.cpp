#include "modules/retaining_wall/analysis/spinta_passiva.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace dunor {

double CoefficientePassivo(double phi_d, double delta, double theta) {
    const double psi = std::numbers::pi / 2, beta = 0;
    const double s1 = std::sin(psi + phi_d - theta);
    const double sd = std::sin(psi + delta + theta);
    const double rad = std::sin(phi_d + delta) * std::sin(phi_d + beta - theta) / (sd * std::sin(psi + beta));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (!(rad >= 0)) return nan;
    const double rq = std::sqrt(rad);
    if (rq >= 1) return nan;
    const double sp = std::sin(psi);
    return s1 * s1 / (std::cos(theta) * sp * sp * sd * (1 - rq) * (1 - rq));
}

RisultatoPassiva CalcolaSpintaPassiva(const CalcoloMuro& c, double profondita, int set,
                                      GruppoPassiva gruppo, int indice) {
    const DatiMuro& m = c.Muro;
    RisultatoPassiva r;
    const int sf = m.StratoFondazione;
    if (sf < 1 || sf >= static_cast<int>(m.Strati.size()) || set < 0 || set >= kNumIndiciCoeff) {
        r.Messaggio = "Dati degli strati del terreno incompleti.";
        return r;
    }
    const StratoTerreno& s = m.Strati[sf];
    // Factors and seismic terms by group and index.
    bool caratteristico = false, sismico = false;
    int segno = 0;
    if (gruppo == GruppoPassiva::Fondazione) {
        caratteristico = indice == 8;
        sismico = indice >= 4 && indice <= 7;
        segno = indice == 4 || indice == 5 ? 1 : -1;
    } else {
        caratteristico = indice == 0;
        sismico = indice >= 3 && indice <= 6;
        segno = indice == 3 || indice == 4 ? 1 : -1;
    }
    double g_peso = 1, g_tan = 1, g_fav = 1, d = 1, theta = 0;
    if (!caratteristico) {
        const CoeffParziali& t = sismico ? m.CoeffSismici : m.CoeffStatici;
        g_peso = t.GammaPeso[set];
        g_tan = t.GammaTanPhi[set];
        g_fav = t.GammaG1Fav[set];
    }
    if (sismico) {
        d = 1 + segno * m.KvMuro;
        theta = d > 0 ? std::atan(m.KhMuro / d) : std::numbers::pi / 2;
    }
    const double phi_d = std::atan(std::tan(s.AngoloAttrito * std::numbers::pi / 180) / g_tan);
    r.AngoloAttritoCalcolo = phi_d;
    if (theta >= phi_d) {
        r.Messaggio = "Verificare i dati sui coefficienti sismici.";
        return r;
    }
    const double K = CoefficientePassivo(phi_d, s.AttritoTerraMuroCalcolo, theta);
    if (!std::isfinite(K)) {
        r.Messaggio = sismico ? "Verificare i dati sui coefficienti sismici."
                              : "Verificare gli angoli di attrito dello strato di fondazione.";
        return r;
    }
    r.Coefficiente = K;
    r.Riuscito = true;
    if (profondita <= 0) return r;  // no embedment, or the toe top above the ground in front
    const double gd = s.PesoSpecifico / g_peso;
    r.Spinta = d * (profondita / 100) * (profondita / 100) * K * g_fav * gd * 0.5;
    return r;
}

}  // namespace dunor
