// The buckling check on the shipped tables: the worked cases (an angle alone, two angles with
// packing, two battened angles), the edge cases of the spacing, the ω key and the
// applicability test, the input it refuses, and invariants over seeded random members.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "modules/steel_buckling/analysis/acciaio_dati.h"
#include "modules/steel_buckling/analysis/tabelle_acciaio.h"
#include "modules/steel_buckling/analysis/verifica_instabilita.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/records.h"
#include "tests/support/temp_root.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;
const fs::path kDati = DUNOR_DATA_DIR;

class Verifica : public ::testing::Test {
protected:
    void SetUp() override {
        rt::set_decimal_separator(',');
        tabella = LeggiProfiliAcciaio(kDati / kFileProfiliAcciaio);
        ASSERT_TRUE(tabella.Errore.empty()) << tabella.Errore;
    }
    void TearDown() override { rt::set_decimal_separator('.'); }

    // The member: composition, grade, type (chosen), the six box texts and the profile.
    IngressoVerifica membro(int comp, int grado, int tipo, std::array<std::string, 6> caselle, const std::string& nome) {
        IngressoVerifica in;
        in.Dati.Composizione = comp;
        in.Dati.Materiale = grado;
        in.Dati.TipoTraliccio = tipo;
        in.Dati.TestoDati = caselle;
        const double tp = ValoriInUso(in.Dati)[kCampoImbottitura];
        in.CodiceCollegamento = CodiceCollegamento(comp, tp, tipo, true);
        const RecordProfiloAcciaio* r = CercaProfilo(tabella, nome);
        EXPECT_NE(r, nullptr) << nome;
        if (r)
            for (int i = 0; i < DatiComposizione(comp).NumElementi; ++i) in.Elementi[i] = ElementoDaRecord(*r);
        return in;
    }
    // A tee of chosen radii (composition 2: λa = L0 / ix, λeq = L0 / iy).
    static IngressoVerifica tee(double ix, double iy, double imin, double A, std::array<std::string, 6> caselle, int grado = 1) {
        IngressoVerifica in;
        in.Dati.Composizione = 2;
        in.Dati.Materiale = grado;
        in.Dati.TestoDati = caselle;
        in.CodiceCollegamento = CodiceCollegamento(2, 0, 1, false);
        ProfiloElemento& p = in.Elementi[0];
        p.Nome = "T prova";
        p.Area = A;
        p.RaggioX = ix;
        p.RaggioY = iy;
        p.RaggioMin = imin;
        p.SpessoreAla = 1;
        return in;
    }
    TabellaProfiliAcciaio tabella;
};

TEST_F(Verifica, SingleAngleFailsByThreeQuartersOfAPercent) {
    const RisultatiVerifica r = TrovaLambda(membro(1, 1, 1, {"", "", "", "", "150", "4000"}, "L 60x6"), kDati);
    ASSERT_TRUE(r.Eseguita) << r.Messaggio;
    EXPECT_EQ(r.DivisioniCollegamenti, 4);
    EXPECT_DOUBLE_EQ(r.InterasseCollegamenti, 37.5);
    EXPECT_NEAR(r.LambdaMax, 128.32, 0.005);
    EXPECT_NEAR(r.LambdaMin, 65.58, 0.005);
    EXPECT_EQ(r.Chiave, 129);
    EXPECT_NEAR(r.Omega, 2.7842, 5e-5);
    EXPECT_NEAR(r.SigmaAcciaio, 1612.0, 0.05);
    EXPECT_TRUE(r.Supera);
    // A single angle has no connections: its spacing box shows nothing.
    EXPECT_EQ(r.Testi[0], "");
    EXPECT_EQ(r.Testi[3], "2,78");
    EXPECT_EQ(r.Testi[4], "1612,00>1600,00");
}

TEST_F(Verifica, TwoAnglesWithPackingPass) {
    const IngressoVerifica in = membro(5, 1, 1, {"1,0", "", "", "", "300", "5000"}, "L 60x6");
    EXPECT_EQ(in.CodiceCollegamento, 34);
    const RisultatiVerifica r = TrovaLambda(in, kDati);
    ASSERT_TRUE(r.Eseguita) << r.Messaggio;
    EXPECT_EQ(r.DivisioniCollegamenti, 6);
    EXPECT_DOUBLE_EQ(r.InterasseCollegamenti, 50);
    EXPECT_NEAR(r.RaggioA, 1.8163, 5e-5);
    EXPECT_NEAR(r.RaggioB, 2.8433, 5e-5);
    EXPECT_NEAR(r.LambdaB, 105.51, 0.005);
    EXPECT_NEAR(r.Lambda1, 42.77, 0.005);
    EXPECT_NEAR(r.LambdaEquivalente, 113.85, 0.005);
    EXPECT_NEAR(r.LambdaMax, 165.17, 0.005);
    EXPECT_EQ(r.Chiave, 166);
    EXPECT_NEAR(r.Omega, 4.1373, 5e-5);
    EXPECT_NEAR(r.SigmaAcciaio, 1497.1, 0.1);
    EXPECT_FALSE(r.Supera);
    EXPECT_EQ(r.Messaggio, "Sezione composta da 2 elementi collegati con imbottiture");
}

// Composition 9 does not use box 1: a spacing left there from another composition (30, which
// would give λa 19.9 and a pass) counts 0, the pair's own axes.
TEST_F(Verifica, BattenedAnglesIgnoreTheBoxOutOfUse) {
    for (const std::string h0 : {"", "30"}) {
        const IngressoVerifica in = membro(9, 1, 1, {"1,0", h0, "", "", "300", "12000"}, "L 60x6");
        EXPECT_EQ(in.CodiceCollegamento, 66);
        const RisultatiVerifica r = TrovaLambda(in, kDati);
        ASSERT_TRUE(r.Eseguita) << r.Messaggio;
        EXPECT_NEAR(r.LambdaA, 165.17, 0.005) << h0;
        EXPECT_NEAR(r.LambdaEquivalente, 170.62, 0.005) << h0;
        EXPECT_EQ(r.Chiave, 171);
        EXPECT_NEAR(r.Omega, 4.3469, 5e-5);
        EXPECT_NEAR(r.SigmaAcciaio, 3775, 0.5);
        EXPECT_TRUE(r.Supera);
        const EsitoApplicabilita& a = r.Applicabilita;
        EXPECT_NEAR(a.Lambda, 165.167, 5e-4);
        EXPECT_NEAR(a.LambdaRel, 1.7587, 5e-5);
        EXPECT_NEAR(a.Chi, 0.24409, 5e-5) << "interpolated between 1.7 and 1.8 (0.24372 exact)";
        EXPECT_NEAR(a.Nb, 3962.9, 0.05);
        EXPECT_NEAR(a.Limite, -419.9, 0.05);
        EXPECT_EQ(r.Messaggio, kNonApplicabile);
    }
}

TEST_F(Verifica, SpacingIsTheFirstFractionBelowTheGradesLimit) {
    // 50·1.5 = 75 for Fe 360: 500/4 … 500/6 are not below it, 500/7 is; 40·1.5 = 60 for Fe 510.
    const RisultatiVerifica a = TrovaLambda(tee(3, 4, 1.5, 10, {"", "", "", "", "500", "1000"}, 1), kDati);
    EXPECT_EQ(a.DivisioniCollegamenti, 7);
    EXPECT_DOUBLE_EQ(a.InterasseCollegamenti, 500.0 / 7);
    const RisultatiVerifica b = TrovaLambda(tee(3, 4, 1.5, 10, {"", "", "", "", "500", "1000"}, 3), kDati);
    EXPECT_EQ(b.DivisioniCollegamenti, 9);
    const RisultatiVerifica c = TrovaLambda(tee(3, 4, 100, 10, {"", "", "", "", "500", "1000"}, 1), kDati);
    EXPECT_EQ(c.DivisioniCollegamenti, 4) << "never fewer than four";
}

TEST_F(Verifica, TheOmegaKeyIsTheSlendernessRoundedUp) {
    struct Caso {
        double ix;
        int chiave;
        bool omega;
    };
    for (const Caso& k : {Caso{2, 150, true}, Caso{300.0 / 150.4, 151, true}, Caso{300.0 / 151, 151, true},
                          Caso{300.0 / 209, 209, true}, Caso{300.0 / 209.01, 210, false}, Caso{1, 300, false}}) {
        const RisultatiVerifica r = TrovaLambda(tee(k.ix, 100, 50, 10, {"", "", "", "", "300", "1000"}), kDati);
        ASSERT_TRUE(r.Eseguita);
        EXPECT_EQ(r.Chiave, k.chiave) << k.ix;
        EXPECT_EQ(r.OmegaCalcolato, k.omega) << k.ix;
        EXPECT_EQ(r.OltreLimite, !k.omega) << k.ix;
        if (!k.omega) {
            // No ω beyond the table, and a verdict in its place, with the reason.
            EXPECT_EQ(r.Testi[3], "λ > 209");
            EXPECT_EQ(r.Testi[4], kNonVerificato);
            EXPECT_EQ(r.Messaggio, MessaggioOltreLimite(r.LambdaMax));
            EXPECT_FALSE(r.Testi[2].empty());
        }
    }
    const RisultatiVerifica lontano = TrovaLambda(tee(300.0 / 247000, 100, 50, 10, {"", "", "", "", "300", "1000"}), kDati);
    EXPECT_NEAR(lontano.LambdaMax, 247000, 1e-6);
    EXPECT_FALSE(lontano.OmegaCalcolato);
    EXPECT_TRUE(lontano.OltreLimite);
    EXPECT_EQ(lontano.Testi[4], kNonVerificato);
}

// L 50x4 alone, L0 300, N 5000: both slendernesses from the angle's own numbers, λ = L0 / i. The
// least radius from the record's principal inertia and area (√(I2 / A), not its stored radius),
// and both checked against the plain angle of 50 × 4 without roots, by rectangles: A 3.84 cm²,
// Ix = Iy 9.2608 cm⁴, Ixy −5.5104 cm⁴, I2 3.7504 and I1 14.7712 cm⁴ → λ 303.56 and 152.96 (the
// roots move them by less than 3 %). Beyond 209 the member fails, and says so with its λ.
TEST_F(Verifica, AnAngleBeyondTheTablesIsNotVerified) {
    const IngressoVerifica in = membro(1, 1, 1, {"", "", "", "", "300", "5000"}, "L 50x4");
    const ProfiloElemento& p = in.Elementi[0];
    const double lambda_min_asse = 300 / std::sqrt(p.InerziaPrinc2 / p.Area);
    const double lambda_max_asse = 300 / std::sqrt(p.InerziaPrinc1 / p.Area);
    EXPECT_NEAR(lambda_min_asse, 303.56, 0.03 * 303.56);
    EXPECT_NEAR(lambda_max_asse, 152.96, 0.03 * 152.96);
    const RisultatiVerifica r = TrovaLambda(in, kDati);
    ASSERT_TRUE(r.Eseguita) << r.Messaggio;
    EXPECT_NEAR(r.LambdaMax, lambda_min_asse, 1e-6 * lambda_min_asse);
    EXPECT_NEAR(r.LambdaMin, lambda_max_asse, 1e-6 * lambda_max_asse);
    EXPECT_GT(r.LambdaMax, 250) << "beyond every member's limit, secondary ones too";
    EXPECT_FALSE(r.OmegaCalcolato);
    EXPECT_TRUE(r.OltreLimite);
    EXPECT_EQ(r.Testi[1], rt::format_number(lambda_max_asse, "###.#0"));
    EXPECT_EQ(r.Testi[2], rt::format_number(lambda_min_asse, "###.#0"));
    EXPECT_EQ(r.Testi[3], "λ > 209");
    EXPECT_EQ(r.Testi[4], "NON VERIFICATO");
    EXPECT_EQ(r.Messaggio, "NON VERIFICATO: snellezza " + rt::format_number(lambda_min_asse, "###.#0") +
                               " > 209, limite delle tabelle omega (membrature principali 200, secondarie 250).");
}

TEST_F(Verifica, AStressAboveTheAllowableShowsBoth) {
    std::string e;
    const double w = *CercaOmega(kDati / "Lam36.acc", 'C', 150, e);
    const double N = 1700 * 10 / w;
    const RisultatiVerifica r = TrovaLambda(tee(2, 100, 50, 10, {"", "", "", "", "300", rt::number_text(N)}), kDati);
    EXPECT_NEAR(r.SigmaAcciaio, 1700, 1e-6);
    EXPECT_EQ(r.Testi[4], "1700,00>1600,00");
}

TEST_F(Verifica, TheApplicabilityLimitAndItsFloorOfFifty) {
    std::string errore;
    const auto crit = LeggiCrit(kDati / kFileCritAcciaio, errore);
    ProfiloElemento p;
    p.Nome = "L prova";
    p.Area = 10;
    p.RaggioX = 3;
    // L0 / iy = 45: nothing to say whatever the load.
    p.RaggioY = 300.0 / 45;
    for (double N : {0.0, 1e5}) EXPECT_EQ(VerApplicabil(p, 300, N, 2350, crit).Messaggio, "") << N;
    // L0 / iy = 60 with the limit at 55.
    p.RaggioY = 5;
    const EsitoApplicabilita a0 = VerApplicabil(p, 300, 0, 2350, crit);
    const double N = (4 - 2 * 55 / a0.Lambda) * a0.Nb / 3;
    const EsitoApplicabilita a = VerApplicabil(p, 300, N, 2350, crit);
    EXPECT_NEAR(a.Limite, 55, 1e-6);
    EXPECT_EQ(a.Messaggio, kNonApplicabile);
    // An I deeper than 1.2 b reads curve b, every other profile curve c.
    p.Nome = "IPE 300";
    p.Altezza = 30;
    p.Base = 15;
    const double chi_b = VerApplicabil(p, 300, 0, 2350, crit).Chi;
    p.Altezza = 15;
    EXPECT_GT(chi_b, VerApplicabil(p, 300, 0, 2350, crit).Chi);
    // Beyond λ̄ 5.0 the table ends: not applicable.
    p.RaggioX = 0.5;
    EXPECT_EQ(VerApplicabil(p, 300, 0, 2350, crit).Messaggio, kNonApplicabile);
}

TEST_F(Verifica, ThreeIsTakeTheMiddleOnesAreaOnce) {
    IngressoVerifica in = membro(18, 1, 1, {"", "", "", "", "300", "10000"}, "HEB 200");
    EXPECT_EQ(in.CodiceCollegamento, 20);
    in.Elementi[2].Area *= 2;
    const RisultatiVerifica r = TrovaLambda(in, kDati);
    ASSERT_TRUE(r.OmegaCalcolato);
    EXPECT_DOUBLE_EQ(r.AreaTotale, in.Elementi[2].Area + 2 * in.Elementi[0].Area);
    const RisultatiVerifica s = TrovaLambda(membro(16, 1, 1, {"", "30", "", "", "300", "10000"}, "HEB 200"), kDati);
    EXPECT_DOUBLE_EQ(s.AreaTotale, 2 * in.Elementi[0].Area);
}

TEST_F(Verifica, LacingOfDiagonalsWithPostsAndTheOtherPatterns) {
    // Two UPN 200, 20 cm apart, diagonals of 2 cm²: λ1² = 20·A·(d³ + h0³)/(Ad·h0²·l1).
    const RecordProfiloAcciaio* r = CercaProfilo(tabella, "UPN 200");
    ASSERT_NE(r, nullptr);
    const ProfiloElemento p = ElementoDaRecord(*r);
    const RisultatiVerifica t2 = TrovaLambda(membro(13, 1, 2, {"", "20", "", "2", "600", "20000"}, "UPN 200"), kDati);
    ASSERT_TRUE(t2.Eseguita) << t2.Messaggio;
    const double l1 = t2.InterasseCollegamenti, d = std::hypot(20.0, l1);
    const double lb = 600 / std::sqrt(p.InerziaY / p.Area + 100);
    EXPECT_NEAR(t2.LambdaB, lb, 1e-9);
    EXPECT_NEAR(t2.LambdaEquivalente, std::sqrt(lb * lb + 20 * p.Area * (d * d * d + 8000) / (2 * 400 * l1)), 1e-9);
    const auto l12 = [&](int tipo) {
        const RisultatiVerifica x = TrovaLambda(membro(13, 1, tipo, {"", "20", "", "2", "600", "20000"}, "UPN 200"), kDati);
        return x.LambdaEquivalente * x.LambdaEquivalente - lb * lb;
    };
    EXPECT_NEAR(l12(3), 20 * p.Area * d * d * d / (2 * 400 * l1), 1e-6);
    EXPECT_NEAR(l12(4), l12(3), 1e-9);
    EXPECT_NEAR(l12(5), l12(3) / 2, 1e-6);
    EXPECT_NEAR(l12(6), l12(5), 1e-9);
}

TEST_F(Verifica, RefusedInput) {
    struct Caso {
        IngressoVerifica in;
        std::string messaggio;
    };
    IngressoVerifica senza_imin = membro(1, 1, 1, {"", "", "", "", "150", "4000"}, "L 60x6");
    senza_imin.Elementi[0].RaggioMin = 0;
    IngressoVerifica senza_tipo = membro(9, 1, 1, {"1", "", "", "", "300", "12000"}, "L 60x6");
    senza_tipo.CodiceCollegamento = CodiceCollegamento(9, 1, 1, false);
    for (const Caso& c : {Caso{membro(1, 1, 1, {"", "", "", "", "", "4000"}, "L 60x6"), kCampoVuotoAcciaio},
                          // A box typed as 0 says that it must be above 0, not that it is empty.
                          Caso{membro(1, 1, 1, {"", "", "", "", "150", "0"}, "L 60x6"), kValoreNulloAcciaio},
                          Caso{membro(1, 1, 1, {"", "", "", "", "0", "4000"}, "L 60x6"), kValoreNulloAcciaio},
                          Caso{membro(1, 1, 1, {"", "", "", "", "0,0", "4000"}, "L 60x6"), kValoreNulloAcciaio},
                          Caso{membro(1, 1, 1, {"", "", "", "", "abc", "4000"}, "L 60x6"), kCampoVuotoAcciaio},
                          Caso{membro(1, 1, 1, {"", "", "", "", "-150", "4000"}, "L 60x6"), kValoreNegativoAcciaio},
                          Caso{membro(13, 1, 3, {"", "20", "", "", "600", "20000"}, "UPN 200"), kCampoVuotoAcciaio},
                          // Lengths beyond the bound: 10^12 cm gave a spacing of −465,66 (a count
                          // beyond an int), 10^18 cm a pick that never returned.
                          Caso{membro(1, 1, 1, {"", "", "", "", "1000000000000", "4000"}, "L 60x6"),
                               "Valore troppo grande non ammesso (max 100000 cm)!"},
                          Caso{membro(1, 1, 1, {"", "", "", "", "1000000000000000000", "4000"}, "L 60x6"),
                               "Valore troppo grande non ammesso (max 100000 cm)!"},
                          Caso{membro(13, 1, 3, {"", "20", "", "1D2000", "600", "20000"}, "UPN 200"),
                               "Valore troppo grande non ammesso (max 100000 cm²)!"},
                          Caso{membro(1, 1, 1, {"", "", "", "", "150", "1D2000"}, "L 60x6"),
                               "Valore troppo grande non ammesso!"},
                          Caso{senza_imin, kSenzaRaggioMinimo}, Caso{senza_tipo, kSceltaCollegamento}}) {
        const RisultatiVerifica r = TrovaLambda(c.in, kDati);
        EXPECT_FALSE(r.Eseguita);
        EXPECT_EQ(r.Messaggio, c.messaggio);
        for (const std::string& t : r.Testi) EXPECT_EQ(t, "");
    }
    // A box text with letters after its number reads the number.
    EXPECT_TRUE(TrovaLambda(membro(1, 1, 1, {"", "", "", "", "150 cm", "4000"}, "L 60x6"), kDati).OmegaCalcolato);
}

// The spacing's count near its bound is still the exact first fraction below the limit, and
// beyond it the check refuses instead of counting on.
TEST_F(Verifica, TheSpacingCountIsBoundedAndExact) {
    // 50·0.002 = 0.1: 99999 / 999990 is 0.1 exactly, not below it.
    const RisultatiVerifica a = TrovaLambda(tee(3000, 4000, 0.002, 10, {"", "", "", "", "99999", "1000"}), kDati);
    ASSERT_TRUE(a.Eseguita) << a.Messaggio;
    EXPECT_EQ(a.DivisioniCollegamenti, 999991);
    EXPECT_LT(99999.0 / a.DivisioniCollegamenti, 0.1);
    EXPECT_GE(99999.0 / (a.DivisioniCollegamenti - 1), 0.1);
    const RisultatiVerifica b = TrovaLambda(tee(3000, 4000, 0.0001, 10, {"", "", "", "", "100000", "1000"}), kDati);
    EXPECT_FALSE(b.Eseguita);
    EXPECT_EQ(b.Messaggio, kTroppiCollegamenti);
    for (const std::string& t : b.Testi) EXPECT_EQ(t, "");
}

// Results that would not be finite (a load too large, a damaged profile record or ω table) show
// no number and say why; before, the window's trap logged error 6 and the boxes stayed empty.
TEST_F(Verifica, NoResultThatIsNotFiniteAndTheMessageSaysWhy) {
    const fs::path rotta = testing::temp_root() / "rotta";
    fs::create_directories(rotta);
    {
        std::string byte;
        for (int l = 1; l <= 209; ++l) {
            rt::RecordWriter w(kRecordOmega);
            w.text("C", 1).i16(static_cast<std::int16_t>(l)).f32(std::nanf(""));
            byte += w.bytes();
        }
        std::ofstream(rotta / "Lam36.acc", std::ios::binary) << byte;
    }
    IngressoVerifica area_infinita = membro(1, 1, 1, {"", "", "", "", "150", "4000"}, "L 60x6");
    area_infinita.Elementi[0].Area = HUGE_VAL;
    IngressoVerifica inerzia_nan = membro(5, 1, 1, {"1", "", "", "", "300", "5000"}, "L 60x6");
    inerzia_nan.Elementi[0].InerziaX = inerzia_nan.Elementi[1].InerziaX = std::nan("");
    struct Caso {
        IngressoVerifica in;
        fs::path cartella;
        std::string messaggio;
        bool snellezze;  // the slendernesses still shown
    };
    for (const Caso& c : {Caso{membro(1, 1, 1, {"", "", "", "", "150", "1E308"}, "L 60x6"), kDati, kTensioneNonFinita, true},
                          Caso{area_infinita, kDati, kProfiloNonValido, false},
                          Caso{inerzia_nan, kDati, kProfiloNonValido, false},
                          Caso{membro(1, 1, 1, {"", "", "", "", "150", "4000"}, "L 60x6"), rotta,
                               "Coefficiente omega non valido nel file Lam36.acc.", true}}) {
        const RisultatiVerifica r = TrovaLambda(c.in, c.cartella);
        EXPECT_EQ(r.Messaggio, c.messaggio);
        EXPECT_FALSE(r.OmegaCalcolato);
        EXPECT_EQ(r.Testi[4], "") << c.messaggio;
        EXPECT_EQ(!r.Testi[2].empty(), c.snellezze) << c.messaggio;
        for (const std::string& t : r.Testi)
            if (!t.empty()) {
                EXPECT_TRUE(std::isfinite(rt::typed_number(t))) << t;
            }
    }
}

// Damaged records of "Profili.acc" (the reader refuses the table; the check does not rely on it): a tee whose iy is −1.18·10⁻¹⁸¹
// gave λ −1.7·10¹⁸³ (finite, so shown with an ω and a stress); a negative inertia or centroid
// distance of a pair of angles gave a finite but meaningless slenderness. None may give a result.
TEST_F(Verifica, ADamagedProfileRecordGivesNoResult) {
    struct Caso {
        const char* nome;
        int composizione;
        std::array<std::string, 6> caselle;
        int valore;
        double dato;
    };
    const Caso casi[] = {
        {"T 30x30", 2, {"", "", "", "", "200", "1000"}, kValIy_r, -1.1765e-181},
        {"L 60x6", 5, {"1", "", "", "", "300", "5000"}, kValIy, -1},
        {"L 60x6", 5, {"1", "", "", "", "300", "5000"}, kValYG, -5},
    };
    const fs::path file = testing::temp_root() / "danneggiato" / kFileProfiliAcciaio;
    fs::create_directories(file.parent_path());
    const TabellaProfiliAcciaio spedita = tabella;
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.nome) + " value " + std::to_string(c.valore));
        tabella = spedita;
        ASSERT_TRUE(TrovaLambda(membro(c.composizione, 1, 1, c.caselle, c.nome), kDati).Eseguita) << "sound record";
        const RecordProfiloAcciaio* sano = CercaProfilo(spedita, c.nome);
        ASSERT_NE(sano, nullptr);
        rt::RecordWriter w(kRecordProfilo);
        w.text(sano->Nome, 12);
        for (int v = 0; v < kNumValoriProfilo; ++v) w.f64(v == c.valore ? c.dato : sano->Valori[v]);
        std::ofstream(file, std::ios::binary) << w.bytes();
        // The reader refuses such a table; the check guards the record all the same.
        EXPECT_FALSE(LeggiProfiliAcciaio(file).Errore.empty());
        RecordProfiloAcciaio rotto = *sano;
        rotto.Valori[c.valore] = c.dato;
        tabella.Profili = {rotto};
        const RisultatiVerifica r = TrovaLambda(membro(c.composizione, 1, 1, c.caselle, c.nome), kDati);
        EXPECT_FALSE(r.Eseguita);
        EXPECT_FALSE(r.OmegaCalcolato);
        EXPECT_EQ(r.Messaggio, kProfiloNonValido);
        for (const std::string& t : r.Testi) EXPECT_EQ(t, "");
    }
}

TEST_F(Verifica, PackingThickerThanThreeFlangesIsSaidInMillimetres) {
    const RisultatiVerifica r = TrovaLambda(membro(5, 1, 1, {"2", "", "", "", "300", "5000"}, "L 60x6"), kDati);
    EXPECT_EQ(r.Messaggio, "Spessore imbottitura troppo elevato (max 18,0 mm)");
    EXPECT_TRUE(r.OmegaCalcolato) << "the check goes on";
    EXPECT_EQ(TrovaLambda(membro(5, 1, 1, {"1,8", "", "", "", "300", "5000"}, "L 60x6"), kDati).Messaggio,
              "Sezione composta da 2 elementi collegati con imbottiture");
}

TEST_F(Verifica, AMissingTableIsNamedAndGivesNoOmega) {
    const fs::path vuota = testing::temp_root() / "vuota";
    fs::create_directories(vuota);
    const RisultatiVerifica r = TrovaLambda(membro(5, 2, 1, {"1", "", "", "", "300", "5000"}, "L 60x6"), vuota);
    EXPECT_FALSE(r.OmegaCalcolato);
    EXPECT_NE(r.Messaggio.find("Lam43.acc"), std::string::npos) << r.Messaggio;
    EXPECT_EQ(r.Testi[3], "");
    const RisultatiVerifica b = TrovaLambda(membro(9, 1, 1, {"1", "", "", "", "300", "5000"}, "L 60x6"), vuota);
    EXPECT_NE(b.Messaggio.find("acc"), std::string::npos) << b.Messaggio;
}

TEST_F(Verifica, InvariantsOverRandomMembers) {
    std::mt19937 gen(20261218);
    std::uniform_real_distribution<double> u(0, 1);
    int eseguite = 0;
    for (int prova = 0; prova < 3000; ++prova) {
        const int comp = 1 + static_cast<int>(u(gen) * 20), grado = 1 + static_cast<int>(u(gen) * 3),
                  tipo = 1 + static_cast<int>(u(gen) * 6);
        const Composizione c = DatiComposizione(comp);
        const auto nomi = ElencoProfili(tabella, c.Famiglia1, c.Famiglia2);
        ASSERT_FALSE(nomi.empty());
        const std::string nome = nomi[static_cast<std::size_t>(u(gen) * nomi.size())];
        const auto testo = [](double v) { return rt::number_text(v); };
        const IngressoVerifica in = membro(comp, grado, tipo,
                                           {u(gen) < 0.3 ? "" : testo(2 * u(gen)), testo(5 + 60 * u(gen)),
                                            testo(5 + 60 * u(gen)), testo(1 + 9 * u(gen)), testo(50 + 1500 * u(gen)),
                                            testo(1000 + 1e5 * u(gen))},
                                           nome);
        const RisultatiVerifica r = TrovaLambda(in, kDati);
        ASSERT_TRUE(r.Eseguita) << comp << " " << nome << " " << r.Messaggio;
        ++eseguite;
        const double L0 = ValoriInUso(in.Dati)[kCampoLunghezza], N = ValoriInUso(in.Dati)[kCampoCarico];
        const double lim = (grado == 3 ? 40 : 50) * in.Elementi[0].RaggioMin;
        const int k = r.DivisioniCollegamenti;
        EXPECT_GE(k, 4);
        EXPECT_LT(r.InterasseCollegamenti, lim);
        EXPECT_DOUBLE_EQ(r.InterasseCollegamenti, L0 / k);
        if (k > 4) {
            EXPECT_GE(L0 / (k - 1), lim);
        }
        EXPECT_LE(r.LambdaMin, r.LambdaMax);
        EXPECT_EQ(r.Chiave, static_cast<int>(std::ceil(r.LambdaMax)));
        if (r.OmegaCalcolato) {
            EXPECT_NEAR(r.SigmaAcciaio, r.Omega * N / r.AreaTotale, 1e-9 * r.SigmaAcciaio);
            EXPECT_GE(r.Omega, 1);
        } else {
            EXPECT_GT(r.Chiave, 209);
        }
    }
    EXPECT_EQ(eseguite, 3000);
}

TEST(Collegamento, CodesAndTheirMessages) {
    struct Caso {
        int comp;
        double tp;
        int tipo;
        bool scelto;
        int codice;
    };
    for (const Caso& c : {Caso{1, 0, 1, false, 17}, Caso{4, 0, 3, true, 17}, Caso{5, 0, 1, false, 18},
                          Caso{5, 1, 1, true, 34}, Caso{8, 0, 1, false, 24}, Caso{8, 0.5, 1, false, 40},
                          Caso{18, 0, 1, false, 20}, Caso{18, 1, 1, false, 36}, Caso{9, 0, 1, false, 2},
                          Caso{9, 1, 4, true, 66}, Caso{13, 0, 1, true, 66}, Caso{13, 0, 2, true, 130},
                          Caso{10, 1, 1, true, 72}, Caso{19, 0, 6, true, 136}, Caso{17, 0, 1, true, 68},
                          Caso{17, 0, 4, true, 132}, Caso{20, 0, 1, true, 320}, Caso{20, 0, 5, true, 384}})
        EXPECT_EQ(CodiceCollegamento(c.comp, c.tp, c.tipo, c.scelto), c.codice) << c.comp << " " << c.tipo;
    EXPECT_EQ(MessaggiTral(1), "Sezione composta da 1 elemento");
    EXPECT_EQ(MessaggiTral(2), "Sezione composta da 2 elementi");
    EXPECT_EQ(MessaggiTral(18), "Sezione composta da 2 elementi collegati a contatto");
    EXPECT_EQ(MessaggiTral(40), "Sezione composta da 4 elementi collegati con imbottiture");
    EXPECT_EQ(MessaggiTral(72), "Sezione composta da 4 elementi collegati con calastrelli");
    EXPECT_EQ(MessaggiTral(130), "Sezione composta da 2 elementi collegati a traliccio");
    EXPECT_EQ(MessaggiTral(68), "");
    EXPECT_EQ(MessaggiTral(17), "");
}

TEST(Collegamento, BoxesInUse) {
    EXPECT_FALSE(CasellaInUso(9, 1, kCampoInterasseX));
    EXPECT_TRUE(CasellaInUso(9, 1, kCampoImbottitura));
    EXPECT_FALSE(CasellaInUso(13, 1, kCampoAreaDiagonale));
    EXPECT_TRUE(CasellaInUso(13, 2, kCampoAreaDiagonale));
    EXPECT_FALSE(CasellaInUso(9, 2, kCampoAreaDiagonale));
    EXPECT_TRUE(CasellaInUso(20, 1, kCampoInterasseY));
    EXPECT_FALSE(CasellaInUso(19, 1, kCampoInterasseY));
    for (int c = 1; c <= 20; ++c) {
        EXPECT_TRUE(CasellaInUso(c, 1, kCampoLunghezza));
        EXPECT_TRUE(CasellaInUso(c, 1, kCampoCarico));
    }
    EXPECT_EQ(ValoreCasella("-"), 0);
    EXPECT_EQ(ValoreCasella(","), 0);
    EXPECT_EQ(ValoreCasella("2,5"), 2.5);
    EXPECT_EQ(ValoreCasella("2.5"), 2.5);
    EXPECT_EQ(ValoreCasella("12abc"), 12);
}

}  // namespace
}  // namespace dunor
