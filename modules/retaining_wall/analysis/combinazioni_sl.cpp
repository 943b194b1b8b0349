#include "modules/retaining_wall/analysis/combinazioni_sl.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "modules/retaining_wall/analysis/combinazioni_fondazione.h"
#include "modules/retaining_wall/analysis/sollecitazioni_paramento.h"
#include "modules/retaining_wall/analysis/muro_fattori_comb.h"
#include "modules/retaining_wall/analysis/spinta_cuneo.h"

namespace dunor {

namespace {
std::size_t u(int i) { return static_cast<std::size_t>(i); }
}  // namespace

const std::array<CombinazioneMuro, kNumCombStelo> kCombinazioniStelo = {{
    {0, false, 1}, {3, false, 1}, {1, false, 1},
    {3, true, 1}, {1, true, 1}, {3, true, -1}, {1, true, -1},
}};

const std::array<CombinazioneMuro, kNumCombFondazione> kCombinazioniFondazione = {{
    {0, false, 1},
    {2, false, 1}, {3, false, 1}, {1, false, 1},
    {3, true, 1}, {1, true, 1}, {3, true, -1}, {1, true, -1},
    {0, false, 1},
}};

const std::array<const char*, kNumCombStelo> kNomiCombStelo = {
    "", "GEO-Statica", "STR-Statica", "GEO Kv(+)", "STR Kv(+)", "GEO Kv(-)", "STR Kv(-)"};

int RigaSpintaFondazione(int k) {
    return (k == 4 || k == 6) ? 2 : kCombinazioniFondazione[static_cast<std::size_t>(k)].riga;
}

FunzioneSpinta SpintaCuneoCombinazioni(CalcoloMuro& c, SovraccaricoTallone tallone, PesiMuro* ultimi) {
    return [&c, tallone, ultimi](double X0, int riga, int segno) {
        c.KhCorrente = c.Muro.KhMuro;
        c.KvCorrente = c.Muro.KvMuro;
        const RisultatoSpinta t = SpintaCuneo(c, X0, riga, segno, c.Muro.AltezzaMuro);
        if (ultimi && t.Riuscito) CopiaPesiMuro(*ultimi, t.Pesi);
        SpintaChiamata s;
        s.Riuscito = t.Riuscito;
        s.Messaggio = t.Messaggio;
        s.SpintaStaticaTot = t.SpintaStaticaTot;
        s.IncrementoSismico = t.IncrementoSismico;
        s.SpintaIdrostaticaCalc = t.SpintaIdrostaticaCalc;
        s.SpintaIdrodinamicaCalc = t.SpintaIdrodinamicaCalc;
        s.SpintaCoesioneCalc = t.SpintaCoesioneCalc;
        s.SpintaCoesioneSismicaCalc = t.SpintaCoesioneSismicaCalc;
        s.SpintaSovraccaricoCalc = t.SpintaSovraccaricoCalc;
        s.SpintaSovraccaricoSismicaCalc = t.SpintaSovraccaricoSismicaCalc;
        s.ForzaInerzia = t.Pesi.ForzaInerzia;
        s.QuotaInerzia = t.Pesi.QuotaInerzia;
        s.AngoloSpinta = t.AngoloSpinta;
        s.AltezzaSpinta = t.AltezzaSpinta;
        s.PesiMuro = t.Pesi.PesiMuro;
        s.BracciPesiMuro = t.Pesi.BracciPesiMuro;
        s.QuotePesiMuro = t.Pesi.QuotePesiMuro;
        s.PesiTerreno = t.Pesi.PesiTerreno;
        s.BracciPesiTerreno = t.Pesi.BracciPesiTerreno;
        s.QuotePesiTerreno = t.Pesi.QuotePesiTerreno;
        s.PesiTerreno[0] = tallone.Peso;
        s.BracciPesiTerreno[0] = tallone.Braccio;
        s.QuotePesiTerreno[0] = tallone.Quota;
        s.PesoMuro = t.Pesi.PesoMuro;
        s.PesoTerreno = t.Pesi.PesoTerreno;
        return s;
    };
}

bool SoloSismicaStelo(int k) { return k >= 0 && k <= 2; }
bool SoloSismicaFondazione(int k) { return (k >= 1 && k <= 3) || k == 8; }

bool RibaltamentoVerificato(const RisultatiCombinazioniSL& r, int k) {
    const auto& f = r.CoeffRibaltamento[static_cast<std::size_t>(k)];
    return !f || *f >= 1;
}
bool ScorrimentoVerificato(const RisultatiCombinazioniSL& r, int k) {
    const auto& f = r.CoeffScorrimento[static_cast<std::size_t>(k)];
    return !f || *f >= 1;
}

FattoriComb FattoriStelo(const DatiMuro& d, int k) {
    const CombinazioneMuro& cm = kCombinazioniStelo[u(k)];
    return FattoriDi(cm.sismica ? d.CoeffSismici : d.CoeffStatici, cm.riga,
                     cm.sismica ? 1 + cm.segno * d.KvMuro : 1.0);
}

FattoriComb FattoriFondazione(const DatiMuro& d, int k) {
    const CombinazioneMuro& cm = kCombinazioniFondazione[u(k)];
    return FattoriDi(cm.sismica ? d.CoeffSismici : d.CoeffStatici, cm.riga,
                     cm.sismica ? 1 + cm.segno * d.KvMuro : 1.0);
}

FattoriComb FattoriDi(const CoeffParziali& t, int riga, double f) {
    FattoriComb x;
    const std::size_t i = u(riga);
    x.g1s = t.GammaG1Sfav[i];
    x.g1f = t.GammaG1Fav[i];
    x.q = t.GammaQSfav[i];
    x.qfav = t.GammaQFav[i];
    x.f = f;
    return x;
}

double ReazioneIncastroAppoggio(double P, double a, double L) {
    return 0.5 * P * a * a * (3 * L - a) / (L * L * L);
}

void ComponentiSpintaStelo(const DatiMuro& d, const ContestoCombinazioni& c,
                           const SpintaChiamata& s, int k, RisultatiCombinazioniSL& r) {
    const FattoriComb x = FattoriStelo(d, k);
    const bool sismica = kCombinazioniStelo[u(k)].sismica;
    const std::size_t i = u(k);
    const double omega = c.AngoloParamento + s.AngoloSpinta;
    double St, Sc, Sw, Swd = 0, Sq;
    if (!sismica) {
        Sc = s.SpintaCoesioneCalc * x.g1s;
        St = (s.SpintaStaticaTot - s.SpintaSovraccaricoCalc - s.SpintaIdrostaticaCalc -
              s.SpintaCoesioneCalc) * x.g1s;
        Sw = s.SpintaIdrostaticaCalc * x.g1s;
        Sq = s.SpintaSovraccaricoCalc * x.q;
    } else {
        Sc = s.SpintaCoesioneSismicaCalc * x.g1s;
        St = (s.SpintaStaticaTot + s.IncrementoSismico - s.SpintaSovraccaricoSismicaCalc -
              s.SpintaCoesioneSismicaCalc - s.SpintaIdrostaticaCalc - s.SpintaIdrodinamicaCalc) *
             x.g1s;
        Sw = s.SpintaIdrostaticaCalc * x.g1s;
        Swd = s.SpintaIdrodinamicaCalc * x.g1s;
        // The wedge has already factored the seismic surcharge share.
        Sq = s.SpintaSovraccaricoSismicaCalc;
        r.ForzaInerziaComb[i] = s.ForzaInerzia;
        r.SpintaIdrodinamica[i] = Swd;
    }
    r.AngoloSpintaComb[i] = omega;
    r.SpintaTerreno[i] = St;
    r.SpintaCoesione[i] = Sc;
    r.SpintaIdrostatica[i] = Sw;
    r.SpintaSovraccarico[i] = Sq;
    r.SpintaOrizzontale[i] = (St + Sc) * std::cos(omega) + Sw + Swd;
    r.SpintaVerticale[i] = (St + Sc) * std::sin(omega);
    r.SovraccaricoOrizzontale[i] = Sq * std::cos(omega);
    r.SovraccaricoVerticale[i] = Sq * std::sin(omega);
    r.ReazioneTestaCantina[i] = ReazioneTestaCantina(d, s, r, k);
}

double ReazioneTestaCantina(const DatiMuro& d, const SpintaChiamata& s,
                            const RisultatiCombinazioniSL& r, int k) {
    if (!EMuroCantina(d)) return 0;
    const FattoriComb x = FattoriStelo(d, k);
    const std::size_t i = u(k);
    const double L = d.AltezzaMuro / 100;
    const double at = s.AltezzaSpinta / 300, aq = s.AltezzaSpinta / 200;
    const double omega = r.AngoloSpintaComb[i];
    const double hF = (d.AltezzaMuro - d.DistanzaFo) / 100;
    // The top loads: the same propped cantilever for every combination.
    const double testa = ReazioneIncastroAppoggio(d.ForzaOrizzontaleTesta * x.q, hF, L) +
                         1.5 * d.MomentoTesta * x.q / L;
    if (!kCombinazioniStelo[i].sismica) {
        return ReazioneIncastroAppoggio(r.SpintaOrizzontale[i], at, L) +
               ReazioneIncastroAppoggio(r.SovraccaricoOrizzontale[i], aq, L) + testa;
    }
    // The static share of the thrust at a third of the height, the seismic increment with the
    // surcharge at mid-height.
    const double Sq = r.SpintaSovraccarico[i];
    return ReazioneIncastroAppoggio((s.SpintaStaticaTot * x.g1s - Sq) * std::cos(omega), at, L) +
           ReazioneIncastroAppoggio(r.SovraccaricoOrizzontale[i] +
                                        s.IncrementoSismico * x.g1s * std::cos(omega),
                                    aq, L) +
           ReazioneIncastroAppoggio(r.ForzaInerziaComb[i], s.QuotaInerzia, L) + testa;
}

void ValoriPiede(const DatiMuro& d, const ContestoCombinazioni& c, const SpintaChiamata& s,
                 int k, RisultatiCombinazioniSL& r) {
    (void)c;
    const FattoriComb x = FattoriStelo(d, k);
    const bool sismica = kCombinazioniStelo[u(k)].sismica;
    const std::size_t i = u(k);
    const bool cantina = EMuroCantina(d);
    const double H = d.AltezzaMuro, sf = d.SpessorePiede, L = H / 100;
    const double at = s.AltezzaSpinta / 300, aq = s.AltezzaSpinta / 200;
    const double omega = r.AngoloSpintaComb[i];
    const double W1 = s.PesiMuro[1], W2 = s.PesiMuro[2], W = W1 + W2;
    const double tv = (d.LarghezzaFondazione - d.LarghezzaSbalzoMonte - sf) / 100;
    const double xbar = W != 0 ? (W1 * (s.BracciPesiMuro[1] - tv) + W2 * (s.BracciPesiMuro[2] - tv)) / W
                               : sf / 200;
    const double Ht = r.SpintaOrizzontale[i], Vt = r.SpintaVerticale[i];
    const double Hq = r.SovraccaricoOrizzontale[i], Vq = r.SovraccaricoVerticale[i];
    const double R = r.ReazioneTestaCantina[i];
    const double Fo = d.ForzaOrizzontaleTesta, Fv = d.ForzaVerticaleTesta, M0 = d.MomentoTesta;
    const double f = sismica ? x.f : 1.0;

    double M;
    if (sismica && cantina) {
        M = (s.SpintaStaticaTot * x.g1s - r.SpintaSovraccarico[i]) * std::cos(omega) * at -
            Vt * sf / 200 +
            (s.IncrementoSismico * x.g1s + r.SpintaSovraccarico[i]) * std::cos(omega) * aq -
            Vq * sf / 200;
    } else {
        M = Ht * at - Vt * sf / 200 + Hq * aq - Vq * sf / 200;
    }
    M -= x.g1f * W * f * (xbar - sf / 200);
    if (sismica) M += r.ForzaInerziaComb[i] * s.QuotaInerzia;
    // The top force acts on every combination's stem (static ones included), of either sign:
    // the foot's shear carries it whole.
    if (H > d.DistanzaFo) M += x.q * Fo * (H - d.DistanzaFo) / 100;
    // The top moment whole; the prop's share of it (in R) comes off with R·L.
    M += x.q * M0;
    if (cantina) M -= R * L;

    double V = Ht + Hq + x.q * Fo;
    if (sismica) V += s.ForzaInerzia;
    if (cantina) V -= R;

    r.MomentoPiedeComb[i] = M;
    r.NormalePiedeComb[i] = x.g1f * W * f + Vt + Vq + x.q * Fv;
    r.TaglioPiedeComb[i] = V;
}

void PiedeGovernante(int k, RisultatiCombinazioniSL& r) {
    const std::size_t i = u(k);
    if (r.MomentoPiedeComb[i] > r.MomentoPiede) {
        r.MomentoPiede = r.MomentoPiedeComb[i];
        r.NormalePiede = r.NormalePiedeComb[i];
        r.TaglioPiede = r.TaglioPiedeComb[i];
    }
}

namespace {

// F: the inertia of stem and of the soil on it, after the sections of seismic k.
void SeparaInerzia(const DatiMuro& d, const SpintaChiamata& s, int k,
                   RisultatiCombinazioniSL& r) {
    const FattoriComb x = FattoriStelo(d, k);
    const std::size_t i = u(k);
    double terreno = 0;
    for (int b = 1; b <= 6; ++b) terreno += s.PesiTerreno[u(b)];
    r.InerziaMuroComb[i] = x.g1f * d.KhMuro * (s.PesiMuro[1] + s.PesiMuro[2]);
    r.InerziaTerrenoComb[i] = x.g1f * d.KhMuro * terreno;
    r.ForzaInerziaComb[i] = r.InerziaMuroComb[i] + r.InerziaTerrenoComb[i];
}

// G: the stem weights of the report, from the static table also for the seismic indices.
void PesiParamento(const DatiMuro& d, const SpintaChiamata& s, RisultatiCombinazioniSL& r) {
    const double W = s.PesiMuro[1] + s.PesiMuro[2];
    const double T2 = d.PendenzaInterna < 0 ? 0.0 : s.PesiTerreno[2];
    for (int k = 1; k <= 6; ++k) {
        const int riga = (k == 1 || k == 3 || k == 5) ? 3 : 1;
        const double f = k <= 2 ? 1.0 : (k <= 4 ? 1 + d.KvMuro : 1 - d.KvMuro);
        const double g = d.CoeffStatici.GammaG1Fav[u(riga)] * f;
        r.PesoParamentoComb[u(k)] = g * W;
        r.PesoTerrenoParamentoComb[u(k)] = g * T2;
    }
}

void Stelo(const DatiMuro& d, const ContestoCombinazioni& c, const SpintaChiamata& s, int k,
           RisultatiCombinazioniSL& r) {
    ComponentiSpintaStelo(d, c, s, k, r);
    ValoriPiede(d, c, s, k, r);
}

struct SpintaFallita {
    std::string messaggio;
};

// The steps in their order; a failed thrust call throws SpintaFallita out of them.
void Combina(const DatiMuro& d, const ContestoCombinazioni& c, const FunzioneSpinta& spinta,
             RisultatiCombinazioniSL& r) {
    bool fatta = false;

    // Rows 3 and 1 of both tables, kv up and down: combinations 1, 3 / 5 / 2, 4 / 6.
    SpintaChiamata s = spinta(0, 3, +1);
    Stelo(d, c, s, 1, r);
    Stelo(d, c, s, 3, r);
    PiedeGovernante(1, r);
    PiedeGovernante(3, r);
    fatta = false;
    SollecitazioniParamento(d, c, s, 3, fatta, +1, 1, 3, r);
    SeparaInerzia(d, s, 3, r);

    s = spinta(0, 3, -1);
    Stelo(d, c, s, 5, r);
    PiedeGovernante(5, r);
    fatta = false;
    SollecitazioniParamento(d, c, s, 3, fatta, -1, 1, 5, r);
    SeparaInerzia(d, s, 5, r);

    s = spinta(0, 1, +1);
    Stelo(d, c, s, 2, r);
    Stelo(d, c, s, 4, r);
    PiedeGovernante(2, r);
    PiedeGovernante(4, r);
    fatta = false;
    SollecitazioniParamento(d, c, s, 1, fatta, +1, 2, 4, r);
    SeparaInerzia(d, s, 4, r);

    s = spinta(0, 1, -1);
    Stelo(d, c, s, 6, r);
    PiedeGovernante(6, r);
    fatta = false;
    SollecitazioniParamento(d, c, s, 1, fatta, -1, 2, 6, r);
    SeparaInerzia(d, s, 6, r);

    PesiParamento(d, s, r);
    CombinazioniFondazione(d, c, spinta, r);

    s = spinta(0, 0, +1);
    ComponentiSpintaStelo(d, c, s, 0, r);
    fatta = false;
    SollecitazioniParamento(d, c, s, 0, fatta, +1, 0, 6, r);
}

}  // namespace

RisultatiCombinazioniSL CombinazioniSL(const DatiMuro& d, const ContestoCombinazioni& c,
                                       const FunzioneSpinta& spinta_muro) {
    RisultatiCombinazioniSL r;
    // No step may go on with the numbers of a call that gave none.
    const FunzioneSpinta spinta = [&](double X0, int riga, int segno) {
        SpintaChiamata s = spinta_muro(X0, riga, segno);
        if (!s.Riuscito) throw SpintaFallita{s.Messaggio};
        return s;
    };
    try {
        Combina(d, c, spinta, r);
    } catch (const SpintaFallita& e) {
        r = RisultatiCombinazioniSL{};
        r.Riuscito = false;
        r.Messaggio = e.messaggio;
    }
    return r;
}

}  // namespace dunor
