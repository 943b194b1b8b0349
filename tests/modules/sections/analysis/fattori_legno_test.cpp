// The timber factors and the fire-reduced section against EN 1995-1-1 (k_h 3.2 and 3.3, k_sh 6.15,
// k_m 6.1.6, k_def Table 3.2) and EN 1995-1-2 (reduced cross-section method 4.2.2: d_ef =
// β_n·t + k0·d0, d0 = 7 mm, k0 of Table 4.1, β_n of Table 3.1), and the member data.
#include "modules/sections/analysis/fattori_legno.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace dunor::sez {
namespace {

constexpr int kGL24h = 2, kC24 = 19;

DatiFattoriLegno Trave(int classe, double base, double altezza, const std::string& fuoco = "R0") {
    DatiFattoriLegno d;
    d.IndiceClasse = classe;
    d.Classe = ClasseLegno(classe, NomeClasseLegno(classe), {});
    d.ControlloQualita = 1;
    d.Kmod = 0.8;
    d.ClasseServizio = 1;
    d.TipoSezione = "rettangolare";
    d.Base = base;
    d.Altezza = altezza;
    d.ResFuoco = fuoco;
    return d;
}

// The worked values of the fire exposure, four faces exposed.
TEST(FattoriLegno, SezioneRidottaPerIlFuoco) {
    struct Caso {
        const char* nome;
        int classe;
        std::string fuoco;
        double b, h, k0, dchar, def, bfi, hfi;
    };
    const std::vector<Caso> casi = {
        {"R15 lamellare", kGL24h, "R15", 12, 30, 0.75, 10.5, 15.75, 8.85, 26.85},
        {"R60 massiccio", kC24, "R60", 12, 30, 1, 48, 55, 1.0, 19.0},
        // EN 1995-1-2 4.2.2: GL24h, β_n = 0.7 mm/min, t = 30 → 21 + 1·7 = 28 mm a face
        {"R30 GL24h", kGL24h, "R30", 12, 30, 1, 0.7 * 30, 0.7 * 30 + 7, 12 - 2 * 2.8, 30 - 2 * 2.8},
        {"R0", kGL24h, "R0", 12, 30, 0, 0, 0, 12, 30},
    };
    for (const auto& k : casi) {
        auto d = Trave(k.classe, k.b, k.h, k.fuoco);
        d.LatoFuoco = {true, true, true, true};
        const auto e = FattoriLegnoSezione(d, {});
        ASSERT_TRUE(e.valido) << k.nome;
        EXPECT_NEAR(e.f.K0, k.k0, 1e-9) << k.nome;
        EXPECT_NEAR(e.f.ProfCarbonizzazione, k.dchar, 1e-5) << k.nome;
        EXPECT_NEAR(e.f.ProfEfficace, k.def, 1e-5) << k.nome;
        EXPECT_NEAR(e.f.LarghezzaFi, k.bfi, 1e-5) << k.nome;
        EXPECT_NEAR(e.f.AltezzaFi, k.hfi, 1e-5) << k.nome;
        EXPECT_NEAR(e.f.AreaFi, k.bfi * k.hfi, 1e-4) << k.nome;
        EXPECT_FALSE(e.f.SezioneCarbonizzata) << k.nome;
        EXPECT_EQ(e.f.Label1[0].empty(), k.fuoco == "R0") << k.nome;
    }
    // Only the ticked faces lose d_ef: top and bottom take it off the height.
    auto d = Trave(kGL24h, 12, 30, "R30");
    d.LatoFuoco = {true, false, true, false};
    const auto e = FattoriLegnoSezione(d, {});
    EXPECT_NEAR(e.f.LarghezzaFi, 12, 1e-9);
    EXPECT_NEAR(e.f.AltezzaFi, 30 - 5.6, 1e-5);
}

// A glulam 12 × 20 at R180 on four faces (d_ef 13.3 cm) is burnt through: no negative sizes,
// the fire check fails.
TEST(FattoriLegno, SezioneCompletamenteCarbonizzata) {
    auto d = Trave(kGL24h, 12, 20, "R180");
    d.LatoFuoco = {true, true, true, true};
    const auto e = FattoriLegnoSezione(d, {});
    ASSERT_TRUE(e.valido);
    EXPECT_NEAR(e.f.ProfEfficace, 133, 1e-4);
    EXPECT_TRUE(e.f.SezioneCarbonizzata);
    EXPECT_EQ(e.f.AreaFi, 0);
    EXPECT_EQ(e.f.LarghezzaFi, 0);
    EXPECT_EQ(std::string(kMsgSezioneCarbonizzata),
              "Sezione completamente carbonizzata per la resistenza al fuoco richiesta.");
}

// k_h, k_sh, k_m, k_cr, k_def and γ_M by kind, shape and service class.
TEST(FattoriLegno, FattoriDiForma) {
    struct Caso {
        const char* nome;
        int classe;
        std::string tipo;
        double b, h;
        double kh, ksh, km;
    };
    const std::vector<Caso> casi = {
        // (600/200)^0.1 = 1.116, capped at 1.1; 1 + 0.15·20/12
        {"lamellare 12 x 20", kGL24h, "rettangolare", 12, 20, 1.1, 1.25, 0.7},
        // (150/120)^0.2
        {"massiccio 10 x 12", kC24, "rettangolare", 10, 12, std::pow(1.25, 0.2), 1 + 0.15 * 12 / 10, 0.7},
        {"lamellare alto", kGL24h, "rettangolare", 12, 80, 1, 2, 0.7},
        {"circolare", kGL24h, "circolare", 20, 20, 1, 1.2, 1},
    };
    for (const auto& k : casi) {
        auto d = Trave(k.classe, k.b, k.h);
        d.TipoSezione = k.tipo;
        const auto e = FattoriLegnoSezione(d, {});
        EXPECT_NEAR(e.f.Kh, k.kh, 1e-3) << k.nome;
        EXPECT_NEAR(e.f.Ksh, k.ksh, 1e-6) << k.nome;
        EXPECT_NEAR(e.f.Km, k.km, 1e-6) << k.nome;
    }
    auto d = Trave(kGL24h, 12, 20);
    for (auto [classe, kdef] : {std::pair{1, 0.6}, {2, 0.8}, {3, 2.0}}) {
        d.ClasseServizio = classe;
        EXPECT_NEAR(FattoriLegnoSezione(d, {}).f.Kdef, kdef, 1e-6);
    }
    const auto e = FattoriLegnoSezione(d, {});
    EXPECT_NEAR(e.f.Kcr, 2.5 / 3.5, 1e-6);  // f_v,k 3.5 N/mm²
    EXPECT_NEAR(e.f.GammaMLegno, 1.35, 1e-6);
    EXPECT_NEAR(e.f.FmD, 0.8 * 240 / 1.35f, 1e-3);
    EXPECT_NEAR(e.f.FmFiD, 240 * 1.15f, 1e-3);  // k_mod,fi = γ_M,fi = 1
    d = Trave(kC24, 10, 12);
    d.ControlloQualita = 0;
    EXPECT_NEAR(FattoriLegnoSezione(d, {}).f.GammaMLegno, 1.5, 1e-6);
}

// The inclined member: the loads normal to it by category, the length along it; an inclination
// of 90° or more gives no value at all.
TEST(FattoriLegno, TraveInclinata) {
    auto d = Trave(kGL24h, 12, 20);
    d.TestiTrave = {"400", "", "12", "30", "100", "50", "200"};
    struct Caso {
        int qacc;
        double perp, psi2;
    };
    const double c = std::cos(30 * std::numbers::pi / 180);
    for (const auto& k : std::vector<Caso>{{0, 200 * c, 0.3}, {5, 200, 0}, {6, 200 * 0.75, 0}, {7, 200 * 0.75, 0.2}, {8, 200 * c, 0}}) {
        d.IndiceQacc = k.qacc;
        FattoriLegno prima;
        prima.CaricoQkPerp = 999;
        const auto e = FattoriLegnoSezione(d, prima);
        ASSERT_TRUE(e.valido);
        EXPECT_NEAR(e.f.CaricoQkPerp, k.perp, 1e-3) << k.qacc;
        EXPECT_NEAR(e.f.Psi2Qk, k.psi2, 1e-6) << k.qacc;
        EXPECT_NEAR(e.f.LuceInclinata, 400 / c, 1e-3);
        EXPECT_NEAR(e.f.CaricoG1Perp, 100 * c, 1e-3);
    }
    // an empty box keeps the value it had
    d.TestiTrave[0] = "";
    FattoriLegno prima;
    prima.LuceAsta = 321;
    EXPECT_NEAR(FattoriLegnoSezione(d, prima).f.LuceAsta, 321, 1e-6);
    // The member data stay as they were; the fire section of this run is given all the same.
    d.TestiTrave[0] = "500";
    d.ResFuoco = "R30";
    d.LatoFuoco = {true, false, false, false};
    prima.LuceInclinata = 654;
    prima.InclinazioneTrave = 10;
    for (const char* incl : {"90", "95", "-90"}) {
        d.TestiTrave[3] = incl;
        const auto e = FattoriLegnoSezione(d, prima);
        EXPECT_FALSE(e.valido) << incl;
        EXPECT_EQ(e.messaggio, "Inclinazione della trave non valida.") << incl;
        EXPECT_EQ(e.f.LuceAsta, 321) << incl;
        EXPECT_EQ(e.f.LuceInclinata, 654) << incl;
        EXPECT_EQ(e.f.InclinazioneTrave, 10) << incl;
        EXPECT_NEAR(e.f.AltezzaFi, 20 - 2.8, 1e-5) << incl;
        EXPECT_EQ(e.f.Label1[2], "28") << incl;
    }
}

TEST(FattoriLegno, VerificaSenzaClasse) {
    EXPECT_EQ(VerificaClasseLegno(-1), std::optional<std::string>(kMsgClasseLegnoMancante));
    EXPECT_FALSE(VerificaClasseLegno(kGL24h).has_value());
}

}  // namespace
}  // namespace dunor::sez
