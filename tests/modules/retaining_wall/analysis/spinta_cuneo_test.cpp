// The trial-wedge thrust against closed forms: Rankine and Coulomb for a cohesionless backfill,
// Rankine with cohesion and with a uniform surcharge, Mononobe-Okabe (EN 1998-5 Annex E) for the
// seismic thrust, and the test's own dense scans and polygon areas where no closed form exists.
#include "modules/retaining_wall/analysis/spinta_cuneo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "muro_prova_support.h"

namespace dunor {
namespace {

constexpr double kPi = std::numbers::pi;
double Rad(double g) { return g * kPi / 180; }
double Gradi(double r) { return r * 180 / kPi; }

// Coulomb's active coefficient, vertical wall, wall friction delta, ground slope beta.
double KaCoulomb(double phi, double delta, double beta) {
    const double r = std::sqrt(std::sin(phi + delta) * std::sin(phi - beta) / (std::cos(delta) * std::cos(beta)));
    return std::cos(phi) * std::cos(phi) / (std::cos(delta) * (1 + r) * (1 + r));
}

// EN 1998-5 (E.2), active, vertical back (ψ = 90°), level ground.
double KaMononobeOkabe(double phi, double delta, double theta) {
    const double psi = kPi / 2;
    const double s = std::sin(psi - theta - delta);
    const double r = std::sqrt(std::sin(phi + delta) * std::sin(phi - theta) / (s * std::sin(psi)));
    const double n = std::sin(psi + phi - theta);
    return n * n / (std::cos(theta) * std::sin(psi) * std::sin(psi) * s * (1 + r) * (1 + r));
}

// The largest of f over every 0.01° from 89.99° down to lo (degrees): value and angle.
std::pair<double, double> ScansioneDensa(const std::function<double(double)>& f, double lo) {
    double best = -1e300, at = 0;
    for (int j = 0;; ++j) {
        const double g = 89.99 - 0.01 * j;
        if (g < lo - 1e-9) break;
        const double v = f(Rad(g));
        if (v > best) {
            best = v;
            at = g;
        }
    }
    return {best, at};
}

CalcoloMuro Calcolo(const DatiMuro& d) { return CopiaCalcoloMuro(d); }

TEST(SpintaCuneo, CoefficientiChiusiSenzaCoesione) {
    struct Caso {
        double phi, delta, beta, atteso;  // K from the tables of the closed forms
    };
    const Caso casi[] = {
        {25, 0, 0, 0.40586}, {30, 0, 0, 0.33333}, {35, 0, 0, 0.27099},  // Rankine
        {30, 20, 0, 0.29731}, {30, 20, 15, 0.37068},                      // Coulomb
    };
    for (const Caso& k : casi) {
        DatiMuro d = prova::MuroSemplice();
        d.Strati[1].AngoloAttrito = k.phi;
        d.Strati[1].AttritoTerraMuro = k.delta;
        d.LatoDh[1] = 10000 * std::tan(Rad(k.beta));
        const double K = KaCoulomb(Rad(k.phi), Rad(k.delta), Rad(k.beta));
        EXPECT_NEAR(K, k.atteso, 5e-6);
        const RisultatoSpinta r = SpintaCuneo(Calcolo(d), 0, 0, 1, 300);
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        const double atteso = 0.5 * 1800 * 9 * K;
        EXPECT_NEAR(r.SpintaStaticaTot / atteso, 1, 1e-5) << k.phi << " " << k.delta << " " << k.beta;
        EXPECT_NEAR(r.IncrementoSismico, 0, 1e-6);
        if (k.delta == 0 && k.beta == 0) {
            EXPECT_NEAR(Gradi(r.AngoloCuneo), 45 + k.phi / 2, 0.006);
        }
        EXPECT_NEAR(r.QuotaSpintaStatica, 1.0, 1e-12);  // H / 3 without surcharge
    }
}

TEST(SpintaCuneo, MononobeOkabe) {
    DatiMuro d = prova::MuroSemplice();
    d.Strati[1].AttritoTerraMuro = 20;
    CalcoloMuro c = Calcolo(d);
    c.KhCorrente = 0.1;
    c.KvCorrente = 0.05;
    for (int s : {1, -1}) {
        const double fv = 1 + s * 0.05;
        const double K = fv * KaMononobeOkabe(Rad(30), Rad(20), std::atan(0.1 / fv));
        EXPECT_NEAR(K, s > 0 ? 0.38038 : 0.35150, 5e-6);
        const RisultatoSpinta r = SpintaCuneo(c, 0, 0, s, 300);
        ASSERT_TRUE(r.Riuscito);
        EXPECT_NEAR((r.SpintaStaticaTot + r.IncrementoSismico) / (0.5 * 1800 * 9 * K), 1, 1e-5) << s;
        EXPECT_NEAR(r.SpintaStaticaTot / (0.5 * 1800 * 9 * KaCoulomb(Rad(30), Rad(20), 0)), 1, 1e-5);
    }
}

// Rankine with cohesion: Ka·γH²/2 − 2c·H·√Ka, both at 45° + φ/2; a strongly cohesive soil gives
// no wedge thrust.
TEST(SpintaCuneo, Coesione) {
    DatiMuro d = prova::MuroSemplice();
    d.Strati[1].Coesione = 0.05;  // 500 kg/m²
    RisultatoSpinta r = SpintaCuneo(Calcolo(d), 0, 0, 1, 300);
    const double Ka = 1.0 / 3.0;
    EXPECT_NEAR(r.SpintaCoesioneCalc, -2 * 500 * 3 * std::sqrt(Ka), 1e-3);
    EXPECT_NEAR(r.SpintaStaticaTot, 2700 - 2 * 500 * 3 * std::sqrt(Ka), 1e-3);
    EXPECT_NEAR(Gradi(r.AngoloCuneo), 60, 0.006);
    // The partial factor divides c'.
    d.CoeffStatici.GammaCoesione[3] = 1.25;
    r = SpintaCuneo(Calcolo(d), 0, 3, 1, 300);
    EXPECT_NEAR(r.SpintaCoesioneCalc, -2 * 400 * 3 * std::sqrt(Ka), 1e-3);

    d.Strati[1].Coesione = 1;
    r = SpintaCuneo(Calcolo(d), 0, 0, 1, 300);
    ASSERT_TRUE(r.Riuscito);
    EXPECT_EQ(r.SpintaStaticaTot, 0);
    EXPECT_EQ(r.SpintaCoesioneCalc, 0);
    EXPECT_NEAR(Gradi(r.AngoloCuneo), 75, 1e-9);  // 60° + φ/2
}

// A uniform surcharge over the whole wedge: Ka (γH²/2 + qH), acting at
// (H/3)(H + 3hq)/(H + 2hq), hq = q/γ.
TEST(SpintaCuneo, SovraccaricoUniformeEQuota) {
    EXPECT_NEAR(QuotaApplicazioneSpinta(3, 1), 1.2, 1e-12);
    DatiMuro d = prova::MuroSemplice();
    d.LatoQ[1] = 1000;
    const RisultatoSpinta r = SpintaCuneo(Calcolo(d), 0, 0, 1, 300);
    EXPECT_NEAR(r.SpintaStaticaTot, (0.5 * 1800 * 9 + 1000 * 3) / 3.0, 1e-3);
    EXPECT_NEAR(r.SpintaSovraccaricoCalc, 1000.0, 1e-3);
    const double hq = 1000.0 / 1800;
    EXPECT_NEAR(r.QuotaSpintaStatica, (3.0 / 3) * (3 + 3 * hq) / (3 + 2 * hq), 1e-12);
}

// Water 2 m above the apex: Ews = 500 hw², Ewd = 7/12 kh 1000 hw²; the wedge weighs the dry
// soil above the water table and the submerged weight below it: Ka·[γ(H zw − zw²/2) + γ' hw²/2].
TEST(SpintaCuneo, Falda) {
    DatiMuro d = prova::MuroSemplice();
    d.Falda = 1;
    d.ProfonditaFalda = 100;
    CalcoloMuro c = Calcolo(d);
    c.KhCorrente = 0.1;
    const RisultatoSpinta r = SpintaCuneo(c, 0, 0, 1, 300);
    EXPECT_NEAR(r.SpintaIdrostaticaCalc, 2000, 1e-9);
    EXPECT_NEAR(r.SpintaIdrodinamicaCalc, 233.3333333, 1e-6);
    const double J = (1800 * (3 * 1 - 0.5) + 1000 * 4 / 2.0) / 3;
    EXPECT_NEAR(r.SpintaStaticaTot, 2000 + J, 1e-3);
    // The water table below the apex: no water at all.
    d.ProfonditaFalda = 400;
    const RisultatoSpinta s = SpintaCuneo(Calcolo(d), 0, 0, 1, 300);
    EXPECT_EQ(s.SpintaIdrostaticaCalc, 0);
    EXPECT_EQ(s.SpintaIdrodinamicaCalc, 0);
    EXPECT_NEAR(s.SpintaStaticaTot, 0.5 * 1800 * 9 / 3, 1e-3);
}

// The ideal wall through the heel end: the wall line reaches the base (h = H + g), vertical.
TEST(SpintaCuneo, PareteIdeale) {
    DatiMuro d = prova::MuroSemplice();
    const RisultatoSpinta r = SpintaCuneo(Calcolo(d), 200, 0, 1, 300);
    ASSERT_TRUE(r.Riuscito);
    EXPECT_EQ(r.AltezzaSpinta, 350);
    EXPECT_NEAR(r.SpintaStaticaTot / (0.5 * 1800 * 3.5 * 3.5 / 3), 1, 1e-5);
    // Regression: the ideal wall took the back face's batter for its own. With a battered back
    // face and a uniform surcharge the ideal wall still carries Ka (γh²/2 + q h).
    d.PendenzaInterna = 0.1;
    d.SpessorePiede = 60;
    d.LatoQ[1] = 1000;
    const RisultatoSpinta s = SpintaCuneo(Calcolo(d), 0.1 * 300 + 200, 0, 1, 300);
    ASSERT_TRUE(s.Riuscito);
    EXPECT_NEAR(s.SpintaStaticaTot / ((0.5 * 1800 * 3.5 * 3.5 + 1000 * 3.5) / 3), 1, 1e-5);
    EXPECT_NEAR(s.SpintaSovraccaricoCalc, 1000 * 3.5 / 3, 1e-3);
}

// Regression: a profile that ends before the ideal wall (one side 100 cm long rising 50 cm, the
// heel end 200 cm out) left the wall line at the top of the wall and a slope beyond it, while the
// ground goes on level at 50 cm: the wall line is 300 + 50 + 50 cm high under level ground.
TEST(SpintaCuneo, ProfiloCheFinisceDavantiAllaParete) {
    DatiMuro d = prova::MuroSemplice();
    d.LatoLx[1] = 100;
    d.LatoDh[1] = 50;
    const RisultatoSpinta r = SpintaCuneo(Calcolo(d), 200, 0, 1, 300);
    ASSERT_TRUE(r.Riuscito);
    EXPECT_EQ(r.AltezzaSpinta, 400);
    EXPECT_NEAR(r.SpintaStaticaTot / (0.5 * 1800 * 4 * 4 / 3), 1, 1e-5);
    EXPECT_EQ(r.AngoloLato[1], 0);
}

// Two layers with a horizontal boundary 150 cm above the apex: the trapezoid and the triangle
// inside the wedge, and the thrust against the test's own scan of those areas.
TEST(SpintaCuneo, DueStrati) {
    DatiMuro d = prova::MuroSemplice();
    prova::Strati(d, 2);
    d.Strati[1].AltezzaStrato = 150;
    d.Strati[1].PesoSpecifico = 1700;
    d.Strati[1].AngoloAttrito = 28;
    d.Strati[1].NumLatiProfiloInf = 1;
    d.Strati[1].XProfiloInf[1] = 0;
    d.Strati[1].YProfiloInf[1] = 150;
    d.Strati[1].XProfiloInf[2] = 3000;
    d.Strati[1].YProfiloInf[2] = 150;
    d.Strati[2].PesoSpecifico = 2000;
    d.Strati[2].AngoloAttrito = 34;
    const CalcoloMuro c = Calcolo(d);
    std::vector<double> t = {0, 150, 5000};
    const GeometriaCuneo g = GeometriaCuneoMuro(c, false, 300, 300, t);
    std::vector<StratoCuneo> s;
    const double th = Rad(55);
    ASSERT_TRUE(AreeCuneo(g, th, s));
    EXPECT_NEAR(s[1].AreaCuneo, (300.0 * 300 - 150.0 * 150) / (2 * std::tan(th)), 1e-6);
    EXPECT_NEAR(s[2].AreaCuneo, 150.0 * 150 / (2 * std::tan(th)), 1e-6);

    // A boundary that descends from the heel end (200 cm behind the stem root): level from the
    // back face to the heel end, then down 1 in 2; the wedge at 30° crosses its sloping part.
    {
        DatiMuro e = d;
        e.Strati[1].XProfiloInf[2] = 300;
        e.Strati[1].YProfiloInf[2] = 0;
        const GeometriaCuneo ge = GeometriaCuneoMuro(CopiaCalcoloMuro(e), false, 300, 300, t);
        std::vector<StratoCuneo> se;
        const double th30 = Rad(30);
        ASSERT_TRUE(AreeCuneo(ge, th30, se));
        const double x = 250 / (std::tan(th30) + 0.5), y = x * std::tan(th30);
        // Shoelace of apex, (0, 150), (200, 150), (x, y).
        const double sotto = 0.5 * std::abs(-200.0 * 150 + (200 * y - x * 150));
        EXPECT_NEAR(se[2].AreaCuneo, sotto, 1e-6);
        EXPECT_NEAR(se[1].AreaCuneo + se[2].AreaCuneo, 300.0 * 300 / (2 * std::tan(th30)), 1e-6);
    }

    auto T = [](double theta) {
        const double a1 = (9.0 - 2.25) / (2 * std::tan(theta)), a2 = 2.25 / (2 * std::tan(theta));
        const double w1 = 1700 * a1, w2 = 2000 * a2;
        const double phim = (w1 * Rad(28) + w2 * Rad(34)) / (w1 + w2);
        return (w1 + w2) * std::tan(theta - phim);
    };
    const auto [atteso, angolo] = ScansioneDensa(T, 28);
    const RisultatoSpinta r = SpintaCuneo(c, 0, 0, 1, 300);
    EXPECT_NEAR(r.SpintaStaticaTot / atteso, 1, 1e-9);
    EXPECT_NEAR(Gradi(r.AngoloCuneo), angolo, 1e-6);
}

// A lower boundary of 19 sides that zigzags across the wedge line (more crossings than the ten
// slots of fixed working arrays): the two layers still fill the whole wedge between them.
TEST(SpintaCuneo, ContornoConMoltiAttraversamenti) {
    DatiMuro d = prova::MuroSemplice();
    d.LarghezzaSbalzoMonte = 0;  // the boundary starts at the stem root
    prova::Strati(d, 2);
    d.Strati[1].AltezzaStrato = 150;
    StratoTerreno& s = d.Strati[1];
    s.NumLatiProfiloInf = 19;
    for (int j = 1; j <= 20; ++j) {
        s.XProfiloInf[j] = 20.0 * (j - 1);
        s.YProfiloInf[j] = j % 2 ? 150 : 20;
    }
    const CalcoloMuro c = CopiaCalcoloMuro(d);
    const GeometriaCuneo g = GeometriaCuneoMuro(c, false, 300, 300, {0, 150, 5000});
    std::vector<StratoCuneo> st;
    const double th = Rad(25);
    ASSERT_TRUE(AreeCuneo(g, th, st));
    EXPECT_GT(st[1].Intersezioni.size(), 10u);
    EXPECT_NEAR(st[1].AreaCuneo + st[2].AreaCuneo, 300.0 * 300 / (2 * std::tan(th)), 1e-6);
    EXPECT_GT(st[2].AreaCuneo, 0);
    EXPECT_TRUE(SpintaCuneo(c, 0, 0, 1, 300).Riuscito);
}

// Regression: the search stopped at the first decrease of the total. A wedge that reaches a
// loaded side further out, and a critical wedge steeper than 60° + φ/2, were missed.
TEST(SpintaCuneo, RicercaTrovaIlMassimoVero) {
    {
        DatiMuro d = prova::MuroSemplice();
        prova::Lati(d, 2);
        d.LatoLx[1] = 190;
        d.LatoLx[2] = 500;
        d.LatoQ[2] = 5000;
        auto T = [](double th) {
            const double b = 3 / std::tan(th);
            const double carico = std::clamp(b - 1.9, 0.0, 5.0) * 5000;
            return (0.5 * 1800 * 9 / std::tan(th) + carico) * std::tan(th - Rad(30));
        };
        const auto [atteso, angolo] = ScansioneDensa(T, 30);
        EXPECT_NEAR(atteso, 3681.3, 0.05);
        EXPECT_NEAR(angolo, 46.97, 1e-9);
        const RisultatoSpinta r = SpintaCuneo(Calcolo(d), 0, 0, 1, 300);
        EXPECT_NEAR(r.SpintaStaticaTot, atteso, 1e-6);
        EXPECT_NEAR(Gradi(r.AngoloCuneo), angolo, 1e-6);
        // The surcharge share is the critical wedge's.
        const double th = Rad(angolo);
        EXPECT_NEAR(r.SpintaSovraccaricoCalc, std::clamp(3 / std::tan(th) - 1.9, 0.0, 5.0) * 5000 * std::tan(th - Rad(30)), 1e-6);
    }
    {
        DatiMuro d = prova::MuroSemplice();
        d.PendenzaInterna = 1;  // α = 45°
        d.Strati[1].PesoSpecifico = 1900;
        const double a = Rad(45);
        auto T = [a](double th) {
            const double w = 0.5 * 1900 * 9 * (std::tan(a) + 1 / std::tan(th));
            const double tau = std::tan(th - Rad(30));
            return w * tau / (std::sin(a) * tau + std::cos(a));
        };
        const auto [atteso, angolo] = ScansioneDensa(T, 30);
        EXPECT_NEAR(atteso, 7742.4, 0.05);
        EXPECT_NEAR(angolo, 82.5, 1e-9);
        const RisultatoSpinta r = SpintaCuneo(Calcolo(d), 0, 0, 1, 300);
        EXPECT_NEAR(r.SpintaStaticaTot, atteso, 1e-6);
        EXPECT_NEAR(Gradi(r.AngoloCuneo), angolo, 1e-6);
    }
}

// A step up at the top of the wall (first side of no length): the wall line reaches the step's
// top, so a level ground behind it gives Rankine on H + step, with cohesion over that height.
TEST(SpintaCuneo, GradinoInTesta) {
    DatiMuro d = prova::MuroSemplice();
    prova::Lati(d, 2);
    d.LatoLx[1] = 0;
    d.LatoDh[1] = 50;
    d.LatoLx[2] = 10000;
    d.Strati[1].Coesione = 0.02;
    const RisultatoSpinta r = SpintaCuneo(Calcolo(d), 0, 0, 1, 300);
    ASSERT_TRUE(r.Riuscito);
    EXPECT_EQ(r.AltezzaSpinta, 350);
    const double Ka = 1.0 / 3.0;
    EXPECT_NEAR(r.SpintaCoesioneCalc, -2 * 200 * 3.5 * std::sqrt(Ka), 1e-3);
    EXPECT_NEAR(r.SpintaStaticaTot, 0.5 * 1800 * 3.5 * 3.5 * Ka - 2 * 200 * 3.5 * std::sqrt(Ka), 1e-3);
    ASSERT_EQ(r.AngoloLato.size(), 2u);  // the sides beyond the wall line begin with side 2
    EXPECT_EQ(r.AngoloLato[1], 0);
}

TEST(SpintaCuneo, DatiNonUtilizzabili) {
    DatiMuro d = prova::MuroSemplice();
    CalcoloMuro c = Calcolo(d);
    c.KhCorrente = 0.7;  // atan 0.7 = 35° above φ 30°
    RisultatoSpinta r = SpintaCuneo(c, 0, 0, 1, 300);
    EXPECT_FALSE(r.Riuscito);
    EXPECT_EQ(r.Messaggio, "Verificare i dati sui coefficienti sismici.");
    d.CoeffStatici.GammaTanPhi[2] = 0;
    r = SpintaCuneo(Calcolo(d), 0, 2, 1, 300);
    EXPECT_FALSE(r.Riuscito);
    EXPECT_EQ(r.Messaggio, "I coefficienti parziali devono essere maggiori di zero.");
    d.LatoLx[1] = -10;
    r = SpintaCuneo(Calcolo(d), 0, 0, 1, 300);
    EXPECT_FALSE(r.Riuscito);
    EXPECT_EQ(r.Messaggio, "Assegnare un valore non nullo al lato del profilo o eliminare quel lato.");
}

TEST(SpintaCuneo, FattoreRotazioneTensioniAmmissibili) {
    EXPECT_NEAR(FattoreRotazioneSismica(0, std::atan(0.07)), 0.99756, 5e-6);  // S 9
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// The allowable-stress variant: characteristic values; its seismic search rotates the geometry
// by θs = atan C, which for a vertical wall and level ground gives Mononobe-Okabe with kh = C
// and kv = 0 (the rotation identity of the pseudo-static wedge).
TEST(SpintaCuneoTA, CoefficientiChiusi) {
    for (const auto& [phi, delta, grado] : {std::tuple{30.0, 0.0, 9.0}, {30.0, 20.0, 12.0}, {35.0, 15.0, 6.0}}) {
        DatiMuro d = prova::MuroSemplice();
        d.Strati[1].AngoloAttrito = phi;
        d.Strati[1].AttritoTerraMuro = delta;
        d.GradoSismicita = grado;
        const RisultatoSpinta r = SpintaCuneoTA(Calcolo(d), 0, 300);
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        const double C = (grado - 2) / 100;
        EXPECT_NEAR(r.CoeffIntensitaSismica, C, 1e-12);
        EXPECT_NEAR(r.SpintaStaticaTot / (0.5 * 1800 * 9 * KaCoulomb(Rad(phi), Rad(delta), 0)), 1, 1e-5);
        const double Ke = KaMononobeOkabe(Rad(phi), Rad(delta), std::atan(C));
        EXPECT_NEAR((r.SpintaStaticaTot + r.IncrementoSismico) / (0.5 * 1800 * 9 * Ke), 1, 1e-5) << phi << " " << grado;
    }
    // "No Sisma": no increment.
    DatiMuro d = prova::MuroSemplice();
    d.GradoSismicita = 2;
    EXPECT_NEAR(SpintaCuneoTA(Calcolo(d), 0, 300).IncrementoSismico, 0, 1e-9);
}

// Stem sections, two layers, water and a surcharge: the trapezoids against the closed form of a
// vertical wall (Rankine on the layered weights, equal φ).
TEST(SpintaCuneoTA, SezioniStratiFaldaSovraccarico) {
    DatiMuro d = prova::MuroSemplice();
    prova::Strati(d, 2);
    d.Strati[1].AltezzaStrato = 100;
    d.Strati[1].PesoSpecifico = 1700;
    d.Strati[2].PesoSpecifico = 1900;
    d.Strati[2].PesoSaturo = 2100;
    d.Falda = 1;
    d.ProfonditaFalda = 150;
    d.LatoQ[1] = 1000;
    d.GradoSismicita = 2;
    for (double hp : {100.0, 200.0, 300.0}) {
        const RisultatoSpinta r = SpintaCuneoTA(Calcolo(d), 0, hp);
        ASSERT_TRUE(r.Riuscito);
        const double H = hp / 100;
        // σv integrated over the wall line: 1700 in the first metre, 1900 down to 1.5 m, 1100 below.
        auto sigma_int = [&](double z) {  // ∫0^H σv dz / H² pattern: weight of a unit-width wedge
            double a = 0, zz = 0;
            const double strati[][2] = {{1.0, 1700}, {0.5, 1900}, {100, 1100}};
            for (const auto& s : strati) {
                const double t = std::min(s[0], z - zz);
                if (t <= 0) break;
                a += s[1] * t * ((z - zz) - t / 2);
                zz += t;
            }
            return a;
        };
        const double hw = std::max(0.0, H - 1.5);
        const double atteso = (sigma_int(H) + 1000 * H) / 3 + 500 * hw * hw;
        EXPECT_NEAR(r.SpintaStaticaTot / atteso, 1, 1e-5) << hp;
        EXPECT_NEAR(Gradi(r.AngoloCuneo), 60, 0.006);
    }
}

}  // namespace
}  // namespace dunor
