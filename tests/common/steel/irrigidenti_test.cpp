// Second moment of longitudinal web stiffeners, checked against the group built as a list of
// rectangles (each: its area, its centroid from the opposite face of the web and its depth
// across the web) summed by their own terms (A·d²/12) and the parallel-axis terms about the
// group's centroid.
#include "common/steel/irrigidenti.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace dunor::acciaio {
namespace {

struct Rettangolo {
    double area, y, profondita;
};

double Inerzia(const std::vector<Rettangolo>& v, double* yc_out = nullptr) {
    double A = 0, S = 0;
    for (const Rettangolo& r : v) A += r.area, S += r.area * r.y;
    const double yc = S / A;
    double I = 0;
    for (const Rettangolo& r : v) I += r.area * r.profondita * r.profondita / 12 + r.area * (r.y - yc) * (r.y - yc);
    if (yc_out) *yc_out = yc;
    return I;
}

TEST(MomentoInerziaIrrigidenti, OneFlatStiffenerOnAThickWeb) {
    // A flat 80 × 8 mm on a 10 mm web of S355 (fy 3550): e = 15·√(2350/3550)·1 = 12.20 cm.
    const MomentoIrrigidenti r = MomentoInerziaIrrigidenti(1, 80, 8, 8, 0, 1.0, 3550);
    ASSERT_TRUE(r.Valido);
    EXPECT_NEAR(r.e, 12.20, 0.005);
    EXPECT_NEAR(r.A, 31.61, 0.005);
    EXPECT_NEAR(r.yc, 1.411, 0.0005);
    EXPECT_NEAR(r.Isl, 139.59, 0.005);
    double yc = 0;
    const double e = 15 * std::sqrt(2350.0 / 3550);
    const double I = Inerzia({{(0.8 + 2 * e) * 1.0, 0.5, 1.0}, {8 * 0.8, 1 + 4, 8}}, &yc);
    EXPECT_NEAR(r.Isl, I, 1e-9);
    EXPECT_NEAR(r.yc, yc, 1e-12);
}

TEST(MomentoInerziaIrrigidenti, LippedStiffenersOnBothFacesByRectangles) {
    // a = 60, b = 6, c = 30 mm, s = 200 mm, web 0.8 cm, S235 (e = 12 cm).
    const double a = 6, b = 0.6, c = 3, s = 20, t = 0.8, e = 12;
    const double Al = a * b, Ap = b * (c - b);
    struct Caso {
        int tipo, m, j, k;
    } casi[] = {{1, 1, 1, 0}, {2, 1, 1, 1}, {4, 2, 2, 1}, {6, 2, 2, 2}, {8, 3, 3, 2}, {9, 3, 3, 3}};
    for (const Caso& q : casi) {
        std::vector<Rettangolo> v{{((q.m - 1) * s + b + 2 * e) * t, t / 2, t}};
        for (int i = 0; i < q.j; ++i) v.push_back({Al, t + a / 2, a}), v.push_back({Ap, t + a - b / 2, b});
        for (int i = 0; i < q.k; ++i) v.push_back({Al, -a / 2, a}), v.push_back({Ap, -(a - b / 2), b});
        double yc = 0;
        const double I = Inerzia(v, &yc);
        const MomentoIrrigidenti r = MomentoInerziaIrrigidenti(q.tipo, 60, 6, 30, 200, t, 2350);
        ASSERT_TRUE(r.Valido) << q.tipo;
        EXPECT_NEAR(r.Isl, I, 1e-9 * I) << q.tipo;
        EXPECT_NEAR(r.yc, yc, 1e-12) << q.tipo;
        // As many on each face: the centroid on the web's mid-plane.
        if (q.j == q.k) {
            EXPECT_NEAR(r.yc, t / 2, 1e-12) << q.tipo;
        }
    }
}

TEST(MomentoInerziaIrrigidenti, LegAndLipRaisedToTheThicknessAndSpacingOfOnePosition) {
    const MomentoIrrigidenti r = MomentoInerziaIrrigidenti(1, 5, 10, 4, 0, 1.0, 2350);
    ASSERT_TRUE(r.Valido);
    EXPECT_EQ(r.a_mm, 10);
    EXPECT_EQ(r.c_mm, 10);
    EXPECT_EQ(MomentoInerziaIrrigidenti(1, 10, 10, 10, 0, 1.0, 2350).Isl, r.Isl);
    // c = b: no lip, the leg and the web strip alone.
    const double e = 15.0;
    EXPECT_NEAR(r.Isl, Inerzia({{(1 + 2 * e) * 1.0, 0.5, 1.0}, {1.0, 1.5, 1.0}}), 1e-9);
    // A spacing typed for one position has no effect.
    EXPECT_EQ(MomentoInerziaIrrigidenti(2, 60, 6, 30, 500, 0.8, 2350).Isl,
              MomentoInerziaIrrigidenti(2, 60, 6, 30, 0, 0.8, 2350).Isl);
}

TEST(MomentoInerziaIrrigidenti, ArrangementsAndRefusals) {
    EXPECT_FALSE(Disposizione(3).PiuDiDue);
    EXPECT_TRUE(Disposizione(3).UsaInterasse);
    EXPECT_FALSE(Disposizione(2).UsaInterasse);
    EXPECT_TRUE(Disposizione(4).PiuDiDue);
    EXPECT_EQ(Disposizione(9).FacciaOpposta, 3);
    for (auto [t, fy] : {std::pair{0.0, 2350.0}, {0.8, 0.0}, {-1.0, 2350.0}, {0.8, NAN}}) {
        const MomentoIrrigidenti r = MomentoInerziaIrrigidenti(1, 60, 6, 30, 0, t, fy);
        EXPECT_FALSE(r.Valido);
        EXPECT_FALSE(r.Messaggio.empty());
        EXPECT_EQ(r.Isl, 0);
    }
    // All dimensions zero: a finite value (the web strip alone), never an infinite one.
    const MomentoIrrigidenti z = MomentoInerziaIrrigidenti(5, 0, 0, 0, 0, 0.8, 2350);
    ASSERT_TRUE(z.Valido);
    EXPECT_TRUE(std::isfinite(z.Isl));
    EXPECT_NEAR(z.Isl, (2 * 12.0 * 0.8) * 0.64 / 12, 1e-9);
}

}  // namespace
}  // namespace dunor::acciaio
