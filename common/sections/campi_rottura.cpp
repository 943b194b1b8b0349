#include "common/sections/campi_rottura.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "common/materials/stato_materiali.h"
#include "common/sections/calcestruzzo.h"
#include "common/sections/radice_stretta.h"
#include "runtime/numbers.h"

namespace dunor::slu {

namespace {

constexpr double kInfinito = std::numeric_limits<double>::infinity();

double elastico_o_snervato(const Sezione& s, double area, double eps) {
    return std::fabs(eps) < s.eyd ? area * s.fyd * eps / s.eyd : area * s.fyd * rt::sgn(eps);
}

// ---- Concrete of the configurations ------------------------------------------------------------

struct Cls {
    double forza = 0, momento = 0;  // momento about mid-height
};

// What the real widths add to the rectangle of width b1: (b2 − b1) over the depths h1 … fondo.
Cls correzione_larghezze(const Sezione& s, double ec, double x, double fondo) {
    if (s.rettangolare() || fondo <= s.h1) return {};
    const RisultanteCls r = risultante_fascia(ec, x, s.h1, fondo, 1, 1, s.fcd, s.ec2);
    const double dw = s.b2 - s.b1;
    return {dw * r.forza, dw * (r.forza * s.H / 2 - r.momento)};
}

// Regions B1 to E: the rectangle at fcd down to y0 and the parabola from y0 to the neutral axis;
// the parabolic force acts 0.375·(x − y0) below y0, as when its top strain is εc2.
Configurazione configurazione_bc(const Sezione& s, double x, double ec, double eo, double ef,
                                 double Fo, double Ff, double y0) {
    const double Cr = s.b1 * s.fcd * y0;
    const double hp = x - y0;
    const double Cp = s.b1 * s.fcd * (ec / (s.ec2 * x)) * (hp * hp - ec * hp * hp * hp / (3 * s.ec2 * x));
    const Cls extra = correzione_larghezze(s, ec, x, std::min(x, s.H));
    Configurazione c;
    c.x = x;
    c.ec = ec;
    c.eo = eo;
    c.ef = ef;
    c.eH = ef + s.delta * (ef - ec);
    c.Nu = Cr + Cp + extra.forza + Fo + Ff;
    c.Mu = Cr * (s.H - y0) / 2 + Cp * (s.H / 2 - y0 - 0.375 * hp) + extra.momento + (Fo - Ff) * s.z;
    if (ec < s.ec2) c.incertezza_Mu = std::fabs(Cp) * hp / 24;
    return c;
}

// Region F: εc2 stays at depth y0 = H·(1 − r); the parabola from y0 is cut at H.
Configurazione configurazione_f(const Sezione& s, double x) {
    const double y0 = s.H * (1 - s.r);
    const double a = x - y0, b = x - s.H, h = s.H - y0;  // h = a − b
    Configurazione c;
    c.x = x;
    c.ec = s.ec2 * x / a;
    c.ef = c.ec * (x - s.d) / x;
    c.eo = s.ec2 * (x - s.c) / a;
    c.eH = c.ec * (x - s.H) / x;
    const double Fo = elastico_o_snervato(s, s.Asn, c.eo);
    const double Ff = elastico_o_snervato(s, s.As, c.ef);
    const double Cr = s.b1 * s.fcd * y0;
    // The parabola's force Cp and the depth t of its resultant below y0. Within a thousand
    // times h, in a and b (a² − b² and a³ − b³ with the factor a − b taken out). Deeper, where
    // t = a − (…)/(…) would lose the digits of a/h to cancellation, in q = (h/a)²: below y0, at
    // the depth w, σ = fcd·(1 − w²/a²), so Cp = b1·fcd·h·(1 − q/3) and
    // t = h·(1/2 − q/4)/(1 − q/3). An all but centred load meets the domain with the neutral
    // axis thousands of kilometres down, where the moment of its eccentricity lies a few digits
    // short of the concrete's own: the first form's rounding there outweighed it and the residual
    // changed sign at random.
    double Cp = 0, t = 0;
    if (a <= 1e3 * h) {
        const double kk = c.ec / (s.ec2 * x);
        Cp = s.b1 * s.fcd * kk * (h * (a + b) - kk * h * (a * a + a * b + b * b) / 3);
        t = a - 0.25 * (5 * a * a * a + 5 * a * a * b + 5 * a * b * b - 3 * b * b * b) / (2 * a * a + 2 * a * b - b * b);
    } else {
        const double q = (h / a) * (h / a);
        Cp = s.b1 * s.fcd * h * (1 - q / 3);
        t = h * (0.5 - q / 4) / (1 - q / 3);
    }
    const Cls extra = correzione_larghezze(s, c.ec, x, s.H);
    c.Nu = Cr + Cp + extra.forza + Fo + Ff;
    c.Mu = Cr * (s.H - y0) / 2 - Cp * (y0 + t - s.H / 2) + extra.momento + (Fo - Ff) * s.z;
    return c;
}

// The whole section at the uniform strain εc2, the end of region F.
Configurazione compressione_uniforme(const Sezione& s) {
    const double Fo = elastico_o_snervato(s, s.Asn, s.ec2);
    const double Ff = elastico_o_snervato(s, s.As, s.ec2);
    double Fc = s.b1 * s.H * s.fcd, Mc = 0;
    if (!s.rettangolare()) {
        const double dw = s.b2 - s.b1, fascia = s.H - s.h1;
        Fc += dw * fascia * s.fcd;
        Mc += dw * fascia * s.fcd * (s.H / 2 - (s.h1 + s.H) / 2);
    }
    Configurazione c;
    c.x = kInfinito;
    c.ec = c.eo = c.ef = c.eH = s.ec2;
    c.Nu = Fc + Fo + Ff;
    c.Mu = Mc + (Fo - Ff) * s.z;
    return c;
}

// The bars alone at the uniform strain −εud, the start of region A.
Configurazione trazione_uniforme(const Sezione& s) {
    const double Fo = elastico_o_snervato(s, s.Asn, -s.eud);
    const double Ff = elastico_o_snervato(s, s.As, -s.eud);
    Configurazione c;
    c.x = -10000;
    c.ec = c.eo = c.ef = c.eH = -s.eud;
    c.Nu = Fo + Ff;
    c.Mu = (Fo - Ff) * s.z;
    return c;
}

// A force at mid-height (M = 0) meets the tip of the domain, a uniform strain state, only when
// that state leaves no moment about mid-height (equal layers, no flange); within 1 force·m it is
// taken as on the axis, as the polygonal check takes it. Otherwise the equilibrium is searched.
constexpr double kMomentoCentrato = 100;  // force·cm
constexpr double kProfonditaPunta = 1e7;   // region F's neutral axis at the uniform compression, over H
constexpr double kProfonditaCentrata = 10000;  // cm, region F's neutral axis under a force at mid-height
constexpr double kProfonditeCentrate = 100;    // … and at least this many times H
bool punta_sull_asse(const Configurazione& punta) { return std::fabs(punta.Mu) <= kMomentoCentrato; }

// ---- Equations ---------------------------------------------------------------------------------

// A quantity num(x) / D(x)^p over the denominator D of the region's strain profile.
struct Quota {
    Polynomial num;
    int p = 0;
};

class Algebra {
public:
    explicit Algebra(const Polynomial& base) {
        potenze_[0] = Polynomial{1.0};
        for (int i = 1; i < kPotenze; ++i) potenze_[i] = potenze_[i - 1] * base;
    }
    Quota somma(const Quota& a, const Quota& b) const {
        const int p = std::max(a.p, b.p);
        return {per(a.num, p - a.p) + per(b.num, p - b.p), p};
    }
    Quota differenza(const Quota& a, const Quota& b) const { return somma(a, scala(b, -1)); }
    static Quota prodotto(const Quota& a, const Quota& b) { return {a.num * b.num, a.p + b.p}; }
    static Quota scala(const Quota& a, double f) { return {a.num * f, a.p}; }
    Polynomial per_potenza(const Quota& q, int potenza) const { return per(q.num, std::max(potenza - q.p, 0)); }

private:
    static constexpr int kPotenze = 6;
    Polynomial per(const Polynomial& p, int k) const { return k == 0 ? p : p * potenze_[k]; }
    std::array<Polynomial, kPotenze> potenze_;
};

Quota costante(double v) { return {Polynomial::constant(v), 0}; }
Quota poli(Polynomial p) { return {std::move(p), 0}; }

double forza_snervata(Legge legge, double area, double fyd, double segno_legge) {
    switch (legge) {
        case Legge::SnervatoCompresso: return area * fyd;
        case Legge::SnervatoTeso: return -area * fyd;
        case Legge::SnervatoConSegno: return area * fyd * segno_legge;
        case Legge::Elastico: break;
    }
    return 0;
}

}  // namespace

Sezione vista_sezione(double N, double M, double B, double Bw, double ala, double H, double A1,
                      double A2, double c, bool rettangolo, bool faccia_superiore) {
    return vista_sezione(Materiali, N, M, B, Bw, ala, H, A1, A2, c, rettangolo, faccia_superiore);
}

Sezione vista_sezione(const MaterialiCalcolo& m, double N, double M, double B, double Bw, double ala,
                      double H, double A1, double A2, double c, bool rettangolo, bool faccia_superiore) {
    Sezione s;
    s.H = H;
    s.c = c;
    s.d = H - c;
    s.delta = c / s.d;
    s.z = (s.d - c) / 2;
    s.As = faccia_superiore ? A1 : A2;
    s.Asn = faccia_superiore ? A2 : A1;
    s.N = N;
    s.momento_nullo = M == 0;
    s.e = N != 0 ? std::fabs(100 * M) / N : 0.0;
    s.fcd = m.Fcd;
    s.fyd = m.Fyd;
    s.eyd = m.EpsYd;
    s.ec2 = m.EpsC2;
    s.ecu = m.EpsCu;
    s.eud = m.EpsUd;
    s.k = s.eud / s.ec2;
    s.r = s.ec2 / s.ecu;
    s.x1 = s.d * s.ec2 / (s.ec2 + s.eud);
    s.x2 = s.d * s.ecu / (s.ecu + s.eud);
    s.x3 = s.d * s.ecu / (s.ecu + s.eyd);
    if (rettangolo || ala >= H) {
        s.b1 = s.b2 = B;
        s.h1 = H;
    } else if (ala <= 0) {
        s.b1 = s.b2 = Bw;
        s.h1 = H;
    } else if (faccia_superiore) {
        s.b1 = B;
        s.h1 = ala;
        s.b2 = Bw;
    } else {
        s.b1 = Bw;
        s.h1 = H - ala;
        s.b2 = B;
    }
    s.u = s.As != 0 ? s.Asn / s.As : 0.0;
    if (s.u == 0) s.u = 1e-7;
    s.omega = s.As * s.fyd / (s.b1 * s.d * s.fcd);
    return s;
}

std::string nome_campo(Campo campo) {
    switch (campo) {
        case Campo::A: return "A";
        case Campo::B1: return "B1";
        case Campo::B2: return "B2";
        case Campo::C: return "C";
        case Campo::D: return "D";
        case Campo::E: return "E";
        case Campo::F: return "F";
    }
    return "";
}

Configurazione configurazione(const Sezione& s, Campo campo, double x) {
    switch (campo) {
        case Campo::A:
        case Campo::B1:
        case Campo::B2: {
            const double ec = s.eud * x / (s.d - x);
            const double eo = s.eud * (x - s.c) / (s.d - x);
            const double y0 = std::max(0.0, x - (s.d - x) * s.ec2 / s.eud);
            return configurazione_bc(s, x, ec, eo, -s.eud, elastico_o_snervato(s, s.Asn, eo),
                                     -s.As * s.fyd, y0);
        }
        case Campo::C:
        case Campo::D:
        case Campo::E: {
            const double eo = s.ecu * (x - s.c) / x;
            const double ef = -s.ecu * (s.d - x) / x;
            const double y0 = x * (1 - s.r);
            double Fo = elastico_o_snervato(s, s.Asn, eo);
            double Ff = -s.As * s.fyd;
            if (campo == Campo::D) Ff = s.As * s.fyd * ef / s.eyd;
            if (campo == Campo::E) Ff = elastico_o_snervato(s, s.As, ef);
            return configurazione_bc(s, x, s.ecu, eo, ef, Fo, Ff, y0);
        }
        case Campo::F: return configurazione_f(s, x);
    }
    return {};
}

Estremi estremi(const Sezione& s, Campo campo) {
    auto fine = [&](Campo c) -> Configurazione {
        switch (c) {
            case Campo::A: {
                const double eo = -s.eud * s.c / s.d;
                const double Fo = elastico_o_snervato(s, s.Asn, eo);
                const double Ff = -s.As * s.fyd;
                Configurazione k;
                k.Nu = Fo + Ff;
                k.Mu = (Fo - Ff) * s.z;
                return k;
            }
            case Campo::B1: return configurazione(s, c, s.x1);
            case Campo::B2: return configurazione(s, c, s.x2);
            case Campo::C: return configurazione(s, c, s.x3);
            case Campo::D: return configurazione(s, c, s.d);
            case Campo::E: return configurazione(s, c, s.H);
            case Campo::F: return compressione_uniforme(s);
        }
        return {};
    };
    Estremi e;
    if (campo == Campo::A) {
        e.Ns = -(s.As + s.Asn) * s.fyd;
        e.Ms = (s.As - s.Asn) * s.fyd * s.z;
    } else {
        const Configurazione inizio = fine(static_cast<Campo>(static_cast<int>(campo) - 1));
        e.Ns = inizio.Nu;
        e.Ms = inizio.Mu;
    }
    const Configurazione f = fine(campo);
    e.Ne = f.Nu;
    e.Me = f.Mu;
    return e;
}

namespace {

// The base of a region's denominator: d − x in A, B1 and B2, x − y0 in F, x otherwise.
Polynomial base_equazione(const Sezione& s, Campo campo) {
    const bool campo_b = campo == Campo::A || campo == Campo::B1 || campo == Campo::B2;
    return campo_b              ? Polynomial::linear(s.d, -1)
           : campo == Campo::F ? Polynomial::linear(-s.H * (1 - s.r), 1)
                               : Polynomial::linear(0, 1);
}

// The resultant of a region's equation, Nu and Mu: the load enters only the residual formed
// from them.
struct Risultante {
    Quota Nu, Mu;
};

Risultante risultante_equazione(const Sezione& s, Campo campo, const Algebra& alg, Legge vicino, Legge lontano,
                                double segno_vicino, double segno_lontano) {
    const Polynomial X = Polynomial::linear(0, 1);
    const double bf = s.b1 * s.fcd;
    const double y0_f = s.H * (1 - s.r);  // region F: εc2 stays at this depth
    const Polynomial base = base_equazione(s, campo);
    Quota Fc, Mt, eo, ef;  // concrete force, its moment about the top fibre, layer strains
    switch (campo) {
        case Campo::A:
        case Campo::B1:
        case Campo::B2: {
            eo = {s.eud * Polynomial::linear(-s.c, 1), 1};
            ef = costante(-s.eud);
            if (campo == Campo::B2) {
                // Rectangle down to y0 = x − (d − x)/k, parabola over the remaining (d − x)/k.
                const Polynomial hp = base * (1 / s.k);
                const Polynomial y0 = X - hp;
                Fc = poli(bf * (y0 + hp * (2.0 / 3.0)));
                Mt = poli(bf * (y0 * y0 * 0.5 + hp * (2.0 / 3.0) * (y0 + hp * 0.375)));
            } else {
                // Top strain up to εc2: η = k·x/(d − x) at the top fibre.
                const Quota eta{s.k * X, 1};
                const Quota eta2 = Algebra::prodotto(eta, eta);
                const Quota x1{X, 0}, xq{X * X, 0};
                Fc = Algebra::scala(
                    Algebra::prodotto(x1, alg.differenza(eta, Algebra::scala(eta2, 1.0 / 3.0))), bf);
                Mt = Algebra::scala(Algebra::prodotto(xq, alg.differenza(Algebra::scala(eta, 1.0 / 3.0),
                                                                          Algebra::scala(eta2, 1.0 / 12.0))),
                                    bf);
            }
            break;
        }
        case Campo::C:
        case Campo::D:
        case Campo::E: {
            const double r = s.r;
            Fc = poli(X * (bf * (1 - r / 3)));
            Mt = poli(X * X * (bf * ((1 - r) * (1 - r) / 2 + (2.0 / 3.0) * r * (1 - r) + r * r / 4)));
            eo = {s.ecu * Polynomial::linear(-s.c, 1), 1};
            ef = {s.ecu * Polynomial::linear(-s.d, 1), 1};
            break;
        }
        case Campo::F: {
            // εc2 at y0 = H·(1 − r): below it σ/fcd = 1 − w²/a², w the depth below y0 and
            // a = x − y0 the depth of the neutral axis below y0; the parabola is cut at H.
            const double y0 = y0_f, h = s.H - y0;
            const Polynomial a2 = base * base;
            Fc = {bf * (a2 * (y0 + h) - Polynomial::constant(h * h * h / 3)), 2};
            Mt = {bf * (a2 * (y0 * y0 / 2 + y0 * h + h * h / 2) -
                        Polynomial::constant(y0 * h * h * h / 3 + h * h * h * h / 4)),
                  2};
            eo = {s.ec2 * Polynomial::linear(-s.c, 1), 1};
            ef = {s.ec2 * Polynomial::linear(-s.d, 1), 1};
            break;
        }
    }
    const Quota Fo = vicino == Legge::Elastico
                         ? Algebra::scala(eo, s.Asn * s.fyd / s.eyd)
                         : costante(forza_snervata(vicino, s.Asn, s.fyd, segno_vicino));
    const Quota Ff = lontano == Legge::Elastico
                         ? Algebra::scala(ef, s.As * s.fyd / s.eyd)
                         : costante(forza_snervata(lontano, s.As, s.fyd, segno_lontano));
    const Quota Nu = alg.somma(alg.somma(Fc, Fo), Ff);
    const Quota Mu = alg.somma(alg.differenza(Algebra::scala(Fc, s.H / 2), Mt),
                               Algebra::scala(alg.differenza(Fo, Ff), s.z));
    return {Nu, Mu};
}

// The section's part of the equations, which a sweep of loads over one section asks for again
// and again: kept for the last few sections seen on this thread. Two sections are the same when
// every number but the load's is.
bool stessa_sezione(const Sezione& a, const Sezione& b) {
    return a.H == b.H && a.c == b.c && a.d == b.d && a.delta == b.delta && a.z == b.z && a.As == b.As &&
           a.Asn == b.Asn && a.u == b.u && a.omega == b.omega && a.fcd == b.fcd && a.fyd == b.fyd &&
           a.eyd == b.eyd && a.ec2 == b.ec2 && a.ecu == b.ecu && a.eud == b.eud && a.k == b.k && a.r == b.r &&
           a.x1 == b.x1 && a.x2 == b.x2 && a.x3 == b.x3 && a.b1 == b.b1 && a.h1 == b.h1 && a.b2 == b.b2;
}

class EquazioniSezione {
public:
    void prepara(const Sezione& s) {
        s_ = s;
        for (auto& a : algebre_) a.reset();
        for (auto& v : voci_) v.piena = false;
        for (auto& g : griglie_) g.pronta = false;
        for (auto& e : estremi_) e.reset();
    }
    const Sezione& sezione() const { return s_; }

    // The limits of each region, formed the first time a search asks for them.
    const Estremi& estremi_di(Campo campo) {
        std::optional<Estremi>& e = estremi_[static_cast<int>(campo)];
        if (!e) e = estremi(s_, campo);
        return *e;
    }

    Polynomial equazione(const Sezione& s, Campo campo, Legge vicino, Legge lontano, int potenza,
                         double segno_vicino, double segno_lontano) {
        const int ic = static_cast<int>(campo);
        std::optional<Algebra>& alg = algebre_[ic];
        if (!alg) alg.emplace(base_equazione(s_, campo));
        Voce& v = voci_[(ic * 4 + static_cast<int>(vicino)) * 4 + static_cast<int>(lontano)];
        if (!v.piena || v.segno_vicino != segno_vicino || v.segno_lontano != segno_lontano) {
            v.r = risultante_equazione(s_, campo, *alg, vicino, lontano, segno_vicino, segno_lontano);
            v.segno_vicino = segno_vicino;
            v.segno_lontano = segno_lontano;
            v.piena = true;
        }
        const Quota R = s.N != 0 ? alg->differenza(v.r.Mu, Algebra::scala(v.r.Nu, s.e)) : v.r.Nu;
        return alg->per_potenza(R, potenza);
    }

    // The resultants at the points of the grid on which a region's residual is scanned, t from a
    // to b in kPassiGriglia steps (depth(t) as the search gives it): they depend on the section
    // alone.
    static constexpr int kPassiGriglia = 48;
    struct Griglia {
        bool pronta = false;
        double a = 0, b = 0;
        std::array<double, kPassiGriglia + 1> t{}, Nu{}, Mu{};
    };
    template <class Conf>
    const Griglia& griglia(Campo campo, double a, double b, Conf&& conf) {
        Griglia& g = griglie_[static_cast<int>(campo)];
        if (!g.pronta || g.a != a || g.b != b) {
            for (int i = 0; i <= kPassiGriglia; ++i) {
                const double t = i == 0 ? a : (i == kPassiGriglia ? b : a + (b - a) * i / kPassiGriglia);
                const Configurazione c = conf(t);
                g.t[i] = t;
                g.Nu[i] = c.Nu;
                g.Mu[i] = c.Mu;
            }
            g.a = a;
            g.b = b;
            g.pronta = true;
        }
        return g;
    }

private:
    std::array<Griglia, 7> griglie_;
    struct Voce {
        bool piena = false;
        double segno_vicino = 0, segno_lontano = 0;
        Risultante r;
    };
    Sezione s_;
    std::array<std::optional<Algebra>, 7> algebre_;
    std::array<Voce, 7 * 4 * 4> voci_;
    std::array<std::optional<Estremi>, 7> estremi_;
};

EquazioniSezione& equazioni_di(const Sezione& s) {
    constexpr int kSezioni = 4;  // a sweep alternates the two faces of a section
    // On the heap, so that a thread that never checks a section carries none of it.
    thread_local std::array<std::unique_ptr<EquazioniSezione>, kSezioni> note;
    thread_local int prossima = 0;
    for (auto& e : note)
        if (e && stessa_sezione(e->sezione(), s)) return *e;
    std::unique_ptr<EquazioniSezione>& e = note[prossima];
    prossima = (prossima + 1) % kSezioni;
    if (!e) e = std::make_unique<EquazioniSezione>();
    e->prepara(s);
    return *e;
}

}  // namespace

Polynomial equazione(const Sezione& s, Campo campo, Legge vicino, Legge lontano, int potenza,
                     double segno_vicino, double segno_lontano) {
    return equazioni_di(s).equazione(s, campo, vicino, lontano, potenza, segno_vicino, segno_lontano);
}

namespace {

// The search over the regions: the working depth x is carried from one region to the next, as
// are the layer strains that their tests read.
class Ricerca {
public:
    explicit Ricerca(const Sezione& s) : s_(s), conN_(s.N != 0), eq_(equazioni_di(s)) {}

    std::optional<Registrazione> esegui() {
        if (s_.momento_nullo && s_.N < 0) {
            // Pure tension on a symmetric section: both layers yielded.
            const Configurazione punta = trazione_uniforme(s_);
            if (punta_sull_asse(punta)) return Registrazione{Campo::A, punta};
        }
        const std::array<bool, 7> risolvi = campi_da_risolvere();
        auto da_risolvere = [&](Campo c) { return risolvi[static_cast<int>(c)]; };
        campo_a();
        if (da_risolvere(Campo::B1)) campo_b1();
        if (da_risolvere(Campo::B2)) campo_b2();
        if (da_risolvere(Campo::C)) campo_c();
        if (da_risolvere(Campo::D)) campo_d();
        if (da_risolvere(Campo::E)) campo_e();
        if (conN_ && da_risolvere(Campo::F)) campo_f();
        return registro_;
    }

    // The tips of the domain that the regions' ranges stop short of: the bars' uniform −εud,
    // where region A's bounds exclude their start, and the uniform compression, which region F
    // reaches only as its neutral axis goes to infinity (recorded at 10⁷·H). The tip lies on
    // the load's line within rounding; its moment is taken on the line, e·Nu, so that the
    // resistance keeps the load's eccentricity (an all but centred load on a symmetric section
    // gets its own small moment back, not the tip's 0).
    std::optional<Registrazione> punta_sulla_retta() const {
        if (!conN_ || s_.momento_nullo) return std::nullopt;
        Configurazione punta = s_.N < 0 ? trazione_uniforme(s_) : compressione_uniforme(s_);
        if (!sulla_retta(punta) || !dal_lato_del_carico(punta)) return std::nullopt;
        if (s_.N > 0) punta.x = s_.H * kProfonditaPunta;
        punta.Mu = s_.e * punta.Nu;
        return Registrazione{s_.N < 0 ? Campo::A : Campo::F, punta};
    }

private:
    const Sezione& s_;
    const bool conN_;
    EquazioniSezione& eq_;
    double x_ = 0;
    double eo_ = 0, ef_ = 0;
    std::optional<Registrazione> registro_;

    const Estremi& estremi_di(Campo campo) const { return eq_.estremi_di(campo); }

    // No configuration of the region can pass the acceptance test: the residual keeps one sign
    // at its two limits, farther from 0 than any tolerance of the test, and the region cannot hold
    // both crossings of the load's line with the domain (its axial forces keep one sign). On the
    // boundary of the convex domain the residual, a linear function of (Nu, Mu), has no extremum
    // besides its largest and its smallest value, which have opposite signs: over a stretch where
    // it keeps one sign it is smallest at an end. With N = 0 the residual is Nu, monotone in x.
    // Region B1's moment lies within incertezza_Mu of the true one, at most b1·fcd·x1²/24.
    bool senza_equilibrio(Campo campo) const {
        const Estremi& e = estremi_di(campo);
        // Every fibre at its strength bounds |Nu|, and |Mu| by that times H/2.
        const double forze = std::max(s_.b1, s_.b2) * s_.H * s_.fcd + (s_.As + s_.Asn) * s_.fyd;
        // Nu grows with x: a region whose axial forces all lie on the far side of the load's has
        // no configuration on its side.
        if (conN_) {
            const double verso = s_.N > 0 ? 1.0 : -1.0, minimo = 1e-9 * forze;
            if (verso * e.Ns < -minimo && verso * e.Ne < -minimo) return true;
        }
        const double rs = residuo(e.Ns, e.Ms), re = residuo(e.Ne, e.Me);
        if (!((rs > 0 && re > 0) || (rs < 0 && re < 0))) return false;
        if (conN_ && !((e.Ns > 0 && e.Ne > 0) || (e.Ns < 0 && e.Ne < 0))) return false;
        // Ten times the largest tolerance of sulla_retta.
        double margine = conN_ ? 1e-5 * forze * (s_.H + std::fabs(s_.e)) : 2e-5 * forze;
        if (conN_ && campo == Campo::B1) margine += 3 * s_.b1 * s_.fcd * s_.x1 * s_.x1 / 24;
        return std::min(std::fabs(rs), std::fabs(re)) > margine;
    }

    // The regions to run: those that may hold the equilibrium, and before each of them the ones
    // whose working depth and layer strains it takes over (B2 and C from their predecessors, F
    // from E; D and E start afresh). A region whose first equation gives a candidate in its range
    // takes over nothing: the candidate replaces the working depth, and the layer strains follow
    // from it. Region A, a closed form, always runs.
    std::array<bool, 7> campi_da_risolvere() {
        std::array<bool, 7> r{};
        auto puo = [&](Campo c) { return !senza_equilibrio(c); };
        auto at = [&](Campo c) -> bool& { return r[static_cast<int>(c)]; };
        auto eredita = [&](Campo c) { return !candidato_nel_campo(c); };
        at(Campo::C) = puo(Campo::C);
        at(Campo::B2) = (at(Campo::C) && eredita(Campo::C)) || puo(Campo::B2);
        at(Campo::B1) = (at(Campo::B2) && eredita(Campo::B2)) || puo(Campo::B1);
        at(Campo::D) = puo(Campo::D);
        // Pure compression on a symmetric section is recorded in F without the residual's test.
        at(Campo::F) = conN_ && ((s_.momento_nullo && s_.N > 0) || puo(Campo::F));
        at(Campo::E) = (at(Campo::F) && eredita(Campo::F)) || puo(Campo::E);
        at(Campo::A) = true;
        return r;
    }

    // The candidates of the first equation of B2, C and F, on the rectangle of width b1, formed
    // once for the search.
    std::array<std::optional<Radici>, 7> primi_candidati_;
    const Radici& primi_candidati(Campo campo) {
        std::optional<Radici>& c = primi_candidati_[static_cast<int>(campo)];
        if (!c) {
            switch (campo) {
                case Campo::B2:
                    c = candidates_by_degree(equazione(s_, Campo::B2, Legge::Elastico, Legge::SnervatoTeso, 1));
                    break;
                case Campo::C:
                    c = candidates_by_degree(equazione(s_, Campo::C, Legge::Elastico, Legge::SnervatoTeso, 1));
                    break;
                case Campo::F:
                    c = candidates_by_degree(equazione(s_, Campo::F, Legge::SnervatoCompresso, Legge::Elastico, 3));
                    break;
                default: c.emplace(); break;
            }
        }
        return *c;
    }
    bool candidato_nel_campo(Campo campo) {
        const double lo = campo == Campo::B2 ? s_.x1 : (campo == Campo::C ? s_.x2 : s_.H);
        const double hi = campo == Campo::B2 ? s_.x2 : (campo == Campo::C ? s_.x3 : kInfinito);
        if (!formule_esatte(hi)) return false;
        for (double c : primi_candidati(campo))
            if (c >= lo && c <= hi) return true;
        return false;
    }

    // The region's equation from the equations kept for this section, found once for the search.
    Polynomial equazione(const Sezione& s, Campo campo, Legge vicino, Legge lontano, int potenza,
                         double segno_vicino = 1, double segno_lontano = 1) {
        return eq_.equazione(s, campo, vicino, lontano, potenza, segno_vicino, segno_lontano);
    }

    // A candidate in the closed range replaces the working depth.
    void prova(double candidato, double lo, double hi) {
        if (candidato >= lo && candidato <= hi) x_ = candidato;
    }
    void prova_tutti(const Radici& candidati, double lo, double hi) {
        for (double c : candidati) prova(c, lo, hi);
    }

    // The equations of the rectangle of width b1 hold for the whole region only when the
    // compressed depth stays within that width; otherwise the region is solved on the real widths.
    bool formule_esatte(double hi) const { return s_.rettangolare() || hi <= s_.h1; }

    double residuo(const Configurazione& c) const { return residuo(c.Nu, c.Mu); }
    double residuo(double Nu, double Mu) const { return conN_ ? Mu - s_.e * Nu : Nu; }

    // In equilibrium with the load: the residual is rounding noise beside the forces that form it.
    bool sulla_retta(const Configurazione& c) const {
        const double forze = std::fabs(c.Nu) + (s_.As + s_.Asn) * s_.fyd;
        const double scala = conN_ ? std::fabs(c.Mu) + std::fabs(s_.e * c.Nu) + forze * s_.H * 1e-3 : forze;
        return std::fabs(residuo(c)) <= 1e-6 * scala + (conN_ ? c.incertezza_Mu : 0.0);
    }

    // A resistance on the far side of the load (a compression for an axial tension) is the other
    // crossing of the load's line with the domain, never the answer.
    bool dal_lato_del_carico(const Configurazione& c) const {
        return conN_ ? c.Nu * s_.N > 0 : c.Mu > 0;
    }

    // The region's configurations over its range: every change of sign of the residual,
    // bracketed on a grid and bisected to the last bit; the last root on the side of the load
    // becomes the working depth, and its configuration is left in `conf`. Region F runs over
    // t = H/x from 1 down to nearly 0. The brackets are taken from the deepest down, so that
    // only those above the last root on the side of the load are bisected.
    bool radici_numeriche(Campo campo, double lo, double hi, Configurazione& conf) {
        const bool f = campo == Campo::F;
        auto profondita = [&](double t) { return f ? s_.H / t : t; };
        const double a = f ? 1e-7 : (lo == 0 ? 1e-9 * hi : lo), b = f ? 1.0 : hi;
        if (!(b > a)) return false;
        auto R = [&](double t) { return residuo(configurazione(s_, campo, profondita(t))); };
        constexpr int kPassi = EquazioniSezione::kPassiGriglia;
        const EquazioniSezione::Griglia& g =
            eq_.griglia(campo, a, b, [&](double t) { return configurazione(s_, campo, profondita(t)); });
        const double ra = residuo(g.Nu[0], g.Mu[0]), rb = residuo(g.Nu[kPassi], g.Mu[kPassi]);
        // The load's line crosses the convex domain twice, on the two sides of the origin: a
        // region whose axial forces keep one sign holds at most one crossing, and then only when
        // the residual changes sign over it.
        const bool un_segno = (g.Nu[0] > 0 && g.Nu[kPassi] > 0) || (g.Nu[0] < 0 && g.Nu[kPassi] < 0);
        auto prova_radice = [&](double xr) {
            if (!(xr >= lo && xr <= hi)) return false;
            const Configurazione c = configurazione(s_, campo, xr);
            if (!dal_lato_del_carico(c)) return false;
            x_ = xr;
            conf = c;
            return true;
        };
        // Region F past its grid: when the residual of the uniform compression (t = 0) has the
        // other sign from that of the deepest point, the root lies deeper than 10⁷·H. A load all
        // but centred meets the domain there, at the corner that bars still elastic at εc2 make,
        // where the moment grows with the first power of the tilt. Bracketed by steps of 10⁻³ in
        // t down to 10⁻¹³, below which that moment is rounding beside the section's; none there,
        // and the load is the tip's own (cerca_punta).
        auto radice_profonda = [&]() {
            if (!f || ra == 0) return false;
            const double r_punta = residuo(compressione_uniforme(s_));
            if (r_punta == 0 || (r_punta < 0) == (ra < 0)) return false;
            double t_hi = a, r_hi = ra;
            for (const double t_lo : {a * 1e-3, a * 1e-6}) {
                const double r_lo = R(t_lo);
                if (r_lo == 0) return prova_radice(profondita(t_lo));
                if ((r_lo < 0) != (r_hi < 0)) {
                    const RadiceStretta k = stringi_radice(R, t_lo, t_hi, r_lo, r_hi);
                    return prova_radice(profondita(k.lo + (k.hi - k.lo) / 2));
                }
                t_hi = t_lo;
                r_hi = r_lo;
            }
            return false;
        };
        if ((!conN_ || un_segno) && ra != 0 && rb != 0 && (ra < 0) == (rb < 0)) return radice_profonda();
        // The residual at the grid points; at most one root at each of them and one inside each
        // step.
        std::array<double, kPassi + 1> r;
        r[0] = ra;
        for (int i = 1; i < kPassi; ++i) r[i] = residuo(g.Nu[i], g.Mu[i]);
        r[kPassi] = rb;
        // A root at a grid point, and the root inside the step from t[i] to t[i + 1].
        auto al_punto = [&](int i) { return r[i] == 0 && prova_radice(profondita(g.t[i])); };
        auto nel_passo = [&](int i) {
            const double r0 = r[i], r1 = r[i + 1];
            if (r0 == 0 || r1 == 0 || (r0 < 0) == (r1 < 0)) return false;
            const RadiceStretta k = stringi_radice(R, g.t[i], g.t[i + 1], r0, r1);
            return prova_radice(profondita(k.lo + (k.hi - k.lo) / 2));
        };
        if (f) {  // the depth falls as t grows
            for (int i = 0; i <= kPassi; ++i) {
                if (al_punto(i) || (i < kPassi && nel_passo(i))) return true;
            }
        } else {
            for (int i = kPassi; i >= 0; --i) {
                if (al_punto(i) || (i > 0 && nel_passo(i - 1))) return true;
            }
        }
        return radice_profonda();
    }

    // A configuration passes when it lies in the region's closed range, on the side of the load,
    // within the axial forces of the region's two limits, and in equilibrium with the load. (The
    // bounds on the moment that would stand for the last test take the moment as monotone over a
    // region, which it is not near the largest moment of unequal layers, and they let through a
    // candidate whose layer is past the stress its equation assumed.) Region F turns about its
    // pivot, the top strain falling as the bottom's rises: a layer still elastic there (a steel
    // whose yield strain passes εc2) can take the axial force past that of the uniform
    // compression, so its two limits bound nothing.
    bool accettabile(Campo campo, double lo, double hi, const Configurazione& c) const {
        if (!(c.x >= lo && c.x <= hi)) return false;
        if (!dal_lato_del_carico(c)) return false;
        if (campo != Campo::F) {
            const Estremi& e = estremi_di(campo);
            const double n_min = std::min(e.Ns, e.Ne), n_max = std::max(e.Ns, e.Ne);
            if (!(c.Nu >= n_min && c.Nu <= n_max)) return false;
        }
        return sulla_retta(c);
    }

    // The acceptance test at the working depth; when the equations' candidate is no equilibrium
    // the region is solved on its own configurations. x = 0 is never recorded.
    void verifica(Campo campo, double lo, double hi) {
        if (x_ >= lo && x_ <= hi && x_ != 0) {
            const Configurazione c = configurazione(s_, campo, x_);
            if (accettabile(campo, lo, hi, c)) {
                registro_ = Registrazione{campo, c};
                return;
            }
        }
        Configurazione c;
        if (!radici_numeriche(campo, lo, hi, c) || x_ == 0) return;
        if (accettabile(campo, lo, hi, c)) registro_ = Registrazione{campo, c};
    }

    // The strain of a layer at the working depth for a region's second equation; a depth at which
    // it cannot be formed counts as passing the test, and the strain keeps its last value.
    bool oltre_snervamento(double& eps, double numeratore, double denominatore) {
        if (denominatore == 0) return true;
        eps = numeratore / denominatore;
        return std::fabs(eps) > s_.eyd;
    }

    void campo_a() {
        const Sezione& s = s_;
        const Estremi& e = estremi_di(Campo::A);
        if (s.e == s.z) return;
        // Near-layer strain that puts the two-layer resultant at the eccentricity, near elastic.
        eo_ = ((s.e + s.z) / (s.e - s.z)) * s.eyd / s.u;
        const double Fo = elastico_o_snervato(s, s.Asn, eo_);
        const double Ff = -s.As * s.fyd;
        const double ec = (eo_ * s.d + s.eud * s.c) / (s.d - s.c);
        if (ec + s.eud == 0) return;
        x_ = ec * s.d / (ec + s.eud);
        Configurazione c;
        c.x = x_;
        c.ec = ec;
        c.eo = eo_;
        c.ef = -s.eud;
        c.eH = c.ef + s.delta * (c.ef - ec);
        c.Nu = Fo + Ff;
        c.Mu = (Fo - Ff) * s.z;
        if (dal_lato_del_carico(c) && e.Ns < c.Nu && c.Nu < e.Ne && sulla_retta(c)) registro_ = Registrazione{Campo::A, c};
    }

    void campo_b1() {
        const Sezione& s = s_;
        const double lo = 0, hi = s.x1;
        if (formule_esatte(hi)) {
            const Polynomial p = equazione(s, Campo::B1, Legge::Elastico, Legge::SnervatoTeso, 2);
            if (conN_) {
                // The equilibrium itself, (d − x)²·R_M: the roots of the quartic in the range.
                prova_tutti(real_roots_between(p, lo, hi), lo, hi);
            } else {
                prova_tutti(candidates_by_degree(p), lo, hi);
            }
        }
        verifica(Campo::B1, lo, hi);
    }

    void campo_b2() {
        const Sezione& s = s_;
        const double lo = s.x1, hi = s.x2;
        if (formule_esatte(hi)) {
            prova_tutti(primi_candidati(Campo::B2), lo, hi);
            if (oltre_snervamento(eo_, s.eud * (x_ - s.c), s.d - x_)) {
                if (conN_) {
                    prova_tutti(candidates_by_degree(equazione(s, Campo::B2, Legge::SnervatoCompresso,
                                                               Legge::SnervatoTeso, 0)),
                                lo, hi);
                } else {
                    // Near layer yielded with its sign: s = +1 when it yields in tension.
                    const double sv = eo_ < 0 ? 1.0 : -1.0;
                    const double q = s.ec2 / (3 * s.eud);
                    x_ = (s.d * q + s.omega * s.d * (1 + sv * s.u)) / (1 + q);
                }
            }
        }
        verifica(Campo::B2, lo, hi);
    }

    void campo_c() {
        const Sezione& s = s_;
        const double lo = s.x2, hi = s.x3;
        if (formule_esatte(hi)) {
            prova_tutti(primi_candidati(Campo::C), lo, hi);
            if (oltre_snervamento(eo_, s.ecu * (x_ - s.c), x_)) {
                if (conN_) {
                    prova_tutti(candidates_by_degree(equazione(s, Campo::C, Legge::SnervatoCompresso,
                                                               Legge::SnervatoTeso, 0)),
                                lo, hi);
                } else {
                    x_ = s.d * s.omega * (eo_ <= 0 ? 1 + s.u : 1 - s.u) / (1 - s.r / 3);
                }
            }
        }
        verifica(Campo::C, lo, hi);
    }

    void campo_d() {
        const Sezione& s = s_;
        const double lo = s.x3, hi = s.d;
        x_ = 0;
        if (formule_esatte(hi)) {
            prova_tutti(
                candidates_by_degree(equazione(s, Campo::D, Legge::SnervatoCompresso, Legge::Elastico, 1)),
                lo, hi);
        }
        verifica(Campo::D, lo, hi);
    }

    void campo_e() {
        const Sezione& s = s_;
        const double lo = s.d, hi = s.H;
        x_ = 0;
        if (formule_esatte(hi)) {
            prova_tutti(
                candidates_by_degree(equazione(s, Campo::E, Legge::SnervatoCompresso, Legge::Elastico, 1)),
                lo, hi);
            // Far layer yielded in compression.
            if (oltre_snervamento(ef_, s.ecu * (x_ - s.d), x_)) {
                prova_tutti(candidates_by_degree(equazione(s, Campo::E, Legge::SnervatoCompresso,
                                                           Legge::SnervatoConSegno, 0, 1, rt::sgn(ef_))),
                            lo, hi);
            }
        }
        verifica(Campo::E, lo, hi);
    }

    void campo_f() {
        const Sezione& s = s_;
        const double lo = s.H, hi = kInfinito;
        if (formule_esatte(hi)) {
            prova_tutti(primi_candidati(Campo::F), lo, hi);
            const double y0 = s.H * (1 - s.r);
            if (oltre_snervamento(ef_, s.ec2 * (x_ - s.d), x_ - y0)) {
                for (double c : candidates_by_degree(equazione(s, Campo::F, Legge::SnervatoCompresso,
                                                               Legge::SnervatoConSegno, 2, 1, rt::sgn(ef_)))) {
                    if (c > lo) x_ = c;
                }
            }
        }
        if (s.momento_nullo && s.N > 0 && punta_sull_asse(compressione_uniforme(s))) {
            // Pure compression on a symmetric section: the nearly uniform strain of the whole
            // section, the neutral axis 100 m down, or a hundred depths down for a section deeper
            // than 1 m. Bars still elastic at εc2 lose a share of their force of the order of the
            // tilt, some H/x: at 100 m a section some metres deep would lose whole percents where
            // an all but centred force on it gets the uniform compression's.
            x_ = std::max(kProfonditaCentrata, kProfonditeCentrate * s.H);
            const Configurazione c = configurazione(s, Campo::F, x_);
            if (dal_lato_del_carico(c)) registro_ = Registrazione{Campo::F, c};
            return;
        }
        verifica(Campo::F, lo, hi);
    }
};

}  // namespace

std::optional<Registrazione> cerca_campi(const Sezione& s) { return Ricerca(s).esegui(); }

std::optional<Registrazione> cerca_punta(const Sezione& s) { return Ricerca(s).punta_sulla_retta(); }

}  // namespace dunor::slu
