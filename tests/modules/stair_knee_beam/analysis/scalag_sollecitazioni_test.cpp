// The knee beam's moments and shears: the worked cases of the hinged and fixed-end schemes, the
// records just past the point actions, an independent direct-stiffness solution of the hinged
// scheme with statics between its supports, and a force-method solution (zero end rotations by
// the unit-load theorem, integrated numerically) of the fixed-end scheme.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "modules/stair_knee_beam/analysis/scalag_sollecitazioni.h"
#include "tests/common/trave_continua/trave_rigidezza.h"

namespace dunor {
namespace {

struct Stair {
    double Ls = 0, Lps = 0, Lr = 0, Lpd = 0, Ld = 0, colSx = 30, colDx = 30;
    double qS = 0, qR = 0, qD = 0;
    double F1 = 0, a1 = 0, F2 = 0, a2 = 0, M1 = 0, b1 = 0, M2 = 0, b2 = 0;
};

ScalaGCalcolo copia(const Stair& s) {
    ScalaGCalcolo c;
    c.LuceSbalzoSx = c.LuceSbalzoSxCasella = s.Ls;
    c.LuceSbalzoDx = c.LuceSbalzoDxCasella = s.Ld;
    c.LucePianerottoloSx = s.Lps;
    c.LuceRampa = s.Lr;
    c.LucePianerottoloDx = s.Lpd;
    c.LuceComplessiva = s.Lps + s.Lr + s.Lpd;
    c.FiloInternoSx = c.FiloEsternoSx = s.colSx / 2;
    c.FiloInternoDx = c.FiloEsternoDx = s.colDx / 2;
    c.CaricoGinocchioSx = s.qS;
    c.CaricoGinocchioRampa = s.qR;
    c.CaricoGinocchioDx = s.qD;
    c.Azioni.ForzaF1 = s.F1;
    c.AscissaF1 = s.a1;
    c.Azioni.ForzaF2 = s.F2;
    c.AscissaF2 = s.a2;
    c.Azioni.MomentoM1 = s.M1;
    c.AscissaM1 = s.b1;
    c.Azioni.MomentoM2 = s.M2;
    c.AscissaM2 = s.b2;
    return c;
}

RisultatiScalaG campiona(const Stair& s) {
    RisultatiScalaG r;
    r.Calcolo = copia(s);
    r.Schemi = CalcolaSchemiScalaG(r.Calcolo);
    CampionaScalaG(r);
    return r;
}

// Statics from the left: moment and shear just left of x [m from the left support axis] of the
// loads and of given reactions (and a given bending moment acting at the left end xa).
struct Statica {
    struct Tr {
        double a, b, q;
    };
    std::vector<Tr> tratti;
    std::vector<std::pair<double, double>> forze;  // (x, downward F), reactions as negative
    std::vector<std::pair<double, double>> coppie;  // (x, rise of the moment)
    double x0 = -1e9, M0 = 0;                       // left end and its bending moment
    double M(double x) const {
        double m = M0;
        for (const auto& t : tratti) {
            const double lo = std::max(t.a, x0), hi = std::min(t.b, x);
            if (hi > lo) m -= t.q * (hi - lo) * (x - (lo + hi) / 2);
        }
        for (const auto& [a, f] : forze)
            if (a < x) m -= f * (x - a);
        for (const auto& [a, k] : coppie)
            if (a < x) m += k;
        return m;
    }
    double V(double x) const {
        double v = 0;
        for (const auto& t : tratti) {
            const double lo = std::max(t.a, x0), hi = std::min(t.b, x);
            if (hi > lo) v -= t.q * (hi - lo);
        }
        for (const auto& [a, f] : forze)
            if (a < x) v -= f;
        return v;
    }
};

Statica carichi(const Stair& s, double da, double a) {
    Statica st;
    const double L = (s.Lps + s.Lr + s.Lpd) / 100;
    const std::vector<Statica::Tr> t{{-s.Ls / 100, s.Lps / 100, s.qS},
                                     {s.Lps / 100, (s.Lps + s.Lr) / 100, s.qR},
                                     {(s.Lps + s.Lr) / 100, L + s.Ld / 100, s.qD}};
    for (auto k : t) {
        k.a = std::max(k.a, da);
        k.b = std::min(k.b, a);
        if (k.b > k.a) st.tratti.push_back(k);
    }
    for (auto [F, x] : {std::pair{s.F1, s.a1}, std::pair{s.F2, s.a2}})
        if (F != 0 && x / 100 >= da && x / 100 < a) st.forze.push_back({x / 100, F});
    for (auto [M, x] : {std::pair{s.M1, s.b1}, std::pair{s.M2, s.b2}})
        if (M != 0 && x / 100 > da && x / 100 < a) st.coppie.push_back({x / 100, M});
    return st;
}

// The hinged scheme by the direct-stiffness solver: reactions, then statics along the beam.
Statica incernierata(const Stair& s) {
    const double L = (s.Lps + s.Lr + s.Lpd) / 100, Ls = s.Ls / 100, Ld = s.Ld / 100;
    std::vector<test::Membro> m(3);
    m[0].L = Ls;
    m[1].L = L;
    m[2].L = Ld;
    for (auto& k : m) k.EI = 1e6;
    const auto riga = [&](double a, double b, double q) {
        // a, b from the left support axis [m]; split among the members.
        const double inizio[3] = {-Ls, 0, L};
        for (int i = 0; i < 3; ++i) {
            const double lo = std::max(a, inizio[i]), hi = std::min(b, inizio[i] + m[i].L);
            if (hi > lo) m[i].righe.push_back({lo - inizio[i], hi - inizio[i], q, q});
        }
    };
    riga(-Ls, s.Lps / 100, s.qS);
    riga(s.Lps / 100, (s.Lps + s.Lr) / 100, s.qR);
    riga((s.Lps + s.Lr) / 100, L + Ld, s.qD);
    const auto membro = [&](double x) { return x < 0 ? 0 : (x < L ? 1 : 2); };
    const double inizio[3] = {-Ls, 0, L};
    for (auto [F, x] : {std::pair{s.F1, s.a1}, std::pair{s.F2, s.a2}}) {
        const int i = membro(x / 100);
        if (F != 0) m[i].forze.push_back({x / 100 - inizio[i], F});
    }
    for (auto [M, x] : {std::pair{s.M1, s.b1}, std::pair{s.M2, s.b2}}) {
        const int i = membro(x / 100);
        if (M != 0) m[i].coppie.push_back({x / 100 - inizio[i], M});
    }
    const test::SoluzioneTelaio sol = test::RisolviTelaio(m);
    Statica st = carichi(s, -Ls, L + Ld);
    st.forze.push_back({0, -sol.Reazione.at(0)});
    st.forze.push_back({L, -sol.Reazione.at(1)});
    return st;
}

// The fixed-end scheme between the inner faces by the force method: the simply supported
// moment M0 plus the end moments, which give zero rotation at both faces
// (∫ M (1 − ξ) = 0 and ∫ M ξ = 0, uniform EI), integrated on a 0.1 mm grid.
Statica incastrata(const Stair& s) {
    const double fs = s.colSx / 200, fd = (s.Lps + s.Lr + s.Lpd - s.colDx / 2) / 100, ln = fd - fs;
    Statica st = carichi(s, fs, fd);
    st.x0 = fs;
    // Simply supported reaction at the left face from moments about the right face.
    double R0 = 0;
    for (const auto& t : st.tratti) R0 += t.q * (t.b - t.a) * (fd - (t.a + t.b) / 2) / ln;
    for (const auto& [a, f] : st.forze) R0 += f * (fd - a) / ln;
    for (const auto& [a, k] : st.coppie) R0 -= k / ln;
    Statica ss = st;
    ss.forze.push_back({fs - 1e-12, -R0});
    const int n = 200000;
    double A0 = 0, A1 = 0;  // ∫ M0 (1 − ξ), ∫ M0 ξ
    for (int i = 0; i <= n; ++i) {
        const double xi = static_cast<double>(i) / n, w = (i == 0 || i == n) ? 0.5 : 1.0;
        const double m0 = ss.M(fs + xi * ln);
        A0 += w * m0 * (1 - xi) / n;
        A1 += w * m0 * xi / n;
    }
    // M = M0 + Ma (1 − ξ) + Mb ξ: ∫(1−ξ)² = ∫ξ² = 1/3, ∫ξ(1−ξ) = 1/6.
    const double det = 1.0 / 9 - 1.0 / 36;
    const double Ma = (-A0 / 3 + A1 / 6) / det, Mb = (-A1 / 3 + A0 / 6) / det;
    ss.M0 = Ma;
    ss.forze.back().second = -(R0 + (Mb - Ma) / ln);
    return ss;
}

double tol(double ref, double scala) { return 1e-4 * std::max(std::fabs(ref), scala) + 1e-6; }

void confronta(const Stair& s) {
    const RisultatiScalaG r = campiona(s);
    const Statica h = incernierata(s), k = incastrata(s);
    double scala = 1;
    for (double v : r.MomentoCam) scala = std::max(scala, std::fabs(v));
    for (double v : r.MomentoIncas) scala = std::max(scala, std::fabs(v));
    double scalav = 1;
    for (double v : r.TaglioCam) scalav = std::max(scalav, std::fabs(v));
    const double L = s.Lps + s.Lr + s.Lpd;
    // Each sample is the value just left of its abscissa (just right of the support axes at the
    // span's and the right cantilever's first sample), as the statics give it.
    for (int i = 0; i <= static_cast<int>(s.Ls); ++i) {
        const double x = (i - s.Ls) / 100 - 1e-12;
        ASSERT_NEAR(r.MomentoSin[i], h.M(x), tol(h.M(x), scala)) << "Sin " << i;
        ASSERT_NEAR(r.TaglioSin[i], h.V(x), tol(h.V(x), scalav)) << "Sin " << i;
    }
    for (int i = 1; i <= static_cast<int>(L); ++i) {
        const double x = i / 100.0;
        ASSERT_NEAR(r.MomentoCam[i], h.M(x), tol(h.M(x), scala)) << "Cam " << i;
        ASSERT_NEAR(r.TaglioCam[i], h.V(x - 1e-12), tol(h.V(x), scalav)) << "Cam " << i;
    }
    for (int i = 0; i <= static_cast<int>(s.Ld); ++i) {
        const double x = (L + i) / 100 + (i == 0 ? 1e-12 : -1e-12);
        ASSERT_NEAR(r.MomentoDes[i], h.M(x), tol(h.M(x), scala)) << "Des " << i;
        ASSERT_NEAR(r.TaglioDes[i], h.V(x), tol(h.V(x), scalav)) << "Des " << i;
    }
    // The fixed-end samples: the last one stands for the right face.
    const int ultimo = static_cast<int>(L - s.colDx / 2);
    for (int i = static_cast<int>(std::ceil(s.colSx / 2)) + 1; i <= ultimo; ++i) {
        const double x = i == ultimo ? (L - s.colDx / 2) / 100 : i / 100.0;
        ASSERT_NEAR(r.MomentoIncas[i], k.M(x), tol(k.M(x), scala)) << "Incas " << i;
        ASSERT_NEAR(r.TaglioIncas[i], k.V(x - 1e-12), tol(k.V(x), scalav)) << "Incas " << i;
    }
}

TEST(SollecitazioniScalaG, CasiDelCalcolo) {
    // 4 m span under 1000 kg/m, 30 cm columns.
    {
        const RisultatiScalaG r = campiona({.Lps = 100, .Lr = 200, .Lpd = 100, .qS = 1000, .qR = 1000, .qD = 1000});
        EXPECT_NEAR(r.Schemi.ReazioneSx, 2000, 1e-9);
        EXPECT_NEAR(r.Schemi.ReazioneDx, 2000, 1e-9);
        EXPECT_NEAR(r.MomentoCam[200], 2000, 1e-9);
        EXPECT_NEAR(r.TaglioCam[0], 2000, 1e-9);
        EXPECT_NEAR(r.TaglioCam[400], -2000, 1e-9);
        const double mi = 1000 * 3.7 * 3.7 / 12;
        EXPECT_NEAR(r.MomentoIncas[15], -mi, 1e-6);
        EXPECT_NEAR(r.MomentoIncas[385], -mi, 1e-6);
        EXPECT_NEAR(r.MomentoIncas[200], mi / 2, 1e-6);
        EXPECT_EQ(r.MomentoIncas[14], 0);
        EXPECT_NEAR(r.MomentoMaxPos, 2000, 1e-9);
        EXPECT_EQ(r.AscissaMomentoMaxPos, 200);
        EXPECT_NEAR(r.MomentoMaxNeg, -mi, 1e-6);
        EXPECT_EQ(r.AscissaMomentoMaxNeg, 15);
    }
    // Left cantilever of 100 under 1000 kg/m.
    {
        const RisultatiScalaG r =
            campiona({.Ls = 100, .Lps = 100, .Lr = 200, .Lpd = 100, .qS = 1000, .qR = 1000, .qD = 1000});
        EXPECT_NEAR(r.Schemi.MomentoAppoggioSx, -500, 1e-9);
        EXPECT_NEAR(r.TaglioSin[100], -1000, 1e-9);
        EXPECT_NEAR(r.MomentoCam[0], -500, 1e-9);
        EXPECT_NEAR(r.Schemi.ReazioneSx + r.Schemi.ReazioneDx, 5000, 1e-9);
    }
    // F at 150: the sample holds the value before it, the record the one past it.
    {
        const RisultatiScalaG r = campiona({.Lps = 100, .Lr = 200, .Lpd = 100, .F1 = 1000, .a1 = 150});
        EXPECT_NEAR(r.TaglioCam[150], 625, 1e-9);
        EXPECT_EQ(r.DopoF1.Tratto, "C");
        EXPECT_NEAR(r.DopoF1.Valore, -375, 1e-9);
        EXPECT_NEAR(r.TaglioMaxNeg, -375, 1e-9);
        // The samples from 151 on equal the record: the first of them keeps the extreme.
        EXPECT_EQ(r.AscissaTaglioMaxNeg, 151);
    }
    // F over the left support: all to RA, no record.
    {
        const RisultatiScalaG r = campiona({.Lps = 100, .Lr = 200, .Lpd = 100, .F1 = 1000, .a1 = 0});
        EXPECT_NEAR(r.Schemi.ReazioneSx, 1000, 1e-9);
        EXPECT_NEAR(r.TaglioCam[0], 0, 1e-9);
        EXPECT_EQ(r.DopoF1, DopoAzioneScalaG{});
    }
    // Couple 500 at 200; a force at 150.5 acts but leaves no record.
    {
        const RisultatiScalaG r = campiona({.Lps = 100, .Lr = 200, .Lpd = 100, .F2 = 1000, .a2 = 150.5, .M1 = 500, .b1 = 200});
        EXPECT_EQ(r.DopoM1.Tratto, "C");
        EXPECT_NEAR(r.DopoM1.Valore, r.MomentoCam[200] + 500, 1e-9);
        EXPECT_NEAR(r.Schemi.ReazioneSx, 1000 * 249.5 / 400 - 100 * 500 / 400.0, 1e-9);
        EXPECT_NEAR(r.Schemi.ReazioneDx, 1000 * 150.5 / 400 + 100 * 500 / 400.0, 1e-9);
        EXPECT_EQ(r.DopoF2, DopoAzioneScalaG{});
        EXPECT_NEAR(r.TaglioCam[151] - r.TaglioCam[150], -1000, 1e-9);
    }
}

// Fault pinned: with the simply supported reaction of the distributed loads the fixed-end
// scheme closed at the right face on the left face's moment (−6922.7 at both faces, RI 7289.2).
TEST(SollecitazioniScalaG, IncastroAsimmetricoChiudeSulProprioMomento) {
    const Stair s{.Lps = 150, .Lr = 300, .Lpd = 100, .qS = 2000, .qR = 3500, .qD = 2800};
    const RisultatiScalaG r = campiona(s);
    EXPECT_NEAR(r.Schemi.MomentoIncastroSx, 6922.7, 0.05);
    EXPECT_NEAR(r.Schemi.MomentoIncastroDx, 7495.0, 0.05);
    EXPECT_NEAR(r.Schemi.ReazioneIncastroSx, 7179.2, 0.05);
    EXPECT_NEAR(r.MomentoIncas[15], -6922.7, 0.05);
    EXPECT_NEAR(r.MomentoIncas[535], -7495.0, 0.05);
    confronta(s);
}

TEST(SollecitazioniScalaG, ControSoluzioniIndipendenti) {
    // Both cantilevers, three stretch loads, two forces and two couples.
    confronta({.Ls = 120, .Lps = 140, .Lr = 310, .Lpd = 90, .Ld = 80, .colSx = 40, .colDx = 30, .qS = 1800,
               .qR = 3100, .qD = 2500, .F1 = 2200, .a1 = 230, .F2 = 900, .a2 = -60, .M1 = 700, .b1 = 410,
               .M2 = -400, .b2 = 575});
    confronta({.Ls = 120, .Lps = 140, .Lr = 310, .Lpd = 90, .Ld = 80, .qS = 1800, .qR = 3100, .qD = 2500,
               .F1 = 1500, .a1 = 600, .F2 = 900, .a2 = 100, .M1 = 300, .b1 = -50, .M2 = 250, .b2 = 300});
    // Odd column widths: the fixed-end samples lie on the whole centimetres inside each face (the
    // first and last standing for the faces).
    {
        const Stair s{.Lps = 140, .Lr = 310, .Lpd = 90, .colSx = 35, .colDx = 25, .qS = 1800, .qR = 3100, .qD = 2500};
        confronta(s);
        const RisultatiScalaG r = campiona(s);
        EXPECT_EQ(r.TaglioIncas[17], 0);
        EXPECT_EQ(r.MomentoIncas[17], 0);
        EXPECT_NE(r.TaglioIncas[18], 0);
        EXPECT_NE(r.MomentoIncas[527], 0);
        EXPECT_EQ(r.MomentoIncas[528], 0);
    }
    // Seeded random stairs.
    std::mt19937 g(118);
    const auto u = [&](int a, int b) { return static_cast<double>(std::uniform_int_distribution<int>(a, b)(g)); };
    for (int n = 0; n < 12; ++n) {
        Stair s{.Ls = u(0, 1) * u(20, 200), .Lps = u(30, 200), .Lr = u(100, 500), .Lpd = u(30, 200),
                .Ld = u(0, 1) * u(20, 200), .colSx = 2 * u(10, 25), .colDx = 2 * u(10, 25), .qS = u(500, 4000),
                .qR = u(500, 4000), .qD = u(500, 4000)};
        const double L = s.Lps + s.Lr + s.Lpd;
        s.F1 = u(-2000, 3000);
        s.a1 = u(static_cast<int>(-s.Ls), static_cast<int>(L + s.Ld));
        s.F2 = u(-2000, 3000);
        s.a2 = u(0, static_cast<int>(L));
        s.M1 = u(-1500, 1500);
        s.b1 = u(static_cast<int>(-s.Ls), static_cast<int>(L + s.Ld));
        s.M2 = u(-1500, 1500);
        s.b2 = u(0, static_cast<int>(L));
        SCOPED_TRACE(n);
        confronta(s);
    }
}

// Faults pinned: with a span not in whole centimetres (400.5) the last sample lay 0.5 cm past the
// right support, where the hinged scheme's line runs on: −10.0 kgm of hogging at a hinge, the
// hinged envelope's negative extreme. The sample stands for the support: 0.
TEST(SollecitazioniScalaG, UltimoCampioneSullAppoggio) {
    const RisultatiScalaG r = campiona({.Lps = 100, .Lr = 200.5, .Lpd = 100, .qS = 1000, .qR = 1000, .qD = 1000});
    ASSERT_EQ(r.MomentoCam.size(), 402u);
    EXPECT_NEAR(r.MomentoCam.back(), 0, 1e-9);
    EXPECT_NEAR(r.TaglioCam.back(), -1000 * 4.005 / 2, 1e-9);
    EXPECT_EQ(*std::min_element(r.MomentoCam.begin(), r.MomentoCam.end()), 0);
    EXPECT_NEAR(r.MomentoCam[200], 1000 * 2.0 * (4.005 - 2.0) / 2, 1e-9);
    // The same on the cantilevers: the left one's last sample is its support (80.4: it stood
    // 0.4 cm short, −1000·0.80 in place of −804 kg), the right one's its tip (60.6: 0.4 cm past).
    const RisultatiScalaG s =
        campiona({.Ls = 80.4, .Lps = 100, .Lr = 200, .Lpd = 100, .Ld = 60.6, .qS = 1000, .qR = 1000, .qD = 1000});
    EXPECT_NEAR(s.TaglioSin.back(), -804, 1e-9);
    EXPECT_NEAR(s.MomentoSin.back(), s.MomentoCam[0], 1e-9);
    EXPECT_NEAR(s.MomentoDes.back(), 0, 1e-9);
    EXPECT_NEAR(s.TaglioDes.back(), 0, 1e-9);
}

// Fault pinned: with a right column 23 wide the right face lies at 388.5 and the fixed-end
// samples stopped at 388; a couple of −1500 kgm there acts past the last sample, which held
// −1160.8 where the face carries −2670.2: the envelope's extreme missed it. The first and last
// samples stand for the faces (25 wide on the left: 12.5).
TEST(SollecitazioniScalaG, IncastroCampionatoAiFili) {
    const Stair s{.Lps = 100, .Lr = 200, .Lpd = 100, .colSx = 25, .colDx = 23, .qS = 1000, .qR = 1000, .qD = 1000,
                  .M1 = -1500, .b1 = 388};
    const RisultatiScalaG r = campiona(s);
    const Statica k = incastrata(s);
    EXPECT_NEAR(r.MomentoIncas[13], k.M(0.125), 0.05);
    EXPECT_NEAR(r.MomentoIncas[388], k.M(3.885), 0.05);
    EXPECT_NEAR(r.MomentoIncas[388], -r.Schemi.MomentoIncastroDx, 1e-9);
    EXPECT_NEAR(r.MomentoMaxNeg, k.M(3.885), 0.05);
    confronta(s);
}

// Fault pinned: the fixed-end samples hold the value before a couple, and the value just past it
// was seen only at the next centimetre: with cantilevers of 200 lowering the hinged span, the
// positive extreme is the fixed-end one past the couple (2000 kgm at 250): 1339.9, where the
// sample at 251 gave 1327.3.
TEST(SollecitazioniScalaG, IncastroOltreLaCoppia) {
    const Stair s{.Ls = 200, .Lps = 100, .Lr = 200, .Lpd = 100, .Ld = 200, .qS = 1000, .qR = 1000, .qD = 1000,
                  .M1 = 2000, .b1 = 250};
    const RisultatiScalaG r = campiona(s);
    const Statica k = incastrata(s);
    EXPECT_NEAR(r.MomentoMaxPos, k.M(2.5 + 1e-9), 0.05);
    EXPECT_EQ(r.AscissaMomentoMaxPos, 250);
}

TEST(SollecitazioniScalaG, Invarianti) {
    const Stair s{.Ls = 120, .Lps = 140, .Lr = 310, .Lpd = 90, .Ld = 80, .qS = 1800, .qR = 3100, .qD = 2500,
                  .F1 = 2200, .a1 = 230, .M1 = 700, .b1 = 410};
    const RisultatiScalaG r = campiona(s);
    const double carico = 1800 * 2.6 + 3100 * 3.1 + 2500 * 1.7 + 2200;
    EXPECT_NEAR(r.Schemi.ReazioneSx + r.Schemi.ReazioneDx, carico, 1e-6);
    EXPECT_NEAR(r.MomentoSin[120], r.MomentoCam[0], 1e-9);
    EXPECT_NEAR(r.MomentoCam[540], r.MomentoDes[0], 1e-9);
    EXPECT_NEAR(r.MomentoDes[80], 0, 1e-9);
    EXPECT_NEAR(r.MomentoSin[0], 0, 1e-9);
    // The shear is the derivative of the moment between actions.
    for (const char* t : {"Sin", "Cam", "Des", "Incas"})
        for (double x : {0.5, 0.905, 1.7, 3.0, 4.55}) {
            if (std::string(t) == "Sin" && x > 1.2) continue;
            if (std::string(t) == "Des" && x > 0.8) continue;
            const double h = 1e-5;
            const double d = (MomentoX(r.Calcolo, r.Schemi, t, x + h) - MomentoX(r.Calcolo, r.Schemi, t, x - h)) / (2 * h);
            EXPECT_NEAR(TaglioX(r.Calcolo, r.Schemi, t, x), d, 1e-3 * std::max(1.0, std::fabs(d))) << t << " " << x;
        }
    EXPECT_EQ(MomentoX(r.Calcolo, r.Schemi, "Altro", 1), 0);
    // A mirrored stair gives mirrored diagrams.
    const Stair m{.Ls = 80, .Lps = 90, .Lr = 310, .Lpd = 140, .Ld = 120, .qS = 2500, .qR = 3100, .qD = 1800,
                  .F1 = 2200, .a1 = 540 - 230, .M1 = -700, .b1 = 540 - 410};
    const RisultatiScalaG q = campiona(m);
    for (int i = 0; i <= 540; i += 7) {
        if (i == 130 || i == 310) continue;
        EXPECT_NEAR(q.MomentoCam[540 - i], r.MomentoCam[i], 1e-6) << i;
        EXPECT_NEAR(q.MomentoIncas[540 - i], r.MomentoIncas[i], 1e-6) << i;
    }
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// The folded extremes against a scan of every sample and record of the four stretches, and the
// fixed-end scheme's values just past its actions.
TEST(EstremiScalaG, PiegaturaControScansione) {
    std::mt19937 g(1180);
    const auto u = [&](int a, int b) { return static_cast<double>(std::uniform_int_distribution<int>(a, b)(g)); };
    for (int n = 0; n < 20; ++n) {
        Stair s{.Ls = u(0, 1) * u(20, 150), .Lps = u(30, 200), .Lr = u(100, 500), .Lpd = u(30, 200),
                .Ld = u(0, 1) * u(20, 150), .qS = u(-500, 4000), .qR = u(500, 4000), .qD = u(-500, 4000)};
        const double L = s.Lps + s.Lr + s.Lpd;
        s.F1 = u(-3000, 3000);
        s.a1 = u(static_cast<int>(-s.Ls), static_cast<int>(L + s.Ld));
        s.M1 = u(-3000, 3000);
        s.b1 = u(static_cast<int>(-s.Ls), static_cast<int>(L + s.Ld));
        const RisultatiScalaG r = campiona(s);
        double mmax = -1e300, mmin = 1e300, vmax = -1e300, vmin = 1e300;
        for (const auto* v : {&r.MomentoSin, &r.MomentoCam, &r.MomentoDes, &r.MomentoIncas})
            for (double x : *v) mmax = std::max(mmax, x), mmin = std::min(mmin, x);
        for (const auto* v : {&r.TaglioSin, &r.TaglioCam, &r.TaglioDes, &r.TaglioIncas})
            for (double x : *v) vmax = std::max(vmax, x), vmin = std::min(vmin, x);
        if (!r.DopoM1.Tratto.empty()) mmax = std::max(mmax, r.DopoM1.Valore), mmin = std::min(mmin, r.DopoM1.Valore);
        if (!r.DopoF1.Tratto.empty()) vmax = std::max(vmax, r.DopoF1.Valore), vmin = std::min(vmin, r.DopoF1.Valore);
        // The fixed-end scheme just past an action strictly between the faces, by the force
        // method.
        const double fs = s.colSx / 2, fd = L - s.colDx / 2;
        bool record_incas = false;
        if ((s.M1 != 0 && s.b1 > fs && s.b1 < fd) || (s.F1 != 0 && s.a1 >= fs && s.a1 < fd)) {
            const Statica k = incastrata(s);
            if (s.M1 != 0 && s.b1 > fs && s.b1 < fd) {
                const double m = k.M(s.b1 / 100 + 1e-9);
                record_incas = m <= mmin;
                mmax = std::max(mmax, m), mmin = std::min(mmin, m);
            }
            if (s.F1 != 0 && s.a1 >= fs && s.a1 < fd) {
                const double v = k.V(s.a1 / 100 + 1e-9);
                vmax = std::max(vmax, v), vmin = std::min(vmin, v);
            }
        }
        SCOPED_TRACE(n);
        EXPECT_NEAR(r.MomentoMaxPos, mmax, 0.05);
        EXPECT_NEAR(r.MomentoMaxNeg, mmin, 0.05);
        EXPECT_NEAR(r.TaglioMaxPos, vmax, 0.05);
        EXPECT_NEAR(r.TaglioMaxNeg, vmin, 0.05);
        // The abscissa of each extreme holds its value.
        const auto momento = [&](double x) {
            if (x < 0) return r.MomentoSin[static_cast<std::size_t>(x + s.Ls)];
            if (x > L) return r.MomentoDes[static_cast<std::size_t>(x - L)];
            return r.MomentoCam[static_cast<std::size_t>(x)];
        };
        const double am = r.AscissaMomentoMaxNeg;
        const bool record = (!r.DopoM1.Tratto.empty() && am == s.b1 && r.DopoM1.Valore == mmin) ||
                            (record_incas && am == s.b1);
        if (!record && r.MomentoIncas[std::clamp<std::size_t>(static_cast<std::size_t>(std::max(am, 0.0)), 0, r.MomentoIncas.size() - 1)] != mmin) {
            EXPECT_EQ(momento(am), mmin) << am;
        }
    }
}

}  // namespace
}  // namespace dunor
