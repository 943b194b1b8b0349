// Deflection of the spans and the checks of the most stressed support and span of one joist.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/sections/sezione_slu.h"
#include "common/service/freccia.h"
#include "common/service/taglio.h"
#include "common/service/tensioni.h"
#include "modules/floor_slab/analysis/solaio_progetto_calcolo.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

}  // namespace

void FrecciaSolaio(const SolaioCalcolo& s, const RisultatiSolaio& r, ProgettoSolaio& p) {
    const int n = s.n();
    const double E = r.ModuloElastico;
    // The largest of f·R over every condition and span; the span of the last new maximum.
    const auto massimo = [&](const std::vector<double>* rapporto, double& fmax) {
        fmax = 0;
        for (int k = 1; k <= n + 1; ++k) {
            for (int i = 1; i <= n; ++i) {
                const double L = s.LuceCampata[u(i)];
                const double EI = E * r.InerziaSezione[u(i)];
                if (!(EI > 0)) continue;
                const double f = 1000 * FrecciaMezzeria(r.CaricoCondizione[u(k)][u(i)], L,
                                                        r.MomentoAppoggioCondizione[u(k)][u(i - 1)],
                                                        r.MomentoAppoggioCondizione[u(k)][u(i)], EI);
                const double R = rapporto ? (*rapporto)[u(i)] : 1.0;
                if (f * R > fmax) {
                    fmax = f * R;
                    p.CampataFreccia = i;
                }
            }
        }
    };
    p.CampataFreccia = 0;
    if (s.MetodoCalcolo == 1) {
        massimo(&r.RapportoRara, p.FrecciaRara);
        massimo(&r.RapportoQuasiPermanente, p.FrecciaQuasiPermanente);
    } else {
        massimo(nullptr, p.FrecciaTA);
    }
}

void AreeAppoggioSolaio(const SolaioCalcolo& s, const ProgettoSolaio& p, int j, double& sup, double& inf) {
    const int n = s.n();
    const auto area = [](const std::vector<std::string>& v, int i) {
        return i >= 0 && u(i) < v.size() ? AreaFerri(v[u(i)]) : 0.0;
    };
    if (j == 1) {
        sup = area(p.ArmPiegata, 1) + area(p.ArmSuperiore, 1) + AreaFerri(p.ArmSbalzoSin) + area(p.Cavallotti, 1);
    } else if (j == n + 1) {
        sup = area(p.ArmPiegata, n) + area(p.ArmSuperiore, n) + AreaFerri(p.ArmSbalzoDes) + area(p.Cavallotti, n + 1);
    } else {
        sup = area(p.ArmPiegata, j - 1) + area(p.ArmPiegata, j) + area(p.ArmSuperiore, j - 1) +
              area(p.ArmSuperiore, j) + area(p.Cavallotti, j);
    }
    // The bottom bars that cross the support: those of the spans meeting there, and at an end
    // support the lower leg of the cantilever's hooked bar, which returns past the axis.
    if (j == 1) {
        inf = area(p.ArmInferiore, 1) + (s.LuceSbalzoSin > 0 ? AreaFerri(p.ArmSbalzoSin) : 0);
    } else if (j == n + 1) {
        inf = area(p.ArmInferiore, n) + (s.LuceSbalzoDes > 0 ? AreaFerri(p.ArmSbalzoDes) : 0);
    } else {
        inf = j >= 1 && j <= n ? area(p.ArmInferiore, j - 1) + area(p.ArmInferiore, j) : 0;
    }
}

void VerificheSolaio(const SolaioCalcolo& s, const RisultatiSolaio& r, ProgettoSolaio& p) {
    const int q = p.CampataMomentoMax;
    // Steel over the most stressed support, over the support of the largest shear, and in the
    // most stressed span.
    AreeAppoggioSolaio(s, p, p.AppoggioMomentoMax, p.AreaSupAppoggio, p.AreaInfAppoggio);
    AreeAppoggioSolaio(s, p, p.AppoggioTaglioMax, p.AreaSupAppoggioTaglio, p.AreaInfAppoggioTaglio);
    p.AreaInfCampata = AreaFerri(p.ArmInferiore[u(q)]) + AreaFerri(p.ArmPiegata[u(q)]);
    VerificaSezioniSolaio(s, r, p);
}

double AltezzaAppoggioSolaio(const SolaioCalcolo& s, int j) {
    const int n = s.n();
    const double H = s.AltezzaSolaio;
    const auto luce = [&](int i) { return i >= 0 && u(i) < s.LuceCampata.size() ? s.LuceCampata[u(i)] : 0.0; };
    if (j == 1 && luce(0) > 0) return std::min(H, s.AltezzaSbalzoSin);
    if (j == n + 1 && luce(n + 1) > 0) return std::min(H, s.AltezzaSbalzoDes);
    return H;
}

MaterialiCalcolo MaterialiVerificheSolaio(const SolaioCalcolo& s, const RisultatiSolaio& r) {
    MaterialiCalcolo m = r.MaterialiProgetto;
    m.Copriferro = s.Copriferro;
    if (s.CoeffOmog > 0) m.CoeffOmog = s.CoeffOmog;
    return m;
}

void VerificaSezioniSolaio(const SolaioCalcolo& s, const RisultatiSolaio& r, ProgettoSolaio& p) {
    const int n = s.n();
    const int j = p.AppoggioMomentoMax;
    const double c = s.Copriferro, d = p.AltezzaUtile, H = 100 * s.AltezzaSolaio;
    const double t = 100 * s.InterasseTravetti, b = 100 * s.LarghezzaNervatura;
    const double hf = 100 * s.SpessoreSoletta;
    const double AsInfAppoggio = p.AreaInfAppoggio;

    // Under a hogging moment the compressed concrete and the shear web at a support are the
    // rib's, unless a solid band is cast there.
    p.LarghezzaVerificaAppoggio = s.FasciaPiena > 0 ? t : b;
    const double w = p.LarghezzaVerificaAppoggio;

    const MaterialiCalcolo m = MaterialiVerificheSolaio(s, r);

    if (s.MetodoCalcolo == 1) {
        if (p.MomentoMaxAppoggi != 0) {
            // A thinner cantilever at an end support is the section its moment acts on.
            const double Hj = 100 * AltezzaAppoggioSolaio(s, j);
            const SezioneRettT sez{.B = w, .Bw = w, .hf = 0, .H = Hj, .A1 = AsInfAppoggio,
                                   .A2 = p.AreaSupAppoggio, .c = c, .forma = "R"};
            const EsitoSLU e = CalcolaSLU_Sezione(sez, m, 0, -p.MomentoMaxAppoggi);
            p.XAsseNeutroAppoggio = e.RapportoAsseNeutro * (Hj - c);
            p.MomentoUltimoAppoggio = e.MomentoUltimo;
            const double k1 = m.Fck <= 500 ? 0.44 : 0.54;
            const double epscu = m.EpsCu > 0 ? m.EpsCu : 0.0035;
            p.DeltaRidistribuzione =
                std::clamp(k1 + 1.25 * (0.6 + 0.0014 / epscu) * e.RapportoAsseNeutro, 0.7, 1.0);
            // The shear at the support where it acts: that support's hogging moment puts its top
            // bars in tension (none at an end support without a cantilever: the bottom bars).
            const double fi = p.Diametri[u(p.IndiceDiametroRidotto)];
            const int jt = p.AppoggioTaglioMax;
            p.VRdAppoggio = 0;
            if (jt >= 1 && jt <= n + 1 && u(jt) < r.MomentoAppoggio.size()) {
                const EsitoTaglio v = VerificaTaglioSLU(m, 0, -std::fabs(r.MomentoAppoggio[u(jt)]),
                                                        p.TaglioMax * s.InterasseTravetti, 0, 0, 0, w, w, 0,
                                                        100 * AltezzaAppoggioSolaio(s, jt),
                                                        p.AreaInfAppoggioTaglio, fi, p.AreaSupAppoggioTaglio, fi, c);
                if (v.Valido) p.VRdAppoggio = v.VRd;
            }
        }
        // The T with its real widths: a neutral axis in the rib keeps the compressed topping.
        const SezioneRettT sez{.B = t, .Bw = b, .hf = hf, .H = H, .A1 = p.AreaInfCampata, .A2 = 0, .c = c,
                               .forma = "T"};
        const EsitoSLU e = CalcolaSLU_Sezione(sez, m, 0, p.MomentoMaxCampate);
        p.XAsseNeutroCampata = e.RapportoAsseNeutro * d;
        p.MomentoUltimoCampata = e.MomentoUltimo;
    } else {
        const double V = j <= n ? r.TaglioMaxCampata[u(j)] * s.InterasseTravetti : 0;
        const EsitoTensioni a = CalcolaTensioni(m, -p.MomentoMaxAppoggi, V, w, w,
                                                100 * AltezzaAppoggioSolaio(s, j) - c, 0, 0,
                                                p.AreaSupAppoggio, "R");
        p.SigmaCAppoggio = a.Valido() ? a.SigmaC : 0;
        p.SigmaFAppoggio = a.Valido() ? a.SigmaS : 0;
        const EsitoTensioni g = CalcolaTensioni(m, p.MomentoMaxCampate, 0, t, b, d, hf,
                                                p.AreaInfCampata, 0, "T");
        p.SigmaCCampata = g.Valido() ? g.SigmaC : 0;
        p.SigmaFCampata = g.Valido() ? g.SigmaS : 0;
    }
}

}  // namespace dunor
