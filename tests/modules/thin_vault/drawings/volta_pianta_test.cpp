// The plan's crosses of the principal membrane directions, from the defaults' run: half-lengths
// |T|/200 on the plan's axes, where the skew shear alone acts (principal forces ±|T|), and at the
// centre two perpendicular segments at 45° to the axes.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "modules/thin_vault/analysis/volta_analisi.h"
#include "modules/thin_vault/drawings/volta_pianta.h"
#include "tests/modules/thin_vault/analysis/volta_prova_dati.h"

namespace dunor {
namespace {

double Lunghezza(const SegmentoPiantaVolta& s) { return std::hypot(s.x2 - s.x1, s.y2 - s.y1); }

TEST(VoltaPianta, CroceDelleDirezioniPrincipali) {
    const DatiVolta d = prova_volta::Predefinita();
    const RisultatiVolta r = AnalizzaVolta(d, prova_volta::Materiali(d.Rck), OpzioniVolta{});
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    // T = −q x y / (8 f): 300 × 10 × 8 / 16 = 1500 kg/m.
    const double T = 300.0 * 10 * 8 / (8 * 2);
    ASSERT_NEAR(std::fabs(r.SforzoTangenziale), T, 1e-9);
    const double Xc = 600, Yc = -400;
    const std::vector<CroceDirezioniVolta> c = CrociPianta(r.Membrana, Xc, Yc);
    ASSERT_EQ(c.size(), 121u);
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j) {
            const CroceDirezioniVolta& x = c[static_cast<std::size_t>(11 * i + j)];
            const PuntoMembrana& p = r.Membrana.Griglia[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            // Centred on the point, 50 units to the metre.
            EXPECT_NEAR((x.Prima.x1 + x.Prima.x2) / 2, Xc + 50 * p.X, 1e-9);
            EXPECT_NEAR((x.Seconda.y1 + x.Seconda.y2) / 2, Yc + 50 * p.Y, 1e-9);
            if (i == 0 || j == 0) {
                EXPECT_NEAR(Lunghezza(x.Prima) / 2, T / 200, 1e-9) << i << " " << j;
                EXPECT_NEAR(Lunghezza(x.Seconda) / 2, T / 200, 1e-9) << i << " " << j;
            }
        }
    const CroceDirezioniVolta& o = c[0];
    const double ux = o.Prima.x2 - o.Prima.x1, uy = o.Prima.y2 - o.Prima.y1;
    const double vx = o.Seconda.x2 - o.Seconda.x1, vy = o.Seconda.y2 - o.Seconda.y1;
    EXPECT_NEAR(ux * vx + uy * vy, 0, 1e-9) << "perpendicular";
    EXPECT_NEAR(std::fabs(ux), std::fabs(uy), 1e-9) << "at 45°";
    EXPECT_NEAR(std::fabs(vx), std::fabs(vy), 1e-9) << "at 45°";
}

}  // namespace
}  // namespace dunor
