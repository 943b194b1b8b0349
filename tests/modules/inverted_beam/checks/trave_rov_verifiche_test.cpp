// The checks of the inverted beam's governing sections and footing flange, each against a method
// written here: the ultimate moment by a fibre sum of the parabola-rectangle block over the real
// widths (D.M. 17/01/2018 NTC §4.1.2.3.4), the shear resistances by the code's formulas (NTC
// §4.1.2.3.5, EC2 6.2.2 and 6.2.3 with cot θ = 1), the working stresses by the closed form of the
// cracked section (D.M. 14/02/1992).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "common/materials/materiali.h"
#include "modules/inverted_beam/analysis/trave_rov_risultati.h"
#include "modules/inverted_beam/analysis/trave_rov_verifiche.h"

namespace dunor {
namespace {

double area(int n, int d) { return n * std::numbers::pi * (d / 10.0) * (d / 10.0) / 4; }

// C25/30 (Rck 300), B450C, cover 4, n = 15.
MaterialiCalcolo Materiali2530(double c = 4) {
    DatiMateriali d;
    d.Rck = 300;
    d.Fyk = 4500;
    d.TipoAcciaio = "B450C";
    d.Copriferro = c;
    d.CoeffOmog = 15;
    return CalcolaMateriali(d);
}

// The ultimate moment [kg·m] and neutral axis [cm] of a section whose compressed face is at depth
// 0, width Bc down to hc and bo below: the strain plane through εcu at the compressed face or εud
// at the tensioned bars As (depth d), As1 at c; parabola-rectangle concrete summed in thin fibres,
// elastic-perfectly plastic bars; the neutral axis by bisection of the axial equilibrium.
struct Limite {
    double Mu = 0, x = 0;
};
Limite SommaFibre(const MaterialiCalcolo& m, double Bc, double bo, double hc, double H, double As, double As1,
                  double c) {
    const double d = H - c, ecu = m.EpsCu, eud = m.EpsUd, ec2 = m.EpsC2;
    const auto sc = [&](double e) {
        if (e <= 0) return 0.0;
        return e < ec2 ? m.Fcd * (1 - (1 - e / ec2) * (1 - e / ec2)) : m.Fcd;
    };
    const auto ss = [&](double e) { return std::clamp(m.EAcciaio * e, -m.Fyd, m.Fyd); };
    const auto stato = [&](double x, double& N, double& M) {
        const double phi = x <= ecu * d / (ecu + eud) ? eud / (d - x) : ecu / x;
        const int k_max = 6000;
        N = M = 0;
        for (int k = 0; k < k_max; ++k) {
            const double y = (k + 0.5) * H / k_max, dy = H / k_max;
            const double f = sc(phi * (x - y)) * (y < hc ? Bc : bo) * dy;
            N += f;
            M += f * (d - y);
        }
        const double f1 = As1 * ss(phi * (x - c));
        N += f1 + As * ss(phi * (x - d));
        M += f1 * (d - c);
    };
    double a = 1e-6, b = H, N = 0, M = 0;
    for (int it = 0; it < 100; ++it) {
        const double x = (a + b) / 2;
        stato(x, N, M);
        (N > 0 ? b : a) = x;
    }
    stato((a + b) / 2, N, M);
    return {M / 100, (a + b) / 2};
}

SezioneVerificaRov T(double Bf, double bw, double hf, double H, double c = 4) {
    return {Bf, bw, hf, H, H - c, false};
}

TEST(VerificheRov, UltimateMomentsOverTheRealWidths) {
    const MaterialiCalcolo m = Materiali2530();
    struct Caso {
        const char* nome;
        SezioneVerificaRov s;
        double M, AsInf, AsSup;
        Limite atteso;
    };
    // The negative section compresses the flange (150 × 12) at the bottom: the T, not the web
    // rectangle (125.8 t·m); the positive one compresses the web at the top.
    const Caso casi[] = {
        {"negative T", T(150, 50, 12, 90), -1e5, area(2, 16), area(8, 26),
         SommaFibre(m, 150, 50, 12, 90, area(8, 26), area(2, 16), 4)},
        {"positive, web compressed", T(140, 40, 30, 80), 1e5, area(8, 20), area(4, 16),
         SommaFibre(m, 40, 140, 50, 80, area(8, 20), area(4, 16), 4)},
    };
    for (const Caso& k : casi) {
        const UltimoRov u = UltimoSezioneRov(k.s, m, 4, k.M, k.AsInf, k.AsSup);
        ASSERT_TRUE(u.Valido) << k.nome;
        EXPECT_NEAR(std::fabs(u.Mu), k.atteso.Mu, 0.005 * k.atteso.Mu) << k.nome;
        EXPECT_EQ(u.Mu > 0, k.M > 0) << k.nome;
        EXPECT_NEAR(u.AsseNeutro, k.atteso.x, 0.02 * k.atteso.x + 0.05) << k.nome;
    }
    const UltimoRov neg = UltimoSezioneRov(T(150, 50, 12, 90), m, 4, -1, area(2, 16), area(8, 26));
    EXPECT_NEAR(-neg.Mu, 135500, 0.01 * 135500);
    EXPECT_NEAR(neg.AsseNeutro, 12.3, 0.3);
    const Limite web = SommaFibre(m, 50, 50, 0, 90, area(8, 26), area(2, 16), 4);
    EXPECT_LT(web.Mu, 0.95 * -neg.Mu);  // the web rectangle throws the flange away
}

// The shipped example beam: web 40, flange 140 × 30, height 80, cover 4, ø10/18 across the flange.
IngressoVerificheRov Trave(int metodo) {
    IngressoVerificheRov in;
    in.MetodoCalcolo = metodo;
    in.Copriferro = 4;
    const SezioneVerificaRov s = T(140, 40, 30, 80);
    in.Positiva = {s, 60000, 60000, area(8, 20), area(4, 20), 20, {}};
    in.Negativa = {s, -40000, -40000, area(4, 20), area(6, 20), 20, {}};
    in.SezionePositivaCampata = s;
    in.MomentoMaxPositivo = 60000;
    in.Taglio = {s, 38000, -40000, area(4, 20), area(6, 20), 20, 10, 2, 11};
    in.TaglioMaxTA = 38000;
    in.Ala = {s, 2800, 13200, 10, 18, {}};
    return in;
}

TEST(VerificheRov, ShearByTheCodesFormulas) {
    const MaterialiCalcolo m = Materiali2530();
    const double fck = m.Fck / 10;  // MPa
    const auto VRd = [&](double bw, double d, double As) {
        const double k = std::min(1 + std::sqrt(200 / (10 * d)), 2.0);
        const double rho = std::min(As / (bw * d), 0.02);
        const double v = std::max(0.18 * k * std::cbrt(100 * rho * fck) / m.GammaC,
                                  0.035 * std::pow(k, 1.5) * std::sqrt(fck));
        return 10 * v * bw * d;  // MPa × cm² → kg
    };
    const VerificheTraveRov v = EseguiVerificheRov(Trave(1), m);
    ASSERT_TRUE(v.Errore.empty()) << v.Errore;
    // Beam: one stirrup ø10 with 2 legs at 11 cm, 0.9 d (Asw/s) fyd = 38.2 t; the tensioned top
    // bars (negative moment) in the ratio.
    const double VRsd = 0.9 * 76 * (2 * area(1, 10) / 11) * m.Fyd;
    EXPECT_NEAR(v.VRsdTaglio, VRsd, 0.001 * VRsd);
    EXPECT_NEAR(v.VRsdTaglio, 38200, 100);
    EXPECT_NEAR(v.VRdTaglio, VRd(40, 76, area(6, 20)), 0.001 * v.VRdTaglio);
    // Flange: the strip 100 × 30, d 26, its own 4.36 cm²/m, no stirrups: 11.7 t < 13.2 t.
    EXPECT_NEAR(v.AreaFerriAla, 100 * area(1, 10) / 18, 1e-4);
    EXPECT_DOUBLE_EQ(v.AreaLongAla, v.AreaFerriAla);
    EXPECT_NEAR(v.VRdAla, VRd(100, 26, v.AreaFerriAla), 0.001 * v.VRdAla);
    EXPECT_NEAR(v.VRdAla, 11700, 100);
    EXPECT_EQ(v.VRsdAla, 0);
    EXPECT_LT(v.VRdAla, 13200);
}

// The cracked strip b × d under M [kg·m] with As tensioned and As1 at c: b x²/2 + n As1 (x − c) =
// n As (d − x), I = b x³/3 + n As1 (x − c)² + n As (d − x)², σc = M x / I, σs = n M (d − x) / I.
struct Fessurata {
    double x, sc, ss;
};
Fessurata Chiusa(double b, double d, double As, double As1, double c, double M) {
    const double n = 15, Mc = 100 * M;
    const double A = b / 2, B = n * (As + As1), C = -n * (As * d + As1 * c);
    const double x = (-B + std::sqrt(B * B - 4 * A * C)) / (2 * A);
    const double I = b * x * x * x / 3 + n * As1 * (x - c) * (x - c) + n * As * (d - x) * (d - x);
    return {x, Mc * x / I, n * Mc * (d - x) / I};
}

TEST(VerificheRov, FlangeStripStressesByTheClosedForm) {
    const MaterialiCalcolo m = Materiali2530();
    const double As = 100 * area(1, 10) / 18;
    // Limit states: the rare stress of the strip (ratio 1), no compressed legs.
    const VerificheTraveRov sl = EseguiVerificheRov(Trave(1), m);
    const Fessurata f = Chiusa(100, 26, As, 0, 4, 2800);
    EXPECT_NEAR(sl.SigSRaraAla, f.ss, 1e-4 * f.ss);
    EXPECT_NEAR(sl.SigCRaraAla, f.sc, 1e-4 * f.sc);
    EXPECT_NEAR(sl.SigSRaraAla, 2647, 3);  // 2647 with As rounded to 4.36
    // Allowable stresses: the legs on both faces.
    const VerificheTraveRov ta = EseguiVerificheRov(Trave(0), m);
    const Fessurata g = Chiusa(100, 26, As, As, 4, 2800);
    EXPECT_NEAR(ta.SigmaFAla, g.ss, 1e-4 * g.ss);
    EXPECT_NEAR(ta.SigmaCAla, g.sc, 1e-4 * g.sc);
    EXPECT_NEAR(ta.AsseNeutroAla, g.x, 1e-4 * g.x);
    EXPECT_NEAR(ta.SigmaFAla, 2656, 3);
    EXPECT_GT(ta.TauAla, 0);
    // Ultimate bending of the strip against the fibre sum (the legs at both faces).
    for (auto [passo, atteso] : {std::pair{24, 3336.0}, std::pair{18, 4380.0}}) {
        IngressoVerificheRov in = Trave(1);
        in.Ala.Passo = passo;
        const VerificheTraveRov v = EseguiVerificheRov(in, m);
        const double Af = 100 * area(1, 10) / passo;
        const Limite l = SommaFibre(m, 100, 100, 0, 30, Af, Af, 4);
        EXPECT_NEAR(v.MuAla, l.Mu, 0.005 * l.Mu) << passo;
        EXPECT_NEAR(v.AsseNeutroAla, l.x, 0.02 * l.x + 0.05) << passo;
        EXPECT_NEAR(v.MuAla, atteso, 0.005 * atteso) << passo;
    }
}

TEST(VerificheRov, PositiveSectionServiceCompressesTheWeb) {
    // Under a positive moment the web (40) is compressed at the top, not a 140 cm flange: the
    // cracked web rectangle while x stays above the flange.
    const MaterialiCalcolo m = Materiali2530();
    const VerificheTraveRov v = EseguiVerificheRov(Trave(1), m);
    const Fessurata w = Chiusa(40, 76, area(8, 20), area(4, 20), 4, 60000);
    ASSERT_LT(w.x, 50);
    EXPECT_NEAR(v.SigCRaraPositivo, w.sc, 1e-4 * w.sc);
    EXPECT_NEAR(v.SigSRaraPositivo, w.ss, 1e-4 * w.ss);
    // Under the negative moment the flange (140 × 30) is compressed at the bottom.
    const Fessurata f = Chiusa(140, 76, area(6, 20), area(4, 20), 4, 40000);
    ASSERT_LT(f.x, 30);
    EXPECT_NEAR(v.SigCRaraNegativo, f.sc, 1e-4 * f.sc);
    EXPECT_NEAR(v.SigSRaraNegativo, f.ss, 1e-4 * f.ss);
    // Allowable stresses take the same sections.
    const VerificheTraveRov t = EseguiVerificheRov(Trave(0), m);
    EXPECT_NEAR(t.SigmaCPositivo, w.sc, 1e-4 * w.sc);
    EXPECT_NEAR(t.SigmaFNegativo, f.ss, 1e-4 * f.ss);
}

TEST(VerificheRov, EachMethodFillsOnlyItsValues) {
    const MaterialiCalcolo m = Materiali2530();
    const VerificheTraveRov sl = EseguiVerificheRov(Trave(1), m);
    const VerificheTraveRov ta = EseguiVerificheRov(Trave(0), m);
    EXPECT_TRUE(sl.Eseguite && ta.Eseguite);
    EXPECT_GT(sl.MuPositivo, 0);
    EXPECT_LT(sl.MuNegativo, 0);
    EXPECT_EQ(sl.SigmaCPositivo, 0);
    EXPECT_EQ(sl.TauTaglio, 0);
    EXPECT_GT(ta.SigmaCPositivo, 0);
    EXPECT_GT(ta.TauTaglio, 0);
    EXPECT_EQ(ta.MuPositivo, 0);
    EXPECT_EQ(ta.VRdTaglio, 0);
    EXPECT_EQ(ta.MuAla, 0);
}

TEST(VerificheRov, AllowableStressesWithoutNegativeMoment) {
    // No negative moment anywhere: the span bars of sN under the largest positive moment in the
    // geometry of sP.
    const MaterialiCalcolo m = Materiali2530();
    IngressoVerificheRov in = Trave(0);
    in.SenzaMomentoNegativo = true;
    in.Negativa.Sezione = T(100, 30, 20, 60);  // not read
    in.SezionePositivaCampata = T(140, 40, 30, 80);
    in.MomentoMaxPositivo = 50000;
    const VerificheTraveRov v = EseguiVerificheRov(in, m);
    // −M upside down: the bottom span bars tensioned, the web compressed.
    const Fessurata w = Chiusa(40, 76, area(4, 20), area(6, 20), 4, 50000);
    EXPECT_NEAR(v.SigmaFNegativo, w.ss, 1e-4 * w.ss);
    EXPECT_NEAR(v.SigmaCNegativo, w.sc, 1e-4 * w.sc);
}

// Fault pinned: by allowable stresses a section whose bars (or the flange's stirrups) were all
// removed in the editor got working stresses of 0 (the cracked-section routine leaves a section
// without bars untouched) and so passed; such a section carries nothing, the check names it.
TEST(VerificheRov, AllowableStressesRefuseASectionWithoutBars) {
    const MaterialiCalcolo m = Materiali2530();
    struct Caso {
        const char* nome;
        void (*togli)(IngressoVerificheRov&);
        const char* messaggio;
    } casi[] = {
        {"appoggio", [](IngressoVerificheRov& in) { in.Positiva.AsInf = in.Positiva.AsSup = 0; },
         "Sezione all'appoggio senza ferri: verifica non eseguibile."},
        {"campata", [](IngressoVerificheRov& in) { in.Negativa.AsInf = in.Negativa.AsSup = 0; },
         "Sezione in campata senza ferri: verifica non eseguibile."},
        {"taglio", [](IngressoVerificheRov& in) { in.Taglio.AsInf = in.Taglio.AsSup = 0; },
         "Sezione di taglio massimo senza ferri: verifica a taglio non eseguibile."},
        {"ala", [](IngressoVerificheRov& in) { in.Ala.Passo = 0; },
         "Ala senza staffe che la attraversino: verifica dell'ala non eseguibile."},
    };
    EXPECT_EQ(EseguiVerificheRov(Trave(0), m).SenzaFerri, "");
    // One face left: the stresses are computed (and without the stretched bars they fail).
    IngressoVerificheRov in = Trave(0);
    in.Positiva.AsInf = in.Negativa.AsInf = 0;
    const VerificheTraveRov una = EseguiVerificheRov(in, m);
    EXPECT_EQ(una.SenzaFerri, "");
    EXPECT_GT(una.SigmaFPositivo, 2600);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        in = Trave(0);
        c.togli(in);
        EXPECT_EQ(EseguiVerificheRov(in, m).SenzaFerri, c.messaggio);
        // Limit states show the missing steel as an ultimate resistance of 0: nothing to refuse.
        in.MetodoCalcolo = 1;
        EXPECT_EQ(EseguiVerificheRov(in, m).SenzaFerri, "");
    }
}

TEST(VerificheRov, RectangleWithBedProjectionPassesItsFlange) {
    // A rectangle 140 × 80 (flange height 0 as entered): the flange is the whole height.
    const MaterialiCalcolo m = Materiali2530();
    IngressoVerificheRov in = Trave(1);
    in.Ala.Sezione = {140, 140, 0, 80, 76, true};
    in.Ala.M = 2800;
    const VerificheTraveRov v = EseguiVerificheRov(in, m);
    ASSERT_TRUE(v.Errore.empty()) << v.Errore;
    const Limite l = SommaFibre(m, 100, 100, 0, 80, v.AreaFerriAla, v.AreaFerriAla, 4);
    EXPECT_NEAR(v.MuAla, l.Mu, 0.005 * l.Mu);
    EXPECT_GT(v.MuAla, in.Ala.M);
    EXPECT_GT(v.VRdAla, 0);
}

TEST(VerificheRov, NoStirrupsNoStirrupShear) {
    // A spacing of 0 or a stirrup of diameter 0 resists nothing and divides by nothing.
    const MaterialiCalcolo m = Materiali2530();
    for (auto [fi, passo] : {std::pair{10, 0.0}, std::pair{0, 11.0}}) {
        IngressoVerificheRov in = Trave(1);
        in.Taglio.FiStaffe = fi;
        in.Taglio.Passo = passo;
        in.Ala.FiStaffe = fi;
        in.Ala.Passo = passo;
        const VerificheTraveRov v = EseguiVerificheRov(in, m);
        EXPECT_EQ(v.VRsdTaglio, 0);
        EXPECT_GT(v.VRdTaglio, 0);
        EXPECT_EQ(v.AreaFerriAla, 0);
        EXPECT_EQ(v.MuAla, 0);
        EXPECT_TRUE(std::isfinite(v.VRdAla));
    }
}

// A design record filled by hand: two spans, cantilevers, the places of the extremes.
RisultatiTraveRov Progetto(const std::string& cedimento) {
    RisultatiTraveRov r;
    r.Riuscito = true;
    r.n = 2;
    r.Parametri.MetodoCalcolo = 1;
    r.Parametri.Copriferro = 4;
    r.MaterialiProgetto = Materiali2530();
    TraveRovCalcolo& t = r.Trave;
    t.NumCampate = 2;
    t.LuceCampata = {150, 500, 500, 120};
    t.BaseMaggiore = {140, 140, 140, 140};
    t.BaseAnima = {40, 40, 40, 40};
    t.AltezzaAla = {30, 30, 30, 30};
    t.AltezzaTotale = {80, 80, 80, 80};
    t.RapportoCaricoRaro = t.RapportoCaricoFreq = t.RapportoCaricoQP = {1, 1, 1, 1};
    r.TipoSezione = {2, 2, 2, 2};
    r.AltezzaUtile = {76, 76, 76, 76};
    r.Momenti.assign(4, std::vector<double>(41, 0.0));
    r.Momenti[2][0] = 60;
    r.AppoggioMomentoMax = 2;
    r.CampataMomentoPositivo = 1;
    r.CampataMomentoNegativo = 1;
    r.MomentoMaxAppoggi = 60000;
    r.MomentoMaxNegativo = -40;
    r.MomentoMinCampata = {0, -40, -30, 0};
    r.AreaInfAppoggio = {0, 10, area(8, 20), 10};
    r.AreaSupAppoggio = {0, 5, area(4, 20), 5};
    r.AreaInfCampata = {0, area(4, 20), area(4, 20)};
    r.AreaSupCampata = {0, area(6, 20), area(6, 20)};
    r.FiMaxCampata = {20, 20, 20, 20};
    r.PosizioneTaglioMax = "1,40";
    r.AppoggioTaglioMax = 2;
    r.TaglioMaxAppoggi = 38;
    r.TaglioMax = 38;
    r.FiAderenza = 20;
    r.TestoFiStaffe = "\u00F810";
    r.NumBracciStaffe = {2, 2, 2, 2};
    r.PassoStaffe = 11;
    r.PassoStaffeSin = {0, 16, 14};
    r.PassoStaffeDes = {0, 12, 20};
    r.PassoStaffeMax = {24, 20, 20, 18};
    r.PosizioneCedimentoMax = cedimento;
    r.MomentoAla = 2800;
    r.TaglioAla = 13200;
    return r;
}

TEST(VerificheRov, GoverningPlacesOfADesign) {
    // The flange takes the spacing of the span of the largest settlement: the left cantilever's,
    // the right one's, or the smaller of a span's two ends.
    const struct {
        const char* pos;
        double passo;
    } casi[] = {{"0,5", 24}, {"3,40", 18}, {"1,20", 12}, {"2,0", 14}};
    for (const auto& k : casi) {
        const IngressoVerificheRov in = IngressoVerificheDaRisultati(Progetto(k.pos));
        EXPECT_EQ(in.Ala.Passo, k.passo) << k.pos;
        EXPECT_EQ(in.Ala.FiStaffe, 10) << k.pos;
    }
    const RisultatiTraveRov r = Progetto("1,20");
    const IngressoVerificheRov in = IngressoVerificheDaRisultati(r);
    EXPECT_EQ(in.Positiva.M, 60000);
    EXPECT_EQ(in.Positiva.AsInf, area(8, 20));
    EXPECT_EQ(in.Negativa.M, -40000);
    EXPECT_EQ(in.Negativa.AsSup, area(6, 20));
    EXPECT_FALSE(in.SenzaMomentoNegativo);
    EXPECT_EQ(in.Taglio.V, 38000);
    EXPECT_EQ(in.Taglio.Bracci, 2);
    EXPECT_EQ(in.Taglio.FiStaffe, 10);
    EXPECT_EQ(in.Taglio.Passo, 11);
    EXPECT_EQ(in.Taglio.AsSup, area(4, 20));  // column aT
    // The checks of the record against those of its input.
    const VerificheTraveRov v = VerificheDaRisultati(r);
    const VerificheTraveRov w = EseguiVerificheRov(in, r.MaterialiProgetto);
    EXPECT_EQ(v.MuPositivo, w.MuPositivo);
    EXPECT_EQ(v.VRsdTaglio, w.VRsdTaglio);
    EXPECT_NEAR(v.VRsdTaglio, 38200, 100);
}

}  // namespace
}  // namespace dunor
