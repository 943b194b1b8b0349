// Timber limit states of a GL24h beam and column against EN 1995-1-1 written out in the test:
// bending 6.1.6, lateral-torsional buckling 6.3.3 (6.30 – 6.34, E0,05 and G0,05), column
// buckling 6.3.2 (6.25 – 6.29), shear on kcr·b 6.1.7, the deflection with its shear term and
// the final value by (2.2) – (2.5); the R30 reduced section of EN 1995-1-2 4.2.2 and η_fi of (2.8).
#include "modules/sections/analysis/verifiche_legno.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace dunor::sez {
namespace {

constexpr double kPi = std::numbers::pi;

ProprietaLegno GL24h() {
    ProprietaLegno c;
    c.NomeClasse = "Legno lamellare GL24h";
    c.E0Medio = 115000, c.E005 = 96000, c.E90Medio = 3000, c.GMedio = 6500;
    c.FmK = 240, c.Ft0K = 192, c.Ft90K = 5, c.Fc0K = 240, c.Fc90K = 25, c.FvK = 35;
    return c;
}

struct Trave {
    double b, h;
    DatiLegnoSL d;
};

Trave Prepara(double b, double h, const char* luce, double N, double Mx, double V) {
    DatiFattoriLegno df;
    df.IndiceClasse = 3;
    df.Classe = GL24h();
    df.Kmod = 0.8;
    df.ClasseServizio = 2;
    df.TipoSezione = "rettangolare";
    df.Base = b, df.Altezza = h;
    df.ResFuoco = "R30";
    df.LatoFuoco = {false, true, true, true};
    df.TestiTrave = {luce, "0", "10", "0", "100", "50", "200"};
    df.IndiceQacc = 0;  // ψ2 = 0.3
    const EsitoFattoriLegno ef = FattoriLegnoSezione(df, {});
    EXPECT_TRUE(ef.valido);
    Trave t{b, h, {}};
    DatiLegnoSL& d = t.d;
    d.classe = GL24h();
    d.f = ef.f;
    d.TipoSezione = "rettangolare";
    d.Base = b, d.Altezza = h, d.Area = b * h;
    d.XBaricentro = b / 2, d.YBaricentro = h / 2;
    d.InerziaXi = b * h * h * h / 12, d.InerziaEta = h * b * b * b / 12;
    d.RaggioXi = h / std::sqrt(12.0), d.RaggioEta = b / std::sqrt(12.0);
    const double a = std::max(b, h), s = std::min(b, h);
    d.InerziaTorsionale = a * s * s * s * (1.0 / 3 - 0.21 * s / a * (1 - std::pow(s / a, 4) / 12));
    d.ModuloTorsionale = ModuloTorsioneRettangolo(a, s);
    d.XMin = 0, d.XMax = b, d.YMin = 0, d.YMax = h;
    d.SforzoNormale = N, d.MomentoX = Mx, d.Taglio = V;
    return t;
}

TEST(Legno, TraveGL24hSecondoEN1995) {
    Trave t = Prepara(12, 40, "500", 0, 2000, 1500);
    const DatiLegnoSL& d = t.d;
    const EsitoLegnoSL r = VerificaLegnoSL(d);
    ASSERT_TRUE(r.valido);
    const double b = 12, h = 40, L = 500, kmod = 0.8, gm = 1.45;
    const double fmd = kmod * 240 / gm, fvd = kmod * 35 / gm;
    const double kh = std::min(std::pow(600.0 / 400, 0.1), 1.1);
    const double sm = 2000 * 100 / (b * h * h / 6);
    EXPECT_NEAR(r.SigmaMyD, sm, 1e-9 * sm);
    EXPECT_NEAR(r.VerFlessione1, sm / (kh * fmd), 1e-6);  // 6.1.6 (6.11), σmz = 0
    // 6.3.3: σm,crit = π √(E0,05 Iz G0,05 Itor) / (lef Wy), lef = L + 2h.
    const double G005 = 6500 * 96000.0 / 115000, Iz = h * b * b * b / 12, Wy = b * h * h / 6, lef = L + 2 * h;
    const double scrit = kPi * std::sqrt(96000 * Iz * G005 * d.InerziaTorsionale) / (lef * Wy);
    EXPECT_NEAR(r.SigmaMCrit, scrit, 1e-9 * scrit);
    const double lam = std::sqrt(240 / scrit);
    const double kcrit = lam <= 0.75 ? 1 : lam <= 1.4 ? 1.56 - 0.75 * lam : 1 / (lam * lam);
    EXPECT_NEAR(r.KcritM, kcrit, 1e-9);
    EXPECT_NEAR(r.VerStabLaterale, sm / (kh * fmd * kcrit), 1e-6);
    // 6.1.7: τ = 1.5 V / (kcr b h), kcr = 2.5 / fv,k [N/mm²].
    const double kcr = 2.5 / 3.5, tau = 1.5 * 1500 / (kcr * b * h);
    EXPECT_NEAR(r.TauD, tau, 1e-6 * tau);
    EXPECT_NEAR(r.VerTaglioTorsione, (tau / fvd) * (tau / fvd), 1e-6);
    // Deflection: bending and shear (κ = 1.2), final by kdef 0.8 and ψ2 0.3.
    auto w = [&](double q) { return 10 * (5 * q * std::pow(L, 4) / (384 * 115000 * b * h * h * h / 12) + 1.2 * q * L * L / (8 * 6500 * b * h)); };
    const double wG = w(1.5), wQ = w(2.0);
    EXPECT_NEAR(r.FrecciaIstG, wG, 1e-9);
    EXPECT_NEAR(r.FrecciaFinTot, wG * 1.8 + wQ * (1 + 0.3 * 0.8), 1e-6);  // factors held in single precision
    EXPECT_NEAR(r.FrecciaFinMax, 10 * L / 250, 1e-12);
    // R30 on three faces: d_ef = 0.7·30 + 7 mm; η_fi = (G1 + G2 + ψ2 Qk) / (1.3 G1 + 1.5 G2 + 1.5 Qk).
    EXPECT_NEAR(d.f.LarghezzaFi, b - 2 * 2.8, 1e-5);
    EXPECT_NEAR(d.f.AltezzaFi, h - 2.8, 1e-5);
    EXPECT_NEAR(r.EtaFi, (100 + 50 + 0.3 * 200) / (130 + 75 + 300.0), 1e-6);
    ASSERT_TRUE(r.FuocoCalcolato);
    const double bf = b - 5.6, hf = h - 2.8, kfi = 1.15;
    const double smfi = r.EtaFi * 200000 / (bf * hf * hf / 6);
    EXPECT_NEAR(r.VerFlessioneFi1, smfi / (kfi * 240), 1e-6);
}

TEST(Legno, ColonnaEdEccezioni) {
    // 6.3.2: pinned column 300 cm, N 20000 kg: λz = L / (b/√12), kc by βc 0.1.
    Trave t = Prepara(12, 40, "300", 20000, 0, 0);
    EsitoLegnoSL r = VerificaLegnoSL(t.d);
    ASSERT_TRUE(r.valido);
    const double lam = 300 / (12 / std::sqrt(12.0)), lrel = lam / kPi * std::sqrt(240 / 96000.0);
    const double k = 0.5 * (1 + 0.1 * (lrel - 0.3) + lrel * lrel), kc = 1 / (k + std::sqrt(k * k - lrel * lrel));
    EXPECT_NEAR(r.LambdaRelC, lrel, 1e-9);
    EXPECT_NEAR(r.KcritC, kc, 1e-9);
    EXPECT_NEAR(r.VerInstabCompressione, 20000 / 480.0 / (0.8 * 240 / 1.45 * kc), 1e-6);
    EXPECT_FALSE(r.StabilitaLaterale);
    EXPECT_EQ(r.VerStabLaterale, 0);
    // Compression with bending about z alone: the four lines of 6.3.2 (6.23), (6.24) with
    // σm,y,d = 0, the pinned column's kc,y and kc,z from the slendernesses in the two planes.
    {
        Trave z = Prepara(12, 40, "300", 20000, 0, 0);
        z.d.MomentoY = 500;
        const EsitoLegnoSL q = VerificaLegnoSL(z.d);
        ASSERT_TRUE(q.valido);
        const double fc = 0.8 * 240 / 1.45, fmz = z.d.f.FmZD > 0 ? z.d.f.FmZD : z.d.f.FmYD, km = z.d.f.Km;
        // γM is held in single precision: agreement to 1e-6.
        const double sc = 20000 / 480.0, smz = 50000 / (40 * 12 * 12 / 6.0);
        auto kc = [](double l) {
            const double lr = l / kPi * std::sqrt(240 / 96000.0);
            const double k = 0.5 * (1 + 0.1 * (lr - 0.3) + lr * lr);
            return lr <= 0.3 ? 1.0 : 1 / (k + std::sqrt(k * k - lr * lr));
        };
        const double kcy = kc(300 / (40 / std::sqrt(12.0))), kcz = kc(300 / (12 / std::sqrt(12.0)));
        EXPECT_NEAR(q.SigmaMzD, smz, 1e-9);
        EXPECT_NEAR(q.VerInstabPressoFlessione, sc / (kcy * fc) + km * smz / fmz, 1e-6);
        EXPECT_NEAR(q.VerInstabPressoFlessione2, sc / (kcy * fc) + smz / fmz, 1e-6);
        EXPECT_NEAR(q.VerInstabPressoFlessione3, sc / (kcz * fc) + km * smz / fmz, 1e-6);
        EXPECT_NEAR(q.VerInstabPressoFlessione4, sc / (kcz * fc) + smz / fmz, 1e-6);
        EXPECT_EQ(q.VerInstabPressoFlessY, 0);
    }
    // Buckling lengths: fixed–free 2L, fixed–fixed 0.75L.
    t.d.VincoliXY = 1, t.d.VincoliXZ = 2;
    r = VerificaLegnoSL(t.d);
    EXPECT_DOUBLE_EQ(r.LunghLiberaY, 600);
    EXPECT_DOUBLE_EQ(r.LunghLiberaZ, 225);
    // A short stocky column: λrel ≤ 0.3 → kc 1.
    Trave s = Prepara(40, 40, "50", 20000, 0, 0);
    EXPECT_EQ(VerificaLegnoSL(s.d).KcritC, 1);
    // A non-rectangular section: no fire values at all.
    Trave n = Prepara(12, 40, "500", 0, 2000, 1500);
    n.d.TipoSezione = "a T";
    r = VerificaLegnoSL(n.d);
    EXPECT_FALSE(r.FuocoCalcolato);
    EXPECT_EQ(r.SigmaMyFiD, 0);
    EXPECT_EQ(r.VerFlessioneFi1, 0);
    // The fire torsion stress on the rectangle's modulus: 10 × 20 → 23 % above 3T/(b²h).
    EXPECT_NEAR(3.0 / (100 * 20) / (1 / ModuloTorsioneRettangolo(20, 10)), 1 / 1.3, 0.01);
    for (auto [l, kk] : std::vector<std::pair<double, double>>{{0.75, 1}, {1.0, 0.81}, {2.0, 0.25}, {0.5, 1}})
        EXPECT_NEAR(KcritFlessione(l), kk, 1e-12) << l;
    // Deflection of the worked case of the creep fault: wG = wQ gives 1.8 wG + 1.24 wQ.
    Trave q = Prepara(12, 40, "500", 0, 2000, 0);
    q.d.f.CaricoG1Perp = 150, q.d.f.CaricoG2Perp = 0, q.d.f.CaricoQkPerp = 150;
    r = VerificaLegnoSL(q.d);
    EXPECT_NEAR(r.FrecciaFinTot, r.FrecciaIstG * (1.8 + 1.24), 1e-6);
}

}  // namespace
}  // namespace dunor::sez
