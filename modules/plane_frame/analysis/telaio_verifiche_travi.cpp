#include "modules/plane_frame/analysis/telaio_verifiche_travi.h"

#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/sections/sezione_slu.h"
#include "common/service/taglio.h"
#include "common/service/tensioni.h"

namespace dunor {

namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

std::string pos(int a, int b) { return std::to_string(a) + "," + std::to_string(b); }

void stati_limite(const MaterialiCalcolo& m, const RisultatiTelaio& r, RisultatoTrave& t, double d) {
    const ProgettoTelaio& p = r.Progetto;
    const double b = t.Base, h = t.Altezza, c = m.Copriferro;
    const double Asw = 2 * AreaFerro(p.DiametroStaffe);
    for (int k = 1; k <= 3; ++k) {
        const double M = k == 1 ? t.MomentoSin : k == 2 ? t.MomentoDes : t.MomentoCampata;
        const double V = k == 1 ? t.TaglioSin : k == 2 ? t.TaglioDes : 0;
        if (std::abs(M) > 0) {
            const EsitoSLU e = CalcolaSLU_Sezione(SezioneRettT{b, b, 0, h, t.AreaInf[u(k)], t.AreaSup[u(k)], c, "R"}, m, 0, M);
            t.AsseNeutroSLU[u(k)] = d * e.RapportoAsseNeutro;
            t.MomentoUltimo[u(k)] = e.MomentoUltimo;
        }
        if (k < 3) {
            const EsitoTaglio e = VerificaTaglioSLU(m, 0, M, std::abs(V), 0, Asw, t.PassoStaffe[u(k)], b, b, 0, h,
                                                    t.AreaInf[u(k)], p.DiametroL, t.AreaSup[u(k)], p.DiametroL, c,
                                                    t.AreaPiegati[u(k)]);
            t.VRd[u(k)] = e.VRd;
            t.VRsd[u(k)] = e.VRsd;
            t.VRcd[u(k)] = e.VRcd;
        }
        const EsitoFessurazione f = VerificaFessurazione(m, M, b, b, 0, h, 12, t.AreaInf[u(k)], t.AreaSup[u(k)], c,
                                                         r.CoeffRara, r.CoeffFrequente, r.CoeffQP);
        t.SigCRara[u(k)] = f.SigCRara;
        t.SigSRara[u(k)] = f.SigSRara;
        t.SigCQP[u(k)] = f.SigCQP;
        t.SigSQP[u(k)] = f.SigSQP;
        t.MomentoFessurazione[u(k)] = f.McrQP;
        t.AperturaQP[u(k)] = f.WkQP;
        t.MomentoFessurazioneFreq[u(k)] = f.McrFr;
        t.AperturaFreq[u(k)] = f.WkFr;
    }
}

}  // namespace

void VerificaTraviTelaio(const MaterialiCalcolo& m, RisultatiTelaio& r) {
    ProgettoTelaio& p = r.Progetto;
    const TelaioCalcolo& tc = r.Telaio;
    p.SigmaCNodoMax = p.SigmaFNodoMax = p.SigmaCCampataMax = p.SigmaFCampataMax = 0;
    for (int i = 1; i <= tc.NumImpalcati; ++i)
        for (int j = 1; j <= tc.NumCampate; ++j) {
            if (!(tc.BaseTrave[u(i)][u(j)] > 0)) continue;
            RisultatoTrave& t = r.RisultatiTrave[u(i)][u(j)];
            const double d = p.AltezzaUtileTrave[u(i)][u(j)];
            if (tc.MetodoCalcolo == 1) {
                stati_limite(m, r, t, d);
                continue;
            }
            for (int k = 1; k <= 3; ++k) {
                const double M = k == 1 ? t.MomentoSin : k == 2 ? t.MomentoDes : t.MomentoCampata;
                const double V = k == 1 ? t.TaglioSin : k == 2 ? t.TaglioDes : 0;
                const EsitoTensioni e =
                    CalcolaTensioni(m, M, std::abs(V), t.Base, t.Base, d, 0, t.AreaInf[u(k)], t.AreaSup[u(k)], "R");
                t.AsseNeutroTA[u(k)] = e.x;
                t.SigmaC[u(k)] = e.SigmaC;
                t.SigmaF[u(k)] = e.SigmaS;
                t.Tau[u(k)] = e.Tau;
                const std::string dove = k == 3 ? pos(j, i) : pos(k == 1 ? j : j + 1, i);
                double& mc = k == 3 ? p.SigmaCCampataMax : p.SigmaCNodoMax;
                double& mf = k == 3 ? p.SigmaFCampataMax : p.SigmaFNodoMax;
                if (e.SigmaC > mc) {
                    mc = e.SigmaC;
                    (k == 3 ? p.PosSigmaCCampataMax : p.PosSigmaCNodoMax) = dove;
                }
                if (e.SigmaS > mf) {
                    mf = e.SigmaS;
                    (k == 3 ? p.PosSigmaFCampataMax : p.PosSigmaFNodoMax) = dove;
                }
            }
        }
}

}  // namespace dunor
