// The corner cantilever's run against methods written here: the centroid of the loaded corner
// (the corner square less the column square), the lever arm's moment P e, the cracked rectangle
// b x²/2 = n As (d − x), the balanced width from M = ½ σc ξ (1 − ξ/3) b d², the resisting
// moments by a fibre sum of the parabola-rectangle block (tests/common/sections/somma_fibre.h),
// the concrete's shear resistance and the stirrups' 0.9 d (Asw/s) fyd, the fan's lengths from
// its start and aim points in plan; and the run's refusals.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>

#include "modules/corner_cantilever/analysis/sbalzo_ang_analisi.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_mensola.h"
#include "modules/corner_cantilever/analysis/sbalzo_ang_validazione.h"
#include "tests/common/sections/somma_fibre.h"
#include "tests/modules/corner_cantilever/analysis/sbalzo_ang_prova_calcolo.h"

namespace dunor {
namespace {

using prova::Angolo;
using prova::Imposta;
using prova::Opzioni;
constexpr double r2 = std::numbers::sqrt2;

double Area(int fi) { return std::numbers::pi * (fi / 10.0) * (fi / 10.0) / 4; }
int Diametro(int n, double As) {
    for (int fi = 12; fi <= 30; fi += 2)
        if (n * Area(fi) >= As - 1e-9) return fi;
    return 0;
}

// The concrete's shear resistance without stirrups (σcp = 0): 10 bw d max(0.18 k (100 ρ fck)^⅓
// / γc, 0.035 k^1.5 √fck), fck in MPa, k = 1 + √(20/d) ≤ 2 (d in cm), ρ ≤ 0.02.
double VRdCls(const MaterialiCalcolo& m, double bw, double d, double As) {
    const double k = std::min(1 + std::sqrt(20 / d), 2.0), rho = std::min(As / (bw * d), 0.02), fck = m.Fck / 10;
    return 10 * bw * d * std::max(0.18 * k * std::cbrt(100 * rho * fck) / m.GammaC, 0.035 * std::pow(k, 1.5) * std::sqrt(fck));
}

// The resisting moment [kg·m] of a rectangle b × H with A1 stretched at H − c and A2 at c.
double MuFibre(const MaterialiCalcolo& m, double b, double H, double c, double A1, double A2) {
    const testing::LeggiMateriali leggi{m.Fcd, m.Fyd, m.EAcciaio, m.EpsC2};
    auto stato = [&](double x) {
        const double d = H - c;
        double ec = m.EpsCu, es = m.EpsCu * (d - x) / x;
        if (es > m.EpsUd) {
            es = m.EpsUd;
            ec = m.EpsUd * x / (d - x);
        }
        return testing::somma_fibre(H, [&](double y1, double y2) { return b * (y2 - y1); }, {{A1, H - c}, {A2, c}}, ec,
                                    ec - (ec + es) * H / d, leggi, 4000);
    };
    double lo = 0.001, hi = H - c - 0.001;
    for (int i = 0; i < 60; ++i) ((stato((lo + hi) / 2).N > 0) ? hi : lo) = (lo + hi) / 2;
    return stato((lo + hi) / 2).M / 100;
}

// The stresses of a cracked rectangle b, depth d, tensioned A, compressed A2 at c.
struct Tensioni {
    double x, sc, ss;
};
Tensioni Fessurata(double M, double b, double d, double c, double A, double A2, double n) {
    const double p = n * (A + A2), q = n * (A * d + A2 * c);
    const double x = (-p + std::sqrt(p * p + 2 * b * q)) / b;
    const double I = b * x * x * x / 3 + n * A2 * (x - c) * (x - c) + n * A * (d - x) * (d - x);
    return {x, 100 * M * x / I, n * 100 * M * (d - x) / I};
}

TEST(AnalisiSbalzoAng, FattoriPerMetodoEFavorevoli) {
    struct Caso {
        int metodo, favg, favq;
        double g1, g2, q;
    };
    for (const Caso& c : {Caso{0, 0, 1, 350, 150, 400}, Caso{0, 1, 1, 350, 150, 400}, Caso{1, 0, 0, 455, 225, 600},
                          Caso{1, 0, 1, 455, 225, 0}, Caso{1, 1, 0, 350, 120, 600}}) {
        DatiSbalzoAng d = Angolo(c.metodo);
        d.FavorevoleG1 = c.favg;
        d.FavorevoleG2 = 0;  // the G2 box does not enter: G1's governs both
        d.FavorevoleQ = c.favq;
        const RisultatiSbalzoAng r = AnalisiSbalzoAng(d, prova::Materiali(d), Opzioni());
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        EXPECT_DOUBLE_EQ(r.CaricoG1Calcolo, c.g1);
        EXPECT_DOUBLE_EQ(r.CaricoG2Calcolo, c.g2);
        EXPECT_DOUBLE_EQ(r.CaricoQCalcolo, c.q);
        EXPECT_DOUBLE_EQ(r.CaricoTotaleCalcolo, c.g1 + c.g2 + c.q);
        // The characteristic loads stay as typed; the ratios scale qd back to them.
        EXPECT_DOUBLE_EQ(r.CaricoQ, 400);
        EXPECT_NEAR(r.Rapporti.Rara * r.CaricoTotaleCalcolo, 900, 1e-9);
        EXPECT_NEAR(r.Rapporti.QuasiPermanente * r.CaricoTotaleCalcolo, 500 + 0.3 * 400, 1e-9);
    }
}

TEST(AnalisiSbalzoAng, PassoDellaMensolaPerStatica) {
    const DatiSbalzoAng d = Angolo(0);
    const SbalzoAngCalcolo k = CalcoloSbalzoAngDa(d, prova::Materiali(d), Opzioni());
    for (double W : {30.0, 50.0, 120.0}) {
        const PassoMensolaSbalzoAng p = PassoMensolaSbalzoAngDa(k, W);
        const double S = W + 150 - 15;
        EXPECT_DOUBLE_EQ(p.S, S);
        // The corner square S² less the column square W² at the far corner: the centroid's
        // distance from either free edge by the first moments.
        const double Sx = S * S * S / 2 - W * W * (S - W / 2);
        EXPECT_NEAR(p.r, Sx / (S * S - W * W), 1e-9);
        EXPECT_NEAR(p.A, (S * S - W * W) / 1e4, 1e-12);
        EXPECT_NEAR(p.P, p.A * 900, 1e-9);
        EXPECT_NEAR(p.M, p.P * p.e, 1e-9);
        // The lever arm: from the centroid (r, r) along the diagonal to a quarter of the beam's
        // width past the edge beam's inner face corner.
        EXPECT_NEAR(p.e * 100, r2 * (150 - p.r) - r2 * 30 / 4, 1e-9);
        EXPECT_NEAR(p.B, 2 * r2 * W - 30 / r2, 1e-12);
        // The cracked rectangle of width B with the required steel.
        const double dd = 17.5;
        EXPECT_NEAR(p.AsNec, 100 * p.M / (2600 * 0.9 * dd), 1e-9);
        EXPECT_NEAR(p.B * p.x * p.x / 2, 15 * p.AsNec * (dd - p.x), 1e-9 * p.B * p.x * p.x);
        EXPECT_NEAR(p.SigmaC, 2 * 100 * p.M / (p.B * p.x * (dd - p.x / 3)), 1e-9);
    }
}

// The working side the test finds: from Bp by 10 cm until σc ≤ σca and, by limit states, until
// the section without stirrups has once carried 2P.
double LatoAtteso(const DatiSbalzoAng& d, const MaterialiCalcolo& m, double qd) {
    const bool sl = d.MetodoCalcolo == 1;
    const double sc = sl ? m.Fcd : d.SigmaCAmm, ss = sl ? m.Fyd : d.SigmaFeAmm, c = d.Copriferro;
    const double h = d.AltezzaSbalzo, dd = h - c, L = d.LuceSbalzo, b = d.BaseTraveBordo, n = d.CoeffOmog;
    bool taglio = !sl;
    for (double W = d.BasePilastro;; W += 10) {
        const double S = W + L - b / 2, u = L - b / 2, A = (S * S - W * W) / 1e4;
        const double rr = (S * S * S / 2 - W * W * (S - W / 2)) / (S * S - W * W);
        const double P = A * qd, M = P * (r2 * (L - rr) - r2 * b / 4) / 100, B = 2 * r2 * W - d.BasePilastro / r2;
        (void)u;
        const double As = 100 * M / (ss * 0.9 * dd);
        const double nA = n * As, x = (-nA + std::sqrt(nA * nA + 2 * nA * B * dd)) / B;
        const double sigma = 2 * 100 * M / (B * x * (dd - x / 3));
        if (!taglio) taglio = VRdCls(m, B, dd, 9 * Area(Diametro(9, As))) >= 2 * P;
        if (taglio && sigma <= sc) return W;
    }
}

TEST(AnalisiSbalzoAng, AllargamentoDelPilastroDiCalcolo) {
    struct Caso {
        int metodo;
        double h, L, Q;
        bool allarga;
    };
    // The default corner needs no widening by either method; thinner or more loaded ones widen
    // by T.A. for σc, and by S.L. further, for the shear without stirrups (W 140 against 70).
    for (const Caso& c : {Caso{0, 20, 150, 400, false}, Caso{1, 20, 150, 400, false}, Caso{0, 14, 150, 400, true},
                          Caso{0, 14, 150, 800, true}, Caso{1, 14, 150, 800, true}, Caso{1, 16, 200, 800, true}}) {
        DatiSbalzoAng d = Angolo(c.metodo);
        Imposta(d, kSaAltezzaSbalzo, c.h);
        Imposta(d, kSaLuceSbalzo, c.L);
        Imposta(d, kSaCaricoAccidentale, c.Q);
        const MaterialiCalcolo m = prova::Materiali(d);
        const RisultatiSbalzoAng r = AnalisiSbalzoAng(d, m, Opzioni());
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        EXPECT_DOUBLE_EQ(r.LatoPilastroCalcolo, LatoAtteso(d, m, r.CaricoTotaleCalcolo)) << c.metodo << " " << c.h;
        EXPECT_EQ(r.LatoPilastroCalcolo > 30, c.allarga) << c.metodo << " " << c.h;
        EXPECT_LE(r.TensioneClsSbalzo, r.SigmaCCalcolo);
    }
}

TEST(AnalisiSbalzoAng, TraveDiContrappesoLarghezzaEFerri) {
    for (int metodo : {0, 1})
        for (double L : {120.0, 150.0, 220.0}) {
            DatiSbalzoAng d = Angolo(metodo);
            Imposta(d, kSaLuceSbalzo, L);
            const MaterialiCalcolo m = prova::Materiali(d);
            const RisultatiSbalzoAng r = AnalisiSbalzoAng(d, m, Opzioni());
            ASSERT_TRUE(r.Riuscito) << r.Messaggio;
            const double sc = r.SigmaCCalcolo, ss = r.SigmaFeCalcolo, dd = 21.5;
            EXPECT_EQ(r.LunghezzaTraveContrappeso, static_cast<int>(std::nearbyint(r2 * 30 + 200 * r.BraccioCarico)));
            // Mc = Lc P / 400: the beam on its two ends under the push P at mid-length.
            const double Mc = r.LunghezzaTraveContrappeso * r.CaricoRisultante / 400;
            EXPECT_NEAR(r.MomentoTraveContrappeso, Mc, 1e-9);
            // The balanced section at σc and σs/n: M = ½ σc ξ (1 − ξ/3) b d².
            const double xi = sc / (sc + ss / 15);
            const double b = 100 * Mc / (0.5 * sc * xi * (1 - xi / 3) * dd * dd);
            const double bc = r.BaseTraveContrappeso;
            EXPECT_EQ(std::fmod(bc, 5.0), 0);
            EXPECT_GE(bc, std::ceil(b - 1e-9));
            EXPECT_LT(bc - std::ceil(b - 1e-9), 5);
            // Top bars: at least 2, enough area, as many as fit at 3 cm clear; bottom half, at least 2.
            const int fi = r.DiametroFerriTrave;
            EXPECT_GE(r.NumFerriSupTrave, 2);
            EXPECT_GE(r.AreaFerroSupTrave + 1e-9, 100 * Mc / (ss * 0.9 * dd));
            EXPECT_EQ(r.NumFerriInfTrave, std::max(r.NumFerriSupTrave / 2, 2));
            EXPECT_NEAR(r.AreaFerroSupTrave, r.NumFerriSupTrave * Area(fi), 1e-5);
            EXPECT_NEAR(r.AreaFerroInfTrave, r.NumFerriInfTrave * Area(fi), 1e-5);
            EXPECT_EQ(r.FerriSupTrave, std::to_string(r.NumFerriSupTrave) + "ø" + std::to_string(fi));
        }
}

// Fault 1's corner: by limit states P 3369.6 kg, 4.45 cm²/m of stirrups, ø8/14; the stirrups'
// term is their two legs at 14 cm, not the area per metre.
TEST(AnalisiSbalzoAng, TaglioDellaTraveConLeStaffeDisposte) {
    const DatiSbalzoAng d = Angolo(1);
    const MaterialiCalcolo m = prova::Materiali(d);
    const RisultatiSbalzoAng r = AnalisiSbalzoAng(d, m, Opzioni());
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    EXPECT_DOUBLE_EQ(r.LatoPilastroCalcolo, 30);
    EXPECT_NEAR(r.CaricoRisultante, 3369.6, 1e-9);
    EXPECT_NEAR(r.AreaStaffeNec, 4.45, 0.005);
    EXPECT_EQ(r.StaffeTrave, "ø8/14 cm");
    EXPECT_NEAR(r.VRsdTrave, 0.9 * 21.5 * (2 * Area(8) / 14) * m.Fyd, 0.5);
    EXPECT_NEAR(r.VRsdTrave, 5437, 1);
    EXPECT_NEAR(r.VRdTrave, VRdCls(m, r.BaseTraveContrappeso, 21.5, r.AreaFerroSupTrave), 1e-6 * r.VRdTrave);
}

// Every result of a run by both methods with favourable loads, against a transcription of the
// design written here.
void ConfrontaTrascrizione(const DatiSbalzoAng& d) {
    const MaterialiCalcolo m = prova::Materiali(d);
    const OpzioniSbalzoAng o = Opzioni();
    const RisultatiSbalzoAng r = AnalisiSbalzoAng(d, m, o);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const bool sl = d.MetodoCalcolo == 1;
    const double gG1 = sl ? (d.FavorevoleG1 ? 1.0 : 1.3) : 1, gG2 = sl ? (d.FavorevoleG1 ? 0.8 : 1.5) : 1;
    const double gQ = sl ? (d.FavorevoleQ ? 0 : 1.5) : 1;
    const double qd = gG1 * 350 + gG2 * 150 + gQ * 400;
    EXPECT_DOUBLE_EQ(r.CaricoTotaleCalcolo, qd);
    const double sc = sl ? m.Fcd : 97.5, ss = sl ? m.Fyd : 2600, c = 2.5, h = 20, hs = 24, n = 15;
    EXPECT_DOUBLE_EQ(r.SigmaCCalcolo, sc);
    EXPECT_DOUBLE_EQ(r.SigmaFeCalcolo, ss);
    EXPECT_NEAR(r.Rapporti.Frequente, (500 + 0.5 * 400) / qd, 1e-12);
    // The diagonal cantilever.
    const double W = LatoAtteso(d, m, qd);
    EXPECT_DOUBLE_EQ(r.LatoPilastroCalcolo, W);
    const double S = W + 135, A = (S * S - W * W) / 1e4;
    const double rr = (S * S * S / 2 - W * W * (S - W / 2)) / (S * S - W * W);
    const double e = (r2 * (150 - rr) - r2 * 7.5) / 100, P = A * qd, M = P * e, B = 2 * r2 * W - 30 / r2;
    EXPECT_NEAR(r.LatoSbalzoAngolo, S, 1e-9);
    EXPECT_NEAR(r.CaricoRisultante, P, 1e-9);
    EXPECT_NEAR(r.MomentoSbalzo, M, 1e-9);
    EXPECT_NEAR(r.LarghezzaSezioneSbalzo, B, 1e-9);
    const double AsNec = 100 * M / (ss * 0.9 * (h - c));
    EXPECT_NEAR(r.AreaFerroSbalzoNec, AsNec, 1e-9);
    const int fi = Diametro(9, AsNec);
    EXPECT_EQ(r.FerriSbalzo, "9ø" + std::to_string(fi));
    const double As = 9 * Area(fi);
    if (sl) {
        EXPECT_NEAR(r.MomentoUltimoSbalzo, MuFibre(m, B, h, c, As, As), 0.005 * r.MomentoUltimoSbalzo);
        EXPECT_NEAR(r.VRdSbalzo, VRdCls(m, B, h - c, As), 1e-6 * r.VRdSbalzo);
    } else {
        const Tensioni t = Fessurata(M, B, h - c, c, As, As, n);
        EXPECT_NEAR(r.SigmaCSbalzo, t.sc, 1e-6 * t.sc);
        EXPECT_NEAR(r.SigmaFeSbalzo, t.ss, 1e-6 * t.ss);
    }
    // The counterweight beam.
    const int Lc = static_cast<int>(std::nearbyint(r2 * 30 + 200 * e));
    const double Mc = Lc * P / 400, dc = hs - c;
    EXPECT_EQ(r.LunghezzaTraveContrappeso, Lc);
    const double xi = sc / (sc + ss / n);
    const double bc = 5 * std::ceil(std::ceil(100 * Mc / (0.5 * sc * xi * (1 - xi / 3) * dc * dc)) / 5);
    EXPECT_DOUBLE_EQ(r.BaseTraveContrappeso, bc);
    const double Asc = 100 * Mc / (ss * 0.9 * dc);
    int nt = 0, fc = 12;
    for (;; fc += 2) {
        const int kmax = static_cast<int>(std::nearbyint(bc / (3 + fc / 10.0)));
        nt = 2;
        while (nt < kmax && nt * Area(fc) < Asc) ++nt;
        if (nt * Area(fc) >= Asc) break;
    }
    EXPECT_EQ(r.FerriSupTrave, std::to_string(nt) + "ø" + std::to_string(fc));
    const int ni = std::max(nt / 2, 2);
    const double Asup = nt * Area(fc), Ainf = ni * Area(fc);
    // Stirrups: 100 P / (σs 0.9 d) per metre, two legs of ø8, the caps 0.8 d, 30, 1.2 Φc.
    const double Asw = 100 * P / (ss * 0.9 * dc);
    double s = 100 / (Asw / (2 * Area(8)));
    s = std::min({s, std::nearbyint(0.8 * dc), 30.0, std::nearbyint(1.2 * fc)});
    ASSERT_GE(s, 10);
    EXPECT_EQ(r.StaffeTrave, "ø8/" + std::to_string(static_cast<int>(s)) + " cm");
    if (sl) {
        EXPECT_NEAR(r.MomentoUltimoTrave, MuFibre(m, bc, hs, c, Asup, Ainf), 0.005 * r.MomentoUltimoTrave);
        EXPECT_NEAR(r.VRsdTrave, 0.9 * dc * (2 * Area(8) / std::trunc(s)) * m.Fyd, 0.5);
        const Tensioni rara = Fessurata(Mc * 900 / qd, bc, dc, c, Asup, Ainf, n);
        EXPECT_NEAR(r.SigCRaraTrave, rara.sc, 1e-6 * rara.sc);
        EXPECT_NEAR(r.SigSRaraTrave, rara.ss, 1e-6 * rara.ss);
    } else {
        const Tensioni t = Fessurata(Mc, bc, dc, c, Asup, Ainf, n);
        EXPECT_NEAR(r.SigmaCTrave, t.sc, 1e-6 * t.sc);
        EXPECT_NEAR(r.SigmaFeTrave, t.ss, 1e-6 * t.ss);
    }
    // The fan: starts spread over the top edge, aims 4 cm apart along the beam's axis past
    // (T, T); the lengths are the distances between them.
    const double T = 150 + (Lc + bc - c) / (2 * r2), E = 16, ee = E / r2;
    const double w = 150 - c - 15 - 20 - 40, t = w * (T + ee - S) / (T - ee - c - w);
    EXPECT_NEAR(r.EstensioneVentaglio, S - t - c, 1e-9);
    const double q = (S - t - c) / 4;
    for (int k = 1; k <= 4; ++k) {
        const int j = 5 - k;
        const double u0 = c + j * q, ua = T + j * 4 / r2, va = T - j * 4 / r2;
        EXPECT_NEAR(r.LunghezzeFerriSbalzo[static_cast<std::size_t>(k)], std::hypot(ua - u0, va - c), 1e-9) << k;
        // The bearing of bar k and its mirror on the left edge: 270 − a.
        EXPECT_NEAR(r.AngoliFerriSbalzo[static_cast<std::size_t>(10 - k)], 270 - r.AngoliFerriSbalzo[static_cast<std::size_t>(k)], 1e-9);
    }
    EXPECT_NEAR(r.LunghezzeFerriSbalzo[5], r2 * (150 - c) + (Lc + bc - c) / 2, 1e-9);
    EXPECT_NEAR(r.AngoliFerriSbalzo[5], 135, 1e-12);
    EXPECT_NEAR(r.XFineFerroCentrale, c + (r.LunghezzeFerriSbalzo[5] - 1) / r2, 1e-9);
    EXPECT_EQ(r.LunghezzeFerriSbalzoRif, r.LunghezzeFerriSbalzo);
    // The distribution bars: a fifth of a joist strip's steel per metre.
    const double Asj = 100 * (qd * 1.5 * 1.5 / 2 * 0.5) / (ss * 0.9 * (h - c));
    double sr = std::nearbyint(100 * Area(8) / (0.2 * Asj * 2));
    sr = std::min(sr - std::fmod(sr, 5.0), 30.0);
    ASSERT_GE(sr, 15);
    EXPECT_EQ(r.PassoRipartizione, static_cast<int>(sr));
    EXPECT_EQ(r.FerriRipartizione, "ø8/" + std::to_string(r.PassoRipartizione) + " cm");
    EXPECT_DOUBLE_EQ(r.AltezzaInternaSbalzo, 15);
    EXPECT_DOUBLE_EQ(r.AltezzaInternaTrave, 19);
}

TEST(AnalisiSbalzoAng, TrascrizioneIndipendente) {
    for (int metodo : {0, 1})
        for (int favg : {0, 1})
            for (int favq : {0, 1}) {
                SCOPED_TRACE(::testing::Message() << "metodo " << metodo << " G " << favg << " Q " << favq);
                DatiSbalzoAng d = Angolo(metodo);
                d.FavorevoleG1 = favg;
                d.FavorevoleQ = favq;
                ConfrontaTrascrizione(d);
            }
}

TEST(AnalisiSbalzoAng, DatiRifiutatiPrimaDelCalcolo) {
    struct Caso {
        int casella;
        double valore;
        const char* messaggio;
    };
    for (const Caso& c : {Caso{kSaAltezzaSbalzo, 5, "L'altezza dello sbalzo deve superare il doppio del copriferro."},
                          Caso{kSaAltezzaSbalzo, 2.5, "L'altezza dello sbalzo deve superare il doppio del copriferro."},
                          Caso{kSaAltezzaSolaio, 4, "L'altezza del solaio deve superare il doppio del copriferro."},
                          Caso{kSaLuceSbalzo, 0, "La luce dello sbalzo deve essere maggiore di zero."},
                          Caso{kSaBaseTraveBordo, 0, "La base della trave di bordo deve essere maggiore di zero."},
                          Caso{kSaBasePilastro, 0, "La base del pilastro deve essere maggiore di zero."},
                          Caso{kSaInterasseTravetti, 0, "L'interasse dei travetti deve essere maggiore di zero."},
                          Caso{kSaSpessoreNervatura, 0, "Lo spessore della nervatura deve essere maggiore di zero."},
                          Caso{kSaSpessoreNervatura, 50,
                               "Lo spessore della nervatura deve essere minore dell'interasse dei travetti."},
                          Caso{kSaBaseTraveBordo, 301,
                               "La base della trave di bordo non può superare il doppio della luce dello sbalzo."}}) {
        DatiSbalzoAng d = Angolo(1);
        Imposta(d, c.casella, c.valore);
        const RisultatiSbalzoAng r = AnalisiSbalzoAng(d, prova::Materiali(d), Opzioni());
        EXPECT_FALSE(r.Riuscito);
        EXPECT_EQ(r.Messaggio, c.messaggio);
        // No number of a run that did not happen.
        EXPECT_EQ(r.CaricoRisultante, 0);
        EXPECT_TRUE(r.FerriSupTrave.empty());
        const auto v = VerificaDatiSbalzoAng(d);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->casella, c.casella);
        EXPECT_EQ(v->scheda, SchedaCasellaSbalzoAng(c.casella));
    }
    EXPECT_FALSE(VerificaDatiSbalzoAng(Angolo(0)));
    DatiSbalzoAng vuota = Angolo(0);
    vuota.TestoDati[kSaCopriferro] = "";
    EXPECT_EQ(AnalisiSbalzoAng(vuota, prova::Materiali(vuota), Opzioni()).Messaggio, "Campo dati vuoto non ammesso!");
}

TEST(AnalisiSbalzoAng, CalcoliCheNonSiPossonoFare) {
    // No load at all: no ratios to take from the previous run, a failed run.
    DatiSbalzoAng zero = Angolo(1);
    for (int i : {kSaCaricoPermStrutturale, kSaCaricoAccidentale, kSaCaricoPermNonStrutturale}) Imposta(zero, i, 0);
    const RisultatiSbalzoAng z = AnalisiSbalzoAng(zero, prova::Materiali(zero), Opzioni());
    EXPECT_FALSE(z.Riuscito);
    EXPECT_EQ(z.Messaggio, "Non è stato individuato alcun carico utile.");
    // Only Q, favourable by limit states: nothing left either.
    DatiSbalzoAng solo_q = zero;
    Imposta(solo_q, kSaCaricoAccidentale, 400);
    solo_q.FavorevoleQ = 1;
    EXPECT_EQ(AnalisiSbalzoAng(solo_q, prova::Materiali(solo_q), Opzioni()).Messaggio, z.Messaggio);
    // A load of 10⁶ kg/m²: the widening is bounded and the run fails at once.
    for (int metodo : {0, 1}) {
        DatiSbalzoAng d = Angolo(metodo);
        Imposta(d, kSaCaricoAccidentale, 1e6);
        const auto t0 = std::chrono::steady_clock::now();
        const RisultatiSbalzoAng r = AnalisiSbalzoAng(d, prova::Materiali(d), Opzioni());
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));
        EXPECT_FALSE(r.Riuscito);
        EXPECT_TRUE(r.Messaggio == kSezioneSbalzoInsufficiente ||
                    r.Messaggio.starts_with("Nessun diametro disponibile soddisfa la verifica."))
            << r.Messaggio;
    }
    // Widened until the load's centroid passes the support: no lever arm left.
    DatiSbalzoAng lungo = Angolo(1);
    Imposta(lungo, kSaAltezzaSbalzo, 12);
    Imposta(lungo, kSaLuceSbalzo, 150);
    Imposta(lungo, kSaCaricoAccidentale, 800);
    EXPECT_EQ(AnalisiSbalzoAng(lungo, prova::Materiali(lungo), Opzioni()).Messaggio, kSezioneSbalzoInsufficiente);
    // The diameters run out: a least main diameter past the largest.
    DatiSbalzoAng d = Angolo(0);
    OpzioniSbalzoAng o = Opzioni();
    o.FiMinPrinc = 32;
    const RisultatiSbalzoAng r = AnalisiSbalzoAng(d, prova::Materiali(d), o);
    EXPECT_FALSE(r.Riuscito);
    EXPECT_EQ(r.Messaggio, "Nessun diametro disponibile soddisfa la verifica. (ferri dello sbalzo d'angolo)");
    o = Opzioni();
    o.FiMinStaf = 32;
    EXPECT_EQ(AnalisiSbalzoAng(d, prova::Materiali(d), o).Messaggio,
              "Nessun diametro disponibile soddisfa la verifica. (staffe della trave di contrappeso)");
    o = Opzioni();
    o.FiMinRipart = 32;
    EXPECT_EQ(AnalisiSbalzoAng(d, prova::Materiali(d), o).Messaggio,
              "Nessun diametro disponibile soddisfa la verifica. (ripartitori della soletta)");
}

}  // namespace
}  // namespace dunor
