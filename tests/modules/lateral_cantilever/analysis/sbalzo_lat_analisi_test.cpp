// The lateral cantilever's run against methods of the test's own: the strip's statics by a sum
// over the span, the node forces from the counterweight joist's balance of moments, the rib
// width from the balanced section, the limit-state moments by a fibre integration and the
// allowable stresses by the cracked rectangle; then every number of one run against a
// transcription by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/materials/materiali.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_analisi.h"
#include "modules/lateral_cantilever/analysis/sbalzo_lat_contrappeso.h"
#include "tests/modules/lateral_cantilever/sbalzo_lat_calcolo_prova.h"

namespace dunor {
namespace {

using testing::AreaProva;
using testing::C25B450C;
using testing::Fessurata;

DatiSbalzoLat Sbalzo(int metodo = 1, int alleggerito = 0) { return testing::SbalzoProva(metodo, alleggerito); }

RisultatiSbalzoLat Esegui(const DatiSbalzoLat& d, OpzioniSbalzoLat o = {}) { return AnalisiSbalzoLat(d, C25B450C(), o); }

// Moment and shear at the edge beam's axis of a load q [kg/m²] over a strip b [cm] wide and L
// [cm] long, as a sum over 1000 slices of the span [kg·m, kg].
struct Statica {
    double M = 0, V = 0;
};
Statica SommaSbalzo(double q, double L, double b) {
    Statica s;
    const int n = 1000;
    const double dx = L / 100 / n;
    for (int k = 0; k < n; ++k) {
        const double P = q * b / 100 * dx;
        s.V += P;
        s.M += P * (k + 0.5) * dx;
    }
    return s;
}

// Ultimate moment [kg·m] and neutral axis [cm] of a b × H rectangle in bending alone, compressed
// face at the top: As at depth H − c, As2 at depth c. Parabola-rectangle concrete over 4000
// fibres, elastic-perfectly plastic bars; the strain plane pivots on εcu at the face or on εud
// at the bars; x by bisection on N = 0.
// The concrete's shear resistance without stirrups (σcp = 0): 10 bw d max(0.18 k (100 ρ fck)^⅓
// / γc, 0.035 k^1.5 √fck), fck in MPa, k = 1 + √(20/d) ≤ 2 (d in cm), ρ of the stretched bars ≤ 0.02.
double VRdCls(const MaterialiCalcolo& m, double bw, double d, double As) {
    const double k = std::min(1 + std::sqrt(20 / d), 2.0), rho = std::min(As / (bw * d), 0.02), fck = m.Fck / 10;
    return 10 * bw * d * std::max(0.18 * k * std::cbrt(100 * rho * fck) / m.GammaC, 0.035 * std::pow(k, 1.5) * std::sqrt(fck));
}

struct Ultimo {
    double M = 0, x = 0;
};
Ultimo Fibre(const MaterialiCalcolo& m, double b, double H, double c, double As, double As2) {
    const double d = H - c;
    const auto sigma_c = [&](double e) {
        if (e <= 0) return 0.0;
        if (e >= m.EpsC2) return m.Fcd;
        const double r = e / m.EpsC2;
        return m.Fcd * (2 * r - r * r);
    };
    const auto sigma_s = [&](double e) { return std::max(-m.Fyd, std::min(m.Fyd, m.EAcciaio * e)); };
    const auto forze = [&](double x, double& N, double& M) {
        double ec = m.EpsCu;
        if (ec * (d - x) / x > m.EpsUd) ec = m.EpsUd * x / (d - x);
        const auto eps = [&](double y) { return ec * (x - y) / x; };
        N = M = 0;
        const int n = 4000;
        for (int k = 0; k < n; ++k) {
            const double y = (k + 0.5) * H / n, f = sigma_c(eps(y)) * b * H / n;
            N += f;
            M += f * (d - y);
        }
        const double f2 = sigma_s(eps(c)) * As2, f1 = sigma_s(eps(d)) * As;
        N += f2 + f1;
        M += f2 * (d - c);
    };
    double lo = 0.01, hi = d - 0.01;
    for (int k = 0; k < 100; ++k) {
        const double x = (lo + hi) / 2;
        double N, M;
        forze(x, N, M);
        (N > 0 ? hi : lo) = x;
    }
    Ultimo u;
    double N;
    u.x = (lo + hi) / 2;
    forze(u.x, N, u.M);
    u.M /= 100;
    return u;
}

// The factors of each method and of the "Favorevole" boxes, the design loads and the ratios of
// the characteristic combinations; a zero load fails with its message and gives nothing else.
TEST(AnalisiSbalzoLat, CarichiEFattori) {
    struct Caso {
        int metodo, fav_g, fav_q;
        double qd;
    };
    for (const Caso& c : std::vector<Caso>{{0, 0, 0, 1000}, {0, 1, 1, 1000}, {1, 0, 0, 1410},
                                           {1, 1, 0, 450 + 0.8 * 150 + 600}, {1, 0, 1, 585 + 225}}) {
        DatiSbalzoLat d = Sbalzo(c.metodo);
        d.FavorevoleG1 = c.fav_g;
        d.FavorevoleQ = c.fav_q;
        const RisultatiSbalzoLat r = Esegui(d);
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        EXPECT_NEAR(r.CaricoTotaleCalcolo, c.qd, 1e-9) << c.metodo << c.fav_g << c.fav_q;
        EXPECT_NEAR(r.CoeffRara * c.qd, 1000, 1e-9);
        EXPECT_NEAR(r.CoeffFrequente * c.qd, 600 + 0.5 * 400, 1e-9);
        EXPECT_NEAR(r.CoeffQP * c.qd, 600 + 0.3 * 400, 1e-9);
    }
    for (int metodo : {0, 1}) {
        DatiSbalzoLat d = Sbalzo(metodo);
        d.CaricoG1 = d.CaricoG2 = d.CaricoQ = 0;
        const RisultatiSbalzoLat r = Esegui(d);
        EXPECT_FALSE(r.Riuscito);
        EXPECT_EQ(r.Messaggio, "Non è stato individuato alcun carico utile.");
        EXPECT_EQ(r.MomentoTravetto, 0);
        EXPECT_TRUE(r.FerriSbalzo.empty());
    }
}

// The strip's moment and shear by statics, its three bars the least that give As,j; the
// counterweight joists balance the strip's moment per metre (not the moment at the solid band's
// start), their rib width per metre is the balanced section's, their spacing a multiple of a
// block up to eight, and the node forces balance the moment on that spacing.
TEST(AnalisiSbalzoLat, TravettoEContrappeso) {
    const MaterialiCalcolo m = C25B450C();
    struct Caso {
        int metodo;
        double L, F, Q, hs;
    };
    for (const Caso& c : std::vector<Caso>{{1, 150, 25, 400, 24}, {1, 200, 40, 400, 24}, {1, 250, 25, 600, 24},
                                           {1, 300, 25, 400, 30}, {0, 150, 25, 400, 24}, {1, 80, 25, 200, 30},
                                           {0, 120, 25, 400, 24}}) {
        DatiSbalzoLat d = Sbalzo(c.metodo);
        d.LuceSbalzo = c.L, d.FasciaPiena = c.F, d.CaricoQ = c.Q, d.AltezzaSolaio = c.hs;
        const RisultatiSbalzoLat r = Esegui(d);
        const std::string caso = std::to_string(c.metodo) + " L " + std::to_string(c.L);
        ASSERT_TRUE(r.Riuscito) << caso << ": " << r.Messaggio;
        const double qd = r.CaricoTotaleCalcolo;
        const double sca = c.metodo == 1 ? m.Fcd : 97.5, ssa = c.metodo == 1 ? m.Fyd : 2600;

        const Statica s = SommaSbalzo(qd, c.L, 50);
        EXPECT_NEAR(r.MomentoTravetto, s.M, 1e-6 * s.M) << caso;
        EXPECT_NEAR(r.TaglioTravetto, s.V, 1e-9 * s.V) << caso;
        const double Asj = 100 * s.M / (ssa * 0.9 * 17.5);
        EXPECT_GE(3 * AreaProva(r.DiametroFerriSbalzo), Asj) << caso;
        if (r.DiametroFerriSbalzo > 12) {
            EXPECT_LT(3 * AreaProva(r.DiametroFerriSbalzo - 2), Asj) << caso;
        }
        EXPECT_EQ(r.FerriSbalzo, "3ø" + std::to_string(r.DiametroFerriSbalzo));

        const Statica metro = SommaSbalzo(qd, c.L, 100);
        EXPECT_NEAR(r.MomentoContrappeso, metro.M, 1e-6 * metro.M) << caso;
        // Balanced section: σc = σca and σs = σsa at once, x = ξ d, M = σca b x (d − x/3) / 2.
        const double dc = c.hs - 2.5, xi = sca / (sca + ssa / 15);
        const double b_bil = 2 * 100 * metro.M / (sca * xi * dc * dc * (1 - xi / 3));
        EXPECT_GE(r.LarghezzaNervatureNec, b_bil - 1e-9) << caso;
        EXPECT_LT(r.LarghezzaNervatureNec, b_bil + 1) << caso;
        const int w = r.InterasseContrappeso;
        EXPECT_EQ(w % 25, 0) << caso;
        EXPECT_GE(w, 25);
        EXPECT_LE(w, 200);
        // The largest such spacing whose ribs, one block each, give the width per metre
        // (to CInt's rounding of 100 Lateriz / v).
        EXPECT_LE(w, std::round(2500 / r.LarghezzaNervatureNec) + 1e-9) << caso;
        if (w < 200) {
            EXPECT_GT(w + 25, std::round(2500 / r.LarghezzaNervatureNec)) << caso;
        }

        // One joist balances the cantilever on its spacing: three equal forces at i, 2i, 3i.
        const double Mw = SommaSbalzo(qd, c.L, w).M;
        EXPECT_NEAR(r.MomentoTraveContrappeso, Mw, 1e-6 * Mw) << caso;
        EXPECT_NEAR(r.ForzaNodi * (50 + 100 + 150) / 100, Mw, 1e-6 * Mw) << caso;
        EXPECT_NEAR(r.TaglioTraveContrappeso, 3 * r.ForzaNodi, 1e-9);
        // The edge beam per metre: the cantilever, then per joist (100/w a metre) the concrete
        // in place of the blocks (F + 3i long, hs − s high, a block wide, at 2500 − 600 kg/m³
        // with the G1 factor) and the three node forces.
        const double g1 = c.metodo == 1 ? 1.3 : 1;
        const double Wc = (c.F + 150) * (c.hs - 4) * 25 / 1e6 * (2500 - 600) * g1;
        EXPECT_NEAR(r.SovraccaricoTraveBordo, qd * c.L / 100 + (Wc + 3 * r.ForzaNodi) * 100 / w, 1e-6) << caso;
        EXPECT_DOUBLE_EQ(r.LunghezzaTraveContrappeso, c.F + 150);
        EXPECT_DOUBLE_EQ(r.BaseTraveContrappeso, 25);

        // Both layers of a joist meet their areas with 2 or 3 bars of the least diameter.
        const double Am = 100 * Mw / (ssa * 0.9 * dc), At = r.ForzaNodi / (2 * ssa);
        EXPECT_NEAR(r.AreaFerroSupTraveNec, Am + At / 2, 1e-9);
        EXPECT_NEAR(r.AreaFerroInfTraveNec, Am / 2 + At / 2, 1e-9);
        for (auto [n, fi, nec, testo] : {std::tuple{r.NumFerriSupTrave, r.DiametroFerriTrave, r.AreaFerroSupTraveNec,
                                                    r.FerriSupTrave},
                                         std::tuple{r.NumFerriInfTrave, r.DiametroFerriInfTrave,
                                                    r.AreaFerroInfTraveNec, r.FerriInfTrave}}) {
            EXPECT_TRUE(n == 2 || n == 3) << caso;
            EXPECT_GE(n * AreaProva(fi), nec - 1e-6) << caso;
            if (fi > 12) {
                EXPECT_GT(nec, 3 * AreaProva(fi - 2)) << caso;
            }
            EXPECT_EQ(testo, std::to_string(n) + "ø" + std::to_string(fi));
        }
        // Stirrups for 3 Fn, never below the minimum of the joist's width.
        const double minimo = 0.1 * 25 * (1 + 0.15 * dc / 25);
        EXPECT_GE(r.AreaStaffeNec, minimo - 1e-12) << caso;
        EXPECT_GE(r.AreaStaffeNec, 100 * 3 * r.ForzaNodi / (ssa * 0.9 * dc) - 1e-12) << caso;
        EXPECT_LE(r.PassoStaffe, std::min(30.0, std::round(1.2 * r.DiametroFerriTrave)));
        EXPECT_GE(r.PassoStaffe, 5);
        // Distribution bars: a multiple of 5 between 15 and 30.
        EXPECT_EQ(r.PassoRipartizione % 5, 0);
        EXPECT_GE(r.PassoRipartizione, 15);
        EXPECT_LE(r.PassoRipartizione, 30);
    }
}

// The strip's and the joist's checks: the limit-state moments against a fibre integration of the
// compressed rib (a lightened strip has no compressed flange) or of the solid strip, and the
// allowable stresses against the cracked rectangle.
TEST(AnalisiSbalzoLat, VerificheSezioni) {
    const MaterialiCalcolo m = C25B450C();
    // Ribs 10 at 50, h 20: 3ø12 top, 1ø12 bottom; the rib gives about 1935 kg·m, x 7.84.
    const RisultatiSbalzoLat leggero = Esegui(Sbalzo(1, 1));
    ASSERT_TRUE(leggero.Riuscito) << leggero.Messaggio;
    ASSERT_EQ(leggero.FerriSbalzo, "3ø12");
    const Ultimo u = Fibre(m, 10, 20, 2.5, 3 * AreaProva(12), AreaProva(12));
    EXPECT_NEAR(-leggero.MomentoUltimoSbalzo, u.M, 0.01 * u.M);
    EXPECT_NEAR(leggero.AsseNeutroSbalzo, u.x, 0.02 * u.x);
    EXPECT_NEAR(u.M, 1935, 25);
    EXPECT_GT(leggero.AsseNeutroSbalzo, 4);  // below the topping: the flange would not be there anyway

    const RisultatiSbalzoLat pieno = Esegui(Sbalzo(1, 0));
    const Ultimo up = Fibre(m, 50, 20, 2.5, 3 * AreaProva(12), AreaProva(12));
    EXPECT_NEAR(-pieno.MomentoUltimoSbalzo, up.M, 0.01 * up.M);
    EXPECT_GT(pieno.VRdSbalzo, 0);

    // The joist: 25 wide, hs 24, its bars as designed.
    const RisultatiSbalzoLat& r = pieno;
    const Ultimo uj = Fibre(m, 25, 24, 2.5, AreaFerri(r.FerriSupTrave), AreaFerri(r.FerriInfTrave));
    EXPECT_NEAR(-r.MomentoUltimoTrave, uj.M, 0.01 * uj.M);
    EXPECT_GE(-r.MomentoUltimoTrave, r.MomentoTraveContrappeso);
    EXPECT_GT(r.VRsdTrave, 0);  // the designed stirrups enter the shear check
    // The joist hogs: the concrete's shear resistance counts the top bars, the stretched ones.
    ASSERT_GT(AreaFerri(r.FerriSupTrave), AreaFerri(r.FerriInfTrave));
    EXPECT_NEAR(r.VRdTrave, VRdCls(m, 25, 24 - 2.5, AreaFerri(r.FerriSupTrave)), 1e-6 * r.VRdTrave);
    EXPECT_GT(r.SigSRaraTrave, 0);
    EXPECT_GT(r.MomFessQPTrave, 0);

    for (int alleggerito : {0, 1}) {
        const RisultatiSbalzoLat ta = Esegui(Sbalzo(0, alleggerito));
        ASSERT_TRUE(ta.Riuscito) << ta.Messaggio;
        const double b = alleggerito ? 10 : 50;
        const auto t = Fessurata(b, 17.5, 2.5, AreaFerri(ta.FerriSbalzo), AreaFerri(ta.FerroSingoloSbalzo), 15,
                                     ta.MomentoTravetto);
        EXPECT_NEAR(ta.SigmaCSbalzo, t.sc, 1e-3 * t.sc) << alleggerito;
        EXPECT_NEAR(ta.SigmaFeSbalzo, t.ss, 1e-3 * t.ss) << alleggerito;
        const auto tj = Fessurata(25, 21.5, 2.5, AreaFerri(ta.FerriSupTrave), AreaFerri(ta.FerriInfTrave), 15,
                                      ta.MomentoTraveContrappeso);
        EXPECT_NEAR(ta.SigmaCTrave, tj.sc, 1e-3 * tj.sc);
        EXPECT_NEAR(ta.SigmaFeTrave, tj.ss, 1e-3 * tj.ss);
        EXPECT_GT(ta.TauTrave, 0);
    }
}

// Every number of one run (S.L., solid), transcribed by hand: qd = 1.3·450 + 1.5·150 + 1.5·400;
// ξ = fcd/(fcd + fyd/15), fcd = 0.85·0.83·300/1.5, fyd = 4500/1.15.
TEST(AnalisiSbalzoLat, UnaCorsaTrascritta) {
    const RisultatiSbalzoLat r = Esegui(Sbalzo(1, 0));
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    EXPECT_DOUBLE_EQ(r.CaricoTotaleCalcolo, 1410);
    EXPECT_NEAR(r.RapportoAsseNeutro, 0.351022, 1e-5);
    EXPECT_NEAR(r.CoeffK, 0.213848, 1e-5);
    EXPECT_NEAR(r.MomentoTravetto, 793.125, 1e-9);
    EXPECT_NEAR(r.TaglioTravetto, 1057.5, 1e-9);
    EXPECT_NEAR(r.AreaFerroTravettoNec, 1.286905, 1e-5);
    EXPECT_EQ(r.FerriSbalzo, "3ø12");
    EXPECT_NEAR(r.MomentoContrappeso, 1586.25, 1e-9);
    EXPECT_EQ(r.LarghezzaNervatureNec, 16);
    EXPECT_EQ(r.InterasseContrappeso, 150);
    EXPECT_NEAR(r.PesoTraveContrappeso, 216.125, 1e-9);
    EXPECT_NEAR(r.MomentoTraveContrappeso, 2379.375, 1e-9);
    EXPECT_NEAR(r.ForzaNodi, 793.125, 1e-9);
    EXPECT_NEAR(r.SovraccaricoTraveBordo, 3845.333, 1e-3);
    EXPECT_NEAR(r.AreaFerroSupTraveNec, 3.193114, 1e-5);
    EXPECT_NEAR(r.AreaFerroInfTraveNec, 1.621893, 1e-5);
    EXPECT_EQ(r.FerriSupTrave, "3ø12");
    EXPECT_EQ(r.FerriInfTrave, "2ø12");
    EXPECT_NEAR(r.AreaStaffeNec, 3.142442, 1e-5);
    // ø8: 100 / (3.142 / 1.005) = 32 cm, capped by 0.8·21.5 = 17, 30 and 12·12/10 = 14.
    EXPECT_EQ(r.StaffeTrave, "ø8/14 cm");
    EXPECT_EQ(r.PassoStaffe, 14);
    EXPECT_EQ(r.UncinoStaffe, 10);
    // ø8: CInt(100·0.503 / (0.2·1.287·2)) = 98 → 30.
    EXPECT_EQ(r.FerriRipartizione, "ø8/30 cm");
    EXPECT_DOUBLE_EQ(r.AltezzaInternaSbalzo, 15);
    EXPECT_DOUBLE_EQ(r.AltezzaInternaTrave, 19);
}

// The joists balance the strip's moment at the edge beam's axis whatever the solid band: span
// 150 with band 25 gives 1586.25 kg·m/m (16 cm of rib a metre, w 150), span 200 with band 40
// 2820 (28 cm, w 75); moments at the band's start (853.1 and 1482.3) would give w 200 and 150.
TEST(AnalisiSbalzoLat, MomentoDelContrappesoAllAsseDellaTrave) {
    struct Caso {
        double L, F, Mc, v;
        int w;
    };
    for (const Caso& c : std::vector<Caso>{{150, 25, 1586.25, 16, 150}, {200, 40, 2820, 28, 75}}) {
        DatiSbalzoLat d = Sbalzo(1);
        d.LuceSbalzo = c.L, d.FasciaPiena = c.F;
        const RisultatiSbalzoLat r = Esegui(d);
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        EXPECT_NEAR(r.MomentoContrappeso, c.Mc, 1e-9) << c.L;
        EXPECT_EQ(r.LarghezzaNervatureNec, c.v) << c.L;
        EXPECT_EQ(r.InterasseContrappeso, c.w) << c.L;
        EXPECT_DOUBLE_EQ(r.LunghezzaTraveContrappeso, c.F + 150);
    }
}

// What the run cannot do fails with its message and leaves nothing to read.
TEST(AnalisiSbalzoLat, DatiInutilizzabili) {
    struct Caso {
        const char* nome;
        DatiSbalzoLat d;
        OpzioniSbalzoLat o;
        std::string messaggio;
    };
    DatiSbalzoLat sottile = Sbalzo(1);  // needs more than a metre of rib per metre
    sottile.AltezzaSolaio = 12, sottile.LuceSbalzo = 300;
    OpzioniSbalzoLat senza_blocchi;
    senza_blocchi.Lateriz = 0;
    DatiSbalzoLat pesante = Sbalzo(1);
    pesante.CaricoQ = 200000;
    OpzioniSbalzoLat grossi;
    grossi.FiMinPrinc = 30;
    DatiSbalzoLat basso = Sbalzo(0);
    basso.AltezzaSbalzo = 5;  // twice the cover
    DatiSbalzoLat senza_tensione = Sbalzo(0);
    senza_tensione.SigmaCAmm = 0;
    // Stirrups of 2 mm under a low allowable stress with no least spacing: 18.6 cm²/m come out
    // every 0.34 cm, a spacing of 0 in whole centimetres, which no layout can lay.
    DatiSbalzoLat fitto = Sbalzo(0);
    fitto.SigmaFeAmm = 100, fitto.LuceSbalzo = 60;
    OpzioniSbalzoLat senza_minimo;
    senza_minimo.PassoMinStaf = 0, senza_minimo.FiMinStaf = 2;
    const std::vector<Caso> casi = {
        {"v > 100", sottile, {}, "Il solaio adiacente non può fare da contrappeso: occorre una zona piena."},
        {"Lateriz 0", Sbalzo(1), senza_blocchi,
         "Il solaio adiacente non può fare da contrappeso: occorre una zona piena."},
        {"diametri", pesante, grossi, "Nessun diametro disponibile soddisfa la verifica. (armatura principale dello sbalzo)"},
        {"h = 2c", basso, {}, "Il calcolo non può essere eseguito con i dati inseriti."},
        {"sigma 0", senza_tensione, {}, "Il calcolo non può essere eseguito con i dati inseriti."},
        {"passo 0", fitto, senza_minimo,
         "Nessun diametro disponibile soddisfa la verifica. (staffe del travetto di contrappeso)"},
    };
    for (const Caso& c : casi) {
        const RisultatiSbalzoLat r = AnalisiSbalzoLat(c.d, C25B450C(), c.o);
        EXPECT_FALSE(r.Riuscito) << c.nome;
        EXPECT_EQ(r.Messaggio, c.messaggio) << c.nome;
        EXPECT_EQ(r.InterasseContrappeso, 0) << c.nome;
        EXPECT_EQ(r.SovraccaricoTraveBordo, 0) << c.nome;
        EXPECT_TRUE(r.FerriSupTrave.empty()) << c.nome;
    }
}

}  // namespace
}  // namespace dunor
