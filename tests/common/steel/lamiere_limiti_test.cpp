// Profiled sheets: the geometric limits, χd of distortional buckling and the upper-flange
// stiffener of EN 1993-1-3 5.5.3.4.2, its second moment summed here from thin fibres.
#include "common/steel/lamiere_limiti.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace dunor::acciaio {
namespace {

DatiLamiera Lamiera() {
    DatiLamiera d;
    d.t = 0.1;
    d.h = 5;
    d.p = 30;
    d.bf1 = 8;
    d.bf2 = 12;
    d.nf = 1;
    d.bs = 2;
    d.bs0 = 1;
    d.hs = 0.5;
    d.E = 2.1e6;
    d.fy = 3500;
    return d;
}

TEST(LamiereLimiti, DistortionalReductionOverItsThreeRanges) {
    struct {
        double ld, chi;
    } casi[] = {{0.3, 1}, {0.65, 1}, {1.0, 1.47 - 0.723}, {1.38, 0.66 / 1.38}, {2.0, 0.33}};
    for (const auto& c : casi) EXPECT_NEAR(ChiDistorsione(c.ld), c.chi, 1e-12) << c.ld;
}

TEST(LamiereLimiti, WarningsOnlyStrictlyBeyondTheLimits) {
    const std::vector<std::string> nomi = {"flangia_inf", "irrig_sup", "anima", "irrig_sup"};
    auto d = Lamiera();
    EXPECT_TRUE(LimitiLamiera(d, nomi).empty());
    d.hs = 6;  // c/t = 60 exactly: no warning
    EXPECT_TRUE(LimitiLamiera(d, nomi).empty());
    d.hs = 6.1;  // once per stiffener side
    auto a = LimitiLamiera(d, nomi);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0], "Limite rapporto irrigidimento-spessore superato.\n c/t = 61 > 60");
    d = Lamiera();
    d.bf2 = 50.1;
    d.p = 80;
    a = LimitiLamiera(d, nomi);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0], "Limite rapporto lunghezza-spessore superato.\n b/t = 501 > 500");
    // h/t above 500·sin φ, φ = atan(2h/(p − bf2 − bf1)) = atan(10/10) = 45°.
    d = Lamiera();
    d.t = 0.014;  // h/t = 357.1 > 353.6
    a = LimitiLamiera(d, {});
    ASSERT_EQ(a.size(), 2u);  // the flange flat is beyond b/t = 500 too
    EXPECT_EQ(a[1].rfind("Limite rapporto lunghezza", 0), 0u);
    EXPECT_EQ(a[0].rfind("Limite rapporto altezza-spessore superato.\n h/t = 357 > 500·sin(45", 0), 0u) << a[0];
    d.t = 5 / (500 * std::sin(std::atan(1.0))) * 1.0001;  // just within
    a = LimitiLamiera(d, {});
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].rfind("Limite rapporto lunghezza", 0), 0u);
}

TEST(LamiereLimiti, OneUpperFlangeStiffenerAgainstFibreSum) {
    const auto d = Lamiera();
    const double bp = 5, beffp = 3, sw = 10, t = d.t;
    // Second moment of the stiffener with 15t strips, summed from fibres about their centroid.
    double A = 0, S = 0, J = 0;
    auto fibra = [&](double a, double y, double j0) {
        A += a;
        S += a * y;
        J += a * y * y + j0;
    };
    fibra(2 * 15 * t * t, 0, 2 * 15 * t * t * t * t / 12);
    fibra(d.bs0 * t, d.hs, d.bs0 * t * t * t / 12);
    const double Ls = std::hypot(d.hs, (d.bs - d.bs0) / 2);
    const int n = 4000;
    for (int i = 0; i < n; ++i) fibra(2 * t * Ls / n, d.hs * (i + 0.5) / n, 0);
    const double Is = J - S * S / A;
    const auto r = RiduzioneIrrigAlaSup(d, bp, beffp, sw);
    EXPECT_NEAR(r.Is, Is, 1e-5 * Is);
    const double As = 2 * t * Ls + t * (d.bs0 + beffp);
    EXPECT_NEAR(r.As, As, 1e-12);
    // EN 1993-1-3 (5.10), (5.13), (5.15).
    const double bsd = 2 * Ls + d.bs0, bd = 2 * bp + bsd;
    const double lb = 3.07 * std::pow(Is * bp * bp * (2 * bp + 3 * bsd) / (t * t * t), 0.25);
    const double kw0 = std::sqrt((sw + 2 * bd) / (sw + 0.5 * bd));
    const double q = lb / sw, kw = q >= 2 ? kw0 : kw0 - (kw0 - 1) * (2 * q - q * q);
    const double scr = 4.2 * kw * d.E / As * std::sqrt(Is * t * t * t / (4 * bp * bp * (2 * bp + 3 * bsd)));
    EXPECT_NEAR(r.SigmaCr, scr, 1e-4 * scr);
    EXPECT_NEAR(r.TRid, ChiDistorsione(std::sqrt(d.fy / scr)) * t, 1e-6);
    EXPECT_LT(r.TRid, t);
    // Without stiffeners the thickness stays.
    auto s = d;
    s.nf = 0;
    EXPECT_EQ(RiduzioneIrrigAlaSup(s, bp, beffp, sw).TRid, t);
}

}  // namespace
}  // namespace dunor::acciaio

namespace dunor::acciaio {
namespace {

// ---- webs with intermediate stiffeners (folds), EN 1993-1-3 5.5.3.4.3 ----

// A web as its mid-line from the upper flange down: straight parts at φw from the vertical and
// folds of length ss and depth hs; the last straight part reaches the depth h.
struct Tratto {
    double x0, y0, x1, y1;  // y: depth below the upper flange
    double Lunghezza() const { return std::hypot(x1 - x0, y1 - y0); }
};
std::vector<Tratto> Anima(const DatiLamiera& d) {
    std::vector<Tratto> v;
    double x = 0, y = 0;
    auto va = [&](double l, double phi) {
        v.push_back({x, y, x + l * std::sin(phi), y + l * std::cos(phi)});
        x = v.back().x1;
        y = v.back().y1;
    };
    va(d.sa, d.phiw);
    va(d.ssa, d.phia);
    if (d.nw == 2) {
        va(d.sb, d.phiw);
        va(d.ssb, d.phib);
    }
    va((d.h - y) / std::cos(d.phiw), d.phiw);
    return v;
}

// Centroid depth by fibres, leaving out on tratto k the lengths in [da, a) from its start.
struct Buco {
    std::size_t k;
    double da, a;
};
double Baricentro(const std::vector<Tratto>& w, const std::vector<Buco>& buchi = {}) {
    double A = 0, S = 0;
    const int n = 4000;
    for (std::size_t k = 0; k < w.size(); ++k) {
        const double L = w[k].Lunghezza();
        for (int i = 0; i < n; ++i) {
            const double s = L * (i + 0.5) / n;
            bool fuori = false;
            for (const auto& b : buchi) fuori = fuori || (b.k == k && s >= b.da && s < b.a);
            if (fuori) continue;
            A += L / n;
            S += L / n * (w[k].y0 + (w[k].y1 - w[k].y0) * s / L);
        }
    }
    return S / A;
}

DatiLamiera AnimaPiegata(double h, int nw, double sa, double sb) {
    DatiLamiera d;
    d.t = 0.07;
    d.h = h;
    d.E = 2.1e6;
    d.fy = 3200;
    d.gammaM0 = 1.05;
    d.nw = nw;
    d.phiw = 0.38;
    d.sa = sa;
    d.ssa = 0.5;
    d.hsa = 0.1;
    d.phia = std::acos(d.hsa / d.ssa);
    if (nw == 2) {
        d.sb = sb;
        d.ssb = 0.4;
        d.hsb = 0.15;
        d.phib = std::acos(d.hsb / d.ssb);
    }
    const auto w = Anima(d);
    d.sc = w.back().Lunghezza();
    return d;
}

TEST(LamiereLimiti, StiffenedWebPartsAndCentroidsAgainstFibreSums) {
    struct Caso {
        const char* nome;
        DatiLamiera d;
        bool taglio_a, taglio_b, taglio_n;  // which of the three splits the rule takes at the end
    } casi[] = {
        {"one fold, the neutral axis close below it", AnimaPiegata(10, 1, 4, 0), false, false, true},
        {"one fold near the flange: sa split", AnimaPiegata(10, 1, 1.5, 0), true, false, false},
        {"one fold in a deep web: a lost part below it", AnimaPiegata(20, 1, 4, 0), false, false, false},
        {"two folds close together: sb split", AnimaPiegata(12, 2, 3, 1), false, true, true},
        {"two folds in a deep web", AnimaPiegata(24, 2, 4, 4), false, false, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto& d = c.d;
        const auto w = Anima(d);
        const double cw = std::cos(d.phiw), t = d.t;
        const double ha = d.sa * cw, hb = ha + d.hsa + d.sb * cw, hl = d.nw == 2 ? hb : ha, hx = d.nw == 2 ? d.hsb : d.hsa;
        const double ec0 = Baricentro(w);
        // EN 1993-1-3 5.5.3.4.3 (3) to (8) at the centroid depth ec, with seff,1 and seff,n as
        // they stand; sn from the last fold to the neutral axis.
        const double s0 = 0.76 * t * std::sqrt(d.E / (d.gammaM0 * d.fy));
        double s1 = s0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, sn = 1.5 * s0;
        bool ta = false, tb = false, tn = false;
        auto regola = [&](double ec) {
            const double lsn = (ec - hl - hx) / cw;
            s2 = (1 + 0.5 * ha / ec) * s0;
            s3 = (1 + 0.5 * (ha + d.hsa) / ec) * s0;
            s4 = (1 + 0.5 * hb / ec) * s0;
            s5 = (1 + 0.5 * (hb + d.hsb) / ec) * s0;
            ta = s1 + s2 >= d.sa;
            if (ta) {
                s1 = d.sa / (2 + 0.5 * ha / ec);
                s2 = d.sa - s1;
            }
            tb = d.nw == 2 && s3 + s4 >= d.sb;
            if (tb) {
                const double k = d.sb / (2 + 0.5 * (ha + d.hsa + hb) / ec);
                s3 = k * (1 + 0.5 * (ha + d.hsa) / ec);
                s4 = k * (1 + 0.5 * hb / ec);
            }
            double& last = d.nw == 2 ? s5 : s3;
            tn = sn + last >= lsn;
            if (tn) {
                const double k = lsn / (2.5 + 0.5 * (hl + hx) / ec);
                last = k * (1 + 0.5 * (hl + hx) / ec);
                sn = 1.5 * k;
            }
        };
        // The effective web: the straight parts less their lost lengths; below the last fold the
        // compressed part reaches the gross centroid.
        auto efficace = [&]() {
            const std::size_t basso = d.nw == 2 ? 4 : 2;
            const double last = d.nw == 2 ? s5 : s3;
            // (Parts that meet leave nothing out: the hole is empty.)
            std::vector<Buco> b = {{0, s1, d.sa - s2}, {basso, last, (ec0 - w[basso].y0) / cw - sn}};
            if (d.nw == 2) b.push_back({2, s3, d.sb - s4});
            return Baricentro(w, b);
        };
        regola(ec0);
        const double ec1 = efficace();
        regola(ec1);
        const double ec2 = efficace();

        const auto r = AnimaIrrigiditaLamiera(d);
        ASSERT_TRUE(r.Calcolate);
        EXPECT_EQ(ta, c.taglio_a);
        EXPECT_EQ(tb, c.taglio_b);
        EXPECT_EQ(tn, c.taglio_n);
        // Fibres of 1/4000 of a part: centroids within 1e-4 of the depth.
        const double tol = 1e-4 * d.h;
        EXPECT_NEAR(r.Aw, t * (w[0].Lunghezza() + d.ssa + d.ssb + d.sb + d.sc), 1e-9);
        EXPECT_NEAR(r.ec0, ec0, tol);
        EXPECT_NEAR(r.ec1, ec1, tol);
        EXPECT_NEAR(r.ec2, ec2, tol);
        EXPECT_TRUE(r.Ripetuta);
        for (const auto& [mio, suo] : {std::pair{s1, r.seff1}, {s2, r.seff2}, {s3, r.seff3}, {sn, r.seffn}})
            EXPECT_NEAR(suo, mio, 1e-3 * s0);
        if (d.nw == 2) {
            EXPECT_NEAR(r.seff4, s4, 1e-3 * s0);
            EXPECT_NEAR(r.seff5, s5, 1e-3 * s0);
        }
        EXPECT_NEAR(r.sn, (ec2 - hl - hx) / cw, tol);
        if (ta) {
            EXPECT_NEAR(r.seff1 + r.seff2, d.sa, 1e-9);  // the whole of sa is effective
        }

        // The web stiffener, EN 1993-1-3 5.5.3.4.3 (9) to (11): the fold between two strips
        // seff,1, its second moment about its centroid parallel to the web summed from fibres.
        const double ef = d.ssa * std::sin(d.phia - d.phiw);
        double A = 0, S = 0, J = 0;
        auto fibra = [&](double a, double n, double j0) {
            A += a;
            S += a * n;
            J += a * n * n + j0;
        };
        fibra(r.seff1 * t, 0, r.seff1 * t * t * t / 12);
        fibra(r.seff1 * t, ef, r.seff1 * t * t * t / 12);
        for (int i = 0; i < 4000; ++i) fibra(d.ssa * t / 4000, ef * (i + 0.5) / 4000, 0);
        const double Is = J - S * S / A;
        EXPECT_NEAR(r.Isw, Is, 1e-5 * Is);
        EXPECT_NEAR(r.Asw, A, 1e-12);
        const double L1 = d.nw == 1 ? 0.9 * (d.sa + d.ssa + d.sc) : d.sa + d.ssa + d.sb + 0.5 * (d.ssb + d.sc);
        const double L2 = L1 - d.sa - 0.5 * d.ssa;
        const double scr = 1.05 * d.E * std::sqrt(Is * t * t * t * L1) / (A * L2 * (L1 - L2));
        EXPECT_NEAR(r.SigmaCrSa, scr, 1e-4 * scr);
        EXPECT_NEAR(r.BetaS, 1 - (ha + 0.5 * d.hsa) / ec2, 1e-4);
    }
}

TEST(LamiereLimiti, WebStiffenersLowerTheFlangeStiffenersCriticalStress) {
    DatiLamiera d = AnimaPiegata(10, 1, 4, 0);
    d.nf = 1;
    d.bf2 = 6.5;
    d.bs = 2;
    d.bs0 = 0;
    d.hs = 0.6;
    const double bp = 2.25, beffp = 2.25, sw = 4;
    const auto sola = RiduzioneIrrigAlaSup(d, bp, beffp, sw);
    const auto a = AnimaIrrigiditaLamiera(d);
    ASSERT_TRUE(a.Calcolate);
    const auto r = RiduzioneIrrigAlaSup(d, bp, beffp, sw, &a);
    // EN 1993-1-3 5.5.3.4.4: σcr,mod = σcr,s / (1 + (βs·σcr,s/σcr,sa)⁴)^¼.
    const double q = a.BetaS * sola.SigmaCr / a.SigmaCrSa;
    const double mod = sola.SigmaCr / std::pow(1 + std::pow(q, 4), 0.25);
    EXPECT_EQ(r.SigmaCr, sola.SigmaCr);
    EXPECT_NEAR(r.SigmaCrMod, mod, 1e-9 * mod);
    EXPECT_LT(r.SigmaCrMod, r.SigmaCr);
    EXPECT_NEAR(r.TRid, ChiDistorsione(std::sqrt(d.fy / mod)) * d.t, 1e-12);
    EXPECT_EQ(sola.SigmaCrMod, 0);

    // Web data the rule cannot use: nothing computed.
    for (auto guasta : {+[](DatiLamiera& x) { x.sa = 0; }, +[](DatiLamiera& x) { x.hsa = 0; },
                        +[](DatiLamiera& x) { x.sc = 0; }, +[](DatiLamiera& x) { x.nw = 3; },
                        +[](DatiLamiera& x) { x.nw = 2; }, +[](DatiLamiera& x) { x.t = 0; }}) {
        DatiLamiera x = d;
        guasta(x);
        EXPECT_FALSE(AnimaIrrigiditaLamiera(x).Calcolate);
    }
}

}  // namespace
}  // namespace dunor::acciaio
