#include "dialogs/sismica/spettri.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dunor {

namespace {

struct Suolo {
    std::string_view nome;
    double a, b;        // Ss = a − b · F0 · ag/g
    double min, max;    // limits of Ss
    double c, e;        // Cc = c · Tc*^e
};

constexpr Suolo kSuoli[] = {
    {"A", 1.00, 0.00, 1.00, 1.00, 1.00, 0.00},
    {"B", 1.40, 0.40, 1.00, 1.20, 1.10, -0.20},
    {"C", 1.70, 0.60, 1.00, 1.50, 1.05, -0.33},
    {"D", 2.40, 1.50, 0.90, 1.80, 1.25, -0.50},
    {"E", 2.00, 1.10, 1.00, 1.60, 1.15, -0.40},
};

// St, or false for a text that is no topographic category.
bool amplificazione_topografica(std::string_view topografia, double quota_relativa, double& St) {
    if (topografia == "T1") St = 1;
    else if (topografia == "T2" || topografia == "T3") St = 1 + 0.2 * quota_relativa;
    else if (topografia == "T4") St = 1 + 0.4 * quota_relativa;
    else return false;
    return true;
}

// β of the horizontal coefficients at the limit state; 0 where the code asks for none.
double beta_stato_limite(std::string_view stato_limite) {
    const std::string_view codice = stato_limite.substr(0, 3);
    if (codice == "SLV") return 0.38;
    if (codice == "SLD") return 0.47;
    return 0;
}

CoeffSismici coefficienti(double beta, double Amax) {
    CoeffSismici c;
    c.Beta = beta;
    c.Kh = beta * Amax / 10;
    c.Kv = c.Kh / 2;
    return c;
}

}  // namespace

AmplificazioneSito Amplificazione(std::string_view suolo, std::string_view topografia,
                                  double quota_relativa, double ag, double F0, double TcStar,
                                  const AmplificazioneSito& precedente) {
    AmplificazioneSito r = precedente;
    const double ag_g = ag / 10;
    const auto s = std::find_if(std::begin(kSuoli), std::end(kSuoli),
                                [&](const Suolo& x) { return x.nome == suolo; });
    r.SuoloNoto = s != std::end(kSuoli);
    if (r.SuoloNoto) {
        double Ss = s->a - s->b * F0 * ag_g;
        if (Ss < s->min) Ss = s->min;
        if (Ss > s->max) Ss = s->max;
        r.Ss = Ss;
        r.Cc = s->e == 0 ? s->c : s->c * std::pow(TcStar, s->e);
    }
    r.TopografiaNota = amplificazione_topografica(topografia, quota_relativa, r.St);
    r.Amax = r.Ss * r.St * ag;
    r.TC = r.Cc * TcStar;
    r.TB = r.TC / 3;
    r.TD = 4 * ag_g + 1.6;
    return r;
}

double FattoreEta(double csi) {
    if (!(5 + csi > 0)) return std::numeric_limits<double>::quiet_NaN();
    return std::sqrt(10 / (5 + csi));
}

double FormaSpettrale(double a, double eta, double F, double TB, double TC, double TD, double T) {
    const double plateau = a * eta * F;
    if (T < TB) return plateau * (T / TB + (1 - T / TB) / (eta * F));
    if (T < TC) return plateau;
    if (T < TD) return plateau * TC / T;
    return plateau * TC * TD / (T * T);
}

double SpettroElasticoOrizz(const AmplificazioneSito& amp, double ag, double F0, double eta,
                            double T) {
    return FormaSpettrale(amp.Ss * amp.St * ag / 10, std::max(eta, EtaMinimo), F0, amp.TB,
                          amp.TC, amp.TD, T);
}

double SpettroInelasticoOrizz(const AmplificazioneSito& amp, double ag, double F0, double q,
                              double T) {
    const double Sd = FormaSpettrale(amp.Ss * amp.St * ag / 10, 1 / std::max(q, 1.0), F0,
                                     amp.TB, amp.TC, amp.TD, T);
    return std::max(Sd, 0.2 * ag / 10);
}

SpettroVerticaleSito SpettroVerticale(std::string_view topografia, double quota_relativa,
                                      double ag, double F0, double q, double T,
                                      double St_precedente) {
    SpettroVerticaleSito v;
    v.St = St_precedente;
    amplificazione_topografica(topografia, quota_relativa, v.St);
    v.Amax = v.Ss * v.St * ag;
    v.Fv = 1.35 * F0 * std::sqrt(ag / 10);
    v.Sve = FormaSpettrale(v.St * ag / 10, 1 / std::max(q, 1.0), v.Fv, v.TBv, v.TCv, v.TDv, T);
    return v;
}

CoeffSismici CoeffOpereSostegno(std::string_view stato_limite, std::string_view tipo_muro,
                                double Amax) {
    const double beta = tipo_muro == "Muro di cantina" ? 1.0 : beta_stato_limite(stato_limite);
    return coefficienti(beta, Amax);
}

double BetaStabilitaSito(double ag, std::string_view suolo) {
    const double ag_g = ag / 10;
    const bool roccia = suolo == "A";
    if (ag_g <= 0.1) return 0.20;
    if (ag_g <= 0.2) return roccia ? 0.27 : 0.24;
    return roccia ? 0.30 : 0.28;
}

CoeffSismici CoeffStabilitaSito(double ag, std::string_view suolo, double Amax) {
    return coefficienti(BetaStabilitaSito(ag, suolo), Amax);
}

CoeffSismici CoeffFrontiScavo(std::string_view stato_limite, double Amax) {
    return coefficienti(beta_stato_limite(stato_limite), Amax);
}

}  // namespace dunor
