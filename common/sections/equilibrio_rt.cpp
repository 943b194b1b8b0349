#include "common/sections/equilibrio_rt.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/materials/materiali.h"
#include "common/records/stato_sezione.h"
#include "runtime/checked.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "common/sections/calcestruzzo.h"
#include "runtime/value_text.h"

namespace dunor {

using rt::value_text;

namespace {

// A horizontal band of the outline between two consecutive vertex depths below the top vertex,
// inside which the width varies linearly.
struct Fascia {
    double y1, y2;  // depths, y1 < y2
    double w1, w2;  // widths at y1 and y2
};

// The bands of the section polygon, from the top vertex down; an outline that does not close
// into a region (an odd count of edges across a level) gives no bands.
bool fasce_poligono(const std::vector<double>& X, const std::vector<double>& Y, std::vector<Fascia>& fasce,
                    double& area, double& momento_statico) {
    const std::size_t n = X.size();
    const double ymax = *std::max_element(Y.begin(), Y.end());
    std::vector<double> livelli;
    for (double y : Y) livelli.push_back(ymax - y);
    std::sort(livelli.begin(), livelli.end());
    livelli.erase(std::unique(livelli.begin(), livelli.end()), livelli.end());
    fasce.clear();
    area = momento_statico = 0;
    for (std::size_t k = 0; k + 1 < livelli.size(); ++k) {
        const double ya = livelli[k], yb = livelli[k + 1], ym = (ya + yb) / 2;
        // The edges across the middle of the band, by their abscissa there.
        std::vector<std::pair<double, std::size_t>> tagli;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            const double pa = ymax - Y[i], pb = ymax - Y[j];
            if ((pa - ym) * (pb - ym) < 0) tagli.push_back({X[i] + (ym - pa) * (X[j] - X[i]) / (pb - pa), i});
        }
        if (tagli.size() % 2 != 0) return false;
        std::sort(tagli.begin(), tagli.end());
        auto ascissa = [&](std::size_t i, double p) {
            const std::size_t j = (i + 1) % n;
            const double pa = ymax - Y[i], pb = ymax - Y[j];
            return X[i] + (p - pa) * (X[j] - X[i]) / (pb - pa);
        };
        Fascia f{ya, yb, 0, 0};
        for (std::size_t t = 0; t + 1 < tagli.size(); t += 2) {
            f.w1 += ascissa(tagli[t + 1].second, ya) - ascissa(tagli[t].second, ya);
            f.w2 += ascissa(tagli[t + 1].second, yb) - ascissa(tagli[t].second, yb);
        }
        const double h = yb - ya;
        area += (f.w1 + f.w2) / 2 * h;
        momento_statico += h * (f.w1 * (ya + h / 3) + f.w2 * (ya + 2 * h / 3)) / 2;
        fasce.push_back(f);
    }
    return area > 0;
}

struct Prova {
    double Nu = 0, Mu = 0;  // kg, kg·m
    double ec = 0, es = 0, et = 0;  // top concrete, compressed layer, tensioned layer (tension +)
};

EsitoSLU rifiuta(EsitoSLU& r, std::string errore) {
    r.MomentoUltimo = r.SforzoNormaleUltimo = r.RapportoAsseNeutro = r.GradoSicurezza = 0;
    r.EpsCls = r.EpsAcciaio = r.EpsAcciaioTeso = r.EpsClsOpposto = r.EpsClsAla = 0;
    r.SigmaCls = r.SigmaClsOpposto = r.SigmaClsAla = r.SigmaAcciaio = r.SigmaAcciaioTeso = 0;
    r.CampoRottura.clear();
    r.Valido = false;
    r.Errore = std::move(errore);
    return std::move(r);
}

std::string senza_contorno(long n) {
    return "equilibrium search: the section polygon holds no outline of " + std::to_string(n) + " vertices";
}

// The forma of a negative moment: the T turned over.
std::string forma_rovesciata(const std::string& forma) {
    if (forma == "T") return "Trov";
    if (forma == "Trov") return "T";
    return forma;
}

}  // namespace

void CalcolaSLU_SezioneRT(double N, double M, double B, double Bw, double& Hf, double& H, double A1,
                          double A2, double& C) {
    std::string forma = "R";
    CalcolaSLU_SezioneRT(N, M, B, Bw, Hf, H, A1, A2, C, forma);
}

void CalcolaSLU_SezioneRT(double N, double M, double B, double Bw, double& Hf, double& H, double A1,
                          double A2, double& C, std::string& forma) {
    if (forma == "R") Hf = 0;
    const StatoSezioneVerifica& sv = SezioneVerifica;
    const int n = sv.NumVerticiPoligono;
    std::vector<double> X, Y;  // none when the arrays do not hold the count
    if (n >= 3 && sv.XPoligono.lbound() <= 1 && sv.XPoligono.ubound() >= n && sv.YPoligono.lbound() <= 1 &&
        sv.YPoligono.ubound() >= n) {
        for (int i = 1; i <= n; ++i) {
            X.push_back(sv.XPoligono(i));
            Y.push_back(sv.YPoligono(i));
        }
    }
    CalcolaMateriali();
    RisultatiSLU = CalcolaSLU_SezioneRT({B, Bw, Hf, H, A1, A2, C, forma}, X, Y, Materiali, N, M, RisultatiSLU);
    // Arrays that do not hold the count: the count is the value to name.
    if (X.empty() && RisultatiSLU.Errore == senza_contorno(0)) RisultatiSLU.Errore = senza_contorno(n);
    if (M < 0) forma = forma_rovesciata(forma);
}

EsitoSLU CalcolaSLU_SezioneRT(const SezioneRettT& sez, const std::vector<double>& X,
                              const std::vector<double>& Y, const MaterialiCalcolo& m, double N, double M,
                              const EsitoSLU& precedente) {
    EsitoSLU r = precedente;
    r.Messaggio.clear();
    r.CampoRottura.clear();
    const double Hf = sez.forma == "R" ? 0.0 : sez.hf, H = sez.H, C = sez.c, A1 = sez.A1, A2 = sez.A2;
    const bool negativo = M < 0;
    double At = A1, Ac = A2;  // tensioned and compressed layers
    std::string forma = sez.forma;
    if (negativo) {
        M = -M;
        std::swap(At, Ac);
        forma = forma_rovesciata(forma);
    }
    if (!m.Valido) return rifiuta(r, "equilibrium search: materials: " + m.Errore);
    const double d = H - C;
    if (std::fabs(N) < 0.001) N = 0;
    if (!std::isfinite(N) || !std::isfinite(M) || !(H > 0) || !(C >= 0) || !(d > C)) {
        return rifiuta(r, "equilibrium search: depth H = " + value_text(H) + " cm and cover C = " + value_text(C) +
                              " cm leave no two layers (N = " + value_text(N) + ", M = " + value_text(M) + ")");
    }
    if (!(A1 >= 0) || !(A2 >= 0)) {
        return rifiuta(r, "equilibrium search: bar areas A1 = " + value_text(A1) + ", A2 = " + value_text(A2) +
                              " cm²");
    }

    const std::size_t n = X.size();
    if (n < 3 || Y.size() != n) return rifiuta(r, senza_contorno(static_cast<long>(n)));
    std::vector<Fascia> fasce;
    double area = 0, statico = 0;
    if (!fasce_poligono(X, Y, fasce, area, statico)) {
        return rifiuta(r, "equilibrium search: the section polygon of " + std::to_string(n) +
                              " vertices encloses no area");
    }
    // Moments about the centroid of the outline, at yG below its top.
    const double yG = statico / area;

    const double fcd = m.Fcd, fyd = m.Fyd, eyd = m.EpsYd, ec2 = m.EpsC2, ecu = m.EpsCu, eud = m.EpsUd;
    const double x_cu = ecu * d / (ecu + eud);
    const double n_max = fcd * area / m.CoeffCompressioneCentrata + (A1 + A2) * fyd;

    auto valuta = [&](double x) {
        Prova p;
        double picco = 0;  // depth of the zone at fcd
        if (x < x_cu) {
            p.ec = eud * x / (d - x);
            p.et = eud;
        } else if (x < H) {
            p.ec = ecu;
            p.et = p.ec * (d - x) / x;
        } else {
            picco = (1 - ec2 / ecu) * H;
            p.ec = ec2 * x / (x - picco);
            p.et = p.ec * (d - x) / x;
        }
        p.es = (x - C) * (p.et + p.ec) / d;
        double Fc = 0, Mt = 0;  // concrete force and its moment about the top
        for (const Fascia& f : fasce) {
            const RisultanteCls c = risultante_fascia(p.ec, x, f.y1, f.y2, f.w1, f.w2, fcd, ec2);
            Fc += c.forza;
            Mt += c.momento;
        }
        const double Fs = Ac * tensione_acciaio(p.es, fyd, eyd);
        const double Ft = At * tensione_acciaio(p.et, fyd, eyd);  // tension positive
        p.Nu = std::min(Fc + Fs - Ft, n_max);
        // The stresses over the outline give their own lever arms.
        p.Mu = (Fc * yG - Mt + Fs * (yG - C) + Ft * (d - yG)) / 100;
        return p;
    };

    double x = -20, direzione = 1, passo = 0.01, tolleranza = 1;
    std::string formato = "0.0000";
    if (M == 0) {
        passo = 0.5;
    } else if (N == 0) {
        passo = 0.01;
    } else if (M / N > 100) {
        passo = 0.001;
        formato = "0.0";
    }
    bool trovato = false;
    Prova p;
    if (N != 0 || M != 0) {
        double x_prec = std::nan(""), Nu_prec = 0, Mu_prec = 0;
        for (;;) {
            p = valuta(x);
            if (std::isnan(x_prec)) {
                Nu_prec = p.Nu;
                Mu_prec = p.Mu;
            }
            const int sN = rt::sgn(N), sM = rt::sgn(M), sNu = rt::sgn(p.Nu), sMu = rt::sgn(p.Mu);
            if (M == 0) {
                if (std::fabs(p.Mu) <= tolleranza && sNu == sN) {
                    trovato = true;
                } else if (sNu == sN && sMu != rt::sgn(Mu_prec)) {
                    tolleranza = 0.5;
                    passo = (x_prec - x) / 2;
                }
            } else if (N == 0) {
                if (std::fabs(p.Nu) <= tolleranza && sMu == sM) {
                    trovato = true;
                } else if (sMu == sM && sNu != rt::sgn(Nu_prec)) {
                    tolleranza = 0.5;
                    passo = (x_prec - x) / 2;
                }
            } else if (sNu == sN && sMu == sM) {
                const double carico = N / M, resistenza = p.Nu / p.Mu;
                if ((direzione > 0 && carico < resistenza) || (direzione < 0 && carico > resistenza)) {
                    passo = -passo / 2;
                    direzione = -direzione;
                }
                if (x == x_prec || rt::format_number(resistenza, formato) == rt::format_number(carico, formato)) {
                    trovato = true;
                }
            }
            if (trovato) break;
            x_prec = x;
            Nu_prec = p.Nu;
            Mu_prec = p.Mu;
            x = rt::round_decimal(x + passo, 15);
            if (x < -50 || x > H + 50) break;
        }
    } else {
        p = valuta(x);
    }

    // The strain at a depth y on the straight profile through the top fibre and the layer at d.
    auto deformazione = [&](double y) { return p.ec - (p.ec + p.et) * y / d; };
    if (trovato) {
        double Mu = std::fabs(p.Mu) < 1 ? 0.0 : p.Mu;
        const double Nu = std::fabs(p.Nu) < 1 ? 0.0 : p.Nu;
        r.MomentoUltimo = negativo ? -Mu : Mu;
        r.SforzoNormaleUltimo = Nu;
        r.GradoSicurezza = std::sqrt((Nu * Nu + Mu * Mu) / (N * N + M * M));
        r.Valido = true;
        r.Errore.clear();
    } else {
        r.Valido = false;
        r.Errore = "equilibrium search: no limit equilibrium for N = " + value_text(N) + " kg, M = " + value_text(M) + " kg·m";
        r.Messaggio = "Equilibrio limite non individuato per la coppia assegnata.";
    }
    r.EpsCls = p.ec;
    r.EpsAcciaio = p.es;
    r.EpsAcciaioTeso = p.et;
    r.EpsClsOpposto = deformazione(H);
    r.RapportoAsseNeutro = x / d;
    r.SigmaAcciaioTeso = tensione_acciaio(p.et, fyd, eyd);
    r.SigmaAcciaio = tensione_acciaio(p.es, fyd, eyd);
    r.SigmaCls = tensione_cls(p.ec, fcd, ec2);
    r.SigmaClsOpposto = tensione_cls(r.EpsClsOpposto, fcd, ec2);
    if (forma == "T") {
        r.EpsClsAla = deformazione(Hf);
        r.SigmaClsAla = tensione_cls(r.EpsClsAla, fcd, ec2);
    }
    return r;
}

bool VerificaDominioSemplificato(double N, double& M, double b, double H, double A1, double A2,
                                 double c, double& rapporto) {
    // A negative moment compresses the layer A2.
    const double Ac = M < 0 ? A2 : A1, At = M < 0 ? A1 : A2;
    M = std::fabs(M);
    CalcolaMateriali();
    const double fcd = Materiali.Fcd, fyd = Materiali.Fyd;
    const double d = H - c;
    const double blocco = 0.8 * fcd * b;
    if (blocco == 0) {
        rt::raise(rt::kDivisionByZero, "simplified domain: no concrete strength (Fcd = " + value_text(fcd) +
                                           ", b = " + value_text(b) + ")");
    }
    const double x = (At - Ac) * fyd / blocco;
    const double Fc = blocco * x;
    const double Mc = Ac * fyd * (d - c) + Fc * (d - 0.4 * x);
    const double Nb = b * H * fcd + (A1 + A2) * fyd;
    struct Punto {
        double n, m;
    };
    const Punto A{-(A1 + A2) * fyd, 0}, C{0, Mc}, D{0.4 * Nb, 5.0 / 3.0 * Mc}, Bp{Nb, 0};
    const Punto P{N, M};
    auto pulito = [](double v) { return std::fabs(v) <= 0.00001 ? 0.0 : v; };

    // Inside: on the side of the origin of each of the lines AC, CD and DB.
    auto lato = [&](Punto p1, Punto p2, Punto q) {
        const double dn = p2.n - p1.n, dm = p2.m - p1.m;
        return pulito((dn * (q.m - p1.m) - dm * (q.n - p1.n)) / std::hypot(dn, dm));
    };
    const std::pair<Punto, Punto> lati[] = {{A, C}, {C, D}, {D, Bp}};
    bool dentro = true;
    for (const auto& [p1, p2] : lati) {
        const double origine = lato(p1, p2, {0, 0}), punto = lato(p1, p2, P);
        if (origine * punto < 0) dentro = false;
    }

    // The ray from the origin through the point meets the edge whose ends lie on its two sides.
    const double lunghezza = std::hypot(N, M);
    if (lunghezza == 0) rt::raise(rt::kDivisionByZero, "simplified domain: N = M = 0");
    auto dal_raggio = [&](Punto q) { return pulito((N * q.m - M * q.n) / lunghezza); };
    for (const auto& [p1, p2] : lati) {
        const double s1 = dal_raggio(p1), s2 = dal_raggio(p2);
        if (s1 * s2 > 0 || (s1 == 0 && s2 == 0)) continue;
        const double t = s1 / (s1 - s2);
        const Punto q{p1.n + t * (p2.n - p1.n), p1.m + t * (p2.m - p1.m)};
        if (q.n * N + q.m * M <= 0) continue;  // behind the origin
        RisultatiSLU.SforzoNormaleUltimo = q.n;
        RisultatiSLU.MomentoUltimo = q.m;
        rapporto = std::hypot(q.n, q.m) / lunghezza;
        break;
    }
    return dentro;
}

void BaricentroParabola(double a, double b, double c, double& risultato) {
    const double a2 = a * a, b2 = b * b, a3 = a2 * a, b3 = b2 * b;
    const double numeratore = 2.0 / 3.0 * (b3 - a3) - rt::checked_div(b2 * b2 - a2 * a2, 4 * c);
    const double denominatore = (b2 - a2) - rt::checked_div(b3 - a3, 3 * c);
    const double eps = rt::checked_div(numeratore, denominatore);
    risultato = 1 - rt::checked_div(eps, b - a);
}

}  // namespace dunor
