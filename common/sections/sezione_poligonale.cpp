#include "common/sections/sezione_poligonale.h"

#include <cmath>
#include <limits>

#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "common/sections/valutazione_poligonale.h"
#include "runtime/value_text.h"

namespace dunor {

using rt::value_text;

namespace {

using namespace poligonale;

struct Trovato {
    Sezione sezione;
    Stato stato;
};

double N_resistente(const Stato& st) { return std::min(st.N, st.Nmax); }

// The resisting moment with the sign convention of the section as entered.
double M_resistente(const Sezione& s, const Stato& st) { return s.rovesciata ? -st.M : st.M; }

// Bisection of the depth between two trials whose pairs stand on the side of (N, M) and whose
// eccentricities Mr/Nr lie on either side of e = M/N, until Mr/Nr matches e to a relative 1e-9.
// False when the two trials do not close on it (the eccentricity jumps across e between them, or
// a trial between them leaves the side of the pair): st then holds a trial between them.
bool affina(const Sezione& s, double N, double M, double xa, double fa, double xb, Stato& st) {
    const double e = M / N;
    for (int i = 0; i < 200; ++i) {
        const double xm = (xa + xb) / 2;
        if (xm == xa || xm == xb) return false;
        valuta(s, xm, LeggeAcciaio::Opzioni, st);
        const double Nr = N_resistente(st), Mr = st.M;
        if (rt::sgn(N) != rt::sgn(Nr) || rt::sgn(M) != rt::sgn(Mr)) return false;
        const double f = Mr / Nr - e;
        if (std::fabs(f) <= 1e-9 * std::fabs(e)) return true;
        if ((f > 0) == (fa > 0)) {
            xa = xm;
            fa = f;
        } else {
            xb = xm;
        }
    }
    return false;
}

// The depths the march steps on before its step first changes: −20 + k·passo, passo a whole
// number of thousandths of a centimetre, each the double nearest its decimal value (what adding
// the step and rounding to ten decimals gives at every step).
struct Griglia {
    long millesimi = 10;
    double x(long k) const { return static_cast<double>(-20000 + k * millesimi) / 1000; }
};

// x rounded to ten decimals. A whole number of 1024ths below 1000 has at most thirteen
// significant digits, all of them within ten decimals: it is its own rounding.
double dieci_decimali(double x) {
    if (std::fabs(x) < 1000 && std::floor(x * 1024) == x * 1024) return x + 0.0;
    return rt::round_decimal(x, 10);
}

// Where the march stands: the trial it evaluates next and what it keeps of the one before.
struct Cammino {
    Griglia griglia;
    long k = 0;               // the trial's index on the grid, while the step is unchanged
    bool su_griglia = true;
    double x = -20, passo = 0.01, direzione = 1, tolleranza = 1;
    double x_prec = std::numeric_limits<double>::quiet_NaN();
    double M_prec = 0, N_prec = 0;
    bool primo = true;
    bool lato_prec = false;  // the previous trial stood on the side of (N, M)
    double scarto_prec = 0;  // its Mr/Nr − M/N

    void cambia_passo(double p) {
        passo = p;
        su_griglia = false;
    }
};

// The march along the depth of the neutral axis, from where `c` stands, with the step halved
// and reversed each time the resisting pair passes the ray (N, M), M ≥ 0 here. Once two trials
// straddle the ray the depth between them is refined: the step alone, or a ratio matched to a
// few decimals, would leave the moment a few per mille off when M/N is small.
bool prosegui(const Sezione& s, double N, double M, Cammino& c, Stato& st) {
    for (;;) {
        const double x = c.x;
        valuta(s, x, LeggeAcciaio::Opzioni, st);
        const double Nr = N_resistente(st), Mr = st.M;
        if (c.primo) {
            c.M_prec = rt::sgn(Mr);
            c.N_prec = rt::sgn(Nr);
            c.primo = false;
        }
        if (c.N_prec == 0) c.N_prec = rt::sgn(Nr);
        if (M == 0) {
            if (std::fabs(Mr) <= c.tolleranza && rt::sgn(N) == rt::sgn(Nr)) return true;
            if (rt::sgn(N) == rt::sgn(Nr) && rt::sgn(Mr) != rt::sgn(c.M_prec)) {
                c.tolleranza = 0.5;
                c.cambia_passo((c.x_prec - x) / 2);
            }
        } else if (N == 0) {
            if (std::fabs(Nr) <= 5 && Mr > 0) return true;
            if (Mr > 0 && rt::sgn(Nr) != rt::sgn(c.N_prec)) c.cambia_passo((c.x_prec - x) / 2);
        } else if (rt::sgn(N) == rt::sgn(Nr) && rt::sgn(M) == rt::sgn(Mr)) {
            const double scarto = Mr / Nr - M / N;
            if (scarto == 0) return true;
            if (c.lato_prec && (scarto > 0) != (c.scarto_prec > 0)) {
                if (affina(s, N, M, c.x_prec, c.scarto_prec, x, st)) return true;
                valuta(s, x, LeggeAcciaio::Opzioni, st);  // the march goes on from this trial
            }
            c.lato_prec = true;
            c.scarto_prec = scarto;
            if (c.direzione > 0 && Mr / Nr < M / N) {
                c.cambia_passo(-c.passo / 2);
                c.direzione = -1;
            } else if (c.direzione < 0 && Mr / Nr > M / N) {
                c.cambia_passo(-c.passo / 2);
                c.direzione = 1;
            }
            if (x == c.x_prec) return true;
        } else {
            c.lato_prec = false;
        }
        c.M_prec = Mr;
        c.N_prec = Nr;
        c.x_prec = x;
        c.x = c.su_griglia ? c.griglia.x(++c.k) : dieci_decimali(x + c.passo);
        if (c.x < -50 || c.x > s.H + 50) return false;
    }
}

// Trials a centimetre apart on the march's way down.
long passi_per_centimetro(const Griglia& g) { return std::max(1L, 1000 / g.millesimi); }

// A trial of the march's way down: whether it stands on the side of (N, M), before the ray or
// on or past it (where the march stops keeping its step), and the signs of Nr, Mr and of the
// ray's cross product M·Nr − N·Mr (the sign of its scarto on the side), which change only where
// the pair passes an axis or the ray.
struct Prova {
    bool lato = false, ferma = false;
    double scarto = 0;
    int firma[3] = {0, 0, 0};
    bool stessa_firma(const Prova& p) const {
        return firma[0] == p.firma[0] && firma[1] == p.firma[1] && firma[2] == p.firma[2];
    }
};

// The march's way down from −20 keeps its step until the first trial that stands on the side of
// (N, M) on or past the ray; of every trial before it the march only remembers whether it stood
// on the side and its scarto. That trial is found on trials a centimetre apart: where two of them
// differ in the signs of Nr, Mr or the cross product, the first trial between them that differs
// from the earlier one is found by bisection on the grid (none of the three comes back within a
// centimetre once it has changed), and the way goes on from it, until a trial stops the march,
// which then resumes there. False when no trial of the grid within reach stops it: `st` then
// holds the last one, as the march leaves it.
bool avvicina(const Sezione& s, double N, double M, Cammino& c, Stato& st) {
    const Griglia g = c.griglia;
    auto prova = [&](long k) {
        valuta(s, g.x(k), LeggeAcciaio::Opzioni, st);
        const double Nr = N_resistente(st), Mr = st.M;
        Prova p;
        p.lato = rt::sgn(N) == rt::sgn(Nr) && rt::sgn(M) == rt::sgn(Mr);
        if (p.lato) p.scarto = Mr / Nr - M / N;
        p.ferma = p.lato && p.scarto <= 0;
        p.firma[0] = rt::sgn(Nr);
        p.firma[1] = rt::sgn(Mr);
        p.firma[2] = p.lato ? rt::sgn(p.scarto) : rt::sgn(M * Nr - N * Mr);
        return p;
    };
    long ultimo = static_cast<long>(std::floor((s.H + 70) * 1000 / static_cast<double>(g.millesimi)));
    while (g.x(ultimo + 1) <= s.H + 50) ++ultimo;
    while (ultimo > 0 && g.x(ultimo) > s.H + 50) --ultimo;
    Prova a = prova(0);
    if (a.ferma) return true;  // the march starts there
    const long largo = passi_per_centimetro(g);
    long prima = 0;
    while (prima < ultimo) {
        long dopo = std::min(prima + largo, ultimo);
        Prova b = prova(dopo);
        if (b.stessa_firma(a)) {
            prima = dopo;
            a = b;
            continue;
        }
        while (dopo - prima > 1) {
            const long k = prima + (dopo - prima) / 2;
            const Prova p = prova(k);
            if (p.stessa_firma(a)) {
                prima = k;
                a = p;
            } else {
                dopo = k;
                b = p;
            }
        }
        if (b.ferma) {
            c.k = dopo;
            c.x = g.x(dopo);
            c.x_prec = g.x(prima);
            c.primo = false;
            c.lato_prec = a.lato;
            c.scarto_prec = a.scarto;
            return true;
        }
        prima = dopo;
        a = b;
    }
    valuta(s, g.x(ultimo), LeggeAcciaio::Opzioni, st);
    return false;
}

bool marcia(const Sezione& s, double N, double M, Stato& st) {
    Cammino c;
    c.griglia.millesimi = 10;
    if (M == 0) {
        c.griglia.millesimi = 500;
    } else if (N == 0) {
        c.griglia.millesimi = 1000;
    } else if (M / N > 100) {
        c.griglia.millesimi = 2;
    } else if (s.circolare) {
        c.griglia.millesimi = 500;
    }
    c.passo = static_cast<double>(c.griglia.millesimi) / 1000;
    // With the pair off both axes the march is brought to where it stops stepping. An outline of
    // many vertices is walked trial by trial: past a depth its compressed part has more strips
    // than the check takes, and the march must refuse it at the same trial.
    const int vertici = s.poligono.vertici();
    const bool breve = vertici + 2 <= kMaxLivelliStrisce && 3 * vertici <= kMaxPuntiTaglio;
    if (M != 0 && N != 0 && breve && !avvicina(s, N, M, c, st)) return false;
    return prosegui(s, N, M, c, st);
}

// Along the trials, the first two neighbours whose pairs (N, M), both on the ray's side, lie
// either side of it, narrowed by bisection on the cross product down to `larghezza` (or to what
// the doubles tell apart, or an exact zero); true when the state found there, left in `st`, lies
// on the ray's side. `valuta_prova(t)` evaluates trial t into `st`.
template <class Valuta>
bool attraversa_raggio(const Sezione& s, double N, double M, Stato& st, const std::vector<double>& prove,
                       Valuta&& valuta_prova, double larghezza) {
    auto scarto = [&](double t, double& concorde) {
        valuta_prova(t);
        const double Nr = N_resistente(st), Mr = M_resistente(s, st);
        concorde = Nr * N + Mr * M;
        return Mr * N - Nr * M;
    };
    double c0 = 0;
    double g0 = scarto(prove.front(), c0);
    for (std::size_t i = 1; i < prove.size(); ++i) {
        double c1 = 0;
        const double g1 = scarto(prove[i], c1);
        if (c0 > 0 && c1 > 0 && rt::sgn(g0) != rt::sgn(g1)) {
            double a = prove[i - 1], b = prove[i], ga = g0;
            for (int iter = 0; iter < 200 && std::fabs(b - a) > larghezza; ++iter) {
                const double m = (a + b) / 2;
                if (m == a || m == b) break;
                double cm = 0;
                const double gm = scarto(m, cm);
                if (gm == 0) {
                    a = b = m;
                    break;
                }
                if (rt::sgn(gm) == rt::sgn(ga)) {
                    a = m;
                    ga = gm;
                } else {
                    b = m;
                }
            }
            double c = 0;
            scarto((a + b) / 2, c);
            if (c > 0) return true;
        }
        g0 = g1;
        c0 = c1;
    }
    return false;
}

// Where the march cannot reach, the point of the boundary on the ray (N, M) (M with its own
// sign here) is found by bisection on the cross product of the two pairs, over depths from
// far above to far below the section: near the capped tip of an asymmetric section it lies on
// the boundary traced from the other edge, and near a centred force far from the section.
bool ricerca_estesa(const Sezione& s, double N, double M, Stato& st) {
    std::vector<double> prove;
    for (double x = -1000 * s.H; x < -50; x /= 1.25) prove.push_back(x);
    for (double x = -50; x <= s.H + 50; x += 0.5) prove.push_back(x);
    for (double x = s.H + 50; x < 1000 * s.H; x *= 1.25) prove.push_back(x);
    return attraversa_raggio(s, N, M, st, prove,
                             [&](double x) { valuta(s, x, LeggeAcciaio::Opzioni, st); }, 1e-10);
}

// A force all but centred in compression meets the boundary where the section is wholly
// compressed and its neutral axis lies deeper than the extended search reaches, kilometres down
// as the eccentricity vanishes. There the states are taken by their tilt (valuta_inclinata),
// from that of a neutral axis 100·H down, four to a decade, to where the strains no longer differ
// from the uniform compression's, and then that state itself; between the two trials that
// straddle the ray the tilt is found by bisection on the cross product of the two pairs.
bool ricerca_inclinata(const Sezione& s, double N, double M, Stato& st) {
    const double p = s.H * (s.ecu - s.ec2) / s.ecu;
    // Below this tilt εc2 + k·(p − z) rounds to εc2 over the whole depth.
    const double k_minimo = s.ec2 * 1e-17 / s.H;
    const double passo = std::pow(10.0, -0.25);
    std::vector<double> prove;
    for (double k = s.ec2 / (100 * s.H - p); k > k_minimo; k *= passo) prove.push_back(k);
    prove.push_back(0);
    return attraversa_raggio(s, N, M, st, prove,
                             [&](double k) { valuta_inclinata(s, k, LeggeAcciaio::Opzioni, st); }, 0);
}

void pubblica(const Sezione& s, const Stato& st, double N, double M, const std::string& forma,
              EsitoSLU_SezioneGenerica& r) {
    double Mr = M_resistente(s, st), Nr = N_resistente(st);
    if (std::fabs(Mr) < 1) Mr = 0;
    if (std::fabs(Nr) < 1) Nr = 0;
    r.x = st.x;
    r.MomentoUltimo = Mr;
    r.SforzoNormaleUltimo = Nr;
    r.GradoSicurezza = std::sqrt((Mr * Mr + Nr * Nr) / (M * M + N * N));
    r.RapportoAsseNeutro = st.x / s.d;
    r.EpsCls = st.ec;
    r.EpsClsOpposto = st.uniforme ? st.ec : deformazione(s, st, s.H);
    r.EpsAcciaio = st.eps_acciaio;
    r.EpsAcciaioTeso = st.eps_teso;
    r.SigmaCls = tensione_calcestruzzo(s, r.EpsCls);
    r.SigmaClsOpposto = tensione_calcestruzzo(s, r.EpsClsOpposto);
    r.SigmaAcciaio = tensione_acciaio(s, r.EpsAcciaio, LeggeAcciaio::Opzioni);
    r.SigmaAcciaioTeso = tensione_acciaio(s, r.EpsAcciaioTeso, LeggeAcciaio::Opzioni);
    if (forma == "T") {
        r.EpsClsAla = r.EpsCls;
        r.SigmaClsAla = r.SigmaCls;
    }
    r.Valido = true;
    r.Errore.clear();
    r.Messaggio.clear();
    scrivi_barre(s, st, r.Barre);
}

}  // namespace

EsitoSLU_SezioneGenerica CalcolaSLU_SezioneGenerica(const SezionePoligonale& sezione, const StatoMateriali& m,
                                                    double N, double M, double H, const std::string& forma_data,
                                                    const EsitoSLU_SezioneGenerica& precedente) {
    EsitoSLU_SezioneGenerica r = precedente;
    r.Equilibrio = false;
    r.LatoCompresso = 1;
    r.Forma = forma_data;
    std::string& forma = r.Forma;
    try {
        if (std::fabs(N) < 0.001) N = 0;
        if (!std::isfinite(N) || !std::isfinite(M))
            rt::raise(rt::kInvalidCall, "section check: N = " + value_text(N) + ", M = " + value_text(M));
        const int lato = M < 0 ? -1 : 1;
        if (M < 0) {
            if (forma == "T") {
                forma = "Trov";
            } else if (forma == "Trov") {
                forma = "T";
            }
        }
        if (!m.Valido) rt::raise(rt::kInvalidCall, "section check: materials: " + m.Errore);
        const Sezione principale = prepara(sezione, m, lato, H);
        const double Mp = std::fabs(M);
        Stato st;

        if (N == 0 && M == 0) {
            r.x.reset();
            r.Valido = false;
            r.Errore = "section check: no actions (N = M = 0)";
            r.Messaggio = kEquilibrioNonIndividuato;
            return r;
        }
        // A centred force on a section whose centred state bends it by less than the
        // tolerance: its resistance is the uniform strain state itself (the cap in compression,
        // the bars at the ultimate strain in tension), which no finite depth reaches.
        if (M == 0) {
            valuta_uniforme(principale, N > 0 ? principale.ec2 : principale.eud, LeggeAcciaio::Opzioni, st);
            if (std::fabs(st.M) <= 1) {
                pubblica(principale, st, N, M, forma, r);
                r.Equilibrio = true;
                return r;
            }
        }
        if (marcia(principale, N, Mp, st)) {
            pubblica(principale, st, N, M, forma, r);
            r.Equilibrio = true;
            r.LatoCompresso = lato;
            return r;
        }
        const Stato ultima_prova = st;
        const Sezione altra = prepara(sezione, m, -lato, H);
        for (const Sezione* s : {&altra, &principale}) {
            if (ricerca_estesa(*s, N, M, st)) {
                pubblica(*s, st, N, M, forma, r);
                r.Equilibrio = true;
                r.LatoCompresso = s->rovesciata ? -1 : 1;
                return r;
            }
        }
        if (N > 0) {
            // The centred band: a force whose eccentricity lies within kEccentricitaCentrata·H of
            // that of the uniform compression takes that state, the limit of the wholly compressed
            // configurations on either side of it as their tilt vanishes.
            valuta_uniforme(principale, principale.ec2, LeggeAcciaio::Opzioni, st);
            const double Nt = N_resistente(st), Mt = M_resistente(principale, st);
            if (Nt > 0 && std::fabs(100 * M / N - 100 * Mt / Nt) <= kEccentricitaCentrata * principale.H) {
                pubblica(principale, st, N, M, forma, r);
                r.Equilibrio = true;
                r.LatoCompresso = lato;
                return r;
            }
            for (const Sezione* s : {&altra, &principale}) {
                if (ricerca_inclinata(*s, N, M, st)) {
                    pubblica(*s, st, N, M, forma, r);
                    r.Equilibrio = true;
                    r.LatoCompresso = s->rovesciata ? -1 : 1;
                    return r;
                }
            }
        }
        // No equilibrium: the strains of the march's last trial, the results as they were.
        r.x.reset();
        r.EpsCls = ultima_prova.ec;
        r.EpsAcciaio = ultima_prova.eps_acciaio;
        r.EpsAcciaioTeso = ultima_prova.eps_teso;
        scrivi_barre(principale, ultima_prova, r.Barre);
        r.Valido = false;
        r.Errore = "section check: no limit equilibrium for N = " + value_text(N) + ", M = " + value_text(M);
        r.Messaggio = kEquilibrioNonIndividuato;
    } catch (const rt::Error& e) {
        // Nothing of this call stands: the caller's record, refused.
        const std::string forma_uscita = r.Forma;
        r = precedente;
        r.Equilibrio = false;
        r.LatoCompresso = 1;
        r.Forma = forma_uscita;
        r.x.reset();
        r.Valido = false;
        r.Errore = e.detail();
        r.Messaggio.clear();
    }
    return r;
}

}  // namespace dunor
