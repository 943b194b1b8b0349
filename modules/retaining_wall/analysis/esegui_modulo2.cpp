#include "modules/retaining_wall/analysis/esegui_modulo2.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "modules/retaining_wall/analysis/adegua_ferri.h"
#include "modules/retaining_wall/analysis/combinazioni_muro.h"
#include "modules/retaining_wall/analysis/gravita.h"
#include "modules/retaining_wall/analysis/muro_analisi.h"
#include "modules/retaining_wall/analysis/pressioni.h"
#include "modules/retaining_wall/analysis/progetto_ferri.h"
#include "modules/retaining_wall/analysis/spinta_cuneo.h"
#include "modules/retaining_wall/analysis/verifiche_sezioni.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

bool Stop(RisultatiMuro& r, const std::string& messaggio) {
    r.Messaggio = messaggio;
    r.CalcoloInterrotto = true;
    return false;
}

}  // namespace

// The thrust of one side as the report prints it, inclined `th` to the horizontal.
static void SpintaLato(RisultatiMuro::SpintaLatoTA& l, const RisultatoSpinta& s, double th) {
    l.Spinta = s.SpintaStaticaTot;
    l.Orizzontale = s.SpintaStaticaTot * std::cos(th);
    l.Verticale = s.SpintaStaticaTot * std::sin(th);
    l.Inclinazione = th;
    l.Quota = s.QuotaSpintaStatica;
    l.Incremento = s.IncrementoSismico;
    l.IncrementoOrizzontale = s.IncrementoSismico * std::cos(th);
    l.IncrementoVerticale = s.IncrementoSismico * std::sin(th);
    l.QuotaSismica = s.QuotaSpintaSismica;
    l.ForzaInerzia = s.Pesi.ForzaInerzia;
    l.QuotaForzaInerzia = s.Pesi.QuotaInerzia;
}

bool StabilitaTA(RisultatiMuro& r) {
    const CalcoloMuro& c = r.Calcolo;
    const DatiMuro& m = c.Muro;
    const double H = m.AltezzaMuro, st = m.SpessoreTesta, sp = m.SpessorePiede, B = m.LarghezzaFondazione;
    const double Lm = m.LarghezzaSbalzoMonte, tb = m.PendenzaInterna, pe = m.PendenzaEsterna;
    const double Fo = m.ForzaOrizzontaleTesta, Fv = m.ForzaVerticaleTesta, Mt = m.MomentoTesta;
    // The top force's height above the base: the stem stands on the foundation's top hc.
    const double dO = m.DistanzaFo, dv = m.DistanzaFv, hc = m.AltezzaFondCentro;
    const double beta = r.AngoloParamento;

    r.MomentiParamento.assign(11, 0);
    r.NormaliParamento.assign(11, 0);
    r.TagliParamento.assign(11, 0);
    for (int i = 1; i <= r.NumSezioniParamento; ++i) {
        const double y = i * H / r.NumSezioniParamento;
        const double t = sp - (H - y) * (pe + tb);
        const RisultatoSpinta s = SpintaCuneoTA(c, 0, y);
        if (!s.Riuscito) return Stop(r, s.Messaggio);
        const double th = s.AngoloSpinta + beta;
        const double W1 = s.Pesi.PesiMuro[1], W2 = s.Pesi.PesiMuro[2];
        const double zS = s.QuotaSpintaStatica, zE = s.QuotaSpintaSismica;
        const double aS = zS * std::cos(th) - std::sin(th) * (t / 200 - zS * tb);
        const double aE = zE * std::cos(th) - std::sin(th) * (t / 200 - zE * tb);
        double M = s.SpintaStaticaTot * aS + s.IncrementoSismico * aE + s.Pesi.ForzaInerzia * s.Pesi.QuotaInerzia +
                   Fv * (st + y * tb - dv - t / 2) / 100 + Mt + W1 * (st / 2 + y * tb / 2 - t / 2) / 100 +
                   W2 * (y * tb + 2 * st - t / 2) / 300;
        if (y > dO) M += Fo * (y - dO) / 100;
        r.MomentiParamento[u(i)] = M;
        r.NormaliParamento[u(i)] = W1 + W2 + (s.SpintaStaticaTot + s.IncrementoSismico) * std::sin(th) + Fv;
        // The top force shears only the sections below it.
        r.TagliParamento[u(i)] = (s.SpintaStaticaTot + s.IncrementoSismico) * std::cos(th) + s.Pesi.ForzaInerzia +
                                 (y >= dO ? Fo : 0.0);
        if (i == r.NumSezioniParamento) SpintaLato(r.SpinteTA[1], s, th);
    }
    const int n = r.NumSezioniParamento;
    r.MomentoPiedeTA = r.MomentiParamento[u(n)];
    r.NormalePiedeTA = r.NormaliParamento[u(n)];
    r.TaglioPiedeTA = r.TagliParamento[u(n)];

    // Ideal wall through the heel end; its weights are those the base checks take.
    const RisultatoSpinta s2 = SpintaCuneoTA(c, Lm + H * tb, H);
    if (!s2.Riuscito) return Stop(r, s2.Messaggio);
    CopiaPesiMuro(r.Pesi, s2.Pesi);
    const PesiMuro& w = s2.Pesi;
    const double d = s2.AngoloSpinta;
    SpintaLato(r.SpinteTA[2], s2, d);
    const double S2 = s2.SpintaStaticaTot, dS2 = s2.IncrementoSismico, F2 = w.ForzaInerzia, zF2 = w.QuotaInerzia;
    const double bS = s2.QuotaSpintaStatica * std::cos(d) - (B / 100) * std::sin(d);
    const double bE = s2.QuotaSpintaSismica * std::cos(d) - (B / 100) * std::sin(d);

    double MR = S2 * bS + dS2 * bE + F2 * zF2;
    if (const double v = Fv * (Lm + H * tb + st - dv - B) / 100; v > 0) MR += v;
    if (const double v = Fo * (hc + H - dO) / 100; v > 0) MR += v;
    if (Mt > 0) MR += Mt;
    // The top load stands d_v from the stem's upper outer corner, which lies st + H·tan β from
    // the heel root's vertical: with a battered outer face that is not the foot thickness.
    const double xFv = B - Lm - H * tb - st + dv;  // from the toe edge [cm]
    double MS = Fv * xFv / 100;
    for (int k = 1; k <= kNumPezziMuro; ++k) MS += w.PesiMuro[u(k)] * w.BracciPesiMuro[u(k)];
    for (int k = 1; k <= 6; ++k) MS += w.PesiTerreno[u(k)] * w.BracciPesiTerreno[u(k)];
    r.MomentoRibaltanteTA = MR;
    r.MomentoStabilizzanteTA = MS;
    r.CoeffSicurezzaRibaltamento.reset();
    if (MR > 0) r.CoeffSicurezzaRibaltamento = MS / MR;

    const double Ns = w.PesoMuro + w.PesoTerreno + Fv + (S2 + dS2) * std::sin(d);
    const double Hs = (S2 + dS2) * std::cos(d) + F2 + Fo - r.QuotaSpintaPassiva * r.SpintaPassivaIdeale[8];
    r.RisultanteVerticale = Ns;
    r.RisultanteOrizzontale = Hs;
    const double mu = std::tan(r.AttritoFondazioneRad), q = r.QuotaBaseInclinata, a = r.InclinazioneBase;
    const double res = mu * (q * (Ns * std::cos(a) + Hs * std::sin(a)) + (1 - q) * Ns * std::cos(a));
    const double az = q * (Hs * std::cos(a) - Ns * std::sin(a)) + (1 - q) * Hs * std::cos(a);
    r.CoeffSicurezzaScorrimento.reset();
    if (az > 0) r.CoeffSicurezzaScorrimento = res / az;

    double Mf = S2 * (bS + (B / 200) * std::sin(d)) + dS2 * (bE + (B / 200) * std::sin(d)) + F2 * zF2 +
                Fo * (hc + H - dO) / 100 + Fv * (B / 2 - xFv) / 100 + Mt;
    for (int k = 1; k <= 6; ++k) Mf -= w.PesiTerreno[u(k)] * (w.BracciPesiTerreno[u(k)] - B / 200);
    for (int k = 1; k <= kNumPezziMuro; ++k) Mf -= w.PesiMuro[u(k)] * (w.BracciPesiMuro[u(k)] - B / 200);
    r.NormaleFondazione = r.NormaleBaseProgetto = Ns;
    r.TaglioFondazione = r.TaglioBaseProgetto = Hs;
    r.MomentoFondazione = r.MomentoBaseProgetto = Mf;
    r.EccentricitaBase[0] = Ns != 0 ? Mf / Ns : 0;
    return CalcolaPressioni(r, Mf, Ns, 0, true);
}

void SollecitazioniMensole(RisultatiMuro& r) {
    const DatiMuro& m = r.Calcolo.Muro;
    const bool aerea = m.MensolaAereaIn == 1 && m.LunghezzaMensolaAerea > 0;
    const bool esterna = m.MensolaAereaEs == 1 && m.LunghezzaMensolaEs > 0;
    const double U = r.Mensole.RigidezzaRelativaMensolaEs;
    const double Ves = esterna ? (3 * U * m.MomentoTesta / (4 + 3 * U)) / (m.LunghezzaMensolaEs / 100) : 0;
    if (m.MetodoCalcolo != 1) {
        if (aerea) {
            r.TaglioMensolaAereaProgetto = r.Mensole.CaricoMensolaAerea;
            r.MomentoMensolaAereaProgetto = r.Mensole.MomentoCaricoMensolaAerea;
        }
        if (esterna) {
            r.TaglioMensolaEsProgetto = Ves;
            r.MomentoMensolaEsProgetto = r.Mensole.MomentoNodoMensolaEs;
        }
        return;
    }
    // Stem combination j: coefficient row and the sign of kv (0 static).
    struct Riga {
        int riga, segno;
    };
    const Riga righe[] = {{0, 0}, {3, 0}, {1, 0}, {3, 1}, {1, 1}, {3, -1}, {1, -1}};
    ArrayComb f{};
    for (int j = 0; j <= 6; ++j) {
        const Riga& g = righe[j];
        const CoeffParziali& cp = g.segno == 0 ? m.CoeffStatici : m.CoeffSismici;
        const double k = g.segno == 0 ? 1.0 : 1 + g.segno * m.KvMuro;
        f[u(j)] = cp.GammaG1Fav[u(g.riga)] * k / cp.GammaPeso[u(g.riga)];
    }
    // The design value is the entry largest in magnitude, with its sign: the entries share
    // the sign of the unfactored value, and the largest of negative entries would be the
    // smallest moment.
    const auto massimo = [](const ArrayComb& a) {
        double x = a[0];
        for (int j = 1; j <= 6; ++j)
            if (std::abs(a[u(j)]) > std::abs(x)) x = a[u(j)];
        return x;
    };
    if (aerea) {
        for (int j = 0; j <= 6; ++j) {
            r.TaglioMensolaAerea[u(j)] = f[u(j)] * r.Mensole.CaricoMensolaAerea;
            r.MomentoMensolaAerea[u(j)] = f[u(j)] * r.Mensole.MomentoCaricoMensolaAerea;
        }
        r.TaglioMensolaAereaProgetto = massimo(r.TaglioMensolaAerea);
        r.MomentoMensolaAereaProgetto = massimo(r.MomentoMensolaAerea);
    }
    if (esterna) {
        for (int j = 0; j <= 6; ++j) {
            r.TaglioMensolaEsComb[u(j)] = f[u(j)] * Ves;
            r.MomentoMensolaEsComb[u(j)] = f[u(j)] * r.Mensole.MomentoNodoMensolaEs;
        }
        r.TaglioMensolaEsProgetto = massimo(r.TaglioMensolaEsComb);
        r.MomentoMensolaEsProgetto = massimo(r.MomentoMensolaEsComb);
    }
}

bool PressioniSL(RisultatiMuro& r) {
    if (!CalcolaPressioni(r, r.MomentoBaseSLE, r.NormaleBaseSLE, 8)) return false;
    int g = 1;
    for (int k : {1, 3, 5, 7, 2, 4, 6}) {
        if (!CalcolaPressioni(r, r.MomentoBaseComb[u(k)], r.NormaleBaseComb[u(k)], k)) return false;
        if (k != 1 && r.MomentoSbalzoValle[u(k)] > r.MomentoSbalzoValle[u(g)]) g = k;
    }
    r.CombinazioneGovernante = g;
    return CalcolaPressioni(r, r.MomentoBaseComb[u(g)], r.NormaleBaseComb[u(g)], 0);
}

void CapacitaPortanteTA(RisultatiMuro& r) {
    const DatiMuro& m = r.Calcolo.Muro;
    const DatiCaricoLimite d = DatiCaricoLimiteMuro(m, r.InclinazioneBase, r.AttritoFondazioneRad);
    const double phid = m.Strati[u(m.StratoFondazione)].AngoloAttritoCalcolo;
    CaricoLimiteComb q = CalcolaCaricoLimite(d, phid, r.MomentoFondazione, r.NormaleFondazione, r.TaglioFondazione, 0);
    r.BaseRidotta[0] = q.BaseRidotta;
    r.FattoreNq[0] = q.N.Nq, r.FattoreNc[0] = q.N.Nc, r.FattoreNg[0] = q.N.Ng;
    r.FattoreSq[0] = q.S.q, r.FattoreSc[0] = q.S.c, r.FattoreSg[0] = q.S.g;
    r.FattoreDq[0] = q.D.q, r.FattoreDc[0] = q.D.c, r.FattoreDg[0] = q.D.g;
    r.FattoreIq[0] = q.I.q, r.FattoreIc[0] = q.I.c, r.FattoreIg[0] = q.I.g;
    r.FattoreBq[0] = q.B.q, r.FattoreBc[0] = q.B.c, r.FattoreBg[0] = q.B.g;
    r.FattoreGq[0] = q.G.q, r.FattoreGc[0] = q.G.c, r.FattoreGg[0] = q.G.g;
    r.FattoreZq[0] = q.Z.q, r.FattoreZc[0] = q.Z.c, r.FattoreZg[0] = q.Z.g;
    r.CaricoLimite[0] = q.CaricoLimite;
    r.AzioneVerticaleFond[0] = r.NormaleFondazione;
    for (const std::string& s : q.Messaggi) r.CapacitaPortante.Messaggi.push_back(s);
    r.CapacitaPortante.Comb[0] = std::move(q);
}

bool EseguiModulo2(RisultatiMuro& r, const MaterialiCalcolo& m, const DiametriMinimiMuro& fi) {
    const DatiMuro& d = r.Calcolo.Muro;
    const bool sl = d.MetodoCalcolo == 1;
    // Service forces of the stem at 1/3 H, 2/3 H and the foot (stem combination 0).
    for (int i = 1; i <= 3; ++i) {
        const std::size_t s = u(3 * i);
        const auto v = [&](const ArraySezioniComb& a) { return s < a.size() ? a[s][0] : 0.0; };
        r.MomentiParamentoSLE[u(i)] = v(r.MomentiParamentoComb);
        r.NormaliParamentoSLE[u(i)] = v(r.NormaliParamentoComb);
        r.TagliParamentoSLE[u(i)] = v(r.TagliParamentoComb);
    }
    if (!sl && !StabilitaTA(r)) return false;
    SollecitazioniMensole(r);
    if (sl && !PressioniSL(r)) return false;
    if (!VerificheGravita(r, m.Fck, m.Fctk)) return false;
    if (sl)
        CapacitaPortanteMuro(r);
    else
        CapacitaPortanteTA(r);

    if (!EMuroGravita(d)) {
        r.TensioneProgettoFerro = sl ? m.Fyd : m.SigmaFeAmm;
        r.TensioneProgettoCls = sl ? m.Fcd : m.SigmaCAmm;
        if (!(r.TensioneProgettoFerro > 0) || !std::isfinite(r.TensioneProgettoFerro))
            return Stop(r, "La tensione di progetto dell'acciaio deve essere maggiore di zero.");
        // The least diameters as the program's diameters: 9 is laid as 10.
        const int fi_princ = DiametroMinimoDelProgramma(fi.FiMinPrinc);
        const int fi_ripart = DiametroMinimoDelProgramma(fi.FiMinRipart);
        if (!ProgettaFerriMuro(r, fi_princ, fi_ripart)) return false;
        if (!AdeguaFerriVerifiche(r, m, fi_princ, fi_ripart)) return false;
    }
    if (!sl) r.NormaleBaseSLE = r.NormaleFondazione;
    CedimentoMuro(r);
    return true;
}

}  // namespace dunor
