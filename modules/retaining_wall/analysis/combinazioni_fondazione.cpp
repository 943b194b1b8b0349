#include "modules/retaining_wall/analysis/combinazioni_fondazione.h"

#include <cmath>
#include <cstddef>

#include "modules/retaining_wall/analysis/muro_fattori_comb.h"

namespace dunor {

namespace {
std::size_t u(int i) { return static_cast<std::size_t>(i); }

bool Sismica(int k) { return k >= 4 && k <= 7; }
}  // namespace

void PesiFondazione(const DatiMuro& d, const SpintaChiamata& s, int k, RisultatiCombinazioniSL& r) {
    double Wm = 0, Wt = 0;
    for (int i = 1; i <= kNumPezziMuro; ++i) Wm += s.PesiMuro[u(i)];
    for (int j = 1; j <= 7; ++j) Wt += s.PesiTerreno[u(j)];
    const double Wq = s.PesiTerreno[0];
    const FattoriComb x = FattoriFondazione(d, k);
    const std::size_t i = u(k);
    r.PesoMuroComb[i] = x.g1f * x.f * Wm;
    r.PesoTerrenoComb[i] = x.g1f * x.f * Wt;
    r.PesoSovraccaricoComb[i] = x.q * x.f * Wq;
    if (Sismica(k)) {
        r.InerziaMuroIdeale[i] = x.g1f * d.KhMuro * Wm;
        r.InerziaTerrenoIdeale[i] = x.g1f * d.KhMuro * Wt;
        r.InerziaSovraccaricoIdeale[i] = x.q * d.KhMuro * Wq;
        r.InerziaIdeale[i] = r.InerziaMuroIdeale[i] + r.InerziaTerrenoIdeale[i] + r.InerziaSovraccaricoIdeale[i];
    }
}

namespace {

// The thrust components of foundation combination k on the ideal wall; the split of a
// basement wall's seismic thrust into its static share and its increment with the surcharge.
struct ComponentiIdeali {
    double Ht = 0, Vt = 0, Hq = 0, Vq = 0;
    double Hs = 0, Vs = 0, Hi = 0, Vi = 0;
};

ComponentiIdeali Componenti(const DatiMuro& d, const SpintaChiamata& s, int k,
                            RisultatiCombinazioniSL& r) {
    const FattoriComb x = FattoriFondazione(d, k);
    const std::size_t i = u(k);
    // The ideal wall is vertical: the thrust leans by the wall friction alone.
    const double omega = s.AngoloSpinta;
    double St, Sw, Swd = 0, Sq, Sc;
    if (!Sismica(k)) {
        St = (s.SpintaStaticaTot - s.SpintaSovraccaricoCalc - s.SpintaIdrostaticaCalc -
              s.SpintaCoesioneCalc) * x.g1s;
        Sw = s.SpintaIdrostaticaCalc * x.g1s;
        Sq = s.SpintaSovraccaricoCalc * x.q;
        Sc = s.SpintaCoesioneCalc;
        const double gc = k == 2 ? d.CoeffStatici.GammaCoesione[3]
                                 : (k == 8 ? d.CoeffStatici.GammaCoesione[0] : 1.0);
        if (gc > 0) Sc /= gc;
    } else {
        St = (s.SpintaStaticaTot + s.IncrementoSismico - s.SpintaSovraccaricoSismicaCalc -
              s.SpintaCoesioneSismicaCalc - s.SpintaIdrostaticaCalc - s.SpintaIdrodinamicaCalc) *
             x.g1s;
        Sw = s.SpintaIdrostaticaCalc * x.g1s;
        Swd = s.SpintaIdrodinamicaCalc * x.g1s;
        Sq = s.SpintaSovraccaricoSismicaCalc;  // factored by the wedge
        Sc = s.SpintaCoesioneSismicaCalc;
    }
    r.SpintaTerrenoIdeale[i] = St;
    r.SpintaCoesioneIdeale[i] = Sc;
    r.SpintaIdrostaticaIdeale[i] = Sw;
    r.SpintaIdrodinamicaIdeale[i] = Swd;
    r.SpintaSovraccaricoIdeale[i] = Sq;
    ComponentiIdeali c;
    c.Ht = (St + Sc) * std::cos(omega) + Sw + Swd;
    c.Vt = (St + Sc) * std::sin(omega);
    c.Hq = Sq * std::cos(omega);
    c.Vq = Sq * std::sin(omega);
    r.SpintaOrizzontaleIdeale[i] = c.Ht;
    r.SpintaVerticaleIdeale[i] = c.Vt;
    r.SovraccaricoOrizzontaleIdeale[i] = c.Hq;
    r.SovraccaricoVerticaleIdeale[i] = c.Vq;
    if (Sismica(k)) {
        c.Hs = (s.SpintaStaticaTot * x.g1s - Sq) * std::cos(omega);
        c.Vs = (s.SpintaStaticaTot * x.g1s - Sq) * std::sin(omega);
        c.Hi = (s.IncrementoSismico * x.g1s + Sq) * std::cos(omega);
        c.Vi = (s.IncrementoSismico * x.g1s + Sq) * std::sin(omega);
    } else {
        c.Hs = c.Ht;
        c.Vs = c.Vt;
        c.Hi = c.Hq;
        c.Vi = c.Vq;
    }
    return c;
}

// Σ W·x and Σ W·y of the wall pieces and soil blocks 1 … 7 of one call [kgm per metre].
struct MomentiStatici {
    double x = 0, y = 0;
};
MomentiStatici MomentiPezzi(const SpintaChiamata& s) {
    MomentiStatici m;
    for (int i = 1; i <= kNumPezziMuro; ++i) {
        m.x += s.PesiMuro[u(i)] * s.BracciPesiMuro[u(i)];
        m.y += s.PesiMuro[u(i)] * s.QuotePesiMuro[u(i)];
    }
    for (int j = 1; j <= 7; ++j) {
        m.x += s.PesiTerreno[u(j)] * s.BracciPesiTerreno[u(j)];
        m.y += s.PesiTerreno[u(j)] * s.QuotePesiTerreno[u(j)];
    }
    return m;
}

void Baricentro(const SpintaChiamata& s, RisultatiCombinazioniSL& r) {
    const MomentiStatici m = MomentiPezzi(s);
    const double W = s.PesoMuro + s.PesoTerreno;
    r.XBaricentro = W != 0 ? m.x / W : 0;
    r.YBaricentro = W != 0 ? m.y / W : 0;
}

// The moments of the weights of one call as combination k factors them, each weight at its own
// point: about the toe edge (the surcharge with the combination's unfavourable γQ, as N takes
// it, and with its favourable one, as the stabilising moment takes it) and, for the inertia,
// about the base.
struct MomentiPesi {
    double Punta = 0, PuntaTenuta = 0, Inerzia = 0;  // [kgm per metre]
};

MomentiPesi MomentiPesiComb(const DatiMuro& d, const SpintaChiamata& s, int k) {
    const FattoriComb x = FattoriFondazione(d, k);
    const MomentiStatici p = MomentiPezzi(s);
    const double wx = p.x, wy = p.y;
    const double Wq = s.PesiTerreno[0], xq = s.BracciPesiTerreno[0], yq = s.QuotePesiTerreno[0];
    MomentiPesi m;
    m.Punta = x.g1f * x.f * wx + x.q * x.f * Wq * xq;
    m.PuntaTenuta = x.g1f * x.f * wx + x.qfav * x.f * Wq * xq;
    if (Sismica(k)) m.Inerzia = d.KhMuro * (x.g1f * wy + x.q * Wq * yq);
    return m;
}

}  // namespace

void RisultantiFondazione(const DatiMuro& d, const ContestoCombinazioni& c, const SpintaChiamata& sk, int k,
                          RisultatiCombinazioniSL& r) {
    PesiFondazione(d, sk, k, r);
    const FattoriComb x = FattoriFondazione(d, k);
    const std::size_t i = u(k);
    const ComponentiIdeali p = Componenti(d, sk, k, r);
    const bool cantina = EMuroCantina(d);
    const bool sismica = Sismica(k);
    const double H = d.AltezzaMuro, L = H / 100, B = d.LarghezzaFondazione;
    const double at = sk.AltezzaSpinta / 300, aq = sk.AltezzaSpinta / 200;
    const double Fo = d.ForzaOrizzontaleTesta, Fv = d.ForzaVerticaleTesta, M0 = d.MomentoTesta;
    // The stem stands on the foundation's top under it: the top force acts hc + H − dFo above
    // the base, as the ideal wall's thrust and the weights take the wall.
    const double eFo = (d.AltezzaFondCentro + H - d.DistanzaFo) / 100;
    const double xv = d.LarghezzaSbalzoMonte + H * d.PendenzaInterna + d.SpessoreTesta - d.DistanzaFv;
    const double eFv = (xv - B) / 100;       // minus Fv's arm from the toe
    const double eFv1 = (xv - B / 2) / 100;  // its arm from the base centre, toward the toe
    // One set of weights for N, M and the checks: those of this combination's own call, every
    // one at its own arm (the heel surcharge included) and its inertia at its own height.
    const double Wf = r.PesoMuroComb[i] + r.PesoTerrenoComb[i] + r.PesoSovraccaricoComb[i];
    const MomentiPesi mp = MomentiPesiComb(d, sk, k);
    const double Fi = sismica ? r.InerziaIdeale[i] : 0.0;
    const double hi = sk.QuotaInerzia;

    // The top prop of a basement wall, the stem a beam on the prop and the foundation; the top
    // loads with the factor of this combination, as everywhere else in its free body.
    double R = 0;
    if (cantina) {
        R = p.Hs / 3 + p.Hi / 2 + x.q * Fo * (H - d.DistanzaFo) / H + x.q * M0 / L;
        if (sismica) R += Fi * hi / L;
    }
    r.ReazioneTestaCantinaIdeale[i] = R;

    // Horizontal actions on the ideal wall: a basement wall's seismic thrust in its two shares.
    const double Ha = cantina ? p.Hs : p.Ht, Hb = cantina ? p.Hi : p.Hq;
    const double Va = cantina ? p.Vs : p.Vt, Vb = cantina ? p.Vi : p.Vq;

    const double N = Wf + p.Vt + p.Vq + x.q * Fv;
    double Hb0 = p.Ht + p.Hq + Fi + x.q * Fo - R;
    double Hd = Hb0 - c.QuotaSpintaPassiva * c.SpintaPassivaIdeale[i];
    double M = Ha * at + Hb * aq - Va * B / 200 - Vb * B / 200 - (mp.Punta - Wf * B / 200) + x.q * Fo * eFo +
               x.q * Fv * eFv1 + x.q * M0 + mp.Inerzia - R * L;
    r.NormaleBaseComb[i] = N;
    r.TaglioBaseComb[i] = Hb0;
    r.ForzaDenteComb[i] = Hd;
    r.MomentoBaseComb[i] = M;

    if (k != 3 && k != 5 && k != 7) return;
    const CoeffParziali& T = sismica ? d.CoeffSismici : d.CoeffStatici;
    // Overturning about the toe.
    double MR = Ha * at - Va * B / 100 + Hb * aq - Vb * B / 100 + mp.Inerzia - R * L;
    if (Fv * eFv > 0) MR += x.q * Fv * eFv;
    if (Fo * eFo > 0) MR += x.q * Fo * eFo;
    if (M0 > 0) MR += x.q * M0;
    double MS = mp.PuntaTenuta;
    // A downward load inside the base holds the wall with the static table's favourable
    // factor (0 by default: a variable action does not hold the wall).
    if (Fv > 0 && eFv < 0) MS += d.CoeffStatici.GammaQFav[1] * Fv * (-eFv);
    r.MomentoRibaltante[i] = MR;
    r.MomentoStabilizzante[i] = MS;
    const double gR1 = T.GammaR[u(kVerRibaltamento)];
    if (MR > 0 && gR1 > 0) r.CoeffRibaltamento[i] = MS / gR1 / MR;
    else r.CoeffRibaltamento[i].reset();

    // Sliding: the share c of the base on the inclined plane β, the rest on a horizontal one.
    // The heel surcharge holds the wall here, so it counts with the favourable γQ (N keeps the
    // unfavourable one for the bearing capacity and the base pressures it worsens).
    const double Ns = N - (x.q - x.qfav) * x.f * sk.PesiTerreno[0];
    const double beta = c.InclinazioneBase, q = c.QuotaBaseInclinata;
    const double tb = std::tan(c.AttritoFondazioneCalcolo[1]);
    const double gR2 = T.GammaR[u(kVerScorrimento)];
    const double inv = gR2 > 0 ? static_cast<double>(static_cast<float>(1 / gR2)) : 0.0;
    const double Rd = inv * ((Ns * std::cos(beta) + Hd * std::sin(beta)) * q * tb +
                             Ns * (1 - q) * tb * std::cos(beta));
    const double Ed = (Hd * std::cos(beta) - Ns * std::sin(beta)) * q + Hd * (1 - q) * std::cos(beta);
    r.ResistenzaScorrimento[i] = Rd;
    r.AzioneScorrimento[i] = Ed;
    if (Ed > 0) r.CoeffScorrimento[i] = Rd / Ed;
    else r.CoeffScorrimento[i].reset();
}

void BaseProgetto(RisultatiCombinazioniSL& r) {
    auto prendi = [&](int k) {
        r.MomentoBaseProgetto = r.MomentoBaseComb[u(k)];
        r.NormaleBaseProgetto = r.NormaleBaseComb[u(k)];
        r.TaglioBaseProgetto = r.TaglioBaseComb[u(k)];
    };
    prendi(std::abs(r.MomentoBaseComb[4]) > std::abs(r.MomentoBaseComb[2]) ? 4 : 2);
    for (int k : {6, 5, 3, 7})
        if (std::abs(r.MomentoBaseComb[u(k)]) > std::abs(r.MomentoBaseProgetto)) prendi(k);
    r.ForzaDente = r.ForzaDenteComb[8];
    r.NormaleBaseSLE = r.NormaleBaseComb[8];
    r.MomentoBaseSLE = r.MomentoBaseComb[8];
}

void CombinazioniFondazione(const DatiMuro& d, const ContestoCombinazioni& c,
                            const FunzioneSpinta& spinta, RisultatiCombinazioniSL& r) {
    const double X0 = d.LarghezzaSbalzoMonte + d.AltezzaMuro * d.PendenzaInterna;
    const SpintaChiamata s2p = spinta(X0, 2, +1);
    Baricentro(s2p, r);
    const SpintaChiamata s2m = spinta(X0, 2, -1);
    const SpintaChiamata s3p = spinta(X0, 3, +1);
    const SpintaChiamata s1p = spinta(X0, 1, +1);
    const SpintaChiamata s1m = spinta(X0, 1, -1);
    const SpintaChiamata s0p = spinta(X0, 0, +1);
    RisultantiFondazione(d, c, s2p, 1, r);
    RisultantiFondazione(d, c, s2p, 4, r);
    RisultantiFondazione(d, c, s2m, 6, r);
    RisultantiFondazione(d, c, s3p, 2, r);
    RisultantiFondazione(d, c, s1p, 3, r);
    RisultantiFondazione(d, c, s1p, 5, r);
    RisultantiFondazione(d, c, s1m, 7, r);
    RisultantiFondazione(d, c, s0p, 8, r);
    BaseProgetto(r);
}

}  // namespace dunor
