// Classification against the width-to-thickness limits of EN 1993-1-1 Table 5.2, worked by hand
// for each row (c/t and the limits in the comments; ε = √(235 / fy[N/mm²]) with 1 N/mm² taken
// as 10 kg/cm²).
#include "common/steel/classe_sezione.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>

#include "tests/common/steel/profili_prova.h"

namespace dunor::acciaio {
namespace {

using prova::Laminato;

struct CasoClasse {
    const char* nome;
    std::string tipo;
    ProfiloAcciaio profilo;
    double fy, N;
    int n, m, mn, sezione;
};

void PrintTo(const CasoClasse& c, std::ostream* os) { *os << c.nome; }

ProfiloAcciaio Nominato(const char* nome, double h, double b, double tw, double tf, double r, double A) {
    return Laminato(nome, h, b, tw, tf, r, A);
}

// Asymmetric box: walls 1.0 above and below, webs 0.5 and 0.6.
ProfiloAcciaio ScatolareAsimm() {
    ProfiloAcciaio p = Laminato("scatolare asimm", 30, 20, 0.5, 1.0, 0, 70.8);
    p.SpessoreAlaSup = p.SpessoreAlaInf = 1.0f;
    SpessoreAnimaSin(p) = 0.5f;
    SpessoreAnimaDes(p) = 0.6f;
    return p;
}

class Classificazione : public ::testing::TestWithParam<CasoClasse> {};

TEST_P(Classificazione, ClassesUnderCompressionBendingAndBoth) {
    const CasoClasse& c = GetParam();
    const RisultatiClasseSez r = ClasseSez({c.tipo, c.profilo, c.fy, c.N});
    EXPECT_NEAR(r.Epsilon, std::sqrt(2350.0 / c.fy), 1e-12) << c.nome;
    EXPECT_EQ(r.ClasseSezN, c.n) << c.nome;
    EXPECT_EQ(r.ClasseSezM, c.m) << c.nome;
    EXPECT_EQ(r.ClasseSezMN, c.mn) << c.nome;
    EXPECT_EQ(r.ClasseSezione, c.sezione) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabella52, Classificazione,
    ::testing::Values(
        // IPE 80, ε = 1: web 5.96/0.38 = 15.7, flange 1.61/0.52 = 3.1: class 1 everywhere.
        CasoClasse{"IPE 80 S235", "Profilato I", Laminato("IPE", 8, 4.6, 0.38, 0.52, 0.5, 7.64), 2350, 0, 1, 1, 1, 1},
        // IPE 300, ε = 1: web 24.86/0.71 = 35.0 (33 < 35.0 ≤ 38: class 2 in compression, ≤ 72 in
        // bending); flange 5.645/1.07 = 5.3.
        CasoClasse{"IPE 300 S235", "Profilato I", prova::Ipe300(), 2350, 0, 2, 1, 1, 2},
        // IPE 300, ε = 0.8136: web 35.0 > 42ε = 34.2 in compression; under N = 30 t the web's
        // compressed part α = 0.739, class-1 limit 396ε/(13α − 1) = 37.4.
        CasoClasse{"IPE 300 S355 N", "Profilato I", prova::Ipe300(), 3550, 30000, 4, 1, 1, 4},
        // In tension the web is not compressed: α = 0.26, 36ε/α = 112.
        CasoClasse{"IPE 300 S355 tension", "Profilato I", prova::Ipe300(), 3550, -30000, 1, 1, 1, 1},
        // HE 260 A, ε = 0.8136: flange 10.225/1.25 = 8.18 between 10ε = 8.14 and 14ε = 11.4: the
        // compressed flange makes it class 3 in bending too; web 17.7/0.75 = 23.6.
        CasoClasse{"HEA 260 S355", "Profilato H", Laminato("HEA", 25, 26, 0.75, 1.25, 2.4, 86.82), 3550, 0, 3, 3, 3, 3},
        // Welded I: web (100 − 4 − 1)/0.8 = 118.75: class 3 in bending (83 < · ≤ 124), 4 in
        // compression; flanges 7.05.
        CasoClasse{"welded I slender web", "a doppio T", prova::Saldato(100, 30, 2, 30, 2, 0.8, 0.5), 2350, 0, 4, 3, 3, 4},
        // SHS 200 × 5: both walls (20 − 1 − 0.5)/0.5 = 37 = (b − 3t)/t > 42ε = 34.2: the top wall
        // in compression makes it class 4 in bending.
        CasoClasse{"SHS 200x5 S355", "Profilato c", Nominato("Scat Quad", 20, 20, 0.5, 0.5, 0.25, 38.0), 3550, 0, 4, 4, 4, 4},
        // RHS 300 × 100 × 6: webs 28.2/0.6 = 47 > 34.2 in compression, ≤ 72ε = 58.6 in bending;
        // flange 8.2/0.6 = 13.7.
        CasoClasse{"RHS 300x100x6 S355", "Profilato c", Nominato("Scat Rett", 30, 10, 0.6, 0.6, 0.3, 46.0), 3550, 0, 4, 1, 1, 4},
        // Asymmetric box: the thinner web (30 − 2)/0.5 = 56 > 42 in compression, ≤ 72 in bending;
        // the walls (20 − 1.1)/1.0 = 18.9.
        CasoClasse{"asymmetric box", "Profilato c", ScatolareAsimm(), 2350, 0, 4, 1, 1, 4},
        // CHS: D/t = 81 between 70ε² and 90ε²; D/t = 54.8 between 50 and 70.
        CasoClasse{"CHS 323.9x4", "Profilato c", Nominato("Tubi", 32.39, 32.39, 0.4, 0.4, 16.195, 40.2), 2350, 0, 3, 3, 3, 3},
        CasoClasse{"CHS 219.1x4", "Profilato c", Nominato("Tubi", 21.91, 21.91, 0.4, 0.4, 10.955, 27.0), 2350, 0, 2, 2, 2, 2},
        // Angles: L 150 × 90 × 10, h/t = 15 but (b + h)/2t = 12 > 11.5: class 4; L 100 × 100 × 10,
        // h/t = 10: class 2; L 90 × 90 × 10, h/t = 9: class 1.
        CasoClasse{"L 150x90x10", "Angolare a lati disuguali", Laminato("L", 15, 9, 1, 1, 1.2, 23.2), 2350, 0, 4, 4, 4, 4},
        CasoClasse{"L 100x100x10", "Angolare a lati uguali", Laminato("L", 10, 10, 1, 1, 1.2, 19.2), 2350, 0, 2, 2, 2, 2},
        CasoClasse{"L 90x90x10", "a L", Laminato("L", 9, 9, 1, 1, 1.1, 17.1), 2350, 0, 1, 1, 1, 1},
        // Cold-formed channel, ε = 0.8136: flange 7.4/0.3 = 24.7 > 14ε; web 18.8/0.3 = 62.7 (class 2
        // alone in bending), 4 in compression.
        CasoClasse{"channel 200x80x3 S355", "a C", Laminato("C", 20, 8, 0.3, 0.3, 0.3, 10.6), 3550, 0, 4, 4, 4, 4},
        // Tee with a slender stem: (24 − 1.1 − 1.1)/1.1 = 19.8 > 14 in compression; under bending
        // (α = 0.5, ψ = −1) the stem's tip in tension passes 9ε/(α√α) = 25.5.
        CasoClasse{"tee slender stem", "a T", Laminato("T", 24, 10, 1.1, 1.1, 1.1, 35.0), 2350, 0, 4, 1, 1, 4},
        // A polygon with no rule of its own is not classified.
        CasoClasse{"generic outline", "generica", Nominato("XYZ", 10, 10, 1, 1, 0, 100), 2350, 0, 0, 0, 0, 0},
        CasoClasse{"solid circle", "circolare", Nominato("circolare", 5, 5, 0, 0, 2.5, 19.6), 2350, 0, 1, 1, 1, 1}),
    [](const auto& info) {
        std::string s = info.param.nome;
        for (char& ch : s)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return s;
    });

// The element limits at their boundaries: a ratio on the limit passes, just above it fails.
TEST(ClassificazionePiatti, LimitsOfTable52AtTheirBoundaries) {
    const double eps = std::sqrt(2350.0 / 2750.0);
    struct Riga {
        const char* nome;
        int (*f)(double, double);
        double lim1, lim2, lim3;
    } righe[] = {{"outstand in compression", ClasseSporgenteCompresso, 9, 10, 14},
                 {"internal in bending", ClasseInternoFlesso, 72, 83, 124},
                 {"internal in compression", ClasseInternoCompresso, 33, 38, 42}};
    for (const Riga& r : righe) {
        const double k = 1 + 1e-9;
        EXPECT_EQ(r.f(r.lim1 * eps, eps), 1) << r.nome;
        EXPECT_EQ(r.f(r.lim1 * eps * k, eps), 2) << r.nome;
        EXPECT_EQ(r.f(r.lim2 * eps * k, eps), 3) << r.nome;
        EXPECT_EQ(r.f(r.lim3 * eps, eps), 3) << r.nome;
        EXPECT_EQ(r.f(r.lim3 * eps * k, eps), 4) << r.nome;
    }
}

// Internal element under N + M: pure bending (α = 0.5, ψ = −1) gives the bending limits; a
// fully compressed web (α = 1, ψ = 1) gives 396ε/12 = 33ε, 456ε/12 = 38ε and 42ε, the
// compression limits; ψ = −2 gives 62ε·3·√2 = 263ε for class 3.
TEST(ClassificazionePiatti, WebUnderAxialForceAndBendingMeetsBothEnds) {
    const double eps = 1.0, k = 1 + 1e-9;
    EXPECT_EQ(ClasseInternoPressoInflesso(72, eps, 0.5, -1), 1);
    EXPECT_EQ(ClasseInternoPressoInflesso(83, eps, 0.5, -1), 2);
    EXPECT_EQ(ClasseInternoPressoInflesso(124, eps, 0.5, -1), 3);
    EXPECT_EQ(ClasseInternoPressoInflesso(124 * k, eps, 0.5, -1), 4);
    EXPECT_EQ(ClasseInternoPressoInflesso(33, eps, 1, 1), 1);
    EXPECT_EQ(ClasseInternoPressoInflesso(38, eps, 1, 1), 2);
    EXPECT_EQ(ClasseInternoPressoInflesso(42, eps, 1, 1), 3);
    EXPECT_EQ(ClasseInternoPressoInflesso(42 * k, eps, 1, 1), 4);
    EXPECT_EQ(ClasseInternoPressoInflesso(62 * 3 * std::sqrt(2.0), eps, 0.3, -2), 3);
    // A web wholly in tension is not compressed at all.
    EXPECT_EQ(ClasseInternoPressoInflesso(500, eps, 0, -3), 1);
}

// The write-backs land in the returned profile; the caller's record is left as it was.
TEST(ClassificazioneRitorni, SheetAndSolidSectionWriteBackIntoTheReturnedProfile) {
    ProfiloAcciaio lamiera = Laminato("A55", 5.5, 15, 0.1, 0.0, 4, 12.0);
    const RisultatiClasseSez r1 = ClasseSez({"Lamiera Grecata", lamiera, 2350, 0});
    EXPECT_FLOAT_EQ(r1.Profilato.SpessoreAla, 0.1f);
    EXPECT_FLOAT_EQ(lamiera.SpessoreAla, 0.0f);

    ProfiloAcciaio tondo = Nominato("circolare", 6, 6, 0, 0, 3, 28.27);
    const RisultatiClasseSez r2 = ClasseSez({"circolare", tondo, 2350, 0});
    EXPECT_FLOAT_EQ(r2.Profilato.SpessoreAnima, 6.0f);
    EXPECT_FLOAT_EQ(tondo.SpessoreAnima, 0.0f);
    EXPECT_EQ(r2.ClasseSezione, 1);
}

TEST(ClassificazioneRitorni, NoSteelStrengthGivesNoClass) {
    const RisultatiClasseSez r = ClasseSez({"Profilato I", prova::Ipe300(), 0, 0});
    EXPECT_EQ(r.ClasseSezione, 0);
    EXPECT_EQ(r.Epsilon, 0);
}

}  // namespace
}  // namespace dunor::acciaio
