#include "modules/continuous_beam/analysis/verifiche_sezioni.h"

#include <cmath>
#include <cstddef>

#include "common/sections/sezione_slu.h"
#include "common/sections/stato_risultati_slu.h"
#include "common/service/stato_esercizio.h"
#include "common/service/stato_taglio.h"
#include "common/service/taglio.h"
#include "common/service/tensioni.h"

namespace dunor {
namespace {
std::size_t u(int i) { return static_cast<std::size_t>(i); }
}  // namespace

void VerificheSezioniTrave(RisultatiTrave& r, const AcciaioTaglio& taglio) {
    const TraveCalcolo& t = r.Trave;
    const ParametriTrave& p = r.Parametri;
    const double c = p.Copriferro;
    const int j = r.CampataVerificaAppoggio, s = r.CampataMomentoMax;
    const auto& cj = t.campata(j);
    const auto& cs = t.campata(s);
    // The bar diameter of a cantilever section is that of the span it continues.
    const int jd = j == 0 ? 1 : (j == r.n + 1 ? r.n : j);

    if (p.MetodoCalcolo == 1) {
        // Ultimate bending: at the support the hogging moment stretches the top bars (A2).
        if (std::fabs(r.MomentoMaxAppoggi) > 0) {
            double N = 0, M = -r.MomentoMaxAppoggi;
            CalcolaSLU_Sezione(N, M, 100 * cj.BaseMaggiore, 100 * cj.BaseAnima, 100 * cj.AltezzaAla,
                               100 * cj.AltezzaTotale, r.AsInfVerificaAppoggio, r.AsSupVerificaAppoggio, c,
                               r.FormaAppoggio);
            r.AsseNeutroAppoggio = r.AltezzaUtile[u(j)] * RisultatiSLU.RapportoAsseNeutro;
            r.MuAppoggio = RisultatiSLU.MomentoUltimo;
        }
        {
            double N = 0.05, M = r.MomentoMaxCampate;
            CalcolaSLU_Sezione(N, M, 100 * cs.BaseMaggiore, 100 * cs.BaseAnima, 100 * cs.AltezzaAla,
                               100 * cs.AltezzaTotale, r.AsInfVerificaCampata, r.AsSupVerificaCampata, c,
                               r.FormaCampata);
            r.AsseNeutroCampata = r.AltezzaUtile[u(s)] * RisultatiSLU.RapportoAsseNeutro;
            r.MuCampata = RisultatiSLU.MomentoUltimo;
        }

        // Shear at the largest shear. It stands at a support, where the moment hogs: the top bars
        // are the tensioned ones (a support without moment leaves the bottom bars in tension).
        const int jt = r.CampataTaglioMax;
        const auto& ct = t.campata(jt);
        VerificaTaglioSLU(0, -std::fabs(r.MomentoAppoggio[u(r.AppoggioTaglioMax)]), std::fabs(r.TaglioMax), 0,
                          taglio.Asw, taglio.s, 100 * ct.BaseMaggiore, 100 * ct.BaseAnima, 100 * ct.AltezzaAla,
                          100 * ct.AltezzaTotale, taglio.AsInf, taglio.Fi, taglio.AsSup, taglio.Fi, c);
        r.VRdTaglio = RisultatiTaglio.VRd;
        r.VRsdTaglio = RisultatiTaglio.VRsd;
        r.VRcdTaglio = RisultatiTaglio.VRcd;

        // Service stresses and cracks.
        if (std::fabs(r.MomentoMaxAppoggi) > 0) {
            double M = -r.MomentoMaxAppoggi;
            VerificaFessurazione(M, 100 * cj.BaseMaggiore, 100 * cj.BaseAnima, 100 * cj.AltezzaAla,
                                 100 * cj.AltezzaTotale, r.DiametroMaxCampata[u(jd)], r.AsInfVerificaAppoggio,
                                 r.AsSupVerificaAppoggio, c, t.CoeffRaraCampata[u(j)],
                                 t.CoeffFrequenteCampata[u(j)], t.CoeffQPCampata[u(j)], r.MomentoFessQPAppoggio,
                                 r.AperturaFessQPAppoggio, r.MomentoFessFreqAppoggio, r.AperturaFessFreqAppoggio);
            r.SigCRaraAppoggio = RisultatiEsercizio.SigCRara;
            r.SigSRaraAppoggio = RisultatiEsercizio.SigSRara;
            r.SigCQPAppoggio = RisultatiEsercizio.SigCQP;
            r.SigSQPAppoggio = RisultatiEsercizio.SigSQP;
        }
        double M = r.MomentoMaxCampate;
        VerificaFessurazione(M, 100 * cs.BaseMaggiore, 100 * cs.BaseAnima, 100 * cs.AltezzaAla, 100 * cs.AltezzaTotale,
                             r.DiametroMaxCampata[u(s)], r.AsInfVerificaCampata, r.AsSupVerificaCampata, c,
                             t.CoeffRaraCampata[u(s)], t.CoeffFrequenteCampata[u(s)], t.CoeffQPCampata[u(s)],
                             r.MomentoFessQPCampata, r.AperturaFessQPCampata, r.MomentoFessFreqCampata,
                             r.AperturaFessFreqCampata);
        r.SigCRaraCampata = RisultatiEsercizio.SigCRara;
        r.SigSRaraCampata = RisultatiEsercizio.SigSRara;
        r.SigCQPCampata = RisultatiEsercizio.SigCQP;
        r.SigSQPCampata = RisultatiEsercizio.SigSQP;
    } else {
        double x = 0, sc = 0, sf = 0, tau = 0;
        (void)CalcolaTensioni(-r.MomentoMaxAppoggi, 0, 100 * cj.BaseMaggiore, 100 * cj.BaseAnima, r.AltezzaUtile[u(j)],
                              100 * cj.AltezzaAla, r.AsInfVerificaAppoggio, r.AsSupVerificaAppoggio, x, sc, sf, tau,
                              r.FormaAppoggio);
        r.SigmaCAppoggio = sc;
        r.SigmaFeAppoggio = sf;
        x = sc = sf = tau = 0;
        (void)CalcolaTensioni(r.MomentoMaxCampate, 0, 100 * cs.BaseMaggiore, 100 * cs.BaseAnima, r.AltezzaUtile[u(s)],
                              100 * cs.AltezzaAla, r.AsInfVerificaCampata, r.AsSupVerificaCampata, x, sc, sf, tau,
                              r.FormaCampata);
        r.SigmaCCampata = sc;
        r.SigmaFeCampata = sf;
        // The shear stress at the largest shear, in the shape of its span.
        const int jt = r.CampataTaglioMax;
        const auto& ct = t.campata(jt);
        x = sc = sf = tau = 0;
        (void)CalcolaTensioni(0, std::fabs(r.TaglioMax), 100 * ct.BaseMaggiore, 100 * ct.BaseAnima, r.AltezzaUtile[u(jt)],
                              100 * ct.AltezzaAla, r.AsInfVerificaCampata, r.AsSupVerificaCampata, x, sc, sf, tau,
                              r.TipoSezione[u(jt)] == 1 ? "R" : "T");
        r.TauMaxTaglio = tau;
    }
}

}  // namespace dunor
