#include "modules/retaining_wall/analysis/sollecitazioni_paramento.h"

#include <cmath>
#include <cstddef>

#include "modules/retaining_wall/analysis/muro_fattori_comb.h"

namespace dunor {

namespace {
std::size_t u(int i) { return static_cast<std::size_t>(i); }
}  // namespace

double EccentricitaPesoParamento(double st, double pe, double pi, double z) {
    const double t = st + (pe + pi) * z;
    if (st + t <= 0) return 0;
    return -t / 2 + (st * (st + 2 * pe * z) + (2.0 / 3) * pe * pe * z * z +
                     pi * z * (pe * z + st + pi * z / 3)) /
                        (st + t);
}

double QuotaPesoParamento(double st, double t, double z) {
    return st + t > 0 ? z / 3 * (2 * st + t) / (st + t) : 0;
}

namespace {

struct Sezione {
    double M = 0, N = 0, V = 0;
};

// Static combination j at the depth z [cm].
Sezione SezioneStatica(const DatiMuro& d, int j, double z, const RisultatiCombinazioniSL& r) {
    const FattoriComb x = FattoriStelo(d, j);
    const std::size_t i = u(j);
    const double H = d.AltezzaMuro, L = H / 100;
    const double t = d.SpessorePiede - (H - z) * (d.PendenzaEsterna + d.PendenzaInterna);
    const double st = d.SpessoreTesta;
    const double omega = r.AngoloSpintaComb[i];
    const double Ht = r.SpintaOrizzontale[i], Sq = r.SpintaSovraccarico[i];
    const double Wz = d.PesoSpecificoMuro * z * (st + t) / 2 / 1e4;
    const double ew = EccentricitaPesoParamento(st, d.PendenzaEsterna, d.PendenzaInterna, z);
    const double zh = z / H, zm = z / 100;
    const double Fo = d.ForzaOrizzontaleTesta, dFo = d.DistanzaFo;
    Sezione s;
    // The weight of the stem above the section, about the section's own centre.
    s.M = Ht * zm * zm * zm / (3 * L * L) + Sq * std::cos(omega) * zm * zm / (2 * L) -
          Ht * zh * zh * std::tan(omega) * t / 200 - Sq * std::sin(omega) * zh * t / 200 -
          x.g1f * Wz * ew / 100;
    if (z > dFo) s.M += x.q * Fo * (z - dFo) / 100;  // below the force, of either sign
    s.M += x.q * d.MomentoTesta;
    s.N = x.g1f * Wz + Ht * zh * zh * std::tan(omega) + Sq * std::sin(omega) * zh +
          x.q * d.ForzaVerticaleTesta;
    s.V = Ht * zh * zh + Sq * std::cos(omega) * zh;
    if (z >= dFo) s.V += x.q * Fo;
    if (EMuroCantina(d)) {
        const double R = r.ReazioneTestaCantina[i];
        s.M -= R * zm;
        s.V -= R;
    }
    return s;
}

// Seismic combination a at the depth z, sign of kv `segno`; `c` the call of a.
Sezione SezioneSismica(const DatiMuro& d, const SpintaChiamata& c, int a, int segno, double z,
                       const RisultatiCombinazioniSL& r) {
    const FattoriComb x = FattoriStelo(d, a);
    const std::size_t i = u(a);
    const double H = d.AltezzaMuro, L = H / 100;
    const double t = d.SpessorePiede - (H - z) * (d.PendenzaEsterna + d.PendenzaInterna);
    const double st = d.SpessoreTesta;
    const double omega = r.AngoloSpintaComb[i];
    const double Ht = r.SpintaOrizzontale[i], Sq = r.SpintaSovraccarico[i];
    const double Wz = d.PesoSpecificoMuro * z * (st + t) / 2 / 1e4;
    const double ew = EccentricitaPesoParamento(st, d.PendenzaEsterna, d.PendenzaInterna, z);
    const double yw = QuotaPesoParamento(st, t, z);
    const double f = 1 + segno * d.KvMuro;
    const double kh = d.KhMuro;
    const double zh = z / H, zm = z / 100;
    const double Fo = d.ForzaOrizzontaleTesta, dFo = d.DistanzaFo;
    const bool cantina = EMuroCantina(d);
    Sezione s;
    const double tronco = -Ht * zh * zh * std::tan(omega) * t / 200 -
                          Sq * std::sin(omega) * zh * t / 200 - x.g1f * Wz * f * ew / 100 +
                          x.g1f * Wz * kh * yw / 100;
    if (cantina) {
        s.M = (c.SpintaStaticaTot * x.g1s - Sq) * std::cos(omega) * zm * zm * zm / (3 * L * L) +
              (c.IncrementoSismico * x.g1s + Sq) * std::cos(omega) * zm * zm / (2 * L) + tronco -
              r.ReazioneTestaCantina[i] * zm;
    } else {
        s.M = Ht * zm * zm * zm / (3 * L * L) + Sq * std::cos(omega) * zm * zm / (2 * L) + tronco;
    }
    s.M += x.q * d.MomentoTesta;
    if (z > dFo) s.M += x.q * Fo * (z - dFo) / 100;  // below the force, of either sign
    s.N = x.g1f * Wz * f + Ht * zh * zh * std::tan(omega) + Sq * std::sin(omega) * zh +
          x.q * d.ForzaVerticaleTesta;
    s.V = Ht * zh * zh + Sq * std::cos(omega) * zh + x.g1f * Wz * kh;
    if (z >= dFo) s.V += x.q * Fo;
    if (cantina) s.V -= r.ReazioneTestaCantina[i];
    return s;
}

void Inviluppo(RisultatiCombinazioniSL& r, int i, const Sezione& s) {
    const std::size_t k = u(i);
    if (std::abs(s.M) > std::abs(r.MomentiParamento[k])) r.MomentiParamento[k] = s.M;
    if (s.N > r.NormaliParamento[k]) r.NormaliParamento[k] = s.N;
    if (std::abs(s.V) > std::abs(r.TagliParamento[k])) r.TagliParamento[k] = s.V;
}

void Scrivi(RisultatiCombinazioniSL& r, int i, int k, const Sezione& s) {
    r.MomentiParamentoComb[u(i)][u(k)] = s.M;
    r.NormaliParamentoComb[u(i)][u(k)] = s.N;
    r.TagliParamentoComb[u(i)][u(k)] = s.V;
}

}  // namespace

void SollecitazioniParamento(const DatiMuro& d, const ContestoCombinazioni& c,
                             const SpintaChiamata& s, int riga, bool& fatta, int segno, int j,
                             int a, RisultatiCombinazioniSL& r) {
    (void)c;
    (void)riga;  // the rows are those of j and a in the combination tables
    const int N = kNumSezioniParamento;
    const double H = d.AltezzaMuro;
    const bool mensola = d.MensolaAereaIn == 1 && d.LunghezzaMensolaAerea > 0;
    const double zMensola = d.PosizioneMensolaAerea;
    auto calcola = [&](int slot, double z, bool inviluppo_sezione, int sezione_inviluppo) {
        const Sezione st = SezioneStatica(d, j, z, r);
        Scrivi(r, slot, j, st);
        // The static design combinations enter the envelopes too: a gravity stem is checked
        // on them.
        if (j != 0) {
            Inviluppo(r, slot, st);
            if (inviluppo_sezione) Inviluppo(r, sezione_inviluppo, st);
            const Sezione se = SezioneSismica(d, s, a, segno, z, r);
            Scrivi(r, slot, a, se);
            Inviluppo(r, slot, se);
            if (inviluppo_sezione) Inviluppo(r, sezione_inviluppo, se);
        }
    };
    for (int i = 0; i <= N; ++i) {
        const double z = H * i / N;
        if (mensola && !fatta && z >= zMensola) {
            // The shelf's root: its own section N + 1; section i keeps the larger envelope.
            r.IndiceSezioneMensola = N + 1;
            calcola(N + 1, zMensola, true, i);
            fatta = true;
        }
        calcola(i, z, false, i);
    }
}

}  // namespace dunor
