#include "tests/common/sections/riferimento/sezione_poligonale.h"

#include <cmath>
#include <limits>

#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "common/sections/valutazione_poligonale.h"
#include "runtime/value_text.h"

namespace dunor::riferimento {

using rt::value_text;

namespace {

using namespace dunor::poligonale;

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

// The march along the depth of the neutral axis, from 20 cm above the compressed edge, with the
// step halved and reversed each time the resisting pair passes the ray (N, M), M ≥ 0 here. Once
// two trials straddle the ray the depth between them is refined: the step alone, or a ratio
// matched to a few decimals, would leave the moment a few per mille off when M/N is small.
bool marcia(const Sezione& s, double N, double M, Stato& st) {
    const bool circolare = s.circolare;
    double passo = 0.01, tolleranza = 1;
    if (M == 0) {
        passo = 0.5;
    } else if (N == 0) {
        passo = 1;
    } else if (M / N > 100) {
        passo = 0.002;
    } else if (circolare) {
        passo = 0.5;
    }
    double x = -20, direzione = 1;
    double x_prec = std::numeric_limits<double>::quiet_NaN();
    double M_prec = 0, N_prec = 0;
    bool primo = true;
    bool lato_prec = false;  // the previous trial stood on the side of (N, M)
    double scarto_prec = 0;  // its Mr/Nr − M/N
    for (;;) {
        valuta(s, x, LeggeAcciaio::Opzioni, st);
        const double Nr = N_resistente(st), Mr = st.M;
        if (primo) {
            M_prec = rt::sgn(Mr);
            N_prec = rt::sgn(Nr);
            primo = false;
        }
        if (N_prec == 0) N_prec = rt::sgn(Nr);
        if (M == 0) {
            if (std::fabs(Mr) <= tolleranza && rt::sgn(N) == rt::sgn(Nr)) return true;
            if (rt::sgn(N) == rt::sgn(Nr) && rt::sgn(Mr) != rt::sgn(M_prec)) {
                tolleranza = 0.5;
                passo = (x_prec - x) / 2;
            }
        } else if (N == 0) {
            if (std::fabs(Nr) <= 5 && Mr > 0) return true;
            if (Mr > 0 && rt::sgn(Nr) != rt::sgn(N_prec)) passo = (x_prec - x) / 2;
        } else if (rt::sgn(N) == rt::sgn(Nr) && rt::sgn(M) == rt::sgn(Mr)) {
            const double scarto = Mr / Nr - M / N;
            if (scarto == 0) return true;
            if (lato_prec && (scarto > 0) != (scarto_prec > 0)) {
                if (affina(s, N, M, x_prec, scarto_prec, x, st)) return true;
                valuta(s, x, LeggeAcciaio::Opzioni, st);  // the march goes on from this trial
            }
            lato_prec = true;
            scarto_prec = scarto;
            if (direzione > 0 && Mr / Nr < M / N) {
                passo = -passo / 2;
                direzione = -1;
            } else if (direzione < 0 && Mr / Nr > M / N) {
                passo = -passo / 2;
                direzione = 1;
            }
            if (x == x_prec) return true;
        } else {
            lato_prec = false;
        }
        M_prec = Mr;
        N_prec = Nr;
        x_prec = x;
        x = rt::round_decimal(x + passo, 10);
        if (x < -50 || x > s.H + 50) return false;
    }
}

// Where the march cannot reach, the point of the boundary on the ray (N, M) (M with its own
// sign here) is found by bisection on the cross product of the two pairs, over depths from
// far above to far below the section: near the capped tip of an asymmetric section it lies on
// the boundary traced from the other edge, and near a centred force far from the section.
bool ricerca_estesa(const Sezione& s, double N, double M, Stato& st) {
    auto scarto = [&](double x, double& concorde) {
        valuta(s, x, LeggeAcciaio::Opzioni, st);
        const double Nr = N_resistente(st), Mr = M_resistente(s, st);
        concorde = Nr * N + Mr * M;
        return Mr * N - Nr * M;
    };
    std::vector<double> prove;
    for (double x = -1000 * s.H; x < -50; x /= 1.25) prove.push_back(x);
    for (double x = -50; x <= s.H + 50; x += 0.5) prove.push_back(x);
    for (double x = s.H + 50; x < 1000 * s.H; x *= 1.25) prove.push_back(x);
    double c0 = 0;
    double g0 = scarto(prove.front(), c0);
    for (std::size_t i = 1; i < prove.size(); ++i) {
        double c1 = 0;
        const double g1 = scarto(prove[i], c1);
        if (c0 > 0 && c1 > 0 && rt::sgn(g0) != rt::sgn(g1)) {
            double a = prove[i - 1], b = prove[i], ga = g0;
            for (int iter = 0; iter < 200 && b - a > 1e-10; ++iter) {
                const double m = (a + b) / 2;
                double cm = 0;
                const double gm = scarto(m, cm);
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

}  // namespace dunor::riferimento
