#include "modules/retaining_wall/analysis/verifiche_sezioni.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "common/sections/sezione_slu.h"
#include "common/util/vettori.h"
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

std::optional<VerificaNonSoddisfattaMuro> PrimaVerificaNonSoddisfattaMuro(const RisultatiMuro& r,
                                                                         const MaterialiCalcolo& m) {
    const DatiMuro& d = r.Calcolo.Muro;
    if (EMuroGravita(d)) return std::nullopt;
    using G = GruppoFerriMuro;
    const double c = m.Copriferro;
    const bool sperone = d.Sperone == 1 && d.LunghezzaSperone > 0 && d.SpessoreSperoneIncastro > 0;
    const bool aerea = d.MensolaAereaIn == 1 && d.LunghezzaMensolaAerea > 0;
    const double Ls = d.LunghezzaSperone, hs = d.SpessoreSperoneIncastro;
    // The spur's bars as the layout lays them: the foundation's top bars.
    const double Adente = r.AreaFerriFondSup;
    const char* const sezioni[7] = {"paramento, sezione a 1/3\xC2\xB7H", "paramento, sezione a 2/3\xC2\xB7H",
                                    "paramento, sezione al piede",       "fondazione, mensola a monte",
                                    "fondazione, mensola a valle",       "dente di fondazione",
                                    "mensola aerea"};
    const G gruppi[7] = {G::DirittiParamento, G::PiedeParamento, G::PiedeParamento, G::Fondazione,
                         G::Fondazione,       G::Fondazione,     G::MensolaAerea};
    // A resistance (or a limit) below its action in magnitude fails, as the report marks it.
    const auto manca = [](double resistenza, double azione) { return std::fabs(resistenza) < std::fabs(azione); };
    const auto esito = [&](const char* verifica, int s, std::string condizione, bool dai_ferri = true) {
        return VerificaNonSoddisfattaMuro{verifica, sezioni[s], std::move(condizione), gruppi[s], dai_ferri};
    };

    if (d.MetodoCalcolo == 1) {
        const char* const condizioni[3] = {"condizione statica: (A1+M1)", "condizione Sismica: Kv(+)",
                                           "condizione Sismica: Kv(-)"};
        const int ns = r.NumSezioniParamento;
        const int st[3] = {static_cast<int>(ArrotondaEccesso(ns / 3.0)), static_cast<int>(ArrotondaEccesso(2.0 * ns / 3)),
                           ns};
        for (int ci = 1; ci <= 3; ++ci) {
            const std::size_t k = u(2 * ci), t = u(2 * ci + 1);
            const std::string cond = condizioni[ci - 1];
            const double Mrd[3] = {r.MomentoUltimo13HComb[k], r.MomentoUltimo23HComb[k], r.MomentoUltimoPiedeComb[k]};
            const double Vrd[3] = {r.TaglioResistente13HComb[k], r.TaglioResistente23HComb[k],
                                   r.TaglioResistentePiedeComb[k]};
            for (int i = 0; i < 3; ++i) {
                if (manca(Mrd[i], Voce(r.MomentiParamentoComb, st[i], static_cast<int>(k))))
                    return esito("Verifica a flessione", i, cond);
                if (manca(Vrd[i], Voce(r.TagliParamentoComb, st[i], static_cast<int>(k))))
                    return esito("Verifica a taglio", i, cond);
            }
            if (manca(r.MomentoUltimoMonteComb[t], r.MomentoSbalzoMonte[t])) return esito("Verifica a flessione", 3, cond);
            if (manca(r.TaglioResistenteMonteComb[t], r.TaglioSbalzoMonte[t])) return esito("Verifica a taglio", 3, cond);
            if (manca(r.MomentoUltimoValleComb[t], r.MomentoSbalzoValle[t])) return esito("Verifica a flessione", 4, cond);
            if (manca(r.TaglioResistenteValleComb[t], r.TaglioSbalzoValle[t])) return esito("Verifica a taglio", 4, cond);
            if (sperone) {
                const double F = r.ForzaDenteComb[t], M = 0.5 * F * Ls / 100;
                const EsitoSezioneMuro e = VerificaSLUSezioneMuro(m, hs, Adente, Adente, 0, M);
                if (manca(e.MomentoUltimo, M)) return esito("Verifica a flessione", 5, cond);
                if (manca(e.TaglioResistente, F)) return esito("Verifica a taglio", 5, cond);
            }
            if (aerea) {
                if (manca(r.MomentoUltimoMensolaComb[k], r.MomentoMensolaAerea[k]))
                    return esito("Verifica a flessione", 6, cond);
                if (manca(r.TaglioResistenteMensolaComb[k], r.TaglioMensolaAerea[k]))
                    return esito("Verifica a taglio", 6, cond);
            }
        }
        // Service stresses against their limits, each section's concrete and steel.
        double sc[7] = {r.TensioneCls13HSLE, r.TensioneCls23HSLE, r.TensioneClsPiedeSLE, r.TensioneClsMonteSLE,
                        r.TensioneClsValleSLE, 0, aerea ? r.TensioneClsMensolaSLE : 0};
        double sf[7] = {r.TensioneFerro13HSLE, r.TensioneFerro23HSLE, r.TensioneFerroPiedeSLE, r.TensioneFerroMonteSLE,
                        r.TensioneFerroValleSLE, 0, aerea ? r.TensioneFerroMensolaSLE : 0};
        if (sperone) {
            const TensioniSezioneMuro t =
                TensioniSezioneMuroCalc(m, hs - c, Adente, Adente, 0.5 * r.ForzaDente * Ls / 100, r.ForzaDente);
            sc[5] = t.TensioneCls;
            sf[5] = t.TensioneFerro;
        }
        // Limits of 0 are materials never computed, which the report refuses to print against.
        for (int i = 0; i < 7 && m.SigCLimQP > 0 && m.SigSLim > 0; ++i) {
            if (manca(m.SigCLimQP, sc[i]))
                return esito("Verifica della tensione di esercizio nel calcestruzzo", i, "esercizio");
            if (manca(m.SigSLim, sf[i])) return esito("Verifica della tensione di esercizio nell'acciaio", i, "esercizio");
        }
        return std::nullopt;
    }

    // Allowable stresses: the stresses of each section against the data's allowable values.
    struct Tensioni {
        double sc, sf, tau;
    };
    Tensioni t[7] = {{r.TensioneCls13HTA, r.TensioneFerro13HTA, r.TensioneTang13HTA},
                     {r.TensioneCls23HTA, r.TensioneFerro23HTA, r.TensioneTang23HTA},
                     {r.TensioneClsPiedeTA, r.TensioneFerroPiedeTA, r.TensioneTangPiedeTA},
                     {r.TensioneClsMonteTA, r.TensioneFerroMonteTA, r.TensioneTangMonteTA},
                     {r.TensioneClsValleTA, r.TensioneFerroValleTA, r.TensioneTangValleTA},
                     {},
                     {}};
    if (sperone) {
        const double F = r.RisultanteOrizzontale;
        const TensioniSezioneMuro x = TensioniSezioneMuroCalc(m, hs - c, Adente, Adente, 0.5 * F * Ls / 100, F);
        t[5] = {x.TensioneCls, x.TensioneFerro, x.TensioneTang};
    }
    if (aerea) t[6] = {r.TensioneClsMensolaTA, r.TensioneFerroMensolaTA, r.TensioneTangMensolaTA};
    // The report's comparison: a stress above its allowable value fails (the run's values, which
    // the window moves from the data's boxes; one of 0 is a value never set, left unchecked).
    const auto oltre = [](double v, double amm) { return amm > 0 && v > amm; };
    for (int i = 0; i < 7; ++i) {
        if (oltre(t[i].sc, m.SigmaCAmm)) return esito("Verifica della tensione nel calcestruzzo", i, "");
        if (oltre(t[i].sf, m.SigmaFeAmm)) return esito("Verifica della tensione nell'acciaio", i, "");
        if (oltre(t[i].tau, m.TauC1)) return esito("Verifica della tensione tangenziale", i, "", false);
    }
    return std::nullopt;
}

}  // namespace dunor
