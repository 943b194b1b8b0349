// Cross-section resistances worked by hand by EN 1993-1-1 6.2.3 – 6.2.10 for an IPE 300 in
// S235 and an HEB 200 in S355 (γM0 = γM1 = 1.05, γM2 = 1.25; fy 2350 / 3550, fu 3600 / 5100
// kg/cm²), and the shear buckling of a plate girder's web by EN 1993-1-5 5.2 – 5.4.
#include "common/steel/resistenze_sezione.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/common/steel/profili_prova.h"

namespace dunor::acciaio {
namespace {

const double kRad3 = std::sqrt(3.0);

DatiResistenze Ipe300S235() {
    DatiResistenze d;
    d.Profilato = prova::Ipe300();
    d.Fyk = 2350;
    d.Ftk = 3600;
    d.Epsilon = 1;
    d.Area = 53.81;
    d.InerziaXi = 8356;
    d.ClasseSezN = 2;
    d.ClasseSezM = d.ClasseSezMN = 1;
    d.WelY = 557.1;
    d.WelZ = 80.5;
    d.ModuloResistenteY = 628.4;
    d.AreaTaglio = 25.68;
    return d;
}

DatiResistenze Heb200S355() {
    DatiResistenze d;
    d.Profilato = prova::Heb200();
    d.Fyk = 3550;
    d.Ftk = 5100;
    d.Epsilon = std::sqrt(2350.0 / 3550);
    d.Area = 78.08;
    d.InerziaXi = 5696;
    d.ClasseSezN = d.ClasseSezM = d.ClasseSezMN = 1;
    d.WelY = 569.6;
    d.WelZ = 200.3;
    d.ModuloResistenteY = 642.5;
    d.AreaTaglio = 24.83;
    return d;
}

double rel(double x) { return 1e-6 * std::abs(x); }

// 6.2.3 – 6.2.6: tension with two 22 mm holes across a flange, compression, bending, shear.
TEST(ResistenzeSezione, AxialBendingAndShearResistancesOfTwoRolledProfiles) {
    DatiResistenze d = Ipe300S235();
    d.PresenzaFori = true;
    d.NumFori = 2;
    d.DiametroFori = 22;
    d.SforzoNormaleEd = -50000;
    d.MomentoYEd = 500000;
    d.Taglio = -10000;
    RisultatiResistenze r = ResistenzeSezione(d);
    EXPECT_NEAR(r.NplRd, 120431.905, 0.01);  // A·fy/γM0
    EXPECT_NEAR(r.NuRd, 127272.384, 0.01);   // 0.9·(A − 2·2.2·1.07)·fu/γM2
    EXPECT_EQ(r.NtRd, r.NplRd);
    // Tension flange: fy·Af/γM0 = 35921 > 0.9·fu·Af,net/γM2 = 29398: the holes count and the
    // bending resistance drops by γM0/γM2.
    EXPECT_TRUE(r.ForiDeterminanti);
    EXPECT_NEAR(r.McRd, 1181392.0, 0.1);
    EXPECT_NEAR(r.VcRd, 33182.794, 0.01);  // Av·fy/(√3·γM0), shear with its sign dropped
    EXPECT_TRUE(r.VerificaTaglioAnima);     // hw/tw = 39.2 ≤ 72ε/η = 60
    EXPECT_FALSE(r.AvvisoAnimaSnella);

    // The same holes with the holes switch off: gross section everywhere.
    d.PresenzaFori = false;
    r = ResistenzeSezione(d);
    EXPECT_NEAR(r.NuRd, 0.9 * 53.81 * 3600 / 1.25, 0.01);
    EXPECT_FALSE(r.ForiDeterminanti);
    EXPECT_NEAR(r.McRd, 1406419.048, 0.01);

    DatiResistenze h = Heb200S355();
    h.SforzoNormaleEd = 100000;
    h.MomentoYEd = 1;
    h.Taglio = 1;
    r = ResistenzeSezione(h);
    EXPECT_NEAR(r.NcRd, 263984.762, 0.01);
    EXPECT_NEAR(r.McRd, 2172261.905, 0.01);
    EXPECT_NEAR(r.VcRd, 48468.005, 0.01);
    // A class 4 section in compression resists with its effective area.
    h.ClasseSezN = 4;
    h.AreaEffN = 60;
    EXPECT_NEAR(ResistenzeSezione(h).NcRd, 3550 * 60 / 1.05, rel(202857));
    // Bending about z alone uses the z modulus.
    h.MomentoYEd = 0;
    h.MomentoZEd = 1;
    EXPECT_NEAR(ResistenzeSezione(h).McRd, 305.8 * 3550 / 1.05, 0.01);
}

// 6.2.8: no reduction up to half the shear resistance; above it ρ = (2V/Vpl − 1)² and
// My,V,Rd = (Wpl − ρ·Av²/(4tw))·fy/γM0; 6.2.7: torsion lowers the shear resistance first.
TEST(ResistenzeSezione, BendingWithShearAndShearWithTorsion) {
    DatiResistenze d = Ipe300S235();
    d.MomentoYEd = 100000;
    const double Vc = 33182.794328624324;
    d.Taglio = 0.5 * Vc;
    RisultatiResistenze r = ResistenzeSezione(d);
    EXPECT_FALSE(r.RiduzioneTaglio);
    EXPECT_EQ(r.MVRd, r.McRd);
    EXPECT_EQ(r.UnoMenoRho, 1);

    d.Taglio = -0.75 * Vc;
    r = ResistenzeSezione(d);
    EXPECT_TRUE(r.RiduzioneTaglio);
    EXPECT_NEAR(r.UnoMenoRho, 0.75, 1e-9);
    EXPECT_NEAR(r.MVRd, (628.4 - 0.25 * 25.68 * 25.68 / (4 * 0.71)) * 2350 / 1.05, 0.1);

    // Open section under torsion: Vpl,T,Rd = √(1 − τ/(1.25·fy/(√3·γM0)))·Vpl,Rd.
    d.Taglio = 1000;
    d.MomentoTorcente = 10;
    d.TauTorsioneMax = 600;
    r = ResistenzeSezione(d);
    const double tau_lim = 1.25 * 2350 / (kRad3 * 1.05);
    EXPECT_NEAR(r.VcRdRid, std::sqrt(1 - 600 / tau_lim) * Vc, 1e-6);
    EXPECT_EQ(r.TauTEd, 600);
    // Torsion beyond the shear strength leaves no shear resistance.
    d.TauTorsioneMax = 1.1 * tau_lim;
    EXPECT_EQ(ResistenzeSezione(d).VcRdRid, 0);
    // The reduced resistance sets the threshold of the bending-shear interaction.
    d.TauTorsioneMax = 600;
    d.Taglio = 0.45 * Vc;
    r = ResistenzeSezione(d);
    EXPECT_TRUE(r.RiduzioneTaglio);
    EXPECT_NEAR(r.UnoMenoRho, 1 - std::pow(2 * 0.45 * Vc / r.VcRdRid - 1, 2), 1e-9);

    // Hollow section: Vpl,T,Rd = (1 − τ/(fy/(√3·γM0)))·Vpl,Rd.
    DatiResistenze b = d;
    ImpostaNomeProfilo(b.Profilato, "Scat Rett");
    b.Taglio = 1000;
    r = ResistenzeSezione(b);
    EXPECT_NEAR(r.VcRdRid, (1 - 600 * kRad3 * 1.05 / 2350) * Vc, 1e-6);
}

// 6.2.9.1: plastic interaction of an HEB 200 in S355 under N = 80 t: n = 0.303 above
// a = (A − 2b·tf)/A = 0.2316: MN,y = Mpl,y(1 − n)/(1 − 0.5a), MN,z = Mpl,z(1 − ((n − a)/(1 − a))²),
// and the biaxial check with exponents 2 and 5n.
TEST(ResistenzeSezione, AxialForceWithBendingByClass) {
    DatiResistenze d = Heb200S355();
    d.SforzoNormaleEd = 80000;
    d.MomentoYEd = 800000;
    d.MomentoZEd = 200000;
    RisultatiResistenze r = ResistenzeSezione(d);
    EXPECT_NEAR(r.MplYRd, 2172261.905, 0.01);
    EXPECT_NEAR(r.MplZRd, 1033895.238, 0.01);
    EXPECT_NEAR(r.MNyRd, 1712198.863, 0.01);
    EXPECT_NEAR(r.MNzRd, 1024946.757, 0.01);
    EXPECT_NEAR(r.VerificaNMClasse12, 0.30238619, 1e-7);

    // n = 0.2 exactly: the y term squared, the z term to the power 1.
    d.SforzoNormaleEd = 0.2 * 263984.7619047619;
    r = ResistenzeSezione(d);
    EXPECT_NEAR(r.TermineMyNM, std::pow(800000 / r.MNyRd, 2), 1e-12);
    EXPECT_NEAR(r.TermineMzNM, 200000 / r.MNzRd, 1e-12);
    EXPECT_NEAR(r.MNzRd, r.MplZRd, 1e-9);  // n ≤ a: no reduction about z

    // In tension the ratio n is taken on the tensile resistance.
    d.SforzoNormaleEd = -80000;
    r = ResistenzeSezione(d);
    EXPECT_NEAR(r.MNyRd, 1712198.863, 0.01);

    // Class 3: the elastic stresses add, N/A + My/Wel,y + Mz/Wel,z against fy/γM0, whatever
    // the sign of N.
    d.ClasseSezMN = 3;
    d.SforzoNormaleEd = 50000;
    const double atteso = 1.05 * (50000 / (3550 * 78.08) + 800000 / (3550 * 569.6) + 200000 / (3550 * 200.3));
    EXPECT_NEAR(ResistenzeSezione(d).VerificaNMClasse3, atteso, 1e-12);
    d.SforzoNormaleEd = -50000;
    EXPECT_NEAR(ResistenzeSezione(d).VerificaNMClasse3, atteso, 1e-12);

    // Class 4: the effective area and moduli, and the moment of N about the shifted centroid.
    d.ClasseSezMN = 4;
    d.SforzoNormaleEd = 50000;
    d.AreaEffN = 70;
    d.WeffY = 540;
    d.WeffZ = 190;
    d.SpostamentoAsseY = 0.8;
    r = ResistenzeSezione(d);
    EXPECT_NEAR(r.TermineMyClasse4, 1.05 * (800000 + 50000 * 0.8) / (3550 * 540), 1e-12);
    EXPECT_NEAR(r.VerificaNMClasse4,
                1.05 * 50000 / (3550 * 70) + r.TermineMyClasse4 + 1.05 * 200000 / (3550 * 190), 1e-12);

    // An axial force beyond the section's resistance leaves nothing for bending: the check
    // fails, flagged, instead of a negative resistance.
    d.ClasseSezMN = 1;
    d.SforzoNormaleEd = 300000;
    r = ResistenzeSezione(d);
    EXPECT_EQ(r.MNyRd, 0);
    EXPECT_TRUE(r.ResistenzaNulla);
    EXPECT_GT(r.VerificaNMClasse12, 1);
}

// Plate girder web 1000 × 8, flanges 300 × 20, S235, stiffeners every 1500 mm, non-rigid end
// posts: kτ = 5.34 + 4(hw/a)² = 7.118, σE = π²E t²/(12(1 − ν²)hw²) = 121.47 kg/cm²,
// λw = 0.76√(fy/(kτ·σE)) = 1.253, χw = 0.83/λw = 0.662; Vbw = χw·fy·hw·t/(√3·γM1) = 68478 kg;
// flange share with bf = 300 mm: c = a(0.25 + 1.6·bf·tf²/(t·hw²)) = 41.1 cm, Vbf = 6535 kg.
TEST(ResistenzeSezione, ShearBucklingOfAStiffenedWeb) {
    DatiResistenze d;
    d.Profilato = prova::Saldato(104, 30, 2, 30, 2, 0.8, 0);
    d.Fyk = 2350;
    d.Ftk = 3600;
    d.Epsilon = 1;
    d.Area = d.Profilato.AreaProfilo;
    d.AreaTaglio = 100 * 0.8;
    d.ModuloResistenteY = 7000;
    d.Taglio = 60000;
    d.MontantiAppoggio = true;
    d.DistTraIrrig = 150;
    d.SpessIrrigTrasv = 1.0;
    d.LuceTrave = 1200;
    RisultatiResistenze r = ResistenzeSezione(d);
    EXPECT_NEAR(r.AltezzaAnima, 100, 1e-9);
    EXPECT_TRUE(r.IrrigTrasvRigidi);
    EXPECT_NEAR(r.KTau, 7.117778, 1e-6);
    EXPECT_NEAR(r.LambdaW, 1.252960, 1e-6);
    EXPECT_NEAR(r.ChiW, 0.662431, 1e-6);
    EXPECT_FALSE(r.MontantiRigidi);
    EXPECT_NEAR(r.VbRd, 68477.657 + 6534.585, 0.01);
    EXPECT_TRUE(r.VerificaTaglioAnima);

    // Half the flanges' moment resistance in bending: the flange share by 1 − (MEd/Mf,Rd)².
    d.MomentoYEd = 0.5 * 30 * 2 * 102 * 2350 / 1.05;
    EXPECT_NEAR(ResistenzeSezione(d).VbRd, 68477.657 + 0.75 * 6534.585, 0.01);

    // Rigid end posts (e > 0.1hw, area ≥ 4hw·t²/e): χw = 1.37/(0.7 + λw) once λw ≥ 1.08.
    d.MomentoYEd = 0;
    d.DistMontanti = 20;
    r = ResistenzeSezione(d);
    EXPECT_TRUE(r.MontantiRigidi);
    EXPECT_NEAR(r.ChiW, 1.37 / (0.7 + 1.252960), 1e-6);

    // A larger shear than the buckling resistance fails the web check.
    d.Taglio = 90000;
    EXPECT_FALSE(ResistenzeSezione(d).VerificaTaglioAnima);
}

// Without bearing posts a web with hw/tw above 72ε/η is refused with the warning, just below
// it passes.
TEST(ResistenzeSezione, UnstiffenedSlenderWebWarns) {
    DatiResistenze d;
    d.Fyk = 2350;
    d.Epsilon = 1;
    d.AreaTaglio = 50;
    d.Taglio = 1000;
    for (double tw : {0.8, 0.84}) {
        d.Profilato = prova::Saldato(54, 20, 2, 20, 2, tw, 0);  // hw = 50: hw/tw = 62.5, 59.5
        const RisultatiResistenze r = ResistenzeSezione(d);
        const bool snella = 50 / tw > 60;
        EXPECT_EQ(r.AvvisoAnimaSnella, snella) << tw;
        EXPECT_EQ(r.VerificaTaglioAnima, !snella) << tw;
    }
    EXPECT_NE(std::string(kAvvisoAnimaSnella).find("irrigidimenti trasversali"), std::string::npos);
}

}  // namespace
}  // namespace dunor::acciaio
