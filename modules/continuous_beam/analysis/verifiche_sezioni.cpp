#include "modules/continuous_beam/analysis/verifiche_sezioni.h"

#include <cmath>
#include <cstddef>

#include "common/sections/sezione_slu.h"
#include "common/service/taglio.h"
#include "common/service/tensioni.h"

namespace dunor {
namespace {
std::size_t u(int i) { return static_cast<std::size_t>(i); }
}  // namespace

void VerificheSezioniTrave(RisultatiTrave& r, const AcciaioTaglio& taglio) {
    const TraveCalcolo& t = r.Trave;
    const ParametriTrave& p = r.Parametri;
    // The constants of the design, for the design and for its re-check alike.
    const MaterialiCalcolo& m = r.MaterialiProgetto;
    const double c = p.Copriferro;
    const int j = r.CampataVerificaAppoggio, s = r.CampataMomentoMax;
    const auto& cj = t.campata(j);
    const auto& cs = t.campata(s);
    // The bar diameter of a cantilever section is that of the span it continues.
    const int jd = j == 0 ? 1 : (j == r.n + 1 ? r.n : j);

    if (p.MetodoCalcolo == 1) {
        // Ultimate bending: at the support the hogging moment stretches the top bars (A2).
        if (std::fabs(r.MomentoMaxAppoggi) > 0) {
            const EsitoSLU e = CalcolaSLU_Sezione({100 * cj.BaseMaggiore, 100 * cj.BaseAnima, 100 * cj.AltezzaAla,
                                                   100 * cj.AltezzaTotale, r.AsInfVerificaAppoggio,
                                                   r.AsSupVerificaAppoggio, c, r.FormaAppoggio},
                                                  m, 0, -r.MomentoMaxAppoggi);
            r.AsseNeutroAppoggio = r.AltezzaUtile[u(j)] * e.RapportoAsseNeutro;
            r.MuAppoggio = e.MomentoUltimo;
        }
        {
            const EsitoSLU e = CalcolaSLU_Sezione({100 * cs.BaseMaggiore, 100 * cs.BaseAnima, 100 * cs.AltezzaAla,
                                                   100 * cs.AltezzaTotale, r.AsInfVerificaCampata,
                                                   r.AsSupVerificaCampata, c, r.FormaCampata},
                                                  m, 0.05, r.MomentoMaxCampate);
            r.AsseNeutroCampata = r.AltezzaUtile[u(s)] * e.RapportoAsseNeutro;
            r.MuCampata = e.MomentoUltimo;
        }

        // Shear at the largest shear. It stands at a support, where the moment hogs: the top bars
        // are the tensioned ones (a support without moment leaves the bottom bars in tension).
        const int jt = r.CampataTaglioMax;
        const auto& ct = t.campata(jt);
        const EsitoTaglio v = VerificaTaglioSLU(
            m, 0, -std::fabs(r.MomentoAppoggio[u(r.AppoggioTaglioMax)]), std::fabs(r.TaglioMax), 0, taglio.Asw, taglio.s,
            100 * ct.BaseMaggiore, 100 * ct.BaseAnima, 100 * ct.AltezzaAla, 100 * ct.AltezzaTotale, taglio.AsInf,
            taglio.Fi, taglio.AsSup, taglio.Fi, c);
        r.VRdTaglio = v.VRd;
        r.VRsdTaglio = v.VRsd;
        r.VRcdTaglio = v.VRcd;

        // Service stresses and cracks. Without moment or tensioned bars the crack values stay those the
        // record holds (0 after a run, the design's in a re-check): passed as the previous ones.
        const auto fessure = [](double Mcr, double Wk, double McrFr, double WkFr) {
            EsitoFessurazione e;
            e.McrQP = Mcr, e.WkQP = Wk, e.McrFr = McrFr, e.WkFr = WkFr;
            return e;
        };
        if (std::fabs(r.MomentoMaxAppoggi) > 0) {
            const EsitoFessurazione f = VerificaFessurazione(
                m, -r.MomentoMaxAppoggi, 100 * cj.BaseMaggiore, 100 * cj.BaseAnima, 100 * cj.AltezzaAla,
                100 * cj.AltezzaTotale, r.DiametroMaxCampata[u(jd)], r.AsInfVerificaAppoggio, r.AsSupVerificaAppoggio,
                c, t.CoeffRaraCampata[u(j)], t.CoeffFrequenteCampata[u(j)], t.CoeffQPCampata[u(j)], 0,
                fessure(r.MomentoFessQPAppoggio, r.AperturaFessQPAppoggio, r.MomentoFessFreqAppoggio,
                        r.AperturaFessFreqAppoggio));
            r.MomentoFessQPAppoggio = f.McrQP;
            r.AperturaFessQPAppoggio = f.WkQP;
            r.MomentoFessFreqAppoggio = f.McrFr;
            r.AperturaFessFreqAppoggio = f.WkFr;
            r.SigCRaraAppoggio = f.SigCRara;
            r.SigSRaraAppoggio = f.SigSRara;
            r.SigCQPAppoggio = f.SigCQP;
            r.SigSQPAppoggio = f.SigSQP;
        }
        const EsitoFessurazione f = VerificaFessurazione(
            m, r.MomentoMaxCampate, 100 * cs.BaseMaggiore, 100 * cs.BaseAnima, 100 * cs.AltezzaAla,
            100 * cs.AltezzaTotale, r.DiametroMaxCampata[u(s)], r.AsInfVerificaCampata, r.AsSupVerificaCampata, c,
            t.CoeffRaraCampata[u(s)], t.CoeffFrequenteCampata[u(s)], t.CoeffQPCampata[u(s)], 0,
            fessure(r.MomentoFessQPCampata, r.AperturaFessQPCampata, r.MomentoFessFreqCampata,
                    r.AperturaFessFreqCampata));
        r.MomentoFessQPCampata = f.McrQP;
        r.AperturaFessQPCampata = f.WkQP;
        r.MomentoFessFreqCampata = f.McrFr;
        r.AperturaFessFreqCampata = f.WkFr;
        r.SigCRaraCampata = f.SigCRara;
        r.SigSRaraCampata = f.SigSRara;
        r.SigCQPCampata = f.SigCQP;
        r.SigSQPCampata = f.SigSQP;
    } else {
        // A section without bars or width gives 0 (its stresses are not computed).
        const EsitoTensioni a = CalcolaTensioni(m, -r.MomentoMaxAppoggi, 0, 100 * cj.BaseMaggiore, 100 * cj.BaseAnima,
                                                r.AltezzaUtile[u(j)], 100 * cj.AltezzaAla, r.AsInfVerificaAppoggio,
                                                r.AsSupVerificaAppoggio, r.FormaAppoggio);
        r.SigmaCAppoggio = a.SigmaC;
        r.SigmaFeAppoggio = a.SigmaS;
        const EsitoTensioni b = CalcolaTensioni(m, r.MomentoMaxCampate, 0, 100 * cs.BaseMaggiore, 100 * cs.BaseAnima,
                                                r.AltezzaUtile[u(s)], 100 * cs.AltezzaAla, r.AsInfVerificaCampata,
                                                r.AsSupVerificaCampata, r.FormaCampata);
        r.SigmaCCampata = b.SigmaC;
        r.SigmaFeCampata = b.SigmaS;
        // The shear stress at the largest shear, in the shape of its span.
        const int jt = r.CampataTaglioMax;
        const auto& ct = t.campata(jt);
        r.TauMaxTaglio = CalcolaTensioni(m, 0, std::fabs(r.TaglioMax), 100 * ct.BaseMaggiore, 100 * ct.BaseAnima,
                                         r.AltezzaUtile[u(jt)], 100 * ct.AltezzaAla, r.AsInfVerificaCampata,
                                         r.AsSupVerificaCampata, r.TipoSezione[u(jt)] == 1 ? "R" : "T")
                             .Tau;
    }
}

}  // namespace dunor
