// The 1 cm scans of the spans take each row once over the stretch it reaches, and the shear walk
// works the rows' shares out a block of steps at a time: they must give the very numbers of the
// moment summed load by load at every abscissa (MomentoX) and of the walk taking each row in
// turn at every step, as they were written first, on any beam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "modules/continuous_beam/analysis/trave_con_fasi.h"
#include "tests/modules/continuous_beam/trave_analisi_prova.h"

namespace dunor::test {
namespace {

// The scan as it was written first: every sample sorted into place and summed with MomentoX.
std::vector<double> ScansioneRiferimento(const RisultatiTrave& r, int h, int i) {
    const auto& c = r.Trave.campata(i);
    const double L = c.LuceCampata;
    struct Punto {
        double x, aggiunta;
    };
    std::vector<Punto> punti;
    const int K = static_cast<int>(std::floor(L * 100 + 1e-6));
    for (int k = 0; k <= K; ++k) punti.push_back({k / 100.0, 0});
    if (L > K / 100.0) punti.push_back({L, 0});
    for (const auto& f : c.Forze)
        if (f.Distanza >= 0 && f.Distanza <= L && RigaAgisce(r, h, i, f.Codice)) punti.push_back({f.Distanza, 0});
    for (const auto& cp : c.Coppie)
        if (cp.Valore != 0 && cp.Distanza >= 0 && cp.Distanza <= L && RigaAgisce(r, h, i, cp.Codice)) {
            punti.push_back({cp.Distanza, 0});
            punti.push_back({cp.Distanza, cp.Valore});
        }
    std::stable_sort(punti.begin(), punti.end(), [](const Punto& a, const Punto& b) {
        return a.x < b.x || (a.x == b.x && a.aggiunta == 0 && b.aggiunta != 0);
    });
    std::vector<double> M;
    double V, somma = 0, ultimo = -1;
    for (const Punto& p : punti) {
        if (p.x != ultimo) somma = 0, ultimo = p.x;
        somma += p.aggiunta;
        M.push_back(MomentoX(r, h, i, p.x, V) + somma);
    }
    return M;
}

// The shear walked step by step as it was written first: each row's share of the step in turn.
double MomentoMassimoRiferimento(const RisultatiTrave& r, int h, int i) {
    const auto& c = r.Trave.campata(i);
    const double L = c.LuceCampata, g = c.CaricoG1 + c.CaricoG2;
    const TaglioEstremi t = ReazioniCampata(r, h, i);
    std::vector<bool> fuori(c.CarDistr.size()), passata(c.Forze.size());
    for (std::size_t q = 0; q < c.CarDistr.size(); ++q) fuori[q] = !RigaAgisce(r, h, i, c.CarDistr[q].Codice);
    for (std::size_t f = 0; f < c.Forze.size(); ++f) passata[f] = !RigaAgisce(r, h, i, c.Forze[f].Codice);
    double V = t.RA, xs = 0;
    const int K = static_cast<int>(std::floor(L * 100 + 1e-6));
    for (int k = 1; k <= K; ++k) {
        const double x = k / 100.0;
        V -= 0.01 * g;
        for (std::size_t j = 0; j < c.CarDistr.size(); ++j) {
            const auto& q = c.CarDistr[j];
            const double A = q.Ampiezza, D = q.Distanza;
            const double x0 = std::max(x - 0.01, D), x1 = std::min(x, D + A);
            if (fuori[j] || A <= 0 || x1 <= x0) continue;
            const auto qx = [&](double y) { return q.Iniziale + (y - D) * (q.Finale - q.Iniziale) / A; };
            V -= (x1 - x0) * (qx(x0) + qx(x1)) / 2;
        }
        for (std::size_t f = 0; f < c.Forze.size(); ++f)
            if (!passata[f] && c.Forze[f].Distanza <= x) {
                V -= c.Forze[f].Valore;
                passata[f] = true;
            }
        if ((t.RA > 0 && V <= 0) || (t.RA < 0 && V >= 0)) {
            xs = x;
            break;
        }
    }
    double Vx;
    return MomentoX(r, h, i, xs, Vx);
}

double MinimoInternoRiferimento(const std::vector<double>& M) {
    double scala = 1;
    for (double m : M) scala = std::max(scala, std::fabs(m));
    std::vector<double> c;
    for (double m : M)
        if (c.empty() || std::fabs(m - c.back()) > 1e-9 * scala) c.push_back(m);
    double minimo = 0;
    for (std::size_t k = 1; k + 1 < c.size(); ++k)
        if (c[k] < c[k - 1] && c[k] < c[k + 1]) minimo = std::min(minimo, c[k]);
    return minimo;
}

// Beams with rows of every kind: several per span, starting and ending between centimetres or
// on them, rows of no length, forces and couples on a whole centimetre and between two, two
// couples at one abscissa, upward loads, spans of a fractional centimetre, cantilevers.
Trave TraveCasuale(std::mt19937& gen) {
    std::uniform_real_distribution<double> U(0, 1);
    const auto tondo = [&](double v) { return U(gen) < 0.5 ? std::round(v) : std::round(v * 10) / 10; };
    const int n = 1 + static_cast<int>(U(gen) * 6);
    Trave t(n, 400, 30, 50, 500 + 2000 * U(gen));
    for (int i = 0; i <= n + 1; ++i) {
        const bool sbalzo = i == 0 || i == n + 1;
        if (sbalzo && U(gen) < 0.5) continue;
        const double L = sbalzo ? tondo(50 + 150 * U(gen)) : tondo(250 + 500 * U(gen));
        t.campata(i, L, 30, 50, 2000 * U(gen), 500 * U(gen));
        const int righe = static_cast<int>(U(gen) * 4);
        for (int j = 0; j < righe; ++j) {
            const double D = tondo(L * 0.7 * U(gen));
            const double A = U(gen) < 0.1 ? 0 : tondo((L - D) * U(gen));
            t.distribuito(i, 4000 * U(gen) - 500, 4000 * U(gen) - 500, D, A, 1 + static_cast<int>(U(gen) * 3));
        }
        for (int j = static_cast<int>(U(gen) * 3); j > 0; --j)
            t.forza(i, 6000 * U(gen) - 1500, tondo(L * U(gen)), 1 + static_cast<int>(U(gen) * 3));
        for (int j = static_cast<int>(U(gen) * 3); j > 0; --j) {
            const double a = tondo(L * U(gen));
            t.coppia(i, 6000 * U(gen) - 3000, a, 1 + static_cast<int>(U(gen) * 3));
            if (U(gen) < 0.3) t.coppia(i, 2000 * U(gen) - 1000, a, 2);
        }
    }
    t.pattern(U(gen) < 0.7);
    if (U(gen) < 0.5) t.sl();
    return t;
}

TEST(ScansioneCampate, TheScansGiveTheMomentOfEveryLoadSummedAtEveryAbscissa) {
    PreparaMateriali();
    std::mt19937 gen(20261219);
    std::uniform_real_distribution<double> U(0, 1);
    int campate = 0;
    for (int prova = 0; prova < 40; ++prova) {
        const Trave t = TraveCasuale(gen);
        const RisultatiTrave r = AnalizzaTrave(t.d, Opzioni());
        ASSERT_TRUE(r.Riuscito) << "beam " << prova << ": " << r.Messaggio;
        for (int i = 1; i <= r.n; ++i) {
            const auto& c = r.Trave.campata(i);
            const double L = c.LuceCampata;
            // The centimetres, arbitrary points, and the very ends of every row.
            std::vector<double> x;
            for (int k = 0; k <= static_cast<int>(L * 100); ++k) x.push_back(k / 100.0);
            for (int k = 0; k < 20; ++k) x.push_back(L * U(gen));
            for (const auto& q : c.CarDistr) x.insert(x.end(), {q.Distanza, q.Distanza + q.Ampiezza});
            for (const auto& f : c.Forze) x.push_back(f.Distanza);
            for (const auto& cp : c.Coppie) x.push_back(cp.Distanza);
            x.push_back(L);
            std::sort(x.begin(), x.end());
            for (int h = 1; h <= r.n + 1; ++h) {
                const std::string dove =
                    "beam " + std::to_string(prova) + ", span " + std::to_string(i) + ", condition " + std::to_string(h);
                std::vector<double> M;
                MomentiCampata(r, h, i, x, M);
                ASSERT_EQ(M.size(), x.size()) << dove;
                for (std::size_t k = 0; k < x.size(); ++k) {
                    double V;
                    ASSERT_EQ(M[k], MomentoX(r, h, i, x[k], V)) << dove << ", x = " << x[k];
                }
                double VSin, VDes;
                EXPECT_EQ(MomentoMassimo(r, h, i, VSin, VDes), MomentoMassimoRiferimento(r, h, i)) << dove;
                const std::vector<double> riferimento = ScansioneRiferimento(r, h, i);
                EXPECT_EQ(MomentoMassimoScansione(r, h, i), *std::max_element(riferimento.begin(), riferimento.end()))
                    << dove;
                EXPECT_EQ(MomentoMinimoInterno(r, h, i), MinimoInternoRiferimento(riferimento)) << dove;
                ++campate;
            }
        }
    }
    EXPECT_GT(campate, 200);
}

}  // namespace
}  // namespace dunor::test
