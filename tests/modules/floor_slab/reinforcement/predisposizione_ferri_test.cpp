// The automatic layout of the slab's bars from the design: the picture, the rows, the worked
// cases, the faults it mends, bad input, and invariants on seeded random designs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/floor_slab/reinforcement/aggiorna_valori.h"
#include "modules/floor_slab/reinforcement/predisposizione_ferri.h"
#include "runtime/format.h"
#include "tests/modules/floor_slab/reinforcement/solaio_prova.h"

namespace dunor {
namespace {

using prova::AreaTesto;
using prova::Ferri;
using prova::Sbalzo;
using prova::Solaio;

std::string trim(const std::string& s) { return rt::trim(s); }

TEST(Predisposizione, PictureAndRowsOfTwoSpans) {
    StatoArmature a;
    EditorSolaio e;
    SolaioArmature s = Solaio({400, 500});
    EXPECT_EQ(PredisposizioneFerri(a, e, s), 0);  // an empty design: no bar, nothing fails
    EXPECT_DOUBLE_EQ(LarghezzaScalaPicArm6(s), 1050);
    EXPECT_NEAR(1050 * kAltezzaPicArm6Solaio / kLarghezzaPicArm6Solaio, 561.537, 5e-4);
    EXPECT_NEAR(s.ScalaPicArm6, 1.2805, 5e-5);
    EXPECT_DOUBLE_EQ(s.XPrimoAppoggioPicArm6, 70);
    EXPECT_DOUBLE_EQ(s.X(1), 70);
    EXPECT_NEAR(s.YSolaioPicArm6, -60 * 1050 / 820.0, 1e-9);
    const double R[] = {0, -170, -205, -240, -295, -350, -430, -465, -560};
    for (int k = 1; k <= 8; ++k) EXPECT_DOUBLE_EQ(s.Righe[k], R[k]) << "R" << k;
    EXPECT_EQ(a.TipoSelezione, "");
    EXPECT_EQ(a.FerroSel, 0);
}

TEST(Predisposizione, DesignLengthsEnterAsWholeCentimetres) {
    struct Caso {
        double metri, cm;
    };
    for (const Caso& c : {Caso{0.35 + 0.1, 45}, Caso{0.47 + 0.1, 57}, Caso{0.48 + 0.1, 58}, Caso{0.69 + 0.1, 79},
                          Caso{1.91 + 0.1, 201}, Caso{0.57, 57}, Caso{0.999, 99}, Caso{0, 0}, Caso{-0.3, 0}})
        EXPECT_DOUBLE_EQ(CentimetriInteri(c.metri), c.cm) << c.metri;
    EXPECT_DOUBLE_EQ(CentimetriInteri(std::nan("")), 0);
}

TEST(Predisposizione, BarTextGroups) {
    int n = 0, d = 0;
    EXPECT_TRUE(LeggiGruppoSolaio(Ferri(3, 16), n, d));
    EXPECT_EQ(n, 3);
    EXPECT_EQ(d, 16);
    for (const std::string& t : {std::string("2x10"), std::string("abc"), Ferri(0, 10), "-1" + Ferri(1, 10).substr(1),
                                std::string(rt::kDiameterSign) + "10", "2" + std::string(rt::kDiameterSign),
                                Ferri(2, 10) + "a", std::string("")})
        EXPECT_FALSE(LeggiGruppoSolaio(t, n, d)) << t;
    std::string g[2];
    EXPECT_EQ(GruppiTestoSolaio(Ferri(1, 10) + "+" + Ferri(2, 14), g), 2);
    EXPECT_EQ(g[1], Ferri(2, 14));
    EXPECT_EQ(GruppiTestoSolaio("", g), 0);
}

// A single span without cantilevers, laid out as the design says.
TEST(Predisposizione, SingleSpanWithoutCantilevers) {
    StatoArmature a;
    EditorSolaio e;
    SolaioArmature s = Solaio({400});  // XA 70, 470
    auto& P = s.Progetto;
    P.ArmSuperiore[1] = Ferri(1, 8);
    P.Cavallotti[1] = Ferri(1, 8);
    P.LCavallottoDes[1] = 0.8;
    P.Cavallotti[2] = Ferri(1, 8);
    P.LCavallottoSin[2] = 0.8;
    P.ArmPiegata[1] = Ferri(1, 12);
    P.XInizioPiegato[1] = 4.0 / 3;
    P.XFinePiegato[1] = 8.0 / 3;
    P.ArmInferiore[1] = Ferri(1, 10);
    P.AncorInfSin[1] = P.AncorInfDes[1] = 13;
    ASSERT_EQ(PredisposizioneFerri(a, e, s), 5);
    const auto& f = a.Ferri;
    // 1: the span's top bar from support to support, half-support anchorages, legs down.
    EXPECT_EQ(trim(f.TipoFerro(1).str()), "dir_sup");
    EXPECT_DOUBLE_EQ(f.XVertice(1, 1), 70);
    EXPECT_DOUBLE_EQ(f.XVertice(1, 2), 470);
    EXPECT_DOUBLE_EQ(f.LancSin(1), 13);
    EXPECT_DOUBLE_EQ(f.LancDes(1), 13);
    EXPECT_EQ(f.EstremoSin(1), 270);
    EXPECT_EQ(f.DeltaYDes(1), -10);
    EXPECT_DOUBLE_EQ(f.YVertice(1, 1), s.Righe[1]);
    EXPECT_EQ(trim(f.TestoFerro(1).str()), Ferri(1, 8) + "   L=446");
    // 2, 3: the support bars, one vertical and one 45° leg each.
    EXPECT_DOUBLE_EQ(f.XVertice(2, 1), 70);
    EXPECT_DOUBLE_EQ(f.XVertice(2, 2), 150);
    EXPECT_EQ(f.EstremoSin(2), 270);
    EXPECT_EQ(f.EstremoDes(2), 315);
    EXPECT_DOUBLE_EQ(f.LancSin(2), 13);
    EXPECT_DOUBLE_EQ(f.LancDes(2), 40);
    EXPECT_DOUBLE_EQ(f.XEtichettaPos(2), 70 - 13 + 2);
    EXPECT_DOUBLE_EQ(f.XVertice(3, 1), 390);
    EXPECT_EQ(f.EstremoSin(3), 225);
    EXPECT_EQ(f.EstremoDes(3), 270);
    EXPECT_DOUBLE_EQ(f.DeltaXSin(3), -20);
    EXPECT_DOUBLE_EQ(f.YVertice(3, 1), s.Righe[3]);
    // 4: the bent bar, its bottom run from the design, its ends over the supports.
    EXPECT_EQ(trim(f.TipoFerro(4).str()), "pie_inf");
    EXPECT_DOUBLE_EQ(f.XVertice(4, 1), 70);
    EXPECT_NEAR(f.XVertice(4, 3), 70 + 400.0 / 3, 1e-9);
    EXPECT_NEAR(f.XVertice(4, 2), 70 + 400.0 / 3 - 20, 1e-9);
    EXPECT_DOUBLE_EQ(f.XVertice(4, 6), 470);
    EXPECT_EQ(f.EstremoSin(4), 270);
    EXPECT_EQ(f.EstremoDes(4), 270);
    EXPECT_DOUBLE_EQ(f.LancSin(4), 13);
    EXPECT_DOUBLE_EQ(f.LancDes(4), 13);
    EXPECT_DOUBLE_EQ(f.YVertice(4, 1), s.Righe[5]);
    // 5: the bottom bar with the design's anchorages and legs up.
    EXPECT_EQ(trim(f.TipoFerro(5).str()), "dir_inf");
    EXPECT_DOUBLE_EQ(f.LancSin(5), 13);
    EXPECT_EQ(f.EstremoDes(5), 90);
    EXPECT_DOUBLE_EQ(f.DeltaYDes(5), 10);
    EXPECT_EQ(trim(f.TestoFerro(5).str()), Ferri(1, 10) + "   L=446");
    EXPECT_DOUBLE_EQ(f.YVertice(5, 1), s.Righe[6]);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(f.NumPosizione(i), i);
    EXPECT_EQ(a.FerroSel, 5);
    EXPECT_EQ(a.TipoSelezione, "Long");
}

// Every text of two groups is two records, the second 40 units lower: a support's cavallotto
// "1ø10+1ø14" carries 2.32 cm², not one 8 mm bar.
TEST(Predisposizione, TwoGroupTextsGiveTwoRecords) {
    StatoArmature a;
    EditorSolaio e;
    SolaioArmature s = Solaio({400, 500});
    auto& P = s.Progetto;
    P.Cavallotti[2] = Ferri(1, 10) + "+" + Ferri(1, 14);
    P.LCavallottoSin[2] = P.LCavallottoDes[2] = 0.35 + 0.1;
    P.ArmSuperiore[2] = Ferri(1, 10) + "+" + Ferri(1, 12);
    P.LArmSupSin[2] = 0.45;
    P.ArmInferiore[1] = Ferri(1, 10) + "+" + Ferri(1, 12);
    P.AncorInfSin[1] = 13, P.AncorInfDes[1] = 40;
    ASSERT_EQ(PredisposizioneFerri(a, e, s), 6);
    const auto& f = a.Ferri;
    struct Atteso {
        const char* tipo;
        int n, d;
        double y;
    };
    const Atteso atteso[] = {{"dir_sup", 1, 10, s.Righe[2]}, {"dir_sup", 1, 12, s.Righe[2] - 40},
                             {"dir_sup", 1, 10, s.Righe[3]}, {"dir_sup", 1, 14, s.Righe[3] - 40},
                             {"dir_inf", 1, 10, s.Righe[6]}, {"dir_inf", 1, 12, s.Righe[6] - 40}};
    double area = 0;
    for (int i = 1; i <= 6; ++i) {
        const Atteso& x = atteso[i - 1];
        EXPECT_EQ(trim(f.TipoFerro(i).str()), x.tipo) << i;
        EXPECT_EQ(f.NumFerriGruppo(i), x.n) << i;
        EXPECT_EQ(f.Diametro(i), x.d) << i;
        EXPECT_DOUBLE_EQ(f.YVertice(i, 1), x.y) << i;
        if (i == 3 || i == 4) area += x.n * M_PI * x.d * x.d / 400;
    }
    EXPECT_NEAR(area, AreaTesto(P.Cavallotti[2]), 1e-12);
    EXPECT_NEAR(area, 2.32, 0.005);
    // 0.35 + 0.1 m is 45 cm on both sides of the support, the minimum the design set.
    EXPECT_DOUBLE_EQ(s.X(2) - f.XVertice(3, 1), 45);
    EXPECT_DOUBLE_EQ(f.XVertice(4, 2) - s.X(2), 45);
    EXPECT_DOUBLE_EQ(s.X(2) - f.XVertice(1, 1), 45);
}

TEST(Predisposizione, BadTextsMakeNoRecordAndTheRestIsLaidOut) {
    StatoArmature a;
    EditorSolaio e;
    SolaioArmature s = Solaio({400, 500});
    auto& P = s.Progetto;
    P.ArmSuperiore[1] = "2x10";
    P.Cavallotti[1] = "abc+" + Ferri(1, 8);  // the good group is still laid out
    P.LCavallottoDes[1] = 0.8;
    P.ArmPiegata[2] = std::string(rt::kDiameterSign) + "12";
    P.ArmInferiore[2] = Ferri(2, 10);
    P.AncorInfSin[2] = 40, P.AncorInfDes[2] = 13;
    P.ArmSbalzoSin = Ferri(1, 8);  // a cantilever bar without a cantilever
    ASSERT_EQ(PredisposizioneFerri(a, e, s), 2);
    EXPECT_EQ(trim(a.Ferri.TestoFerro(1).str()), Ferri(1, 8) + "   L=" + rt::format_number(80 + 13 + 40 + 20 + std::hypot(20, 20), "0"));
    EXPECT_EQ(a.Ferri.NumFerriGruppo(2), 2);
    // Design arrays shorter than the slab read as empty.
    s.Progetto = {};
    EXPECT_EQ(PredisposizioneFerri(a, e, s), 0);
}

// ---- invariants on random designs ---------------------------------------------------------

struct Disegno {
    SolaioArmature s;
    // What each record must be, in the order the layout makes them.
    struct Voce {
        std::string tipo, gruppo;
        int estremo = 0;  // 1: vertex 1 must be the design length from `x_rif`; 2: the last vertex
        double x_rif = 0, cm = 0;
    };
    std::vector<Voce> voci;
};

// A design of the kind the joist design writes, for n spans, with or without cantilevers. The
// lengths are whole centimetres plus the design's 0.1 m, summed in metres as the design does;
// the whole centimetres they must become are kept apart as integers.
Disegno Casuale(std::mt19937& g) {
    std::uniform_int_distribution<int> ni(1, 8), lu(30, 70), si(0, 1), cm(15, 150), sb(5, 20), hd(0, 2);
    const int n = ni(g);
    std::vector<double> luci;
    for (int i = 0; i < n; ++i) luci.push_back(10.0 * lu(g));
    const double H = 24, c = 2;
    const auto sbalzo = [&] {
        if (!si(g)) return Sbalzo{};
        const int k = hd(g);
        return Sbalzo{10.0 * sb(g), k == 0 ? 16.0 : k == 1 ? 24.0 : 30.0};
    };
    const Sbalzo sin = sbalzo(), des = sbalzo();
    Disegno D{Solaio(luci, sin, des, H, c), {}};
    SolaioArmature& s = D.s;
    auto& P = s.Progetto;
    const int fi[] = {8, 10, 12, 14, 16};
    const int k = std::uniform_int_distribution<int>(0, 3)(g);
    const int d = fi[k], Dd = fi[k + 1];
    const std::string un_d = Ferri(1, d), un_D = Ferri(1, Dd);
    const std::vector<std::string> sup = {"", un_d, un_D, Ferri(2, d), un_d + "+" + un_D, Ferri(2, Dd)};
    const std::vector<std::string> cav = {"", un_d, un_D, Ferri(2, d), un_d + "+" + un_D, Ferri(2, Dd),
                                          un_d + "+" + Ferri(2, Dd), Ferri(3, Dd), Ferri(4, Dd)};
    const auto scegli = [&](const std::vector<std::string>& v) {
        return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(g)];
    };
    const auto lunghezza = [&](double& metri, int& intero) {
        intero = cm(g);
        metri = intero / 100.0 + 0.1;
        intero += 10;
    };
    std::vector<int> lss(n + 2), lsd(n + 2), lps(n + 2), lpd(n + 2), lcs(n + 2), lcd(n + 2);
    int lsbs = 0, lsbd = 0;
    const double L0 = s.Luce(0), LN = s.Luce(n + 1);
    for (int i = 1; i <= n; ++i) {
        const auto I = static_cast<std::size_t>(i);
        P.ArmSuperiore[I] = scegli(sup);
        if (i > 1) lunghezza(P.LArmSupSin[I], lss[I]);
        if (i < n) lunghezza(P.LArmSupDes[I], lsd[I]);
        P.ArmPiegata[I] = si(g) ? un_D : un_d;
        P.XInizioPiegato[I] = std::uniform_real_distribution<double>(0.2, 0.33)(g) * s.Luce(i) / 100;
        P.XFinePiegato[I] = std::uniform_real_distribution<double>(0.67, 0.8)(g) * s.Luce(i) / 100;
        if (i > 1) lunghezza(P.LPiegataSin[I], lps[I]);
        if (i < n) lunghezza(P.LPiegataDes[I], lpd[I]);
        P.ArmInferiore[I] = un_d;
        P.AncorInfSin[I] = i == 1 && !(40 < L0 - c) ? 13 : 40;
        P.AncorInfDes[I] = i == n && !(40 < LN - c) ? 13 : 40;
    }
    // The cantilevers' halves, in metres as the design writes them.
    P.LPiegataSin[1] = L0 / 200, lps[1] = static_cast<int>(L0 / 2);
    P.LPiegataDes[static_cast<std::size_t>(n)] = LN / 200, lpd[static_cast<std::size_t>(n)] = static_cast<int>(LN / 2);
    for (int j = 1; j <= n + 1; ++j) {
        const auto J = static_cast<std::size_t>(j);
        const bool estremo = j == 1 || j == n + 1;
        P.Cavallotti[J] = estremo ? (si(g) ? un_d : un_D) : scegli(cav);
        if (j > 1 || L0 > 0) lunghezza(P.LCavallottoSin[J], lcs[J]);
        if (j < n + 1 || LN > 0) lunghezza(P.LCavallottoDes[J], lcd[J]);
    }
    // Over a cantilever the support bars run a third of it (the design's rule when the bent-up
    // bar starts far from the support).
    if (L0 > 0) P.LCavallottoSin[1] = L0 / 300, lcs[1] = static_cast<int>(std::floor(L0 / 3 + 1e-9));
    if (LN > 0) P.LCavallottoDes[static_cast<std::size_t>(n + 1)] = LN / 300;
    if (L0 > 0) P.ArmSbalzoSin = si(g) ? Ferri(2, d) : un_d, lunghezza(P.LArmSbalzoSin, lsbs);
    if (LN > 0) P.ArmSbalzoDes = si(g) ? Ferri(2, Dd) : un_d, lunghezza(P.LArmSbalzoDes, lsbd);
    s.TipoEstremi = std::uniform_int_distribution<int>(1, 4)(g);

    // The records expected, in the layout's order, with the extents they must have.
    const auto voce = [&](const std::string& tipo, const std::string& testo, int estremo, double x, double l) {
        std::string gr[2];
        const int ng = GruppiTestoSolaio(testo, gr);
        for (int q = 0; q < ng; ++q) D.voci.push_back({tipo, gr[q], estremo, x, l});
    };
    for (int i = 1; i <= n; ++i) voce("dir_sup", P.ArmSuperiore[static_cast<std::size_t>(i)], 1, s.X(i), lss[static_cast<std::size_t>(i)]);
    for (int j = 1; j <= n + 1; ++j) voce("dir_sup", P.Cavallotti[static_cast<std::size_t>(j)], 1, s.X(j), lcs[static_cast<std::size_t>(j)]);
    for (int i = 1; i <= n; ++i) voce("pie_inf", P.ArmPiegata[static_cast<std::size_t>(i)], 1, s.X(i), lps[static_cast<std::size_t>(i)]);
    if (L0 > 0) voce("mol_sin", P.ArmSbalzoSin, 1, s.X(1), -lsbs);
    if (LN > 0) voce("mol_des", P.ArmSbalzoDes, 1, s.X(n + 1), lsbd);
    for (int i = 1; i <= n; ++i) voce("dir_inf", P.ArmInferiore[static_cast<std::size_t>(i)], 0, 0, 0);
    return D;
}

// The §8 length, independently: the segments, both anchorages and the legs by their codes.
double LunghezzaAttesa(const FerriLongTab& f, int i) {
    double l = f.LancSin(i) + f.LancDes(i);
    for (int v = 2; v <= f.NumVertici(i); ++v)
        l += std::sqrt(std::pow(f.XVertice(i, v) - f.XVertice(i, v - 1), 2) + std::pow(f.YVertice(i, v) - f.YVertice(i, v - 1), 2));
    const double es = f.EstremoSin(i), ed = f.EstremoDes(i);
    const double xs = std::fabs(f.DeltaXSin(i)), ys = std::fabs(f.DeltaYSin(i));
    const double xd = std::fabs(f.DeltaXDes(i)), yd = std::fabs(f.DeltaYDes(i));
    if (es == 180) l += xs;
    else if (es == 90 || es == 270) l += ys;
    else if (es == 135 || es == 225) l += std::sqrt(xs * xs + ys * ys);
    else if (es == 900 || es == 2700) l += xs + ys;
    if (ed == 0) l += xd;
    else if (ed == 90 || ed == 270) l += yd;
    else if (ed == 45 || ed == 315) l += std::sqrt(xd * xd + yd * yd);
    else if (ed == 90180 || ed == 270180) l += xd + yd;
    return l;
}

TEST(Predisposizione, InvariantsOnRandomDesigns) {
    std::mt19937 g(20261217);
    for (int prova = 0; prova < 300; ++prova) {
        Disegno D = Casuale(g);
        SolaioArmature& s = D.s;
        StatoArmature a;
        EditorSolaio e;
        const int n = s.N;
        const int num = PredisposizioneFerri(a, e, s);
        const auto& f = a.Ferri;
        SCOPED_TRACE("design " + std::to_string(prova) + ", " + std::to_string(n) + " spans, cantilevers " +
                     std::to_string(s.Luce(0)) + " / " + std::to_string(s.Luce(n + 1)) + ", style " +
                     std::to_string(s.TipoEstremi));
        ASSERT_EQ(num, static_cast<int>(D.voci.size()));
        ASSERT_LE(num, 30 * n);
        const double c = s.Copriferro;
        const double xl = s.Luce(0) > 0 ? s.X(0) + c : s.X(1) - s.Base(1) / 2 + c;
        const double xr = s.Luce(n + 1) > 0 ? s.X(n + 1) + s.Luce(n + 1) - c : s.X(n + 1) + s.Base(n + 1) / 2 + 0 - c;
        for (int i = 1; i <= num; ++i) {
            const auto& v = D.voci[static_cast<std::size_t>(i - 1)];
            SCOPED_TRACE("record " + std::to_string(i) + " " + v.tipo + " " + v.gruppo);
            EXPECT_EQ(f.NumPosizione(i), i);
            EXPECT_EQ(trim(f.TipoFerro(i).str()), v.tipo);
            int nn = 0, dd = 0;
            ASSERT_TRUE(LeggiGruppoSolaio(v.gruppo, nn, dd));
            EXPECT_EQ(f.NumFerriGruppo(i), nn);
            EXPECT_EQ(f.Diametro(i), dd);
            // The label and the length follow the one rule.
            const double l = LunghezzaAttesa(f, i);
            EXPECT_EQ(trim(f.TestoFerro(i).str()), Ferri(nn, dd) + "   L=" + rt::format_number(l, "0"));
            // Inside the slab: every vertex, and each end with its anchorage and its leg.
            for (int k = 1; k <= f.NumVertici(i); ++k) {
                EXPECT_GE(f.XVertice(i, k), xl - 1e-9) << k;
                EXPECT_LE(f.XVertice(i, k), xr + 1e-9) << k;
            }
            const bool molla_sin = v.tipo == "mol_sin", molla_des = v.tipo == "mol_des";
            const int ds = molla_sin ? 1 : -1, dl = molla_sin ? 1 : molla_des ? -1 : 1;
            const double p1 = f.XVertice(i, 1) + ds * f.LancSin(i), e1 = p1 + f.DeltaXSin(i);
            const double p2 = f.XVertice(i, f.NumVertici(i)) + dl * f.LancDes(i), e2 = p2 + f.DeltaXDes(i);
            EXPECT_GE(std::min({p1, e1, p2, e2}), xl - 1e-9);
            EXPECT_LE(std::max({p1, e1, p2, e2}), xr + 1e-9);
            EXPECT_GE(f.LancSin(i), 0);
            EXPECT_GE(f.LancDes(i), 0);
            // The design's length, in whole centimetres from the support.
            if (v.estremo == 1) {
                const double x1 = f.XVertice(i, 1);
                if (v.tipo == "mol_sin" || v.tipo == "mol_des")
                    EXPECT_DOUBLE_EQ(std::fabs(x1 - v.x_rif), std::fabs(v.cm));
                else
                    EXPECT_DOUBLE_EQ(v.x_rif - x1, v.cm);
            }
        }
        // At every support axis the top records crossing it carry the design's steel there.
        const auto& P = s.Progetto;
        for (int j = 1; j <= n + 1; ++j) {
            const auto J = static_cast<std::size_t>(j);
            double progetto = AreaTesto(P.Cavallotti[J]);
            if (j > 1) progetto += AreaTesto(P.ArmSuperiore[J - 1]) + AreaTesto(P.ArmPiegata[J - 1]);
            if (j <= n) progetto += AreaTesto(P.ArmSuperiore[J]) + AreaTesto(P.ArmPiegata[J]);
            if (j == 1) progetto += AreaTesto(P.ArmSbalzoSin);
            if (j == n + 1) progetto += AreaTesto(P.ArmSbalzoDes);
            const double X = s.X(j);
            double barre = 0;
            const auto copre = [&](int i, int va, int vb) {
                const double a1 = f.XVertice(i, va), b1 = f.XVertice(i, vb);
                return std::min(a1, b1) - 1e-9 <= X && X <= std::max(a1, b1) + 1e-9;
            };
            for (int i = 1; i <= num; ++i) {
                const std::string t = trim(f.TipoFerro(i).str());
                bool sopra = false;
                if (t == "dir_sup") sopra = copre(i, 1, 2);
                if (t == "pie_inf") sopra = copre(i, 1, 2) || copre(i, 5, 6);
                if (t == "mol_sin" || t == "mol_des") sopra = copre(i, 1, 2);
                if (sopra) barre += f.NumFerriGruppo(i) * M_PI * f.Diametro(i) * f.Diametro(i) / 400;
            }
            EXPECT_NEAR(barre, progetto, 1e-9) << "support " << j;
        }
    }
}


// ---- the bars as the sheet draws them ------------------------------------------------------

// What the sheet draws of bar i: its kind, vertices and the places of its two labels.
std::vector<double> FerroDelFoglio(const FerriLongTab& f, int i) {
    std::vector<double> v{f.XEtichettaPos(i), f.YEtichettaPos(i), f.XEtichettaFi(i), f.YEtichettaFi(i),
                          f.LunghezzaFerro(i), static_cast<double>(f.NumVertici(i))};
    for (int k = 1; k <= f.NumVertici(i); ++k) v.push_back(f.XVertice(i, k)), v.push_back(f.YVertice(i, k));
    return v;
}

void Uguali(const FerriLongTab& a, const FerriLongTab& b, int n) {
    for (int i = 1; i <= n; ++i) {
        SCOPED_TRACE("record " + std::to_string(i));
        const std::vector<double> va = FerroDelFoglio(a, i), vb = FerroDelFoglio(b, i);
        ASSERT_EQ(va.size(), vb.size());
        for (std::size_t k = 0; k < va.size(); ++k) EXPECT_NEAR(va[k], vb[k], 1e-9) << "value " << k;
    }
}

// The editor lays the bars out for its picture (rows from its height, labels from its text
// height in units); the sheet draws them where the picture of reference has them, whatever the
// editor's size, with the same lengths.
TEST(Predisposizione, TheSheetDrawsTheReferenceLayoutWhateverTheEditorsSize) {
    struct Misura {
        double larghezza, altezza;
    };
    const Misura misure[] = {{1300, 700}, {1300, 520}, {600, 250}, {kLarghezzaPicArm6Solaio, kAltezzaPicArm6Solaio}};
    std::mt19937 g(20261230);
    for (int prova = 0; prova < 60; ++prova) {
        const Disegno D = Casuale(g);
        SolaioArmature rs = D.s;
        StatoArmature ra;
        EditorSolaio re;
        const int n = PredisposizioneFerri(ra, re, rs);
        for (const Misura& m : misure) {
            SCOPED_TRACE("design " + std::to_string(prova) + ", editor " + std::to_string(m.larghezza) + " x " +
                         std::to_string(m.altezza));
            SolaioArmature s = D.s;
            StatoArmature a;
            EditorSolaio e;
            ASSERT_EQ(PredisposizioneFerri(a, e, s, m.larghezza, m.altezza), n);
            ASSERT_TRUE(s.RiferimentoTavola.valido);
            Uguali(FerriTavolaSolaio(s, a.Ferri, n), ra.Ferri, n);
            for (int i = 1; i <= n; ++i) EXPECT_DOUBLE_EQ(a.Ferri.LunghezzaFerro(i), ra.Ferri.LunghezzaFerro(i));
        }
    }
}

// A bar moved or stretched in the editor keeps on the sheet its place against its row, as the
// editor shows it, whatever the editor's size; bars read from a file are drawn as held.
TEST(Predisposizione, TheSheetKeepsAnEditedBarAgainstItsRow) {
    SolaioArmature base = Solaio({400, 500});
    auto& P = base.Progetto;
    P.ArmSuperiore[1] = Ferri(1, 10);
    P.ArmInferiore[1] = Ferri(2, 10);
    P.ArmInferiore[2] = Ferri(2, 12);
    P.AncorInfSin[1] = P.AncorInfDes[1] = P.AncorInfSin[2] = P.AncorInfDes[2] = 40;
    const auto modifica = [](FerriLongTab& f) {
        // Bar 2 moved 17 units down with its labels; bar 3 stretched 30 to the right.
        for (int k = 1; k <= f.NumVertici(2); ++k) f.YVertice(2, k) -= 17;
        f.YEtichettaPos(2) -= 17, f.YEtichettaFi(2) -= 17;
        f.XVertice(3, 2) += 30;
    };
    std::vector<FerriLongTab> fogli;
    double alto = 0;
    for (double h : {300.0, 700.0}) {
        SolaioArmature s = base;
        StatoArmature a;
        EditorSolaio e;
        ASSERT_EQ(PredisposizioneFerri(a, e, s, h == 700 ? 1300 : 900, h), 3);
        if (h == 700) alto = a.Ferri.YVertice(2, 1);
        modifica(a.Ferri);
        fogli.push_back(FerriTavolaSolaio(s, a.Ferri, 3));
        if (h == 700) {
            s.RiferimentoTavola = {};
            Uguali(FerriTavolaSolaio(s, a.Ferri, 3), a.Ferri, 3);
        }
    }
    Uguali(fogli[0], fogli[1], 3);
    // The rows differ in the two editors; on the sheet the moved bar stands 17 below its row of reference.
    SolaioArmature rs = base;
    StatoArmature ra;
    EditorSolaio re;
    ASSERT_EQ(PredisposizioneFerri(ra, re, rs, 900, 300), 3);
    EXPECT_GT(std::fabs(alto + 17 - ra.Ferri.YVertice(2, 1)), 10);
    EXPECT_DOUBLE_EQ(fogli[1].YVertice(2, 1), rs.RiferimentoTavola.ferri[1].y_rif[0] - 17);
}

}  // namespace
}  // namespace dunor
