#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/plinto/analysis/plinto_progetto.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

const std::string kFi = "\u00F8";

// The test's own pressure under one direction, side L, width W, for the whole load Nt at e:
// the trapezoid N/A + 6 N e x' within the kern, the triangle of length 3c (c = L/2 - |e|,
// peak 2N/(3cW)) from the pressed end beyond it.
double Pressione(double Nt, double e, double L, double W, double x) {
    if (std::fabs(e) <= L / 6) return Nt / (L * W) + Nt * e * x / (W * L * L * L / 12);
    const double c = L / 2 - std::fabs(e), picco = 2 * Nt / (3 * c * W);
    const double dist = e > 0 ? L / 2 - x : x + L / 2;  // from the pressed end
    return std::max(0.0, picco * (1 - dist / (3 * c)));
}

// Midpoint integration over the overhang from the face xf to the end xe, less the weight spread
// evenly over the side.
void Integra(double Nt, double e, double L, double W, double peso, double xf, double xe,
             double& F, double& M) {
    const int n = 20000;
    const double h = (xe - xf) / n;
    F = M = 0;
    for (int i = 0; i < n; ++i) {
        const double x = xf + (i + 0.5) * h;
        const double q = (Pressione(Nt, e, L, W, x) - peso / (L * W)) * W * std::fabs(h);
        F += q;
        M += q * std::fabs(x - xf);
    }
}

// Every overhang's force and moment against the numerical integration: within the kern, at its
// edge, with the contact ending inside the overhang, with the overhang's end lifted and its face
// pressed, offset columns on either side, with and without the weight over the footing.
TEST(ProgettoPlinto, AzioniSbalzoControIntegrazione) {
    struct Caso {
        const char* nome;
        double Nt, e, L, W, peso, xf, xe;
    };
    const Caso casi[] = {
        {"centred, plus side", 20000, 0, 200, 180, 0, 20, 100},
        {"kern, minus side", 20000, 25, 200, 180, 4000, -20, -100},
        {"kern edge", 20000, 200.0 / 6, 200, 180, 4000, 20, 100},
        {"contact ends inside the overhang", 15000, 73.33, 200, 200, 5000, -20, -100},
        {"pressed end's overhang", 15000, 73.33, 200, 200, 5000, 20, 100},
        {"face pressed, end lifted", 30000, 60, 300, 300, 0, 40, -150},
        {"offset column, negative e", 30000, -60, 300, 300, 2000, 20, 150},
        {"offset column, far side", 30000, 60, 300, 300, 2000, 80, 150},
    };
    for (const auto& k : casi) {
        double F, M, Fi, Mi;
        ASSERT_TRUE(AzioniSbalzo(k.Nt, k.e, k.L, k.W, k.peso, k.xf, k.xe, F, M)) << k.nome;
        Integra(k.Nt, k.e, k.L, k.W, k.peso, k.xf, k.xe, Fi, Mi);
        EXPECT_NEAR(F, Fi, 1e-4 * k.Nt) << k.nome;
        EXPECT_NEAR(M, Mi, 1e-4 * k.Nt * k.L) << k.nome;
    }
    double F, M;
    EXPECT_FALSE(AzioniSbalzo(10000, 100, 200, 200, 0, 20, 100, F, M)) << "resultant at the edge";
    EXPECT_FALSE(AzioniSbalzo(0, 0, 200, 200, 0, 20, 100, F, M)) << "no load";
}

// 200 x 200, H 50, cover 5, column 40 x 40 centred, allowable stresses with steel at 1820.
IngressoProgettoPlinto Base() {
    IngressoProgettoPlinto in;
    in.MetodoCalcolo = 0;
    in.Lx = in.Ly = 200;
    in.H = 50;
    in.AltezzaRisega = 50;
    in.Copriferro = 5;
    in.ax = in.ay = 40;
    in.N = 10000;
    in.SigmaC = 85;
    in.SigmaS = 1820;
    in.CoeffOmog = 15;
    in.TauC0 = 6;
    in.FiMinPrinc = 10;
    in.FiMinStaf = 8;
    in.AncorUncino = 10;
    return in;
}

// Fault pinned: the overhangs were loaded by the column's actions alone. With G1 10000 and Mx
// 11000 kgm the column's own eccentricity (110) lies beyond the footing and the "+" face got
// 71111 kg and 18963 kgm; under the footing the whole load (15000 at 73.33) gives the contact
// triangle 1.875 over 80 cm, 13000 kg and 7200 kgm net of the footing's weight, 9.77 cm².
TEST(ProgettoPlinto, AzioniDelCaricoTotaleFuoriNocciolo) {
    auto in = Base();
    in.Mx = 1100000;
    in.PesoSopra = 5000;
    const auto r = ProgettaPlinto(in);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    EXPECT_NEAR(r.EccentricitaRisX, 110, 1e-9);
    EXPECT_NEAR(r.Xp.Forza, 15000 - 2000, 1e-6);
    EXPECT_NEAR(r.Xp.Momento, 15000 * (73.333333333333 - 20) - 2000 * 40, 1e-3);
    EXPECT_NEAR(r.TaglioMaxX, 13000, 1e-6);
    EXPECT_NEAR(r.AreaFerriRichX, 720000 / (0.9 * 45 * 1820), 1e-6);
    EXPECT_NEAR(r.AreaFerriRichX, 9.77, 0.005);
    // Y: the even pressure 15000 / 200² over 80 x 200, less its weight.
    EXPECT_NEAR(r.TaglioMaxY, 0.375 * 80 * 200 - 2000, 1e-6);
    EXPECT_NEAR(r.MomentoMaxY, (0.375 * 80 * 200 - 2000) * 40, 1e-6);
}

// Within the kern the whole load less the weight over the overhang equals the column's actions
// alone over the footing's plan: Mx 1500 kgm gives the rectangle and triangle of the face and
// end pressures of N 10000 at e 15, 5080 kg and 2128 kgm.
TEST(ProgettoPlinto, NelNoccioloComeLaSolaColonna) {
    auto in = Base();
    in.Mx = 150000;
    in.PesoSopra = 5000;
    const auto r = ProgettaPlinto(in);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const double L = 200, W = 200, a = 80, N = 10000, e = 15;
    const double pe = N / (L * W) + 6 * N * e / (L * L * W), pm = N / (L * W) - 6 * N * e / (L * L * W);
    const double pf = pe + (pm - pe) * a / L;
    const double R = a * W * pf, T = a * W * (pe - pf) / 2;
    EXPECT_NEAR(r.Xp.Forza, R + T, 1e-6);
    EXPECT_NEAR(r.Xp.Momento, R * a / 2 + T * 2 * a / 3, 1e-4);
    EXPECT_NEAR(r.Xp.Forza, 5080, 1e-6);
    EXPECT_NEAR(r.Xp.Momento, 212800, 1e-4);
    // A centred column with no moment: each overhang a W N/(L W) and a² W N/(2 L W).
    in.Mx = 0;
    const auto c = ProgettaPlinto(in);
    for (const auto* s : {&c.Xp, &c.Xm, &c.Yp, &c.Ym}) {
        EXPECT_NEAR(s->Forza, a * W * N / (L * W), 1e-6);
        EXPECT_NEAR(s->Momento, a * a * W * N / (2 * L * W), 1e-4);
    }
    EXPECT_EQ(c.ForzaPunzonamento, N);
}

// Fault pinned: the pressed length s = 3c - c0 ignored the other overhang. 300 x 300, column
// 40 x 40 offset 60 towards "+", 30000 kg at e 60: the "-" face got 15144 kg and 11610 kgm;
// the triangle between the face and the end of the contact zone gives 10535 kg and 5619 kgm.
TEST(ProgettoPlinto, FacciaPremutaConSbalzoSollevato) {
    auto in = Base();
    in.Lx = in.Ly = 300;
    in.H = in.AltezzaRisega = 60;
    in.ex0 = 60;
    in.N = 30000;
    const auto r = ProgettaPlinto(in);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const double P = 2 * 30000.0 / (3 * 90 * 300), s = 160;  // contact from 150 to -120
    EXPECT_NEAR(r.Xm.Forza, 300 * P * s / 270 * s / 2, 1e-6);
    EXPECT_NEAR(r.Xm.Momento, 300 * P / 270 * s * s * s / 6, 1e-3);
    EXPECT_NEAR(r.Xm.Forza, 10535, 1);
    EXPECT_NEAR(r.Xm.Momento / 100, 5619, 1);
    EXPECT_NEAR(r.Xm.a, 190, 1e-12);
}

// The face angles of the rigidity test: overhang less kerb equal to H on all four sides is
// exactly 45° (rigid); one side 1 cm longer is flexible; an overhang equal to its kerb is 90°;
// one shorter than its kerb is negative, flexible.
TEST(ProgettoPlinto, RigidoOFlessibile) {
    struct Caso {
        const char* nome;
        double Lx, kxm;
        bool rigido;
        double angolo_xm;
    };
    // Column 40, H 50, overhangs of 60, kerbs of 10 on the other sides.
    const Caso casi[] = {
        {"45 on all sides", 160, 10, true, 45},
        {"one side 1 cm longer", 160, 9, false, std::atan(50.0 / 51) * 180 / std::numbers::pi},
        {"overhang equal to the kerb", 160, 60, true, 90},
        {"overhang shorter than the kerb", 160, 70, false, std::atan(50.0 / -10) * 180 / std::numbers::pi},
    };
    for (const auto& k : casi) {
        auto in = Base();
        in.Lx = in.Ly = k.Lx;  // overhang 60 each side
        in.CordoloXp = in.CordoloYp = in.CordoloYm = 10;
        in.CordoloXm = k.kxm;
        const auto r = ProgettaPlinto(in);
        ASSERT_TRUE(r.Riuscito) << k.nome;
        EXPECT_EQ(r.Rigido, k.rigido) << k.nome;
        EXPECT_NEAR(r.Xm.Angolo, k.angolo_xm, 1e-9) << k.nome;
        EXPECT_NEAR(r.Xp.Angolo, 45, 1e-9) << k.nome;
    }
}

// A column force of 1e40 kg (a design reached without the input check's bounds): the height
// warning gives the recommended height as computed. Fault pinned: it was cast to a whole number
// beyond its range and read "-9223372036854775808".
TEST(ProgettoPlinto, AltezzaConsigliataSenzaTroncare) {
    IngressoProgettoPlinto in = Base();
    in.N = 1e40;
    const ProgettoPlinto p = ProgettaPlinto(in);
    const std::string testa = "Altezza del plinto insufficiente: valore consigliato >= '";
    const auto a = std::find_if(p.Avvisi.begin(), p.Avvisi.end(), [&](const std::string& t) { return t.starts_with(testa); });
    ASSERT_NE(a, p.Avvisi.end());
    // r·sqrt(M / 40) with a face moment of the order of 1e41 kgcm: beyond 1e19 cm.
    const double figura = std::stod(a->substr(testa.size()));
    EXPECT_GT(figura, 1e19) << *a;
    EXPECT_TRUE(a->ends_with("'.")) << *a;
}

// The recommended height by the hand formulas (ξ, r, hr) and its rounding to a multiple of 5;
// the step's limits H/3 and 3H/4.
TEST(ProgettoPlinto, AltezzaERisega) {
    const double sc = 85, ss = 1820, n = 15;
    const double xi = sc / (sc + ss / n);
    const double r = std::sqrt(2 / (xi * sc * (1 - xi / 3)));
    // A centred column: the face moment a² N / (2L) with a = 80, L = 200; N chosen for hr.
    auto carico = [&](double hr) {
        const double M = std::pow(hr / r, 2) * 40;  // |M| / sqrt(ax ay) = (hr / r)²
        return M * 2 * 200 / (80.0 * 80.0);
    };
    struct Caso {
        double hr_grezza, H, hr;
        bool avviso;
    };
    const Caso casi[] = {{47, 50, 50, false}, {50, 50, 50, false}, {50, 45, 50, true}, {51.4, 50, 55, true}};
    for (const auto& k : casi) {
        auto in = Base();
        in.H = in.AltezzaRisega = k.H;
        in.N = carico(k.hr_grezza);
        in.TauC0 = 1e9;
        const auto p = ProgettaPlinto(in);
        ASSERT_TRUE(p.Riuscito);
        EXPECT_EQ(p.AltezzaConsigliata, k.hr) << k.hr_grezza;
        const std::string msg = "Altezza del plinto insufficiente: valore consigliato >= '" +
                                std::to_string(static_cast<int>(k.hr)) + "'.";
        EXPECT_EQ(std::count(p.Avvisi.begin(), p.Avvisi.end(), msg), k.avviso ? 1 : 0) << k.hr_grezza;
    }

    struct Risega {
        double hs, tenuta;
        bool avviso;
    };
    const double H = 60;
    const Risega righe[] = {{H / 3, H / 3, false}, {H / 3 - 1, H / 3 - 1, true}, {3 * H / 4, 3 * H / 4, false},
                            {3 * H / 4 + 1, H, false}};
    for (const auto& k : righe) {
        auto in = Base();
        in.H = H;
        in.AltezzaRisega = k.hs;
        const auto p = ProgettaPlinto(in);
        EXPECT_EQ(p.AltezzaRisega, k.tenuta) << k.hs;
        EXPECT_EQ(std::count(p.Avvisi.begin(), p.Avvisi.end(), "Aumentare l'altezza della risega."),
                  k.avviso ? 1 : 0)
            << k.hs;
    }

    // Shear on the column's perimeter of a rigid footing above τc0.
    auto in = Base();
    in.CordoloXp = in.CordoloXm = in.CordoloYp = in.CordoloYm = 30;
    in.TauC0 = 10000 / (2 * 80.0 * 50) - 0.01;
    auto p = ProgettaPlinto(in);
    EXPECT_NEAR(p.TauPerimetroPilastro, 10000 / (2 * 80.0 * 50), 1e-12);
    ASSERT_TRUE(p.Rigido);
    EXPECT_EQ(std::count(p.Avvisi.begin(), p.Avvisi.end(), "Altezza del plinto insufficiente."), 1);
    // The same shear in a flexible footing is no warning.
    in.CordoloXp = 0;
    p = ProgettaPlinto(in);
    ASSERT_FALSE(p.Rigido);
    EXPECT_EQ(std::count(p.Avvisi.begin(), p.Avvisi.end(), "Altezza del plinto insufficiente."), 0);
}

// The common diameter: no moment gives two bars of the first diameter; the search starts at the
// larger of 12 and the least diameter of the options and climbs by 2 mm.
TEST(ProgettoPlinto, DiametroComune) {
    struct Caso {
        int fimin;
        double N;
        int fi, nx;
    };
    // The even pressure N/200² over 80 x 200: As = (N/200²) 80² 200/2 / (0.9 45 1820).
    const double k = 80.0 * 80 * 200 / 2 / (200.0 * 200) / (0.9 * 45 * 1820);
    const Caso casi[] = {
        {10, 1e-9, 12, 2},
        {16, 1e-9, 16, 2},
        // 20 cm² across 40 cm: 12 mm needs 18 bars (clear 0.19), 14 mm 13 (1.82), 16 mm 10 (2.67).
        {10, 20 / k, 16, 10},
    };
    for (const auto& c : casi) {
        auto in = Base();
        in.FiMinPrinc = c.fimin;
        in.N = c.N;
        in.TauC0 = 1e9;
        const auto r = ProgettaPlinto(in);
        ASSERT_TRUE(r.Riuscito);
        EXPECT_EQ(r.Diametro, c.fi) << c.N;
        EXPECT_EQ(r.NumFerriX, c.nx) << c.N;
        EXPECT_EQ(r.ArmFlessioneX, std::to_string(c.nx) + kFi + std::to_string(c.fi));
        EXPECT_FALSE(r.InterferroInsufficiente);
    }
    EXPECT_EQ(TestoFerriPlinto(10, 16), "10" + kFi + "16");
    EXPECT_EQ(TestoStaffePlinto(2, 16), "2 staffe " + kFi + "16");
}

// Fault pinned: the diameter search had no end. Column 30 x 30 with 40 cm² came out with ø32,
// beyond the largest diameter; column 20 x 20 with 100 cm² never ended. Later the search laid
// ø30 and warned, and the run went on with bars that do not fit. The search stops at ø30 and
// the design is not made: its message, no bars.
TEST(ProgettoPlinto, DiametroSenzaSpazio) {
    const std::string avviso = "Interferro inferiore al minimo anche con " + kFi +
                               "30: aumentare le dimensioni del pilastro o l'altezza del plinto.";
    for (double col : {30.0, 20.0}) {
        auto in = Base();
        in.ax = in.ay = col;
        const double a = 100 - col / 2, As = col == 30 ? 40 : 100;
        in.N = As * 0.9 * 45 * 1820 * 2 * 200 / (a * a);
        in.TauC0 = 1e9;
        const auto r = ProgettaPlinto(in);
        EXPECT_FALSE(r.Riuscito) << col;
        EXPECT_EQ(r.Messaggio, avviso) << col;
        EXPECT_TRUE(r.InterferroInsufficiente) << col;
        EXPECT_EQ(r.NumFerriX + r.NumPiegatiX + r.NumStaffeX, 0) << col;
        EXPECT_TRUE(r.ArmFlessioneX.empty()) << col;
    }
}

// No count passes what the footing holds. A strip 400 x 40, H 50, column 40 x 40: the X
// overhang of 180 is flexible; by hand (even pressure N/16000, d 45, σs 1820) the face takes
// V = 0.45 N and M = 40.5 N, As = 40.5 N / (0.9 · 45 · 1820), and the X bars, bent-up ones
// among them, lie across 40 - 2 · 5 = 30 cm.
//  N 40000: As 21.98 → ø16 (11 bars, clear (40 - 17.6)/10 = 2.24 across the column), bent-up
//  bars 0.5 V/(σs √2) = 3.50 → 2 and punching N/4/(σs √2) = 3.89 → 2: 15 ≤ 30/1.6 → 18 fit.
//  N 90000: As 49.45 → ø30 (7 bars, clear 3.17), 2 bent-up and 2 punching: 11 > 30/3 = 10.
TEST(ProgettoPlinto, ConteggiEntroIlPlinto) {
    auto in = Base();
    in.Lx = 400;
    in.Ly = 40;
    in.N = 40000;
    auto r = ProgettaPlinto(in);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    ASSERT_FALSE(r.Rigido);
    EXPECT_EQ(r.Diametro, 16);
    EXPECT_EQ(r.NumFerriX, 11);
    EXPECT_EQ(r.NumPiegatiX, 4);
    EXPECT_EQ(r.NumStaffeX, 5);  // 0.5 V / σs = 4.95 cm² over two legs of ø8

    in.N = 90000;
    r = ProgettaPlinto(in);
    EXPECT_FALSE(r.Riuscito);
    EXPECT_EQ(r.Messaggio, "Il calcolo delle armature del plinto non può essere eseguito: il numero di "
                           "ferri richiesto è fuori misura.");
    EXPECT_EQ(r.NumFerriX + r.NumPiegatiX + r.NumStaffeX, 0);
    EXPECT_TRUE(r.ArmFlessioneX.empty() && r.TestoPiegatiX.empty() && r.ArmStaffeX.empty());
}

// Shear and punching bars: a rigid footing's bent-up bars take the whole shear and its two
// stirrups are of the main diameter; a flexible one's stirrups (two legs, at least 2) and bent-up
// bars take half each, and it gets punching bars of a quarter of the punching force each way.
TEST(ProgettoPlinto, PiegatiEStaffe) {
    const double ss = 1820;
    auto in = Base();  // overhang 80 - kerb 0 > H 50: flexible
    in.N = 40000;
    in.FiMinStaf = 8;
    auto f = ProgettaPlinto(in);
    ASSERT_TRUE(f.Riuscito);
    ASSERT_FALSE(f.Rigido);
    const double V = 40000.0 / (200 * 200) * 80 * 200;
    const double ab = AreaFerro(f.Diametro), as8 = AreaFerro(8);
    EXPECT_NEAR(f.TaglioMaxX, V, 1e-6);
    EXPECT_NEAR(f.AreaStaffeX, 0.5 * V / ss, 1e-9);
    const int ns = std::max(2, static_cast<int>(std::ceil(0.5 * V / ss / (2 * as8))));
    EXPECT_EQ(f.NumStaffeX, ns);
    EXPECT_NEAR(f.AreaStaffeFornitaX, ns * as8, 1e-6);
    EXPECT_EQ(f.ArmStaffeX, std::to_string(ns) + " staffe " + kFi + "8");
    EXPECT_NEAR(f.AreaPiegatiTaglioX, 0.5 * V / (ss * std::sqrt(2.0)), 1e-9);
    const int nt = static_cast<int>(std::ceil(0.5 * V / (ss * std::sqrt(2.0)) / ab));
    EXPECT_EQ(f.NumPiegatiTaglioX, nt);
    const int np = static_cast<int>(std::ceil(40000.0 / 4 / (ss * std::sqrt(2.0)) / ab));
    EXPECT_EQ(f.NumPiegatiPunzX, np);
    EXPECT_EQ(f.NumPiegatiX, np + nt);
    EXPECT_EQ(f.TestoPiegatiX, std::to_string(np + nt) + kFi + std::to_string(f.Diametro));
    EXPECT_EQ(f.LunghezzaUncino, 10);  // 3 x 8 / 10 -> 3, at least the hook option
    EXPECT_NEAR(f.PerimetroPunzonamento, 160 + 3 * std::numbers::pi * 45, 1e-9);

    // A small shear: one stirrup's worth becomes 2.
    in.N = 500;
    EXPECT_EQ(ProgettaPlinto(in).NumStaffeX, 2);

    // Rigid: kerb 30 leaves a 50 cm run under H 50.
    in = Base();
    in.N = 40000;
    in.CordoloXp = in.CordoloXm = in.CordoloYp = in.CordoloYm = 30;
    in.TauC0 = 1e9;
    in.AncorUncino = 0;
    const auto g = ProgettaPlinto(in);
    ASSERT_TRUE(g.Rigido);
    EXPECT_NEAR(g.AreaPiegatiTaglioY, V / (ss * std::sqrt(2.0)), 1e-9);
    EXPECT_EQ(g.ArmStaffeY, "2 staffe " + kFi + std::to_string(g.Diametro));
    EXPECT_NEAR(g.AreaStaffeFornitaY, 2 * AreaFerro(g.Diametro), 1e-9);
    EXPECT_EQ(g.NumPiegatiPunzY, 0);
    EXPECT_EQ(g.NumPiegatiY, g.NumPiegatiTaglioY);
    EXPECT_EQ(g.LunghezzaUncino, std::ceil(3.0 * g.Diametro / 10));

    // Limit states: an eccentric column raises the punching force by 1.15.
    in.MetodoCalcolo = 1;
    in.SigSLim = 3600;
    in.Mx = 100000;
    EXPECT_NEAR(ProgettaPlinto(in).ForzaPunzonamento, 1.15 * 40000, 1e-9);
    in.Mx = 0;
    EXPECT_NEAR(ProgettaPlinto(in).ForzaPunzonamento, 40000, 1e-9);
}

// Bad input: a column as wide as the footing, no load, a step filling the height: results and
// warnings, no division by zero.
TEST(ProgettoPlinto, CasiLimite) {
    auto in = Base();
    in.ax = in.ay = 200;
    auto r = ProgettaPlinto(in);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    EXPECT_TRUE(r.Rigido);
    EXPECT_EQ(r.TaglioMaxX, 0);
    EXPECT_EQ(r.NumFerriX, 2);
    EXPECT_TRUE(std::isfinite(r.InterferroProva));

    in = Base();
    in.N = 0;
    r = ProgettaPlinto(in);
    EXPECT_FALSE(r.Riuscito);
    EXPECT_FALSE(r.Messaggio.empty());

    // The column's actions beyond the footing even with the weight: no design, a message.
    in = Base();
    in.Mx = 2000000;
    r = ProgettaPlinto(in);
    EXPECT_FALSE(r.Riuscito);
    EXPECT_FALSE(r.Messaggio.empty());
}

}  // namespace
}  // namespace dunor
