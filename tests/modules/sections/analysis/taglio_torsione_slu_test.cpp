// Ultimate shear and torsion against NTC 2018 §4.1.2.3.5 and §4.1.2.3.6 written out in N and
// mm in the test: VRd and VRd,min (4.1.23, 4.1.24 — tensioned bars only, the larger governs),
// VRsd, VRcd (4.1.27, 4.1.28), and TRcd, TRsd, TRld (4.1.40 – 4.1.42) on the mid-line of the
// equivalent wall t = A/u with one leg of the closed stirrup; the worked values of the inner
// outline and of the stirrup rules.
#include "modules/sections/analysis/taglio_torsione_slu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"

namespace dunor::sez {
namespace {

constexpr double kPi = std::numbers::pi;

void Strato(StratoFerri& s, int n, int fi, double y, double b, double c) {
    s.Dimensiona(n);
    s.NumFerri1 = static_cast<std::int16_t>(n);
    for (int i = 1; i <= n; ++i) {
        s.AscissaFerro(i) = c + (i - 1) * (b - 2 * c) / std::max(1, n - 1);
        s.OrdinataFerro(i) = y;
        s.DiametroFerro(i) = static_cast<std::int16_t>(fi);
    }
}

void Materiali(double rck) {
    dunor::Materiali = {};
    dunor::Materiali.Rck = rck;
    dunor::Materiali.Fyk = 4500;
    dunor::Materiali.TipoAcciaio = "B450C";
    CalcolaMateriali();
}

DatiTaglioSLU Trave(double b, double h, double c) {
    DatiTaglioSLU d;
    d.contorno = {{0, 0}, {0, h}, {b, h}, {b, 0}};
    d.CopriferroInf = d.CopriferroSup = c;
    Strato(d.FerriInf, 4, 16, c, b, c);
    Strato(d.FerriSup, 2, 12, h - c, b, c);
    return d;
}

TEST(TaglioSLU, ContornoInternoEPassoStaffe) {
    const ContornoInterno ci = ContornoRientrato({{0, 0}, {0, 50}, {30, 50}, {30, 0}}, 3);
    for (double a : ci.Arretramento) EXPECT_NEAR(a, 3, 1e-12);
    EXPECT_NEAR(ci.Perimetro, 136, 1e-9);
    EXPECT_NEAR(ci.Area, 1056, 1e-9);
    // An L: the re-entrant corner sets back by −c, the inner outline is the L offset by c.
    const ContornoInterno l = ContornoRientrato({{0, 0}, {0, 40}, {10, 40}, {10, 10}, {30, 10}, {30, 0}}, 2);
    EXPECT_NEAR(l.Area, 6 * 36 + 20 * 6, 1e-9);  // the 6 × 36 web and the 20 × 6 flange beyond it
    EXPECT_NEAR(l.Perimetro, 2 * (6 + 36) + 2 * 20, 1e-9);
    Materiali(300);
    struct Caso { double h, s; const char* limite; };
    for (const Caso c : {Caso{53, 35, "33.0"}, Caso{53, 45, "33.0"}, Caso{33, 30, "24.0"}}) {
        DatiTaglioSLU d = Trave(30, c.h, 3);
        d.Taglio = 1000;
        d.AreaStaffe = 1.0;
        d.PassoStaffe = c.s;
        const EsitoTaglioSLU e = VerificaTaglioCA_SLU(d, dunor::Materiali);
        bool trovato = false;
        for (const auto& m : e.messaggi)
            trovato |= m.find(std::string("Passo staffe eccessivo. (p <= ") + c.limite + " cm)") != std::string::npos;
        EXPECT_TRUE(trovato) << c.h << " " << c.s;
        EXPECT_FALSE(e.TaglioVerificato);
    }
}

TEST(TaglioSLU, ResistenzeATaglioSecondoNTC) {
    Materiali(300);
    const double fck = dunor::Materiali.Fck / 10, fcd = dunor::Materiali.Fcd / 10, fyd = dunor::Materiali.Fyd / 10;
    const double gc = dunor::Materiali.GammaC;
    struct Caso { double N, V; double Asw, s; };
    for (const Caso c : {Caso{0, 8000, 1.0, 20}, Caso{30000, 15000, 1.0, 15}, Caso{-20000, 3000, 0, 0}}) {
        DatiTaglioSLU d = Trave(30, 50, 3);
        d.SforzoNormale = c.N, d.Taglio = c.V, d.AreaStaffe = c.Asw, d.PassoStaffe = c.s, d.MomentoX = 5000;
        const EsitoTaglioSLU e = VerificaTaglioCA_SLU(d, dunor::Materiali);
        ASSERT_TRUE(e.valido);
        const double bw = 300, dd = 470, Asl = 4 * kPi * 64;  // mm, mm², the four ø16 below
        const double k = std::min(2.0, 1 + std::sqrt(200 / dd));
        const double rho = std::min(0.02, Asl / (bw * dd));
        const double scp = std::min(c.N * 10 / (300.0 * 500), 0.2 * fcd);
        const double vrd = (0.18 * k * std::cbrt(100 * rho * fck) / gc + 0.15 * scp) * bw * dd / 10;  // N → kg
        const double vmin = (0.035 * std::pow(k, 1.5) * std::sqrt(fck) + 0.15 * scp) * bw * dd / 10;
        EXPECT_NEAR(e.VRdc, vrd, 1e-6 * vrd);
        EXPECT_NEAR(e.VRdMin, vmin, 1e-6 * vmin);
        EXPECT_NEAR(e.VRd, std::max(vrd, vmin), 1e-6 * vrd);
        const double vrsd = c.s > 0 ? 0.9 * dd * (c.Asw * 100 / (c.s * 10)) * fyd / 10 : 0;
        EXPECT_NEAR(e.VRsd, vrsd, 1e-6 * (vrsd + 1));
        const double sig = c.N * 10 / (300.0 * 500);
        const double ac = sig <= 0 ? 1 : sig < 0.25 * fcd ? 1 + sig / fcd : 1.25;
        const double vrcd = 0.9 * dd * bw * ac * 0.5 * fcd * (0 + 1) / (1 + 1) / 10;
        EXPECT_NEAR(e.VRcd, vrcd, 1e-6 * vrcd);
    }
}

TEST(TaglioSLU, VRdMinGovernaQuandoEMaggiore) {
    // 30 × 50, d 47, 2ø12 below, C25/30, V 1000 kg, no stirrups: VRd,min ≈ 5230 kg > V, no
    // concrete-resistance message (the minimum area rule still fires).
    Materiali(300);
    DatiTaglioSLU d;
    d.contorno = {{0, 0}, {0, 50}, {30, 50}, {30, 0}};
    d.CopriferroInf = d.CopriferroSup = 3;
    Strato(d.FerriInf, 2, 12, 3, 30, 3);
    d.Taglio = 1000;
    const EsitoTaglioSLU e = VerificaTaglioCA_SLU(d, dunor::Materiali);
    EXPECT_LT(e.VRdc, e.VRdMin);
    EXPECT_NEAR(e.VRdc, 4436, 10);
    for (const auto& m : e.messaggi) EXPECT_EQ(m.find("Resistenza a taglio del calcestruzzo"), std::string::npos) << m;
    d.Taglio = 6000;
    const EsitoTaglioSLU f = VerificaTaglioCA_SLU(d, dunor::Materiali);
    ASSERT_FALSE(f.messaggi.empty());
    EXPECT_EQ(f.messaggi[0].rfind("Resistenza a taglio del calcestruzzo insufficiente. (VRd = " +
                                      std::to_string(static_cast<int>(std::lround(e.VRdMin))) + " < 6000 kg)",
                                  0),
              0u)
        << f.messaggi[0];
}

TEST(TaglioSLU, TorsioneSulNucleoDellaParete) {
    Materiali(300);
    const double fcd = dunor::Materiali.Fcd / 10, fyd = dunor::Materiali.Fyd / 10;
    DatiTaglioSLU d = Trave(30, 50, 3);
    d.MomentoTorcente = 1500;
    d.AreaStaffe = 2 * kPi * 0.16;  // ø8, two legs
    d.PassoStaffe = 15;
    const EsitoTaglioSLU e = VerificaTaglioCA_SLU(d, dunor::Materiali);
    ASSERT_TRUE(e.valido);
    // t = A/u = 1500/160 cm; the mid-line rectangle (b − t) × (h − t).
    const double t = 93.75, Ak = (300 - t) * (500 - t), uk = 2 * (300 - t + 500 - t);  // mm
    const double As1 = kPi * 16, s = 150, Al = 4 * kPi * 64 + 2 * kPi * 36;
    const double ct = std::clamp(std::sqrt((Al / uk) / (As1 / s)), 0.4, 2.5);
    EXPECT_NEAR(e.CotTheta, ct, 1e-9);
    const double trcd = 2 * Ak * t * 0.5 * fcd * ct / (1 + ct * ct) / 1e4;  // N·mm → kg·m
    const double trsd = 2 * Ak * (As1 / s) * fyd * ct / 1e4;
    const double trld = 2 * Ak * (Al / uk) * fyd / ct / 1e4;
    EXPECT_NEAR(e.TRcd, trcd, 1e-6 * trcd);
    EXPECT_NEAR(e.TRsd, trsd, 1e-6 * trsd);
    EXPECT_NEAR(e.TRld, trld, 1e-6 * trld);
    EXPECT_NEAR(e.SpessoreTorsione, 9.375, 1e-12);
    // cot θ clamps: little longitudinal steel → 0.4, much → 2.5.
    DatiTaglioSLU poco = d;
    Strato(poco.FerriInf, 2, 6, 3, 30, 3);
    Strato(poco.FerriSup, 0, 6, 47, 30, 3);
    poco.AreaStaffe = 2 * kPi * 1.0, poco.PassoStaffe = 5;
    EXPECT_DOUBLE_EQ(VerificaTaglioCA_SLU(poco, dunor::Materiali).CotTheta, 0.4);
    DatiTaglioSLU molto = d;
    Strato(molto.FerriInf, 8, 26, 3, 30, 3);
    molto.AreaStaffe = 2 * kPi * 0.0625, molto.PassoStaffe = 30;
    EXPECT_DOUBLE_EQ(VerificaTaglioCA_SLU(molto, dunor::Materiali).CotTheta, 2.5);
    // The wall thickness follows the section at every run: 60 × 100 after 30 × 50.
    DatiTaglioSLU grande = Trave(60, 100, 3);
    grande.MomentoTorcente = 1500;
    EXPECT_NEAR(VerificaTaglioCA_SLU(grande, dunor::Materiali).SpessoreTorsione, 6000.0 / 320, 1e-12);
    grande.SpessoreDialogo = 12;
    EXPECT_EQ(VerificaTaglioCA_SLU(grande, dunor::Materiali).SpessoreTorsione, 12);
}

TEST(TaglioSLU, NienteDaVerificareEInterazione) {
    Materiali(300);
    DatiTaglioSLU d = Trave(30, 50, 3);
    const EsitoTaglioSLU e = VerificaTaglioCA_SLU(d, dunor::Materiali);
    EXPECT_FALSE(e.valido);
    ASSERT_EQ(e.messaggi.size(), 1u);
    EXPECT_EQ(e.messaggi[0], kMsgNessunTaglio);
    EXPECT_TRUE(e.caselle.empty());
    d.Taglio = 20000, d.MomentoTorcente = 2000, d.AreaStaffe = 1, d.PassoStaffe = 15;
    const EsitoTaglioSLU f = VerificaTaglioCA_SLU(d, dunor::Materiali);
    EXPECT_NEAR(f.RapportoTV, 20000 / f.VRcd + 2000 / f.TRcd, 1e-12);
    EXPECT_EQ(f.CasellaEsito, 35);
    EXPECT_EQ(f.Esito, f.RapportoTV > 1 || !f.TaglioVerificato ? "Sezione non verificata" : "Sezione verificata");
    EXPECT_EQ(f.caselle.at(16), [&] { char b[32]; std::snprintf(b, 32, "%.2f", f.RapportoTV); return std::string(b); }());
}

}  // namespace
}  // namespace dunor::sez
