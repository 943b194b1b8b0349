#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "common/plinto/analysis/plinto_analisi.h"
#include "common/plinto/analysis/plinto_combinazioni.h"
#include "common/plinto/analysis/plinto_file.h"
#include "common/plinto/analysis/plinto_geometria.h"
#include "common/plinto/analysis/plinto_validazione.h"
#include "runtime/numbers.h"
#include "runtime/text_file.h"

namespace dunor {
namespace {

const std::filesystem::path kDati = DUNOR_DATA_DIR;
constexpr double kPi = std::numbers::pi;
double rad(double g) { return g * kPi / 180; }

// 200 x 200, H 60, step 30, blinding 10 thick projecting 10 (220 x 220), column 40 x 40, sand
// phi 30, gamma 1800, D 100, G1 50000, allowable stresses with FS 3.
DatiPlinto Plinto() {
    DatiPlinto d;
    d.LarghezzaPlinto = d.ProfonditaPlinto = 200;
    d.AltezzaPlinto = 60;
    d.AltezzaRisega = 30;
    d.AltezzaMagrone = 10;
    d.SporgenzaMagrone = 10;
    d.LarghezzaPilastro = d.ProfonditaPilastro = 40;
    d.TipoTerreno = "Sabbia";
    d.FiTerreno = 30;
    d.PesoTerreno = 1800;
    d.PesoTerrenoSaturo = 2000;
    d.ProfonditaPosa = 100;
    d.CoeffSicurezza = 3;
    d.ForzaVertG1 = 50000;
    d.Copriferro = 4;
    d.CoeffOmog = 15;
    d.SigmaCAmm = 97.5;
    d.SigmaFeAmm = 2600;
    return d;
}

OpzioniPlinto Opzioni() {
    OpzioniPlinto o;
    o.CartellaProgramma = kDati;
    return o;
}

RisultatiPlinto Esegui(const DatiPlinto& d) {
    auto r = AnalisiPlinto(d, MaterialiCalcolo{}, Opzioni());
    EXPECT_TRUE(r.Riuscito) << r.Messaggio;
    return r;
}

// Vesic for the sand, psi 1, no inclination, written out here.
double QlimSabbia(double B, double L, double fi, double qD, double gB) {
    const double t = std::tan(rad(fi));
    const double nq = std::exp(kPi * t) * std::pow(std::tan(rad(45 + fi / 2)), 2);
    const double r = B / L;
    return qD * nq * (1 + r * t) + 0.5 * B * gB * 2 * (nq + 1) * t * (1 - 0.4 * r);
}

double Peso(const DatiPlinto& d) {
    const auto g = GeometriaPlinto(d);
    return g.PesoPlintoEsatto + g.PesoTerrenoEsatto;
}

// Fault pinned: the effective sides came from the column offset, towards "Sinistra" lengthening
// the side (L' 300 for 220 - 2 x (-40)), and B' along Y whatever the sizes (B'/L' 2.7, Sgamma
// -0.086). Sound: from the resultant about the blinding's centre, B' the smaller side.
TEST(AnalisiPlinto, LatiEfficaciDallaRisultante) {
    auto d = Plinto();
    d.EccentricitaX = 40;
    d.EccSinistra = 1;
    const auto r = Esegui(d);
    const double N = 50000 + Peso(d), ex = -40 * 50000 / N;
    EXPECT_NEAR(r.Risultante.eX, ex, 1e-9);
    EXPECT_NEAR(r.Risultante.BEfficace, 220 - 2 * std::fabs(ex), 1e-9);
    EXPECT_DOUBLE_EQ(r.Risultante.LEfficace, 220);
    EXPECT_FALSE(r.Risultante.LLungoX);
    const double q = QlimSabbia(220 - 2 * std::fabs(ex), 220, 30, 0.18, 1800e-6);
    EXPECT_NEAR(r.Portanza.QLimite, q, 1e-6);
    EXPECT_NEAR(r.TensioneRifTerreno, q / 3, 1e-6);
    // The resultant towards "Sinistra": the peak at the minus end; the T.A. check on the peak.
    const double picco = N / (220 * 220) * (1 + 6 * std::fabs(ex) / 220);
    EXPECT_NEAR(r.Pressioni.X2, picco, 1e-9);
    EXPECT_NEAR(r.Pressioni.Massima, picco, 1e-9);
    // 6.87 / 3 = 2.29 under the peak 2.37: the check fails (on L' 300 it read 7.85 / 3 = 2.62).
    EXPECT_NEAR(q, 6.87, 0.01);
    EXPECT_NEAR(picco, 2.37, 0.01);
    EXPECT_FALSE(r.VerificaTA);

    // A long footing gives the same capacity either way round.
    auto lungo = Plinto();
    lungo.LarghezzaPlinto = 120;
    lungo.ProfonditaPlinto = 360;
    auto girato = lungo;
    std::swap(girato.LarghezzaPlinto, girato.ProfonditaPlinto);
    const auto a = Esegui(lungo), b = Esegui(girato);
    EXPECT_DOUBLE_EQ(a.Risultante.BEfficace, 140);
    EXPECT_DOUBLE_EQ(a.Risultante.LEfficace, 380);
    EXPECT_NEAR(a.Portanza.Sgamma, 1 - 0.4 * 140 / 380, 1e-12);
    EXPECT_NEAR(a.Portanza.QLimite, QlimSabbia(140, 380, 30, 0.18, 1800e-6), 1e-6);
    EXPECT_NEAR(b.Portanza.QLimite, a.Portanza.QLimite, 1e-9);
}

// Fault pinned: the soil over the sloped faces entered the load only once the ground was above
// the top, 1700 kg more for a ground 2 mm higher. 200 × 200, H 60, step 20, column 40, blinding
// 10 + 10: by hand the footing weighs 1064.8 + 2000 + 2500 · 40/6 · (200² + 40² + 240²) / 10⁶,
// the soil 2588.4 kg at D 69.9 and 2605.2 at 70.1 (up to the ground over the faces).
TEST(AnalisiPlinto, IlTerrenoSulleFacceNonSaltaNelCarico) {
    auto d = Plinto();
    d.AltezzaRisega = 20;
    const double plinto = 1064.8 + 2000 + 2500.0 * 40 / 6 * (40000 + 1600 + 57600) / 1e6;
    for (const auto& [D, terreno] : {std::pair{69.9, 2588.4}, std::pair{70.1, 2605.2}}) {
        d.ProfonditaPosa = D;
        EXPECT_NEAR(Esegui(d).Risultante.N, 50000 + plinto + terreno, 0.05) << D;
    }
}

// Fault pinned: the horizontal forces gave no moment at the base (0.991 at both ends where
// Hx 6000 at the lever H + hm = 70 makes e 8.76: 1.228 and 0.755) and none in the design.
TEST(AnalisiPlinto, MomentoDelleForzeOrizzontali) {
    auto d = Plinto();
    d.AltezzaRisega = 60;  // no slope
    d.ProfonditaPosa = 70;
    d.ForzaVertG1 = 40000;
    for (double hx : {6000.0, -6000.0}) {
        d.ForzaOrizXG1 = hx;
        const auto r = Esegui(d);
        const double N = 40000 + Peso(d), e = hx * 70 / N;
        EXPECT_NEAR(r.Risultante.eX, e, 1e-9) << hx;
        EXPECT_NEAR(std::fabs(e), 8.76, 0.02) << hx;
        const double media = N / (220 * 220);
        const double piu = media * (1 + 6 * e / 220), meno = media * (1 - 6 * e / 220);
        EXPECT_NEAR(r.Pressioni.X1, piu, 1e-9) << hx;
        EXPECT_NEAR(r.Pressioni.X2, meno, 1e-9) << hx;
        EXPECT_NEAR(std::max(piu, meno), 1.228, 0.003) << hx;
        EXPECT_NEAR(std::min(piu, meno), 0.755, 0.003) << hx;
        EXPECT_NEAR(r.Risultante.eXProgetto, hx * 60 / 40000, 1e-12) << hx;  // 9.0 cm
        // A force either way reduces the capacity as much.
        EXPECT_NEAR(r.Portanza.TanDelta, 6000 / N, 1e-12) << hx;
    }
}

// Fault pinned: an X force alone took m of "parallela B" (1.6 on 300 x 200) though L' runs
// along X, and 1.4 once a Y force turned it by 1 degree. Sound: theta from L', m continuous.
TEST(AnalisiPlinto, EsponenteDallaDirezioneDiH) {
    auto d = Plinto();
    d.LarghezzaPlinto = 280;  // blinding 300 x 200
    d.ProfonditaPlinto = 180;
    d.ForzaVertG1 = 60000;
    d.ForzaOrizXG1 = 3000;
    auto r = Esegui(d);
    EXPECT_TRUE(r.Risultante.LLungoX);
    EXPECT_NEAR(r.Risultante.Theta, 0, 1e-12);
    const double lb = r.Risultante.LEfficace / r.Risultante.BEfficace;
    EXPECT_NEAR(r.Portanza.m, (2 + lb) / (1 + lb), 1e-12);
    d.ForzaOrizYG1 = 3000 * std::tan(rad(1));
    const double m0 = r.Portanza.m;
    r = Esegui(d);
    EXPECT_NEAR(r.Risultante.Theta, 1, 0.01);
    EXPECT_NEAR(r.Portanza.m, m0, 0.01);
}

// Fault pinned: the limit-state check took the mean X pressure (3.51 < 5.63 with gammaR 1.4) for
// My 50000 kgm. Sound: Ed = N/(B'L') on B' 143.51 is 5.38, above qlim/1.4 = 4.78 already;
// Rd = qlim/2.3 by default.
TEST(AnalisiPlinto, VerificaAgliStatiLimiti) {
    auto d = Plinto();
    d.MetodoCalcolo = 1;
    d.ForzaVertG1 = 120000;
    d.MomentoYG1 = 50000;
    const auto g = GeometriaPlinto(d);
    const auto r = Esegui(d);
    const double N = 1.3 * (120000 + g.PesoPlintoEsatto) + 1.5 * g.PesoTerrenoEsatto;
    const double ey = 1.3 * 50000 * 100 / N, B = 220 - 2 * ey;
    EXPECT_NEAR(r.Risultante.N, N, 1e-9);
    EXPECT_NEAR(r.Risultante.eY, ey, 1e-9);
    EXPECT_NEAR(ey, 38.25, 0.2);
    EXPECT_NEAR(r.Ed, N / (B * 220), 1e-9);
    EXPECT_NEAR(r.Ed, 5.38, 0.03);
    EXPECT_DOUBLE_EQ(r.GammaR, 2.3);
    EXPECT_NEAR(r.Rd, r.Portanza.QLimite / 2.3, 1e-12);
    EXPECT_NEAR(r.Portanza.QLimite / 1.4, 4.78, 0.03);
    EXPECT_FALSE(r.VerificaSL);
    // A module setting of gammaR is used as given.
    auto o = Opzioni();
    o.GammaR = 1.0;
    EXPECT_TRUE(AnalisiPlinto(d, MaterialiCalcolo{}, o).VerificaSL);
}

// Fault pinned: a run multiplied the loads in place, put Fcd and Fyd into the allowable stresses,
// its mean pressure into box 26 and a ratio into the safety factor, so a later T.A. run and the
// saved project took them. The record is read only.
TEST(AnalisiPlinto, IlCalcoloNonScriveIDati) {
    auto d = Plinto();
    d.CaricoLimiteEsercizio = 1;
    d.CaricoLimite = 2.0;
    d.ForzaVertQ = 10000;
    d.MomentoXG1 = 2000;
    const auto prima = Esegui(d);
    EXPECT_FALSE(prima.Portanza.Calcolata);
    EXPECT_DOUBLE_EQ(prima.TensioneRifTerreno, 2.0);

    auto sl = d;
    sl.MetodoCalcolo = 1;
    MaterialiCalcolo m;
    m.Fcd = 110;
    m.Fyd = 3913;
    const auto r = AnalisiPlinto(sl, m, Opzioni());
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    EXPECT_TRUE(r.Portanza.Calcolata);  // limit states always compute the capacity
    EXPECT_DOUBLE_EQ(r.Calcolo.SigmaC, 110);
    EXPECT_DOUBLE_EQ(r.Calcolo.SigmaFe, 3913);
    EXPECT_DOUBLE_EQ(r.Calcolo.FvD.G1, 1.3 * 50000);
    EXPECT_DOUBLE_EQ(r.Calcolo.FvD.Q, 1.5 * 10000);

    const auto dopo = Esegui(d);
    EXPECT_DOUBLE_EQ(dopo.TensioneRifTerreno, 2.0);
    EXPECT_DOUBLE_EQ(dopo.Risultante.N, prima.Risultante.N);
    EXPECT_DOUBLE_EQ(dopo.Calcolo.SigmaC, 97.5);
}

// All G2 and Q favourable in limit states: they count 0, N = 1.3 (G1 + footing) + 0 soil when
// favourable too; the service ratios divide by the design force.
TEST(AnalisiPlinto, FattoriECombinazioni) {
    auto d = Plinto();
    d.MetodoCalcolo = 1;
    d.ForzaVertG2 = 8000;
    d.ForzaVertQ = 12000;
    for (int f : {kFavFv_g2, kFavFv_q, kFavPT_g2}) d.Favorevole[f] = 1;
    const auto g = GeometriaPlinto(d);
    auto r = Esegui(d);
    EXPECT_DOUBLE_EQ(r.Combinazioni.Nd, 1.3 * 50000);
    EXPECT_NEAR(r.Risultante.N, 1.3 * (50000 + g.PesoPlintoEsatto), 1e-9);
    EXPECT_NEAR(r.Combinazioni.CoeffRara, 70000 / 65000.0, 1e-12);
    EXPECT_NEAR(r.Combinazioni.CoeffQP, (58000 + 0.3 * 12000) / 65000, 1e-12);
    EXPECT_NEAR(r.Combinazioni.CoeffFrequente, (58000 + 0.5 * 12000) / 65000, 1e-12);
    d.Favorevole[kFavFv_g] = d.Favorevole[kFavPP_g] = 1;
    r = Esegui(d);
    EXPECT_DOUBLE_EQ(r.Combinazioni.Nd, 50000);
    EXPECT_NEAR(r.Risultante.N, 50000 + g.PesoPlintoEsatto, 1e-9);
    // Allowable stresses: every factor 1 whatever the switches.
    d.MetodoCalcolo = 0;
    r = Esegui(d);
    EXPECT_DOUBLE_EQ(r.Combinazioni.Nd, 70000);
    EXPECT_NEAR(r.Risultante.N, 70000 + Peso(d), 1e-9);
    // Centred: both directions uniform, no inclination.
    EXPECT_NEAR(r.Pressioni.X1, r.Risultante.N / (220 * 220), 1e-12);
    EXPECT_NEAR(r.Pressioni.Y2, r.Risultante.N / (220 * 220), 1e-12);
    EXPECT_EQ(r.Portanza.Dimezzamenti, 0);
}

// Fault pinned: a zero design force divided by 0, a resultant on the edge of a base without
// blinding projection divided the peak by 0. Each is refused with its message.
TEST(AnalisiPlinto, CalcoliRifiutati) {
    const std::string stop = "Il calcolo non può essere eseguito.\r\n";
    struct Caso {
        const char* nome;
        void (*prepara)(DatiPlinto&);
        std::string messaggio;
    };
    const Caso casi[] = {
        {"G1 0, favourable G2 in S.L.",
         [](DatiPlinto& d) {
             d.MetodoCalcolo = 1;
             d.ForzaVertG1 = 0;
             d.ForzaVertG2 = 20000;
             d.Favorevole[kFavFv_g2] = 1;
         },
         stop + "Il carico verticale sulla fondazione non è positivo."},
        {"uplift",
         [](DatiPlinto& d) { d.ForzaVertG1 = -30000; },
         stop + "Il carico verticale sulla fondazione non è positivo."},
        {"on the edge without projection",
         [](DatiPlinto& d) {
             d.SporgenzaMagrone = 0;
             d.ForzaVertG1 = 50000;
             const double N = 50000 + Peso(d);
             d.MomentoXG1 = N * 100 / 100;  // eX = 100 cm = Lx/2
         },
         stop + "La risultante è esterna alla base del plinto."},
        {"beyond the footing",
         [](DatiPlinto& d) { d.MomentoYG1 = -70000; },
         stop + "La risultante è esterna alla base del plinto."},
        {"angle 55", [](DatiPlinto& d) { d.FiTerreno = 55; }, "Angolo di attrito interno=55: Valore non ammesso."},
        // Fault pinned: a footing 0 wide ran the soil check on the blinding strip alone (qlim
        // 3.87, pressure 11.5) and a height of 0 or a negative blinding gave a soil result as
        // current; the design alone complained, of a resultant outside the footing.
        {"footing 0 wide", [](DatiPlinto& d) { d.LarghezzaPlinto = 0; },
         "Larghezza plinto (dir. X)=0: Valore non ammesso."},
        {"footing 0 deep", [](DatiPlinto& d) { d.ProfonditaPlinto = 0; },
         "Profondità plinto (dir. Y)=0: Valore non ammesso."},
        {"height 0", [](DatiPlinto& d) { d.AltezzaPlinto = 0; }, "Altezza plinto=0: Valore non ammesso."},
        {"blinding projection negative (from a file)", [](DatiPlinto& d) { d.SporgenzaMagrone = -10; },
         "Sporgenza magrone=-10: Valore non ammesso."},
        {"H above N",
         [](DatiPlinto& d) {
             d.ForzaOrizXG1 = 80000;
             d.MomentoXG1 = -80000 * 0.7;  // the force's moment at the base cancelled
         },
         stop + "Il carico orizzontale supera il carico verticale sulla fondazione."},
    };
    for (const auto& k : casi) {
        auto d = Plinto();
        k.prepara(d);
        const auto r = AnalisiPlinto(d, MaterialiCalcolo{}, Opzioni());
        EXPECT_FALSE(r.Riuscito) << k.nome;
        EXPECT_EQ(r.Messaggio, k.messaggio) << k.nome;
        EXPECT_EQ(r.Portanza.QLimite, 0) << k.nome;
        EXPECT_EQ(r.Pressioni.Massima, 0) << k.nome;
    }
}

// An angle of 0 (undrained clay) is taken as 0.00001 so that tan phi never vanishes; in double
// precision Nc is then 5.1416 and the cohesion term c (pi + 2) sc.
TEST(AnalisiPlinto, AngoloNulloArgillaNonDrenata) {
    auto d = Plinto();
    d.TipoTerreno = "Argilla";
    d.FiTerreno = 0;
    d.CoesioneTerreno = 0.6;
    d.ModuloEo = 300;
    const auto r = Esegui(d);
    EXPECT_EQ(r.Calcolo.Terreno.Fi, 0.00001);
    EXPECT_NEAR(r.Portanza.Nc, 2 + kPi, 1e-4);
    EXPECT_NEAR(r.Portanza.Nq, 1, 1e-5);
    EXPECT_NEAR(r.Portanza.Ngamma, 0, 1e-5);
}

// The checks before a run: an empty enabled box stops at the first; cover 2 with n 0 gives
// two messages and the focus on 34; the reduced allowable stresses against 25 and 1200.
TEST(ValidazionePlinto, CampiVuotiEValori) {
    auto d = Plinto();
    for (auto& t : d.TestoDati) t = "1";
    d.TestoDati[5] = d.TestoDati[20] = "";
    auto e = ControllaCampiVuotiPlinto(d, [](int) { return true; });
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.casella, 5);
    EXPECT_EQ(e.messaggi, std::vector<std::string>{"Campo dati vuoto non ammesso!"});
    d.TestoDati[5] = d.TestoDati[20] = "1";
    d.TestoDati[26] = "";
    EXPECT_TRUE(ControllaCampiVuotiPlinto(d, [](int i) { return i != 26; }).ok);

    struct Caso {
        const char* nome;
        double cover, n, sc, sf, rid, fi;
        std::vector<std::string> messaggi;
        int casella;
    };
    const Caso casi[] = {
        {"sound", 4, 15, 97.5, 2600, 0, 30, {}, -1},
        {"cover 2, n 0", 2, 0, 97.5, 2600, 0, 30,
         {"Copriferro=2: Valore non ammesso.\r\nValore minimo: 3",
          "Coeff. omogen.=0: Valore non ammesso.\r\nValore consigliato: 15"},
         34},
        {"30 x 0.8 < 25", 4, 15, 30, 2600, 20, 30, {"Sigma ammissibile del cls inferiore a 25 daN/cm²"}, 1},
        {"1500 x 0.8 = 1200 passes", 4, 15, 97.5, 1500, 20, 30, {}, -1},
        {"1400 x 0.8 < 1200", 4, 15, 97.5, 1400, 20, 30, {"Sigma ammissibile del ferro inferiore a 1200 daN/cm²"}, 4},
        {"angle -1", 4, 15, 97.5, 2600, 0, -1, {"Angolo di attrito interno=-1: Valore non ammesso."}, 22},
    };
    for (const auto& k : casi) {
        d.Copriferro = k.cover;
        d.CoeffOmog = k.n;
        d.SigmaCAmm = k.sc;
        d.SigmaFeAmm = k.sf;
        d.RiduzioneTensioni = k.rid;
        d.FiTerreno = k.fi;
        e = ControllaDatiPlinto(d, [](int) { return true; });
        EXPECT_EQ(e.ok, k.messaggi.empty()) << k.nome;
        EXPECT_EQ(e.messaggi, k.messaggi) << k.nome;
        EXPECT_EQ(e.casella, k.casella) << k.nome;
    }
    // Hidden stress boxes (limit states): the message, the focus stays where it was.
    d.Copriferro = 4;
    d.CoeffOmog = 15;
    d.FiTerreno = 30;
    d.SigmaCAmm = 10;
    e = ControllaDatiPlinto(d, [](int i) { return i != 1 && i != 4; });
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.casella, -1);
}

// Every size box at 0 and at -1, one at a time on the 200 x 200 x 60 footing (column 40 x 40,
// cover 4, water table present): the column's sides at least 1, the footing's at least its
// column's (40), the height at least two covers and 1 (9), the rest not negative. Fault pinned:
// a 0 column, a height under the covers, a negative step, kerb or depth reached the run.
TEST(ValidazionePlinto, MisureAlMinimo) {
    const struct {
        int casella;
        const char* nome;
        double minimo;
    } caselle[] = {
        {kPlLarghezzaPilastro, "Larghezza pilastro (dir. X)", 1},
        {kPlProfonditaPilastro, "Profondità pilastro (dir. Y)", 1},
        {kPlLarghezzaPlinto, "Larghezza plinto (dir. X)", 40},
        {kPlProfonditaPlinto, "Profondità plinto (dir. Y)", 40},
        {kPlAltezzaPlinto, "Altezza plinto", 9},
        {kPlAltezzaRisega, "Altezza risega", 0},
        {kPlAltezzaMagrone, "Altezza magrone", 0},
        {kPlSporgenzaMagrone, "Sporgenza magrone", 0},
        {kPlCordoloReggiCassero, "Cordolo reggi cassero", 0},
        {kPlEccentricitaX, "Eccentricità in direzione X", 0},
        {kPlEccentricitaY, "Eccentricità in direzione Y", 0},
        {kPlProfonditaFalda, "Profondità falda", 0},
        {kPlProfonditaPosa, "Profondità di posa", 0},
    };
    auto base = Plinto();
    base.FaldaPresente = 1;
    base.ProfonditaFalda = 60;
    ASSERT_TRUE(ControllaDatiPlinto(base, [](int) { return true; }).ok);
    for (const auto& c : caselle)
        for (double v : {0.0, -1.0}) {
            auto d = base;
            ValoreCampoPlinto(d, c.casella) = v;
            const auto e = ControllaDatiPlinto(d, [](int) { return true; });
            if (v >= c.minimo) {
                EXPECT_TRUE(e.ok) << c.nome << " " << v;
                continue;
            }
            const std::string minimo = c.minimo == 40 ? "40" : c.minimo == 9 ? "9" : c.minimo == 1 ? "1" : "0";
            const std::string atteso = std::string(c.nome) + "=" + (v == 0 ? "0" : "-1") +
                                       ": Valore non ammesso.\r\nValore minimo: " + minimo;
            ASSERT_FALSE(e.ok) << c.nome << " " << v;
            ASSERT_EQ(e.messaggi.size(), 1u) << c.nome << " " << v;
            EXPECT_EQ(e.messaggi[0], atteso);
            EXPECT_EQ(e.casella, c.casella) << c.nome;
        }
    // A column 0 wide also leaves the footing's own bound at 1, not 0.
    auto d = base;
    d.LarghezzaPilastro = 0;
    d.LarghezzaPlinto = 0;
    const auto e = ControllaDatiPlinto(d, [](int) { return true; });
    ASSERT_EQ(e.messaggi.size(), 2u);
    EXPECT_EQ(e.messaggi[1], "Larghezza plinto (dir. X)=0: Valore non ammesso.\r\nValore minimo: 1");
    // No water table: its depth box is not read.
    d = base;
    d.FaldaPresente = 0;
    d.ProfonditaFalda = -1;
    EXPECT_TRUE(ControllaDatiPlinto(d, [](int) { return true; }).ok);
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// The run goes on to the footing's own design: the overhangs carry the contact pressure of the
// column, the footing and the soil over it on the footing's underside (the blinding's weight
// lies below it and is left out), less the weight over each overhang. Centred: the weight
// cancels, a W N / (L W) and a² W N / (2 L W). With Mx 30000 kgm the resultant leaves the
// kern: the triangle over 3c from the "+" end, integrated here over the "+" overhang.
TEST(AnalisiPlinto, ProgettoDalCaricoSulPlinto) {
    auto d = Plinto();
    MaterialiCalcolo m;
    m.CoeffOmog = 15;
    auto r = AnalisiPlinto(d, m, Opzioni());
    ASSERT_TRUE(r.Riuscito && r.Progetto.Riuscito) << r.Messaggio << r.Progetto.Messaggio;
    EXPECT_NEAR(r.Progetto.TaglioMaxX, 80 * 200 * 50000.0 / (200 * 200), 1e-6);
    EXPECT_NEAR(r.Progetto.MomentoMaxY, 80.0 * 80 * 200 * 50000 / (2 * 200 * 200), 1e-4);
    EXPECT_GT(r.Verifiche.SigmaSX, 0);
    EXPECT_GT(r.Verifiche.TauPunzonamento, 0);

    d.MomentoXG1 = 30000;
    r = Esegui(d);
    ASSERT_TRUE(r.Progetto.Riuscito) << r.Progetto.Messaggio;
    const auto g = GeometriaPlinto(d);
    const double magrone = 220.0 * 220 * 10 * kPesoSpecMagrone / 1e6;
    const double peso = g.PesoPlinto - magrone + g.PesoTerrenoSovrastante;
    const double Nt = 50000 + peso, e = 3000000 / Nt, c = 100 - e;
    ASSERT_GT(e, 200.0 / 6);
    ASSERT_LT(100 - 3 * c, 20);  // the contact covers the whole "+" overhang
    const double P = 2 * Nt / (3 * c * 200), x0 = 100 - 3 * c;
    double F = 0, M = 0;
    const int n = 8000;
    for (int i = 0; i < n; ++i) {
        const double x = 20 + (i + 0.5) * 80.0 / n;
        const double q = (P * (x - x0) / (3 * c) - peso / (200.0 * 200)) * 200 * 80.0 / n;
        F += q;
        M += q * (x - 20);
    }
    EXPECT_NEAR(r.Progetto.Xp.Forza, F, 1e-3 * F);
    EXPECT_NEAR(r.Progetto.Xp.Momento, M, 1e-3 * M);
    EXPECT_EQ(r.Progetto.TaglioMaxX, r.Progetto.Xp.Forza);
}

}  // namespace
}  // namespace dunor

namespace dunor {
namespace {

// Fault pinned: the footing's own design left out the moment of the horizontal forces about its
// underside (Hx · H), so a column with a horizontal force loaded the overhangs as if centred
// (Xp 20000 kg and 800000 kgcm for Hx 2000 kg on H 60, where the base carries 120000 kgcm).
// Hand computation over the footing's plan 200 x 200 (column 40 x 40, N 50000): within the kern
// the weight of footing and soil cancels and the strip of the overhang carries
// p(x) W = N / L + 12 M x / L³, M = 100 Mcol + H · 60 + ex0 N about the centre at the underside;
// each overhang's force and moment at its face integrated in closed form. One side offset,
// loads on one side only, both directions.
TEST(AnalisiPlinto, AzioniDegliSbalziAMano) {
    struct Caso {
        const char* nome;
        void (*prepara)(DatiPlinto&);
        double Mx, My;       // M about the centre at the underside [kgcm]
        double ex0, ey0;     // signed column offsets
    };
    const Caso casi[] = {
        {"Hx towards Destra", [](DatiPlinto& d) { d.ForzaOrizXG1 = 2000; }, 120000, 0, 0, 0},
        {"Hy towards Basso", [](DatiPlinto& d) { d.ForzaOrizYG1 = -2000; }, 0, -120000, 0, 0},
        {"column 30 towards Sinistra",
         [](DatiPlinto& d) {
             d.EccentricitaX = 30;
             d.EccSinistra = 1;
         },
         -30 * 50000.0, 0, -30, 0},
        {"column 20 towards Alto, My and Hy against each other",
         [](DatiPlinto& d) {
             d.EccentricitaY = 20;
             d.EccAlto = 1;
             d.MomentoYG1 = -1000;
             d.ForzaOrizYG1 = 1000;
         },
         0, 20 * 50000.0 - 100000 + 60000, 0, 20},
    };
    const double N = 50000, L = 200, meta = 20;
    // Force and moment about the face xf of the strip [u, v] under alpha + beta x.
    auto sbalzo = [&](double M, double u, double v, double xf, double& F, double& Mf) {
        const double alfa = N / L, beta = 12 * M / (L * L * L);
        F = alfa * (v - u) + beta * (v * v - u * u) / 2;
        auto prim = [&](double x) { return alfa * (x - xf) * (x - xf) / 2 + beta * (x * x * x / 3 - xf * x * x / 2); };
        Mf = std::fabs(prim(v) - prim(u));
    };
    for (const auto& c : casi) {
        auto d = Plinto();
        c.prepara(d);
        const auto r = Esegui(d);
        ASSERT_TRUE(r.Progetto.Riuscito) << c.nome << r.Progetto.Messaggio;
        const auto& g = r.Progetto;
        struct Lato {
            const char* nome;
            const SbalzoPlinto& s;
            double M, u, v, xf;
        };
        const Lato lati[] = {
            {"Xp", g.Xp, c.Mx, c.ex0 + meta, L / 2, c.ex0 + meta},
            {"Xm", g.Xm, c.Mx, -L / 2, c.ex0 - meta, c.ex0 - meta},
            {"Yp", g.Yp, c.My, c.ey0 + meta, L / 2, c.ey0 + meta},
            {"Ym", g.Ym, c.My, -L / 2, c.ey0 - meta, c.ey0 - meta},
        };
        for (const auto& l : lati) {
            double F, Mf;
            sbalzo(l.M, l.u, l.v, l.xf, F, Mf);
            EXPECT_NEAR(l.s.a, l.v - l.u, 1e-12) << c.nome << " " << l.nome;
            EXPECT_NEAR(l.s.Forza, F, 1e-6 * F) << c.nome << " " << l.nome;
            EXPECT_NEAR(l.s.Momento, Mf, 1e-6 * Mf) << c.nome << " " << l.nome;
        }
        EXPECT_DOUBLE_EQ(g.TaglioMaxX, std::max(g.Xp.Forza, g.Xm.Forza)) << c.nome;
        EXPECT_DOUBLE_EQ(g.MomentoMaxY, std::max(g.Yp.Momento, g.Ym.Momento)) << c.nome;
    }
}

}  // namespace
}  // namespace dunor

#include "common/materials/materiali.h"
#include "common/plinto/analysis/plinto_input.h"

namespace dunor {
namespace {

MaterialiCalcolo MaterialiSL() {
    DatiMateriali m;
    m.Rck = 300;
    m.TipoAcciaio = "B450C";
    m.Fyk = 4500;
    m.CoeffOmog = 15;
    m.Copriferro = 4;
    return CalcolaMateriali(m);
}

// Every number a run gives, the design's and the checks' only when the design completed.
std::vector<double> NumeriDelCalcolo(const RisultatiPlinto& r) {
    const auto& s = r.Risultante;
    const auto& q = r.Portanza;
    const auto& p = r.Pressioni;
    std::vector<double> v{s.N, s.eX, s.eY, s.eXm, s.eYm, s.BEfficace, s.LEfficace, s.Theta, q.Nq, q.Nc, q.Ngamma,
                          q.Sq, q.Sc, q.Sgamma, q.Iq, q.Ic, q.Igamma, q.PsiQ, q.PsiC, q.PsiGamma, q.qD, q.u,
                          q.GammaB, q.m, q.TanDelta, q.QLimite, q.V, p.X1, p.X2, p.Y1, p.Y2, p.Massima, r.Ed, r.Rd,
                          r.TensioneRifTerreno};
    if (r.Progetto.Riuscito) {
        const auto& g = r.Progetto;
        for (const auto* o : {&g.Xp, &g.Xm, &g.Yp, &g.Ym}) v.insert(v.end(), {o->a, o->Angolo, o->Forza, o->Momento});
        v.insert(v.end(), {g.AltezzaConsigliata, g.TauPerimetroPilastro, g.AreaFerriX, g.AreaFerriY,
                           g.InterferroProva, g.AreaPiegatiTaglioX, g.AreaStaffeFornitaX, g.PerimetroPunzonamento,
                           g.ForzaPunzonamento, g.AreaPiegatiPunzX, g.LunghezzaUncino});
        const auto& k = r.Verifiche;
        v.insert(v.end(), {k.kd, k.MomentoUltimoX, k.MomentoUltimoY, k.AsseNeutroX, k.AsseNeutroY,
                           k.VRd1Punzonamento, k.VRd3Punzonamento, k.VRd1X, k.VRd3Y, k.SigCRaraX, k.SigSRaraY,
                           k.AperturaFessQPX, k.AperturaFessFreqY, k.SigmaCX, k.SigmaSY, k.TauX,
                           k.TauPunzonamento});
    }
    return v;
}

// Values an engineer can type into the boxes, in both methods: the run either refuses with its
// Italian message (and the design, when it cannot be made, says why), or every number it gives
// is finite. Nothing crashes or hangs.
TEST(AnalisiPlinto, ValoriLimiteDelleCaselle) {
    struct Caso {
        const char* nome;
        void (*prepara)(DatiPlinto&);
    };
    const Caso casi[] = {
        {"footing 0 wide", [](DatiPlinto& d) { d.LarghezzaPlinto = 0; }},
        {"footing 0 wide without blinding projection",
         [](DatiPlinto& d) {
             d.LarghezzaPlinto = 0;
             d.SporgenzaMagrone = 0;
         }},
        {"footing negative", [](DatiPlinto& d) { d.ProfonditaPlinto = -200; }},
        {"height 0", [](DatiPlinto& d) { d.AltezzaPlinto = 0; }},
        {"height equal to the cover", [](DatiPlinto& d) { d.AltezzaPlinto = 4; }},
        {"height negative", [](DatiPlinto& d) { d.AltezzaPlinto = -60; }},
        {"step above the height", [](DatiPlinto& d) { d.AltezzaRisega = 90; }},
        {"step negative", [](DatiPlinto& d) { d.AltezzaRisega = -10; }},
        {"blinding 0", [](DatiPlinto& d) { d.AltezzaMagrone = d.SporgenzaMagrone = 0; }},
        {"blinding negative", [](DatiPlinto& d) { d.AltezzaMagrone = d.SporgenzaMagrone = -10; }},
        {"column 0", [](DatiPlinto& d) { d.LarghezzaPilastro = 0; }},
        {"column as wide as the footing", [](DatiPlinto& d) { d.LarghezzaPilastro = d.ProfonditaPilastro = 200; }},
        {"column wider than the footing", [](DatiPlinto& d) { d.LarghezzaPilastro = 300; }},
        {"offset to the edge", [](DatiPlinto& d) { d.EccentricitaX = 80; }},
        {"kerb larger than the overhang", [](DatiPlinto& d) { d.CordoloReggiCassero = 120; }},
        {"no loads", [](DatiPlinto& d) { d.ForzaVertG1 = 0; }},
        {"huge load", [](DatiPlinto& d) { d.ForzaVertG1 = 1e12; }},
        {"load beyond any bar count", [](DatiPlinto& d) { d.ForzaVertG1 = 1e16; }},
        {"footing 1e300 wide", [](DatiPlinto& d) { d.LarghezzaPlinto = d.ProfonditaPlinto = 1e300; }},
        {"load 1e300", [](DatiPlinto& d) { d.ForzaVertG1 = 1e300; }},
        {"moment 1e300", [](DatiPlinto& d) { d.MomentoXG1 = 1e300; }},
        {"huge moments",
         [](DatiPlinto& d) {
             d.ForzaVertG1 = 1e9;
             d.MomentoXG1 = 1e8;
             d.MomentoYG1 = -1e8;
         }},
        {"horizontal force only in Y", [](DatiPlinto& d) { d.ForzaOrizYG1 = 20000; }},
        {"depth 0", [](DatiPlinto& d) { d.ProfonditaPosa = 0; }},
        {"depth negative", [](DatiPlinto& d) { d.ProfonditaPosa = -50; }},
        {"soil weightless", [](DatiPlinto& d) { d.PesoTerreno = d.PesoTerrenoSaturo = 0; }},
        {"water table at the surface",
         [](DatiPlinto& d) {
             d.FaldaPresente = 1;
             d.ProfonditaFalda = 0;
         }},
        {"water table negative",
         [](DatiPlinto& d) {
             d.FaldaPresente = 1;
             d.ProfonditaFalda = -100;
         }},
        {"saturated weight below water", [](DatiPlinto& d) {
             d.FaldaPresente = 1;
             d.ProfonditaFalda = 50;
             d.PesoTerrenoSaturo = 500;
         }},
        {"angle 0 sand", [](DatiPlinto& d) { d.FiTerreno = 0; }},
        {"angle 50", [](DatiPlinto& d) { d.FiTerreno = 50; }},
        {"angle 50.4", [](DatiPlinto& d) { d.FiTerreno = 50.4; }},
        {"angle negative", [](DatiPlinto& d) { d.FiTerreno = -5; }},
        {"clay undrained, no modulus",
         [](DatiPlinto& d) {
             d.TipoTerreno = "Argilla";
             d.FiTerreno = 0;
             d.CoesioneTerreno = 0.5;
             d.ModuloEo = 0;
         }},
        {"clay drained, no cohesion, horizontal force",
         [](DatiPlinto& d) {
             d.TipoTerreno = "Argilla";
             d.CondizioniDrenate = 1;
             d.FiTerreno = 22;
             d.ForzaOrizXG1 = 10000;
         }},
        {"clay undrained angle 0 no cohesion, horizontal force",
         [](DatiPlinto& d) {
             d.TipoTerreno = "Argilla";
             d.FiTerreno = 0;
             d.ForzaOrizXG1 = 10000;
         }},
        {"cohesion negative", [](DatiPlinto& d) { d.CoesioneTerreno = -1; }},
        {"safety factor 0", [](DatiPlinto& d) { d.CoeffSicurezza = 0; }},
        {"stress reduction 100", [](DatiPlinto& d) { d.RiduzioneTensioni = 100; }},
        {"homogenisation 0", [](DatiPlinto& d) { d.CoeffOmog = 0; }},
        {"allowable stresses 0", [](DatiPlinto& d) { d.SigmaCAmm = d.SigmaFeAmm = 0; }},
    };
    for (int metodo : {0, 1}) {
        for (const auto& k : casi) {
            auto d = Plinto();
            d.MetodoCalcolo = metodo;
            k.prepara(d);
            const std::string nome = std::string(k.nome) + (metodo == 1 ? " (S.L.)" : " (T.A.)");
            RisultatiPlinto r;
            ASSERT_NO_THROW(r = AnalisiPlinto(d, metodo == 1 ? MaterialiSL() : MaterialiCalcolo{}, Opzioni())) << nome;
            if (!r.Riuscito) {
                EXPECT_FALSE(r.Messaggio.empty()) << nome;
                continue;
            }
            if (!r.Progetto.Riuscito) {
                EXPECT_FALSE(r.Progetto.Messaggio.empty()) << nome;
            }
            const auto v = NumeriDelCalcolo(r);
            for (std::size_t i = 0; i < v.size(); ++i) EXPECT_TRUE(std::isfinite(v[i])) << nome << " number " << i;
        }
    }

    // The concrete classes and steels at the ends of the lists, in both methods, with the
    // automatic allowable stresses of the class.
    for (const auto& classe : {kClassiPlinto.front(), kClassiPlinto.back()})
        for (const auto& acciaio : {kAcciaiPlinto.front(), kAcciaiPlinto.back()})
            for (int metodo : {0, 1}) {
                DatiMateriali dm;
                dm.Rck = classe.Rck;
                dm.TipoAcciaio = acciaio.tipo;
                dm.Fyk = acciaio.Fyk;
                dm.CoeffOmog = 15;
                dm.Copriferro = 4;
                auto d = Plinto();
                d.MetodoCalcolo = metodo;
                d.Rck = classe.Rck;
                if (const auto t = TensioniAutomatichePlinto(classe.Rck)[0]) d.SigmaCAmm = *t;
                d.SigmaFeAmm = acciaio.sigma_fe;
                const std::string nome = std::string(classe.testo) + " " + acciaio.testo + (metodo ? " S.L." : " T.A.");
                const auto r = AnalisiPlinto(d, CalcolaMateriali(dm), Opzioni());
                ASSERT_TRUE(r.Riuscito) << nome << r.Messaggio;
                EXPECT_TRUE(r.Progetto.Riuscito) << nome << r.Progetto.Messaggio;
                const auto v = NumeriDelCalcolo(r);
                for (std::size_t i = 0; i < v.size(); ++i) EXPECT_TRUE(std::isfinite(v[i])) << nome << " number " << i;
                EXPECT_GT(r.Verifiche.MomentoUltimoX * metodo + r.Verifiche.SigmaSX * (1 - metodo), 0) << nome;
            }

    // Fault pinned: a load needing more bars than an int counts wrapped round to 2 bending bars
    // and -2147483648 bent-up bars, a design that looked complete; 999999999 kg on a 220 x 220
    // x 70 footing laid out 23363 bent bars of ø30 and 96570 stirrups of ø8 across 220 cm, and
    // 10^12 kg counts that exhaust the memory of the views. No more than (220 - 2 · 4)/3 = 70
    // bars of ø30 lie across it: the design is refused, no count laid out. The soil results
    // stand at this level; the window leaves none.
    for (double N : {999999999.0, 999999999999.0, 1e16}) {
        auto d = Plinto();
        d.LarghezzaPlinto = d.ProfonditaPlinto = 220;
        d.AltezzaPlinto = 70;
        d.ForzaVertG1 = N;
        const auto r = Esegui(d);
        EXPECT_FALSE(r.Progetto.Riuscito) << N;
        EXPECT_EQ(r.Progetto.Messaggio, "Il calcolo delle armature del plinto non può essere eseguito: il numero di "
                                        "ferri richiesto è fuori misura.")
            << N;
        const auto& g = r.Progetto;
        EXPECT_EQ(g.NumFerriX + g.NumFerriY + g.NumPiegatiX + g.NumPiegatiY + g.NumStaffeX + g.NumStaffeY, 0) << N;
        EXPECT_GT(r.Pressioni.Massima, 0) << N;
    }
}

// The footings' boxes within their upper bounds: what a real footing can measure and carry runs,
// what lies beyond is refused by the input check with the box named and its largest value.
EsitoVerificaPlinto ControllaTutte(const DatiPlinto& d) { return ControllaDatiPlinto(d, [](int) { return true; }); }

std::string Rifiuto(const std::string& nome, double v, double massimo) {
    return nome + "=" + rt::number_text(v) + ": Valore non ammesso.\r\nValore massimo: " + rt::number_text(massimo);
}

// The shipped spread footing and the shipped pile cap with "Forza perm. strutturale" 1e40 kg
// (41 digits typed in a box without a length limit): refused before the run, the box named and
// the focus on it. Fault pinned: no box of the footings had an upper bound.
TEST(LimitiPlinto, CaricoFuoriMisuraDelProgettoRifiutato) {
    const struct {
        const char* file;
        LatoEccXNelFile lato;
    } progetti[] = {{"spread_footing/plinto-carico-1e40.pls", LatoEccXNelFile::UnoSinistra},
                    {"pile_cap/plinto-pali-carico-1e40.plp", LatoEccXNelFile::UnoDestra}};
    for (const auto& p : progetti) {
        rt::TextFileReader f(std::filesystem::path(DUNOR_FIXTURES_DIR) / p.file);
        f.read_line();
        const DatiPlinto d = LeggiCorpoPlinto(f, '.', p.lato);
        ASSERT_EQ(d.ForzaVertG1, 1e40) << p.file;
        const EsitoVerificaPlinto e = ControllaTutte(d);
        ASSERT_FALSE(e.ok) << p.file;
        ASSERT_EQ(e.messaggi, std::vector<std::string>{Rifiuto("Forza verticale perm. strutturale", 1e40, 1e7)})
            << p.file;
        EXPECT_EQ(e.casella, kPlForzaVertG1) << p.file;
    }
}

// Each bounded box at its largest value passes the check and the run ends, with its results or
// its own message; one unit above it is refused with its "Valore massimo", the focus on it.
// The column's sides take a footing as wide, the water table's depth a water table, the
// service pressure its switch.
TEST(LimitiPlinto, OgniLimiteAppenaDentroEAppenaFuori) {
    struct Caso {
        int casella;
        std::string nome;
        double massimo;
    };
    std::vector<Caso> casi = {
        {kPlLarghezzaPilastro, "Larghezza pilastro (dir. X)", kMisuraMassimaPlinto},
        {kPlProfonditaPilastro, "Profondità pilastro (dir. Y)", kMisuraMassimaPlinto},
        {kPlLarghezzaPlinto, "Larghezza plinto (dir. X)", kMisuraMassimaPlinto},
        {kPlProfonditaPlinto, "Profondità plinto (dir. Y)", kMisuraMassimaPlinto},
        {kPlAltezzaPlinto, "Altezza plinto", kMisuraMassimaPlinto},
        {kPlAltezzaRisega, "Altezza risega", kMisuraMassimaPlinto},
        {kPlAltezzaMagrone, "Altezza magrone", kMisuraMassimaPlinto},
        {kPlSporgenzaMagrone, "Sporgenza magrone", kMisuraMassimaPlinto},
        {kPlCordoloReggiCassero, "Cordolo reggi cassero", kMisuraMassimaPlinto},
        {kPlEccentricitaX, "Eccentricità in direzione X", kMisuraMassimaPlinto},
        {kPlEccentricitaY, "Eccentricità in direzione Y", kMisuraMassimaPlinto},
        {kPlProfonditaFalda, "Profondità falda", kMisuraMassimaPlinto},
        {kPlProfonditaPosa, "Profondità di posa", kMisuraMassimaPlinto},
    };
    for (const LimitePlinto& l : kLimitiPlinto) casi.push_back({l.casella, l.nome, l.massimo});
    ASSERT_EQ(casi.size(), 13u + kNumLimitiPlinto);
    for (const Caso& c : casi) {
        DatiPlinto d = Plinto();
        d.FaldaPresente = c.casella == kPlProfonditaFalda;
        d.CaricoLimiteEsercizio = c.casella == kPlCaricoLimite;
        if (c.casella == kPlLarghezzaPilastro) d.LarghezzaPlinto = c.massimo;
        if (c.casella == kPlProfonditaPilastro) d.ProfonditaPlinto = c.massimo;
        if (c.casella == kPlAltezzaPlinto) d.AltezzaRisega = c.massimo / 2;
        ValoreCampoPlinto(d, c.casella) = c.massimo;
        EXPECT_TRUE(ControllaTutte(d).ok) << c.nome;
        const RisultatiPlinto r = AnalisiPlinto(d, MaterialiCalcolo{}, Opzioni());
        EXPECT_TRUE(r.Riuscito || !r.Messaggio.empty()) << c.nome;
        if (r.Riuscito) {
            for (double x : {r.Progetto.MomentoMax, r.Progetto.AltezzaConsigliata, r.Progetto.AreaFerriX,
                             r.Progetto.AreaFerriY})
                EXPECT_TRUE(std::isfinite(x) && x >= 0) << c.nome << " " << x;
        }

        const double fuori = c.massimo + 1;
        ValoreCampoPlinto(d, c.casella) = fuori;
        if (c.casella == kPlLarghezzaPilastro) d.LarghezzaPlinto = fuori;
        if (c.casella == kPlProfonditaPilastro) d.ProfonditaPlinto = fuori;
        const EsitoVerificaPlinto e = ControllaTutte(d);
        ASSERT_FALSE(e.ok) << c.nome;
        EXPECT_EQ(e.messaggi.front(), Rifiuto(c.nome, fuori, c.massimo));
        // A column beyond the bound takes its footing beyond it too, refused after it.
        const bool pilastro = c.casella == kPlLarghezzaPilastro || c.casella == kPlProfonditaPilastro;
        EXPECT_EQ(e.messaggi.size(), pilastro ? 2u : 1u) << c.nome;
        if (!pilastro) {
            EXPECT_EQ(e.casella, c.casella) << c.nome;
        }
    }
    // A load of either sign: the same bound below.
    DatiPlinto d = Plinto();
    d.MomentoXQ = -kMomentoMassimoPlinto;
    EXPECT_TRUE(ControllaTutte(d).ok);
    d.MomentoXQ = -kMomentoMassimoPlinto - 1;
    EXPECT_EQ(ControllaTutte(d).messaggi, std::vector<std::string>{Rifiuto("Momento X variabile", d.MomentoXQ,
                                                                      kMomentoMassimoPlinto)});
}

}  // namespace
}  // namespace dunor
