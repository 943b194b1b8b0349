// Equivalent uniform moment factors against the table of EN 1993-1-1 (Annex B, Table B.3),
// written here by its own rows: the linear diagram 0.6 + 0.4ψ ≥ 0.4; end moment governing
// (αs = Ms/Mh): uniform load 0.2 + 0.8αs, 0.1 − 0.8αs, 0.1(1 − ψ) − 0.8αs, concentrated load
// 0.2 + 0.8αs, −0.8αs, 0.2(−ψ) − 0.8αs, all ≥ 0.4; span moment governing (αh = Mh/Ms):
// uniform 0.95 + 0.05αh, 0.95 + 0.05αh(1 + 2ψ), concentrated 0.90 + 0.10αh, 0.90 + 0.10αh(1 + 2ψ).
#include "common/steel/fattori_alfa.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dunor::acciaio {
namespace {

double TabellaB3(bool uniforme, bool campata, double psi, double a) {
    if (!campata) {
        double c;
        if (a >= 0) c = 0.2 + 0.8 * a;
        else if (psi >= 0) c = uniforme ? 0.1 - 0.8 * a : -0.8 * a;
        else c = uniforme ? 0.1 * (1 - psi) - 0.8 * a : 0.2 * (-psi) - 0.8 * a;
        return std::max(c, 0.4);
    }
    if (a >= 0 || psi >= 0) return uniforme ? 0.95 + 0.05 * a : 0.90 + 0.10 * a;
    return uniforme ? 0.95 + 0.05 * a * (1 + 2 * psi) : 0.90 + 0.10 * a * (1 + 2 * psi);
}

TEST(FattoreAlfaM, WorkedValuesOfTheDialog) {
    struct Caso {
        int tipo;
        double Msx, Mdx, Mmez, alfa;
    } casi[] = {
        {1, 0, 0, 0, 0.6},    {2, 0, 0, 0, 0.4},        {3, 0, 0, 0, 0.9},     {4, 0, 0, 0, 0.4},
        {5, 0, 0, 0, 0.95},   {1, 100, -100, 0, 0.4},   {1, 50, 100, 0, 0.8},  {2, 100, 100, -50, 0.4},
    };
    for (const Caso& c : casi) EXPECT_NEAR(FattoreAlfaM(c.tipo, c.Msx, c.Mdx, c.Mmez).AlfaM, c.alfa, 1e-12) << c.tipo;
    // Type 1 takes the mean of the end moments as its span moment.
    EXPECT_EQ(FattoreAlfaM(1, 50, 100, 999).Mmez, 75);
}

// The row is the moments' and the load kind the type's: a simply supported beam under uniform
// load (no end moments) is the span-moment row, 0.95, whichever of the two uniform pictures is
// chosen; a fixed-ended one under a mid-span load is the end-moment row.
TEST(FattoreAlfaM, TheMomentsChooseTheRowAndTheTypeTheLoadKind) {
    EXPECT_NEAR(FattoreAlfaM(4, 0, 0, 100).AlfaM, 0.95, 1e-12);
    EXPECT_NEAR(FattoreAlfaM(5, 0, 0, 100).AlfaM, 0.95, 1e-12);
    EXPECT_NEAR(FattoreAlfaM(2, 0, 0, 100).AlfaM, 0.90, 1e-12);
    EXPECT_NEAR(FattoreAlfaM(3, -100, -100, 50).AlfaM, 0.4, 1e-12);  // αs = −0.5, ψ = 1
    EXPECT_TRUE(FattoreAlfaM(4, 0, 0, 100).RigaMomentoCampata);
    EXPECT_FALSE(FattoreAlfaM(5, 100, 0, 40).RigaMomentoCampata);
}

TEST(FattoreAlfaM, GridOfTheTableForBothLoadKinds) {
    const double psis[] = {-1, -0.6, -0.25, 0, 0.3, 0.75, 1};
    const double as[] = {-1, -0.7, -0.4, -0.1, 0, 0.2, 0.5, 0.9, 1};
    int provati = 0;
    for (bool uniforme : {false, true}) {
        const int tipi[2] = {uniforme ? 4 : 2, uniforme ? 5 : 3};
        for (double psi : psis) {
            for (double a : as) {
                // End moment governing: Mh = 100 at the left, ψ·Mh at the right, Ms = αs·Mh.
                for (int tipo : tipi) {
                    const double es = FattoreAlfaM(tipo, 100, psi * 100, a * 100).AlfaM;
                    // |αs| = 1 is where the rows meet: either row.
                    EXPECT_NEAR(es, TabellaB3(uniforme, false, psi, a), 1e-12) << tipo << " " << psi << " " << a;
                    // Span moment governing: Ms = 100, Mh = αh·Ms (αh = 0 has no end moments).
                    const double eh = FattoreAlfaM(tipo, a * 100, psi * a * 100, 100).AlfaM;
                    const double psi_h = a == 0 ? 0 : psi;
                    EXPECT_NEAR(eh, TabellaB3(uniforme, true, psi_h, a), 1e-12) << tipo << " " << psi << " " << a;
                    provati += 2;
                }
            }
        }
    }
    EXPECT_EQ(provati, 2 * 2 * 7 * 9 * 2);
    // Linear diagram.
    for (double psi : psis)
        EXPECT_NEAR(FattoreAlfaM(1, 100, psi * 100, 0).AlfaM, std::max(0.6 + 0.4 * psi, 0.4), 1e-12) << psi;
}

}  // namespace
}  // namespace dunor::acciaio
