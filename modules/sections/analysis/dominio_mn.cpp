#include "modules/sections/analysis/dominio_mn.h"

#include <cmath>
#include <cstdio>

#include "modules/sections/analysis/verifiche_comuni.h"

namespace dunor::sez {

std::vector<PuntoMN> SpazzataDominio(const LatoDominioMN& lato, double x_inizio, double h, bool prima_passata) {
    std::vector<PuntoMN> punti;
    const double fine = h + 1e5;
    const int ripetizioni_max = prima_passata ? 10 : 20;
    int ripetizioni = 0;
    double x = x_inizio;
    while (x <= fine) {
        const EsitoPuntoDominioMN e = lato.Punto(x);
        if (!e.Valido) break;
        PuntoMN p;
        p.x = x;
        p.M = e.M;
        p.N = e.N;
        p.Nmax = e.Nmax;
        if (!punti.empty()) {
            const PuntoMN& q = punti.back();
            const bool m_uguale = std::lround(p.M) == std::lround(q.M);
            if (p.N >= p.Nmax && m_uguale) {
                punti.push_back(p);
                break;
            }
            if (m_uguale && std::lround(p.N) == std::lround(q.N) && !(std::lround(p.N) == 0 && std::lround(p.M) == 0)) {
                if (++ripetizioni > ripetizioni_max) {
                    punti.push_back(p);
                    break;
                }
            }
        }
        punti.push_back(p);
        double passo = 1;
        if (x > h + 5) passo = 10;
        if (x > h + 50) passo = 100;
        if (prima_passata && x > h + 500) passo = 1000;
        x += passo;
    }
    return punti;
}

DominioMN CalcolaDominio(const DatiFlessioneSLU& d, const StatoMateriali& m) {
    DominioMN r;
    const SezioneSLU s = SezionePerSLU(d);
    if (!s.valida) {
        r.messaggio = s.messaggio;
        return r;
    }
    const LatoDominioMN sopra(s.sezione, m, 1, s.Altezza), sotto(s.sezione, m, -1, s.Altezza);
    for (const PuntoMN& p : SpazzataDominio(sopra, -5, s.Altezza, true)) {
        r.NMin = std::min(r.NMin, p.N);
        r.NMax = std::max(r.NMax, p.N);
        r.MMax = std::max(r.MMax, p.M);
    }
    for (const PuntoMN& p : SpazzataDominio(sotto, -5, s.Altezza, true)) r.MMin = std::min(r.MMin, p.M);
    r.positivo = SpazzataDominio(sopra, -10, s.Altezza, false);
    r.negativo = SpazzataDominio(sotto, -10, s.Altezza, false);
    r.valido = !r.positivo.empty() && !r.negativo.empty();
    if (!r.valido) r.messaggio = "Dominio M-N non calcolabile per questa sezione.";
    return r;
}

ScalaDominio ScalaPerDominio(double MMaxDominio, const std::string& SistemaUniMis) {
    ScalaDominio s;
    s.Divisore = MMaxDominio < 1000 ? 1 : 1000;
    const bool si = SistemaUniMis == "SI";
    if (!si) {
        s.UMMomento = s.Divisore == 1 ? "[kgm]" : "[tm]";
        s.UMForza = s.Divisore == 1 ? " [kg]" : " [t]";
    } else if (s.Divisore == 1) {
        s.UMMomento = "[daNm]", s.UMForza = " [daN]";
    } else {
        s.UMMomento = "[kNm]", s.UMForza = " [kN]", s.FattoreUM = 0.1;
    }
    return s;
}

double PassoGriglia(double ampiezza) {
    const double r = std::round(std::abs(ampiezza) / 10);
    for (double k = 1;; k *= 10) {
        if (r < 1.5 * k) return k;
        if (r < 3.5 * k) return 2 * k;
        if (r < 7.5 * k) return 5 * k;
        if (k > 1e15) return k;
    }
}

std::string LetturaDominio(double N, double M, const ScalaDominio& s) {
    return Formato(N / s.FattoreUM, "%.2f") + s.UMForza + "; " + Formato(M / s.FattoreUM, "%.2f") + s.UMMomento;
}

}  // namespace dunor::sez
