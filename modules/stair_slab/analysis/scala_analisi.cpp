#include "modules/stair_slab/analysis/scala_analisi.h"

#include "modules/stair_slab/analysis/scala_armature.h"

#include <algorithm>
#include <cmath>

namespace dunor {

namespace {

constexpr TrattoScala kTratti[4] = {TrattoScala::Sin, TrattoScala::Cam, TrattoScala::Des, TrattoScala::Incas};

int Ultimo(double lunghezza_cm) { return lunghezza_cm > 0 ? static_cast<int>(std::floor(lunghezza_cm + 1e-9)) : 0; }

// The line loads of a combination on the six schemes: landings on A, the flight's excess on B.
std::array<double, kNumSchemiScala> Pesi(const CombinazioneScala& c, double B) {
    return {c.Pianerottolo * B, (c.Rampa - c.Pianerottolo) * B, c.F[0], c.F[1], c.M[0], c.M[1]};
}

void Sovrapponi(const std::array<DiagrammiScala, kNumSchemiScala>& unit,
                const std::array<double, kNumSchemiScala>& pesi, DiagrammiScala& out) {
    for (TrattoScala t : kTratti) {
        const std::size_t n = unit[0][t].size();
        std::vector<double>& v = out[t];
        v.assign(n, 0.0);
        for (int k = 0; k < kNumSchemiScala; ++k)
            if (pesi[k] != 0)
                for (std::size_t i = 0; i < n; ++i) v[i] += pesi[k] * unit[k][t][i];
    }
}

struct Estremi {
    double max = 0, min = 0;
    int imax = 0, imin = 0;
};
// The largest and smallest values, the lowest index on ties; an empty array gives 0 and 0.
Estremi Scansiona(const std::vector<double>& v) {
    Estremi e;
    if (v.empty()) return e;
    e.max = e.min = v[0];
    for (std::size_t i = 1; i < v.size(); ++i) {
        if (v[i] > e.max) e.max = v[i], e.imax = static_cast<int>(i);
        if (v[i] < e.min) e.min = v[i], e.imin = static_cast<int>(i);
    }
    return e;
}

double MaxAss(const Estremi& e) { return e.max > std::abs(e.min) ? e.max : std::abs(e.min); }

// Why the stair cannot be computed ("" when it can).
std::string MotivoNonCalcolabile(const DatiScala& d, double B, double luce_netta) {
    if (d.LuceComplessiva <= 0 || B <= 0 || luce_netta <= 0)
        return d.LuceComplessiva <= 0 ? "Luce complessiva nulla: calcolo non eseguito."
               : B <= 0            ? "Larghezza della striscia di calcolo nulla: calcolo non eseguito."
                                   : "Luce netta tra le travi di appoggio nulla: calcolo non eseguito.";
    // The diagrams hold a sample every centimetre and the bar strings count in whole bars: a
    // length or width typed with extra digits would take the memory and the time of the machine
    // (or overflow a count) before any message.
    if (d.LuceComplessiva + d.LuceSbalzoSx + d.LuceSbalzoDx > kDimensioneMassimaScala ||
        d.LarghezzaRampa > kDimensioneMassimaScala)
        return "Dimensioni della scala oltre " + std::to_string(static_cast<int>(kDimensioneMassimaScala / 100)) +
               " m: calcolo non eseguito.";
    return "";
}

// The factors of the method.
void FattoriMetodo(const DatiScala& d, RisultatiScala& r) {
    const bool SL = d.MetodoCalcolo == 1;
    auto fav = [&](int k) { return d.Favorevole[k] == 1; };
    if (SL) {
        r.CoeffSismicoVariabile = 1;
        r.CoeffSismico = d.AzioneSismica == 1 ? d.AccelerazioneSpettrale : 0;
        r.GammaG1Pianerottolo = fav(kFavG1Pianerottolo) ? 1.0 : 1.3;
        r.GammaG1Rampa = fav(kFavG1Rampa) ? 1.0 : 1.3;
        r.GammaG2Pianerottolo = fav(kFavG2Pianerottolo) ? 0.8 : 1.5;
        r.GammaG2Rampa = fav(kFavG2Rampa) ? 0.8 : 1.5;
        r.GammaQ = fav(kFavQ) ? 0 : 1.5;
        r.GammaF = {fav(kFavF1) ? 0.8 : 1.5, fav(kFavF2) ? 0.8 : 1.5};
        r.GammaM = {fav(kFavM1) ? 0.8 : 1.5, fav(kFavM2) ? 0.8 : 1.5};
    } else {
        r.CoeffSismico = d.AzioneSismica == 1 ? 0.4 : 0;
        r.CoeffSismicoVariabile = d.AzioneSismica == 1 ? 0.33 : 1;
    }
    r.InviluppoSismico = SL && d.AzioneSismica == 1;
}

// The design, rare, frequent, quasi-permanent and seismic combinations.
void Combinazioni(const DatiScala& d, const OpzioniScala& opzioni, RisultatiScala& r) {
    const bool SL = d.MetodoCalcolo == 1;
    const double c = r.CoeffSismico, w = r.CoeffSismicoVariabile, Q = d.CaricoVariabile;
    const double GP = d.CaricoG1Pianerottolo + d.CaricoG2Pianerottolo, GR = d.CaricoG1Rampa + d.CaricoG2Rampa;
    const std::array<double, 2> F{d.ForzaF1, d.ForzaF2}, M{d.MomentoM1, d.MomentoM2};
    if (SL) {
        r.SLU.Pianerottolo = Q * r.GammaQ + d.CaricoG2Pianerottolo * r.GammaG2Pianerottolo +
                             d.CaricoG1Pianerottolo * r.GammaG1Pianerottolo;
        r.SLU.Rampa = Q * r.GammaQ + d.CaricoG2Rampa * r.GammaG2Rampa + d.CaricoG1Rampa * r.GammaG1Rampa;
        for (int k = 0; k < 2; ++k) r.SLU.F[k] = F[k] * r.GammaF[k], r.SLU.M[k] = M[k] * r.GammaM[k];
    } else {
        r.SLU.Pianerottolo = GP * (1 + c) + Q * (1 + c * w);
        r.SLU.Rampa = GR * (1 + c) + Q * (1 + c * w);
        for (int k = 0; k < 2; ++k) r.SLU.F[k] = F[k] * (1 + c), r.SLU.M[k] = M[k] * (1 + c);
    }
    auto servizio = [&](double psi) {
        CombinazioneScala s;
        s.Pianerottolo = GP + psi * Q;
        s.Rampa = GR + psi * Q;
        s.F = F;
        s.M = M;
        return s;
    };
    r.Rara = servizio(1);
    r.Frequente = servizio(opzioni.Psi1);
    r.QuasiPermanente = servizio(opzioni.Psi2);
    r.Sismica.Pianerottolo = (1 + c) * r.QuasiPermanente.Pianerottolo;
    r.Sismica.Rampa = (1 + c) * r.QuasiPermanente.Rampa;
    for (int k = 0; k < 2; ++k) r.Sismica.F[k] = (1 + c) * F[k], r.Sismica.M[k] = (1 + c) * M[k];
}

// The unit schemes every centimetre on the cantilevers and the span, every array sized first.
void CampionaSchemi(const DatiScala& d, RisultatiScala& r) {
    r.Schemi = PreparaSchemi(r.Calcolo);
    const SchemiScala& s = r.Schemi;
    const int nS = Ultimo(d.LuceSbalzoSx), nC = Ultimo(d.LuceComplessiva), nD = Ultimo(d.LuceSbalzoDx);
    const bool haS = d.LuceSbalzoSx > 0, haD = d.LuceSbalzoDx > 0;
    for (int k = 0; k < kNumSchemiScala; ++k) {
        for (auto* u : {&r.MomentoUnit[k], &r.TaglioUnit[k]}) {
            (*u)[TrattoScala::Sin].assign(haS ? nS + 1 : 0, 0.0);
            (*u)[TrattoScala::Cam].assign(nC + 1, 0.0);
            (*u)[TrattoScala::Des].assign(haD ? nD + 1 : 0, 0.0);
            (*u)[TrattoScala::Incas].assign(nC + 1, 0.0);
        }
    }
    const char sigla[3] = {'S', 'C', 'D'};
    for (int t = 0; t < 3; ++t) {
        const TrattoScala tr = kTratti[t];
        const int n = static_cast<int>(r.MomentoUnit[0][tr].size());
        for (int i = 0; i < n; ++i) {
            for (int k = 0; k < kNumSchemiScala; ++k) {
                const ValoreSchema m = MomentoX(s, tr, i, k), v = TaglioX(s, tr, i, k);
                r.MomentoUnit[k][tr][i] = m.valore;
                r.TaglioUnit[k][tr][i] = v.valore;
                if (k == 0)
                    for (int j = 0; j < 2; ++j) {
                        if (m.salto[j]) r.SaltoM[j] = {sigla[t], i};
                        if (v.salto[j]) r.SaltoF[j] = {sigla[t], i};
                    }
            }
        }
    }
}

// The fixed-end span from face to face: the two faces and every whole centimetre between them,
// each stored at the whole part of its abscissa. A face of an odd beam width has a half
// centimetre, and so its index holds the face; the sections inside stand on their own
// centimetre, as on the span, so that an action typed there is met on its sample (stepping from
// a face at a half put every sample half a centimetre right of its index, and missed the right
// face when the two widths differ in parity: its index kept no value).
void CampionaIncastro(const DatiScala& d, RisultatiScala& r) {
    const SchemiScala& s = r.Schemi;
    const int nC = Ultimo(d.LuceComplessiva);
    const double bs = d.BaseTraveAppoggioSx / 2, fine = d.LuceComplessiva - d.BaseTraveAppoggioDx / 2;
    std::vector<double> ascisse_incas;
    if (fine >= bs) {
        ascisse_incas.push_back(bs);
        for (double x = std::floor(bs + 1e-9) + 1; x < fine - 1e-9; x += 1) ascisse_incas.push_back(x);
        if (fine > bs + 1e-9) ascisse_incas.push_back(fine);
    }
    for (const double x : ascisse_incas) {
        const int i = static_cast<int>(std::floor(x + 1e-9));
        if (i < 0 || i > nC) continue;
        // A right face at a half takes the index of the centimetre before it: an action there
        // no longer stands on the sample.
        if (x != std::floor(x) && x == fine)
            for (auto* salti : {&r.SaltoMIncas, &r.SaltoFIncas})
                for (SaltoScala& z : *salti)
                    if (z.indice == i) z = {};
        for (int k = 0; k < kNumSchemiScala; ++k) {
            const ValoreSchema m = MomentoX(s, TrattoScala::Incas, x, k), v = TaglioX(s, TrattoScala::Incas, x, k);
            r.MomentoUnit[k][TrattoScala::Incas][i] = m.valore;
            r.TaglioUnit[k][TrattoScala::Incas][i] = v.valore;
            if (k == 0)
                for (int j = 0; j < 2; ++j) {
                    if (m.salto[j]) r.SaltoMIncas[j] = {'C', i};
                    if (v.salto[j]) r.SaltoFIncas[j] = {'C', i};
                }
        }
    }
}

// The design and seismic diagrams, and the design couples where the steps were met.
void DiagrammiCombinati(RisultatiScala& r, double B) {
    Sovrapponi(r.MomentoUnit, Pesi(r.SLU, B), r.Momento);
    Sovrapponi(r.TaglioUnit, Pesi(r.SLU, B), r.Taglio);
    Sovrapponi(r.MomentoUnit, Pesi(r.Sismica, B), r.MomentoSismico);
    Sovrapponi(r.TaglioUnit, Pesi(r.Sismica, B), r.TaglioSismico);
    for (int j = 0; j < 2; ++j) {
        r.SaltoMomento[j] = r.SaltoM[j].tratto ? r.SLU.M[j] : 0;
        r.SaltoMomentoIncas[j] = r.SaltoMIncas[j].tratto ? r.SLU.M[j] : 0;
    }
}

// Shears: the left cantilever's pair starts, the span's and the right cantilever's replace it
// only when strictly beyond.
void EstremiTaglio(RisultatiScala& r) {
    bool primo = true;
    Estremi e;
    for (int t = 0; t < 3; ++t) {
        const std::vector<double>& v = r.Taglio[kTratti[t]];
        if (t != 1 && v.empty() && !primo) continue;
        const Estremi x = Scansiona(v);
        if (primo) e = x, primo = false;
        else {
            if (x.max > e.max) e.max = x.max, e.imax = x.imax;
            if (x.min < e.min) e.min = x.min, e.imin = x.imin;
        }
    }
    r.TaglioMaxNeg = e.min;
    if (std::abs(e.min) > e.max) r.TaglioMax = std::abs(e.min), r.AscissaTaglioMax = e.imin;
    else r.TaglioMax = e.max, r.AscissaTaglioMax = e.imax;
}

// Moments: the maxima start from 0; with the seismic envelope both combinations count.
void EstremiMomento(RisultatiScala& r) {
    auto aggiorna_max = [&](const std::vector<double>& v) {
        const Estremi x = Scansiona(v);
        r.MomentoMaxPos = std::max(r.MomentoMaxPos, x.max);
        r.MomentoMaxNeg = std::min(r.MomentoMaxNeg, x.min);
    };
    for (TrattoScala t : kTratti) {
        aggiorna_max(r.Momento[t]);
        if (r.InviluppoSismico) aggiorna_max(r.MomentoSismico[t]);
    }
    Estremi e = Scansiona(r.Momento[TrattoScala::Cam]);
    double min = e.min;
    int imin = e.imin;
    if (r.InviluppoSismico) {
        const Estremi es = Scansiona(r.MomentoSismico[TrattoScala::Cam]);
        if (es.min < min) min = es.min, imin = es.imin;
        r.MomentoMaxPos = std::max(r.MomentoMaxPos, MaxAss(es));
    }
    r.MomentoMinCampata = min;
    r.AscissaMomentoMinCampata = imin;
    r.MomentoMaxPos = std::max(r.MomentoMaxPos, MaxAss(e));
}

// The fixed-end shears, then the seismic ones, replace the largest shear when larger.
void TagliOltreIlMassimo(RisultatiScala& r) {
    auto taglio_oltre = [&](const std::vector<double>& v) {
        const Estremi x = Scansiona(v);
        const double m = MaxAss(x);
        if (m > r.TaglioMax) r.TaglioMax = m, r.AscissaTaglioMax = x.max > std::abs(x.min) ? x.imax : x.imin;
    };
    taglio_oltre(r.Taglio[TrattoScala::Incas]);
    taglio_oltre(r.TaglioSismico[TrattoScala::Cam]);
    taglio_oltre(r.TaglioSismico[TrattoScala::Incas]);
}

// Service combinations over the span and the fixed-end span.
void MomentiServizio(RisultatiScala& r, double B) {
    struct Servizio {
        const CombinazioneScala* c;
        double *max, *maxass, *neg;
    } servizi[3] = {{&r.Rara, &r.MomentoRara, &r.MomentoRaraMaxAss, &r.MomentoRaraNeg},
                    {&r.Frequente, &r.MomentoFrequente, &r.MomentoFrequenteMaxAss, &r.MomentoFrequenteNeg},
                    {&r.QuasiPermanente, &r.MomentoQuasiPermanente, &r.MomentoQuasiPermanenteMaxAss,
                     &r.MomentoQuasiPermanenteNeg}};
    for (const Servizio& sv : servizi) {
        DiagrammiScala m;
        Sovrapponi(r.MomentoUnit, Pesi(*sv.c, B), m);
        const Estremi cam = Scansiona(m[TrattoScala::Cam]), inc = Scansiona(m[TrattoScala::Incas]);
        *sv.max = cam.max;
        *sv.maxass = MaxAss(cam);
        *sv.neg = std::abs(inc.min) > std::abs(cam.min) ? inc.min : cam.min;
    }
}

}  // namespace

RisultatiScala AnalizzaScala(const DatiScala& dati, const MaterialiCalcolo& materiali, const OpzioniScala& opzioni) {
    RisultatiScala r;
    r.Opzioni = opzioni;
    r.Calcolo = CalcoloDaDati(dati);
    const DatiScala& d = r.Calcolo.dati;
    const double B = (d.SolaioAlleggerito == 1 ? d.InterasseTravetti : d.LarghezzaRampa) / 100;
    r.Calcolo.dati.LarghezzaStriscia = B;
    r.Messaggio = MotivoNonCalcolabile(d, B, r.Calcolo.LuceNetta);
    if (!r.Messaggio.empty()) return r;

    FattoriMetodo(d, r);
    Combinazioni(d, opzioni, r);
    CampionaSchemi(d, r);
    CampionaIncastro(d, r);
    DiagrammiCombinati(r, B);
    EstremiTaglio(r);
    EstremiMomento(r);
    TagliOltreIlMassimo(r);
    MomentiServizio(r, B);

    // The design; one that cannot reinforce the strip leaves no result.
    std::string messaggio;
    if (!ProgettaArmature(r, materiali, messaggio)) {
        RisultatiScala fallito;
        fallito.Messaggio = messaggio;
        return fallito;
    }
    r.Riuscito = true;
    return r;
}

double EstremoTratto(const RisultatiScala& r, char tratto, int da, int a, char segno, int& ascissa) {
    const TrattoScala t = tratto == 'S' ? TrattoScala::Sin : tratto == 'D' ? TrattoScala::Des : TrattoScala::Cam;
    const std::vector<double>& v = r.Momento[t];
    const int n = static_cast<int>(v.size());
    if (da < 0) da = 0;
    if (a > n - 1) a = n - 1;
    double corrente = 0;
    auto prova = [&](double x, int i) {
        if (segno == '+' ? x > corrente : x < corrente) corrente = x, ascissa = i;
    };
    const bool incas = t == TrattoScala::Cam && r.Opzioni.VincoliMf;
    for (int i = da; i <= a; ++i) {
        prova(v[i], i);
        if (r.InviluppoSismico) prova(r.MomentoSismico[t][i], i);
        if (incas) {
            prova(r.Momento[TrattoScala::Incas][i], i);
            if (r.InviluppoSismico) prova(r.MomentoSismico[TrattoScala::Incas][i], i);
        }
        for (int j = 0; j < 2; ++j) {
            // At a couple the value just right of it is the array's plus the couple.
            if (r.SaltoM[j].tratto == tratto && r.SaltoM[j].indice == i) {
                prova(v[i] + r.SLU.M[j], i);
                if (r.InviluppoSismico) prova(r.MomentoSismico[t][i] + r.Sismica.M[j], i);
            }
            if (incas && r.SaltoMIncas[j].tratto == 'C' && r.SaltoMIncas[j].indice == i) {
                prova(r.Momento[TrattoScala::Incas][i] + r.SLU.M[j], i);
                if (r.InviluppoSismico) prova(r.MomentoSismico[TrattoScala::Incas][i] + r.Sismica.M[j], i);
            }
        }
    }
    return corrente;
}

}  // namespace dunor
