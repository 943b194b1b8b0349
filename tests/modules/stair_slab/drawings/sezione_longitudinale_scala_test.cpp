// The outline of the longitudinal section for the default stair (landings 120, flight 300 rising
// 170 in 10 steps, beams 30 × 40, slab 16), rising and descending, with a landing too short for
// the soffit's knee and with cantilevers. The flight's soffit is checked independently: it must
// lie at the slab depth from the flight's top line, measured square to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "modules/stair_slab/drawings/sezione_longitudinale_scala.h"

namespace dunor {
namespace {

IngressoSezioneLongitudinale Predefinita(double e) {
    IngressoSezioneLongitudinale in;
    in.L = 540, in.F = 120, in.K = 120, in.bs = in.bd = 30, in.hs = in.hd = 40, in.h = 16;
    in.e = e, in.N = 10, in.P = 30, in.Q = 17, in.AngoloRampa = std::atan(e / 300);
    return in;
}

// Distance of (x, y) from the flight's top line through the left top knee (F, Ytl = 40).
double DaEstradosso(const IngressoSezioneLongitudinale& in, double x, double y) {
    const double m = std::tan(in.AngoloRampa);
    return std::fabs((40 - y) + m * (x - in.F)) / std::sqrt(1 + m * m);
}

bool Ha(const std::vector<TrattoProfilo>& s, double x1, double y1, double x2, double y2) {
    return std::any_of(s.begin(), s.end(), [&](const TrattoProfilo& t) {
        return std::fabs(t.x1 - x1) < 1e-9 && std::fabs(t.y1 - y1) < 1e-9 && std::fabs(t.x2 - x2) < 1e-9 &&
               std::fabs(t.y2 - y2) < 1e-9;
    });
}

TEST(SezioneLongitudinale, DefaultStairRisingAndDescending) {
    for (const double e : {170.0, -170.0}) {
        SCOPED_TRACE(e);
        const IngressoSezioneLongitudinale in = Predefinita(e);
        const auto s = ContornoSezioneLongitudinale(in);
        ASSERT_EQ(s.size(), 12u + 20u);
        // A closed chain up to the steps, starting and ending on the left beam's underside.
        for (std::size_t i = 1; i < 12; ++i)
            if (i != 11) {
                EXPECT_TRUE(s[i].x1 == s[i - 1].x2 && s[i].y1 == s[i - 1].y2) << i;
            }
        EXPECT_DOUBLE_EQ(s[0].x1, -15);
        EXPECT_TRUE(Ha(s, -15, 0, -15, 40));  // no cantilever: the outer face is the slab's end
        // The inclined soffit (segment 3) square to the top at the slab's depth at both ends.
        const TrattoProfilo& soffitto = s[3];
        EXPECT_NEAR(DaEstradosso(in, soffitto.x1, soffitto.y1), 16, 1e-9);
        EXPECT_NEAR(DaEstradosso(in, soffitto.x2, soffitto.y2), 16, 1e-9);
        EXPECT_NEAR(soffitto.y1, 24, 1e-9);       // on the left landing's soffit
        EXPECT_NEAR(soffitto.y2, 24 + e, 1e-9);   // and on the right one's
        // The right beam's underside hd below the right landing's top.
        EXPECT_TRUE(Ha(s, 525, 40 + e - 40, 555, 40 + e - 40));
        // The steps from the left top knee end on the right one.
        EXPECT_NEAR(s.back().x2, 420, 1e-9);
        EXPECT_NEAR(s.back().y2, 40 + e, 1e-9);
        EXPECT_EQ(s[12].x1 == s[12].x2, e > 0);  // a riser first when rising, a tread when descending
    }
}

TEST(SezioneLongitudinale, ShortLandingAndCantilevers) {
    IngressoSezioneLongitudinale in = Predefinita(170);
    in.F = 10, in.L = 430;  // the soffit's knee would fall inside the left beam
    in.Ls = 80, in.Ld = 60;
    const auto s = ContornoSezioneLongitudinale(in);
    // The beam's inner face rises straight to the inclined soffit.
    ASSERT_GE(s.size(), 2u);
    EXPECT_DOUBLE_EQ(s[1].x2, 15);
    EXPECT_NEAR(DaEstradosso(in, s[1].x2, s[1].y2), 16, 1e-9);
    EXPECT_GT(s[1].y2, 24);
    // Both cantilevers: their tips from soffit to top, their soffits back to the beams' faces.
    EXPECT_TRUE(Ha(s, 430 + 60, 194, 430 + 60, 210));
    EXPECT_TRUE(Ha(s, -80, 40, -80, 24));
    EXPECT_TRUE(Ha(s, -80, 24, -15, 24));
    EXPECT_TRUE(Ha(s, -15, 24, -15, 0));
    EXPECT_EQ(s.size(), 2u + 3u + 1u + 3u + 1u + 3u + 4u + 20u);
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

IngressoRipartitoriSezione Ripartitori(double Ls, double Ld) {
    IngressoRipartitoriSezione in;
    in.Ytl = 40, in.e = 170, in.h = 16, in.c = 2.5, in.S = 20;
    in.L = 540, in.F = 120, in.J = 300, in.K = 120, in.bs = in.bd = 30, in.Ls = Ls, in.Ld = Ld;
    in.AngoloRampa = std::atan(170.0 / 300);
    return in;
}

TEST(RipartitoriSezioneScala, DotsByStretchAndTheEdgeBars) {
    // Landings: 1 + Int(103 / 20) = 6 each; the flight 1 + Int(344.819 / 20) = 18 along its
    // slope √(300² + 170²).
    const RipartitoriSezioneScala r = RipartitoriSezioneLongitudinale(Ripartitori(0, 0));
    EXPECT_EQ(r.NumRipartitori, 30);
    EXPECT_EQ(r.punti.size(), 30u);
    EXPECT_EQ(r.PrimoRampa, 6);
    EXPECT_EQ(r.NumRampa, 18);
    const PuntoSezioneScala& ultimo = r.punti[static_cast<std::size_t>(r.PrimoRampa + r.NumRampa - 1)];
    const double lungo = 17 * 20, rampa = std::hypot(300.0, 170.0);
    EXPECT_NEAR(ultimo.x, 120.5 + lungo * 300 / rampa, 1e-9);
    EXPECT_NEAR(ultimo.y, 40 - 2.5 + 0.5 + lungo * 170 / rampa, 1e-9);
    EXPECT_NEAR(r.punti.back().x, 420.5 + 5 * 20, 1e-9);
    EXPECT_NEAR(r.punti.back().y, 210 - 2.5 + 0.5, 1e-9);

    // Cantilevers of 80 and 60: 1 + Int(60.5 / 20) = 4 and 1 + Int(40.5 / 20) = 3 dots, and two
    // edge bars at each tip that the count leaves out.
    const RipartitoriSezioneScala m = RipartitoriSezioneLongitudinale(Ripartitori(80, 60));
    EXPECT_EQ(m.NumRipartitori, 37);
    ASSERT_EQ(m.punti.size(), 41u);
    EXPECT_FALSE(m.punti[4].ripartitore);
    EXPECT_NEAR(m.punti[4].x, -80 + 2.5 + 0.75, 1e-9);
    EXPECT_NEAR(m.punti[4].y, 24 + 3.25, 1e-9);
    EXPECT_NEAR(m.punti[5].y, 40 - 3.25, 1e-9);
    EXPECT_NEAR(m.punti.back().x, 540 + 60 - 3.25, 1e-9);
    EXPECT_NEAR(m.punti.back().raggio, 0.75, 1e-9);

    IngressoRipartitoriSezione senza_passo = Ripartitori(0, 0);
    senza_passo.S = 0;
    EXPECT_THROW(RipartitoriSezioneLongitudinale(senza_passo), std::invalid_argument);
}

}  // namespace
}  // namespace dunor
