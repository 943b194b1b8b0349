#include "modules/sections/analysis/dominio_mn.h"

#include <cmath>
#include <cstdio>

#include "modules/sections/analysis/verifiche_comuni.h"

namespace dunor::sez {

DominioMN CalcolaDominio(const DatiFlessioneSLU& d, const StatoMateriali& m) {
    const SezioneSLU s = SezionePerSLU(d);
    if (!s.valida) {
        DominioMN r;
        r.messaggio = s.messaggio;
        return r;
    }
    return dunor::CalcolaDominio(s.sezione, m, s.Altezza);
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
