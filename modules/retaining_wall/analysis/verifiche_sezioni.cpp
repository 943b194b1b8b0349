#include "modules/retaining_wall/analysis/verifiche_sezioni.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "common/sections/sezione_slu.h"
#include "common/service/tensioni.h"
#include "modules/retaining_wall/analysis/taglio_slu.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

double Voce(const std::vector<double>& v, int i) { return i >= 0 && u(i) < v.size() ? v[u(i)] : 0.0; }
double Voce(const ArraySezioniComb& v, int i, int k) { return i >= 0 && u(i) < v.size() ? v[u(i)][u(k)] : 0.0; }

void Scrivi(const EsitoSezioneMuro& e, double& x, double& mu, double& v) {
    x = e.AsseNeutro;
    mu = e.MomentoUltimo;
    v = e.TaglioResistente;
}
void Scrivi(const TensioniSezioneMuro& t, double& x, double& sc, double& sf) {
    x = t.AsseNeutro;
    sc = t.TensioneCls;
    sf = t.TensioneFerro;
}
void Scrivi(const TensioniSezioneMuro& t, double& x, double& sc, double& sf, double& tau) {
    Scrivi(t, x, sc, sf);
    tau = t.TensioneTang;
}

}  // namespace

EsitoSezioneMuro VerificaSLUSezioneMuro(const MaterialiCalcolo& m, double h, double A1, double A2, double N,
                                        double M) {
    SezioneRettT s;
    s.B = s.Bw = 100;
    s.H = h;
    s.A1 = A1;
    s.A2 = A2;
    s.c = m.Copriferro;
    s.forma = "R";
    const EsitoSLU e = CalcolaSLU_Sezione(s, m, N, M);
    EsitoSezioneMuro r;
    r.AsseNeutro = e.RapportoAsseNeutro * (h - m.Copriferro);
    r.MomentoUltimo = e.MomentoUltimo;
    r.TaglioResistente = SLU_Taglio(m, N, 100, h, A1);
    return r;
}

TensioniSezioneMuro TensioniSezioneMuroCalc(const MaterialiCalcolo& m, double d, double Ateso, double Aaltro,
                                            double M, double V) {
    const EsitoTensioni e = CalcolaTensioni(m, std::abs(M), std::abs(V), 100, 100, d, 0, Ateso, Aaltro, "R");
    return {e.x, e.SigmaC, e.SigmaS, e.Tau};
}

void SpessoriIncastroFondazione(RisultatiMuro& r) {
    const DatiMuro& m = r.Calcolo.Muro;
    const double B = m.LarghezzaFondazione, Lm = m.LarghezzaSbalzoMonte, hv = m.AltezzaFondValle,
                 hm = m.AltezzaFondMonte;
    if (m.Sperone == 1 && m.LunghezzaSperone > 0 && m.SpessoreSperoneIncastro > 0) {
        r.SpessoreIncastroMonte = hm;
        r.SpessoreIncastroValle = hv;
    } else {
        r.SpessoreIncastroMonte = hv + (hm - hv) * (B - Lm) / B;
        r.SpessoreIncastroValle = hv + (hm - hv) * (B - Lm - m.SpessorePiede) / B;
    }
}

double ResistenzaRipartitori(double h, double c, double sigmaFe, double A, double s) {
    return s > 0 ? 0.9 * (h - c) * sigmaFe * A / s : 0.0;
}

double AreaRipartitoriNecessaria(double h, double c, double sigmaFe, double V) {
    const double braccio = 0.9 * (h - c) * sigmaFe;
    return braccio > 0 ? std::abs(V) * 100 / braccio : std::numeric_limits<double>::infinity();
}

SezioneRipartitoriParamento SezioneRipartitoriSuperiori(const RisultatiMuro& r) {
    const DatiMuro& d = r.Calcolo.Muro;
    const int s = r.NumSezioniParamento;
    if (s <= 0) return {};
    const double m = s / 3.0 + 1;
    const auto k = static_cast<std::size_t>(std::nearbyint(m));  // halves to even
    return {k < r.TagliParamento.size() ? r.TagliParamento[k] : 0.0,
            d.SpessoreTesta + (d.AltezzaMuro * m / s) * (d.PendenzaEsterna + d.PendenzaInterna)};
}

void VerificheSezioniMuro(RisultatiMuro& r, const MaterialiCalcolo& m) {
    const DatiMuro& d = r.Calcolo.Muro;
    const double c = m.Copriferro;
    const double sp = d.SpessorePiede, s2 = r.SpessoriParamento[2], s3 = r.SpessoriParamento[3];
    const double Apiede = r.AreaFerriDes + r.AreaFerriPiedeDes, Asin = r.AreaFerriSin, Ades = r.AreaFerriDes;
    const double Asup = r.AreaFerriFondSup, Ainf = r.AreaFerriFondInf, Adente = r.AreaFerriDente;
    const int nm = r.NumSezioniMonte, nv = r.NumSezioniValle;
    const bool sperone = d.Sperone == 1 && d.SpessoreSperoneIncastro > 0;
    const bool aerea = d.MensolaAereaIn == 1 && d.LunghezzaMensolaAerea > 0;
    const bool esterna = d.MensolaAereaEs == 1 && d.LunghezzaMensolaEs > 0;
    const double Ls = d.LunghezzaSperone;
    SpessoriIncastroFondazione(r);

    if (d.MetodoCalcolo == 1) {
        const auto slu = VerificaSLUSezioneMuro;
        Scrivi(slu(m, sp, Apiede, Asin, r.NormalePiede, r.MomentoPiede), r.AsseNeutroPiede, r.MomentoUltimoPiede,
               r.TaglioResistentePiede);
        Scrivi(slu(m, s2, Apiede, Asin, Voce(r.NormaliParamento, 6), Voce(r.MomentiParamento, 6)), r.AsseNeutro23H,
               r.MomentoUltimo23H, r.TaglioResistente23H);
        Scrivi(slu(m, s3, Ades, Asin, Voce(r.NormaliParamento, 3), Voce(r.MomentiParamento, 3)), r.AsseNeutro13H,
               r.MomentoUltimo13H, r.TaglioResistente13H);
        for (int k = 1; k <= 6; ++k) {
            const std::size_t i = u(k);
            const auto& Nc = r.NormaliParamentoComb;
            const auto& Mc = r.MomentiParamentoComb;
            Scrivi(slu(m, sp, Apiede, Asin, Voce(Nc, 9, k), Voce(Mc, 9, k)), r.AsseNeutroPiedeComb[i],
                   r.MomentoUltimoPiedeComb[i], r.TaglioResistentePiedeComb[i]);
            Scrivi(slu(m, s2, Apiede, Asin, Voce(Nc, 6, k), Voce(Mc, 6, k)), r.AsseNeutro23HComb[i],
                   r.MomentoUltimo23HComb[i], r.TaglioResistente23HComb[i]);
            Scrivi(slu(m, s3, Ades, Asin, Voce(Nc, 3, k), Voce(Mc, 3, k)), r.AsseNeutro13HComb[i],
                   r.MomentoUltimo13HComb[i], r.TaglioResistente13HComb[i]);
        }
        const double hmr = r.SpessoreIncastroMonte, hvr = r.SpessoreIncastroValle;
        Scrivi(slu(m, hmr, Asup, Ainf, 0, Voce(r.MomentiMonte, nm)), r.AsseNeutroMonte, r.MomentoUltimoMonte,
               r.TaglioResistenteMonte);
        Scrivi(slu(m, hvr, Ainf, Asup, 0, Voce(r.MomentiValle, nv)), r.AsseNeutroValle, r.MomentoUltimoValle,
               r.TaglioResistenteValle);
        for (int k = 1; k <= 8; ++k) {
            const std::size_t i = u(k);
            Scrivi(slu(m, hmr, Asup, Ainf, 0, r.MomentoSbalzoMonte[i]), r.AsseNeutroMonteComb[i],
                   r.MomentoUltimoMonteComb[i], r.TaglioResistenteMonteComb[i]);
            Scrivi(slu(m, hvr, Ainf, Asup, 0, r.MomentoSbalzoValle[i]), r.AsseNeutroValleComb[i],
                   r.MomentoUltimoValleComb[i], r.TaglioResistenteValleComb[i]);
        }
        if (sperone) {
            const double hs = d.SpessoreSperoneIncastro;
            Scrivi(slu(m, hs, Adente, Adente, 0, 0.5 * r.TaglioBaseProgetto * Ls / 100), r.AsseNeutroDente,
                   r.MomentoUltimoDente, r.TaglioResistenteDente);
            for (int k = 1; k <= 8; ++k) {
                const std::size_t i = u(k);
                Scrivi(slu(m, hs, Adente, Adente, 0, 0.5 * r.ForzaDenteComb[i] * Ls / 100), r.AsseNeutroDenteComb[i],
                       r.MomentoUltimoDenteComb[i], r.TaglioResistenteDenteComb[i]);
            }
        }
        if (aerea) {
            const double h = d.SpessoreMensolaAereaIncastro, A = r.AreaFerriMensolaAerea;
            Scrivi(slu(m, h, A, A, 0, r.MomentoMensolaAereaProgetto), r.AsseNeutroMensola, r.MomentoUltimoMensola,
                   r.TaglioResistenteMensola);
            for (int k = 1; k <= 6; ++k) {
                const std::size_t i = u(k);
                Scrivi(slu(m, h, A, A, 0, r.MomentoMensolaAerea[i]), r.AsseNeutroMensolaComb[i],
                       r.MomentoUltimoMensolaComb[i], r.TaglioResistenteMensolaComb[i]);
            }
        }
        if (esterna) {
            const double h = d.SpessoreMensolaEsIncastro, A = r.AreaFerriMensolaEs;
            const EsitoSezioneMuro e = slu(m, h, A, A, 0, r.MomentoMensolaEsProgetto);
            r.AsseNeutroMensolaEs = e.AsseNeutro;
            r.MomentoUltimoMensolaEs = e.MomentoUltimo;
            for (int k = 1; k <= 6; ++k) {
                const std::size_t i = u(k);
                Scrivi(slu(m, h, A, A, 0, r.MomentoMensolaEsComb[i]), r.AsseNeutroMensolaEsComb[i],
                       r.MomentoUltimoMensolaEsComb[i], r.TaglioResistenteMensolaEsComb[i]);
            }
        }

        // Service stresses.
        const auto t = TensioniSezioneMuroCalc;
        const double hv = d.AltezzaFondValle;
        Scrivi(t(m, hv - c, Asup, Ainf, r.MomentoSbalzoMonte[8], r.TaglioSbalzoMonte[8]), r.AsseNeutroMonteSLE,
               r.TensioneClsMonteSLE, r.TensioneFerroMonteSLE, r.TensioneTangMonteSLE);
        Scrivi(t(m, hv - c, Ainf, Asup, r.MomentoSbalzoValle[8], r.TaglioSbalzoValle[8]), r.AsseNeutroValleSLE,
               r.TensioneClsValleSLE, r.TensioneFerroValleSLE, r.TensioneTangValleSLE);
        if (sperone)
            Scrivi(t(m, d.SpessoreSperoneIncastro - c, Adente, Adente, 0.5 * r.ForzaDente * Ls / 100, r.ForzaDente),
                   r.AsseNeutroDenteSLE, r.TensioneClsDenteSLE, r.TensioneFerroDenteSLE, r.TensioneTangDenteSLE);
        Scrivi(t(m, sp - c, Apiede, Asin, Voce(r.MomentiParamentoSLE, 3), Voce(r.TagliParamentoSLE, 3)),
               r.AsseNeutroPiedeSLE, r.TensioneClsPiedeSLE, r.TensioneFerroPiedeSLE);
        Scrivi(t(m, s2 - c, Apiede, Asin, Voce(r.MomentiParamentoSLE, 2), Voce(r.TagliParamentoSLE, 2)),
               r.AsseNeutro23HSLE, r.TensioneCls23HSLE, r.TensioneFerro23HSLE);
        Scrivi(t(m, s3 - c, Ades, Asin, Voce(r.MomentiParamentoSLE, 1), Voce(r.TagliParamentoSLE, 1)),
               r.AsseNeutro13HSLE, r.TensioneCls13HSLE, r.TensioneFerro13HSLE);
        if (aerea) {
            const double A = r.AreaFerriMensolaAerea;
            Scrivi(t(m, d.SpessoreMensolaAereaIncastro - c, A, A, r.MomentoMensolaAerea[0], r.TaglioMensolaAerea[0]),
                   r.AsseNeutroMensolaComb[0], r.TensioneClsMensolaSLE, r.TensioneFerroMensolaSLE,
                   r.TensioneTangMensolaSLE);
        }
        return;
    }

    // Allowable stresses.
    const auto t = TensioniSezioneMuroCalc;
    const double hv = d.AltezzaFondValle;
    Scrivi(t(m, sp - c, Apiede, Asin, Voce(r.MomentiParamento, 9), Voce(r.TagliParamento, 9)), r.AsseNeutroPiede,
           r.TensioneClsPiedeTA, r.TensioneFerroPiedeTA, r.TensioneTangPiedeTA);
    Scrivi(t(m, s2 - c, Apiede, Asin, Voce(r.MomentiParamento, 6), Voce(r.TagliParamento, 6)), r.AsseNeutro23H,
           r.TensioneCls23HTA, r.TensioneFerro23HTA, r.TensioneTang23HTA);
    Scrivi(t(m, s3 - c, Ades, Asin, Voce(r.MomentiParamento, 3), Voce(r.TagliParamento, 3)), r.AsseNeutro13H,
           r.TensioneCls13HTA, r.TensioneFerro13HTA, r.TensioneTang13HTA);
    Scrivi(t(m, hv - c, Asup, Ainf, Voce(r.MomentiMonte, nm), Voce(r.TagliMonte, nm)), r.AsseNeutroMonte,
           r.TensioneClsMonteTA, r.TensioneFerroMonteTA, r.TensioneTangMonteTA);
    Scrivi(t(m, hv - c, Ainf, Asup, Voce(r.MomentiValle, nv), Voce(r.TagliValle, nv)), r.AsseNeutroValle,
           r.TensioneClsValleTA, r.TensioneFerroValleTA, r.TensioneTangValleTA);
    if (sperone)
        Scrivi(t(m, d.SpessoreSperoneIncastro - c, Adente, Adente, 0.5 * r.RisultanteOrizzontale * Ls / 100,
                 r.RisultanteOrizzontale),
               r.AsseNeutroDente, r.TensioneClsDenteTA, r.TensioneFerroDenteTA, r.TensioneTangDenteTA);
    if (aerea) {
        const double A = r.AreaFerriMensolaAerea;
        Scrivi(t(m, d.SpessoreMensolaAereaIncastro - c, A, A, r.MomentoMensolaAereaProgetto,
                 r.TaglioMensolaAereaProgetto),
               r.AsseNeutroMensola, r.TensioneClsMensolaTA, r.TensioneFerroMensolaTA, r.TensioneTangMensolaTA);
    }
}

}  // namespace dunor
