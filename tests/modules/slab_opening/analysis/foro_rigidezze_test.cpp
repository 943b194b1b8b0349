// The slab's in-plane stiffness before and after the opening. The zone values are checked
// against the elementary stiffnesses written out here (K = 12·E·J/L³ of a plate bent in its
// plane, G·A/(χ·L) in shear, E·A/L in tension) and the relative changes against a hand
// computation of the module's example slab: 500 × 400, depth 24, topping 4, ribs 10 at 50,
// 1 % steel, C25/30 (Ecm 314 471.6 kg/cm², n 6.678), opening 120 × 100 at 190, 150, four
// concrete rim beams 30 wide: V = 4·500·400 + 20·10·500·8 = 1 600 000 cm³, homogenised
// 1 706 845.9 cm³, heq 8.5342 cm.
#include <gtest/gtest.h>

#include <cmath>

#include "common/materials/materiali.h"
#include "modules/slab_opening/analysis/foro_profili.h"
#include "modules/slab_opening/analysis/foro_rigidezze.h"
#include "tests/modules/slab_opening/analysis/foro_esempio.h"

namespace dunor {
namespace {

MaterialiCalcolo C25() {
    DatiMateriali dm;
    dm.Rck = 300;
    dm.Fyk = 4500;
    dm.TipoAcciaio = "B450C";
    return CalcolaMateriali(dm);
}

IngressoRigidezze Esempio(bool effettivo = false) {
    const MaterialiCalcolo m = C25();
    IngressoRigidezze in;
    in.Lx = 500, in.Ly = 400, in.h = 24, in.s = 4, in.b0 = 10, in.i = 50;
    in.Fx = 120, in.Fy = 100, in.a = 190, in.d = 190, in.c = 150, in.e = 150;
    in.Effettivo = effettivo;
    in.RigFle = in.RigTag = in.RigAss = true;
    in.Ecm = m.Ecm, in.GCls = m.GCls, in.EAcciaio = m.EAcciaio;
    in.PercentFe = 1;
    for (TraveRigidezza& t : in.Travi) t.Base = 30;
    return in;
}

// Four IPE 300 encased 5 cm, boxes 36 … 39 empty (width 0).
IngressoRigidezze EsempioIPE300(bool effettivo = false) {
    IngressoRigidezze in = Esempio(effettivo);
    const auto p = TabellaAcciaio(PosizioneProfiloForo("IPE 300"));
    in.Acciaio = true;
    in.CopriProfilatiX = in.CopriProfilatiY = 5;
    for (TraveRigidezza& t : in.Travi) {
        t.Base = 0;
        t.BProf = p->Base;
        t.AreaProf = p->AreaProfilo;
        t.JProfDebole = p->MomentoInerziaZ;
    }
    return in;
}

RigidezzeForo Calcola(const IngressoRigidezze& in) {
    RigidezzeForo r = CalcolaRigidezzeForo(in);
    EXPECT_TRUE(r.Valido) << r.Errore;
    return r;
}

constexpr double kRel = 1e-9;
double Rel(double atteso) { return std::abs(atteso) * kRel + 1e-12; }
// The changes are given to the thousandth of a per cent.
constexpr double kPercento = 0.0005e-2;

TEST(RigidezzeForo, CombinationRules) {
    // Plates of one section bent in their plane: K ∝ 1/L³, so the flexural series of lengths
    // 1 and 2 is the plate of length 3; depths 1 and 2 side by side bend as depth 3 (K ∝ d³).
    EXPECT_NEAR(SerieFlessionale({{1.0, 1}, {1.0 / 8, 2}}), 1.0 / 27, 1e-15);
    EXPECT_NEAR(ParalleloFlessionale({1.0, 8.0}), 27, 1e-12);
    EXPECT_NEAR(SerieLineare({{2, 1}, {2, 1}}), 1, 1e-15);
    EXPECT_NEAR(ParalleloLineare({2, 3, 0}), 5, 0);
    // A part of no length is not there; with no part present the chain is 0.
    EXPECT_NEAR(SerieFlessionale({{1.0, 1}, {0, 0}}), 1, 1e-15);
    EXPECT_NEAR(SerieLineare({{3, 1}, {0, 0}}), 3, 1e-15);
    EXPECT_EQ(SerieLineare({{0, 0}}), 0);
    EXPECT_EQ(SerieFlessionale({}), 0);
    // Regression: a part of positive length and no section broke nothing before (it was
    // skipped, the chain came out stiffer than its other parts allow); it breaks the chain.
    EXPECT_EQ(SerieLineare({{3, 1}, {0, 2}}), 0);
    EXPECT_EQ(SerieFlessionale({{3, 1}, {0, 2}}), 0);
}

TEST(RigidezzeForo, JoistModuleAcrossTheJoists) {
    // Module s 4, h 20, b0 10, i 50: the outline's second moment from its two rectangles
    // (rib 10 × 20 on one side, topping 40 × 4) about their common centroid.
    IngressoRigidezze in = Esempio(true);
    in.h = 20;
    const double a1 = 10 * 20, a2 = 40 * 4, x1 = 5, x2 = 10 + 20;
    const double yc = (a1 * x1 + a2 * x2) / (a1 + a2);
    EXPECT_NEAR(yc, 16.111, 5e-4);
    EXPECT_NEAR(50 - yc, 33.889, 5e-4);
    const double ju = 20 * 1000 / 12.0 + a1 * (yc - x1) * (yc - x1) + 4 * 64000 / 12.0 + a2 * (x2 - yc) * (x2 - yc);
    EXPECT_NEAR(ju, 78555.6, 0.05);
    const RigidezzeForo r = Calcola(in);
    const double e = in.Ecm, n = in.Ly / in.i;
    EXPECT_NEAR(r.FleY.Ini, 12 * e * ju / std::pow(in.Lx, 3) * n * n * n, Rel(r.FleY.Ini));
}

TEST(RigidezzeForo, HandCaseConcreteRimBeams) {
    const IngressoRigidezze in = Esempio();
    const RigidezzeForo r = Calcola(in);
    EXPECT_NEAR(r.VolumeCalcestruzzo, 1600000, 1e-6);
    EXPECT_NEAR(r.VolumeTotale, 1706845.9, 0.05);
    EXPECT_NEAR(r.AltezzaEquivalenteSolaio, 8.5342, 5e-5);
    const double E = in.Ecm, G = in.GCls, heq = r.AltezzaEquivalenteSolaio, h = 24, w = 30, chi = 1.2;
    const auto K12 = [&](double J, double L) { return 12 * E * J / (L * L * L); };
    // Flexural, X: the slab bends with depth along x over lengths along y.
    EXPECT_NEAR(r.FleX.Ini, K12(heq * std::pow(500, 3) / 12, 400), Rel(r.FleX.Ini));
    EXPECT_NEAR(r.FleX.Inf, K12(heq * std::pow(500, 3) / 12, 150), Rel(r.FleX.Inf));
    EXPECT_NEAR(r.FleX.Sin, K12(heq * std::pow(190, 3) / 12, 100), Rel(r.FleX.Sin));
    EXPECT_NEAR(r.FleX.TraveSin, K12(h * w * w * w / 12, 100), Rel(r.FleX.TraveSin));
    EXPECT_NEAR(r.JSolaioEqX, heq * std::pow(500, 3) / 12, Rel(r.JSolaioEqX));
    // Flexural, Y: depth along y over lengths along x.
    EXPECT_NEAR(r.FleY.Ini, K12(heq * std::pow(400, 3) / 12, 500), Rel(r.FleY.Ini));
    EXPECT_NEAR(r.FleY.Inf, K12(heq * std::pow(150, 3) / 12, 120), Rel(r.FleY.Inf));
    EXPECT_NEAR(r.FleY.TraveSup, K12(h * w * w * w / 12, 120), Rel(r.FleY.TraveSup));
    // Shear: G·A/(χ·L).
    EXPECT_NEAR(r.TagX.Ini, G * heq * 500 / (chi * 400), Rel(r.TagX.Ini));
    EXPECT_NEAR(r.TagX.TraveDes, G * h * w / (chi * 100), Rel(r.TagX.TraveDes));
    EXPECT_NEAR(r.TagY.Sin, G * heq * 400 / (chi * 190), Rel(r.TagY.Sin));
    EXPECT_NEAR(r.TagX.Foro, G * heq * 380 / (chi * 100) + 2 * G * h * w / (chi * 100), Rel(r.TagX.Foro));
    // Axial: E·A/L; the opening's band is the two beams over Fx in series with the slab beside.
    const double kb = 2 * E * h * w / 120, sin = E * heq * 100 / 190;
    EXPECT_NEAR(r.AssX.TraveInf, E * h * w / 120, Rel(r.AssX.TraveInf));
    EXPECT_NEAR(r.AssX.Foro, 1 / (1 / kb + 2 / sin), Rel(r.AssX.Foro));
    EXPECT_NEAR(r.AssX.Fin, E * heq * 300 / 500 + r.AssX.Foro, Rel(r.AssX.Fin));
    EXPECT_NEAR(r.AssY.TraveDes, E * h * w / 100, Rel(r.AssY.TraveDes));

    EXPECT_NEAR(r.FleX.Var, -5.489e-2, kPercento);
    EXPECT_NEAR(r.FleY.Var, -2.812e-2, kPercento);
    EXPECT_NEAR(r.TagX.Var, 2.271e-2, kPercento);
    EXPECT_NEAR(r.TagY.Var, 3.648e-2, kPercento);
    EXPECT_NEAR(r.AssX.Var, 2.709e-2, kPercento);
    EXPECT_NEAR(r.AssY.Var, 1.868e-2, kPercento);

    const RigidezzeForo eff = Calcola(Esempio(true));
    EXPECT_NEAR(eff.FleX.Var, -3.183e-2, kPercento);
    EXPECT_NEAR(eff.FleY.Var, -6.883e-2, kPercento);
    // Across the joists only the topping stretches.
    EXPECT_NEAR(eff.AssY.Ini, E * 4 * 500 / 400, Rel(eff.AssY.Ini));

    IngressoRigidezze l3 = Esempio();
    l3.TipoForo = 3, l3.vx = 50, l3.vy = 40;
    const RigidezzeForo r3 = Calcola(l3);
    EXPECT_NEAR(r3.FleX.Var, -2.520e-2, kPercento);
    EXPECT_NEAR(r3.FleY.Var, 0.073e-2, kPercento);
}

TEST(RigidezzeForo, SteelProfilesAreEncasedSections) {
    // IPE 300 (b 15, A 53.81, Iz 603.8) encased 5 cm: be 25.
    for (const bool effettivo : {false, true}) {
        SCOPED_TRACE(effettivo);
        const IngressoRigidezze in = EsempioIPE300(effettivo);
        const RigidezzeForo r = Calcola(in);
        const double E = in.Ecm, G = in.GCls, n = r.n, be = 25;
        EXPECT_NEAR(n, 6.678, 5e-4);
        for (const double b : r.BaseInglobata) EXPECT_NEAR(b, be, 1e-12);
        const TraveRigidezza& t = in.Travi[kTraveSin];
        // Regression: the profile bent about its strong axis (Iy 8356, J 78 694 cm⁴); lying in
        // the slab it bends in the slab's plane about its weak axis: J 34 678 cm⁴.
        const double J = (n - 1) * t.JProfDebole + 24 * be * be * be / 12;
        EXPECT_NEAR(J, 34678, 1);
        const double A = (n - 1) * t.AreaProf + 24 * be;
        EXPECT_NEAR(r.FleX.TraveSin, 12 * E * J / 1e6, Rel(r.FleX.TraveSin));
        EXPECT_NEAR(r.FleY.TraveInf, 12 * E * J / std::pow(120, 3), Rel(r.FleY.TraveInf));
        EXPECT_NEAR(r.TagX.TraveDes, G * A / (1.2 * 100), Rel(r.TagX.TraveDes));
        // Regression: the axial block gave the profile the concrete area of the locked, empty
        // width box (0), and the chain skipped it: the slab came out stiffer for the opening.
        EXPECT_NEAR(r.AssX.TraveInf, E * A / 120, Rel(r.AssX.TraveInf));
        EXPECT_NEAR(r.AssY.TraveSin, E * A / 100, Rel(r.AssY.TraveSin));
        if (!effettivo) {
            EXPECT_NEAR(r.FleX.Var, -7.38e-2, 0.005e-2);
            EXPECT_NEAR(r.FleY.Var, -5.02e-2, 0.005e-2);
            EXPECT_NEAR(r.AssX.Var, 3.63e-2, 0.005e-2);
            EXPECT_NEAR(r.AssY.Var, 2.92e-2, 0.005e-2);
        }
    }
}

// Openings that touch the edge beams or span the slab, the double rib, vertices on the
// rectangle's sides: one geometry each.
TEST(RigidezzeForo, EdgeCases) {
    const double E = C25().Ecm;
    {
        // An opening against the left edge beam: no slab on its left; the series in Y skips it.
        IngressoRigidezze in = Esempio();
        in.a = 0, in.d = 380;
        const RigidezzeForo r = Calcola(in);
        EXPECT_EQ(r.FleX.Sin, 0);
        EXPECT_EQ(r.FleY.Sin, 0);
        EXPECT_GT(r.FleY.Fin, 0);
        EXPECT_NEAR(r.FleY.Fin, SerieFlessionale({{r.FleY.Des, 380}, {r.FleY.Foro, 120}}), Rel(r.FleY.Fin));
        EXPECT_EQ(r.AssX.Sin, 0);
        EXPECT_NEAR(r.AssX.Foro, 1 / (1 / (r.AssX.TraveInf + r.AssX.TraveSup) + 1 / r.AssX.Des), Rel(r.AssX.Foro));
    }
    {
        // Against the lower edge beam.
        IngressoRigidezze in = Esempio();
        in.c = 0, in.e = 300;
        const RigidezzeForo r = Calcola(in);
        EXPECT_EQ(r.FleX.Inf, 0);
        EXPECT_NEAR(r.FleX.Fin, SerieFlessionale({{r.FleX.Sup, 300}, {r.FleX.Foro, 100}}), Rel(r.FleX.Fin));
    }
    {
        // Across the whole width: the band is the two rim beams alone.
        IngressoRigidezze in = Esempio();
        in.Fx = 500, in.a = in.d = 0;
        const RigidezzeForo r = Calcola(in);
        EXPECT_NEAR(r.TagX.Foro, r.TagX.TraveSin + r.TagX.TraveDes, Rel(r.TagX.Foro));
        EXPECT_NEAR(r.AssX.Foro, r.AssX.TraveInf + r.AssX.TraveSup, Rel(r.AssX.Foro));
        EXPECT_NEAR(r.AssX.Foro, 2 * E * 24 * 30 / 500, Rel(r.AssX.Foro));
    }
    {
        // Across the whole height: the final shear stiffness is the band's.
        IngressoRigidezze in = Esempio();
        in.Fy = 400, in.c = in.e = 0;
        const RigidezzeForo r = Calcola(in);
        EXPECT_NEAR(r.TagX.Fin, r.TagX.Foro, Rel(r.TagX.Fin));
    }
    {
        // A double rib raises heq by the ribs along Y less the crossings; only the equivalent
        // slab's results follow it.
        for (const bool effettivo : {false, true}) {
            IngressoRigidezze in = Esempio(effettivo);
            const RigidezzeForo uno = Calcola(in);
            in.DoppiaNervatura = true;
            const RigidezzeForo due = Calcola(in);
            EXPECT_NEAR(due.VolumeCalcestruzzo - uno.VolumeCalcestruzzo, 20 * 10 * 400 * 10 - 20 * 100 * 10 * 8.0, 1e-6);
            if (effettivo) {
                EXPECT_EQ(due.FleX, uno.FleX);
                EXPECT_EQ(due.TagY, uno.TagY);
                EXPECT_EQ(due.AssX, uno.AssX);
            } else {
                EXPECT_GT(due.FleX.Ini, uno.FleX.Ini);
                EXPECT_NE(due.AssY.Var, uno.AssY.Var);
            }
        }
    }
    {
        // Equivalent slab, vertex on the rectangle's right side: no slab right of it in Y.
        IngressoRigidezze in = Esempio();
        in.TipoForo = 4, in.vx = 120, in.vy = 60;
        const RigidezzeForo r = Calcola(in);
        EXPECT_EQ(r.FleY.InfDes, 0);
        EXPECT_EQ(r.FleY.SupDes, 0);
    }
    {
        // Shape 2 with the vertex on the lower side: the corner has no height; the lower
        // sub-band of X, of no height, is left out of the series.
        IngressoRigidezze in = Esempio(true);
        in.TipoForo = 2, in.vx = 60, in.vy = 0;
        const RigidezzeForo r = Calcola(in);
        EXPECT_EQ(r.FleY.Ang, 0);
        EXPECT_EQ(r.TagX.ForoInf, 0);
        EXPECT_EQ(r.TagX.TraveSinInf, 0);
        EXPECT_NEAR(r.TagX.Fin, SerieLineare({{r.TagX.Inf, 150}, {r.TagX.Sup, 150}, {r.TagX.ForoSup, 100}}),
                    Rel(r.TagX.Fin));
    }
}

TEST(RigidezzeForo, LShapesTakeTheFullWidthBesideTheCorner) {
    // Shape 3 (lower-left corner at 50, 40) in the slab's lower-left corner, the rim beams
    // merged into 30 cm edge beams: the left one 45 wide (15 net), the lower one 36 (6 net). The parts bordering the corner (left beam
    // below the vertex, lower beam left of it) take the full width, the others the net width.
    IngressoRigidezze in = Esempio();
    in.TipoForo = 3, in.vx = 50, in.vy = 40;
    in.a = 0, in.d = 380, in.c = 0, in.e = 300;
    in.Travi[kTraveSin] = {45, true, 30};
    in.Travi[kTraveInf] = {36, true, 30};
    const RigidezzeForo r = Calcola(in);
    const double E = in.Ecm, G = in.GCls, h = 24;
    EXPECT_NEAR(r.LarghezzaNetta[kTraveSin], 15, 1e-12);
    EXPECT_NEAR(r.FleX.TraveSinInf, 12 * E * h * std::pow(45, 3) / 12 / std::pow(40, 3), Rel(r.FleX.TraveSinInf));
    EXPECT_NEAR(r.FleX.TraveSinSup, 12 * E * h * std::pow(15, 3) / 12 / std::pow(60, 3), Rel(r.FleX.TraveSinSup));
    EXPECT_NEAR(r.TagX.TraveSinInf, G * h * 45 / (1.2 * 40), Rel(r.TagX.TraveSinInf));
    EXPECT_NEAR(r.FleY.TraveInfSin, 12 * E * h * std::pow(36, 3) / 12 / std::pow(50, 3), Rel(r.FleY.TraveInfSin));
    EXPECT_NEAR(r.FleY.TraveInfDes, 12 * E * h * std::pow(6, 3) / 12 / std::pow(70, 3), Rel(r.FleY.TraveInfDes));
    // Axial X: the lower beam left of the vertex borders the corner; along Y the left beam
    // below the vertex.
    EXPECT_NEAR(r.AssX.TraveInfSin, E * h * 36 / 50, Rel(r.AssX.TraveInfSin));
    EXPECT_NEAR(r.AssX.TraveInfDes, E * h * 6 / 70, Rel(r.AssX.TraveInfDes));
    EXPECT_NEAR(r.AssY.TraveSinInf, E * h * 45 / 40, Rel(r.AssY.TraveSinInf));
    EXPECT_NEAR(r.AssY.TraveSinSup, E * h * 15 / 60, Rel(r.AssY.TraveSinSup));
    // Shape 3, left sub-band along Y: the slab below and above it, the left beam above the
    // vertex and the corner, one after the other.
    const auto inv = [](double k) { return k > 0 ? 1 / k : 0; };
    EXPECT_NEAR(r.AssY.ForoSin, 1 / (inv(r.AssY.InfSin) + inv(r.AssY.SupSin) + inv(r.AssY.TraveSinSup) + inv(r.AssY.Ang)),
                Rel(r.AssY.ForoSin));
    EXPECT_NEAR(r.AssY.Fin, r.AssY.Sin + r.AssY.Des + r.AssY.ForoSin + r.AssY.ForoDes, Rel(r.AssY.Fin));

    // Shape 1, left sub-band: 1 / (1/InfSin + 1/SupSin + 1/TraveSinInf + 1/(TraveSinSup + TraveDesSup)).
    IngressoRigidezze l1 = Esempio();
    l1.TipoForo = 1, l1.vx = 70, l1.vy = 60;
    const RigidezzeForo r1 = Calcola(l1);
    EXPECT_NEAR(r1.AssY.ForoSin,
                1 / (1 / r1.AssY.InfSin + 1 / r1.AssY.SupSin + 1 / r1.AssY.TraveSinInf +
                     1 / (r1.AssY.TraveSinSup + r1.AssY.TraveDesSup)),
                Rel(r1.AssY.ForoSin));
    EXPECT_NEAR(r1.AssX.ForoInf,
                1 / (1 / r1.AssX.SinInf + 1 / r1.AssX.DesInf + 1 / r1.AssX.TraveInfSin +
                     1 / (r1.AssX.TraveInfDes + r1.AssX.TraveSupDes)),
                Rel(r1.AssX.ForoInf));
}

TEST(RigidezzeForo, Identities) {
    // An opening of no size leaves the slab as a stack of bands of one section along the force
    // (c + e = Ly, a + d = Lx): the rules are exact for them, nothing changes, in every kind,
    // model and shape.
    for (const bool effettivo : {false, true}) {
        for (int tipo = 0; tipo <= 4; ++tipo) {
            SCOPED_TRACE(::testing::Message() << effettivo << " " << tipo);
            IngressoRigidezze in = Esempio(effettivo);
            in.TipoForo = tipo;
            in.Fx = in.Fy = 0, in.a = 190, in.d = 310, in.c = 150, in.e = 250;
            const RigidezzeForo r = Calcola(in);
            for (const RigidezzeZona* z : {&r.FleX, &r.FleY, &r.TagX, &r.TagY, &r.AssX, &r.AssY}) {
                EXPECT_NEAR(z->Var, 0, 1e-12);
            }
        }
    }
    // An opening mirrored left to right (shapes 1 ↔ 4, 2 ↔ 3) or top to bottom (1 ↔ 2, 3 ↔ 4)
    // changes the slab alike, with unequal slab on its sides and unequal rim beams.
    // Regression: across the joists the corner of shapes 2, 3 and 4 took rib and topping strips
    // joined in series or side by side, not the joist module of shape 1 and of every other zone:
    // a corner 50 × 40 in the example slab (150 and 230 cm of slab left and right) changed the
    // flexural stiffness in Y by +0.40 % as shape 1, +0.20 % as shape 4, −1.86 % as shapes 2, 3.
    const auto base = [](bool effettivo, int tipo, double vx, double vy) {
        IngressoRigidezze in = Esempio(effettivo);
        in.TipoForo = tipo, in.vx = vx, in.vy = vy;
        in.a = 150, in.d = 230, in.c = 120, in.e = 180;
        in.Travi[kTraveSin].Base = 30, in.Travi[kTraveDes].Base = 40;
        in.Travi[kTraveInf].Base = 35, in.Travi[kTraveSup].Base = 45;
        return in;
    };
    const auto specchio_x = [](IngressoRigidezze in) {
        static const int tipo[5] = {0, 4, 3, 2, 1};
        in.TipoForo = tipo[in.TipoForo];
        in.vx = in.Fx - in.vx;
        std::swap(in.a, in.d);
        std::swap(in.Travi[kTraveSin], in.Travi[kTraveDes]);
        return in;
    };
    const auto specchio_y = [](IngressoRigidezze in) {
        static const int tipo[5] = {0, 2, 1, 4, 3};
        in.TipoForo = tipo[in.TipoForo];
        in.vy = in.Fy - in.vy;
        std::swap(in.c, in.e);
        std::swap(in.Travi[kTraveInf], in.Travi[kTraveSup]);
        return in;
    };
    for (const bool effettivo : {false, true}) {
        for (int tipo = 0; tipo <= 4; ++tipo) {
            const IngressoRigidezze in = base(effettivo, tipo, 50, 40);
            const RigidezzeForo r = Calcola(in);
            for (const IngressoRigidezze& m : {specchio_x(in), specchio_y(in)}) {
                SCOPED_TRACE(::testing::Message() << effettivo << " " << tipo << " -> " << m.TipoForo);
                const RigidezzeForo s = Calcola(m);
                EXPECT_NEAR(s.FleX.Var, r.FleX.Var, 1e-12);
                EXPECT_NEAR(s.FleY.Var, r.FleY.Var, 1e-12);
                EXPECT_NEAR(s.TagX.Var, r.TagX.Var, 1e-12);
                EXPECT_NEAR(s.TagY.Var, r.TagY.Var, 1e-12);
                EXPECT_NEAR(s.AssX.Var, r.AssX.Var, 1e-12);
                EXPECT_NEAR(s.AssY.Var, r.AssY.Var, 1e-12);
            }
        }
    }
}

TEST(RigidezzeForo, OnlyTheTickedKinds) {
    IngressoRigidezze in = Esempio();
    in.RigTag = in.RigAss = false;
    const RigidezzeForo r = Calcola(in);
    EXPECT_TRUE(r.Fle);
    EXPECT_FALSE(r.Tag);
    EXPECT_FALSE(r.Ass);
    EXPECT_NE(r.FleX.Var, 0);
    EXPECT_EQ(r.TagX, RigidezzeZona{});
    EXPECT_EQ(r.AssY, RigidezzeZona{});
    in.RigFle = false, in.RigAss = true;
    const RigidezzeForo a = Calcola(in);
    EXPECT_FALSE(a.Fle);
    EXPECT_EQ(a.FleX, RigidezzeZona{});
    EXPECT_NEAR(a.AssX.Var, 2.709e-2, kPercento);
}

TEST(RigidezzeForo, RefusesWhatItCannotCompute) {
    const struct {
        void (*guasta)(IngressoRigidezze&);
        const char* parola;
    } casi[] = {
        {[](IngressoRigidezze& in) { in.d = -10; }, "destra del foro ha estensione negativa"},
        {[](IngressoRigidezze& in) { in.TipoForo = 2, in.vy = 130; }, "vertice"},
        {[](IngressoRigidezze& in) { in.i = 10; }, "interasse"},
        {[](IngressoRigidezze& in) { in.Travi[kTraveSup] = {20, true, 30}; }, "superiore"},
        {[](IngressoRigidezze& in) { in.Ecm = 0; }, "il modulo elastico del calcestruzzo deve essere positivo (0)"},
        // Regression: "l'altezza del solaio deve essere positivo", the adjective of another gender.
        {[](IngressoRigidezze& in) { in.h = 0; }, "l'altezza del solaio deve essere positiva (0)"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.parola);
        IngressoRigidezze in = Esempio();
        c.guasta(in);
        const RigidezzeForo r = CalcolaRigidezzeForo(in);
        EXPECT_FALSE(r.Valido);
        EXPECT_NE(r.Errore.find(c.parola), std::string::npos) << r.Errore;
        EXPECT_FALSE(r.Fle || r.Tag || r.Ass);
        EXPECT_EQ(r.FleX, RigidezzeZona{});
    }
    IngressoRigidezze senza = EsempioIPE300();
    senza.Travi[kTraveDes].AreaProf = 0;
    const RigidezzeForo r = CalcolaRigidezzeForo(senza);
    EXPECT_FALSE(r.Valido);
    EXPECT_NE(r.Errore.find("manca il profilo della trave di cerchiatura destra"), std::string::npos) << r.Errore;
}

// From a run's records: the module's example slab, the distances and rim
// beams of the results, the materials and the steel percentage of the options; each shape and
// model with all three kinds gives finite values.
TEST(RigidezzeForo, FromTheRunsRecords) {
    DatiForo d = testing::ForoEsempio();
    d.RigTag = d.RigAss = 1;
    RisultatiForo ris;
    ris.XMinForo = 190, ris.DistanzaForoDes = 190, ris.YMinForo = 150, ris.DistanzaForoSup = 150;
    for (TraveForo* t : {&ris.Sin, &ris.Des, &ris.Inf, &ris.Sup}) t->Base = 30;
    StatoOpzioniModulo opz;
    opz.PercentFe = 1;
    const MaterialiCalcolo m = C25();
    const RigidezzeForo r = CalcolaRigidezze(d, ris, m, opz);
    ASSERT_TRUE(r.Valido) << r.Errore;
    EXPECT_NEAR(r.FleX.Var, -5.489e-2, kPercento);
    EXPECT_NEAR(r.AssY.Var, 1.868e-2, kPercento);
    // The merged beam's edge width comes from its box (19 for the left beam).
    ris.Sin.DiBordo = true, ris.Sin.Base = 45;
    EXPECT_NEAR(CalcolaRigidezze(d, ris, m, opz).LarghezzaNetta[kTraveSin], 45 - d.v(kForoBaseTraveBordoSin), 1e-12);
    ris.Sin.DiBordo = false, ris.Sin.Base = 30;

    for (const int metodo : {0, 1}) {
        for (int tipo = 0; tipo <= 4; ++tipo) {
            SCOPED_TRACE(::testing::Message() << metodo << " " << tipo);
            d.MetodoRigidezza = metodo, d.TipoForo = tipo;
            d.Valori[kForoDistXVertice] = 50, d.Valori[kForoDistYVertice] = 40;
            const RigidezzeForo k = CalcolaRigidezze(d, ris, m, opz);
            ASSERT_TRUE(k.Valido) << k.Errore;
            for (const RigidezzeZona* z : {&k.FleX, &k.FleY, &k.TagX, &k.TagY, &k.AssX, &k.AssY}) {
                EXPECT_TRUE(std::isfinite(z->Var));
                EXPECT_GT(z->Fin, 0);
                EXPECT_GT(z->Ini, 0);
            }
        }
    }
    // Steel profiles from the results' beams.
    d.MaterialeCA = 0, d.MaterialeAcciaio = 1, d.TipoForo = 0, d.MetodoRigidezza = 0;
    d.Valori[kForoCopriProfilatiX] = d.Valori[kForoCopriProfilatiY] = 5;
    for (TraveForo* t : {&ris.Sin, &ris.Des, &ris.Inf, &ris.Sup}) {
        t->Base = 0;
        t->Profilo = *TabellaAcciaio(PosizioneProfiloForo("IPE 300"));
    }
    const RigidezzeForo s = CalcolaRigidezze(d, ris, m, opz);
    ASSERT_TRUE(s.Valido) << s.Errore;
    EXPECT_NEAR(s.FleX.Var, -7.38e-2, 0.005e-2);
    EXPECT_NEAR(s.AssX.Var, 3.63e-2, 0.005e-2);
}

}  // namespace
}  // namespace dunor
