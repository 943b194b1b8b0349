// The checks of the stair's strip at the sections of the largest positive and negative span
// moments, on the bar areas given: ultimate bending, service stresses and cracks and ultimate
// shear under limit states, the concrete and steel stresses under allowable stresses.
#include <cmath>
#include <limits>

#include "common/sections/sezione_slu.h"
#include "common/service/taglio.h"
#include "common/service/tensioni.h"
#include "modules/stair_slab/analysis/scala_armature.h"

namespace dunor {

namespace {

// A service factor: the combination's moment over the design moment.
double Fattore(double Ms, double M) { return M != 0 ? Ms / M : 0; }

}  // namespace

VerificheScala VerificheSezioniScala(const RisultatiScala& r, const MaterialiCalcolo& mat, double AreaInfPos,
                                     double AreaSupPos, double AreaInfNeg, double AreaSupNeg, double diametro,
                                     double diametro_taglio) {
    if (diametro_taglio < 0) diametro_taglio = diametro;
    const DatiScala& d = r.Calcolo.dati;
    MaterialiCalcolo m = mat;
    m.Copriferro = d.Copriferro;
    const double c = d.Copriferro, H = d.AltezzaSolaio, du = H - c, L = d.LuceComplessiva;
    const int nL = static_cast<int>(std::floor(L + 1e-9));
    const bool alleggerito = d.SolaioAlleggerito == 1;
    // The strip: one joist spacing over its web, or the whole flight.
    const double bs = alleggerito ? 100 * d.LarghezzaStriscia : d.LarghezzaRampa;
    const double bi = alleggerito ? d.LarghezzaTravetto : d.LarghezzaRampa;
    const double hf = alleggerito ? d.SpessoreSoletta : 0;

    VerificheScala v;
    // Without a hogging moment the negative section is the positive one.
    int xp = 0;
    v.MomentoPos = EstremoTratto(r, 'C', 0, nL, '+', xp);
    int xn = xp;
    v.MomentoNeg = EstremoTratto(r, 'C', 0, nL, '-', xn);
    v.AscissaMomentoMaxPos = xp, v.AscissaMomentoMaxNeg = xn;
    v.AreaInfPos = AreaInfPos, v.AreaSupPos = AreaSupPos, v.AreaInfNeg = AreaInfNeg, v.AreaSupNeg = AreaSupNeg;

    if (d.MetodoCalcolo == 1) {
        const std::string forma = alleggerito ? "T" : "R";
        auto ultimo = [&](double M, double Ai, double As, double& X, double& Mu) {
            const EsitoSLU e = CalcolaSLU_Sezione(SezioneRettT{bs, bi, hf, H, Ai, As, c, forma}, m, 0, M);
            X = e.Valido ? du * e.RapportoAsseNeutro : 0;
            Mu = e.Valido ? e.MomentoUltimo : 0;
        };
        ultimo(v.MomentoPos, AreaInfPos, AreaSupPos, v.XUltimoPos, v.MomentoUltimoPos);
        ultimo(v.MomentoNeg, AreaInfNeg, AreaSupNeg, v.XUltimoNeg, v.MomentoUltimoNeg);
        // The service checks on the real T; a section without bars on its tensioned side has
        // none (its values stay 0, not those of another section).
        auto esercizio = [&](double M, double Ai, double As, double Mr, double Mf, double Mqp, double& sc, double& ss,
                             double& scq, double& ssq, double& mcrq, double& wq, double& mcrf, double& wf) {
            const EsitoFessurazione e = VerificaFessurazione(m, M, bs, bi, hf, H, diametro, Ai, As, c, Fattore(Mr, M),
                                                             Fattore(Mf, M), Fattore(Mqp, M));
            if (e.Stato != Esito::Calcolato || !e.Valido) return false;
            sc = e.SigCRara, ss = e.SigSRara, scq = e.SigCQP, ssq = e.SigSQP;
            mcrq = e.McrQP, wq = e.WkQP, mcrf = e.McrFr, wf = e.WkFr;
            return true;
        };
        v.EsercizioPos = esercizio(v.MomentoPos, AreaInfPos, AreaSupPos, r.MomentoRara, r.MomentoFrequente,
                                   r.MomentoQuasiPermanente, v.SigCRaraPos, v.SigSRaraPos, v.SigCQPPos, v.SigSQPPos,
                                   v.MomentoFessurazioneQP, v.AperturaFessureQP, v.MomentoFessurazioneFr,
                                   v.AperturaFessureFr);
        v.EsercizioNeg = esercizio(v.MomentoNeg, AreaInfNeg, AreaSupNeg, r.MomentoRaraNeg, r.MomentoFrequenteNeg,
                                   r.MomentoQuasiPermanenteNeg, v.SigCRaraNeg, v.SigSRaraNeg, v.SigCQPNeg, v.SigSQPNeg,
                                   v.MomentoFessurazioneQPNeg, v.AperturaFessureQPNeg, v.MomentoFessurazioneFrNeg,
                                   v.AperturaFessureFrNeg);
        // Shear of a slab without shear reinforcement: the concrete alone.
        const auto& cam = r.Momento[TrattoScala::Cam];
        const int it = r.AscissaTaglioMax;
        const double MEd = it >= 0 && it < static_cast<int>(cam.size()) ? std::abs(cam[it]) : 0;
        const EsitoTaglio t = VerificaTaglioSLU(m, 0, MEd, r.TaglioMax, 0, 0, 0, bs, alleggerito ? bi : bs, hf, H,
                                                AreaInfNeg, diametro_taglio, AreaSupNeg, diametro_taglio, c);
        v.TaglioSollecitante = r.TaglioMax;
        v.TaglioResistenteCls = t.Valido ? t.VRd : 0;
        v.TaglioVerificato = t.Valido && r.TaglioMax <= v.TaglioResistenteCls;
    } else {
        // A moment on a section without bars on its tensioned side has no cracked section that
        // carries it: its stresses are not a number, and the check fails.
        constexpr double nd = std::numeric_limits<double>::infinity();
        const auto senza_tesi = [](double M, double Ai, double As) { return (M >= 1e-4 && Ai <= 0) || (M <= -1e-4 && As <= 0); };
        const EsitoTensioni p = CalcolaTensioni(m, v.MomentoPos, 0, bs, bi, du, hf, AreaInfPos, AreaSupPos, "T");
        if (senza_tesi(v.MomentoPos, AreaInfPos, AreaSupPos)) v.SigmaCPos = v.SigmaFePos = nd;
        else if (p.Stato == Esito::Calcolato) v.SigmaCPos = p.SigmaC, v.SigmaFePos = p.SigmaS;
        const double w = alleggerito ? d.LarghezzaTravetto : d.LarghezzaRampa;
        const EsitoTensioni n = CalcolaTensioni(m, v.MomentoNeg, 0, w, w, du, 0, AreaInfNeg, AreaSupNeg, "R");
        if (senza_tesi(v.MomentoNeg, AreaInfNeg, AreaSupNeg)) v.SigmaCNeg = v.SigmaFeNeg = nd;
        else if (n.Stato == Esito::Calcolato) v.SigmaCNeg = n.SigmaC, v.SigmaFeNeg = n.SigmaS;
    }
    return v;
}

VerificaFerriScala VerificaFerriNonSoddisfatta(const RisultatiScala& r, const MaterialiCalcolo& m,
                                               const VerificheScala& v, bool asse_neutro) {
    const DatiScala& d = r.Calcolo.dati;
    // A value that is not a number fails, as the report prints it "n.d." in red.
    const auto supera = [](double x, double limite) {
        return !std::isfinite(x) || !std::isfinite(limite) || x > limite;
    };
    VerificaFerriScala f;
    const auto fallita = [&](bool pos, const char* nome, bool asse = false, bool fessure = false) {
        f = {true, pos, nome, asse, fessure};
        return f;
    };
    if (d.MetodoCalcolo != 1) {
        // The larger stress of the two sections, the positive one when equal.
        const auto controllo = [&](double pos, double neg, double amm) {
            return supera(!(neg > pos) ? pos : neg, amm) || !std::isfinite(neg);
        };
        const auto sezione = [](double pos, double neg) { return std::isfinite(neg) && !(neg > pos); };
        if (controllo(v.SigmaCPos, v.SigmaCNeg, d.SigmaCAmm))
            return fallita(sezione(v.SigmaCPos, v.SigmaCNeg), "Tensione massima nel cls");
        if (controllo(v.SigmaFePos, v.SigmaFeNeg, d.SigmaFeAmm))
            return fallita(sezione(v.SigmaFePos, v.SigmaFeNeg), "Tensione massima nel ferro");
        return f;
    }
    const double du = d.AltezzaSolaio - d.Copriferro;
    for (bool pos : {true, false}) {
        const double x = pos ? v.XUltimoPos : v.XUltimoNeg;
        if (asse_neutro && supera(x / du, m.RapportoAsseNeutroLim)) return fallita(pos, "Asse neutro (x/d)", true);
        const double M = pos ? v.MomentoPos : v.MomentoNeg, Mu = pos ? v.MomentoUltimoPos : v.MomentoUltimoNeg;
        if (supera(std::fabs(M), std::fabs(Mu))) return fallita(pos, "Momento resistente ultimo (MRd)");
    }
    for (bool pos : {true, false}) {
        if (supera(pos ? v.SigCRaraPos : v.SigCRaraNeg, m.SigCLimRara))
            return fallita(pos, "Tensione nel cls per comb. rara");
        if (supera(pos ? v.SigSRaraPos : v.SigSRaraNeg, m.SigSLim2))
            return fallita(pos, "Tensione nel ferro per comb. rara");
        if (supera(pos ? v.SigCQPPos : v.SigCQPNeg, m.SigCLimQP))
            return fallita(pos, "Tensione nel cls per comb. quasi perm.");
        if (supera(pos ? v.SigSQPPos : v.SigSQPNeg, m.SigSLim))
            return fallita(pos, "Tensione nel ferro per comb. quasi perm.");
        // A section its moment leaves uncracked has no crack to check.
        const auto fessura = [&](double Mf, double M, double w, double wlim) {
            return !(Mf > M) && (w > 0 || !std::isfinite(w)) && supera(w, wlim);
        };
        if (fessura(pos ? v.MomentoFessurazioneQP : v.MomentoFessurazioneQPNeg,
                    pos ? r.MomentoQuasiPermanenteMaxAss : std::fabs(r.MomentoQuasiPermanenteNeg),
                    pos ? v.AperturaFessureQP : v.AperturaFessureQPNeg, m.WLim2))
            return fallita(pos, "Ampiezza delle fessure per comb. quasi perm.", false, true);
        if (fessura(pos ? v.MomentoFessurazioneFr : v.MomentoFessurazioneFrNeg,
                    pos ? r.MomentoFrequenteMaxAss : std::fabs(r.MomentoFrequenteNeg),
                    pos ? v.AperturaFessureFr : v.AperturaFessureFrNeg, m.WLim1))
            return fallita(pos, "Ampiezza delle fessure per comb. freq.", false, true);
    }
    return f;
}

double DiametroPrincipaleScala(const ProgettoScala& p) {
    return p.IndiceFiPrinc >= 1 && p.IndiceFiPrinc < static_cast<int>(p.Diametri.size()) ? p.Diametri[p.IndiceFiPrinc] : 0;
}

VerificheScala VerificheSezioniScala(const RisultatiScala& r, const MaterialiCalcolo& m, const ProgettoScala& p) {
    const DatiScala& d = r.Calcolo.dati;
    const int nL = static_cast<int>(std::floor(d.LuceComplessiva + 1e-9));
    int xp = 0;
    EstremoTratto(r, 'C', 0, nL, '+', xp);
    int xn = xp;
    EstremoTratto(r, 'C', 0, nL, '-', xn);
    const double fi = DiametroPrincipaleScala(p);
    return VerificheSezioniScala(r, m, AreaFe(p, d, xp, 'I'), AreaFe(p, d, xp, 'S'), AreaFe(p, d, xn, 'I'),
                                 AreaFe(p, d, xn, 'S'), fi);
}

}  // namespace dunor
