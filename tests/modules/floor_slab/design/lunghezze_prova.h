#pragma once
// An independent scan of the top-bar lengths: each bar found on its own, then the minimum rules
// written again, compared with every length and anchorage of a design.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/service/momento_ta.h"
#include "tests/modules/floor_slab/design/progetto_prova.h"

namespace dunor::prova {

struct Barra {
    std::string testo;
    double H;
};

// The lengths the scan gives, before the minimum rules, found bar after bar: each bar of a left
// support ends at the first falling section after the previous one ended where the envelope is
// below what the bars after it resist (with the span's own bent-up bar while it is on top); each
// bar of a right support starts at the first rising section after the previous one started where
// the envelope is above what is already there. Returns the lengths in the bars' order.
struct Scansione {
    std::vector<double> sin, des;
};
inline Scansione ScansioneBarre(const Prova& p, int i, const std::vector<Barra>& sin, const std::vector<Barra>& des,
                         double MRPiegSin, double MRPiegDes, double MRSup) {
    const ProgettoSolaio& g = p.r.Progetto;
    const auto& neg = p.r.InviluppoMomentoNeg[z(i)];
    const double c = p.s.Copriferro, sigma = g.SigmaAcciaio, h = g.AltezzaNettaFerri;
    const double L = p.s.LuceCampata[z(i)];
    const auto MR = [&](const Barra& b) { return MomentoResistenteTA(b.testo, b.H, c, sigma); };
    const int ns = static_cast<int>(neg.size());
    const auto M = [&](int k) { return k < 0 ? std::fabs(p.r.MomentoAppoggio[z(i)]) : std::fabs(neg[z(k)]); };
    const bool ultima = i == p.n && p.n > 1;
    Scansione out;
    out.sin.assign(sin.size(), 0.0);
    out.des.assign(des.size(), 0.0);

    double totale = MRPiegSin + MRSup;
    for (const auto& b : sin) totale += MR(b);
    int da = 0;
    std::size_t b = 0;
    double resto = totale;
    for (; b < sin.size(); ++b) {
        double tolti = 0;
        for (std::size_t k = 0; k <= b; ++k) tolti += MR(sin[k]);
        bool finita = false;
        for (int k = da; k < ns && !finita; ++k) {
            const double x = k / 100.0;
            double R = totale - tolti - (x >= g.XInizioPiegato[z(i)] - h ? MRPiegSin : 0);
            if (R < 0.1) R = 0;
            if (M(k) < M(k - 1) && (ultima ? M(k) <= R : M(k) < R)) {
                out.sin[b] = x + 0.1;
                da = k + 1;
                finita = true;
            }
        }
        if (!finita) break;
    }
    if (!sin.empty() && b == sin.size()) {
        // Every bar has ended: the last one runs on while the envelope, falling, is above what is
        // left once the bent-up bar has gone down.
        for (int k = da; k < ns; ++k) {
            const double x = k / 100.0;
            resto = totale;
            for (const auto& s : sin) resto -= MR(s);
            const bool giu = x >= g.XInizioPiegato[z(i)] - h;
            if (giu) resto -= MRPiegSin;
            if (resto < 0.1) resto = 0;
            if (M(k) < M(k - 1) && giu && M(k) > resto) out.sin.back() = x + 0.1;
        }
    }

    int da_des = 0;
    for (std::size_t bb = 0; bb < des.size(); ++bb) {
        double presenti = MRSup;
        for (std::size_t k = 0; k < bb; ++k) presenti += MR(des[k]);
        bool iniziata = false;
        for (int k = da_des; k < ns && !iniziata; ++k) {
            const double x = k / 100.0;
            const double R = presenti + (x >= g.XFinePiegato[z(i)] + h ? MRPiegDes : 0);
            if (M(k) > M(k - 1) && M(k) > R) {
                out.des[bb] = L - x + 0.1;
                da_des = k + 1;
                iniziata = true;
            }
        }
        if (!iniziata) break;
    }
    return out;
}

// Every length of the design from the scan above and the minimum rules written again here.
inline void ControllaLunghezze(const Prova& p) {
    const ProgettoSolaio& g = p.r.Progetto;
    const int n = p.n;
    const SolaioCalcolo& s = p.s;
    const double H = s.AltezzaSolaio, L0 = s.LuceCampata[0], LN1 = s.LuceCampata[z(n + 1)];
    const double HSin = L0 > 0 ? s.AltezzaSbalzoSin : H, HDes = LN1 > 0 ? s.AltezzaSbalzoDes : H;
    const double c = s.Copriferro, sigma = g.SigmaAcciaio, h = g.AltezzaNettaFerri;
    const auto MR = [&](const std::string& t, double Hx) { return MomentoResistenteTA(t, Hx, c, sigma); };
    const auto L = [&](int i) { return s.LuceCampata[z(i)]; };
    const auto B = [&](int j) { return s.BaseAppoggio[z(j)] / 100; };

    std::vector<double> LCavSin(z(n + 2), 0.0), LCavDes(z(n + 2), 0.0), LSupSin(z(n + 2), 0.0),
        LSupDes(z(n + 2), 0.0), LPiegSin(z(n + 2), 0.0), LPiegDes(z(n + 2), 0.0);
    double LSbSin = 0, LSbDes = 0;
    for (int i = 1; i <= n; ++i) {
        // The bars of each support, empty ones left out, with where their lengths go.
        std::vector<Barra> sin, des;
        std::vector<double*> dove_sin, dove_des;
        const auto metti = [](std::vector<Barra>& v, std::vector<double*>& w, const std::string& t, double Hx,
                              double* l) {
            if (!t.empty()) v.push_back({t, Hx}), w.push_back(l);
        };
        if (i == 1) {
            metti(sin, dove_sin, g.Cavallotti[1], HSin, &LCavDes[1]);
            metti(sin, dove_sin, g.ArmSbalzoSin, HSin, &LSbSin);
        } else {
            metti(sin, dove_sin, g.Cavallotti[z(i)], H, &LCavDes[z(i)]);
            metti(sin, dove_sin, g.ArmSuperiore[z(i - 1)], H, &LSupDes[z(i - 1)]);
            metti(sin, dove_sin, g.ArmPiegata[z(i - 1)], H, &LPiegDes[z(i - 1)]);
        }
        if (i < n) {
            metti(des, dove_des, g.ArmPiegata[z(i + 1)], H, &LPiegSin[z(i + 1)]);
            metti(des, dove_des, g.ArmSuperiore[z(i + 1)], H, &LSupSin[z(i + 1)]);
            metti(des, dove_des, g.Cavallotti[z(i + 1)], H, &LCavSin[z(i + 1)]);
        } else {
            metti(des, dove_des, g.ArmSbalzoDes, HDes, &LSbDes);
            metti(des, dove_des, g.Cavallotti[z(n + 1)], HDes, &LCavSin[z(n + 1)]);
        }
        const Scansione sc = ScansioneBarre(p, i, sin, des, MR(g.ArmPiegata[z(i)], i == 1 ? HSin : H),
                                            MR(g.ArmPiegata[z(i)], H), MR(g.ArmSuperiore[z(i)], H));
        for (std::size_t k = 0; k < sin.size(); ++k) *dove_sin[k] = sc.sin[k];
        for (std::size_t k = 0; k < des.size(); ++k) *dove_des[k] = sc.des[k];
    }

    // Minimum rules.
    if (L0 == 0) LCavDes[1] = L(1) / 5;
    if (LN1 == 0) LCavSin[z(n + 1)] = L(n) / 5;
    if (LSbSin <= B(1)) LSbSin = B(1) + 0.1;
    if (LSbDes < B(n + 1)) LSbDes = B(n + 1) + 0.1;
    if (LCavSin[z(n + 1)] < B(n + 1)) LCavSin[z(n + 1)] = B(n + 1) + 0.1;
    LCavSin[z(n + 1)] = std::max(LCavSin[z(n + 1)], L(n) / 5);
    LCavDes[1] = std::max(LCavDes[1], L(1) / 5);
    for (int j = 2; j <= n; ++j) {
        if (LCavSin[z(j)] < B(j)) LCavSin[z(j)] = B(j) + 0.1;
        if (LCavDes[z(j)] <= B(j)) LCavDes[z(j)] = B(j) + 0.1;
        if (LPiegSin[z(j)] < B(j)) LPiegSin[z(j)] = B(j) + 0.1;
    }
    for (int i = 1; i < n; ++i) {
        if (LSupDes[z(i)] <= B(i + 1) || LSupDes[z(i)] == L(i + 1)) LSupDes[z(i)] = B(i + 1) + 0.1;
        if (LPiegDes[z(i)] <= B(i + 1)) LPiegDes[z(i)] = B(i + 1) + 0.1;
    }
    LSupSin[1] = LSupDes[z(n)] = 0;
    for (int i = 2; i <= n; ++i)
        if (LSupSin[z(i)] < B(i)) LSupSin[z(i)] = B(i) + 0.1;
    LPiegSin[1] = L0 / 2;
    LPiegDes[z(n)] = LN1 / 2;
    LCavSin[1] = g.XInizioPiegato[1] < 0.7 + h - B(1) / 2 ? L0 / 2 : L0 / 3;
    LCavDes[z(n + 1)] = L(n) - g.XFinePiegato[z(n)] < 0.7 + h - B(n + 1) / 2 ? LN1 / 2 : LN1 / 3;

    const double e = 1e-9;
    EXPECT_NEAR(g.LArmSbalzoSin, LSbSin, e);
    EXPECT_NEAR(g.LArmSbalzoDes, LSbDes, e);
    for (int j = 1; j <= n + 1; ++j) {
        EXPECT_NEAR(g.LCavallottoSin[z(j)], LCavSin[z(j)], e) << "support " << j;
        EXPECT_NEAR(g.LCavallottoDes[z(j)], LCavDes[z(j)], e) << "support " << j;
    }
    for (int i = 1; i <= n; ++i) {
        EXPECT_NEAR(g.LArmSupSin[z(i)], LSupSin[z(i)], e) << "span " << i;
        EXPECT_NEAR(g.LArmSupDes[z(i)], LSupDes[z(i)], e) << "span " << i;
        EXPECT_NEAR(g.LPiegataSin[z(i)], LPiegSin[z(i)], e) << "span " << i;
        EXPECT_NEAR(g.LPiegataDes[z(i)], LPiegDes[z(i)], e) << "span " << i;
    }

    // What the rules promise: the bars over an internal support reach past its far edge, the end
    // cavallotti a fifth of the span, and each anchorage is the straight one or B/2 − c.
    for (int j = 2; j <= n; ++j) {
        EXPECT_GT(g.LCavallottoSin[z(j)], B(j) - e);
        EXPECT_GT(g.LCavallottoDes[z(j)], B(j));
        EXPECT_GT(g.LPiegataSin[z(j)], B(j) - e);
        EXPECT_GT(g.LPiegataDes[z(j - 1)], B(j));
        EXPECT_GT(g.LArmSupDes[z(j - 1)], B(j));
    }
    EXPECT_GE(g.LCavallottoDes[1] + e, L(1) / 5);
    EXPECT_GE(g.LCavallottoSin[z(n + 1)] + e, L(n) / 5);
    for (int i = 1; i <= n; ++i)
        for (double a : {g.AncorInfSin[z(i)], g.AncorInfDes[z(i)]}) {
            const bool diritto = a == p.o.AncorDiritto;
            const bool ridotto = a == s.BaseAppoggio[z(i)] / 2 - c || a == s.BaseAppoggio[z(i + 1)] / 2 - c;
            EXPECT_TRUE(diritto || ridotto) << "span " << i << ": " << a;
        }
}

}  // namespace dunor::prova
