#pragma once
// A slab for the design tests, analysed here on its own: the support moments of every load
// condition from the three-moment equation (Clapeyron) of a continuous beam of equal stiffness,
// the internal forces by statics, the envelopes per joist at every centimetre. The design
// reads only these records, so it is tested apart from the moment distribution.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "common/materials/materiali.h"
#include "modules/floor_slab/analysis/solaio_progetto_calcolo.h"

namespace dunor::prova {

inline std::size_t z(int i) { return static_cast<std::size_t>(i); }

struct CasoSolaio {
    std::vector<double> luci;                  // spans 1 … N, m
    double LSin = 0, LDes = 0;                 // cantilevers, m
    double H = 0.24, HSin = 0.24, HDes = 0.24; // depths, m
    double Soletta = 0.04, Nervatura = 0.10, Interasse = 0.50;  // m
    double Copriferro = 2, FasciaPiena = 0;    // cm
    std::vector<double> basi;                  // supports 1 … N + 1, cm (30 when empty)
    double G = 600, Q = 200;                   // design loads of the spans, kg/m²
    double GSbalzo = 500, QSbalzo = 400;       // and of the cantilevers
    unsigned seme = 0;                         // 0: every condition fully loaded
    int Metodo = 0;                            // 1 S.L.
    double Sigma = 2600;                       // σs of the design, kg/cm²
    double Rck = 300;
    double RapportoRara = 0.7, RapportoQP = 0.55;
};

struct Prova {
    CasoSolaio caso;
    SolaioCalcolo s;
    RisultatiSolaio r;
    OpzioniSolaio o;
    int n = 0;
    // Loads [k][i] (i = 0 … n + 1) of the conditions and support moments [k][j], j = 0 … n.
    std::vector<std::vector<double>> q, M;

    // Bending moment per metre of width at x in span i, condition k (sagging positive).
    double momento(int k, int i, double x) const {
        const double L = s.LuceCampata[z(i)], Ma = M[z(k)][z(i - 1)], Mb = M[z(k)][z(i)];
        const double qq = q[z(k)][z(i)];
        return Ma + qq * L / 2 * x + (Mb - Ma) * x / L - qq * x * x / 2;
    }
    double taglio(int k, int i, double x) const {
        const double L = s.LuceCampata[z(i)], Ma = M[z(k)][z(i - 1)], Mb = M[z(k)][z(i)];
        return q[z(k)][z(i)] * (L / 2 - x) + (Mb - Ma) / L;
    }
};

// Two equal spans of 5 m under the same permanent load G in every condition.
inline CasoSolaio DueCampateUguali(double G) {
    CasoSolaio c;
    c.luci = {5.0, 5.0};
    c.G = G;
    c.Q = 0;
    return c;
}

inline MaterialiCalcolo MaterialiProva(double Rck, double c) {
    DatiMateriali d;
    d.Rck = Rck;
    d.Fyk = 4500;
    d.TipoAcciaio = "B450C";
    d.Copriferro = c;
    d.CoeffOmog = 15;
    return CalcolaMateriali(d);
}

// Support moments (sagging positive) of the spans with loads qi and the outer moments M0, Mn,
// from the three-moment equation with equal EI, solved by elimination of its tridiagonal system.
inline std::vector<double> TreMomenti(const std::vector<double>& L, const std::vector<double>& qi,
                                      double M0, double Mn) {
    const int n = static_cast<int>(L.size()) - 2;  // L, qi indexed 0 … n + 1, used 1 … n
    std::vector<double> Ms(z(n + 1), 0.0);
    Ms[0] = M0;
    Ms[z(n)] = Mn;
    if (n < 2) return Ms;
    const int m = n - 1;
    std::vector<double> a(z(m)), b(z(m)), c(z(m)), r(z(m));
    for (int s = 1; s <= n - 1; ++s) {
        const double L1 = L[z(s)], L2 = L[z(s + 1)];
        a[z(s - 1)] = L1;
        b[z(s - 1)] = 2 * (L1 + L2);
        c[z(s - 1)] = L2;
        r[z(s - 1)] = -(qi[z(s)] * L1 * L1 * L1 + qi[z(s + 1)] * L2 * L2 * L2) / 4;
    }
    r[0] -= a[0] * M0;
    r[z(m - 1)] -= c[z(m - 1)] * Mn;
    for (int k = 1; k < m; ++k) {
        const double f = a[z(k)] / b[z(k - 1)];
        b[z(k)] -= f * c[z(k - 1)];
        r[z(k)] -= f * r[z(k - 1)];
    }
    std::vector<double> x(z(m));
    x[z(m - 1)] = r[z(m - 1)] / b[z(m - 1)];
    for (int k = m - 2; k >= 0; --k) x[z(k)] = (r[z(k)] - c[z(k)] * x[z(k + 1)]) / b[z(k)];
    for (int s = 1; s <= n - 1; ++s) Ms[z(s)] = x[z(s - 1)];
    return Ms;
}

inline Prova PreparaSolaio(const CasoSolaio& c) {
    Prova p;
    p.caso = c;
    const int n = static_cast<int>(c.luci.size());
    p.n = n;
    SolaioCalcolo& s = p.s;
    s.NumCampate = n;
    s.MetodoCalcolo = c.Metodo;
    s.AltezzaSolaio = c.H;
    s.AltezzaSbalzoSin = c.HSin;
    s.AltezzaSbalzoDes = c.HDes;
    s.SpessoreSoletta = c.Soletta;
    s.LarghezzaNervatura = c.Nervatura;
    s.InterasseTravetti = c.Interasse;
    s.LuceCampata.assign(z(n + 2), 0.0);
    s.LuceCampata[0] = c.LSin;
    s.LuceCampata[z(n + 1)] = c.LDes;
    for (int i = 1; i <= n; ++i) s.LuceCampata[z(i)] = c.luci[z(i - 1)];
    s.LuceSbalzoSin = 100 * c.LSin;
    s.LuceSbalzoDes = 100 * c.LDes;
    s.Copriferro = c.Copriferro;
    s.FasciaPiena = c.FasciaPiena;
    s.BaseAppoggio.assign(z(n + 2), 30.0);
    for (std::size_t j = 0; j < c.basi.size(); ++j) s.BaseAppoggio[j + 1] = c.basi[j];
    s.SigmaFeAmm = c.Sigma;
    s.CoeffOmog = 15;
    s.InMetri = true;
    s.ValoriDiCalcolo = true;

    RisultatiSolaio& r = p.r;
    r.n = n;
    r.MaterialiProgetto = MaterialiProva(c.Rck, c.Copriferro);
    r.SigmaFeAmm = c.Sigma;
    r.ModuloElastico = 10000 * r.MaterialiProgetto.Ecm;
    r.RapportoRara.assign(z(n + 2), c.RapportoRara);
    r.RapportoQuasiPermanente.assign(z(n + 2), c.RapportoQP);
    {
        const double b = c.Nervatura, i = c.Interasse, sl = c.Soletta, H = c.H;
        const double A = b * H + (i - b) * sl;
        const double S = b * H * H / 2 + (i - b) * sl * sl / 2;
        const double I0 = b * H * H * H / 3 + (i - b) * sl * sl * sl / 3;
        const double y = S / A;
        r.InerziaSezione.assign(z(n + 2), (I0 - A * y * y) / i);
    }

    // Conditions: all loaded, or each span's variable load on or off by the seed.
    std::mt19937 gen(c.seme);
    const int nk = n + 1;
    p.q.assign(z(nk + 1), std::vector<double>(z(n + 2), 0.0));
    p.M.assign(z(nk + 1), std::vector<double>(z(n + 1), 0.0));
    r.CaricoCondizione = p.q;
    r.MomentoAppoggioCondizione = p.M;
    for (int k = 1; k <= nk; ++k) {
        for (int i = 0; i <= n + 1; ++i) {
            const bool caricata = c.seme == 0 || (gen() & 1u);
            const bool sbalzo = i == 0 || i == n + 1;
            p.q[z(k)][z(i)] = (sbalzo ? c.GSbalzo : c.G) + (caricata ? (sbalzo ? c.QSbalzo : c.Q) : 0);
        }
        const double M0 = -p.q[z(k)][0] * c.LSin * c.LSin / 2;
        const double Mn = -p.q[z(k)][z(n + 1)] * c.LDes * c.LDes / 2;
        p.M[z(k)] = TreMomenti(s.LuceCampata, p.q[z(k)], M0, Mn);
    }
    r.CaricoCondizione = p.q;
    r.MomentoAppoggioCondizione = p.M;

    // Envelopes per joist.
    const double t = c.Interasse;
    r.MomentoCampata.assign(z(n + 2), 0.0);
    r.MomentoNegCampata.assign(z(n + 2), 0.0);
    r.TaglioMaxCampata.assign(z(n + 2), 0.0);
    r.MomentoAppoggio.assign(z(n + 2), 0.0);
    r.TaglioSinCondizione.assign(z(nk + 1), std::vector<double>(z(n + 2), 0.0));
    r.TaglioDesCondizione = r.TaglioSinCondizione;
    r.InviluppoMomentoPos.assign(z(n + 2), {});
    r.InviluppoMomentoNeg.assign(z(n + 2), {});
    for (int i = 1; i <= n; ++i) {
        const double L = s.LuceCampata[z(i)];
        const int ns = static_cast<int>(std::floor(L * 100 + 0.001)) + 1;
        auto& pos = r.InviluppoMomentoPos[z(i)];
        auto& neg = r.InviluppoMomentoNeg[z(i)];
        pos.assign(z(ns), 0.0);
        neg.assign(z(ns), 0.0);
        double mmax = -1e300, mmin = 1e300;
        for (int k = 1; k <= nk; ++k) {
            const double x0 = std::clamp(p.taglio(k, i, 0) / p.q[z(k)][z(i)], 0.0, L);
            const double me = p.momento(k, i, x0);
            mmax = std::max(mmax, me);
            mmin = std::min(mmin, me);
            for (double x : {0.0, L})
                r.TaglioMaxCampata[z(i)] = std::max(r.TaglioMaxCampata[z(i)], std::fabs(p.taglio(k, i, x)));
            r.TaglioSinCondizione[z(k)][z(i)] = p.taglio(k, i, 0);
            r.TaglioDesCondizione[z(k)][z(i)] = p.taglio(k, i, L);
            for (int cc = 0; cc < ns; ++cc) {
                const double m = p.momento(k, i, cc / 100.0);
                pos[z(cc)] = std::max(pos[z(cc)], t * std::max(m, 0.0));
                neg[z(cc)] = std::min(neg[z(cc)], t * std::min(m, 0.0));
            }
        }
        r.MomentoCampata[z(i)] = mmax > 0 ? t * mmax : 0;
        r.MomentoNegCampata[z(i)] = mmin < 0 ? t * mmin : 0;
        r.MomentoAppoggio[z(i)] = std::fabs(neg.front());
        if (i == n) r.MomentoAppoggio[z(n + 1)] = std::fabs(neg.back());
    }

    p.o.FiMinPrinc = 8;
    p.o.FiMinRipart = 6;
    p.o.AncorDiritto = 40;
    p.o.NumDiametri = 13;
    return p;
}

}  // namespace dunor::prova
