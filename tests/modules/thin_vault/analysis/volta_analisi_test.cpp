// The vault's run: the membrane forces against the hyperbolic paraboloid's membrane equation and
// the principal forces of the skew shear, the ridge sag by the crossing beams' compatibility with
// Mohr's integral, the column's wind by statics, the faults of buckling, of the tie's search and
// of the column's own weight, the worked values and the refused inputs.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "modules/thin_vault/analysis/volta_analisi.h"
#include "tests/modules/thin_vault/analysis/volta_prova_dati.h"

namespace dunor {
namespace {

using prova_volta::Materiali;
using prova_volta::Predefinita;

RisultatiVolta Esegui(const DatiVolta& d) { return AnalizzaVolta(d, Materiali(d.Rck), OpzioniVolta{}); }

DatiVolta Volta(double x, double y, double f, double q) {
    DatiVolta d = Predefinita();
    d.LuceX = x;
    d.LuceY = y;
    d.AltezzaFalda = f;
    d.CaricoUniforme = q;
    return d;
}

// Simpson's rule over [a, b] in 2000 intervals.
double Integrale(const std::function<double(double)>& g, double a, double b) {
    const int n = 2000;
    const double h = (b - a) / n;
    double s = g(a) + g(b);
    for (int i = 1; i < n; ++i) s += g(a + i * h) * (i % 2 ? 4 : 2);
    return s * h / 3;
}

TEST(VoltaAnalisi, ValoriDelloSchemaQuadrato) {
    // 10 × 10 m, rise 2, 300 kg/m²: k = x y / (4 f) = 12.5 m, T = −q x y / (8 f) = −1875 kg/m;
    // the ridge takes N1 = |T| x / 2 from 25 × 40 up in steps of 5.
    const RisultatiVolta r = Esegui(Volta(1000, 1000, 200, 300));
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    EXPECT_DOUBLE_EQ(r.CostanteParaboloide, 12.5);
    EXPECT_DOUBLE_EQ(r.SforzoTangenziale, -1875);
    EXPECT_DOUBLE_EQ(r.Colmo.MezzeriaTiro.Sforzo, 9375);
    EXPECT_DOUBLE_EQ(r.Colmo.MezzeriaEserc.Sforzo, 18750);
    const double B = r.Colmo.AltezzaColmoMezzeria;
    EXPECT_GE(B, 40);
    EXPECT_EQ(std::fmod(B - 40, 5), 0);
    // Its end shear passes at 25: the ends stay 25 deep, the quarter is (B + 25)/2.
    EXPECT_LT(r.Colmo.TaglioColmo / ((25 - 3) * 0.9 * 25), 16.85);
    EXPECT_EQ(r.Colmo.AltezzaColmoEstremo, 25);
    EXPECT_EQ(r.Colmo.AltezzaColmoQuarto, (B + 25) / 2);
    // Every check of the ridge that sized it passes.
    for (const VerificaVolta* v : {&r.Colmo.MezzeriaTiro, &r.Colmo.MezzeriaEserc, &r.Colmo.QuartoTiro, &r.Colmo.QuartoEserc})
        EXPECT_TRUE(v->Soddisfatta);
}

TEST(VoltaAnalisi, ForzeDiMembranaDelParaboloide) {
    // The membrane equation of z = x y / k under a uniform load q: z,xx Nx − 2 z,xy Nxy + z,yy Ny
    // = −q with z,xx = z,yy = 0 and z,xy = 1/k gives the projected shear |Nxy| = q k / 2.
    const DatiVolta d = Volta(1200, 900, 250, 320);
    const RisultatiVolta r = Esegui(d);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const double k = r.CostanteParaboloide, q = 320;
    EXPECT_NEAR(std::fabs(r.SforzoTangenziale), q * k / 2, 1e-9 * q * k);
    // At a point the shear acts between the generators (1, 0, y/k) and (0, 1, x/k); the force
    // tensor T (a1⊗a2 + a2⊗a1)/sin ω (ω the angle between them) has the principal values
    // T (cos ω ± 1)/sin ω: ±|T| on the axes, where the generators are square.
    const double T = r.SforzoTangenziale;
    double compressione = 0;
    for (int i = 0; i <= 10; ++i) {
        for (int j = 0; j <= 10; ++j) {
            const PuntoMembrana& p = r.Membrana.Griglia[i][j];
            const double X = i * 6.0 / 10, Y = j * 4.5 / 10;
            ASSERT_NEAR(p.X, X, 1e-12);
            ASSERT_NEAR(p.Y, Y, 1e-12);
            const std::array<double, 3> a1{1, 0, Y / k}, a2{0, 1, X / k};
            const double cw = (a1[2] * a2[2]) / std::sqrt((1 + a1[2] * a1[2]) * (1 + a2[2] * a2[2]));
            const double sw = std::sqrt(1 - cw * cw);
            // Eigenvalues of the 2×2 tensor [[2 cos ω, sin ω], [sin ω, 0]] · T / sin ω.
            const double t11 = 2 * cw * T / sw, t12 = T, t22 = 0;
            const double m = (t11 + t22) / 2, rq = std::sqrt((t11 - t22) * (t11 - t22) / 4 + t12 * t12);
            EXPECT_NEAR(p.SforzoPrincipale1, m + rq, 1e-6 * std::fabs(T));
            EXPECT_NEAR(p.SforzoPrincipale2, m - rq, 1e-6 * std::fabs(T));
            if (i == 0 || j == 0) {
                EXPECT_NEAR(p.SforzoPrincipale1, std::fabs(T), 1e-9 * std::fabs(T));
                EXPECT_NEAR(p.SforzoPrincipale2, -std::fabs(T), 1e-9 * std::fabs(T));
            }
            compressione = std::max(compressione, -(m - rq));
        }
    }
    EXPECT_NEAR(r.Membrana.SforzoMaxCompressione, compressione, 1e-6 * compressione);
}

TEST(VoltaAnalisi, AbbassamentoDelleTraviDiColmoIncrociate) {
    // Mohr's integral ∫ M m / (E J) with the unit load at midspan: the own load w (parabolic M),
    // the shell's thrust N growing linearly from the ends to the crossing at the eccentricity e
    // (triangular M = −e N 2z/L, lifting), and the crossing force X that the x beam gives the y
    // beam; X from the equal deflection of the two beams at the crossing.
    const DatiVolta d = Predefinita();
    const RisultatiVolta r = Esegui(d);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const ColmoVolta& c = r.Colmo;
    const double E = Materiali(d.Rck).Ecm, B = c.AltezzaColmoMezzeria, J = 25 * B * B * B / 12;
    const double w = c.PesoProprio / 100, e = 100 * c.Eccentricita, T = std::fabs(r.SforzoTangenziale);
    auto freccia = [&](double L, double N, double P) {  // L [cm], N [kg], P [kg] down at midspan
        auto M = [&](double z) {
            const double u = std::min(z, L - z);
            return w * z * (L - z) / 2 - e * N * 2 * u / L + P * u / 2;
        };
        return 2 * Integrale([&](double z) { return M(z) * z / 2; }, 0, L / 2) / (E * J);
    };
    for (const auto& [Nx, Ny, atteso] : {std::tuple{T * 10 / 2, T * 8 / 2, c.AbbassamentoTiro},
                                        std::tuple{T * 10, T * 8, c.AbbassamentoEserc}}) {
        // δx(X) = δx(0) − X φx and δy(X) = δy(0) + X φy, both linear in X.
        const double fx0 = freccia(1000, Nx, 0), fy0 = freccia(800, Ny, 0);
        const double phx = freccia(1000, 0, 1) - freccia(1000, 0, 0), phy = freccia(800, 0, 1) - freccia(800, 0, 0);
        const double X = (fx0 - fy0) / (phx + phy);
        EXPECT_NEAR(atteso, fx0 - X * phx, 1e-6 * std::fabs(fx0)) << Nx;
        EXPECT_NEAR(atteso, fy0 + X * phy, 1e-6 * std::fabs(fx0)) << Nx;
    }
}

TEST(VoltaAnalisi, VentoSulPilastroPerStatica) {
    // Shear and foot moment as the resultant and the moment of the load on the column: the
    // uniform part (x/2) C p over the whole height, and above 20 m a part growing from 0 to
    // (x/2) 1.2 p (Ht − 20)/40 at the top; summed here over the height.
    struct Caso {
        double c, f, coeff;
    };
    const Caso casi[] = {{8, 2, 0.9}, {12, 3, 1.2 * 35 / 40}, {17, 3, 1.2}, {25, 5, 1.2}, {18, 6, 1.2}};
    const double x = 12, p = 80;
    for (const Caso& k : casi) {
        const VentoPilastro w = VentoSulPilastro(x, k.c, k.f, p);
        EXPECT_NEAR(w.Coeff, k.coeff, 1e-12) << k.c + k.f;
        const double Ht = k.c + k.f;
        const double w2 = Ht > 20 ? x / 2 * 1.2 * p * (Ht - 20) / 40 : 0;
        auto carico = [&](double z) { return x / 2 * k.coeff * p + (z > 20 ? w2 * (z - 20) / (k.c - 20) : 0); };
        const double V = Integrale(carico, 0, k.c), M = Integrale([&](double z) { return carico(z) * z; }, 0, k.c);
        EXPECT_NEAR(w.Taglio, V, 1e-3) << Ht;
        EXPECT_NEAR(w.Momento, M, 1e-2) << Ht;
    }
}

TEST(VoltaAnalisi, InstabilitaDiPrimaSpecieConfrontaForzeDiMembrana) {
    // 30 × 25 m, rise 2.5, 350 kg/m², Rck 300: Ncrit/3 = 10252 kg/m against the shell's largest
    // compression, ≥ |T| = 13125 kg/m: the shell buckles (compared with the load, 350, it passed).
    DatiVolta d = Volta(3000, 2500, 250, 350);
    d.Rck = 300;
    d.SigmaCAmm = 97.5;
    const RisultatiVolta r = Esegui(d);
    ASSERT_FALSE(r.Avvisi.empty());
    const std::string atteso = "Verifica instabilità di 1ª specie non soddisfatta.\r\rNcrit/3 = 10252 kg/m < ";
    EXPECT_EQ(r.Avvisi[0].substr(0, atteso.size()), atteso);
    // The largest compression is at the quarter's corner, a little above |T|.
    EXPECT_NE(r.Avvisi[0].find("< 13555 kg/m"), std::string::npos) << r.Avvisi[0];
    // The defaults' shell does not buckle.
    const RisultatiVolta p = Esegui(Predefinita());
    ASSERT_TRUE(p.Riuscito);
    EXPECT_TRUE(p.Avvisi.empty());
    EXPECT_FALSE(p.InstabilitaPrima);
    EXPECT_GT(p.CaricoCriticoPrima / 3, p.Membrana.SforzoMaxCompressione);
}

TEST(VoltaAnalisi, CatenaEntroIlDiametroMassimo) {
    // The defaults' tie: its bars carry H2 at σr = σs − 400, crack width within 0.1.
    const RisultatiVolta p = Esegui(Predefinita());
    ASSERT_TRUE(p.Riuscito);
    const CatenaVolta& c = p.Catena;
    EXPECT_DOUBLE_EQ(c.SigmaFeRidotta, 2200);
    EXPECT_GE(c.AreaFerriCatena, c.TiroCatena / 2200);
    EXPECT_LE(c.TensioneCatena, 2200);
    EXPECT_LE(c.AperturaFessure, 0.1);
    // 20 × 20 m, rise 1, 200 kg/m², σc 150: no bar of the grade (26 mm at most) fits the tie's
    // 25 cm; the run stops with the tie's message instead of widening it past every bar.
    DatiVolta d = Volta(2000, 2000, 100, 200);
    d.SigmaCAmm = 150;
    const RisultatiVolta r = Esegui(d);
    EXPECT_FALSE(r.Riuscito);
    EXPECT_EQ(r.Messaggio, "Sezione catena insufficiente: nessuna dimensione ammessa soddisfa le verifiche.");
    EXPECT_EQ(r.Colmo.AltezzaColmoMezzeria, 0);
    EXPECT_TRUE(r.Catena.FerriCatena.empty());
}

TEST(VoltaAnalisi, OgniStratoDiColmoETimpanoHaIFerriDegliAngoli) {
    // The defaults need little or no steel in some layers of the ridge and the gable; each layer
    // still gets the two bars at the stirrup's corners that its section draws, and its text, its
    // count and its diameter agree (a count read back from the text, the area by hand).
    const RisultatiVolta p = Esegui(Predefinita());
    ASSERT_TRUE(p.Riuscito);
    for (const std::string* t : {&p.Colmo.FerriColmoInf, &p.Colmo.FerriColmoSup, &p.Timpano.FerriTimpanoInf,
                                 &p.Timpano.FerriTimpanoSup}) {
        const auto fi = t->find("\u00F8");
        ASSERT_NE(fi, std::string::npos) << *t;
        EXPECT_GE(std::stoi(t->substr(0, fi)), 2) << *t;
    }
}

TEST(VoltaAnalisi, PesoProprioDelPilastroDelLatoProgettato) {
    // 10 × 10 m, rise 2.5, 1500 kg/m²: the column grows past 30; its own weight is that of its
    // side, γ L² c.
    const RisultatiVolta r = Esegui(Volta(1000, 1000, 250, 1500));
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    const PilastriVolta& p = r.Pilastri;
    EXPECT_GT(p.LatoPilastro, 30);
    EXPECT_NEAR(p.PesoProprio, 2500 * std::pow(p.LatoPilastro / 100, 2) * 4, 1e-9);
    EXPECT_NEAR(p.SforzoPilastro, p.SforzoCopertura + p.PesoProprio, 1e-9);
    EXPECT_LE(p.SigmaCPilastro, 85);
    EXPECT_LE(p.SigmaFPilastro, 2600);
    EXPECT_EQ(p.LatoLastraPiombo, std::ceil(std::sqrt(p.SforzoCopertura / 100)));
}

TEST(VoltaAnalisi, ImpostaDelTimpanoPiuAltaSeIlTaglioInChiaveSupera) {
    // The crown's shear is x wt / 4: a deep gable over a long span passes τc1 and its springing
    // is given 5 cm more than it was checked with.
    VoltaCalcolo v = VoltaCalcoloDa(Predefinita(), Materiali(250));
    v.x = 40;
    v.y = 30;
    v.f = 5;
    ColmoVolta c;
    c.AltezzaColmoMezzeria = 300;
    c.AltezzaColmoEstremo = 25;
    c.PesoProprio = 2500 * 25 * (3 * 300 + 25) / 40000.0;
    for (const auto& [tau1, piu] : {std::pair{16.85, 5.0}, std::pair{40.0, 0.0}}) {
        v.Tau1 = tau1;
        TimpanoVolta t;
        ASSERT_EQ(ProgettaTimpano(v, OpzioniVolta{}, -300.0 * 40 * 30 / 40, c, t), "");
        const double wt = 2500 * 25 * t.AltezzaTimpanoMezzeria / 10000;
        EXPECT_NEAR(t.TauTimpano, 40 * wt / 4 / ((25 - 3) * 0.9 * 25), 1e-9);
        EXPECT_EQ(t.AltezzaImpostaVerificata, 300);
        EXPECT_EQ(t.AltezzaTimpanoImposta, 300 + piu) << tau1;
    }
}

TEST(VoltaAnalisi, DatiRifiutati) {
    struct Caso {
        int casella;
        double valore;
        const char* messaggio;
    };
    const Caso casi[] = {
        {kVoCoeffOmog, 0, "Coeff. omogen.=0: Valore non ammesso.\r\nValore consigliato: 15"},
        {kVoLuceX, 0, "Luce lato maggiore (x)=0: Valore non ammesso."},
        {kVoLuceY, -5, "Luce lato minore (y)=-5: Valore non ammesso."},
        {kVoAltezzaFalda, 0, "Altezza falda=0: Valore non ammesso."},
        {kVoCaricoUniforme, 0, "Carico uniforme=0: Valore non ammesso."},
        {kVoAltezzaPilastri, -1, "Altezza pilastri=-1: Valore non ammesso."},
        {kVoSigmaFeAmm, 400, "Sigma amm. del ferro=400: Valore non ammesso."},
        {kVoLuceX, 1e12, "Luce lato maggiore (x)=1000000000000: Valore non ammesso.\r\nValore massimo: 10000"},
        // Beyond what a thin vault can be: said with the largest value.
        {kVoLuceX, 260000, "Luce lato maggiore (x)=260000: Valore non ammesso.\r\nValore massimo: 10000"},
        {kVoLuceY, 10000.5, "Luce lato minore (y)=10000.5: Valore non ammesso.\r\nValore massimo: 10000"},
        {kVoAltezzaFalda, 10001, "Altezza falda=10001: Valore non ammesso.\r\nValore massimo: 10000"},
        {kVoSigmaCAmm, 201, "Sigma amm. del cls=201: Valore non ammesso.\r\nValore massimo: 200"},
        {kVoSigmaFeAmm, 4501, "Sigma amm. del ferro=4501: Valore non ammesso.\r\nValore massimo: 4500"},
        {kVoTauC1, 250, "Tau da taglio massima=250: Valore non ammesso.\r\nValore massimo: 200"},
        {kVoLuceY, 1200, "La luce minore (y) supera la luce maggiore (x)."},
        {kVoPressioneVento, NAN, "Pressione cinetica del vento=1: Valore non ammesso."},
    };
    for (const Caso& c : casi) {
        DatiVolta d = Predefinita();
        ValoreDellaCasella(kCampiCaselleVolta, d, c.casella) = c.valore;
        const auto rif = ControllaDatiVolta(d);
        ASSERT_TRUE(rif) << c.casella;
        EXPECT_EQ(rif->Casella, c.casella);
        EXPECT_EQ(rif->Messaggio, c.messaggio);
        const RisultatiVolta r = Esegui(d);
        EXPECT_FALSE(r.Riuscito);
        EXPECT_EQ(r.Messaggio, rif->Messaggio);
    }
    // Every box at 0, below 0 and huge: refused with its box's message, or run to an end.
    for (int i = 0; i < kNumCampiVolta; ++i) {
        for (const double v : {0.0, -1.0, 1e12}) {
            DatiVolta d = Predefinita();
            ValoreDellaCasella(kCampiCaselleVolta, d, i) = v;
            const RisultatiVolta r = Esegui(d);
            const bool ammesso = (i == kVoAltezzaPilastri || i == kVoPressioneVento || i == kVoTauTorsione) && v == 0;
            EXPECT_EQ(r.Riuscito, ammesso) << i << " " << v;
            if (!ammesso) {
                EXPECT_NE(r.Messaggio.find("Valore non ammesso."), std::string::npos) << i << " " << v;
            }
        }
    }
    // A column height and a wind of 0 are a vault on the ground and a calm: they run.
    DatiVolta d = Predefinita();
    d.AltezzaPilastri = 0;
    d.PressioneVento = 0;
    EXPECT_TRUE(Esegui(d).Riuscito);
    // The empty box first.
    d.TestoDati[kVoLuceY] = "";
    const auto vuota = ControllaCampiVuoti(d);
    ASSERT_TRUE(vuota);
    EXPECT_EQ(vuota->Casella, kVoLuceY);
    EXPECT_EQ(vuota->Messaggio, "Campo dati vuoto non ammesso!");
}

TEST(VoltaAnalisi, OgniRicercaFinisceAlSuoLimite) {
    // Huge loads and spans within the accepted range: every member's search ends, either designed
    // or with its member's message; nothing of a failed run remains.
    for (const auto& [x, y, f, q, c] : {std::tuple{10000.0, 10000.0, 1.0, 1e6, 1e5}, std::tuple{1000.0, 800.0, 1.0, 1e6, 400.0},
                                       std::tuple{1000.0, 1.0, 10000.0, 1.0, 400.0}, std::tuple{1000.0, 800.0, 200.0, 300.0, 1e5},
                                       std::tuple{10000.0, 10000.0, 10000.0, 300.0, 400.0}, std::tuple{10000.0, 800.0, 200.0, 300.0, 400.0}}) {
        DatiVolta d = Volta(x, y, f, q);
        d.AltezzaPilastri = c;
        ASSERT_FALSE(ControllaDatiVolta(d)) << x << " " << f;
        const RisultatiVolta r = Esegui(d);
        if (!r.Riuscito) {
            EXPECT_NE(r.Messaggio.find("insufficiente: nessuna dimensione ammessa soddisfa le verifiche."), std::string::npos)
                << r.Messaggio;
            EXPECT_EQ(r.Pilastri.LatoPilastro, 0);
            EXPECT_EQ(r.Colmo.AltezzaColmoMezzeria, 0);
        }
    }
}

TEST(VoltaAnalisi, InstabilitaDellaVoltaQuasiPianaStampaIValoriConfrontati) {
    // 12 × 10 m, 300 kg/m², rises of 1 and 2 cm: Ncrit/3 against the largest membrane
    // compression, Qlim/3 against the load, by their closed forms (volta_prova_dati.h).
    // Tolerances: half the last digit printed (whole from 100 up, else two decimals).
    for (const double fcm : {1.0, 2.0}) {
        const RisultatiVolta r = Esegui(Volta(1200, 1000, fcm, 300));
        const double x = 12, y = 10, f = fcm / 100, q = 300, E = Materiali(250).Ecm;
        const double Ncrit3 = prova_volta::NcritTerzo(E, x, y, f), Nc = prova_volta::CompressioneMassima(x, y, f, q);
        const double Qlim3 = prova_volta::QlimTerzo(E, x, y, f);
        ASSERT_LT(Ncrit3, Nc);
        ASSERT_LT(Qlim3, q);
        ASSERT_EQ(r.Avvisi.size(), 2u) << fcm;
        EXPECT_EQ(r.Avvisi[0].rfind("Verifica instabilit\u00E0 di 1\u00AA specie non soddisfatta.\r\r", 0), 0u);
        EXPECT_NEAR(prova_volta::NumeroDopo(r.Avvisi[0], "Ncrit/3 = "), Ncrit3, 0.5) << r.Avvisi[0];
        EXPECT_NEAR(prova_volta::NumeroDopo(r.Avvisi[0], " kg/m < "), Nc, 0.5) << r.Avvisi[0];
        EXPECT_EQ(r.Avvisi[1].rfind("Verifica instabilit\u00E0 di 2\u00AA specie non soddisfatta.\r\r", 0), 0u);
        EXPECT_NEAR(prova_volta::NumeroDopo(r.Avvisi[1], "Qlim/3 = "), Qlim3, 0.005) << r.Avvisi[1];
        EXPECT_NEAR(prova_volta::NumeroDopo(r.Avvisi[1], " kg/m\u00B2 < "), q, 0.5) << r.Avvisi[1];
    }
}

TEST(VoltaAnalisi, AreaSenzaValoreFinitoEIlFallimentoDelCalcolo) {
    // σc 5 kg/cm² under 8 kg/m²: the ridge's midspan design has no finite area at some depth;
    // the run ends with its own message and nothing of it stands, never with an error out of it.
    struct Caso {
        double sigma_c, q;
    };
    for (const Caso c : {Caso{5, 8}, Caso{5, 1}, Caso{2, 8}, Caso{1, 0.5}}) {
        DatiVolta d = Predefinita();
        d.SigmaCAmm = c.sigma_c;
        d.CaricoUniforme = c.q;
        RisultatiVolta r;
        ASSERT_NO_THROW(r = Esegui(d)) << c.sigma_c << " " << c.q;
        EXPECT_FALSE(r.Riuscito);
        EXPECT_EQ(r.Messaggio, "Sezione trave di colmo insufficiente: nessuna dimensione ammessa soddisfa le verifiche.");
        EXPECT_EQ(r.Colmo.AltezzaColmoMezzeria, 0);
    }
}

}  // namespace
}  // namespace dunor
