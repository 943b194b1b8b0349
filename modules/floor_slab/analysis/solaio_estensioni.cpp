// How far each top bar crossing a support runs into the span beside it, and the anchorages of
// the bottom bars past the support axes.
//
// Each span is scanned centimetre by centimetre along its hogging envelope. At the left support
// the bars end one at a time, in a fixed order, where the envelope has fallen below what the
// bars still running would resist without the next one; at the right support the bars start one
// at a time, in a fixed order, where the envelope rises above what the bars already there
// resist. Minimum lengths follow.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "common/service/momento_ta.h"
#include "modules/floor_slab/analysis/solaio_progetto_calcolo.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// One top bar crossing a support: its text, the depth its resisting moment is taken at, and
// where its length goes.
struct BarraSupporto {
    const std::string* testo;
    double H;
    double* lunghezza;
};

// The bars of one support in the order they end (left support) or start (right support), the
// empty ones left out, and how many have ended or started.
struct SequenzaBarre {
    std::vector<BarraSupporto> barre;
    std::size_t fatte = 0;

    void aggiungi(const std::string& t, double H, double& l) {
        if (!t.empty()) barre.push_back({&t, H, &l});
    }
    bool finita() const { return fatte >= barre.size(); }
};

}  // namespace

void EstensioniSolaio(const SolaioCalcolo& s, const RisultatiSolaio& r, const OpzioniSolaio& o,
                      ProgettoSolaio& p) {
    const int n = s.n();
    const double H = s.AltezzaSolaio, c = s.Copriferro, sigma = p.SigmaAcciaio;
    const double h = p.AltezzaNettaFerri;
    const double L0 = s.LuceCampata[0], LN1 = s.LuceCampata[u(n + 1)];
    const double HSin = L0 > 0 ? s.AltezzaSbalzoSin : H;   // depth of the bars at input support 1
    const double HDes = LN1 > 0 ? s.AltezzaSbalzoDes : H;  // and at input support n + 1
    const auto MR = [&](const std::string& t, double Hx) { return MomentoResistenteTA(t, Hx, c, sigma); };
    const auto B = [&s](int j) { return s.BaseAppoggio[u(j)]; };
    const auto L = [&s](int i) { return s.LuceCampata[u(i)]; };

    p.LArmSbalzoSin = p.LArmSbalzoDes = 0;
    p.LCavallottoDes[1] = p.LCavallottoSin[u(n + 1)] = 0;

    for (int i = 1; i <= n; ++i) {
        const auto& neg = r.InviluppoMomentoNeg.at(u(i));
        const double Li = L(i);
        const std::string& piegata = p.ArmPiegata[u(i)];
        // Depth of the span's bent-up bar where it crosses its left support.
        const double HPiegSin = i == 1 ? HSin : H;

        // Left support: every top bar crossing it, then the first to end taken away.
        SequenzaBarre sin;
        double MRSin = MR(p.ArmSuperiore[u(i)], H) + MR(piegata, HPiegSin);
        if (i == 1) {
            sin.aggiungi(p.Cavallotti[1], HSin, p.LCavallottoDes[1]);
            sin.aggiungi(p.ArmSbalzoSin, HSin, p.LArmSbalzoSin);
        } else {
            sin.aggiungi(p.Cavallotti[u(i)], H, p.LCavallottoDes[u(i)]);
            sin.aggiungi(p.ArmSuperiore[u(i - 1)], H, p.LArmSupDes[u(i - 1)]);
            sin.aggiungi(p.ArmPiegata[u(i - 1)], H, p.LPiegataDes[u(i - 1)]);
        }
        for (const auto& b : sin.barre) MRSin += MR(*b.testo, b.H);
        if (!sin.barre.empty()) MRSin -= MR(*sin.barre[0].testo, sin.barre[0].H);

        // Right support: the bars that start towards it.
        SequenzaBarre des;
        double MRDes = MR(p.ArmSuperiore[u(i)], H);
        if (i < n) {
            des.aggiungi(p.ArmPiegata[u(i + 1)], H, p.LPiegataSin[u(i + 1)]);
            des.aggiungi(p.ArmSuperiore[u(i + 1)], H, p.LArmSupSin[u(i + 1)]);
            des.aggiungi(p.Cavallotti[u(i + 1)], H, p.LCavallottoSin[u(i + 1)]);
        } else {
            des.aggiungi(p.ArmSbalzoDes, HDes, p.LArmSbalzoDes);
            des.aggiungi(p.Cavallotti[u(n + 1)], HDes, p.LCavallottoSin[u(n + 1)]);
        }

        bool piegata_sopra_sin = true, piegata_sopra_des = false;
        // The last span of several keeps a bar while the envelope only equals what remains.
        const bool ultima = i == n && n > 1;
        double precedente = std::fabs(r.MomentoAppoggio.at(u(i)));
        for (std::size_t k = 0; k < neg.size(); ++k) {
            const double x = static_cast<double>(k) / 100;
            const double M = std::fabs(neg[k]);
            if (piegata_sopra_sin && x >= p.XInizioPiegato[u(i)] - h) {
                MRSin -= MR(piegata, HPiegSin);
                piegata_sopra_sin = false;
            }
            if (!piegata_sopra_des && x >= p.XFinePiegato[u(i)] + h) {
                MRDes += MR(piegata, H);
                piegata_sopra_des = true;
            }
            if (MRSin < 0.1) MRSin = 0;

            if (M < precedente) {
                if (!sin.finita() && (ultima ? M <= MRSin : M < MRSin)) {
                    *sin.barre[sin.fatte].lunghezza = x + 0.1;
                    ++sin.fatte;
                    if (!sin.finita()) MRSin -= MR(*sin.barre[sin.fatte].testo, sin.barre[sin.fatte].H);
                }
                // The bent-up bar has gone down and the envelope is still above what is left:
                // the last bar to end runs on.
                if (sin.finita() && !sin.barre.empty() && !piegata_sopra_sin && M > MRSin)
                    *sin.barre.back().lunghezza = x + 0.1;
            } else if (M > precedente) {
                if (!des.finita() && M > MRDes) {
                    *des.barre[des.fatte].lunghezza = Li - x + 0.1;
                    MRDes += MR(*des.barre[des.fatte].testo, des.barre[des.fatte].H);
                    ++des.fatte;
                }
            }
            precedente = M;
        }
    }

    // Minimum lengths, in this order.
    const double B1 = B(1) / 100, BN1 = B(n + 1) / 100;
    if (L0 == 0) p.LCavallottoDes[1] = L(1) / 5;
    if (LN1 == 0) p.LCavallottoSin[u(n + 1)] = L(n) / 5;
    if (p.LArmSbalzoSin <= B1) p.LArmSbalzoSin = B1 + 0.1;
    if (p.LArmSbalzoDes < BN1) p.LArmSbalzoDes = BN1 + 0.1;
    double& cav_fine = p.LCavallottoSin[u(n + 1)];
    if (cav_fine < BN1) cav_fine = BN1 + 0.1;
    if (cav_fine < L(n) / 5) cav_fine = L(n) / 5;
    if (p.LCavallottoDes[1] < L(1) / 5) p.LCavallottoDes[1] = L(1) / 5;
    for (int j = 2; j <= n; ++j) {
        const double Bj = B(j) / 100;
        if (p.LCavallottoSin[u(j)] < Bj) p.LCavallottoSin[u(j)] = Bj + 0.1;
        if (p.LCavallottoDes[u(j)] <= Bj) p.LCavallottoDes[u(j)] = Bj + 0.1;
        if (p.LPiegataSin[u(j)] < Bj) p.LPiegataSin[u(j)] = Bj + 0.1;
    }
    for (int i = 1; i <= n - 1; ++i) {
        const double Bj = B(i + 1) / 100;
        if (p.LArmSupDes[u(i)] <= Bj || p.LArmSupDes[u(i)] == L(i + 1)) p.LArmSupDes[u(i)] = Bj + 0.1;
        if (p.LPiegataDes[u(i)] <= Bj) p.LPiegataDes[u(i)] = Bj + 0.1;
    }
    p.LArmSupSin[1] = 0;
    p.LArmSupDes[u(n)] = 0;
    for (int i = 2; i <= n; ++i)
        if (p.LArmSupSin[u(i)] < B(i) / 100) p.LArmSupSin[u(i)] = B(i) / 100 + 0.1;

    // Anchorages of the bottom bars (cm): straight where the support leaves room for it.
    const double A = o.AncorDiritto;
    p.AncorInfSin[1] = A < 100 * L0 - c && A > B(1) / 2 - c ? A : B(1) / 2 - c;
    p.AncorInfDes[u(n)] = A < 100 * LN1 - c && A > B(n + 1) / 2 - c ? A : B(n + 1) / 2 - c;
    for (int j = 2; j <= n; ++j) {
        const double a = A > B(j) / 2 - c ? A : B(j) / 2 - c;
        p.AncorInfDes[u(j - 1)] = p.AncorInfSin[u(j)] = a;
    }

    // Over the cantilevers: the end spans' bent-up bars run half-way along; the cavallotto half
    // or a third of the way, as the bent-up bar rises near the support or not.
    p.LPiegataSin[1] = L0 / 2;
    p.LPiegataDes[u(n)] = LN1 / 2;
    p.LCavallottoSin[1] = p.XInizioPiegato[1] < 0.7 + h - B(1) / 200 ? L0 / 2 : L0 / 3;
    p.LCavallottoDes[u(n + 1)] =
        L(n) - p.XFinePiegato[u(n)] < 0.7 + h - B(n + 1) / 200 ? LN1 / 2 : LN1 / 3;
}

}  // namespace dunor
